#pragma once

#include <map>

#include "engine/event.h"
#include "foundation/common_define.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane::DataPool {

/// The player's game settings, each a short text stored per player. The server keeps two of them as well: whether the
/// profile is private, and the automatic rebuy. Before the first Load each reads as its default.
class GameSettingInfo : public VantorSingleton<GameSettingInfo> {
public:
    using Type = CommonDefine::GameSettingType;

    GameSettingInfo();

    /// Reads the settings of the player whose user key is in MyInfo.
    void Load();

    const QString& Get(Type type) const { return gameSettings_.at(type); }
    /// Stores the value in lower case, tells the server if it cares, and announces it. The same value does nothing.
    void Set(Type type, const QString& value);
    /// Takes the server's record, in memory only: nothing is stored, sent or announced.
    void SettingSet(const Json& info);

    /// The rebuy level in force before it was switched off.
    const QString& OffRebuyValue() const { return offRebuyValue_; }
    void SetOffRebuyValue(const QString& value);

    /// From 0 to 100.
    int32_t SoundEffect() const;
    /// In decibels.
    float SoundEffectVolume() const { return soundEffectVolume_; }
    /// Works out the level from the setting, and gives it to the sound player.
    void SetSoundEffectVolume();

    /// A percentage; 0 is off.
    int32_t AutoRebuy() const;
    CommonDefine::CardOpenType CardOpenType() const;
    bool IsCardOpenManually() const { return CardOpenType() != CommonDefine::CardOpenType::Off; }
    bool IsPublicProfile() const { return !IsOn(Type::ProfilePrivate); }
    bool IsFourColorCards() const { return IsOn(Type::FourColorCards); }
    bool IsShowBBUnit() const { return IsOn(Type::ViewBBUnit); }
    bool IsBaccaratAutoOpen() const { return IsOn(Type::Baccarat_AutoOpen); }
    bool IsBaccaratShowDetail() const { return IsOn(Type::Baccarat_ShowDetail); }
    bool IsDisableTournamentAlarm() const { return Get(Type::TournamentAlarm) == CommonDefine::Off; }
    bool IsAutoFocusOff() const { return Get(Type::AutoFocus) == CommonDefine::Off; }
    bool IsOn(Type type) const { return Get(type) == CommonDefine::On; }

    /// Asks for the notification permission where the device wants that; a refusal switches PushAlarm off.
    void CheckPermissionPushNotifications();
    /// The permission dialog puts the client in the background, which must not close the connection.
    bool IsCheckingPermission = false;

    Event<Type, QString> OnUpdateGameSettingInfo;

private:
    std::map<Type, QString> gameSettings_;
    QString offRebuyValue_;
    float soundEffectVolume_ = 1;
};

}  // namespace Corvane::DataPool
