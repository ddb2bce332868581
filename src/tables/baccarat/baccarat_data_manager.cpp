/*
 * Turns the server's table events into the state of one Baccarat table and announces the changes.
 * Apply hands a pack to its handler, which typically updates seats, sides or shoe before it raises
 * an event or sets the phase, so that listeners read the new data. A snapshot rebuilds the table,
 * including a hand in progress. A live hand runs from StartGame through the betting, TimeBetEnd,
 * DealCardMain and the card openings to SetResultInfo and EndGame. The seats' bets have to last
 * that long: the deal stores the player's own, the result adds stakes to winnings, and EndGame
 * then drops them.
 */
#include "tables/baccarat/baccarat_data_manager.h"

#include "data/channels/channel_info.h"
#include "data/fields.h"
#include "data/player/my_info.h"
#include "data/server_info.h"
#include "platform/preferences.h"
#include "tables/amounts.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using Baccarat::Round;
using CommonUtil::ConvertTo;
using NetEvent::GTOC;
using Phase = GameDefine::GameState;

// Added to the server's start of betting, both for a live hand and for one joined midway, so both
// give the same deadline.
constexpr std::chrono::seconds kBettingTime{GameDefine::BACCARAT_BET_TOTAL_SECONDS};

/// Empty when the value is missing or is no list.
const Json& ListOf(const Json& record, std::string_view key) {
    // Static, because the function returns a reference that callers loop over after it has
    // returned.
    static const Json none = Json::array();
    const Json& value = Optional(record, key);
    return value.is_array() ? value : none;
}

/// The side's name as the server's keys begin: "player" or "banker".
std::string KeyOf(const Baccarat::Side& side) {
    // Callers append the rest of the key: "Player" becomes "player", then "playerCards" or
    // "playerSeat".
    return side.Name.toLower().toStdString();
}

// The table's id is not part of this key but of the stored text, so storing bets at one table
// replaces those of another.
QString PrevBetsKey() {
    return CommonUtil::GetPlayerPrefsKey(GameDefine::BaccaratPrevBetInfo);
}

}  // namespace

void BaccaratDataManager::Apply(GTOC gtoc, const Json& pack) {
    switch (gtoc) {
        case GTOC::BACCARRAT_GAME_INFO: return SetTableInfo(pack);
        case GTOC::ADD_PLAYER: return AddPlayer(pack);
        case GTOC::REMOVE_PLAYER: return RemovePlayer(pack);
        case GTOC::BCR_START_GAME: return StartGame(pack);
        case GTOC::BCR_TIME_BET_START: return TimeBetStart();
        case GTOC::BCR_BET: return Bet(pack);
        case GTOC::BCR_BET_RESET: return ResetBet(pack);
        case GTOC::BCR_BET_COMPLETE: return BetComplete(pack);
        case GTOC::BCR_BET_PASS: return BetPass(pack);
        case GTOC::BCR_TIME_BET_END: return TimeBetEnd(pack);
        case GTOC::BCR_DEAL_CARD_MAIN: return DealCardMain(pack);
        case GTOC::BCR_RESULT: return SetResultInfo(pack);
        case GTOC::BCR_END_GAME: return EndGame(pack);
        default:
            // Card openings and pairs have different codes for each side. Both sides are offered
            // the event and compare it with their own codes; one that matches neither changes
            // nothing.
            for (Side& side : Sides) ApplyToSide(side, gtoc, pack);
    }
}

// Writes the fields directly, since the setters would raise events. The round, the card count, the
// bet limits and BetEndTime also keep their values until a snapshot or an event replaces them.
void BaccaratDataManager::Clear() {
    SetTableInfoCompleted = false;
    gameState_ = Phase::None;
    bookExit_ = false;
    selectedBetChip_ = 0;
    PlayerInfos.Clear();
    ScoreBoardInfo.Clear();
    PrevBetInfo.Clear();
    ResetSides();
    // ResetSides leaves the cards alone, because EndGame uses it too and keeps them until the next
    // deal.
    for (Side& side : Sides) side.Cards.clear();
    IsCardOpenAuto = IsCardOpenAutoTable = true;
    CardOpenSeatNum = SeatNum::NOTSEATED;
    CurrentCardIdx = Baccarat::CardIdx::player;
    ShoeHandCount = 0;
}

