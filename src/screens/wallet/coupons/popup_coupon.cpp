/*
 * Turns the player's rubies into a choice of coupon sizes and sends the order for the chosen one.
 * Each change of the ruby balance rebuilds the choices and the selection, while the email edits
 * settle whether the address is complete. Both paths end in RefreshCreate, whose flag tells the
 * view when an order may be sent.
 */
#include "screens/wallet/coupons/popup_coupon.h"

#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "foundation/utilities.h"
#include "platform/desktop.h"
#include "platform/settings.h"
#include "protocol/messages/japan.h"
#include "screens/wallet/typed_amount.h"

namespace Corvane {
namespace {

constexpr std::array<int64_t, 10> kPointList{50000, 40000, 30000, 20000, 10000, 5000, 4000, 3000, 2000, 1000};

}  // namespace

void PopupCoupon::Start() {
    DataPool::MyInfo& me = DataPool::MyInfo::Instance();
    me.OnRubyUpdated.Add(this, &PopupCoupon::ShowRuby);
    ShowRuby(me.Ruby());
}

void PopupCoupon::ShowRuby(int64_t held) {
    ruby = CommonUtil::ConvertChipToString(held);

    QStringList labels;
    QList<int> tooDear;
    // Places in `labels`, and so in `points`, match those in kPointList, which is how
    // OnClickCreate finds the amount again.
    for (const int64_t point : kPointList) {
        const int64_t cost = point * CommonDefine::RubyCouponRatio;
        if (cost > held) tooDear.append(static_cast<int>(labels.size()));
        labels.append(TypedAmount::Grouped(point));
        Debug::LogFormat("PopupCouponPoint Start {0} {1}", labels.back(), cost);
    }
    unaffordable = tooDear;

    // The amounts fall, so the largest that is covered follows those that are not.
    const auto largest = static_cast<int>(tooDear.size());
    const bool coversAny = largest < labels.size();
    points = coversAny ? labels : QStringList();
    // With 10000 covered but not 20000, four are too dear, so place 4 is the largest covered. A
    // cheaper choice made before stays; one that became too dear moves to place 4.
    SelectPoint(coversAny ? std::max(selectedPoint(), largest) : -1);
}

void PopupCoupon::SetEmail(const QString& text) {
    email = text;
    if (CommonUtil::IsValidEmail(text)) invalidEmail = false;
    // A half-typed address may already be valid, and the coupon would go to it.
    isEmailFinished_ = false;
    RefreshCreate();
}

void PopupCoupon::OnEndEditEmail() {
    invalidEmail = !CommonUtil::IsValidEmail(email);
    isEmailFinished_ = true;
    RefreshCreate();
}

void PopupCoupon::SelectPoint(int index) {
    selectedPoint = index;
    RefreshCreate();
}

void PopupCoupon::RefreshCreate() {
    canCreate = isEmailFinished_ && selectedPoint >= 0 && CommonUtil::IsValidEmail(email);
}

void PopupCoupon::OnClickCreate() const {
    // Needs a selection: at() throws for the -1 that SelectPoint gets when nothing is covered, and
    // canCreate is false then.
    const int64_t point = kPointList.at(selectedPoint);
    CommonUtil::ShowLoading();
    JAPAN::ZRMMemberValidation::Instance().Send(email, point);
}

void PopupCoupon::OnClickInfo() const {
    CommonUtil::ShowPopup("PopupKELVARYInfo");
}

void PopupCoupon::OnClickShortCut() const {
    Desktop::OpenInBrowser(Settings::Instance().Text("partnerSiteUrl"));
}

void PopupCoupon::OnClickShowCouponHistory() const {
    CommonUtil::ShowPopup("PopupCouponHistory");
    CommonUtil::ShowLoading();
    JAPAN::ZRMRubyCouponHistList::Instance().Send();
}

}  // namespace Corvane
