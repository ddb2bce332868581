/*
 * Answers questions about the baccarat table from the state BaccaratDataManager holds: what the
 * player may bet, whether they may pass or leave, and which areas won. Many answers start from
 * MyPlayerInfo, which finds the player's own entry, so a watcher gets neutral values such as 0 or
 * NOTSEATED. Limits for side bets are derived from those of the main bets, and the limit checks
 * include what already lies on an area.
 */
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "foundation/common_define.h"
#include "foundation/convert.h"
#include "tables/baccarat/baccarat_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using Baccarat::IsSideBet;
using Baccarat::Round;
using Phase = GameDefine::GameState;

// The channels come in pairs of one grade. At the two lowest grades one may pass only early in a shoe.
constexpr int kFirstChannel = CommonDefine::BACCARAT_CHANNEL_START;
constexpr int kLastChannel = 22108;
constexpr int kLastChannelWithEarlyPass = 22104;
constexpr int kEarlyHands = 4;
constexpr int kPassesInARow = 3;

int Channel() {
    return TableFocus::Current().CID().toUShort();
}

// A side bet's limits are a tenth of the main ones, rounded half to even: 25 gives 2, 35 gives 4.
int64_t SideLimit(int64_t mainLimit) {
    return CommonUtil::RoundHalfToEven(static_cast<double>(mainLimit) * 0.1);
}

QString RangeText(int64_t min, int64_t max) {
    return CommonUtil::ConvertChipToString(min) + " ~ " + CommonUtil::ConvertChipToString(max);
}

// Up to PAIR_BANKER the count follows from the distance to the side's first opening round: 1 at
// that round, 2 from the next on, 0 before it. After that all cards count, except that a side
// whose third card opens later than CARD_OPEN_PLAYER_3 still has two during that round.
int OpenCardCount(const Baccarat::Side& side, Round round) {
    if (round <= Round::PAIR_BANKER) return std::clamp(ToNumber(round) - ToNumber(side.OpenRounds[0]) + 1, 0, 2);
    const bool awaitsThird = round == Round::CARD_OPEN_PLAYER_3 && round < side.OpenRounds[2];
    return awaitsThird ? 2 : Baccarat::Side::kMaxCards;
}

}  // namespace

// Null when no entry has the player's key. Callers that test IsSitTable and then use the pointer
// unchecked rely on the two agreeing.
const Baccarat::PlayerInfo* BaccaratDataManager::MyPlayerInfo() const {
    for (const PlayerInfo& player : PlayerInfos.Values()) {
        if (player.UserKey == DataPool::MyInfo::Instance().UserKey) return &player;
    }
    return nullptr;
}

GameDefine::SeatNum BaccaratDataManager::MySeatNum() const {
    return IsSitTable() ? MyPlayerInfo()->SeatNum : SeatNum::NOTSEATED;
}

GameDefine::SeatNum BaccaratDataManager::GetSeatNum(const QString& name) const {
    for (const auto& [seat, player] : PlayerInfos) {
        if (player.Name == name) return seat;
    }
    return SeatNum::NOTSEATED;
}

GameDefine::PlayState BaccaratDataManager::MyPlayState() const {
    return IsSitTable() ? MyPlayerInfo()->PlayState : GameDefine::PlayState::Watching;
}

int64_t BaccaratDataManager::MyGameChip() const {
    return IsSitTable() ? MyPlayerInfo()->Chips : 0;
}

int BaccaratDataManager::GetCardSum(BetType type) const {
    Debug::LogFormat("BaccaratDataManager GetCardSum player: {0} CurrentRound: {1}", type == BetType::main_player,
                     currentRound_);
    return SideOf(type).PointOf(OpenCardCount(SideOf(type), currentRound_));
}

int64_t BaccaratDataManager::SideMinBet() const {
    return SideLimit(MainMinBet);
}

int64_t BaccaratDataManager::SideMaxBet() const {
    return SideLimit(MainMaxBet);
}

int64_t BaccaratDataManager::MinBetOf(BetType type) const {
    return IsSideBet(type) ? SideMinBet() : MainMinBet;
}

QString BaccaratDataManager::MainBetAmount() const {
    return RangeText(MainMinBet, MainMaxBet);
}

QString BaccaratDataManager::SideBetAmount() const {
    return RangeText(SideMinBet(), SideMaxBet());
}

bool BaccaratDataManager::CheckBetMinLimit(BetType type, int64_t amount) const {
    const PlayerInfo* me = MyPlayerInfo();
    // Chips already on the area count: with a minimum of 1000 and 600 placed, 400 more are enough.
    // A negative amount counts as 0.
    return me && me->BetChip.ValueOr(type) + std::max<int64_t>(amount, 0) >= MinBetOf(type);
}