void BaccaratDataManager::SetGameState(Phase state) {
    Debug::LogFormat("Baccrat GameState {0}", state);
    // Stored before the event is raised, so a listener that asks GameState() gets the phase it was
    // told.
    gameState_ = state;
    OnChangeGameState.Raise(state);
}

void BaccaratDataManager::SetCurrentRound(Round round) {
    Debug::LogFormat("CURRENTROUND : {0}", round);
    currentRound_ = round;
}

void BaccaratDataManager::SetCardLeft(uint16_t count) {
    cardLeft_ = count;
    OnUpdateCardLeft.Raise();
}

void BaccaratDataManager::DealingCard() {
    // The subtraction is done in int, so an empty shoe gives -1, which is raised to 0. In uint16_t
    // it would wrap to 65535.
    SetCardLeft(std::max(cardLeft_ - 1, 0));
}

void BaccaratDataManager::SetBookExit(bool booked) {
    bookExit_ = booked;
    OnUpdateBookExit.Raise();
}

void BaccaratDataManager::SetSelectedBetChip(int64_t chip) {
    selectedBetChip_ = chip;
    OnSelectedBetChip.Raise(chip);
}

// ---- The snapshot

void BaccaratDataManager::SetTableInfo(const Json& pack) {
    // Comes before the check of the pack: without a table the model stays empty and
    // SetTableInfoCompleted stays false.
    Clear();
    const Json& table = Optional(pack, "table");
    if (!table.is_object()) return;
    DataPool::ServerInfo::Instance().SetServerTime(CommonDefine::Location::Game, Optional(pack, "tableTime"));

    const Fields fields(table);
    TableFocus& focus = TableFocus::Current();
    // Set this early because RestorePrevBets compares the stored table id with it.
    focus.SetTID(fields.Get<QString>("tid"));
    fields.Read("state", TableState);
    SubType = NetCommon::HOLDEM_SUB_TYPE::baccarrat_gold;
    MainMinBet = AmountOf(fields, "min");
    MainMaxBet = AmountOf(fields, "max");
    SetSelectedBetChip(MainMinBet);
    // Clear has already stored this phase, but silently; here the listeners hear of it.
    SetGameState(Phase::None);
    SetCardLeft(fields.Get<uint16_t>("shoeLength"));
    fields.Read("shoeHandCount", ShoeHandCount);
    IsCardOpenAutoTable = DataPool::ChannelInfo::Instance().IsBaccaratAutoCardOpen(focus.CID());

    for (const Json& result : ListOf(table, "fortuneArray")) ScoreBoardInfo.AddData(result);
    for (const Json& seat : ListOf(pack, "seats")) {
        const auto player = PlayerInfo::FromTableInfo(seat);
        PlayerInfos.Set(player.SeatNum, player);
    }
    if (pack.contains("memberLength")) {
        Fields(pack).Read("memberLength", focus.TotalTableUser);
        Debug::LogFormat("GameManager.Instance.TotalTableUser: {0}", focus.TotalTableUser);
    }
    // Needs the table id and the seats read above, since it keeps stored bets only for a seated
    // player at the same table.
    RestorePrevBets();
    if (const Json& game = Optional(table, "game"); game.is_object() && !game.empty()) SetHandInProgress(game);

    Debug::LogFormat("SetTableInfo MySeatNum: {0}", MySeatNum());
    // Set last. Listeners called while the snapshot is being read still see false and can tell
    // that the model is incomplete.
    SetTableInfoCompleted = true;
}

