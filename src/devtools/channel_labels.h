#pragma once

#include <QStringList>

namespace Corvane {

/// The panels name channels without asking the server: "Ring-1:10101", "Ring-2:10102" and so on. The groups are "Ring",
/// "Omaha", "SitGo", "AnteRing", "Baccarat" and "Friend".
QStringList ChannelLabels(const QString& group);

/// What stands after the colon.
inline QString ChannelIdOf(const QString& label) {
    return label.section(':', 1, 1);
}

}  // namespace Corvane
