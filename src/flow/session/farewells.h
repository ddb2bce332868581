#pragma once

#include <QString>

#include "engine/clock.h"

/// The popups after which the client cannot go on: it quits when they close.
namespace Corvane::Farewell {

void Show(const QString& message);
/// `reason`, if any, goes on a line of its own.
void ServerUnreachable(const QString& reason = {});
void SignInFailed(const QString& reason);
void Maintenance(const QString& message, DateTime start, DateTime end);

/// "2026-01-07 21:00", in the device's time zone.
QString LocalMinute(DateTime time);

}  // namespace Corvane::Farewell