void BaccaratDataManager::SetHandInProgress(const Json& game) {
    const Fields fields(game);
    TableFocus::Current().SetHandID(fields.Get<QString>("id"));
    SetCurrentRound(fields.Get<Round>("currentRound"));
    if (currentRound_ == Round::BET_START) SetGameState(Phase::BCR_BetStart);
    // Without a start time the deadline lies far in the past, so no betting time remains.
    BetEndTime = fields.GetOr("betStartTime", kMinDateTime) + kBettingTime;
    Debug::LogFormat("SetTableInfo BetEndTime : {0}", ToUtc(BetEndTime).toString(Qt::ISODate));
    // The seats may still carry ready and pass flags from the betting. A live deal clears them in
    // DealCardMain, and a table joined after it must look the same. The comparison relies on the
    // rounds being declared in playing order.
    if (currentRound_ >= Round::DEAL_CARD_MAIN) ClearReadiness();
    // Once the result is out, or with nobody seated, the cards, pairs, leaders and bets stay as
    // Clear left them.
    if (currentRound_ >= Round::GAME_RESULT || PlayerInfos.empty()) return;

    SetCardsInfo(Optional(game, "hand"));
    for (Side& side : Sides) {
        // The key takes the name with its capital, as in "bPassPlayerPair", unlike the lower-case
        // keys from KeyOf.
        side.IsPair = fields.GetOr<bool>("bPass" + side.Name.toStdString() + "Pair");
        const Json leader = Embedded(Optional(Optional(game, "chipMaster"), KeyOf(side)));
        side.Leader = Fields(leader).GetOr<SeatNum>("seat");
    }
    for (const Json& entry : ListOf(game, "bets")) {
        PlayerInfo* player = PlayerInfos.Find(Fields(entry).Get<SeatNum>("seatNum"));
        if (player) player->SetBetChipInfo(entry.at("bet"));
    }
}

void BaccaratDataManager::SetCardsInfo(const Json& hand) {
    Debug::Log("SetCardsInfo");
    CurrentCardIdx = Baccarat::CardIdx::player;
    // The player's bets are still in BetChip at the deal. A hand without a bet skips this, so
    // PrevBetInfo keeps the bets of an earlier hand.
    if (IsDidBet()) StorePrevBets();
    for (Side& side : Sides) {
        // The lists are replaced, not extended, so a repeated deal does not double the cards.
        side.Cards.clear();
        for (const Json& card : ListOf(hand, KeyOf(side) + "Cards")) {
            side.Cards.append(ConvertTo<QString>(card));
            Debug::LogFormat(side.MainBet == BetType::main_player ? "playerCards: {0}" : "bankerCards {0}",
                             side.Cards.last());
        }
    }
}

void BaccaratDataManager::StorePrevBets() {
    PrevBetInfo = MyPlayerInfo()->BetChip;
    Json bets;
    for (const auto& [type, amount] : PrevBetInfo) bets[EnumName(type).toStdString()] = amount;
    // For table 12 and 100 on main_player the text is like 12-{"main_player":100}. RestorePrevBets
    // splits it at the dash and uses the first two pieces, so neither the id nor the JSON may
    // contain another dash.
    Preferences::Instance().SetString(PrevBetsKey(), TableFocus::Current().TID() + '-' + WriteJson(bets));
}

void BaccaratDataManager::RestorePrevBets() {
    Preferences& preferences = Preferences::Instance();
    if (!preferences.HasKey(PrevBetsKey())) return;
    const QStringList pieces = preferences.GetString(PrevBetsKey()).split('-');
    // Bets stored at another table, or found while the player only watches, are deleted rather
    // than kept for later. value(0) gives an empty string if there is no such piece.
    if (!IsSitTable() || pieces.value(0) != TableFocus::Current().TID()) return preferences.DeleteKey(PrevBetsKey());

    // Text that cannot be parsed becomes a null value, and no bet is restored from it.
    const Json bets = ParseJson(pieces.value(1).toUtf8()).value_or(Json());
    // Going through the enum ignores unknown names in the text. The restored bets come in the
    // enum's order, not in that of staking.
    for (const BetType type : EnumValues<BetType>()) {
        const Json& amount = Optional(bets, EnumName(type).toStdString());
        if (!amount.is_null()) PrevBetInfo.Set(type, ConvertTo<int64_t>(amount));
    }
}

// ---- Seats and bets

void BaccaratDataManager::AddPlayer(const Json& pack) {
    const auto player = PlayerInfo::FromAddPlayer(pack);
    // A taken seat keeps its player and bets; the newcomer is logged and dropped, and no event is
    // raised.
    if (IsSitPlayer(player.SeatNum)) return Debug::LogErrorFormat("AddPlayer Already SitDown {0}", player.SeatNum);
    PlayerInfos.Set(player.SeatNum, player);
    if (player.UserKey == DataPool::MyInfo::Instance().UserKey) OnChangeMyPlayState.Raise(player.PlayState);
    OnAddPlayer.Raise(player.SeatNum);
}

