#pragma once

#include <QString>

#include "engine/clock.h"

namespace Corvane::CommonUtil {

/// "01:02:05" for less than a day, else the number of whole days.
QString ConvertRemainTimeToString(TimeSpan value);
QString ConvertRemainTimeToString(int64_t seconds);

/// "25:02:05": days count as hours, and a negative span has one minus sign in front.
QString HoursMinutesSeconds(TimeSpan span);
/// "02:05": the hours are dropped.
QString MinutesSeconds(TimeSpan span);

/// "2026-01-07 12:00:00", for the log.
QString UtcText(DateTime time);

}  // namespace Corvane::CommonUtil
