/*
 * Sets up each hand and carries it through turns and dealt cards. NewRound reads blinds, players
 * and antes, then fixes GameOrder, the list of seats in the hand that Participants and the betting
 * code rely on. OpenBetting puts the starting call and raise amounts in place, and TurnStart
 * passes each turn to SetCurrentTurn, which also derives my play state. InitGame clears the state
 * of the hand. The order of steps in NewRound matters, since later ones read what earlier ones
 * stored.
 */
#include <set>

#include "foundation/convert.h"
#include "tables/amounts.h"
#include "tables/holdem/holdem_model.h"
#include "tables/holdem/table_reading.h"

namespace Corvane {

using namespace GameDefine;
using namespace TableReading;

void HoldemModel::TimeReadyStart(const Json& pack) {
    TableState = TableState::IN_PROGRESS;
    SetGameState(GameState::InProgress);
    const Fields fields(pack);
    if (IsSitGoChannel() && fields.Has("waitSec")) GameStartTime = ServerNow() + SpanOf(fields.Get<double>("waitSec"));
}

void HoldemModel::InitGame() {
    SetGameState(GameState::InitGame);
    SetCurrentRound(RoundName::Start);
    ForceSendBet = OpenMyCard = false;
    if (IsGamePlaying()) SetMyCard({});
    ResetMyPlayState();
    // Participants depends on GameOrder, so the players must be reset before GameOrder is cleared
    // below.
    for (const auto& player : Participants()) {
        player->Reset();
        Debug::LogFormat("InitGame {0} {1} {2}", player->SeatNum, player->PlayState, player->AllIn);
    }
    OnResetPlayerInfo.Raise();

    CommunityCards.clear();
    MainPot = SidePot = UpdateSidePot = 0;
    IsUpdateSidePot = false;
    GameOrder.clear();
    TimeRoundEndPlayerInfo.clear();
}

void HoldemModel::NewRound(const Json& pack) {
    const Fields fields(pack);
    const Json& entries = fields.List("playerArray");

    BeginHand();
    GameEnd = GameEnd::None;
    // Whoever is out still needs the last winners, to be told who knocked them out.
    if (!IsGameOver()) Winners.clear();
    RecvEndGame = false;
    TableState = TableState::IN_PROGRESS;
    SetCurrentRound(RoundName::Deal);
    fields.Read("dealerIndex", CurrentDealer);
    if (fields.Has("gameid")) StoreHandID(fields.Get<QString>("gameid"));
    // Stores Ante, which is passed to each player's NewRound below.
    ReadBlinds(pack);

    for (const Json& entry : entries) {
        if (const auto player = PlayerNamedIn(entry)) player->NewRound(entry, Ante, IsSitGOTournamentChannel());
    }
    // Needs the AnteAmount of the players just read, and may take back an AllIn flag that
    // IsBettingForced looks at next.
    CollectAntes();
    Debug::LogFormat("NewRound MainPot AnteSum: {0} MainPot: {1} SidePot: {2}", MainPot + SidePot, MainPot, SidePot);
    ForceSendBet = entries.size() == 2 && IsBettingForced();
    // Relies on the TableState and CurrentDealer set above and on each player's PlayState.
    SetGameOrder();
    if (IsGamePlaying()) OpenBetting();

    if (IsTournamentChannel()) {
        IsActiveBreakTime = false;
        ReadTournamentState(fields.Raw("tmtState"));
    }
    OnUpdatePlayerInfo.Raise();
}

void HoldemModel::ReadBlinds(const Json& pack) {
    const Fields fields(pack);
    const auto smallBlind = AmountOf(fields, "sb");
    const auto bigBlind = AmountOf(fields, "bb");
    // Must be compared before the old blinds are overwritten. Both have to grow: 50/100 to 100/200
    // counts, 50/100 to 50/200 does not.
    BlindUp = smallBlind > SmallBlind && bigBlind > BigBlind;
    SmallBlind = smallBlind;
    BigBlind = bigBlind;
    Ante = AmountOf(fields, "ante");
    // These two may be absent from the message, in which case the earlier values stay.
    fields.ReadIfPresent("blindLevel", BlindLevel);
    fields.ReadIfPresent("bHFH", IsStartHandForHand);
}

// The server sends no pots for the antes. A short stack pays less than the others, so they are built in layers.
void HoldemModel::CollectAntes() {
    MainPot = SidePot = UpdateSidePot = 0;
    IsUpdateSidePot = false;
    if (Ante < 1) return;

    std::vector<PlayerInfoPtr> payers;
    std::set<int64_t> distinct;
    for (const auto& player : PlayerInfos.Values()) {
        if (player->PlayState != PlayState::Playing) continue;
        payers.push_back(player);
        distinct.insert(player->AnteAmount);
    }
    if (payers.empty()) return;
    // The set gives the different ante sizes in rising order, so the front is the part that all
    // payers share. Antes of 100, 100 and 40 give levels 40 and 100 and a main pot of 3 * 40 =
    // 120.
    const std::vector levels(distinct.begin(), distinct.end());
    MainPot = CommonUtil::MultiplyAmount(levels.front(), std::ssize(payers));
    if (levels.size() < 2) return;

    TimeRoundEndPlayerInfo.clear();
    for (size_t i = 1; i < levels.size(); ++i) {
        const int64_t layer = levels[i] - levels[i - 1];
        // Whoever paid less than this level has no share in the layer. At level 100 of that
        // example two payers remain, and the layer of 60 puts 120 in the side pot.
        std::erase_if(payers, [&](const auto& payer) { return payer->AnteAmount < levels[i]; });
        // A single payer has nobody to match the layer, so it is recorded as returned instead of
        // forming a pot. Antes of 100 and 40 give a main pot of 80 and 60 back. This can happen
        // only at the top level, since each level has at least one payer of its own.
        if (payers.size() == 1) {
            PlayerInfo& unmatched = *payers.front();
            // With chips coming back the player is no longer all-in.
            unmatched.AllIn = false;
            TimeRoundEndPlayerInfo.push_back({unmatched.SeatNum, unmatched.Chips + layer, layer, levels[i - 1]});
        } else {
            // Layers with several payers are added into one SidePot, not kept as separate pots.
            SidePot = CommonUtil::AddAmounts(SidePot, CommonUtil::MultiplyAmount(layer, std::ssize(payers)));
            Debug::LogFormat("NewRound SidePot: {0} list[{1}]:{2} list[{3}]:{4} w.Count() - i:{5}", SidePot, i,
                             levels[i], i - 1, levels[i - 1], payers.size());
        }
    }
    Debug::LogFormat("NewRound  {0} {1}", levels.back(), levels[levels.size() - 2]);
    UpdateSidePot = SidePot;
    IsUpdateSidePot = SidePot > 0;
}

// Heads-up with a player all-in: only a big blind that covers the small one leaves anything to decide.
bool HoldemModel::IsBettingForced() const {
    bool isAnyAllIn = false;
    PlayerInfoPtr smallBlind;
    PlayerInfoPtr allInBigBlind;
    for (const auto& player : PlayerInfos.Values()) {
        isAnyAllIn |= player->PlayState == PlayState::Playing && player->AllIn;
        if (player->Blind == Blind::SB) smallBlind = player;
        if (player->Blind == Blind::BB && player->AllIn) allInBigBlind = player;
    }
    if (!isAnyAllIn) return false;
    // An all-in big blind of 70 against a small blind of 50 leaves 20 to call, so betting is not
    // forced. At 30 against 50 it is forced, as it is when the small blind is the one all-in.
    return !allInBigBlind || !smallBlind || allInBigBlind->BetAmount < smallBlind->BetAmount;
}

void HoldemModel::OpenBetting() {
    // The call starts at the full big blind even if that player could post less: 60 posted of 100
    // still leaves a call of 100.
    CurrentCallAmount = BigBlind;
    for (const auto& player : PlayerInfos.Values()) {
        if (player->Blind == Blind::SB || player->Blind == Blind::BB) {
            CurrentCallAmount = std::max(CurrentCallAmount, player->BetAmount);
        }
    }
    RaiseAmount = CurrentCallAmount;
    SetMyPlayState(IsAway() ? PlayState::Away : PlayState::None);
    Debug::LogFormat("NewRound CurrentCallAmount: {0} RaiseAmount: {1} BigBlind: {2}", CurrentCallAmount, RaiseAmount,
                     BigBlind);
}

void HoldemModel::SetGameOrder() {
    if (!IsTableStateProgress()) return;
    GameOrder.clear();
    for (const auto& [seatNum, player] : PlayerInfos) {
        if (player->PlayState == PlayState::Playing) GameOrder.push_back(seatNum);
    }
    std::ranges::sort(GameOrder);
    // Puts the first playing seat after the dealer in front. Seats 1, 3, 5, 7 with dealer 3 become
    // 5, 7, 1, 3; with dealer 7 the order stays as sorted. The dealer's seat need not be in the
    // list.
    std::ranges::rotate(GameOrder, std::ranges::upper_bound(GameOrder, CurrentDealer));
}

bool HoldemModel::IsInGameOrder(SeatNum seatNum) const {
    return std::ranges::find(GameOrder, seatNum) != GameOrder.end();
}

// Returns a new list that callers may thin out without touching PlayerInfos. It follows the order
// of PlayerInfos, not the turn order.
std::vector<PlayerInfoPtr> HoldemModel::Participants() const {
    std::vector<PlayerInfoPtr> participants = PlayerInfos.ToList();
    std::erase_if(participants, [this](const auto& player) { return !IsInGameOrder(player->SeatNum); });
    return participants;
}

void HoldemModel::ResetMyPlayState() {
    // Away outlasts rounds and hands; it is not cleared here.
    if (!IsAway()) SetMyPlayState(PlayState::None);
}

void HoldemModel::SetCurrentRound(RoundName value) {
    Debug::LogFormat("CurrentRound currentRound: {0} value: {1}", currentRound_, value);
    currentRound_ = value;
}

void HoldemModel::SetCurrentTurn(SeatNum seatNum) {
    Debug::Log(IsOnScreen() ? Format("CurrentTurn {0}", seatNum)
                            : Format("HoldemTable {0} CurrentTurn {1}", TID, seatNum));
    // Stored before IsMyTurn is asked, because that compares against this field.
    currentTurn_ = seatNum;
    if (!IsAway()) {
        if (!IsMyTurn()) {
            // AllIn is tested on its own because IsMyRoundBetDone is false for an all-in below the
            // call amount.
            const bool isDone = IsFolded() || MyPlayerInfo()->AllIn || IsMyRoundBetDone();
            SetMyPlayState(isDone ? PlayState::None : PlayState::BookBetting);
        } else if (!ForceSendBet) {
            SetMyPlayState(PlayState::Betting);
        }
    }
    OnChangeCurrentTurn.Raise(SeatNum(currentTurn_));
}

void HoldemModel::TurnStart(const Json& pack) {
    const Fields fields(pack);
    const SeatNum seatNum = GetSeatNum(fields.Get<QString>("name"));
    TurnStartTime = ServerNow();
    if (seatNum == MySeatNum) {
        MyShotClockUsed = false;
        // The server's count replaces the one kept by UpdateBettingInfo, and does so before the
        // turn event goes out.
        fields.ReadIfPresent("turnCount", MyTurnCount);
    }
    SetCurrentTurn(seatNum);
    CurrentShotClockState = ShotClockState::None;
}

void HoldemModel::DealPrivate(const Json& pack) {
    const auto me = MyPlayerInfo();
    if (!me) return;
    Debug::LogFormat(Twin("DealPrivate {1} {2} {3} {4} {5} {6} {7} {8}",
                          "DealPrivate GameState: {0} {1} {2} {3} {4} {5} {6} {7} {8}"),
                     GameState(), CurrentRound(), IsMyTurn(), MyPlayState(), me->Bet, me->BetAmount, CurrentCallAmount,
                     IsFolded(), IsMyRoundBetDone());
    me->HandCards = CardsOf(pack, "cards");
}

void HoldemModel::DealCommon(const Json& pack) {
    const auto round = Fields(pack).Get<RoundName>("roundName");
    // Replaces the board rather than adding to it, so the message has to hold all community cards
    // so far.
    CommunityCards = CardsOf(pack, "cards");
    SetCurrentRound(round);
}

bool HoldemModel::IsMyTurn() const {
    // Without the first test, having no seat would match a turn that belongs to nobody, as both
    // are NOTSEATED.
    return MySeatNum != SeatNum::NOTSEATED && currentTurn_ == MySeatNum;
}

bool HoldemModel::IsMyRoundBetDone() const {
    const auto me = MyPlayerInfo();
    // A later raise makes this false again, because my bet no longer reaches the call. The range
    // test depends on the order of the Bet values from AllIn to Fold.
    return me && me->BetAmount >= CurrentCallAmount && me->Bet >= Bet::AllIn && me->Bet <= Bet::Fold;
}

bool HoldemModel::IsShowDealerBtn() const {
    const auto dealer = GetPlayerInfo(CurrentDealer);
    // The button is held back during the deal when the dealer also has a blind, as can happen
    // heads-up.
    return CurrentRound() > RoundName::Deal || !dealer || dealer->Blind == Blind::None;
}

}  // namespace Corvane
