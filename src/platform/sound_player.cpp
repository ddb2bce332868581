/*
 * Plays short WAV resources through a small pool of QSoundEffect voices. Whether a sound is
 * playing is judged by the clock and the file's length, not by the device, so a muted or silent
 * machine reports the same as one with speakers.
 */
#include "platform/sound_player.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QSoundEffect>

#include "engine/log.h"

namespace Corvane {
namespace {

constexpr double kBytesPerSecond = 22'050 * 2;
constexpr qsizetype kMostVoicesPerSound = 4;

}  // namespace

bool SoundController::IsPlaying() const {
    return playing_ && Clock::Now() < playing_->until;
}

void SoundController::Stop() const {
    if (!IsPlaying()) return;
    // The playing state is shared, so a stop through one controller shows in its copies too.
    playing_->until = {};
    if (auto* voice = qobject_cast<QSoundEffect*>(playing_->voice)) voice->stop();
}

SoundController SoundPlayer::Play(const QString& bank, const QString& name) {
    const QFileInfo file(":/assets/sounds/" + bank + '/' + name + ".wav");
    if (!file.exists()) {
        EngineLog::WriteWithTime(LogLevel::Warning, "There is no sound " + bank + '/' + name);
        return {};
    }
    SoundController controller;
    controller.playing_ = std::make_shared<SoundController::Playing>();
    // The length comes from the file size: 88,200 bytes at 44,100 a second last 2 seconds.
    controller.playing_->until = Clock::Now() + FromSeconds(file.size() / kBytesPerSecond);
    if (auto* voice = static_cast<QSoundEffect*>(Voice(file.filePath()))) {
        controller.playing_->voice = voice;
        voice->setVolume(volume_);
        voice->play();
    }
    // Raised even when no voice could be had.
    OnPlay.Raise(name);
    return controller;
}

void SoundPlayer::SetVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    for (auto* voice : voices_.findChildren<QSoundEffect*>()) voice->setVolume(volume_);
}

QObject* SoundPlayer::Voice(const QString& file) {
    if (volume_ == 0) return nullptr;
    // Looked up once, on the first audible sound, and remembered from then on.
    if (!hasOutput_) {
        hasOutput_ = QGuiApplication::platformName() != "offscreen" && !QMediaDevices::audioOutputs().isEmpty();
    }
    if (!*hasOutput_) return nullptr;

    const auto voices = voices_.findChildren<QSoundEffect*>(file);
    for (QSoundEffect* voice : voices) {
        // Voices are found by their object name, the file path, and an idle one is used again.
        // While four play the same file, a fifth request stays silent.
        if (!voice->isPlaying()) return voice;
    }
    if (voices.size() >= kMostVoicesPerSound) return nullptr;
    auto* voice = new QSoundEffect(&voices_);
    voice->setObjectName(file);
    voice->setSource(QUrl("qrc" + file));
    return voice;
}

}  // namespace Corvane
