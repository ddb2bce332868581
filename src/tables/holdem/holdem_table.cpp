/*
 * Extends the shared hold'em model with what one table keeps for itself: the action booked in
 * advance, the round that ended last, the win and lose marks and a short text on the player's
 * state. The handlers do their own part and pass the rest to HoldemModel. FinishHand is the step
 * with which HoldemModel::EndGame hands over at the end, and it closes the round for good.
 */
#include "tables/holdem/holdem_table.h"

#include "data/player/my_info.h"
#include "foundation/convert.h"
#include "foundation/terms.h"
#include "protocol/messages/game.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/table_reading.h"
#include "tables/table_focus.h"

namespace Corvane {

using namespace GameDefine;

namespace {

// In-game terms.
enum StateTerm { kWatching = 52, kAway = 53, kFolded = 54, kWaiting = 55, kWon = 137, kLost = 138 };

QString StateText(StateTerm term) {
    return CommonUtil::GetTranslationInGame(ToNumber(term));
}

}  // namespace

bool HoldemTable::Apply(NetEvent::GTOC gtoc, const Json& pack) {
    if (gtoc != NetEvent::GTOC::TIME_REBUY) return HoldemModel::Apply(gtoc, pack);
    // The message is kept whole and does not reach the shared model.
    RebuyInfo = pack;
    return true;
}

void HoldemTable::Clear() {
    HoldemModel::Clear();
    LastTimeRoundEnd = RoundName::Start;
    Pass.clear();
}

void HoldemTable::InitGame() {
    Debug::Log("HoldemTable InitGame: " + TID);
    LastTimeRoundEnd = RoundName::Start;
    RecvEndGame = false;
    HoldemModel::InitGame();
    ShowPopupInGameAddChip = IsShowWin = IsShowLose = false;
}

void HoldemTable::BeginHand() {
    SetGameState(GameState::InProgress);
    BookBetting = BookBetting::None;
}

void HoldemTable::TimeRoundEnd(const Json& pack) {
    // Noted before the shared handler runs, so that it still names the round that is ending.
    LastTimeRoundEnd = CurrentRound();
    HoldemModel::TimeRoundEnd(pack);
}

void HoldemTable::SeatStateChange(const Json& pack) {
    if (pack.contains("err")) return;
    const Json& record = pack.at("seatState");
    const SeatState seat(Fields(record).Get<SeatNum>("seatNum"), record);
    const bool isReservedForMe = seat.IsReserve() && seat.UserKey == DataPool::MyInfo::Instance().UserKey;
    // A seat held for this player at a table other than the data manager's current one is answered
    // with a ReserveSeat message, and the seat change is not stored. All other changes go to the
    // shared model.
    if (isReservedForMe && TID != HoldemDataManager::Instance().TID) {
        GAME::ReserveSeat::Instance().Send(CID, TID, ToNumber(seat.SeatNum), false);
    } else {
        HoldemModel::SeatStateChange(pack);
    }
}

void HoldemTable::AfterOpponentsAction(Bet bet) {
    const bool isAllIn = bet == Bet::AllIn;
    // With 200 already bet, a raise to 400 upsets a booked action; a call amount of 200 or less
    // does not.
    const bool isHigherBet = (bet == Bet::Bet || bet == Bet::Raise) && CurrentCallAmount > MyBetAmount();
    if (!isAllIn && !isHigherBet) return;

    // Checking is no longer possible, so FoldCheck shrinks to Fold. A booked Check or Call is
    // dropped because it was meant for the old amount, whereas a booked Raise survives a higher
    // bet and falls only to an all-in.
    if (BookBetting == BookBetting::FoldCheck) {
        BookBetting = BookBetting::Fold;
    } else if (BookBetting == BookBetting::Check || BookBetting == BookBetting::Call ||
               (BookBetting == BookBetting::Raise && isAllIn)) {
        BookBetting = BookBetting::None;
    }
}

void HoldemTable::FinishHand() {
    OnEndGame.Raise(EndingSeconds());
    const bool hasScene = TableFocus::Current().IsActiveGameMain();
    Debug::LogFormat(
        "HoldemTable EndGame GameManager.GameMain is null {0} WinPotCount: {1} GameEnd: {2} "
        "LastTimeRoundEnd: {3} CurrentRound: {4}",
        !hasScene, WinPotInfos.size(), GameEnd, LastTimeRoundEnd, CurrentRound());
    if (!hasScene) CloseHandWithoutScene();
    // Has to stay last: the ending time and the cut of the board both depend on the round in which
    // the hand stopped.
    SetCurrentRound(RoundName::GameEnd);
}

// The more of the board there is still to deal, the longer.
double HoldemTable::EndingSeconds() const {
    if (IsGameEndFold()) return 0;
    if (CurrentRound() == RoundName::River) return 4;
    // Flop and turn share the 8 seconds between the longest and the shortest wait.
    return CurrentRound() == RoundName::Deal ? 9 : 8;
}

int64_t HoldemTable::MyWinAmount() const {
    if (!IsGamePlaying()) return 0;
    int64_t total = 0;
    for (const WinPotInfo& pot : WinPotInfos) {
        for (const Winner& winner : pot.Winner) {
            // A player can win several pots: 300 from one and 120 from another add up to 420.
            if (winner.SeatNum == MySeatNum) total = CommonUtil::AddAmounts(total, winner.WinAmount);
        }
    }
    return total;
}

// The first match wins, so the order is the priority. Folded is shown only up to the river, after
// which the win or lose mark may take its place.
QString HoldemTable::MyTableState() const {
    if (IsObserver()) return StateText(kWatching);
    if (MyPlayState() == PlayState::Away) return StateText(kAway);
    if (IsFolded() && CurrentRound() <= RoundName::River) return StateText(kFolded);
    if (IsShowWin) return StateText(kWon);
    if (IsShowLose) return StateText(kLost);
    // MyCardsText reads the second card by index, so fewer than two cards must not reach it.
    if (const QStringList cards = MyCard(); cards.size() >= 2) return MyCardsText(cards);
    if (MyPlayState() == PlayState::Waiting || MyPlayState() == PlayState::None) return StateText(kWaiting);
    return {};
}

QString HoldemTable::MyCardsText(const QStringList& cards) const {
    QStringList texts;
    for (const QString& card : cards.mid(0, 4)) texts.append(GetCardText(card));
    if (IsOmahaChannel()) return texts.join(' ');
    // Outside Omaha the first card shows as a question mark until OpenMyCard is set, while the
    // second is always visible.
    return (OpenMyCard ? texts[0] : "?") + "   " + texts[1];
}

// TS becomes 10 with a spade. A code shorter than two characters gives an empty text, and an
// unknown suit leaves the rank alone.
QString HoldemTable::GetCardText(const QString& code) {
    if (code.size() < 2) return {};
    const QString rank = code[0] == 'T' ? "10" : code.left(1);
    switch (code[1].unicode()) {
        case 'S': return rank + " ♠";
        case 'D': return rank + " <color=red>◆</color>";
        case 'H': return rank + " <color=red>♥</color>";
        case 'C': return rank + " ♣";
        default: return rank;
    }
}

}  // namespace Corvane
