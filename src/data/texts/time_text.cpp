/*
 * Writes time spans as clock text, or as a translated count of days once a span reaches a full
 * day.
 */
#include "data/texts/time_text.h"

#include "foundation/common_define.h"
#include "foundation/terms.h"

namespace Corvane::CommonUtil {

QString ConvertRemainTimeToString(TimeSpan value) {
    // A time that has already passed shows as zero, not with a minus sign.
    if (value < CommonDefine::Day) return HoursMinutesSeconds(std::max(value, TimeSpan::zero()));
    return Format(GetTranslationCommon(7), value / CommonDefine::Day);
}

QString ConvertRemainTimeToString(int64_t seconds) {
    constexpr int64_t kLongest = TimeSpan::max() / CommonDefine::Second;
    // Clamped before the multiplication, which would otherwise overflow TimeSpan for a huge number
    // of seconds.
    return ConvertRemainTimeToString(std::clamp<int64_t>(seconds, 0, kLongest) * CommonDefine::Second);
}

QString HoursMinutesSeconds(TimeSpan span) {
    // The sign is written once here, as MinutesSeconds drops it.
    return Format("{0}{1:02}:{2}", span < TimeSpan::zero() ? "-" : "", abs(span) / CommonDefine::Hour,
                  MinutesSeconds(span));
}

QString MinutesSeconds(TimeSpan span) {
    const int64_t seconds = abs(span) / CommonDefine::Second;
    return Format("{0:02}:{1:02}", seconds / 60 % 60, seconds % 60);
}

QString UtcText(DateTime time) {
    return ToUtc(time).toString("yyyy-MM-dd HH:mm:ss");
}

}  // namespace Corvane::CommonUtil
