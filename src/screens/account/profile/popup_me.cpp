/*
 * Fills the player's own page with the nickname and two reward figures, and opens the popups
 * behind its buttons.
 */
#include "screens/account/profile/popup_me.h"

#include "data/player/my_info.h"
#include "data/wallet/reward_history_info.h"
#include "foundation/popups.h"

namespace Corvane {

using CommonUtil::ShowPopup;
using DataPool::RewardHistoryInfo;

void PopupMe::Start() {
    if (showGameTab) tab = Game;
    nickName = DataPool::MyInfo::Instance().Nick();
    RewardHistoryInfo::Instance().OnUpdateRewardHistoryInfo.Add(this, &PopupMe::ShowRewards);
    // Shows the figures already held, without waiting for the first update; later ones arrive
    // through the handler just added.
    ShowRewards();
}

void PopupMe::ShowRewards() {
    thisWeek = RewardHistoryInfo::Instance().ThisWeek;
    allTime = RewardHistoryInfo::Instance().AllTime;
}

void PopupMe::OnClickBetSize() const {
    ShowPopup("PopupBetSize");
}

void PopupMe::OnClickMyAccount() {
    Hide();
    ShowPopup("PopupMyAccount");
}

void PopupMe::OnClickCashier() {
    Hide();
    ShowPopup("PopupCashier");
}

void PopupMe::OnClickRewardHistory() const {
    ShowPopup("PopupRewardHistory");
}

}  // namespace Corvane
