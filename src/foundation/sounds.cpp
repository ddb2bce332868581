/*
 * Plays sounds by database and name, and remembers the controller of the latest Timer sound so
 * that it can be stopped without the caller keeping it.
 */
#include "foundation/sounds.h"

#include "engine/format.h"

namespace Corvane::CommonUtil {
namespace {

struct TimerSound : SingleInstance<TimerSound> {
    SoundController soundController;
};

}  // namespace

SoundController PlaySound(CommonDefine::Sound sound) {
    // The hundreds of a sound's number select its database: 305 / 100 gives database 3.
    return PlaySound(static_cast<CommonDefine::SoundDatabase>(ToNumber(sound) / 100), EnumName(sound));
}

SoundController PlaySound(CommonDefine::SoundDatabase database, const QString& sound) {
    const SoundController controller = SoundPlayer::Instance().Play(EnumName(database), sound);
    if (sound == "Timer") TimerSound::Instance().soundController = controller;
    return controller;
}

void StopSound(const SoundController& controller) {
    controller.Stop();
}

void StopTimerSound() {
    // The exchange leaves an empty controller behind, so a second call does not stop the same
    // sound again.
    std::exchange(TimerSound::Instance().soundController, {}).Stop();
}

}  // namespace Corvane::CommonUtil
