#pragma once

#include "engine/clock.h"
#include "engine/event.h"
#include "foundation/vantor_singleton.h"
#include "rules/baccarat_score_board_info.h"
#include "tables/baccarat/baccarat_player_info.h"

namespace Corvane {

/// The one Baccarat table on screen: its limits, shoe, seats, bets and cards, and what the player may do there.
///
/// GameManager applies each table event here before the scene hears of it. The views only read, apart from the phases
/// that belong to their animations and the player's own choices.
class BaccaratDataManager : public VantorSingleton<BaccaratDataManager> {
public:
    using BetType = Baccarat::BetType;
    using SeatNum = GameDefine::SeatNum;
    using Side = Baccarat::Side;
    using PlayerInfo = Baccarat::PlayerInfo;

    // ---- The table's events (baccarat_data_manager.cpp)

    /// Ignores an event that does not concern the model.
    void Apply(NetEvent::GTOC gtoc, const Json& pack);
    /// Silently. The pass count outlives it, so that leaving and coming back gives no new passes.
    void Clear();

    GameDefine::GameState GameState() const { return gameState_; }
    /// Announces the phase even when it is unchanged.
    void SetGameState(GameDefine::GameState state);
    /// Between hands, that of the last card opened.
    Baccarat::Round CurrentRound() const { return currentRound_; }

    uint16_t CardLeft() const { return cardLeft_; }
    /// A card has left the shoe.
    void DealingCard();

    /// The player leaves when the hand ends.
    bool BookExit() const { return bookExit_; }
    void SetBookExit(bool booked);
    /// What one tap on a bet area stakes.
    int64_t SelectedBetChip() const { return selectedBetChip_; }
    void SetSelectedBetChip(int64_t chip);

    NetCommon::HOLDEM_SUB_TYPE SubType = NetCommon::HOLDEM_SUB_TYPE::ring;
    GameDefine::TableState TableState{};
    bool SetTableInfoCompleted = false;
    GameDefine::BCR_SHOE_STATE ShoeState{};
    uint16_t ShoeHandCount = 0;
    int64_t MainMinBet = 0;
    int64_t MainMaxBet = 0;
    /// Nobody squeezes at this table.
    bool IsCardOpenAutoTable = true;
    BaccaratScoreBoardInfo ScoreBoardInfo;
    OrderedMap<SeatNum, PlayerInfo> PlayerInfos;
    /// By the server's clock.
    DateTime BetEndTime = kMinDateTime;

    /// The Player, then the Banker.
    std::array<Side, 2> Sides{Side::MakePlayer(), Side::MakeBanker()};
    // The card being opened, by whom, and how.
    Baccarat::CardIdx CurrentCardIdx = Baccarat::CardIdx::player;
    SeatNum CardOpenSeatNum{};
    bool IsCardOpenAuto = true;

    /// The player's bets in the last dealt hand that had any.
    Baccarat::Bets PrevBetInfo;
    /// The player's passes since then.
    uint16_t PassCount = 0;

    Event<> OnUpdateCardLeft;
    Event<> OnUpdateScoreBoardInfo;
    Event<GameDefine::GameState> OnChangeGameState;
    Event<SeatNum> OnAddPlayer;
    /// Also says whether the seat was the player's own.
    Event<SeatNum, bool> OnRemovePlayer;
    /// This bet's amount, then the seat's new total on that type.
    Event<SeatNum, BetType, int64_t, int64_t> OnBetting;
    Event<SeatNum> OnResetBet;
    Event<SeatNum> OnBetComplete;
    Event<SeatNum> OnBetPass;
    Event<> OnUpdateBookExit;
    Event<int64_t> OnSelectedBetChip;
    Event<GameDefine::PlayState> OnChangeMyPlayState;

    // ---- Seats and sides (baccarat_bet_rules.cpp)

