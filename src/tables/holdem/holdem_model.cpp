/*
 * Sends in-table events to their handlers, resets the model, and answers for the phase of the hand
 * and the player's own state. The table on screen and the joined tables share this code, and the
 * role given at construction tells them apart. Phase and play state are changed through setters
 * that raise events, while Clear writes the phase directly. The questions about the player start
 * from MySeatNum: IsFolded, IsAway and MyCard first ask IsGamePlaying, which needs a seated player
 * who has been dealt in.
 */
#include "tables/holdem/holdem_model.h"

#include "tables/holdem/table_reading.h"
#include "tables/table_focus.h"

namespace Corvane {

using namespace GameDefine;
using namespace TableReading;

HoldemModel::HoldemModel(Role role)
    : GameStartTime(Clock::UtcNow()), TurnStartTime(ServerNow()), BreakEnd(Clock::UtcNow()), role_(role) {}

const char* HoldemModel::Name() const {
    return IsOnScreen() ? "HoldemDataManager" : "HoldemTable";
}

bool HoldemModel::Apply(NetEvent::GTOC gtoc, const Json& pack) {
    switch (gtoc) {
        using enum NetEvent::GTOC;
        case ADD_PLAYER: AddPlayer(pack); break;
        case REMOVE_PLAYER: RemovePlayer(pack); break;
        case USER_STATE_CHANGE: UserStateChange(pack); break;
        case SEAT_STATE_CHANGE: SeatStateChange(pack); break;
        case WAIT_BB: SetWaitBB(pack); break;
        case PRIVATE_CARD_OPEN: PrivateCardOpen(pack); break;
        case TIME_READY_START: TimeReadyStart(pack); break;
        case INIT_GAME: InitGame(); break;
        case NEW_ROUND: NewRound(pack); break;
        case TURN_START: TurnStart(pack); break;
        case DEAL_PRIVATE: DealPrivate(pack); break;
        case DEAL_COMMON: DealCommon(pack); break;
        // This and the next four events share one handler, which learns the kind of action from
        // its first argument.
        case CALL: UpdateBettingInfo(Bet::Call, pack); break;
        case CHECK: UpdateBettingInfo(Bet::Check, pack); break;
        case BET: UpdateBettingInfo(Bet::Bet, pack); break;
        case FOLD: UpdateBettingInfo(Bet::Fold, pack); break;
        case ALLIN: UpdateBettingInfo(Bet::AllIn, pack); break;
        case TIME_ROUND_END: TimeRoundEnd(pack); break;
        case END_GAME: EndGame(pack); break;
        case PRIZE_LIST: SetPrizeList(pack); break;
        case TOURNAMENT_DESTORY_TABLE: TournamentDestoryTable(); break;
        case TOURNAMENT_DROP: SetTournamentResult(pack); break;
        case TIME_TMT_BREAK: TimeTMTBreak(pack); break;
        case TOURNAMENT_FINAL_TABLE_NOTI: IsMTTFinalTable = true; break;
        case TMT_HAND_FOR_HAND_EVENT: SetHandForHand(pack); break;
        case TMT_FINAL_SELECT_DEALER: SetFinalSelectDealer(pack); break;
        case TMT_SHOTCLOCK_USE: ShotClockUse(pack); break;
        // An override that falls back on this method passes the answer on, so false means that
        // neither of them handles the event.
        default: return false;
    }
    return true;
}

void HoldemModel::Clear() {
    // Lowered first, so that handlers of the events raised further down can tell that the table is
    // not ready.
    SetTableInfoCompleted = false;
    ReserveToAway = ShowPopupShop = ShowPopupAwayNoti = OpenMyCard = false;
    ForceSendBet = RecvEndGame = IsUpdateSidePot = false;
    BlindUp = IsMTTFinalTable = IsActiveBreakTime = IsStartHandForHand = false;
    MyShotClockUsed = NotTournamentOut = IsTournamentObserver = false;

    TurnStartTime = ServerNow();
    CurrentDealer = MySeatNum = currentTurn_ = SeatNum::NOTSEATED;
    // Raises OnChangePlayState in the middle of the reset. MySeatNum is unset by then, so a
    // handler finds no record for the player, although PlayerInfos is emptied only later.
    SetMyPlayState(PlayState::None);

    MaxPlayer = MaxPlayer::Max_Six;
    TableState = TableState::None;
    BlindLevel = 1;
    SmallBlind = BigBlind = MinBuyIn = MyBuyIn = 0;
    MainPot = SidePot = UpdateSidePot = RaiseAmount = CurrentCallAmount = 0;
    MyTurnCount = 0;
    SetCurrentRound(RoundName::Start);

    PlayerInfos.Clear();
    SeatStates.clear();
    SeatPos.clear();
    GameOrder.clear();
    CommunityCards.clear();
    TimeRoundEndPlayerInfo.clear();
    WinPotInfos.clear();
    PrizeList.clear();
    MyLastHands.clear();
    MyLastHandRank.clear();
    TournamentResult.reset();

    // Written directly, because SetGameState would leave the old phase standing when there is no
    // scene.
    gameState_ = GameState::None;
    GameEnd = GameEnd::None;
    MTTState = NetCommon::MTT_INGAME_STATE::init;
    CurrentShotClockState = ShotClockState::None;
}

void HoldemModel::SetGameState(GameDefine::GameState value) {
    if (!TableFocus::Current().IsActiveGameMain()) {
        Debug::LogFormat("GameState GameManager.GameMain is null - Cur GameState: {0} value: {1}", gameState_, value);
        return;
    }
    if (value == gameState_) return;
    // Stored before the event is raised, so that a handler that calls GameState() gets the new
    // phase.
    gameState_ = value;
    Debug::LogFormat("GameState :{0}", value);
    OnChangeGameState.Raise(value);
}

void HoldemModel::SetMyPlayState(PlayState value) {
    Debug::LogFormat("MyPlayState {0}", value);
    myPlayState_ = value;
    OnChangePlayState.Raise(value);
}

bool HoldemModel::IsObserver() const {
    // At a sit-and-go the player is not an observer even while Watching. Elsewhere either of the
    // two conditions is enough.
    return !IsSitGoChannel() && (myPlayState_ == PlayState::Watching || IsTournamentObserver);
}

bool HoldemModel::IsGamePlaying() const {
    Debug::LogFormat("IsGamePlaying {0}", MySeatNum);
    const auto me = MyPlayerInfo();
    if (!me) return false;
    Debug::LogFormat("IsGamePlaying PlayState : {0}", me->PlayState);
    return me->PlayState == PlayState::Playing;
}

bool HoldemModel::IsFolded() const {
    // The record may be null, and IsGamePlaying has ruled that out by the time it is read.
    return IsGamePlaying() && MyPlayerInfo()->Folded;
}

bool HoldemModel::IsAway() const {
    // A player without a seat counts as away before the record is touched, which keeps a null one
    // from being read.
    return !IsGamePlaying() || MyPlayerInfo()->Away;
}

QStringList HoldemModel::MyCard() const {
    const bool isPlaying = IsGamePlaying();
    const QStringList cards = isPlaying ? MyPlayerInfo()->HandCards : QStringList();
    // Callers get the same empty list in both cases; the log tells a player without cards from one
    // who was not dealt in. Joined tables stay silent.
    if (cards.isEmpty() && IsOnScreen()) Debug::Log(isPlaying ? "MyCard Count 0" : "MyCard IsGamePlaying false");
    return cards;
}

void HoldemModel::SetMyCard(const QStringList& cards) {
    // Does nothing without a seat. The play state is not checked, so cards stored before it
    // becomes Playing stay hidden from MyCard until then.
    if (const auto me = MyPlayerInfo()) me->HandCards = cards;
}

}  // namespace Corvane
