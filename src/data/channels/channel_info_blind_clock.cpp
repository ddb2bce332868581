// A tournament's blind level, worked out from its start, the length of its levels and the hourly breaks.
#include "data/catalog/in_app_product_info.h"
#include "data/channels/channel_info.h"
#include "data/server_info.h"
#include "data/texts/time_text.h"

namespace Corvane::DataPool {
namespace {

using CommonUtil::UtcText;

// Minute 55 of the hour that holds the time: 14:20 gives 14:55, and so does 14:58, so the result
// can lie before the time.
DateTime BreakInHourOf(DateTime time) {
    return std::chrono::floor<std::chrono::hours>(time) + ChannelInfo::StartBreakMin;
}

/// Steps from the end of one level to the end of the next.
struct LevelWalk {
    // The start stands for the end of a level 0, so the first step lands on the end of level 1.
    explicit LevelWalk(const TournamentChannel& tournament)
        : length(tournament.BlindUpMin), end(tournament.StartTime), breakStart(BreakInHourOf(end)) {}

    DateTime BreakEnd() const { return breakStart + ChannelInfo::BreakTime; }

    // A level that reaches the break grows by its five minutes. With ten-minute levels from 14:00,
    // the sixth would end at 15:00, past 14:55, so it ends at 15:05 and the next break is 15:55.
    void Step() {
        end += length;
        if (end < breakStart) return;
        end += ChannelInfo::BreakTime;
        breakStart = BreakInHourOf(end);
    }

    std::chrono::minutes length;
    // Declared before breakStart, because the constructor works that out from it.
    DateTime end;
    /// The next break that no level has been lengthened by.
    DateTime breakStart;
};

uint16_t LastLevel(const TournamentChannel& tournament) {
    return InAppProductInfo::Instance().GetLastHandSeq(tournament.BlindUpGroup);
}

}  // namespace

// Counts level ends until one is not yet past. An unknown tournament gives 0, which is no level.
uint16_t ChannelInfo::GetCurrentBlindLevel(uint32_t mttID) const {
    const TournamentPtr tournament = GetMTTInfo(mttID);
    if (!tournament) return 0;
    const DateTime now = ServerInfo::Instance().ServerTimeNow();
    const uint16_t last = LastLevel(*tournament);

    LevelWalk walk(*tournament);
    uint16_t level = 1;
    for (; level < last; ++level) {
        walk.Step();
        Debug::LogFormat("GetCurrentBlindLevel: {0} {1} {2} {3}", level, UtcText(walk.end), UtcText(walk.breakStart),
                         UtcText(walk.BreakEnd()));
        // An end equal to now still belongs to the ending level. Ten-minute levels from 14:00 make
        // 14:25 level 3; if no end fits, the last level stays.
        if (walk.end >= now) break;
    }
    Debug::LogFormat("GetCurrentBlindLevel: {0} {1} {2}", level, UtcText(walk.end), tournament->BlindUpMin);
    return level;
}

DateTime ChannelInfo::GetNextBlindUpTime(uint32_t mttID, uint16_t curBlindLv) const {
    Debug::LogFormat("GetNextBlindUpTime: curBlindLv: {0}", curBlindLv);
    const DateTime now = ServerInfo::Instance().ServerTimeNow();
    const TournamentPtr tournament = GetMTTInfo(mttID);
    if (!tournament) return now;
    const uint16_t last = LastLevel(*tournament);

    LevelWalk walk(*tournament);
    DateTime levelsBreak, plainEnd;
    uint16_t level = 0;
    do {
        // Kept before the step, which may move on to the next break.
        levelsBreak = walk.breakStart;
        plainEnd = walk.end + walk.length;
        // The last level ends the walk, even for a higher curBlindLv, and gets no break.
        if (++level >= last) {
            walk.end = plainEnd;
            break;
        }
        walk.Step();
        Debug::LogFormat("GetNextBlindUpTime: blindLv: {0} now: {1} startBT: {2} endBT: {3} next: {4} BlindUpMin: {5}",
                         level, UtcText(now), UtcText(walk.breakStart), UtcText(walk.BreakEnd()), UtcText(walk.end),
                         tournament->BlindUpMin);
    } while (level < curBlindLv);

    Debug::LogFormat("GetNextBlindUpTime: {0} {1} {2} {3}", level, UtcText(walk.end), tournament->BlindUpMin,
                     UtcText(plainEnd));
    // In the example above, level 6 gives 15:00 when asked at 14:52, but 15:05 from 14:55 on.
    return now < levelsBreak && now <= plainEnd ? plainEnd : walk.end;
}

}  // namespace Corvane::DataPool