BaccaratDataManager::Stake BaccaratDataManager::CheckBetMaxLimit(BetType type, int64_t amount) const {
    const PlayerInfo* me = MyPlayerInfo();
    if (!me) return {false, 0};
    const int64_t limit = IsSideBet(type) ? SideMaxBet() : MainMaxBet;
    Debug::LogFormat("CheckBetMaxLimit type: {0} betAmount: {1} limitValue: {2} Chips: {3}", type, amount, limit,
                     me->Chips);
    // Both the limit and the chips bound what may be added: with a limit of 1000, 700 placed and
    // 500 chips there is room for 300, so 400 gives {false, 300}.
    const int64_t room = std::max<int64_t>(std::min(limit - me->BetChip.ValueOr(type), me->Chips), 0);
    return {amount <= room, std::min(amount, room)};
}

bool BaccaratDataManager::IsLackOfChip(BetType type) const {
    // Also covers a watcher, whose MyGameChip is 0, so the pointer below is used only when seated.
    if (MyGameChip() <= 0) return true;
    // An area that already has a bet may be raised by less than the minimum.
    return !MyPlayerInfo()->IsBetArea(type) && MyGameChip() < MinBetOf(type);
}

bool BaccaratDataManager::IsDidBet() const {
    return IsSitTable() && MyPlayerInfo()->DidBet();
}

bool BaccaratDataManager::IsBetComplete() const {
    const PlayerInfo* me = MyPlayerInfo();
    return me && (me->Ready || me->Pass);
}

bool BaccaratDataManager::IsBetEnable() const {
    return IsSitTable() && !IsBetComplete() && gameState_ == Phase::BCR_BetStart;
}

bool BaccaratDataManager::CheckMyBettingArea(SeatNum seat, BetType type) const {
    if (!IsBetEnable()) return false;
    if (IsSideBet(type)) return true;
    // Player and Banker exclude each other.
    return seat == MySeatNum() && (MyPlayerInfo()->MainBetAmount() <= 0 || MyPlayerInfo()->IsBetArea(type));
}

bool BaccaratDataManager::IsMyBetArea(SeatNum seat, BetType type) const {
    return IsSitTable() && (IsSideBet(type) || seat == MySeatNum()) && MyPlayerInfo()->IsBetArea(type);
}

int64_t BaccaratDataManager::PrevMainBetAmount() const {
    return CommonUtil::AddAmounts(PrevBetInfo.ValueOr(BetType::main_player), PrevBetInfo.ValueOr(BetType::main_banker));
}

int64_t BaccaratDataManager::PrevTotalBet() const {
    int64_t total = 0;
    for (const int64_t amount : PrevBetInfo.Values()) total = CommonUtil::AddAmounts(total, amount);
    return total;
}

bool BaccaratDataManager::CanPass() const {
    // Above channel 22104 passing does not depend on the hand count; up to it, the count must be
    // below 4.
    return Channel() > kLastChannelWithEarlyPass || ShoeHandCount < kEarlyHands;
}

bool BaccaratDataManager::IsPassUnlock() const {
    return PassCount < kPassesInARow;
}

// A ready or passed player is kept. Otherwise one who has not bet may leave in any phase, while
// one who has must be outside BCR_BetEnd to BCR_ReStartGame, a range that depends on the order of
// the enum.
bool BaccaratDataManager::IsEnableLeaveTable() const {
    if (IsBetComplete()) return false;
    if (!IsDidBet()) return true;
    // A hand that was re-entered after its betting has no phase yet.
    const bool isInPlay = gameState_ >= Phase::BCR_BetEnd && gameState_ <= Phase::BCR_ReStartGame;
    return !isInPlay && gameState_ != Phase::None;
}

bool BaccaratDataManager::IsWinArea(BetType type) const {
    const auto result = LastGameResultData();
    switch (type) {
        case BetType::main_banker: return result.IsBankerWin();
        case BetType::side_tie: return result.IsTieWin();
        case BetType::side_pair_player: return result.IsPlayerPair;
        case BetType::side_pair_banker: return result.IsBankerPair;
        case BetType::side_super6: return result.IsSuper6();
        default: return result.IsPlayerWin();
    }
}

bool BaccaratDataManager::IsWinBettingArea(SeatNum seat, BetType type) const {
    if (IsSideBet(type)) return IsWinArea(type);
    const PlayerInfo* player = PlayerInfos.Find(seat);
    // On a tie both main areas of an occupied seat count as won, whatever was bet.
    return player && (LastGameResultData().IsTieWin() || player->IsWinBettingArea(type));
}

CommonDefine::Sound BaccaratDataManager::ResultSound() const {
    return IsDidBet() && MyPlayerInfo()->Winner() ? CommonDefine::Sound::Win : CommonDefine::Sound::Lose;
}

int BaccaratDataManager::Grade() const {
    const int channel = Channel();
    // Two neighbouring channels share a grade: the first two give 0, the next two 1. A channel
    // outside the range also gives 0.
    return channel >= kFirstChannel && channel <= kLastChannel ? (channel - kFirstChannel) / 2 : 0;
}

}  // namespace Corvane
