/*
 * Rebuilds the whole table from one snapshot, for instance on joining in the middle of a hand.
 * SetTableInfo clears the model, lets ReadSnapshot fill it and turns a thrown exception into a
 * plain false. The settings come first, then the game with its round, then the players, whose
 * reading depends on both the round and the big blind. The turn found by ReadGame is handed on to
 * FindMySeat and ResumeHand, so that the acting seat is applied only once the players exist.
 * Tournament data follows at the end and is keyed by MTT_ID.
 */
#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "tables/amounts.h"
#include "tables/holdem/holdem_model.h"
#include "tables/holdem/table_reading.h"

namespace Corvane {

using namespace GameDefine;
using namespace TableReading;

// After a false result the model may be partly filled, since nothing is rolled back. The completed
// flag and its event come only after a full read.
bool HoldemModel::SetTableInfo(const Json& pack) {
    Clear();
    try {
        if (!ReadSnapshot(pack)) return false;
    } catch (const std::exception& failure) {
        Debug::Log("SetTableInfo Exception pack: " + QString::fromUtf8(WriteJson(pack)));
        Debug::LogException(failure);
        return false;
    }
    SetTableInfoCompleted = true;
    OnSetTableInfoCompleted.Raise();
    return true;
}

bool HoldemModel::ReadSnapshot(const Json& pack) {
    const Fields table(pack.at("table"));
    table.ReadIfPresent("cid", CID);
    table.Read("tid", TID);
    AdoptTID();
    table.Read("state", TableState);
    // Stops with just the identifiers and the state stored; settings, hand and seats are not read
    // for such a table.
    if (TableState >= TableState::DESTORY) {
        Debug::LogFormat("SetTableInfo return {0}", TableState);
        return false;
    }

    AdoptEndOfHand();
    ReadSettings(pack);
    // Sets the defaults of somebody without a seat. It must come before ReadPlayers, which
    // replaces them when the player's own record is found.
    StartWatching();
    // Fixes the current round, by which ReadPlayers chooses how to read the player list.
    const SnapshotTurn turn = ReadGame(table.Raw("game"));
    if (pack.at("seats").is_array()) ReadPlayers(pack, turn);

    if (table.Has("memberLength")) StoreTotalTableUser(table.Get<int32_t>("memberLength"));
    if (const Json& states = Optional(pack, "seatStateArray"); states.is_array()) {
        for (const Json& entry : states) {
            const auto seatNum = Fields(entry).Get<SeatNum>("seatNum");
            SeatStates.insert_or_assign(seatNum, SeatState(seatNum, entry));
        }
    }
    if (IsTournamentChannel()) {
        // Supplies MTT_ID, which the new CID and the add-on lookups in ReadBreak both need.
        ReadTournamentState(pack.at("tmtState"));
        CID = QString::number(MTT_ID);
        ReadBreak(table.Raw("breakInfo"));
        AdoptTournamentState();
    }
    DataPool::ServerInfo::Instance().SetServerTime(CommonDefine::Location::Game, pack.at("tableTime"));
    return true;
}

void HoldemModel::ReadSettings(const Json& pack) {
    const Fields fields(pack);
    fields.ReadIfPresent("isTmtObserver", IsTournamentObserver);
    fields.ReadIfPresent("blindLevel", BlindLevel);

    const Fields table(pack.at("table"));
    MinBuyIn = AmountOf(table, "minBuyIn");
    table.Read("sub_type", SubType);
    table.Read("maxPlayers", MaxPlayer);
    table.Read("dealer", CurrentDealer);
    SmallBlind = AmountOf(table, "smallBlind");
    BigBlind = AmountOf(table, "bigBlind");
    Ante = AmountOf(table, "ante");
    table.ReadIfPresent("bHFH", IsStartHandForHand);
    table.ReadIfPresent("bFinalRandomDealer", IsFinalRandomDealer);
}

// Until the player's own record turns up.
void HoldemModel::StartWatching() {
    SetSeatPos();
    SetMyPlayState(IsSitGoChannel() ? PlayState::None : PlayState::Watching);
}

// The pause after a betting round counts as the next round.
void HoldemModel::SetSnapshotRound(RoundName round) {
    SetCurrentRound(round);
    if (round <= RoundName::GameEnd) return;
    Debug::LogWarningFormat("GameDefine.RoundName.GameEnd < CurrentRound {0}", round);
    // Keeps the distance from DealEnd and counts it from Flop instead: DealEnd itself becomes
    // Flop, and the value after DealEnd becomes the one after Flop.
    SetCurrentRound(RoundName(ToNumber(round) - ToNumber(RoundName::DealEnd) + ToNumber(RoundName::Flop)));
}

// Returns the acting seat with its turn count, or an empty turn when there is no game, the hand is
// past the river, the turn record belongs to another round or it names no valid seat.
HoldemModel::SnapshotTurn HoldemModel::ReadGame(const Json& game) {
    if (game.empty()) return {};
    const Fields fields(game);
    SetSnapshotRound(fields.Get<RoundName>("roundName"));
    if (fields.Has("id")) StoreHandID(fields.Get<QString>("id"));
    if (CurrentRound() > RoundName::River) {
        ReadEndedHand(game);
        return {};
    }

    const Json record = ReadHand(game);
    const Fields turn(record);
    // The comparison uses the converted round. In the pause after the deal the current round is
    // already Flop, so a record still saying Deal is out of date and nobody is on turn.
    if (turn.Get<RoundName>("roundName") != CurrentRound()) return {};
    const auto seatNum = turn.Get<SeatNum>("seatNum");
    if (!IsSeat(seatNum)) return {};

    // SetShotClockInfo works out the end of the turn from this time, so it has to be stored before
    // the shot clock is handled.
    turn.Read("turnStartTime", TurnStartTime);
    if (turn.Get<bool>("isShotClock")) {
        ShotClockSec = turn.GetFromText<double>("turnSec");
        SetShotClockInfo(turn.Get<DateTime>("shotClockStartTime"));
    }
    return {seatNum, turn.GetOr<uint16_t>("turnCount")};
}

Json HoldemModel::ReadHand(const Json& game) {
    const Fields fields(game);
    const auto pot = AmountOf(fields, "pot");
    const auto mainPot = AmountOf(fields, "mainPot");
    // A main pot below 1 means that no split was given, and the whole pot is the main one. A pot
    // of 300 with a main pot of 200 leaves 100 on the side; with a main pot of 0 it gives 300 and
    // no side pot.
    MainPot = mainPot < 1 ? pot : mainPot;
    SidePot = pot - MainPot;
    CommunityCards = CardsOf(game, "board");
    return Embedded(fields.Raw("curTurnPlayer"));
}

void HoldemModel::ReadPlayers(const Json& pack, const SnapshotTurn& turn) {
    for (const Json& entry : pack.at("seats")) {
        const auto seatNum = Fields(entry).Get<SeatNum>("seatNum");
        // Gives up the whole snapshot: SetTableInfo catches this and returns false.
        if (!IsSeat(seatNum)) throw std::out_of_range("The snapshot names a seat that no table has");
        PlayerInfos.Add(seatNum, std::make_shared<PlayerInfo>(seatNum, entry, false));
    }
    FindMySeat(turn);

    const Json& table = pack.at("table");
    const Json& players = Fields(table).List("players");
    bool wasDealtIn = false;
    if (CurrentRound() == RoundName::GameEnd) {
        // Once a hand has ended, the list of its players is searched for the player's own key, so
        // that somebody who took part is not shown as waiting for the blind.
        wasDealtIn = std::ranges::any_of(players, [](const Json& entry) {
            return Fields(entry).Get<QString>("id") == DataPool::MyInfo::Instance().UserKey;
        });
        ReadEndedPlayers(table);
    } else if (CurrentRound() <= RoundName::River) {
        for (const Json& entry : players) {
            if (const auto player = PlayerNamedIn(entry)) {
                player->SetGamePlayingInfo(CurrentRound(), entry, BigBlind, IsSitGOTournamentChannel());
            }
        }
        // Works on the bets that SetGamePlayingInfo has just stored for each player.
        DeriveAmountsFromBets();
    }
    // SettleMyPlayState asks whether the player's seat is in this order, so the order is built
    // first.
    SetGameOrder();
    SettleMyPlayState(wasDealtIn);
    ResumeHand(turn);
}

void HoldemModel::FindMySeat(const SnapshotTurn& turn) {
    // An observer gets no seat here, even if a record carries the same key.
    if (IsTournamentObserver) return;
    for (const auto& [seatNum, player] : PlayerInfos) {
        if (player->UserKey != DataPool::MyInfo::Instance().UserKey) continue;
        MySeatNum = seatNum;
        MyBuyIn = player->UserBuyin;
        RestoreMyCards(*player);
        // The turn count and the shot clock flag describe the running turn, so they are taken over
        // only when that turn is the player's own.
        if (seatNum == turn.seatNum) {
            MyTurnCount = turn.count;
            // ReadGame has already set this state if the turn record carried a shot clock.
            MyShotClockUsed = CurrentShotClockState > ShotClockState::None;
        }
        // StartWatching placed the seats before MySeatNum was known, so they are placed again.
        SetSeatPos();
        return;
    }
}

// A snapshot tells neither amount, so the last raise is taken to be the gap between the two highest bets.
void HoldemModel::DeriveAmountsFromBets() {
    std::vector<int64_t> bets;
    for (const auto& player : PlayerInfos.Values()) bets.push_back(player->BetAmount);
    std::ranges::sort(bets, std::greater());
    if (!bets.empty()) {
        // Bets of 600, 200 and 100 give a call amount of 600 and a raise of 400. A single bet
        // counts in full as the raise.
        CurrentCallAmount = RaiseAmount = bets[0];
        if (bets.size() >= 2) {
            RaiseAmount -= bets[1];
            Debug::LogFormat(Twin("SetTableInfo betAmount[0]: {0} betAmount[1]: {1}",
                                  "HoldemTable SetTableInfo betAmount[0]: {0} betAmount[1]: {1}"),
                             bets[0], bets[1]);
        }
        // Equal bets leave a gap of 0, and a raise may not be smaller than the big blind.
        RaiseAmount = std::max(RaiseAmount, BigBlind);
    }
    Debug::LogFormat("{0}SetTableInfo CurrentCallAmount: {1} RaiseAmount: {2}", Signature(), CurrentCallAmount,
                     RaiseAmount);
}

void HoldemModel::SettleMyPlayState(bool wasDealtIn) {
    const auto me = MyPlayerInfo();
    if (!me) return;
    // Applies when at least three players are seated; with two there is no waiting. Being away
    // takes precedence over it.
    const bool waitsForBlind =
        !IsSitGOTournamentChannel() && !IsInGameOrder(MySeatNum) && !wasDealtIn && PlayerInfos.size() >= 3;
    SetMyPlayState(me->Away ? PlayState::Away : waitsForBlind ? PlayState::Waiting : PlayState::None);
}

void HoldemModel::ResumeHand(const SnapshotTurn& turn) {
    // A hand that is already over keeps the phase it was given while the game was read.
    if (CurrentRound() > RoundName::River) return;
    gameState_ = GameState::InProgress;
    if (IsSeat(turn.seatNum)) SetCurrentTurn(turn.seatNum);
}

void HoldemModel::ReadTournamentState(const Json& tmtState) {
    const Fields fields(tmtState);
    fields.Read("mtt_id", MTT_ID);
    fields.Read("ingame_state", MTTState);

    // The flag says that the tournament has a final table, which need not be this one.
    auto finalTID = fields.Get<QString>("finalTid");
    // The channel list fills in for a snapshot that does not name the final table.
    if (finalTID.isEmpty()) {
        if (const auto channel = DataPool::ChannelInfo::Instance().GetMTTInfo(MTT_ID)) finalTID = channel->FinalTID;
    }
    IsMTTFinalTable = fields.Get<bool>("isFinalTable") && TID == finalTID;
}

// A snapshot says only that there is a break; its end follows from the clock and the end of registration.
void HoldemModel::ReadBreak(const Json& breakInfo) {
    const Fields fields(breakInfo);
    fields.Read("active", IsActiveBreakTime);
    if (!IsActiveBreakTime) return;

    const bool isRegular = fields.Get<bool>("bNormal");
    BreakTimeType = isRegular ? TmtBreakTimeType::Regular_Break : TmtBreakTimeType::Last_Addon;
    // The break is taken to end on the next full hour: at 14:55:20 the time is cut to 14:00 and an
    // hour added, which gives 15:00.
    BreakEnd = std::chrono::floor<std::chrono::hours>(ServerNow()) + std::chrono::hours(1);

    const auto& channels = DataPool::ChannelInfo::Instance();
    // Without add-ons the full hour stands for both kinds of break.
    if (channels.GetMTTAddonCount(MTT_ID) < 1) return;
    const DateTime addOnEnd = channels.GetMTTRegEndTime(MTT_ID) + DataPool::ChannelInfo::BreakTime;
    if (!isRegular) {
        BreakEnd = addOnEnd;
    } else if (fields.Get<bool>("bLastAddon")) {
        // A regular break that also holds the last add-on lasts until the later of the two ends:
        // 15:03 if the hour is 15:00 and the add-on window closes at 15:03.
        BreakEnd = std::max(BreakEnd, addOnEnd);
    }
}

}  // namespace Corvane
