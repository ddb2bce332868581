/*
 * Exchanges points for a coupon in two steps and mails the code. A validation reply opens the
 * offer popup, its button sends the activation, and the activation reply supplies the code for the
 * mail. The address and points come from the outgoing validation request: the OnSend listener puts
 * them in validating_, the button passes a copy on to activating_, and the mail is addressed from
 * there.
 */
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "data/wallet/coupon_info.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/replies.h"
#include "foundation/convert.h"
#include "foundation/send_email.h"
#include "protocol/messages/japan.h"
#include "protocol/network_manager.h"

namespace Corvane {
namespace {

constexpr int kFailedTerm = 153;
constexpr int kUnknownMemberTerm = 186;

// The partner's members read Japanese, whatever the client's language.
constexpr char kMailSubject[] = "表題：【OSTREL+ クーポンコードご送付】";
// {0} takes the subject, which opens the body as well, {1} the nickname and {2} the coupon code.
constexpr char kMailBody[] = R"({0}

({1}) 様
いつもOSTREL+をご利用頂き、誠にありがとうございます。
ご交換頂きましたクーポンコードをお送り致します。

＜クーポンコード＞
{2}

上記クーポンコードをKELVARY＋メニュー内の【クーポン引換】にご入力頂き、＋MERITへ交換されます。
尚、有効期限は90日間となりますので、ご注意くださいませ。

引き続き、OSTREL+を何卒宜しくお願い致します。

)";

void ShowRefusal(const Json& reply) {
    CommonUtil::ShowPopupOneButton(
        Format("{0}({1})", CommonUtil::GetTranslationCommon(kFailedTerm), ToNumber(ErrorOf(reply))));
}

// Hides the third and fourth characters: "ABCDEFG" becomes "AB**EFG". Shorter ids still get both
// stars, so "A" becomes "A**".
QString Masked(const QString& partnerID) {
    return partnerID.left(2) + "**" + partnerID.mid(4);
}

}  // namespace

void SequenceLobby::ListenForCoupons() {
    const Replies replies(this);
    replies.On<JAPAN::ZRMMemberValidation>("OnZRMMemberValidation", &SequenceLobby::OnZRMMemberValidation);
    replies.On<JAPAN::ZRMRubyCouponActivation>("OnZRMRubyCouponActivation", &SequenceLobby::OnZRMRubyCouponActivation);
    replies.OnAwaitedData<JAPAN::ZRMRubyCouponHistList>("OnZRMRubyCouponHistList", [](const Json& data) {
        DataPool::CouponInfo::Instance().SetCouponList(data.at("list"));
    });

    // No reply repeats the address.
    NetworkManager::Instance().OnSend.Add(this, [this](CTOS ctos, const Json& data) {
        if (ctos != CTOS::C_ZRM_MEMBER_VALIDATION) return;
        validating_ = {FieldOf<QString>(data, "zrm_email"), FieldOf<int64_t>(data, "zrm_point")};
    });
}

void SequenceLobby::OnZRMMemberValidation(const Json& reply) {
    CommonUtil::HideLoading();
    // Comes before the IsRefused check, whose branch would show the general failure text with a
    // number instead.
    if (ErrorOf(reply) == NetError::CODE::ZRM_MEMBER_INVALID_EMAIL) {
        CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationOutGame(kUnknownMemberTerm));
        return;
    }
    if (IsRefused(reply)) return ShowRefusal(reply);

    const Json& data = reply.at("data");
    const auto points = FieldOf<int64_t>(data, "zrm_point");
    const QStringList labels{
        Masked(FieldOf<QString>(data, "kelvary_id")),
        CommonUtil::GroupedNumber(CommonUtil::MultiplyAmount(points, CommonDefine::RubyCouponRatio)),
        CommonUtil::GroupedNumber(points)};
    Popup* offer = CommonUtil::GetPopup("PopupCouponCreate", {{"labels", labels}});
    // The order is copied when the offer is made, so a later validation that overwrites
    // validating_ cannot change where this coupon goes.
    const auto redeem = [this, offer, order = validating_, couponID = FieldOf<int32_t>(data, "cpn_id")] {
        offer->Hide();
        // Stored before the request goes out, since the handler of the activation reply reads it.
        activating_ = order;
        JAPAN::ZRMRubyCouponActivation::Instance().Send(couponID);
    };
    offer->SetButtonAction(0, WhileAlive(redeem));
    offer->Show();
}

void SequenceLobby::OnZRMRubyCouponActivation(const Json& reply) {
    CommonUtil::HideLoading();
    if (IsRefused(reply)) return ShowRefusal(reply);

    const QString body = Format(kMailBody, QString(kMailSubject), DataPool::MyInfo::Instance().Nick(),
                                FieldOf<QString>(DataOf(reply), "cpn_code"));
    const QStringList labels{CommonUtil::GroupedNumber(activating_.points), activating_.email};
    // The callback holds its own copy of the labels, because activating_ may belong to another
    // order by the time the mail attempt ends.
    SendEmail::SendEmailAsync({}, activating_.email, kMailSubject, body, [labels](const SmtpResult& result) {
        if (result.IsSent()) {
            CommonUtil::ShowPopupWith("PopupCouponConfirm", {{"labels", labels}});
        } else {
            ShowCommonPopup(kFailedTerm);
        }
    });
}

}  // namespace Corvane
