/*
 * Lets the player choose a buy-in for a reserved seat within a limited time. Start works out the
 * range and fills the labels, and SetAmount keeps the position and the amount shown together.
 * Confirming and cancelling share the flag reserveSeatSend_, so just one of the two messages goes
 * out, either taking the seat or giving it back.
 */
#include "screens/table/popups/popup_in_game_buyin.h"

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/server_info.h"
#include "data/texts/money_text.h"
#include "engine/application.h"
#include "foundation/terms.h"
#include "protocol/messages/game.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

constexpr std::chrono::seconds kReservationTime{15};

}  // namespace

using namespace CommonUtil;

void PopupInGameBuyin::Awake() {
    // The stamp is the server's "now", so the count agrees with the server's own.
    DataPool::ServerInfo::Instance().SetServerTime(CommonDefine::Location::Game, FromQt(reserveTime));
    // Quitting or pausing the application counts as a cancel, so the seat is not held for a player
    // who has left.
    Application::Instance().OnQuit.Add(this, &PopupInGameBuyin::OnClickCancel);
    Application::Instance().OnPause.Add(this, [this](bool paused) {
        if (paused) OnClickCancel();
    });
}

void PopupInGameBuyin::Start() {
    const auto& model = HoldemDataManager::Instance();
    // The range below is built from the current table's model, so a reservation for another table
    // is given up first.
    if (tid() != model.TID) return OnClickCancel();

    const int64_t gold = DataPool::MyInfo::Instance().Gold();
    const int64_t limit =
        model.IsFreeRingChannel() ? CommonDefine::Max_Gold_Limit : DataPool::ServerInfo::Instance().HandMaxChipLimit;
    const auto [min, max] = DataPool::ChannelInfo::Instance().GetChannelBuyinMinMax(TableFocus::Current().CID());
    range_ = BuyInRange(min, max, std::min(gold, limit), model.BigBlind);

    sbBB = Format("{0} {1} / {2}", GetTranslationCommon(model.IsOmahaChannel() ? "OMAHA" : "HOLDEM"),
                  ConvertChipToString(model.SmallBlind), ConvertChipToString(model.BigBlind));
    myChipLabel = GetTranslationInGame(model.IsFreeRingChannel() ? 59 : 60);
    myChip = ConvertChipToString(gold);
    minText = ConvertChipToString(range_.MinAmount);
    maxText = ConvertChipToString(range_.MaxAmount);
    lowest = range_.Lowest;
    highest = range_.Highest;
    SetAmount(range_.Initial);

    timer()->OnTimeOver.Add(this, &PopupInGameBuyin::OnClickCancel);
    // The time runs from the reservation and not from the opening: a popup that starts 4 s late
    // leaves 11 s.
    timer()->Set(FromQt(reserveTime) + kReservationTime, true);
}

void PopupInGameBuyin::SetAmount(qint64 bigBlinds) {
    position = bigBlinds;
    amount = ConvertChipToString(range_.AmountAt(bigBlinds));
}

void PopupInGameBuyin::OnClickConfirm() {
    // The exchange reads and sets the flag in one step, so a second click, or a confirm after a
    // cancel, ends here.
    if (std::exchange(reserveSeatSend_, true)) return;
    Hide();
    GAME::SitTableForReserve::Instance().Send(cid, tid, seatNum, range_.AmountAt(position));
}

void PopupInGameBuyin::OnClickCancel() {
    GiveSeatBack();
    Hide();
}

void PopupInGameBuyin::GiveSeatBack() {
    // Does nothing after a confirm or an earlier cancel, so it can be called repeatedly.
    if (!std::exchange(reserveSeatSend_, true)) GAME::ReserveSeat::Instance().Send(cid, tid, seatNum, false);
}

}  // namespace Corvane
