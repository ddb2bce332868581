/*
 * Works out which weeks or months can be asked for, and reads a ranking reply into rows with
 * ranks. PeriodData::List walks back from the current time, one period at a step, until the start
 * date or the limit is reached. RankingInfo::SetData takes the player's own score and rank from
 * the reply, but derives the ranks in the list from the points.
 */
#include "screens/wallet/ranking/ranking_info.h"

#include <QDateTime>

#include "data/fields.h"
#include "data/player/my_info.h"
#include "data/texts/time_text.h"
#include "flow/replies.h"
#include "foundation/ranking.h"

namespace Corvane {
namespace {

using namespace std::chrono;

constexpr size_t kMostWeeks = 52;
constexpr size_t kMostMonths = 12;
constexpr hours kRefreshHour(12);

std::vector<PeriodData> Weeks(DateTime now, DateTime start) {
    const weekday today(floor<days>(now));
    // The difference of weekdays is 0 to 6 days, so this is the Sunday that ends the current ISO
    // week: from a Wednesday it is 4 days on. On Monday at 10:00 it is 6 days on, and the step
    // back by a week gives yesterday, so last week stays the newest until noon.
    DateTime sunday = now + (Sunday - today);
    if (today == Monday && now < floor<days>(now) + kRefreshHour) sunday -= weeks(1);

    std::vector<PeriodData> periods;
    do {
        PeriodData& week = periods.emplace_back();
        // The ISO year may differ from the calendar's: Sunday 3 January 2021 is in week 53 of
        // 2020.
        week.PeriodValue = ToUtc(sunday).date().weekNumber(&week.Year);
        sunday -= weeks(1);
    } while (periods.size() < kMostWeeks && start <= sunday);
    return periods;
}

/// The same day and time a month earlier, or the month's last day when it is shorter.
DateTime MonthBefore(DateTime time) {
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    year_month_day earlier = date - months(1);
    // 31 March gives 31 February, which is not a date, so it becomes the last of February.
    if (!earlier.ok()) earlier = earlier.year() / earlier.month() / last;
    return sys_days(earlier) + (time - day);
}

std::vector<PeriodData> Months(DateTime now, DateTime start) {
    const year_month_day today(floor<days>(now));
    const DateTime refresh = sys_days(today.year() / today.month() / 1) + kRefreshHour;
    Debug::Log(CommonUtil::UtcText(refresh));
    // On 1 May at 09:00 the newest month is still April.
    DateTime moment = now < refresh ? MonthBefore(now) : now;

    std::vector<PeriodData> periods;
    do {
        const year_month_day month(floor<days>(moment));
        periods.push_back({false, int(month.year()), static_cast<int32_t>(unsigned(month.month()))});
        moment = MonthBefore(moment);
    } while (periods.size() < kMostMonths && start <= moment);
    return periods;
}

PopupRankingRanker ReadRanker(const Json& record) {
    const DataPool::MyInfo& me = DataPool::MyInfo::Instance();
    const Fields fields(record);
    PopupRankingRanker ranker;
    fields.Read("nick", ranker.Nick);
    // The standings may be older than the player's last change of avatar.
    ranker.Avatar = ranker.Nick == me.Nick() ? me.Avatar() : fields.Get<CommonDefine::AvatarID>("avata");
    fields.Read("point", ranker.Point);
    // NaN compares false with every number, which would upset the ranking by points.
    if (std::isnan(ranker.Point)) ranker.Point = 0;
    fields.Read("userkey", ranker.UserKey);
    return ranker;
}

}  // namespace

std::vector<PeriodData> PeriodData::List(bool weekly, DateTime now, DateTime start) {
    return weekly ? Weeks(now, start) : Months(now, start);
}

QString PeriodData::ToString() const {
    return Format("{0}{1} {2}{3}", Year % 100, CommonDefine::YEAR(), PeriodValue,
                  Weekly ? CommonDefine::WEEK() : CommonDefine::MONTH());
}

void RankingInfo::SetData(const Json& data) {
    const DataPool::MyInfo& me = DataPool::MyInfo::Instance();
    const Json& mine = Optional(data, "myRank");
    MyRankInfo = {me.Nick(), me.Avatar(), FieldOf<double>(mine, "score"), FieldOf<int32_t>(mine, "rank"), me.UserKey};

    Rankers.clear();
    const Json& list = Optional(data, "list");
    if (!list.is_object()) return;
    for (const Json& entry : list) Rankers.push_back(ReadRanker(Embedded(entry)));
    RankByScore(Rankers, &PopupRankingRanker::Point, [](auto first, auto last, int32_t rank) {
        for (; first != last; ++first) first->Rank = rank;
    });
}

}  // namespace Corvane
