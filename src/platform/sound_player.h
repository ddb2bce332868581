#pragma once

#include <QHash>
#include <QPointer>
#include <optional>

#include "engine/clock.h"
#include "engine/event.h"
#include "engine/single_instance.h"

namespace Corvane {

/// One playing of a sound. An empty controller, or one whose sound is over, is harmless.
class SoundController {
public:
    bool IsPlaying() const;
    void Stop() const;

private:
    friend class SoundPlayer;
    struct Playing {
        Uptime until;
        QPointer<QObject> voice;
    };

    std::shared_ptr<Playing> playing_;
};

/// Plays assets/sounds/<bank>/<name>.wav. Without an output device it only keeps the time.
class SoundPlayer : public SingleInstance<SoundPlayer> {
public:
    SoundController Play(const QString& bank, const QString& name);

    /// From 0 to 1; it also reaches the sounds that are playing.
    void SetVolume(double volume);
    double Volume() const { return volume_; }

    /// Gives the sound's name.
    Event<QString> OnPlay;

private:
    QObject* Voice(const QString& file);

    double volume_ = 1;
    std::optional<bool> hasOutput_;
    /// The parent of every voice; each is named after its file and used again once it is silent.
    QObject voices_;
};

}  // namespace Corvane
