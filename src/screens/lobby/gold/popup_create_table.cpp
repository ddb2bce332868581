/*
 * Shows the stakes and buy-in of the channel that the player's choice names, and creates a gold
 * table there in two steps. The base class displays and sends, while the subclasses decide which
 * channel a choice means and where its stakes come from. A toggle stores its value and calls
 * ShowChoice; the create button asks ChosenChannel again, so it joins by the same rule that filled
 * the display.
 */
#include "screens/lobby/gold/popup_create_table.h"

#include "data/channels/channel_info.h"
#include "data/channels/free_ring_channel.h"
#include "data/lobby/lobby_state.h"
#include "data/texts/money_text.h"
#include "flow/lobby/sequence_lobby.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "protocol/messages/lobby.h"
#include "screens/lobby/gold/gold_lobby.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertChipToString;
using DataPool::ChannelInfo;

// For when the registry lists no channel of the chosen kind.
constexpr uint32_t kAutoBaccaratChannel = 22102;
constexpr uint32_t kManualBaccaratChannel = 22103;

}  // namespace

void PopupCreateTable::Awake() {
    // Registered here and not on each click, so one registration also serves another try after a
    // refusal.
    SequenceLobby::Instance().Callback().AddCallback("OnJoinChannel", this, &PopupCreateTable::OnJoinChannel);
    ShowChoice();
}

void PopupCreateTable::ShowChoice() {
    const QString cid = QString::number(ChosenChannel());
    const auto [low, high] = StakesOf(cid);
    stakes = ConvertChipToString(low) + '/' + ConvertChipToString(high);
    buyIn = ConvertChipToString(ChannelInfo::Instance().GetMinMaxLimit(cid).first);
}

void PopupCreateTable::OnClickCreate() const {
    CommonUtil::ShowLoading();
    LOBBY::JoinChannel::Instance().Send(ChosenChannel(), false);
}

void PopupCreateTable::OnJoinChannel(const Json& success) const {
    if (!CommonUtil::ConvertTo<bool>(success)) return;
    if (GoldLobby::IsActive()) DataPool::LobbyState::Instance().CurrentTab = GoldLobby::SubType();
    // The channel is read from the current table focus, so a toggle moved during the wait is not
    // consulted.
    LOBBY::CreateTable::Instance().Send(TableFocus::Current().CID());
}

void PopupCreateFreeRingTable::OnToggleOnSeats(int count) {
    seats = count;
    ShowChoice();
}

uint32_t PopupCreateFreeRingTable::ChosenChannel() const {
    // Only the stake is taken from the row; the seats come from the toggle. Row 10617 is step 5
    // for nine seats, and with seven chosen it becomes 10601 + 24 + 4 = 10629.
    const uint32_t step = selectCID != 0 ? FreeRingChannel::StepOf(selectCID) : FreeRingChannel::kLowestListedStep;
    return FreeRingChannel::Of(step, seats);
}

std::pair<int64_t, int64_t> PopupCreateFreeRingTable::StakesOf(const QString& cid) const {
    return {ChannelInfo::Instance().GetHoldemChannelSB(cid), ChannelInfo::Instance().GetHoldemChannelBB(cid)};
}

void PopupCreateBaccaratTable::OnToggleOnCardOpenWay(bool automatic) {
    isAuto = automatic;
    ShowChoice();
}

uint32_t PopupCreateBaccaratTable::ChosenChannel() const {
    const ChannelInfo& channels = ChannelInfo::Instance();
    std::vector<uint32_t> listed = channels.GetCID(NetCommon::HOLDEM_SUB_TYPE::baccarrat_gold);
    // Sorted so that the lowest matching channel is the one returned.
    std::sort(listed.begin(), listed.end());
    for (const uint32_t candidate : listed) {
        const QString cid = QString::number(candidate);
        if (channels.IsBaccaratAutoCardOpen(cid) != isAuto) continue;
        // With a row, its limits must match too, so switching the way cards open keeps the stakes.
        if (selectCID == 0 || StakesOf(cid) == StakesOf(QString::number(selectCID))) return candidate;
    }
    // Without a counterpart at those stakes, the row's own channel is used.
    if (selectCID != 0) return selectCID;
    return isAuto ? kAutoBaccaratChannel : kManualBaccaratChannel;
}

std::pair<int64_t, int64_t> PopupCreateBaccaratTable::StakesOf(const QString& cid) const {
    return ChannelInfo::Instance().GetMinMaxLimit(cid);
}

}  // namespace Corvane
