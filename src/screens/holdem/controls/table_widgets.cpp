/*
 * Shows, hides and fills the small widgets around the table according to the kind of table and the
 * player's place at it. TableWidget::Start listens for completed table data and runs the handler
 * once itself; a derived Start adds its own listeners and then calls it. ShotClockBtn follows the
 * turn to know whether it can be used. FriendMatch keeps an account for each table id and shows
 * the one that belongs to the table on screen.
 */
#include "screens/holdem/controls/table_widgets.h"

#include "data/channels/channel_info.h"
#include "data/texts/money_text.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "protocol/messages/tournament.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using GameDefine::SeatNum;

bool IsSeated() {
    return Model().MySeatNum != SeatNum::NOTSEATED;
}

}  // namespace

void TableWidget::Start() {
    Model().OnSetTableInfoCompleted.Add(this, &TableWidget::OnSetTableInfoCompleted);
    // The data may have been complete before this widget started, and then no event would come for
    // it.
    OnSetTableInfoCompleted();
}

// ---- ChatBtn

void ChatBtn::Start() {
    Model().OnAddPlayer.Add(this, [this](bool me, const PlayerInfoPtr&) {
        if (me) SetActive(true);
    });
    Model().OnRemovePlayer.Add(this, [this](bool me, SeatNum) {
        // Where IsSitGOTournamentChannel holds, the button outlasts the player's removal, until
        // the next table data decides by the seat.
        if (me && !Model().IsSitGOTournamentChannel()) SetActive(false);
    });
    TableWidget::Start();
}

void ChatBtn::OnSetTableInfoCompleted() {
    SetActive(IsSeated());
}

void ChatBtn::OnClick() {
    CommonUtil::ShowPopup("PopupInGameChat");
}

// ---- RecordBtn

void RecordBtn::OnSetTableInfoCompleted() {
    // In a tournament only its observers go without the button; elsewhere it is missing only in a
    // friend match.
    SetActive(Model().IsTournamentChannel() ? !Model().IsTournamentObserver : !Model().IsFriendMatch());
}

void RecordBtn::OnClick() {
    CommonUtil::ShowPopupWith("PopupHandDetail", {{"cuid", Model().CID}});
}

// ---- TotalPrizeBtn

void TotalPrizeBtn::OnSetTableInfoCompleted() {
    SetActive(Model().IsSitGoChannel());
    if (Model().IsSitGoChannel())
        totalPrize = DataPool::ChannelInfo::Instance().GetSitGoTotalPrize(Model().CID.toUInt());
}

void TotalPrizeBtn::OnClick() {
    const auto prize = [](int rank) {
        return DataPool::ChannelInfo::Instance().GetSitGoRankPrize(Model().CID.toUInt(), rank);
    };
    CommonUtil::ShowPopupWith("PopupInGamePrizeInfo", {{"labels", QStringList{prize(1), prize(2)}}});
}

// ---- ShotClockBtn

void ShotClockBtn::Start() {
    HoldemDataManager& model = Model();
    model.OnUpdateShotClockCount.Add(this, &ShotClockBtn::OnUpdateShotClockCount);
    // The start of a turn is where the button can become usable; a betting update or the play
    // state None, which Betting sets as it sends an action, ends that.
    model.OnChangeCurrentTurn.Add(this, [this] { isUsable = Model().IsEnableShotClock(); });
    model.OnUpdateBettingInfo.Add(this, [this] { isUsable = false; });
    model.OnChangePlayState.Add(this, [this](GameDefine::PlayState state) {
        if (state == GameDefine::PlayState::None) isUsable = false;
    });
    TableWidget::Start();
}

void ShotClockBtn::OnSetTableInfoCompleted() {
    const HoldemDataManager& model = Model();
    const auto tournament =
        model.IsTournamentChannel() ? DataPool::ChannelInfo::Instance().GetMTTInfo(model.MTT_ID) : nullptr;
    // Set before the count is updated, since the text is built from it: 2 left of 5 reads "2 / 5".
    // A maximum of 0, as outside tournaments, hides the button.
    maxShotClockCount_ = tournament ? tournament->ShotClockCount : 0;
    OnUpdateShotClockCount(model.LeftShotClockCount());
    SetActive(maxShotClockCount_ != 0 && !model.IsObserver());
}

void ShotClockBtn::OnUpdateShotClockCount(uint16_t left) {
    isUsable = Model().IsEnableShotClock();
    text = maxShotClockCount_ == CommonDefine::UnlimitedCount ? "∞" : Format("{0} / {1}", left, maxShotClockCount_);
}

void ShotClockBtn::OnClick() {
    Model().MyShotClockUsed = true;
    isUsable = false;
    if (Model().IsTournamentChannel()) TOURNAMENT::TournamentShotClockUse::Instance().Send(Model().MTT_ID, Model().TID);
}

// ---- FriendMatch

void FriendMatch::Start() {
    HoldemDataManager& model = Model();
    model.OnAddPlayer.Add(this, [this](bool me, const PlayerInfoPtr& player) {
        // Sitting down starts a new account with the chips brought along and no profit yet.
        if (me) Change([&](Account& account) { account = {player->Chips, {}}; });
    });
    model.OnRemovePlayer.Add(this, [this](bool me, SeatNum) {
        if (me) Change([](Account& account) { account = {}; });
    });
    model.OnUpdateMyChip.Add(this, [this](int64_t chips) {
        // Profit is measured against all that was brought in: 1500 chips on 1000 make 500.
        Change([=](Account& account) { account.profit = CommonUtil::SubtractAmounts(chips, account.orgAmount); });
    });
    model.OnUpdatePlayerState.Add(this, [this](SeatNum seat, bool addChip) {
        const PlayerInfoPtr me = Model().MyPlayerInfo();
        if (!addChip || !me || seat != me->SeatNum) return;
        Change([&](Account& account) {
            // The added chips count as money brought in, not as profit. The exchange sets AddChips
            // to 0, so that a repeated event does not add them twice.
            account.orgAmount = CommonUtil::AddAmounts(account.orgAmount, std::exchange(me->AddChips, 0));
        });
    });
    // Accounts outlive a switch to another table and go only when their table is removed.
    Registry().OnRemoveTable.Add(this, [this](const QString& tid) { accounts_.erase(tid); });
    TableWidget::Start();
}

void FriendMatch::OnSetTableInfoCompleted() {
    const HoldemDataManager& model = Model();
    SetActive(model.IsFriendMatch());
    if (!model.IsFriendMatch()) return;
    password = Registry().TablePass.ValueOr(model.TID);
    // try_emplace leaves an existing account alone, so coming back to a table keeps its profit;
    // the buy-in is the basis only where there is none.
    if (IsSeated()) accounts_.try_emplace(model.TID, Account{model.MyBuyIn, {}});
    Show();
}

void FriendMatch::Change(const std::function<void(Account&)>& change) {
    if (!Model().IsFriendMatch()) return;
    // The subscript creates an empty account if the table has none yet.
    change(accounts_[Model().TID]);
    Show();
}

void FriendMatch::Show() {
    const auto account = accounts_.find(Model().TID);
    // No account and no profit so far are treated alike: the amount is "0" and the trend 0.
    const std::optional<int64_t> profit = account == accounts_.end() ? std::nullopt : account->second.profit;
    amount = profit ? CommonUtil::ConvertChipToString(*profit, false, true, true) : "0";
    // The sign of the profit: 1 for a gain, -1 for a loss, 0 for neither.
    trend = (profit.value_or(0) > 0) - (profit.value_or(0) < 0);
}

}  // namespace Corvane::Holdem
