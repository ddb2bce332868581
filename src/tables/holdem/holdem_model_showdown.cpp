/*
 * Closes a hand and ranks cards while the board is dealt out. EndGame takes the result message,
 * stores the board, the winners and each player's outcome, and then lets ConcludeHand decide how
 * the hand ended before FinishHand wraps it up. That order matters, because each step reads what
 * the one before it stored: the results depend on the winner flags and the board, and the ending
 * depends on the fold and all-in flags. UpdateHandRank then walks the rounds one call at a time,
 * ranking hands on the part of the board that belongs to the current round.
 */
#include "tables/amounts.h"
#include "tables/holdem/holdem_model.h"
#include "tables/holdem/table_reading.h"

namespace Corvane {

using namespace GameDefine;
using namespace TableReading;

namespace {

// Three players of whom two folded leave one, which makes it a Fold. The exception is a list in
// which everybody won, such as a lone player who takes the pot: that is never a Fold, even with
// one player left. An empty list also counts as all won and comes out as Normal.
GameEnd HowItEnded(const std::vector<PlayerInfoPtr>& players) {
    const bool allWon = std::ranges::all_of(players, &PlayerInfo::Winner);
    const auto left = std::ssize(players) - std::ranges::count_if(players, &PlayerInfo::Folded);
    if (!allWon && left <= 1) return GameEnd::Fold;
    return std::ranges::any_of(players, &PlayerInfo::AllIn) ? GameEnd::Showdown : GameEnd::Normal;
}

GameState PhaseAfter(GameEnd gameEnd) {
    if (gameEnd == GameEnd::Fold) return GameState::PotToPlayer;
    return gameEnd == GameEnd::Showdown ? GameState::ShowDown : GameState::CardOpen;
}

bool HasCardsInPlay(const PlayerInfo& player) {
    return !player.Folded && !player.HandCards.isEmpty();
}

}  // namespace

void HoldemModel::EndGame(const Json& pack) {
    Debug::LogFormat(
        Twin("HoldemDataManager EndGame CurrentRound: {0} TID: {1}", "HoldemTable EndGame CurrentRound: {0} TID: {1}"),
        CurrentRound(), TID);
    // FinishHand leaves the round at GameEnd, so a repeated message for the same hand stops here
    // and cannot pay the chips twice.
    if (CurrentRound() == RoundName::GameEnd) return;
    const Fields fields(pack);
    const Json& winners = fields.List("winners");
    const Json& entries = fields.List("players");
    const QStringList board = CardsOf(pack, "board");

    RecvEndGame = true;
    ResetMyPlayState();
    // Needed before the results are read, since SplitWinningHand sorts the cards by whether the
    // board holds them.
    CommunityCards = board;
    ReadWinners(winners);
    for (const Json& entry : entries) {
        if (const auto player = PlayerNamedIn(entry)) ReadResult(*player, entry);
    }
    // Players outside the game order have no stake in the hand, so their final chips are simply
    // the ones they hold.
    for (const auto& [seatNum, player] : PlayerInfos) {
        if (!IsInGameOrder(seatNum)) player->FinalChips = player->Chips;
    }
    ConcludeHand();
    FinishHand();
}

// Names that match no player at the table are skipped. A player who takes pots 0 and 1 is listed
// once in Winners but gets an entry with its own amount under each pot.
void HoldemModel::ReadWinners(const Json& winners) {
    Winners.clear();
    OrderedMap<int32_t, std::vector<Winner>> pots;
    for (const Json& entry : winners) {
        const auto player = PlayerNamedIn(entry);
        if (!player) continue;
        player->Winner = true;
        if (std::ranges::find(Winners, player) == Winners.end()) Winners.push_back(player);
        const Fields fields(entry);
        pots[fields.Get<int32_t>("potId")].push_back({player->SeatNum, AmountOf(fields, "amount")});
    }
    Debug::LogFormat("{0}EndGame PotCount {1}", Signature(), pots.size());
    WinPotInfos = ArrangePots(pots);
}

void HoldemModel::ReadResult(PlayerInfo& player, const Json& entry) {
    const Fields fields(entry);
    const Json hand = Embedded(fields.Raw("hand"));
    // The message's amount goes into Chips and the previous count moves to FinalChips: with 500
    // held and 800 reported, Chips becomes 800 and FinalChips 500.
    player.FinalChips = std::exchange(player.Chips, AmountOf(fields, "chips"));
    // A winner never counts as folded, whatever the entry says, so the Winner flag from
    // ReadWinners has to be in place by now.
    player.Folded = fields.Get<bool>("folded") && !player.Winner;
    fields.Read("allIn", player.AllIn);
    player.HandRank = Fields(hand).Get<QString>("message").toUpper();
    player.HandCards = CardsOf(entry, "pocket_card");

    if (IsTournamentChannel() && player.SeatNum == MySeatNum) {
        MyLastHandRank = player.HandRank;
        MyLastHands = CardsOf(hand, "cards");
    }
    if (player.Winner) SplitWinningHand(player, CardsOf(hand, "cards"));
    // Comes last, so that MyLastHandRank above still receives the text of a folded hand.
    if (player.Folded) player.HandRank.clear();
}

// With AS, KS and QS on the board and a best five of AS KS QS JS TS, the first three go to
// WinCommunityCards and JS and TS to FinalHand.
void HoldemModel::SplitWinningHand(PlayerInfo& winner, const QStringList& bestFive) {
    winner.FinalHand.clear();
    winner.WinCommunityCards.clear();
    for (const QString& card : bestFive) {
        (CommunityCards.contains(card) ? winner.WinCommunityCards : winner.FinalHand).append(card);
    }
    if (winner.SeatNum != MySeatNum) return;
    MyFinalHands = winner.HandCards + CommunityCards;
    // Holds every pocket and board card of the player, each marked by whether it belongs to the
    // best five.
    MyWinHands.Clear();
    for (const QString& card : std::as_const(MyFinalHands)) MyWinHands.Set(card, bestFive.contains(card));
}

void HoldemModel::ConcludeHand() {
    const auto players = Participants();
    GameEnd = HowItEnded(players);
    // Before the phase is announced, or a view that answers at once would read the last hand's odds.
    if (IsGameEndShowdown() && !IsOmahaChannel()) StartOdds();
    // In any other phase an animation is running, which looks at GameEnd when it is done.
    if (GameState() == GameState::InProgress) SetGameState(PhaseAfter(GameEnd));

    for (const auto& player : players) {
        if (IsGameEndFold()) {
            player->HandRank.clear();
        } else if (!player->Folded) {
            // Cards are opened after a Normal ending too, not just after a Showdown.
            player->OpenCard = true;
        }
    }
}

void HoldemModel::StartOdds() {
    OddsCalculator::Pockets pockets;
    for (const auto& player : Participants()) {
        // Folded players and those whose cards are unknown are left out of the calculation. The
        // cards are joined without a separator, as in ASKD.
        if (HasCardsInPlay(*player)) pockets[player->SeatNum] = player->HandCards.join("").toStdString();
    }
    Debug::LogFormat("ShowDown: {0}", CurrentRound());
    odds_.CalculateForHoldem(CurrentRound(), std::move(pockets), CommunityCards.join("").toStdString());
}

void HoldemModel::CutBoard(RoundName lastRound) {
    CommunityCards = CommunityCards.mid(0, BoardSizeOf(lastRound));
}

// Has to run while the round still names the street the hand stopped on, because a fold cuts the
// board back to that street. After a Normal ending the phase stays as ConcludeHand left it.
void HoldemModel::CloseHandWithoutScene() {
    if (IsGameEndFold()) CutBoard(CurrentRound());
    if (GameEnd != GameEnd::Normal) gameState_ = PhaseAfter(GameEnd);
    Debug::LogFormat("{0} EndGame GameManager.GameMain is null {1} gameState: {2}", Name(), true, GameState());
    ResetAllPlayerBet();
}

void HoldemModel::UpdateHandRank() {
    const RoundName round = CurrentRound();
    Debug::LogFormat("UpdateHandRank CurrentRound: {0}", round);
    if (round > RoundName::GameEnd) return;
    const int boardSize = BoardSizeOf(round);
    Debug::LogFormat("UpdateHandRank CommunityCards.Count {0} count: {1}", CommunityCards.size(), boardSize);
    // Returning here also leaves the round where it is, so the same round can be ranked again once
    // its cards have arrived.
    if (CommunityCards.size() < boardSize) return;

    for (const auto& player : PlayerInfos.Values()) {
        if (!HasCardsInPlay(*player)) continue;
        // EndGame stores the whole final board at once, so only the cards of the current round may
        // count towards the rank.
        RankHand(*player, CommunityCards.mid(0, boardSize));
        Debug::LogFormat("UpdateHandRank {0} {1} {2} {3}", player->SeatNum, player->HandCards.size(),
                         player->HandCards.first(), player->HandRank);
    }
    OnUpdateHandRank.Raise();

    if (IsGameEndShowdown() && !IsOmahaChannel()) TakeOdds(std::clamp(round, RoundName::Deal, RoundName::River));
    // With or without odds: the run-out deals its next card by the round.
    if (CurrentRound() <= RoundName::River) SetCurrentRound(RoundName(ToNumber(CurrentRound()) + 1));
}

// Ranks the player's own hand alone and, unlike UpdateHandRank, leaves the round unchanged.
void HoldemModel::UpdateMyHandRank() {
    const auto me = MyPlayerInfo();
    if (CurrentRound() > RoundName::River || !me || !IsInGameOrder(MySeatNum) || !HasCardsInPlay(*me)) return;
    const int boardSize = BoardSizeOf(CurrentRound());
    Debug::LogFormat("UpdateMyHandRank CurrentRound: {0} CommunityCards.Count {1} count: {2}", CurrentRound(),
                     CommunityCards.size(), boardSize);
    if (CommunityCards.size() < boardSize) return;
    RankHand(*me, CommunityCards.mid(0, boardSize));
    OnUpdateHandRank.Raise();
}

void HoldemModel::ChangeMyPlayStateAfterShowWinner() {
    if (!IsInGameOrder(MySeatNum) || IsAway()) return;
    SetMyPlayState(IsGameEndFold() || IsFolded() ? PlayState::RoundEnd : PlayState::None);
}

bool HoldemModel::IsWinner() const {
    // IsGamePlaying is asked first because the player's record is dereferenced without a check of
    // its own.
    return IsGamePlaying() && MyPlayerInfo()->Winner;
}

}  // namespace Corvane
