#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/event.h"
#include "foundation/ordered_map.h"
#include "protocol/net_event.h"
#include "tables/holdem/odds_calculator.h"
#include "tables/holdem/player_info.h"
#include "tables/holdem/seat_state.h"
#include "tables/holdem/tournament_result.h"
#include "tables/holdem/win_pot_info.h"

namespace Corvane {

/// Ready: asked for while the turn's own time still runs. Proceeding: its time is running.
CORVANE_ENUM(ShotClockState, int32_t, None, Ready, Proceeding);

/// One Hold'em or Omaha table as the server's events describe it. It decides nothing and draws nothing.
///
/// The table on screen has two of these: its HoldemTable, which is always up to date, and the HoldemDataManager, which
/// waits for the animations. Events name players by nickname; a name that nobody has is left out. A pack without a key
/// that it must have throws. The bodies lie in holdem_model_<topic>.cpp, by the headings below.
class HoldemModel {
public:
    HoldemModel(const HoldemModel&) = delete;
    HoldemModel& operator=(const HoldemModel&) = delete;
    virtual ~HoldemModel() = default;

    /// Runs the handler of an in-table event, and says whether there is one. Snapshots go to SetTableInfo instead.
    virtual bool Apply(NetEvent::GTOC gtoc, const Json& pack);
    /// Fills the model from a snapshot. False when the table is closed or the pack cannot be read.
    bool SetTableInfo(const Json& pack);
    /// Back to no table. What a snapshot always overwrites (ids, sub type, ante) stays.
    virtual void Clear();

    // ---- The table

    bool IsRingChannel() const { return SubType == NetCommon::HOLDEM_SUB_TYPE::ring; }
    bool IsOmahaChannel() const { return SubType == NetCommon::HOLDEM_SUB_TYPE::omahaRing; }
    bool IsSitGoChannel() const { return SubType == NetCommon::HOLDEM_SUB_TYPE::sitGo; }
    bool IsChipTournamentChannel() const { return SubType == NetCommon::HOLDEM_SUB_TYPE::tournament; }
    bool IsFriendChannel() const { return SubType == NetCommon::HOLDEM_SUB_TYPE::friend_; }
    bool IsFreeRingChannel() const { return SubType == NetCommon::HOLDEM_SUB_TYPE::free_ring; }
    bool IsFreeFriendMatch() const { return SubType == NetCommon::HOLDEM_SUB_TYPE::free_friend; }
    bool IsGoldTournamentChannel() const { return SubType == NetCommon::HOLDEM_SUB_TYPE::gold_tournament; }
    bool IsTournamentChannel() const { return IsChipTournamentChannel() || IsGoldTournamentChannel(); }
    bool IsRingOmahaChannel() const { return IsRingChannel() || IsOmahaChannel(); }
    bool IsHoldemRing() const { return IsRingOmahaChannel() || IsFreeRingChannel(); }
    bool IsSitGOTournamentChannel() const { return IsSitGoChannel() || IsTournamentChannel(); }
    bool IsFriendMatch() const { return IsFriendChannel() || IsFreeFriendMatch(); }
    bool IsFreeChannel() const { return IsFreeRingChannel() || IsFreeFriendMatch() || IsGoldTournamentChannel(); }
    bool IsTableStateProgress() const { return TableState == GameDefine::TableState::IN_PROGRESS; }

    /// The phase of the hand as the screen shows it; the card and chip views move it on as their animations end.
    GameDefine::GameState GameState() const { return gameState_; }
    /// Does nothing while there is no table scene, or when the phase is unchanged.
    void SetGameState(GameDefine::GameState value);

    GameDefine::PlayState MyPlayState() const { return myPlayState_; }
    /// Raises OnChangePlayState even when the state is unchanged.
    void SetMyPlayState(GameDefine::PlayState value);

    /// Null when the player is not seated.
    PlayerInfoPtr MyPlayerInfo() const { return GetPlayerInfo(MySeatNum); }
    bool IsObserver() const;
    /// The player is seated and has been dealt in.
    bool IsGamePlaying() const;
    bool IsFolded() const;
    /// Also true for a player who has not been dealt in.
    bool IsAway() const;
    /// The player's hole cards; empty unless the player has been dealt in.
    QStringList MyCard() const;
    void SetMyCard(const QStringList& cards);

