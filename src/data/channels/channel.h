#pragma once

#include <memory>
#include <vector>

#include "platform/json.h"
#include "protocol/net_common.h"

namespace Corvane::DataPool {

/// One room of the lobby: a stake level or a tournament. Records are shared, so a screen may keep one that a newer list
/// has replaced.
class Channel {
public:
    CORVANE_NESTED_ENUM(Grade, int32_t, Low, Middle, High, Micro, Nano);

    virtual ~Channel() = default;

    bool IsChipTournament() const { return SubType == NetCommon::HOLDEM_SUB_TYPE::tournament; }
    bool IsGoldTournament() const { return SubType == NetCommon::HOLDEM_SUB_TYPE::gold_tournament; }
    bool IsTouranment() const { return IsChipTournament() || IsGoldTournament(); }

    /// Picks the graphic of the channel's row.
    virtual Grade DisplayGrade() const = 0;
    virtual QString ToString() const;

    /// For a tournament, its MTT id.
    uint32_t CID = 0;
    NetCommon::GAME_TYPE GameType{};
    NetCommon::HOLDEM_SUB_TYPE SubType{};
    uint32_t UserCount = 0;

protected:
    Channel(const Json& data, const char* idKey);
};

/// Every channel that is not a tournament, Baccarat's too.
class HoldemChannel : public Channel {
public:
    /// Throws for an entry that lacks a key.
    explicit HoldemChannel(const Json& data);

    int64_t TotalPrize() const;
    bool IsGoldChannel() const { return SubType > NetCommon::HOLDEM_SUB_TYPE::friend_; }

    Grade DisplayGrade() const override;
    QString ToString() const override;

    uint16_t Pid = 0;
    uint16_t BiGrade = 0;
    int64_t Buyin = 0;
    int64_t SB = 0;
    int64_t BB = 0;
    int64_t Ante = 0;
    uint16_t SeatMax = 0;
    /// A sit-and-go's prizes, first place first.
    std::vector<int64_t> Prizes;
    bool IsMinMax = false;
    int64_t MinLimit = 0;
    int64_t MaxLimit = 0;
    /// The buy-in follows the player's gold.
    bool IsBuyinLimitType = false;
    /// Baccarat: 0 means that the cards open by themselves.
    uint16_t DealCnt = 0;
};

using ChannelPtr = std::shared_ptr<Channel>;
using ChannelList = std::vector<ChannelPtr>;

}  // namespace Corvane::DataPool
