/*
 * Keeps the game settings as text by type, with a copy in the preferences, and converts them to
 * numbers or enumerations when asked. Load fills the map from the preferences or the defaults. Set
 * is the path for a change made on the device: it stores, saves, applies the volume, informs the
 * server where needed and raises the event. SettingSet takes the server's values into memory only.
 * The volume is derived from its setting and recomputed whenever Load or Set changes that.
 */
#include "data/settings/game_setting_info.h"

#include <cmath>

#include "data/fields.h"
#include "data/player/my_info.h"
#include "foundation/utilities.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/sound_player.h"
#include "protocol/messages/user.h"

namespace Corvane::DataPool {
namespace {

using CommonDefine::Default_Percent;
using CommonDefine::Off;
using CommonDefine::On;
using Type = GameSettingInfo::Type;

// Serves both as the starting values and as the list of settings that Load reads. A new type needs
// a row here, or its saved value is not read back.
constexpr std::pair<Type, const char*> kDefaults[] = {
    {Type::SoundEffect, Default_Percent},
    {Type::Voice, On},
    {Type::FourColorCards, Off},
    {Type::CardOpen, "Slide"},
    {Type::ProfilePrivate, Off},
    {Type::AutoRebuy, Default_Percent},
    {Type::PushAlarm, Off},
    {Type::PushAlarm_Night, Off},
    {Type::Baccarat_AutoOpen, On},
    {Type::Baccarat_ShowDetail, Off},
    {Type::ViewBBUnit, Off},
    {Type::TournamentAlarm, On},
    {Type::AutoFocus, On},
};

constexpr char kOffRebuyName[] = "OffRebuyValue";
constexpr float kSilenceInDecibels = -80;
constexpr char kNotificationPermission[] = "android.permission.POST_NOTIFICATIONS";
// Android asks for a runtime permission to post notifications from API level 33 on.
constexpr int kLastLevelWithoutPermission = 32;

QString StorageKey(const auto& name) {
    return CommonUtil::GetPlayerPrefsKey(Format("GameSettings_{0}", name));
}

}  // namespace

GameSettingInfo::GameSettingInfo() : gameSettings_(std::begin(kDefaults), std::end(kDefaults)) {}

void GameSettingInfo::Load() {
    const Preferences& preferences = Preferences::Instance();
    for (const auto& [type, fallback] : kDefaults)
        gameSettings_[type] = preferences.GetString(StorageKey(type), fallback);

    // The sound setting was a switch before it became a level.
    QString& sound = gameSettings_[Type::SoundEffect];
    // Old switch values are turned into levels before the volume is computed, which needs a
    // number. Only memory changes, so this repeats at each load until Set stores a level.
    if (sound == On) sound = Default_Percent;
    if (sound == Off) sound = CommonDefine::Zero;
    SetSoundEffectVolume();

    offRebuyValue_ = preferences.GetString(StorageKey(kOffRebuyName), Default_Percent);
}

void GameSettingInfo::Set(Type type, const QString& value) {
    const QString lowered = value.toLower();
    // An unchanged value ends here without a write, a request or an event, so a listener that sets
    // the same value again causes no loop.
    if (Get(type) == lowered) return;
    // Must run before the new value is stored: going from 80 to 0 remembers 80 as the value to
    // return to.
    if (type == Type::AutoRebuy && lowered == CommonDefine::Zero) SetOffRebuyValue(Get(type));

    gameSettings_[type] = lowered;
    Preferences::Instance().SetString(StorageKey(type), lowered);
    Debug::LogFormat("GameSettingInfo UpdateConfig {0} {1}", type, lowered);

    if (type == Type::SoundEffect) SetSoundEffectVolume();
    // The server takes both settings in one message, so a change to either sends the two, read
    // after the map has been updated.
    if (type == Type::ProfilePrivate || type == Type::AutoRebuy) {
        USER::SettingSet::Instance().Send(IsPublicProfile(), AutoRebuy());
    }
    OnUpdateGameSettingInfo.Raise(type, lowered);
}

// Nothing is saved, sent or raised here; going through Set would send the server's own values back
// to it.
void GameSettingInfo::SettingSet(const Json& info) {
    const Fields fields(info);
    // The server's flag means public and the setting means private, hence the reversal.
    gameSettings_[Type::ProfilePrivate] = fields.Get<bool>("isPublicProfile") ? Off : On;
    fields.Read("autoRebuy", gameSettings_[Type::AutoRebuy]);
}

void GameSettingInfo::SetOffRebuyValue(const QString& value) {
    offRebuyValue_ = value;
    Preferences::Instance().SetString(StorageKey(kOffRebuyName), value);
}

int32_t GameSettingInfo::SoundEffect() const {
    return CommonUtil::ConvertTo<int32_t>(Get(Type::SoundEffect));
}

void GameSettingInfo::SetSoundEffectVolume() {
    const double share = SoundEffect() / 100.0;
    // A level of 100 gives 0 dB and 50 gives about -6 dB. The logarithm has no finite value at 0,
    // so silence has a fixed floor. The sound player gets the linear share instead, held between 0
    // and 1.
    soundEffectVolume_ = share > 0 ? static_cast<float>(20 * std::log10(share)) : kSilenceInDecibels;
    SoundPlayer::Instance().SetVolume(std::clamp(share, 0.0, 1.0));
}

int32_t GameSettingInfo::AutoRebuy() const {
    return CommonUtil::ConvertTo<int32_t>(Get(Type::AutoRebuy));
}

CommonDefine::CardOpenType GameSettingInfo::CardOpenType() const {
    return CommonUtil::ConvertTo<CommonDefine::CardOpenType>(Get(Type::CardOpen));
}

void GameSettingInfo::CheckPermissionPushNotifications() {
    Device& device = Device::Instance();
    const int level = CommonUtil::GetAndroidSDKInt();
    Debug::LogFormat("GameSettingInfo CheckPermissionPushNotifications {0}", level);
    // Set before the request goes out, so it already reads true while the question is on screen.
    IsCheckingPermission = level > kLastLevelWithoutPermission && !device.HasPermission(kNotificationPermission);
    if (!IsCheckingPermission) return;

    Debug::LogFormat("GameSettingInfo {0} is not yet granted", kNotificationPermission);
    device.RequestPermission(
        kNotificationPermission, WhileAlive([this](Device::PermissionAnswer answer) {
            // The names follow the numbering of PermissionAnswer; at throws for an answer beyond
            // them.
            constexpr std::array kOutcomes{"PermissionGranted", "PermissionDenied", "PermissionDeniedAndDontAskAgain"};
            Debug::LogFormat("GameSettingInfo {0} {1}", kNotificationPermission, kOutcomes.at(ToNumber(answer)));
            // Either kind of refusal switches the alarm off through Set, so the change is also
            // saved and announced. A grant leaves the setting as it was.
            if (answer != Device::PermissionAnswer::Granted) Set(Type::PushAlarm, Off);
        }));
}

}  // namespace Corvane::DataPool