    bool SetTableInfoCompleted = false;
    NetCommon::HOLDEM_SUB_TYPE SubType = NetCommon::HOLDEM_SUB_TYPE::ring;
    /// At a tournament table, the tournament's id.
    QString CID;
    QString TID;
    GameDefine::TableState TableState = GameDefine::TableState::None;
    GameDefine::MaxPlayer MaxPlayer = GameDefine::MaxPlayer::Max_Six;
    int64_t SmallBlind = 1000;
    int64_t BigBlind = 2000;
    int64_t Ante = 0;
    int64_t MinBuyIn = 0;
    /// When a sit-and-go deals its next hand.
    DateTime GameStartTime;

    Event<> OnSetTableInfoCompleted;
    Event<GameDefine::GameState> OnChangeGameState;
    Event<GameDefine::PlayState> OnChangePlayState;

    // ---- Seats

    void AddPlayer(const Json& pack);
    void RemovePlayer(const Json& pack);
    void RemovePlayer(GameDefine::SeatNum seatNum);
    void UserStateChange(const Json& pack);
    virtual void SeatStateChange(const Json& pack);
    void SetWaitBB(const Json& pack);
    void PrivateCardOpen(const Json& pack);
    /// At a friend table, announces the player's chips.
    void UpdateMyChip();
    /// Goes to the MoveTable phase and waits for the next snapshot.
    void MoveTable();

    /// Null for an empty seat.
    PlayerInfoPtr GetPlayerInfo(GameDefine::SeatNum seatNum) const { return PlayerInfos.ValueOr(seatNum); }
    /// NOTSEATED when nobody has that name.
    GameDefine::SeatNum GetSeatNum(const QString& name) const;
    bool IsPlaying(GameDefine::SeatNum seatNum) const;
    /// Nobody else is left to play against or to watch.
    bool IsLeftAlone() const;
    void SetSeatPos();

    /// In the order of their arrival.
    OrderedMap<GameDefine::SeatNum, PlayerInfoPtr> PlayerInfos;
    std::map<GameDefine::SeatNum, SeatState> SeatStates;
    /// Where each seat lies on screen, turned so that the player's own is at position 1.
    std::map<GameDefine::SeatNum, GameDefine::SeatNum> SeatPos;
    /// The seat views have made that turn. The model never writes it.
    bool RepositionEnd = false;
    GameDefine::SeatNum MySeatNum = GameDefine::SeatNum::NOTSEATED;
    int64_t MyBuyIn = 0;
    /// The player has asked to sit out after this hand.
    bool ReserveToAway = false;
    /// The player lost the seat for lack of money, or for being away. The scene tells them, and clears the flag.
    bool ShowPopupShop = false;
    bool ShowPopupAwayNoti = false;

    /// The flag says that it is the player's own seat.
    Event<bool, PlayerInfoPtr> OnAddPlayer;
    Event<bool, GameDefine::SeatNum> OnRemovePlayer;
    /// The flag says that the stack has grown.
    Event<GameDefine::SeatNum, bool> OnUpdatePlayerState;
    Event<int64_t> OnUpdateMyChip;

    // ---- Dealing

    void TimeReadyStart(const Json& pack);
    virtual void InitGame();
    void NewRound(const Json& pack);
    void TurnStart(const Json& pack);
    void DealPrivate(const Json& pack);
    void DealCommon(const Json& pack);
    void SetGameOrder();
    /// Takes the betting controls away, unless the player is away.
    void ResetMyPlayState();

    GameDefine::RoundName CurrentRound() const { return currentRound_; }
    void SetCurrentRound(GameDefine::RoundName value);
    GameDefine::SeatNum CurrentTurn() const { return currentTurn_; }
    /// Also settles MyPlayState, and always raises OnChangeCurrentTurn.
    void SetCurrentTurn(GameDefine::SeatNum seatNum);

    bool IsMyTurn() const;
    /// The player has acted in this betting round and has nothing more to call.
    bool IsMyRoundBetDone() const;
    /// Before the flop a blind's marker takes the button's place.
    bool IsShowDealerBtn() const;
    bool IsInGameOrder(GameDefine::SeatNum seatNum) const;
    int CurrentGamePlayer() const { return static_cast<int>(GameOrder.size()); }
    /// The last card of the board; empty without one.
    QString RiverCard() const { return CommunityCards.value(CommunityCards.size() - 1); }

