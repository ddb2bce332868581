/*
 * Builds a finished hand from the server's record and derives the rows that show it by pot and by
 * street. The DetailHandInfo constructor reads the parts, then adds up the pots, sorts the players
 * by deal and withholds cards if the hand ended by folds. The list methods rely on that work but
 * change only copies. GetActivityList takes its pots from RoundPot, which rebuilds them from the
 * bets and divides them with SplitOverPots.
 */
#include "flow/records/detail_hand_info.h"

#include "data/fields.h"
#include "data/player/my_info.h"
#include "engine/format.h"
#include "foundation/convert.h"
#include "foundation/ordered_map.h"

namespace Corvane {
namespace {

template <class Record>
std::vector<Record> ReadList(const Json& data, std::string_view key) {
    std::vector<Record> records;
    for (const Json& entry : Fields(data).List(key)) records.emplace_back(entry);
    return records;
}

}  // namespace

HandSummary::HandSummary(const Json& record) {
    const Fields fields(record);
    fields.Read("cuid", CUID);
    fields.Read("sub_type", SubType);
    fields.Read("tid", TID);
    fields.Read("dealer", Dealer);
    fields.Read("buyin", Buyin);
    fields.Read("blind", Blind);
    fields.Read("ante", Ante);
    Board = ReadCards(fields.Raw("board"));
    fields.Read("boardLength", BoardLength);
    UpdatedAt = HandTimeText(fields.Get<DateTime>("updatedAt"));
}

HandDetailListItemModel::HandDetailListItemModel(const Json& record) {
    const Fields fields(record);
    fields.Read("name", Name);
    fields.Read("seatNum", SeatNum);
    fields.Read("dealOffset", DealOffset);
    // A row is recognised as the player's own by its name alone. The result decides whose hole
    // cards ClearCardInfo keeps.
    IsMe = Name == DataPool::MyInfo::Instance().Nick();
}

HandPlayer::HandPlayer(const Json& record) : HandDetailListItemModel(record) {
    const Fields fields(record);
    ResultCards = ReadCards(fields.Raw("resultCards"));
    fields.Read("resultMsg", ResultMsg);
    HoleCards = ReadCards(fields.Raw("holeCards"));
    BoardCards = ReadCards(fields.Raw("boardCards"));
    fields.Read("originChip", OriginChip);
    fields.Read("resultChip", ResultChip);
    fields.Read("rake", Rake);
    fields.Read("isFold", IsFold);
    UpdatedAt = HandTimeText(fields.Get<DateTime>("updatedAt"));
    // This must stay last: it needs IsMe from the base constructor, and cards read after it would
    // show up again.
    if (IsFold) ClearCardInfo();
}

void HandPlayer::ClearCardInfo() {
    if (!IsMe) HoleCards.clear();
    ResultCards.clear();
    ResultMsg.clear();
    OpenCard = false;
}

void HandPlayer::ChangeCardInfo(uint16_t boardLength) {
    // ClearCardInfo also closes the cards, so OpenCard is set again afterwards for the player who
    // did not fold.
    ClearCardInfo();
    OpenCard = !IsFold;
    // Cuts off board cards that were never dealt: with a boardLength of 3, a recorded board of
    // five keeps its first three. A length beyond the list keeps it whole.
    BoardCards = BoardCards.mid(0, boardLength);
}

QStringList HandPlayer::FinalCards() const {
    if (!ResultCards.isEmpty()) return ResultCards;
    QStringList cards = HoleCards + BoardCards;
    // The first occurrence stays, so a card found in both lists keeps its place among the hole
    // cards.
    cards.removeDuplicates();
    return cards;
}

HandPot::HandPot(const Json& record) {
    const Fields fields(record);
    fields.Read("potId", PotId);
    fields.Read("potMoney", PotMoney);
    for (const QString& user : fields.GetList<QString>("users")) Users.append(user);
}

HandActivity::HandActivity(const Json& record) : HandDetailListItemModel(record) {
    const Fields fields(record);
    fields.Read("gameid", GameId);
    fields.Read("roundName", RoundName);
    fields.Read("action", Action);
    fields.Read("betMoney", BetMoney);
    fields.Read("roundBetMoney", RoundBetMoney);
    fields.Read("totalRoundBet", TotalRoundBet);
    fields.Read("chips", Chips);
}

BoardCardCount HandActivity::Street() const {
    // Deal and Preflop share the value 0, so the result cannot tell them apart. RoundPot compares
    // RoundName for that reason.
    return static_cast<BoardCardCount>(EnumTableOf(BoardCardCount{}).ValueOf(RoundName.toStdString()).value_or(0));
}

int64_t HandActivity::TotalPot() const {
    int64_t total = 0;
    for (const int64_t pot : Pot) total = CommonUtil::AddAmounts(total, pot);
    return total;
}

QString HandActivity::ToString() const {
    return Format("{0} {1} {2} {3} {4} {5} {6} {7} {8} {9}", GameId, Name, SeatNum, DealOffset, RoundName, Action,
                  BetMoney, RoundBetMoney, TotalRoundBet, Chips);
}

DetailHandInfo::DetailHandInfo(const Json& data)
    : Summary(data.at("summary")),
      Players(ReadList<HandPlayer>(data, "player")),
      Pots(ReadList<HandPot>(data, "pot")),
      Activities(ReadList<HandActivity>(data, "detail")) {
    // PotMoney is not read from the record; it starts at 0 and is summed here. RoundPot uses it as
    // its upper limit.
    for (const HandPot& pot : Pots) Summary.PotMoney = CommonUtil::AddAmounts(Summary.PotMoney, pot.PotMoney);
    // PlayerCount relies on this order, because it takes the last player's DealOffset for the
    // highest.
    std::ranges::stable_sort(Players, {}, &HandPlayer::DealOffset);
    // The hand ended by folds when exactly one player is left: five folds among six players count,
    // two players at the showdown do not.
    Summary.IsGameOverByFold = std::ranges::count(Players, false, &HandPlayer::IsFold) == 1;
    if (!Summary.IsGameOverByFold) return;
    for (HandPlayer& player : Players) player.ChangeCardInfo(Summary.BoardLength);
}

int DetailHandInfo::PlayerCount() const {
    // The deal may have reached further than there are rows: four rows whose highest DealOffset is
    // 6 give 6.
    return Players.empty() ? 0 : std::max<int>(static_cast<int>(Players.size()), Players.back().DealOffset);
}

QString DetailHandInfo::HandId() const {
    return Activities.empty() ? Summary.TID : Activities.front().GameId;
}

const HandPlayer* DetailHandInfo::FindPlayer(const QString& name) const {
    // The returned pointer leads into Players and lasts only as long as that vector is left
    // unchanged.
    const auto found = std::ranges::find(Players, name, &HandPlayer::Name);
    return found == Players.end() ? nullptr : &*found;
}

bool DetailHandInfo::IsFold(const QString& name) const {
    return std::ranges::any_of(Players, [&](const HandPlayer& it) { return it.Name == name && it.IsFold && !it.IsMe; });
}

std::vector<HandPlayer> DetailHandInfo::GetPotPlayerList() const {
    std::vector<HandPlayer> rows;
    for (const HandPot& pot : Pots) {
        const size_t first = rows.size();
        for (const HandPlayer& player : Players) {
            // The first pot takes everybody, folded players included; a later one takes only those
            // named in its Users. Each row is a copy, so a player can appear under several pots.
            if (&pot == &Pots.front() || pot.Users.contains(player.Name)) rows.push_back(player);
        }
        // A pot without rows gets no section, since rows[first] would lie past the end.
        if (rows.size() == first) continue;
        rows[first].HasSection = true;
        rows[first].PotId = pot.PotId;
        rows[first].PotMoney = pot.PotMoney;
    }
    return rows;
}

std::vector<HandActivity> DetailHandInfo::GetActivityList() const {
    const auto pots = RoundPot();
    std::vector<HandActivity> rows = Activities;
    size_t section = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A section opens wherever the street's name differs from the row before. For Flop, Turn,
        // Flop there are three sections but only two sets of pots, so the third uses index 1.
        // RoundPot has an entry for each name, so pots is not empty once this loop runs.
        if (i > 0 && rows[i].RoundName == rows[i - 1].RoundName) continue;
        rows[i].HasSection = true;
        rows[i].Board = Summary.Board;
        // A street that comes round again has no pots of its own, and shows the last ones.
        rows[i].Pot = pots.at(std::min(section++, pots.size() - 1));
    }
    return rows;
}

