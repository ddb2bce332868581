#pragma once

#include <QStringList>
#include <memory>

#include "foundation/common_define.h"
#include "platform/json.h"
#include "rules/game_define.h"

namespace Corvane {

/// One seated player at a Hold'em table. It keeps no link to its table, which passes what a rule needs.
class PlayerInfo {
public:
    /// The player's chance in an all-in showdown.
    struct OddsInfo {
        bool Best = false;
        /// From 0 to 1.
        double Rate = 0;
    };

    /// From a seat of a snapshot or, with `add`, from the pack of a player who has just sat down.
    PlayerInfo(GameDefine::SeatNum seatNum, const Json& data, bool add);
    /// The part of a joined table's record that the screen needs in that round.
    PlayerInfo(const PlayerInfo& info, GameDefine::RoundName currentRound);

    /// Forgets the hand; who the player is and the stack stay.
    void Reset();
    /// Applies an entry of a new hand.
    void NewRound(const Json& player, int64_t ante, bool isSitGoOrTournament);
    /// Applies a snapshot's entry of the running hand.
    void SetGamePlayingInfo(GameDefine::RoundName currentRound, const Json& info, int64_t bigBlind,
                            bool isSitGoOrTournament);
    /// `dealerOffset` is the seat's distance from the button. Only cash tables know a post blind.
    void SetBlind(int dealerOffset, bool payPostBlind, bool isSitGoOrTournament);

    bool IsPostBlind() const { return Blind == GameDefine::Blind::PB; }

    QString UserKey;
    CommonDefine::AvatarID AvatarID{};
    GameDefine::SeatNum SeatNum{};
    /// Events name players by it.
    QString Name;
    QString CountryCode = "HK";

    /// The stack. From the end of a hand on it already holds the winnings.
    int64_t Chips = 0;
    /// The stack to show between the end of a hand and the pay-out on screen.
    int64_t FinalChips = 0;
    /// What the last top-up added; whoever shows it sets it back to 0.
    int64_t AddChips = 0;
    int64_t UserBuyin = 0;
    /// The uncalled part of a bet.
    int64_t OverChips = 0;

    GameDefine::PlayState PlayState = GameDefine::PlayState::Waiting;
    bool Away = false;
    bool Disconnected = false;
    /// Leaves after this hand.
    bool Leave = false;
    bool WaitingBB = true;

    /// The last action of this betting round.
    GameDefine::Bet Bet = GameDefine::Bet::None;
    GameDefine::Blind Blind = GameDefine::Blind::None;
    /// The total of this betting round, and what it was before the last action.
    int64_t BetAmount = 0;
    int64_t PrevBetAmount = 0;
    int64_t AnteAmount = 0;
    /// The whole stack, when the ante took it.
    int64_t AnteAllInAmount = 0;
    bool Folded = false;
    bool AllIn = false;

    /// The hole cards, as far as they are known.
    QStringList HandCards;
    /// The hole cards are to be shown.
    bool OpenCard = false;
    /// They have been turned up on screen already. The card views set it on the joined table's record.
    bool ShowOpenCard = false;
    bool Winner = false;
    /// In capitals, ready to show.
    QString HandRank;
    /// A winner's best five cards: those from the hand, and those from the board.
    QStringList FinalHand;
    QStringList WinCommunityCards;
    OddsInfo Odds;

private:
    void ApplyForcedBet(const Json& player, int64_t ante, bool isSitGoOrTournament);
};

/// Shared, so that a view or a list of winners may keep a player who has left the table.
using PlayerInfoPtr = std::shared_ptr<PlayerInfo>;

/// The last bet of a player's entry, which travels as JSON inside a text. Null when there is none.
Json TurnBetOf(const Json& entry);

/// Chips that go back to a seat when the bets are collected, because nobody matched them.
struct TimeRoundEndPlayerInfo {
    GameDefine::SeatNum SeatNum{};
    /// The stack, with the returned chips.
    int64_t Chips = 0;
    int64_t OverChips = 0;
    /// The part of the bet that stays in the pot.
    int64_t BetAmount = 0;

    bool operator==(const TimeRoundEndPlayerInfo&) const = default;
};

}  // namespace Corvane
