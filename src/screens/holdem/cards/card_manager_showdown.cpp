/*
 * Ends a hand on the card side: the hands are opened, what is missing of the board is dealt, and
 * the winners are lit pot by pot. EndGame picks the routine, and both routines finish in
 * ShowGameResult. The model's game state is the handshake with the rest of the table: the routines
 * wait for CardOpen, ShowDown or ShowWinCard, and set PotToPlayer themselves. ShowFinishedHand
 * serves a rebuilt table, by starting EndGame or by lighting the first pot directly.
 */
#include "foundation/convert.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "screens/holdem/cards/card.h"
#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/cards/card_open.h"
#include "screens/holdem/cards/game_result.h"
#include "screens/holdem/felt/table_layout.h"
#include "screens/holdem/seats/seat_manager.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane::Holdem {

using namespace GameDefine;

namespace {

/// The pause between two steps of a showdown.
constexpr double kBeat = 0.25;

}  // namespace

void CardManager::EndGame() {
    const HoldemDataManager& model = Model();
    Debug::LogFormat("CardManager EndGame IsGameEndFold: {0} IsGameEndShowdown: {1} RecvEndGame: {2}",
                     model.IsGameEndFold(), model.IsGameEndShowdown(), model.RecvEndGame);
    if (!model.RecvEndGame) return;
    // However the hand has ended, an opening that is still up would hide it.
    CardOpen::Instance()->CompleteMove();
    if (model.IsGameEndFold()) return;
    StartRoutine(model.IsGameEndShowdown() ? ShowDown() : NormalShowDown());
}

Routine CardManager::NormalShowDown() {
    co_await Until([] { return Model().GameState() == GameState::CardOpen; });
    HandCardOpen();
    co_await ShowGameResult();
}

Routine CardManager::ShowDown() {
    co_await Until([] { return Model().GameState() == GameState::ShowDown; });
    Model().ResetAllPlayerBet();
    const QPointer<Popup> popup = CommonUtil::ShowPopup("PopupInGameShowDown");
    // The QPointer turns null if the popup is deleted, so either sign ends the wait.
    co_await Until([&] { return !popup || popup->IsDestroyed(); });

    HandCardOpen();
    // One street a pass, each followed by new ranks, until the round is past the river.
    while (Model().CurrentRound() <= RoundName::River) {
        co_await Seconds(kBeat);
        co_await DealingCommunityCard(true);
    }
    co_await ShowGameResult();
}

void CardManager::PrivateCardOpen(const Json& pack) {
    const GameState state = Model().GameState();
    if (state < GameState::PotToPlayer || state > GameState::EndGame || Optional(pack, "cards").empty()) return;
    const auto seatNum = CommonUtil::ConvertTo<SeatNum>(pack.at("seatNum"));
    // Another seat's folded hand has left handCard_, so it is laid again before it is opened. The
    // codes come from the player in the model, not from the pack.
    if (!handCard_.contains(seatNum)) AddHandCard(seatNum);
    HandCardOpen(seatNum);
}

void CardManager::HandCardOpen() {
    HoldemDataManager& model = Model();
    Debug::LogFormat("CardManager HandCardOpen {0} {1}", model.GameState(), model.CurrentRound());
    if (model.GameOrder.empty()) return;
    for (const SeatNum seatNum : model.GameOrder) {
        const PlayerInfoPtr player = model.GetPlayerInfo(seatNum);
        if (player && !player->Folded) HandCardOpen(seatNum);
    }
    // With a full board no street is left to deal, so the round is brought up to the river before
    // the ranks are updated.
    if (communityCard_.size() == MAX_COMMUNITYCARD && model.CurrentRound() <= RoundName::Turn) {
        model.SetCurrentRound(RoundName::River);
    }
    model.UpdateHandRank();
}

void CardManager::HandCardOpen(SeatNum seatNum) {
    if (!handCard_.contains(seatNum)) return;
    // So that the cards are still open when the player comes back to this table.
    if (const HoldemTablePtr table = HoldemTableManager::Instance().Item(Model().TID)) {
        // AddHandCard reads this flag when the table is laid again.
        if (const PlayerInfoPtr player = table->GetPlayerInfo(seatNum)) player->ShowOpenCard = true;
    }
    OpenHand(seatNum);
}

void CardManager::OpenHand(SeatNum seatNum) {
    const PlayerInfoPtr player = Model().GetPlayerInfo(seatNum);
    const SeatInfo* place = TableLayout::Instance()->PlaceOf(seatNum);
    if (!player || !place) return;
    const Hand hand = HandOf(seatNum);
    for (int i = 0; i < std::ssize(hand); ++i) {
        // A code that the player lacks is passed on as empty; the back then stays up, and a later
        // call can still open the card.
        hand[i]->Open(player->HandCards.value(i), place->openPos()->At(i), place->mine);
    }
}