std::vector<std::vector<int64_t>> DetailHandInfo::RoundPot() const {
    OrderedMap<QString, std::map<QString, int64_t>> streets;
    // RoundBetMoney is already a running total, so a player's later row replaces the earlier one:
    // a bet of 100 raised to 300 counts as 300, not 400.
    for (const HandActivity& it : Activities) {
        // What was paid before the first street is the antes.
        streets[it.RoundName][it.Name] =
            CommonUtil::AddAmounts(it.RoundBetMoney, it.RoundName == "Deal" ? it.TotalRoundBet : 0);
    }

    std::vector<std::vector<int64_t>> pots;
    // The total runs on from street to street, because each entry shows everything in the pots by
    // then and not just that street's bets.
    int64_t total = 0;
    for (const auto& bets : streets.Values()) {
        for (const auto& [name, amount] : bets) total = CommonUtil::AddAmounts(total, amount);
        // A bet that nobody called went back to its owner.
        total = std::min(total, Summary.PotMoney);
        pots.push_back(SplitOverPots(total));
    }
    return pots;
}

// Fills the pots in order. With pots of 300 and 200, an amount of 250 gives 250 alone, 300 gives
// 300 without an empty side pot, and 450 gives 300 and 150. Anything beyond the last pot would be
// lost, which the limit in RoundPot prevents.
std::vector<int64_t> DetailHandInfo::SplitOverPots(int64_t amount) const {
    std::vector<int64_t> shares;
    for (const HandPot& pot : Pots) {
        shares.push_back(std::min(amount, pot.PotMoney));
        if (amount <= pot.PotMoney) break;
        amount = CommonUtil::SubtractAmounts(amount, pot.PotMoney);
    }
    return shares;
}

std::optional<QString> DetailHandInfo::GetMyHandPlayerInfo(const QString& gameid) const {
    const auto me = std::ranges::find(Players, true, &HandPlayer::IsMe);
    if (me == Players.end()) return std::nullopt;

    QStringList cards;
    // Each card is written as a JSON string first, so that resultCards becomes a text which itself
    // holds a JSON array.
    for (const QString& card : me->FinalCards()) cards.append(QString::fromUtf8(WriteJson(card)));
    return QString::fromUtf8(WriteJson({{"gameid", gameid},
                                        {"sub_type", EnumName(Summary.SubType)},
                                        {"resultCards", Format("[{0}]", cards.join(", "))},
                                        {"originChip", QString::number(me->OriginChip)},
                                        {"resultChip", QString::number(me->ResultChip)},
                                        {"updatedAt", me->UpdatedAt},
                                        {"isFold", Format("{0}", me->IsFold)}}));
}

}  // namespace Corvane