    GameDefine::SeatNum CurrentDealer = GameDefine::SeatNum::SeatNum1;
    /// The seats that were dealt in, from the one after the dealer.
    std::vector<GameDefine::SeatNum> GameOrder;
    QStringList CommunityCards;
    /// On the server's clock, like every time here.
    DateTime TurnStartTime;
    /// The player's own cards have been turned up on screen.
    bool OpenMyCard = false;
    /// Heads-up against a player who is all-in already: there is nothing to decide, and the scene acts by itself.
    bool ForceSendBet = false;

    Event<> OnResetPlayerInfo;
    /// A hand has started.
    Event<> OnUpdatePlayerInfo;
    Event<GameDefine::SeatNum> OnChangeCurrentTurn;

    // ---- Betting

    void UpdateBettingInfo(GameDefine::Bet bet, const Json& pack);
    virtual void TimeRoundEnd(const Json& pack);
    /// Marks a player whom the ante or a blind has put all-in.
    void BetAllIn(GameDefine::SeatNum seatNum);
    /// Clears the action markers; fold and all-in stay until the hand is over.
    void ResetAllPlayerBet();

    int64_t GetPlayerBetAmount(GameDefine::SeatNum seatNum) const;
    int64_t MyBetAmount() const { return GetPlayerBetAmount(MySeatNum); }
    /// The player's stack and bet together; 0 unless dealt in.
    int64_t MyGameChips() const;
    /// What a call costs, and the player's bet after it.
    int64_t MyDiffAmount() const;
    int64_t MyCallAmount() const { return MyBetAmount() + MyDiffAmount(); }
    /// The bets of this betting round.
    int64_t BetMoneyTotal() const;
    int64_t TableAmount() const;
    /// All chips in the middle once the player has called.
    int64_t Pot() const;
    /// The player's total bet after a pot-sized, the smallest and the largest raise.
    int64_t PotBet() const;
    int64_t MinRaise() const;
    int64_t MaxRaise() const;
    /// An all-in short of a full raise does not reopen the betting.
    bool IsActivateRaiseBtn() const;
    /// About the player's opponents.
    bool IsAllPlayerAllIn() const;
    bool IsAnyPlayerAllIn() const;

    /// The highest bet of this betting round, and the least that a raise must add to it.
    int64_t CurrentCallAmount = 0;
    int64_t RaiseAmount = 0;
    uint16_t MyTurnCount = 0;
    int64_t MainPot = 0;
    /// All side pots as one sum; whether it grew at the last collection, and by how much.
    int64_t SidePot = 0;
    bool IsUpdateSidePot = false;
    int64_t UpdateSidePot = 0;
    std::vector<Corvane::TimeRoundEndPlayerInfo> TimeRoundEndPlayerInfo;

    Event<PlayerInfoPtr> OnUpdateBettingInfo;
    Event<PlayerInfoPtr> OnPlayerAllIn;
    Event<PlayerInfoPtr> OnResetBet;

    // ---- Showdown

    void EndGame(const Json& pack);
    /// For the run-out after the hand: ranks every open hand on this street, takes its odds, and moves the round on.
    void UpdateHandRank();
    /// Ranks the player's own hand during play.
    void UpdateMyHandRank();
    void ChangeMyPlayStateAfterShowWinner();

    bool IsGameEndFold() const { return GameEnd == GameDefine::GameEnd::Fold; }
    /// A showdown with somebody all-in; any other is Normal.
    bool IsGameEndShowdown() const { return GameEnd == GameDefine::GameEnd::Showdown; }
    bool IsWinner() const;
    const OddsCalculator& Odds() const { return odds_; }

    /// The server has ended the hand, though the screen may still be showing it.
    bool RecvEndGame = false;
    GameDefine::GameEnd GameEnd = GameDefine::GameEnd::None;
    std::vector<PlayerInfoPtr> Winners;
    std::vector<WinPotInfo> WinPotInfos;
    /// Of the player's last win: the hole cards followed by the board, and which of them made the hand.
    QStringList MyFinalHands;
    OrderedMap<QString, bool> MyWinHands;
    /// The player's last hand at a tournament table.
    QString MyLastHandRank;
    QStringList MyLastHands;