void BaccaratDataManager::RemovePlayer(const Json& pack) {
    const auto seat = Fields(pack).Get<SeatNum>("seatNum");
    // Asked before the removal, while the player's own seat can still be found.
    const bool isMine = seat == MySeatNum();
    if (!PlayerInfos.Remove(seat)) return Debug::LogErrorFormat("RemovePlayer Error {0}", seat);
    if (isMine) OnChangeMyPlayState.Raise(GameDefine::PlayState::Watching);
    OnRemovePlayer.Raise(seat, isMine);
}

Baccarat::PlayerInfo* BaccaratDataManager::SeatOf(const Json& pack, const char* missingLine) {
    const auto seat = Fields(pack).Get<SeatNum>("seatNum");
    PlayerInfo* player = PlayerInfos.Find(seat);
    if (!player) Debug::LogErrorFormat(missingLine, seat);
    return player;
}

void BaccaratDataManager::Bet(const Json& pack) {
    PlayerInfo* player = SeatOf(pack, "Bet PlayerInfos.ContainsKey Error {0}");
    if (!player) return;
    const Fields bet(pack.at("bet"));
    const auto type = bet.Get<BetType>("type");
    const auto total = AmountOf(bet, "chip");
    // The pack carries the seat's new total for the type, so it replaces the old one. If 50 is
    // added to 100, "chip" is 150 and "lastChip" 50: 150 is stored, and the event carries both.
    player->BetChip.Set(type, total);
    player->Chips = AmountOf(Fields(pack), "userChip");
    Debug::LogFormat("Bet {0} Bet Type: {1} BetTotal: {2} userChip: {3}", player->SeatNum, type, total, player->Chips);
    OnBetting.Raise(player->SeatNum, type, AmountOf(bet, "lastChip"), total);
}

void BaccaratDataManager::ResetBet(const Json& pack) {
    PlayerInfo* player = SeatOf(pack, "ResetBet PlayerInfos.ContainsKey Error {0}");
    if (!player) return;
    player->BetChip.Clear();
    player->Chips = AmountOf(Fields(pack), "userChip");
    OnResetBet.Raise(player->SeatNum);
}

bool BaccaratDataManager::IsBettingOpen() const {
    // The table goes on betting while the player's own chips fly back.
    return gameState_ == Phase::BCR_BetStart || gameState_ == Phase::BCR_ResetBet;
}

void BaccaratDataManager::BetComplete(const Json& pack) {
    // The phase is tested first, so a message that comes after betting has closed is dropped
    // without an error line. Only a free seat during betting is logged.
    PlayerInfo* player = IsBettingOpen() ? SeatOf(pack, "BetComplete PlayerInfos.ContainsKey Error {0}") : nullptr;
    if (!player) return;
    player->Ready = true;
    OnBetComplete.Raise(player->SeatNum);
}

void BaccaratDataManager::BetPass(const Json& pack) {
    PlayerInfo* player = IsBettingOpen() ? SeatOf(pack, "BetPass PlayerInfos.ContainsKey Error {0}") : nullptr;
    if (!player) return;
    player->Pass = true;
    // Counts the player's own passes, not those of other seats. Two passed hands give 2, and the
    // next deal with a bet of the player's sets it back to 0.
    if (player == MyPlayerInfo()) ++PassCount;
    OnBetPass.Raise(player->SeatNum);
}

void BaccaratDataManager::ClearReadiness() {
    for (PlayerInfo& player : PlayerInfos.Values()) player.Ready = player.Pass = false;
}

// ---- The course of a hand

void BaccaratDataManager::StartGame(const Json& pack) {
    TableFocus::Current().SetHandID(Fields(pack).Get<QString>("gameid"));
    Fields(pack).Read("shoeHandCount", ShoeHandCount);
    SetGameState(Phase::BCR_StartGame);
}

void BaccaratDataManager::TimeBetStart() {
    // Set before the phase is announced, so that listeners to BCR_BetStart read the new deadline.
    BetEndTime = DataPool::ServerInfo::Instance().ServerTimeNow() + kBettingTime;
    Debug::LogFormat("TimeBetStart BetEndTime {0}", ToUtc(BetEndTime).toString(Qt::ISODate));
    SetGameState(Phase::BCR_BetStart);
}

