// How the model on screen takes over what a joined table knows: all of it when the player switches tables, and what a
// snapshot leaves out when one arrives.
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"
#include "tables/holdem/table_reading.h"
#include "tables/table_focus.h"

namespace Corvane {

using namespace GameDefine;
using namespace TableReading;

// Looks the table up by TID at each call, so TID must be set first. The reference does not keep
// the table alive: the local pointer ends with the call, and a caller that raises events while
// using it must hold the table itself.
HoldemTable& HoldemDataManager::Source() const {
    const HoldemTablePtr table = HoldemTableManager::Instance().Item(TID);
    if (!table) throw std::out_of_range("The table is not joined: " + TID.toStdString());
    return *table;
}

// ---- A switch of tables

bool HoldemDataManager::SetTableInfo(const QString& tid) {
    // Set before anything else, because the registry lookups below go by TID. Clear leaves it
    // alone.
    TID = tid;
    Clear();
    // Held, because a handler of one of the events below may take the table out of the registry.
    const HoldemTablePtr keepAlive = HoldemTableManager::Instance().Item(TID);
    const HoldemTable& source = Source();
    CID = source.CID;
    TableState = source.TableState;
    // The states are compared by order, so DESTORY and whatever follows it count as closed.
    // Returning here leaves SetTableInfoCompleted false and the joined table's RecvEndGame
    // unclaimed.
    if (TableState >= TableState::DESTORY) {
        Debug::LogFormat("SetTableInfo return {0}", TableState);
        return false;
    }

    // Must come before CopyHand, which needs RecvEndGame to tell whether the ending is still to be
    // played.
    AdoptEndOfHand();
    // Brings the sub type, on which the channel test further down depends.
    CopySettings(source);
    StartWatching();
    // CopyHand runs first, as the argument, and sets the round with which CopyPlayers then builds
    // its records.
    CopyPlayers(source, CopyHand(source));
    // Needs the copied players, because the winners are pointed at them.
    CopyResults(source);
    StoreTotalTableUser(source.TotalTableUser);
    SeatStates = source.SeatStates;
    if (IsTournamentChannel()) CopyTournamentState(source);

    // Set before the event, so that its handlers already find the table complete.
    SetTableInfoCompleted = true;
    OnSetTableInfoCompleted.Raise();
    return true;
}

void HoldemDataManager::CopySettings(const HoldemTable& source) {
    IsTournamentObserver = source.IsTournamentObserver;
    MinBuyIn = source.MinBuyIn;
    SubType = source.SubType;
    MaxPlayer = source.MaxPlayer;
    CurrentDealer = source.CurrentDealer;
    BlindLevel = source.BlindLevel;
    SmallBlind = source.SmallBlind;
    BigBlind = source.BigBlind;
    Ante = source.Ante;
    IsStartHandForHand = source.IsStartHandForHand;
    IsFinalRandomDealer = source.IsFinalRandomDealer;
    // Clear has just dropped the player's wish to sit out, so it has to be brought back from the
    // joined table.
    ReserveToAway = source.ReserveToAway;
}

// Returns whose turn it is, for the steps that find the player's seat and resume the hand. The
// result is empty when the hand is over or nobody is to act.
HoldemModel::SnapshotTurn HoldemDataManager::CopyHand(const HoldemTable& source) {
    SetSnapshotRound(source.CurrentRound());
    Debug::LogFormat("HoldemDataManager SetTableInfo tid: {0} RecvEndGame: {1} CurrentRound: {2}", TID, RecvEndGame,
                     CurrentRound());
    StoreHandID(source.HandID);
    MainPot = source.MainPot;
    SidePot = source.SidePot;
    CommunityCards = source.CommunityCards;

    // Rounds after the river belong to the end of the hand, so no turn or shot clock is copied for
    // them.
    if (CurrentRound() > RoundName::River) {
        // Comes after the pots and the board have been copied, since it may empty the pots and cut
        // the board.
        TakeEndOfHand(source, source.LastTimeRoundEnd);
        Debug::LogFormat(
            "HoldemDataManager SetTableInfo GameEnd: {0} IsGameEndFold: {1} IsGameEndShowdown: {2} "
            "holdemTable.LastTimeRoundEnd: {3} CommunityCards.Count: {4}",
            GameEnd, IsGameEndFold(), IsGameEndShowdown(), source.LastTimeRoundEnd, source.CommunityCards.size());
        return {};
    }
    if (!IsSeat(source.CurrentTurn())) return {};
    TurnStartTime = source.TurnStartTime;
    ShotClockSec = source.ShotClockSec;
    ShotClockEnd = source.ShotClockEnd;
    // On an opponent's turn the state of the shot clock is not taken over, though its times are.
    if (source.IsMyTurn()) CurrentShotClockState = source.CurrentShotClockState;
    return {source.CurrentTurn(), source.MyTurnCount};
}

void HoldemDataManager::CopyPlayers(const HoldemTable& source, const SnapshotTurn& turn) {
    for (const auto& [seatNum, player] : source.PlayerInfos) {
        // Each record is a copy, so that this model can lag behind and change it without touching
        // the joined table's.
        PlayerInfos.Set(seatNum, std::make_shared<PlayerInfo>(*player, CurrentRound()));
    }
    // Clear has unset MySeatNum, and the play state below depends on it, so the seat is found
    // first.
    FindMySeat(turn);
    SetGameOrder();
    SettleMyPlayState(CurrentRound() == RoundName::GameEnd && IsPlaying(MySeatNum));
    // Once the hand is over there is nothing to call, and both amounts keep the 0 that Clear gave
    // them.
    if (CurrentRound() <= RoundName::River) {
        CurrentCallAmount = source.CurrentCallAmount;
        RaiseAmount = source.RaiseAmount;
        Debug::LogFormat("SetTableInfo CurrentCallAmount: {0} RaiseAmount: {1}", CurrentCallAmount, RaiseAmount);
    }
    ResumeHand(turn);
}

void HoldemDataManager::CopyResults(const HoldemTable& source) {
    // Clear does not empty this list, so the winners of the former table would otherwise remain.
    Winners.clear();
    for (const auto& winner : source.Winners) {
        // Compares the records and not just the seats: somebody else may sit there by now. A
        // winner who is still seated is replaced by this model's own copy, so that Winners and
        // PlayerInfos share one record. One who has left is found only in the list, and that
        // record is shared with the joined table.
        const bool isSeated = source.GetPlayerInfo(winner->SeatNum) == winner;
        Winners.push_back(isSeated ? GetPlayerInfo(winner->SeatNum) : winner);
    }
    MyFinalHands = source.MyFinalHands;
    MyWinHands = source.MyWinHands;
    if (source.IsRecvMyPrizeList()) PrizeList = source.PrizeList;
}

void HoldemDataManager::CopyTournamentState(const HoldemTable& source) {
    MTT_ID = source.MTT_ID;
    // Replaces the CID copied earlier. It must be set before TakeTournamentProgress, which looks
    // up the shot clock count by it.
    CID = QString::number(MTT_ID);
    MTTState = source.MTTState;
    IsMTTFinalTable = source.IsMTTFinalTable;
    Debug::LogFormat("HoldemDataManager SetTableInfo TID: {0} IsMTTFinalTable: {1}", TID, IsMTTFinalTable);
    IsActiveBreakTime = source.IsActiveBreakTime;
    // Type and end are copied only during a break; otherwise they keep their former values and
    // mean nothing.
    if (IsActiveBreakTime) {
        BreakTimeType = source.BreakTimeType;
        BreakEnd = source.BreakEnd;
    }
    TakeTournamentProgress(source);
}

// ---- A snapshot

void HoldemDataManager::AdoptTID() {
    TableFocus::Current().SetTID(TID);
}

Json HoldemDataManager::ReadHand(const Json& game) {
    Json turn = HoldemModel::ReadHand(game);
    QString line = Format("SetTableInfo CurrentRound: {0} curRoundName: {1}", CurrentRound(),
                          Fields(turn).Get<RoundName>("roundName"));
    // Looked up directly and not through Source, which would throw, because a missing table only
    // shortens the log line.
    if (const auto table = HoldemTableManager::Instance().Item(TID)) {
        line += Format(" RecvEndGame: {0} GameEnd: {1} GameState: {2}", table->RecvEndGame, table->GameEnd,
                       table->GameState());
    }
    Debug::Log(line + " TID: " + TID);
    return turn;
}

void HoldemDataManager::ReadEndedHand(const Json& game) {
    const Json turn = ReadHand(game);
    // Set when AdoptEndOfHand has claimed an ending that is still to be played. Otherwise the pots
    // and the board just read are emptied again.
    if (RecvEndGame) {
        TakeEndOfHand(Source(), Fields(turn).Get<RoundName>("roundName"));
    } else {
        MainPot = SidePot = 0;
        CommunityCards.clear();
    }
}

void HoldemDataManager::ReadEndedPlayers(const Json& table) {
    if (!RecvEndGame) return;
    const Fields fields(table);
    for (const Json& entry : fields.List("players")) {
        const auto player = PlayerNamedIn(entry);
        if (!player) continue;
        // The joined table must hold a record for the same seat. It supplies the final chips and
        // the cards.
        const PlayerInfo& known = *Source().PlayerInfos.At(player->SeatNum);
        // Counts the player as dealt in; IsFolded and MyCard, for instance, depend on this for the
        // player's own seat.
        player->PlayState = PlayState::Playing;
        Fields(entry).Read("folded", player->Folded);
        player->FinalChips = known.FinalChips;
        player->ShowOpenCard = known.ShowOpenCard;
        player->HandCards = known.HandCards;
        player->FinalHand = known.FinalHand;
        player->WinCommunityCards = known.WinCommunityCards;
    }
    // Runs after the loop above, so that a winner's state overrides the fold flag read there.
    // These entries carry the name under another key.
    for (const Json& entry : fields.List("gameWinners")) {
        if (const auto winner = PlayerNamedIn(entry, "playerName")) {
            winner->Folded = false;
            winner->Winner = true;
        }
    }
}

void HoldemDataManager::AdoptTournamentState() {
    const HoldemTable& source = Source();
    CurrentShotClockState = source.CurrentShotClockState;
    // Ready counts as well as Proceeding, so a shot clock that has only been asked for is already
    // marked as used.
    MyShotClockUsed = CurrentShotClockState > ShotClockState::None;
    TakeTournamentProgress(source);
}

// ---- Both

// A hand's ending is played once, so the joined table gives its flag up.
void HoldemDataManager::AdoptEndOfHand() {
    const HoldemTablePtr table = HoldemTableManager::Instance().Item(TID);
    // Reads and clears the flag in one step, so a second take-over of the same ending gets false.
    // A table that is not joined gives false too.
    RecvEndGame = table && std::exchange(table->RecvEndGame, false);
}

void HoldemDataManager::TakeEndOfHand(const HoldemTable& source, RoundName lastRound) {
    GameEnd = source.GameEnd;
    WinPotInfos = source.WinPotInfos;
    // Reads GameEnd, which must therefore be copied first.
    if (IsGameEndFold()) CutBoard(lastRound);

    // The ending is not to be played, so its pots are not shown. When it is, a fold starts with
    // the chips going to the winner and an all-in showdown with the cards, while a Normal end
    // leaves both the pots and the phase as they are.
    if (!RecvEndGame) {
        MainPot = SidePot = 0;
    } else if (IsGameEndFold()) {
        // Written directly: SetGameState does nothing without a scene, and would otherwise raise
        // its event while the table is only half copied.
        gameState_ = GameState::PotToPlayer;
    } else if (IsGameEndShowdown()) {
        gameState_ = GameState::ShowDown;
        odds_ = source.Odds();
    }
}

void HoldemDataManager::RestoreMyCards(PlayerInfo& me) {
    const QStringList* cards = HoldemTableManager::Instance().MyCard.Find(TID);
    Debug::LogFormat("HoldemTableManager.Instance.MyCard.ContainsKey: {0}", cards != nullptr);
    // Without cards stored for this table, the record keeps those that it has.
    if (!cards) return;
    Debug::LogFormat("HoldemTableManager.Instance.MyCard.Count: {0}", cards->size());
    me.HandCards = *cards;
    for (const QString& card : *cards) Debug::LogFormat("HoldemTableManager {0} {0}", card);
}

void HoldemDataManager::TakeTournamentProgress(const HoldemTable& source) {
    if (source.TournamentResult) {
        TournamentResult = source.TournamentResult;
        // A result alone does not end the tournament for the player. With NotTournamentOut set the
        // flag becomes false, and a closing table still makes the player wait for the next one.
        IgnoreDestoryTableMsg = !source.NotTournamentOut;
    }
    // An empty rank means that the joined table has no last hand to give, so the one known here is
    // kept.
    if (!source.MyLastHandRank.isEmpty()) {
        MyLastHandRank = source.MyLastHandRank;
        MyLastHands = source.MyLastHands;
    }

    auto& registry = HoldemTableManager::Instance();
    SetLeftShotClockCount(registry.GetShotClockCount(CID));
    const SeatNum* drawn = registry.TMTFinalSelectDealer.Find(TID);
    Debug::LogFormat(
        "HoldemDataManager SetTableInfo TID: {0} IsFinalRandomDealer: {1} IsRecvFinalSelectDealer: {2} "
        "ContainsKey: {3}",
        TID, IsFinalRandomDealer, IsRecvFinalSelectDealer, drawn != nullptr);
    // A drawn dealer stays in the registry until this table expects one, and is removed once
    // seated so that the draw is not applied twice.
    if (IsFinalRandomDealer && drawn) {
        SeatFinalDealer(*drawn);
        registry.TMTFinalSelectDealer.Remove(TID);
    }
}

}  // namespace Corvane