Routine CardManager::ShowGameResult() {
    co_await Seconds(kBeat);
    if (!GrayHands()) co_return;

    // A copy, since the model's list may change during the waits below. The hands may go too, and
    // the loop then stops.
    const std::vector<WinPotInfo> pots = Model().WinPotInfos;
    for (size_t i = 0; i < pots.size() && !handCard_.empty(); ++i) {
        Debug::LogFormat("CardManager ShowGameResult [{0}] WinPotInfo: {1}", i, pots[i].ToString());
        if (i == 0) SeatManager::Instance()->ShowWinner(pots[i].Winner);
        Highlight(pots[i]);
        co_await Seconds(kBeat);
        // With two pots, pot 0 is lit, PotToPlayer is set, and at ShowWinCard pot 0 is cleared
        // before pot 1 is lit. The last pot stays lit, since the loop breaks before the wait.
        Model().SetGameState(GameState::PotToPlayer);
        if (i + 1 == pots.size()) break;

        co_await Until([] { return Model().GameState() == GameState::ShowWinCard; });
        ClearHighlight(pots[i]);
    }
}

void CardManager::ShowFinishedHand() {
    HoldemDataManager& model = Model();
    if (model.RecvEndGame) {
        // NormalShowDown waits for this state, so setting it here lets the rebuilt table go on at
        // once.
        if (model.GameEnd == GameEnd::Normal) model.SetGameState(GameState::CardOpen);
        return EndGame();
    }
    if (model.CurrentRound() != RoundName::GameEnd || model.WinPotInfos.empty()) return;

    // The hand is already over, so the first pot alone is shown, with no waits between steps.
    // After a fold only the winning seats are marked.
    const WinPotInfo pot = model.WinPotInfos.front();
    if (!model.IsGameEndFold()) {
        HandCardOpen();
        if (!GrayHands()) return;
        Highlight(pot, true);
    }
    SeatManager::Instance()->ShowWinner(pot.Winner);
}

bool CardManager::GrayHands() {
    for (const auto& [seatNum, hand] : handCard_) {
        Debug::LogFormat("CardManager ShowGameResult - card.Key: {0}", seatNum);
        for (Card* card : hand) card->SetGray();
    }
    if (handCard_.empty()) Debug::LogError("CardManager ShowGameResult handCard Count 0 - handCard.Count : 0");
    return !handCard_.empty();
}

void CardManager::Highlight(const WinPotInfo& pot, bool isRebuild) {
    const SeatNum mySeat = Model().MySeatNum;
    const bool me = std::ranges::count(pot.Winner, mySeat, &Winner::SeatNum) > 0;
    // Of a pot that several different hands won, only the player's own hand can be told.
    const bool byFinalHand = me || !pot.SkipWinCommunityCards;
    if (isRebuild) {
        Debug::LogErrorFormat("CardManager ShowGameResult iamthewinner: {0} allhandCardWin: {1}", me, !byFinalHand);
    }

    for (const Winner& winner : pot.Winner) {
        const PlayerInfoPtr player = Model().GetPlayerInfo(winner.SeatNum);
        for (Card* card : player ? HandOf(winner.SeatNum) : Hand()) {
            // Of a winner's cards only those used in the final hand are lit; when that hand cannot
            // be told, all of them are.
            if (byFinalHand && !player->FinalHand.contains(card->Index())) continue;
            Debug::Log("CardManager ShowGameResult winCard " + card->Index());
            card->WinGame(false);
        }
    }
    if (!byFinalHand || pot.Winner.empty()) return;

    // When the winning board cards differ from winner to winner, the player's own are shown, and
    // byFinalHand has made sure that the player is among the winners. Otherwise the first winner
    // stands for them all.
    const SeatNum winSeat = pot.SkipWinCommunityCards ? mySeat : pot.Winner.front().SeatNum;
    if (isRebuild) Debug::LogErrorFormat("CardManager ShowGameResult winSeatNum: {0}", winSeat);
    const PlayerInfoPtr player = Model().GetPlayerInfo(winSeat);
    if (!player) return;
    for (const auto& [code, card] : communityCard_) {
        if (player->WinCommunityCards.contains(code)) card->WinGame(true);
    }
    GameResult::Instance()->EndGame(winSeat);
}

void CardManager::ClearHighlight(const WinPotInfo& pot) {
    GameResult::Instance()->Reset();
    // The winning board cards were enlarged and must shrink again, while the hands were lit at
    // their own size. Cards that were not lit ignore the call.
    for (Card* card : communityCard_.Values()) card->Reset(true);
    for (const Winner& winner : pot.Winner) {
        SeatManager::Instance()->Reset(winner.SeatNum);
        for (Card* card : HandOf(winner.SeatNum)) card->Reset(false);
    }
}

}  // namespace Corvane::Holdem
