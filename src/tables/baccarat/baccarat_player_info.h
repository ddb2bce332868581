#pragma once

#include "foundation/common_define.h"
#include "foundation/ordered_map.h"
#include "platform/json.h"
#include "tables/baccarat/side.h"

namespace Corvane::Baccarat {

/// Amounts by bet type, in the order in which the types were first staked.
using Bets = OrderedMap<BetType, int64_t>;

/// One occupied seat.
struct PlayerInfo {
    static PlayerInfo FromTableInfo(const Json& seat);
    static PlayerInfo FromAddPlayer(const Json& pack);

    /// Ends the hand. The winnings stay until the next result, because the chips are paid out later.
    void Reset();
    /// Replaces the bets by those of a snapshot.
    void SetBetChipInfo(const Json& text);
    void SetResult(const Json& result);
    void ResetTotalWinAmount() { TotalWinAmount = 0; }

    bool Winner() const { return !WinResult.empty(); }
    bool DidBet() const { return !BetChip.empty(); }
    int64_t MainBetAmount() const {
        return BetChip.ValueOr(BetType::main_player, BetChip.ValueOr(BetType::main_banker));
    }
    bool IsBetArea(BetType type) const { return BetChip.ValueOr(type) > 0; }
    bool IsWinBettingArea(BetType type) const { return WinResult.Contains(type); }

    QString UserKey;
    CommonDefine::AvatarID AvatarID{};
    GameDefine::SeatNum SeatNum{};
    QString Name;
    int64_t Chips = 0;
    bool Away = false;
    bool Disconnected = false;
    bool Leave = false;
    GameDefine::PlayState PlayState = GameDefine::PlayState::Playing;
    /// Has completed the bets of this hand.
    bool Ready = false;
    bool Pass = false;
    Bets BetChip;
    Bets WinResult;
    /// The winnings together with the stakes that won them.
    int64_t TotalWinAmount = 0;
    /// The bet whose stake is returned; 0 for none.
    BetType TieBetArea{};
};

}  // namespace Corvane::Baccarat
