#pragma once

#include <QMap>
#include <QStringList>

#include "engine/single_instance.h"

namespace Corvane {

/// The client's local notifications. A desktop keeps neither channels nor schedules for a program, so they are held
/// here.
class NotificationCenter : public SingleInstance<NotificationCenter> {
public:
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    struct Channel {
        QString id;
        QString name;
        QString description;
        Importance importance = Importance::Default;
    };

    /// Replaces a channel of the same id.
    void RegisterChannel(const Channel& channel) { channels.insert(channel.id, channel); }
    void CancelAllScheduled() { scheduled.clear(); }
    void CancelAllDisplayed() { displayed.clear(); }
    void CancelAll() {
        CancelAllScheduled();
        CancelAllDisplayed();
    }

    QMap<QString, Channel> channels;
    QStringList scheduled;
    QStringList displayed;
};

}  // namespace Corvane
