#pragma once

#include "data/channels/channel.h"
#include "data/tournament/show_list_info.h"
#include "engine/clock.h"

namespace Corvane::DataPool {

/// One multi-table tournament as the lobby knows it. Nothing derived is cached, so State moves on as time passes.
class TournamentChannel : public Channel {
public:
    CORVANE_NESTED_ENUM(TournamentState, int32_t, Undefined, BeforeReg, Register, Cancel, EarlyEnter, Registering,
                        Enter, ReEntry, RegDeadline, InProgress, InProgress_MP_Over_2, Finished, Full, Invitational,
                        Finished_Off);

    /// Throws for an entry that lacks a key.
    explicit TournamentChannel(const Json& data);

    /// Takes over a row of a state list; what the row does not name stays.
    void ApplyState(const Json& row);

    /// What the tournament offers this player now.
    TournamentState State() const;
    bool IsRegistered() const;
    bool IsEnableTournamentRegister() const;
    /// Cancelled or ended.
    bool IsFinished() const;
    bool IsBlock() const { return MttInGameState == NetCommon::MTT_INGAME_STATE::block; }
    bool IsFull() const { return RegCnt >= MaxPlayer; }
    /// The most places that its prizes can go to: its limit of players, else the players registered.
    uint32_t MostPlayers() const { return MaxPlayer > 0 ? MaxPlayer : RegCnt; }
    bool IsOverRegTime() const;
    bool IsTournamentRegBlock() const;
    bool IsReEntryTournament() const { return ReEntryLimit > 0 && RebuyCnt == 0 && AddonCnt == 0; }
    bool IsEnableReEntry() const { return IsReEntryTournament() && MTTRank < 0 && ReEntrySeq < ReEntryLimit; }
    uint32_t RemainRebuyCnt() const;
    uint32_t RemainAddonCnt() const;

    bool IsTotalPrizeFix() const;
    bool IsPrizeTypeTicket() const;
    bool IsPrizeTypeRuby() const { return PrizeType > NetCommon::TMT_PRIZE_TYPE::guarantee_prize; }
    int64_t TotalPrize() const;
    /// The total prize if `prizeSum` has been collected.
    int64_t TotalPrizeOf(double prizeSum) const;
    /// As in "$9+$1".
    QString BuyInWithFee() const;

    /// Its look in the lobby; the default one when the template does not know it.
    DataPool::ShowListInfo ShowListInfo() const;
    QString BGImg() const { return ShowListInfo().BGImg; }
    QString OffInfoImg() const { return ShowListInfo().OffInfoImg; }
    QString TableImg() const { return ShowListInfo().TableImg; }
    QString FontColor() const { return ShowListInfo().FontColor; }
    bool IsTopType() const { return ShowListInfo().IsTopType; }
    bool IsPersonal() const { return ShowListInfo().IsPersonal; }
    DataPool::TabSetType TabSetType() const { return ShowListInfo().TabSetType; }
    QString TabSetID() const { return ShowListInfo().TabSetID; }
    QString LinkID() const { return ShowListInfo().LinkID; }
    QString LinkURL() const;

    Grade DisplayGrade() const override;

    uint32_t MTTID = 0;
    /// A term, not yet translated.
    QString MTTTitle;
    QString MTTShowID;
    /// 1 freeroll, 2 guarantee, 3 satellite, 4 private.
    int32_t SortType = 0;

    // Entry
    int64_t BuyIn = 0;
    bool IsTicketOnly = false;
    int32_t TicketItemID = 0;
    uint16_t MinPlayer = 0;
    uint16_t MaxPlayer = 0;
    uint32_t RebuyCnt = 0;
    uint32_t AddonCnt = 0;
    uint16_t ReEntryLimit = 0;

    // Play
    int64_t StartChip = 0;
    NetCommon::TMT_START_CHIP_TYPE StartChipType{};
    uint16_t SeatMax = 0;
    QString BlindUpGroup;
    uint16_t BlindUpMin = 0;
    /// Added to a blind level's number for display.
    uint16_t BlLevelConst = 0;
    uint16_t ShotClockCount = 0;
    uint16_t ShotClockSec = 0;
    NetCommon::TMT_END_TYPE EndType{};
    uint16_t EndLiveCount = 0;
    uint16_t EndCompPercent = 0;
    uint16_t EndCompLevel = 0;

    // Times
    DateTime StartTime = kMinDateTime;
    DateTime ShowStartTime = kMinDateTime;
    DateTime FinishTime = kMinDateTime;
    DateTime RegStartTime = kMinDateTime;
    DateTime RegEndTime = kMinDateTime;
    DateTime OffEndTime = kMinDateTime;

    // Prizes
    NetCommon::TMT_PRIZE_TYPE PrizeType{};
    /// The share of the buy-ins that goes into the prize pool.
    double PrizeSumRate = 0;
    int64_t Guarantee = 0;
    QString PrizeProductUID;
    uint16_t PrizeGtdGroup = 0;

    // Phases
    uint32_t MultiGroup = 0;
    /// 0 for a tournament of one phase.
    uint16_t MultiPhase = 0;
    uint32_t NextMTTID = 0;
    uint16_t GroupRegCnt = 0;
    uint64_t GroupPrizeSum = 0;
    /// Played in a real room.
    bool IsOff = false;
    /// Some phase of its group is played in a real room.
    bool IsOfflineFinal = false;

    // Progress
    NetCommon::MTT_STATE MttState{};
    NetCommon::MTT_INGAME_STATE MttInGameState{};
    uint32_t RegCnt = 0;
    int64_t RegPrizeSum = 0;
    int64_t AddPrizeSum = 0;
    bool IsFinalTable = false;
    QString FinalTID;

    // The player's own part in it
    QString TMT_Nick;
    /// Negative while the player is out but the place is not final.
    int32_t MTTRank = 0;
    int64_t PrizeMoney = 0;
    int32_t ProductUID = 0;
    uint16_t ReEntrySeq = 0;
};

using TournamentPtr = std::shared_ptr<TournamentChannel>;
using TournamentChannelList = std::vector<TournamentPtr>;

}  // namespace Corvane::DataPool
