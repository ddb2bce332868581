#pragma once

#include <QObject>

namespace Corvane {

/// Keeps the screen from dimming or locking for as long as `owner` lives. On a desktop without a screen saver service
/// it does nothing.
void KeepScreenAwake(QObject* owner, const QString& reason);

}  // namespace Corvane