    /// Null while the player only watches.
    const PlayerInfo* MyPlayerInfo() const;
    SeatNum MySeatNum() const;
    bool IsSitTable() const { return MyPlayerInfo() != nullptr; }
    bool IsSitPlayer(SeatNum seat) const { return PlayerInfos.Contains(seat); }
    int32_t CurrentSitDownPlayer() const { return static_cast<int32_t>(PlayerInfos.size()); }
    SeatNum GetSeatNum(const QString& name) const;
    GameDefine::PlayState MyPlayState() const;
    int64_t MyGameChip() const;

    /// The Player for `main_player`, the Banker for any other type.
    const Side& SideOf(BetType type) const { return Sides[type == BetType::main_player ? 0 : 1]; }
    bool IMLeader(const Side& side) const { return IsSitTable() && side.Leader == MySeatNum(); }
    /// The point of the cards that are open in the current round.
    int GetCardSum(BetType type) const;

    // ---- Bet rules (baccarat_bet_rules.cpp)

    struct Stake {
        /// False when the amount had to be cut.
        bool fits;
        int64_t amount;

        bool operator==(const Stake&) const = default;
    };

    int64_t SideMinBet() const;
    int64_t SideMaxBet() const;
    // "$1 ~ $100".
    QString MainBetAmount() const;
    QString SideBetAmount() const;

    bool CheckBetMinLimit(BetType type, int64_t amount) const;
    /// Cuts the amount to the room under the maximum and to the player's chips.
    Stake CheckBetMaxLimit(BetType type, int64_t amount) const;
    bool IsLackOfChip(BetType type) const;

    bool IsDidBet() const;
    bool IsBetComplete() const;
    bool IsBetEnable() const;
    /// Whether the player may stake on that area now. Side areas belong to every seat.
    bool CheckMyBettingArea(SeatNum seat, BetType type) const;
    bool IsMyBetArea(SeatNum seat, BetType type) const;
    int64_t PrevMainBetAmount() const;
    int64_t PrevTotalBet() const;

    bool CanPass() const;
    bool IsPassUnlock() const;
    bool IsEnableLeaveTable() const;

    BaccaratScoreBoardInfo::ScoreBoardData LastGameResultData() const { return ScoreBoardInfo.LastGameResultData(); }
    bool IsWinArea(BetType type) const;
    /// A main stake that a tie returns counts as won.
    bool IsWinBettingArea(SeatNum seat, BetType type) const;
    CommonDefine::Sound ResultSound() const;
    /// From 0 to 3, rising with the stakes.
    int Grade() const;

private:
    void SetTableInfo(const Json& pack);
    void SetHandInProgress(const Json& game);
    void SetCardsInfo(const Json& hand);
    void StorePrevBets();
    void RestorePrevBets();

    void AddPlayer(const Json& pack);
    void RemovePlayer(const Json& pack);
    void Bet(const Json& pack);
    void ResetBet(const Json& pack);
    void BetComplete(const Json& pack);
    void BetPass(const Json& pack);
    /// The pack's seat. For a free one it logs missingLine, with the seat as {0}, and gives null.
    PlayerInfo* SeatOf(const Json& pack, const char* missingLine);
    bool IsBettingOpen() const;
    void ClearReadiness();

    void StartGame(const Json& pack);
    void TimeBetStart();
    void TimeBetEnd(const Json& pack);
    void DealCardMain(const Json& pack);
    void ApplyToSide(Side& side, NetEvent::GTOC gtoc, const Json& pack);
    void CardOpen(const Side& side, int position, const Json& pack);
    void DealThirdCard(Side& side, const Json& pack);
    void SetResultInfo(const Json& pack);
    void EndGame(const Json& pack);
    void ResetSides();

    void SetCardLeft(uint16_t count);
    void SetCurrentRound(Baccarat::Round round);
    int64_t MinBetOf(BetType type) const;

    GameDefine::GameState gameState_{};
    Baccarat::Round currentRound_{};
    uint16_t cardLeft_ = 0;
    bool bookExit_ = false;
    int64_t selectedBetChip_ = 0;
};

}  // namespace Corvane