    Event<> OnUpdateHandRank;
    /// Only the model on screen raises it.
    Event<> OnUpdateOddsInfo;

    // ---- Tournaments

    void TimeTMTBreak(const Json& pack);
    void SetPrizeList(const Json& pack);
    void SetTournamentResult(const Json& pack);
    /// From the tournament's record, when the knock-out event was missed.
    void SetTournamentResult();
    /// The table closes: a player who is still in the tournament waits for the next one's snapshot.
    void TournamentDestoryTable();
    void SetHandForHand(const Json& pack);
    void SetFinalSelectDealer(const Json& pack);
    virtual void SetShotClockCount(const Json& pack);
    void ShotClockUse(const Json& pack);
    void SetShotClockInfo(DateTime start);

    uint16_t LeftShotClockCount() const { return leftShotClockCount_; }
    void SetLeftShotClockCount(uint16_t count);
    bool IsEnableShotClock() const;
    bool IsShotClockProceeding() const { return CurrentShotClockState == ShotClockState::Proceeding; }

    /// No more rebuys; no more add-ons.
    bool IsMTTBlock() const;
    bool IsAddonBlock() const;
    /// Those that the player has left.
    uint32_t AddonCount() const;
    uint32_t RebuyCount() const;
    bool IsActivateAddon() const;
    DateTime NextBlindUpTime() const;
    /// The stack at or below which the automatic rebuy of a cash table sets in.
    int64_t ReBuy() const;
    bool IsDontSendRebuy() const;
    /// The player's game at this table is over.
    bool IsGameOver() const;

    // The player's own row of PrizeList.
    bool IsRecvMyPrizeList() const { return MyPrizeInfo() != nullptr; }
    bool IsGetPrize() const;
    int32_t MyRank() const;
    QString MyPrize() const;

    uint32_t MTT_ID = 0;
    NetCommon::MTT_INGAME_STATE MTTState = NetCommon::MTT_INGAME_STATE::init;
    bool IsTournamentObserver = false;
    uint16_t BlindLevel = 1;
    /// The blinds rose with this hand. The scene announces it, and clears the flag.
    bool BlindUp = false;
    bool IsActiveBreakTime = false;
    GameDefine::TmtBreakTimeType BreakTimeType = GameDefine::TmtBreakTimeType::Not_Break;
    DateTime BreakEnd;
    bool IsStartHandForHand = false;
    bool IsMTTFinalTable = false;
    /// The final table's dealer is still to be drawn; it has been drawn.
    bool IsFinalRandomDealer = false;
    bool IsRecvFinalSelectDealer = false;
    /// Of a finished sit-and-go.
    std::vector<PrizeInfo> PrizeList;
    std::optional<Corvane::TournamentResult> TournamentResult;
    /// The player's tournament is over or called off, so a closing table moves nobody.
    bool IgnoreDestoryTableMsg = false;
    /// The player lost the seat with chips left: moved, not knocked out.
    bool NotTournamentOut = false;
    ShotClockState CurrentShotClockState = ShotClockState::None;
    bool MyShotClockUsed = false;
    /// The extra time of the shot clock in use: in milliseconds, as the server sends it.
    double ShotClockSec = 0;
    DateTime ShotClockEnd = kMinDateTime;

    Event<uint16_t> OnUpdateShotClockCount;
    Event<GameDefine::SeatNum> OnShotClockUse;

protected:
    /// Whose turn a snapshot says it is.
    struct SnapshotTurn {
        GameDefine::SeatNum seatNum = GameDefine::SeatNum::NOTSEATED;
        uint16_t count = 0;
    };

    enum class Role { OnScreen, Joined };
    explicit HoldemModel(Role role);

    // Where the two kinds differ, besides the virtual handlers above.

