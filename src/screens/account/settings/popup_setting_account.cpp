/*
 * Fills the account tab and carries out its actions. A complete coupon code goes from SetCoupon
 * through a random delay to the server, and OnCouponReg answers with a toast or the receive popup.
 * Completing a code turns canEnterCoupon off until that reply; if a game is running at Start, it
 * begins off and no coupon listener is added.
 */
#include "screens/account/settings/popup_setting_account.h"

#include "data/player/membership_info.h"
#include "data/player/my_info.h"
#include "data/popups.h"
#include "data/server_info.h"
#include "data/texts/money_text.h"
#include "engine/random.h"
#include "flow/replies.h"
#include "flow/session/membership_manager.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "platform/desktop.h"
#include "protocol/messages/gift.h"
#include "protocol/messages/user.h"

namespace Corvane {
namespace {

using CommonUtil::GetTranslationCommon;
using DataPool::MyInfo;
using NetError::CODE;

constexpr int kCouponLength = 10;
constexpr double kShortestCouponWait = 0.1;
constexpr double kLongestCouponWait = 2;

// Picks the text number for a refused coupon. Expiry is tested first and gives 83; the errors
// between the two COUPON_CHECK bounds give 84, which relies on the numeric order of the enum;
// anything else gives 85.
int CouponRefusalTerm(CODE error) {
    if (error == CODE::COUPON_INFO_ALREADY_EXPIRED) return 83;
    return error >= CODE::COUPON_CHECK_UID_INVALID && error <= CODE::COUPON_CHECK_TYPE_INVALID ? 84 : 85;
}

}  // namespace

void PopupSettingAccount::Start() {
    const MyInfo& me = MyInfo::Instance();
    email = DataPool::MembershipInfo::Instance().Email;
    nickName = me.Nick();
    userKey = me.UserKey;
    canLogout = canEnterCoupon = !me.IsInGame();
    if (!me.IsInGame()) GIFT::CouponReg::Instance().AddRecvListener(this, &PopupSettingAccount::OnCouponReg);

    recommenderEndTime = ToUtc(me.RecommenderInputEndTime());
    // Needs both an empty agent code and a deadline still ahead by the server's clock, so a wrong
    // clock on the device does not matter. It is decided once here; afterwards only an accepted
    // code changes it.
    showRecommender =
        me.AgentCode.isEmpty() && me.RecommenderInputEndTime() > DataPool::ServerInfo::Instance().ServerTimeNow();
    USER::RecommendAgentReg::Instance().AddRecvListener(this, [this](const Json& reply) {
        if (!IsRefused(reply)) showRecommender = false;
    });
}

void PopupSettingAccount::OnClickCopyUserKey() const {
    CommonUtil::ShowToast(GetTranslationCommon(82));
    Desktop::CopyToClipboard(userKey);
}

void PopupSettingAccount::OnClickLogout() const {
    MembershipManager::Instance().Logout();
}

void PopupSettingAccount::OnClickEnterCode() const {
    CommonUtil::ShowPopup("PopupRecommender");
}

void PopupSettingAccount::SetCoupon(const QString& typed) {
    const QString code = typed.toUpper();
    // Typing "abc" shows "ABC". The tenth character empties the field, while the local code keeps
    // the text for the delayed request.
    coupon = code.size() < kCouponLength ? code : QString();
    if (code.size() < kCouponLength) return;
    canEnterCoupon = false;
    CommonUtil::ShowLoading();
    // The wait makes guessing codes slow.
    Invoke("Redeem", Random::Range(kShortestCouponWait, kLongestCouponWait),
           [code] { GIFT::CouponReg::Instance().Send(code); });
}

void PopupSettingAccount::OnCouponReg(const Json& reply) {
    // Input and loading sign are restored before the reply is judged, so a refusal leaves the
    // field ready for another code.
    canEnterCoupon = true;
    CommonUtil::HideLoading();
    if (IsRefused(reply)) return CommonUtil::ShowToast(GetTranslationCommon(CouponRefusalTerm(ErrorOf(reply))), true);
    const Json& property = reply.at("data").at("property");
    CommonUtil::ShowPopupReceive(CommonUtil::ConvertChipToString(FieldOf<int64_t>(property, "amount")),
                                 FieldOf<CommonDefine::RecvType>(property, "type"));
}

}  // namespace Corvane