void BaccaratDataManager::TimeBetEnd(const Json& pack) {
    for (Side& side : Sides) side.Leader = Fields(pack).GetOr<SeatNum>(KeyOf(side) + "Seat");
    SetGameState(Phase::BCR_BetEnd);
}

void BaccaratDataManager::DealCardMain(const Json& pack) {
    // Depends on the bets of this hand, which stay in place until EndGame.
    if (IsDidBet()) PassCount = 0;
    ClearReadiness();
    SetCardsInfo(pack);
}

void BaccaratDataManager::ApplyToSide(Side& side, GTOC gtoc, const Json& pack) {
    if (gtoc == side.OpenEvents[0]) return CardOpen(side, 0, pack);
    if (gtoc == side.OpenEvents[1]) return CardOpen(side, 1, pack);
    if (gtoc == side.OpenEvents[2]) return DealThirdCard(side, pack);
    if (gtoc != side.PairEvent) return;
    side.IsPair = true;
    SetGameState(side.PairPhase);
}

// Moves the round and the current card on but adds no card: the first two came with the deal. For
// the Banker, position 1 gives CARD_OPEN_BANKER_2. The phase does not change here.
void BaccaratDataManager::CardOpen(const Side& side, int position, const Json& pack) {
    Debug::Log("CardOpen");
    SetCurrentRound(side.OpenRounds.at(position));
    CurrentCardIdx = side.IdxOf(position);
    CardOpenSeatNum = Fields(pack).GetOr<SeatNum>("seatNum");
    IsCardOpenAuto = Fields(pack).GetOr<bool>("isAuto");
    Debug::LogFormat("CardOpen {0} {1} {2} {3}", currentRound_, CurrentCardIdx, CardOpenSeatNum, IsCardOpenAuto);
}

void BaccaratDataManager::DealThirdCard(Side& side, const Json& pack) {
    Debug::Log("DealThirdCard");
    CardOpen(side, 2, pack);
    const Json& cards = ListOf(pack, "cards");
    // The new card is the last in the list. The size check keeps a repeated event from adding a
    // card to a full hand.
    if (!cards.empty() && side.Cards.size() < Side::kMaxCards) side.Cards.append(ConvertTo<QString>(cards.back()));
}

void BaccaratDataManager::SetResultInfo(const Json& pack) {
    ScoreBoardInfo.AddData(pack.at("fortuneResult"));
    OnUpdateScoreBoardInfo.Raise();
    for (const Json& text : ListOf(pack, "results")) {
        const Json result = Embedded(text);
        // Has to run before EndGame, because SetResult reads the stakes in BetChip. A result for a
        // seat that is now free is skipped.
        if (PlayerInfo* player = PlayerInfos.Find(Fields(result).Get<SeatNum>("seatNum"))) player->SetResult(result);
    }
    SetGameState(Phase::BCR_Result);
}

void BaccaratDataManager::EndGame(const Json& pack) {
    const Fields fields(pack);
    // The cards stay on the sides until the next deal replaces them.
    ResetSides();
    for (PlayerInfo& player : PlayerInfos.Values()) player.Reset();
    if (fields.Has("shoeLength")) SetCardLeft(fields.Get<uint16_t>("shoeLength"));
    fields.ReadIfPresent("shoeState", ShoeState);
    for (const Json& entry : ListOf(pack, "seats")) {
        PlayerInfo* player = PlayerInfos.Find(Fields(entry).GetOr<SeatNum>("seatNum"));
        // A seat without an amount in the pack keeps the chips it has.
        if (player) player->Chips = AmountOr(Fields(entry), "chips", player->Chips);
    }
    // A new shoe starts an empty score board. This precedes the phase, so listeners to BCR_EndGame
    // find it cleared.
    if (ShoeState == GameDefine::BCR_SHOE_STATE::RESET) {
        ScoreBoardInfo.Clear();
        OnUpdateScoreBoardInfo.Raise();
    }
    SetGameState(Phase::BCR_EndGame);
}

void BaccaratDataManager::ResetSides() {
    for (Side& side : Sides) {
        side.IsPair = false;
        side.Leader = SeatNum::NOTSEATED;
    }
}

}  // namespace Corvane
