/*
 * Handles the lobby menu's buttons, most of which just open a popup by name. Some also send a
 * request, so that fresh data is on its way while the popup opens. The rakeback button works the
 * other way round: it shows the loading indicator, sends its request, and opens its popup only
 * when the reply arrives.
 */
#include "engine/popup.h"
#include "flow/social/friend_manager.h"
#include "foundation/popups.h"
#include "protocol/messages/common.h"
#include "protocol/messages/user.h"
#include "screens/lobby/home_lobby.h"

namespace Corvane {

using CommonUtil::ShowPopup;

void HomeLobby::OnWheelClicked() const {
    ShowPopup("PopupMegaWheel", true);
}

void HomeLobby::OnAnnounceClicked() const {
    COMMON::AnnounceList::Instance().Send(0);
    ShowPopup("PopupAnnounce");
}

void HomeLobby::OnFriendClicked() const {
    FriendManager::Instance().RequestFriendList();
    ShowPopup("PopupFriend");
}

void HomeLobby::OnMailboxClicked() const {
    ShowPopup("PopupMailbox");
}

void HomeLobby::OnSocialClicked() const {
    ShowPopup("PopupSocial");
}

void HomeLobby::OnSettingClicked() const {
    ShowPopup("PopupSetting");
}

void HomeLobby::OnInquiryClicked() const {
    ShowPopup("PopupInquiry");
}

void HomeLobby::OnMissionClicked() const {
    Debug::Log("Mission");
    USER::MissionList::Instance().Send();
    ShowPopup("PopupMission");
}

void HomeLobby::OnRecordClicked() const {
    ShowPopup("PopupHandRecord");
}

void HomeLobby::OnSafeClicked() const {
    ShowPopup("PopupSafe");
}

void HomeLobby::OnFreeChargeAdsClicked() const {
    ShowPopup("PopupFreeChargeAds");
}

void HomeLobby::OnRankClicked() const {
    ShowPopup("PopupRanking");
}

void HomeLobby::OnCouponClicked() const {
    ShowPopup("PopupCoupon");
}

void HomeLobby::OnMeClicked() const {
    ShowPopup("PopupMe");
    // The same request object serves the rakeback button, but no listener is added here, so this
    // press does not ask for the reward history popup.
    USER::GetUserWeekRakebackHistList::Instance().Send();
}

void HomeLobby::OnRakebackBtnClicked() {
    CommonUtil::ShowLoading();
    // The history shows what the pool holds when it opens, so it waits for the reply: for this press's only, and no
    // longer than the loading indicator does, so that a reply that never came opens nothing later.
    auto& request = USER::GetUserWeekRakebackHistList::Instance();
    // Replacing the Trackable destroys the one from an earlier press, so that two quick presses
    // leave one waiting listener.
    rakebackPress_ = std::make_unique<Trackable>();
    request.AddRecvListener(rakebackPress_.get(), [this] {
        rakebackPress_.reset();
        ShowPopup("PopupRewardHistory");
    });
    // The timer of an earlier press has to go, or it would run out early for this press and reset
    // the new Trackable.
    CancelInvoke("ForgetRakebackPress");
    Invoke("ForgetRakebackPress", CommonUtil::kLongestLoading, [this] { rakebackPress_.reset(); });
    request.Send();
}

}  // namespace Corvane
