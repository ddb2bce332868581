/*
 * Turns the lists received for a tournament into ranked rows and answers questions about them. For
 * a running tournament, the live players are ranked by chips and those who dropped out are ranked
 * below them by time, with their prizes; a list of registered players is ranked by chips alone.
 * Either way the new rows replace the shared list before the event is raised. The player's own
 * rank and the chip figures are worked out from that list on request, so they describe whatever
 * was set last.
 */
#include "data/tournament/tournament_rank_info.h"

#include "data/channels/channel_info.h"
#include "data/fields.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "data/tournament/tournament_prize_info.h"
#include "foundation/convert.h"
#include "foundation/ranking.h"
#include "foundation/terms.h"

namespace Corvane::DataPool {
namespace {

using PrizeList = TournamentPrizeInfo::PrizeList;
using DropTimes = OrderedMap<QString, double>;
/// Gives the value column of the players who share a rank.
using PrizeText = std::function<QString(const TournamentPlayerInfo& first, int32_t rank, int32_t sharers)>;

// Pairs a player with the number to rank by, so that chips and drop times go through the same
// ranking.
struct Contender {
    TournamentPlayerInfo player;
    double score;
};
using Contenders = std::vector<Contender>;

Contender ByChips(TournamentPlayerInfo player) {
    // Read before the player is moved into the result.
    const auto score = static_cast<double>(player.Chip);
    return {std::move(player), score};
}

/// Ranks below the rows already there, highest score first.
void AppendRanked(std::vector<RankInfo>& rows, Contenders contenders, bool drop, const PrizeText& prizeText) {
    // With five live rows already there, the first player who dropped out gets rank 6.
    const auto firstRank = static_cast<int32_t>(rows.size()) + 1;
    RankByScore(
        contenders, &Contender::score,
        [&](auto first, auto last, int32_t rank) {
            // The text has to be made before the loop moves the first player away. Players with
            // equal scores get the same rank and the same text.
            const QString prize = prizeText(first->player, rank, static_cast<int32_t>(last - first));
            for (; first != last; ++first) rows.push_back({std::move(first->player), rank, drop, prize});
        },
        firstRank);
}

std::vector<RankInfo> RankedByChips(Contenders players) {
    std::vector<RankInfo> rows;
    AppendRanked(rows, std::move(players), false, [](const TournamentPlayerInfo& player, int32_t, int32_t) {
        return CommonUtil::GroupedNumber(player.Chip);
    });
    return rows;
}

/// Players who went out together split the money of the places that they cover. Tickets cannot be split.
QString SharedPrizeText(const TournamentChannel& tournament, const PrizeList& prizes, int32_t rank, int32_t sharers) {
    // Ranks count from 1. Below the last paid place the column stays empty.
    if (rank > std::ssize(prizes)) return {};
    const auto& place = prizes[rank - 1];
    // With prizes of 50, 30 and 20, two players sharing rank 2 cover places 2 and 3 and get 25
    // each. Three players sharing rank 3 cover only one paid place, but its 20 is still divided by
    // three.
    const int32_t last = std::min(static_cast<int32_t>(prizes.size()), rank + sharers - 1);
    Debug::LogFormat(
        "GetRankPrize info.IsPrizeTypeTicket: {0} count: {1} rank: {2} rankPrizeList[rank - 1].IsTicket: {3}",
        tournament.IsPrizeTypeTicket(), last, rank, place.IsTicket);
    const QString label = CommonUtil::GetTranslationCommon(2) + ' ';
    if (place.IsTicket) return label + place.PrizeStr;

    int64_t sum = 0;
    for (int32_t covered = rank; covered <= last; ++covered)
        sum = CommonUtil::AddAmounts(sum, prizes[covered - 1].Prize);
    const int64_t share = CommonUtil::RoundHalfToEven(static_cast<double>(sum) / sharers);
    const QString text = label + CommonUtil::ConvertChipToString(share);
    Debug::LogFormat("GetRankPrize prize: {0} prizeSum: {1} {2}", text, sum, share);
    return text;
}

void AppendDropped(std::vector<RankInfo>& rows, const DropTimes& dropTimes, const TournamentChannel& tournament,
                   int64_t totalPrize) {
    // A later phase lists only its qualifiers, but its prizes go by everyone who entered.
    const auto playerCount =
        tournament.MultiPhase < 2 ? static_cast<uint32_t>(rows.size() + dropTimes.size()) : tournament.RegCnt;
    // Needs the live rows to be in place already, as they count toward the players. If the total
    // passed in is below 1, the tournament's own total is used.
    const PrizeList prizes = TournamentPrizeInfo::Instance().GetRankPrizeList(
        tournament.PrizeType, totalPrize >= 1 ? totalPrize : tournament.TotalPrize(), playerCount,
        tournament.PrizeProductUID, tournament.PrizeGtdGroup, tournament.MostPlayers());

    Contenders dropped;
    // The time is the score, so whoever lasted longer ranks higher. These players are made from
    // the nick alone and have no chips, which keeps them out of the chip figures.
    for (const auto& [nick, time] : dropTimes) dropped.push_back({TournamentPlayerInfo(nick), time});
    AppendRanked(rows, std::move(dropped), true, [&](const TournamentPlayerInfo&, int32_t rank, int32_t sharers) {
        return SharedPrizeText(tournament, prizes, rank, sharers);
    });
}

// Keyed by the full nick text, so "Wren" and "Wren_2" are separate entries. Each element of the
// list is itself a piece of JSON text that has to be parsed.
DropTimes ReadDropTimes(const Json& list) {
    DropTimes times;
    for (const Json& text : list) {
        const Json entry = Embedded(text);
        const Fields fields(entry);
        times.Set(fields.Get<QString>("nick"), fields.Get<double>("dropTime"));
    }
    return times;
}

/// Whoever is in both lists has rebought if they have chips, and is out otherwise.
Contenders ReadLivePlayers(const Json& list, DropTimes& dropTimes) {
    Contenders live;
    for (const Json& row : list) {
        auto player = TournamentPlayerInfo::FromRow(row);
        if (player.Chip < 1 && dropTimes.Contains(player.NickData)) continue;
        // Leaves the nick in one list only, so that AppendDropped does not count the player twice.
        // It has to happen before the player is moved.
        dropTimes.Remove(player.NickData);
        live.push_back(ByChips(std::move(player)));
    }
    return live;
}

// Rows without chips are left out, so players who dropped out do not pull the average or the
// minimum down.
std::vector<int64_t> Stacks(const std::vector<RankInfo>& rows) {
    std::vector<int64_t> stacks;
    for (const RankInfo& row : rows) {
        if (row.Chip > 0) stacks.push_back(row.Chip);
    }
    return stacks;
}

}  // namespace

void TournamentRankInfo::SetTournamentRankList(uint32_t mttID, const Json& data) {
    Debug::LogFormat("SetTournamentRankList {0}", mttID);
    MTTID = mttID;
    const TournamentPtr tournament = ChannelInfo::Instance().GetMTTInfo(mttID);
    if (!tournament) return;

    const Fields fields(data);
    const int64_t totalPrize = tournament->TotalPrizeOf(static_cast<double>(fields.Get<int64_t>("prizeSum")));
    Debug::LogFormat("SetTournamentChipRankList TournamentTotalPrize {0} {1} {2} {3}", fields.Get<QString>("prizeSum"),
                     tournament->PrizeSumRate, tournament->Guarantee, totalPrize);
    // Results stay in locals until everything has been read, so a read that throws leaves the
    // previous rows and totals in place.
    const auto liveCount = fields.Get<uint32_t>("liveCnt");
    const auto myNick = fields.Get<QString>("tmt_nick");

    // Comes before the live players, because reading those removes entries from it.
    DropTimes dropTimes = ReadDropTimes(fields.List("dropList"));
    std::vector<RankInfo> rows;
    // The survivors of an ended phase are still in: they go on to the next one.
    if (!tournament->IsFinished() || tournament->NextMTTID != 0) {
        // Skipped once a tournament is over for good: no live rows are there then, and the dropped
        // players are ranked from 1.
        rows = RankedByChips(ReadLivePlayers(fields.List("rankList"), dropTimes));
    }
    if (!dropTimes.empty()) AppendDropped(rows, dropTimes, *tournament, totalPrize);

    tournament->TMT_Nick = myNick;
    TotalPrize = totalPrize;
    LiveCount = liveCount;
    RankInfoList = std::move(rows);
    // Raised last, so that handlers find the rows, the count and the total already matching.
    OnUpdateRankInfoList.Raise();
}

// Everyone registered counts as live here, and there are no dropped players or prizes.
void TournamentRankInfo::SetTournamentRegUserList(uint32_t mttID, const Json& data) {
    Debug::LogFormat("SetTournamentRegUserList {0}", mttID);
    MTTID = mttID;
    const TournamentPtr tournament = ChannelInfo::Instance().GetMTTInfo(mttID);
    if (!tournament) return;

    Contenders players;
    for (const Json& text : Fields(data).List("list")) {
        players.push_back(ByChips(TournamentPlayerInfo::FromRow(Embedded(text))));
    }
    tournament->TMT_Nick = tournament->IsRegistered() ? MyInfo::Instance().Nick() : QString();
    // Counted before the next line moves the players away.
    LiveCount = static_cast<uint32_t>(players.size());
    RankInfoList = RankedByChips(std::move(players));
    OnUpdateRankInfoList.Raise();
}

// Keeps MTTID and raises no event.
void TournamentRankInfo::Clear() {
    RankInfoList.clear();
    TotalPrize = 0;
    LiveCount = 0;
}

// Compares the full nick text, including a re-entry number. The row is returned as a copy, so it
// outlives a change of the list.
std::optional<RankInfo> TournamentRankInfo::MyRankInfo() const {
    if (RankInfoList.empty()) return std::nullopt;
    const QString myNick = ChannelInfo::Instance().GetMyTournamentNick(MTTID);
    const auto mine = std::ranges::find(RankInfoList, myNick, &RankInfo::NickData);
    return mine == RankInfoList.end() ? std::nullopt : std::optional(*mine);
}

// Ranks start at 1, which leaves 0 to mean out or not listed.
int32_t TournamentRankInfo::MyRank() const {
    const auto mine = MyRankInfo();
    return mine && !mine->Drop ? mine->Rank : 0;
}

int64_t TournamentRankInfo::MaxChip() const {
    const auto stacks = Stacks(RankInfoList);
    // The check is needed because the maximum of an empty range is undefined.
    return stacks.empty() ? 0 : std::ranges::max(stacks);
}

int64_t TournamentRankInfo::AvgChip() const {
    const auto stacks = Stacks(RankInfoList);
    if (stacks.empty()) return 0;
    int64_t sum = 0;
    for (const int64_t stack : stacks) sum = CommonUtil::AddAmounts(sum, stack);
    // Stacks of 500 and 301 give 400, as the fraction is cut.
    return sum / std::ssize(stacks);
}

int64_t TournamentRankInfo::MinChip() const {
    const auto stacks = Stacks(RankInfoList);
    return stacks.empty() ? 0 : std::ranges::min(stacks);
}

}  // namespace Corvane::DataPool