    virtual void StoreHandID(const QString& handID) = 0;
    virtual void StoreTotalTableUser(int32_t count) = 0;
    /// The first step of a new hand.
    virtual void BeginHand() = 0;
    /// Both come before the action is announced.
    virtual void AfterMyAction() {}
    virtual void AfterOpponentsAction(GameDefine::Bet /*bet*/) {}
    /// The hand's result is in; this says who closes it.
    virtual void FinishHand() = 0;
    virtual bool IsTournamentCancelled() const = 0;
    virtual void RankHand(PlayerInfo& /*player*/, const QStringList& /*board*/) const {}
    virtual void TakeOdds(GameDefine::RoundName /*street*/) {}

    // Steps of a snapshot at which the model on screen takes over what the joined table knows.
    virtual void AdoptTID() {}
    virtual void AdoptEndOfHand() {}
    virtual void ReadEndedHand(const Json& /*game*/) {}
    virtual void ReadEndedPlayers(const Json& /*table*/) {}
    virtual void RestoreMyCards(PlayerInfo& /*me*/) {}
    virtual void AdoptTournamentState() {}
    /// Reads the pots and the board, and returns the record of the turn.
    virtual Json ReadHand(const Json& game);

    // Steps that a snapshot and a copy from a joined table share.
    void StartWatching();
    void SetSnapshotRound(GameDefine::RoundName round);
    void FindMySeat(const SnapshotTurn& turn);
    void SettleMyPlayState(bool wasDealtIn);
    void ResumeHand(const SnapshotTurn& turn);

    /// Drops the cards that the server sent along but had not dealt when everybody folded.
    void CutBoard(GameDefine::RoundName lastRound);
    /// Does what the scene's animations would have done at the end of a hand.
    void CloseHandWithoutScene();
    void AwaitNextTable();
    void SeatFinalDealer(GameDefine::SeatNum seatNum);
    /// The record of the player whom the entry names under `key`, or null.
    PlayerInfoPtr PlayerNamedIn(const Json& entry, std::string_view key = "name") const;

    GameDefine::GameState gameState_ = GameDefine::GameState::None;
    GameDefine::SeatNum currentTurn_ = GameDefine::SeatNum::NOTSEATED;
    OddsCalculator odds_;

private:
    bool IsOnScreen() const { return role_ == Role::OnScreen; }
    /// "HoldemDataManager" or "HoldemTable", for the log.
    const char* Name() const;
    /// What starts those log lines that only a joined table signs.
    const char* Signature() const { return IsOnScreen() ? "" : "HoldemTable "; }
    /// A log line that the table on screen and a joined table each word in their own way.
    const char* Twin(const char* onScreen, const char* joined) const { return IsOnScreen() ? onScreen : joined; }
    /// The records of the seats in GameOrder.
    std::vector<PlayerInfoPtr> Participants() const;
    bool IsWatchedTournament() const { return IsTournamentChannel() && IsTournamentObserver; }

    bool ReadSnapshot(const Json& pack);
    void ReadSettings(const Json& pack);
    SnapshotTurn ReadGame(const Json& game);
    void ReadPlayers(const Json& pack, const SnapshotTurn& turn);
    void DeriveAmountsFromBets();
    void ReadTournamentState(const Json& tmtState);
    void ReadBreak(const Json& breakInfo);

    void TakeMySeat(const PlayerInfo& me);
    void LoseMySeat(const PlayerInfo& me);
    GameDefine::PlayState PlayStateAfterOwnChange(PlayerInfo& me) const;
    GameDefine::PlayState PlayStateInHand(const PlayerInfo& me) const;

    void ReadBlinds(const Json& pack);
    void CollectAntes();
    bool IsBettingForced() const;
    void OpenBetting();
    void ReadCollectedBet(const Json& entry);

    void ReadWinners(const Json& winners);
    void ReadResult(PlayerInfo& player, const Json& entry);
    void SplitWinningHand(PlayerInfo& winner, const QStringList& bestFive);
    void ConcludeHand();
    void StartOdds();

    void NoteResult(Corvane::TournamentResult result);
    void MergeBreakWithAddOnWindow();
    const PrizeInfo* MyPrizeInfo() const;

    const Role role_;
    GameDefine::PlayState myPlayState_ = GameDefine::PlayState::None;
    GameDefine::RoundName currentRound_ = GameDefine::RoundName::Start;
    uint16_t leftShotClockCount_ = 0;
};

}  // namespace Corvane
