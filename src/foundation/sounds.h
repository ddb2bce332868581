#pragma once

#include "foundation/common_define.h"
#include "platform/sound_player.h"

namespace Corvane::CommonUtil {

SoundController PlaySound(CommonDefine::Sound sound);
SoundController PlaySound(CommonDefine::SoundDatabase database, const QString& sound);
void StopSound(const SoundController& controller);
/// Stops the last Timer sound that was started.
void StopTimerSound();

}  // namespace Corvane::CommonUtil
