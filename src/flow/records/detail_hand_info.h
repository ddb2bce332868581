#pragma once

#include "flow/records/hand_records.h"
#include "foundation/convert.h"

namespace Corvane {

/// The streets, by the number of board cards that they show.
CORVANE_ENUM(BoardCardCount, int32_t, Deal = 0, Preflop = 0, Flop = 3, Turn = 4, River = 5);

struct HandSummary {
    explicit HandSummary(const Json& record);

    /// All pots together.
    int64_t PotMoney = 0;
    QString CUID;
    NetCommon::HOLDEM_SUB_TYPE SubType{};
    QString TID;
    uint16_t Dealer = 0;
    int64_t Buyin = 0;
    int64_t Blind = 0;
    int64_t Ante = 0;
    QStringList Board;
    /// How many board cards had been dealt when the hand was decided.
    uint16_t BoardLength = 0;
    QString UpdatedAt;
    bool IsGameOverByFold = false;
};

/// What the two kinds of row share: whose it is, and whether it opens a section (a pot, or a street).
struct HandDetailListItemModel {
    explicit HandDetailListItemModel(const Json& record);

    QString Name;
    uint16_t SeatNum = 0;
    /// 1 for the first to be dealt a card, up to the button.
    uint16_t DealOffset = 0;
    bool IsMe = false;
    bool HasSection = false;
};

struct HandPlayer : HandDetailListItemModel {
    CORVANE_NESTED_ENUM(Order, int32_t, BTN, SB, BB, UTG1, UTG2, MP1, MP2, HJ, CO);

    explicit HandPlayer(const Json& record);

    /// Forgets what the table never saw.
    void ClearCardInfo();
    /// For a hand that was won by folds.
    void ChangeCardInfo(uint16_t boardLength);
    /// The best hand; without one, the hole cards and then the board.
    QStringList FinalCards() const;
    int64_t Gain() const { return CommonUtil::SubtractAmounts(ResultChip, OriginChip); }

    // Only on a row that opens a section.
    uint32_t PotId = 0;
    int64_t PotMoney = 0;

    QStringList ResultCards;
    QString ResultMsg;
    QStringList HoleCards;
    QStringList BoardCards;
    int64_t OriginChip = 0;
    int64_t ResultChip = 0;
    int64_t Rake = 0;
    bool IsFold = false;
    QString UpdatedAt;
    bool OpenCard = true;
};

struct HandPot {
    static constexpr uint32_t kMainPotId = 1;

    explicit HandPot(const Json& record);

    uint32_t PotId = 0;
    int64_t PotMoney = 0;
    QStringList Users;
};

struct HandActivity : HandDetailListItemModel {
    explicit HandActivity(const Json& record);

    /// An unknown name counts as the deal.
    BoardCardCount Street() const;
    int64_t TotalPot() const;
    QString ToString() const;

    // Only on a row that opens a section: the whole board, and the pots at the street's end, the main one first.
    QStringList Board;
    std::vector<int64_t> Pot;

    QString GameId;
    QString RoundName;
    QString Action;
    int64_t BetMoney = 0;
    /// The player's total in this street after the action.
    int64_t RoundBetMoney = 0;
    int64_t TotalRoundBet = 0;
    int64_t Chips = 0;
};

/// One finished hand as the server recorded it, and the rows that the replay sheet and the report make of it.
struct DetailHandInfo {
    /// Throws when anything is missing from the reply's "data".
    explicit DetailHandInfo(const Json& data);

    int PlayerCount() const;
    bool IsTournament() const { return NetCommon::IsTournament(Summary.SubType); }
    /// The hand's id; for a hand without actions, which does not carry it, the table's.
    QString HandId() const;
    /// Null when nobody of that name played.
    const HandPlayer* FindPlayer(const QString& name) const;
    /// Whether an opponent of that name has folded.
    bool IsFold(const QString& name) const;

    /// A section for each pot: everybody under the first, the contenders under a side pot.
    std::vector<HandPlayer> GetPotPlayerList() const;
    /// A section for each street.
    std::vector<HandActivity> GetActivityList() const;
    /// For each street, the pots at its end.
    std::vector<std::vector<int64_t>> RoundPot() const;
    /// The text that stores this hand as a favourite; none when the player took no part.
    std::optional<QString> GetMyHandPlayerInfo(const QString& gameid) const;

    HandSummary Summary;
    /// In the order of the deal.
    std::vector<HandPlayer> Players;
    std::vector<HandPot> Pots;
    std::vector<HandActivity> Activities;

private:
    std::vector<int64_t> SplitOverPots(int64_t amount) const;
};

}  // namespace Corvane
