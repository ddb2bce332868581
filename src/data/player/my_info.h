#pragma once

#include "engine/event.h"
#include "foundation/common_define.h"
#include "foundation/vantor_singleton.h"

namespace Corvane::DataPool {

/// The signed-in player. It reads no reply itself: the sign-in and lobby sequences write it.
class MyInfo : public VantorSingleton<MyInfo> {
public:
    /// For a logout; raises nothing.
    void Clear();

    const QString& Nick() const { return nick_; }
    void SetNick(const QString& nick);
    CommonDefine::AvatarID Avatar() const { return avatar_; }
    /// The player's own photo is announced again each time, since it may be another photo.
    void SetAvatar(CommonDefine::AvatarID avatar);
    int64_t Gold() const { return gold_; }
    void SetGold(int64_t gold);
    int64_t Ruby() const { return ruby_; }
    void SetRuby(int64_t ruby);
    CommonDefine::Location Location() const { return location_; }
    void SetLocation(CommonDefine::Location location);
    bool IsInGame() const { return location_ == CommonDefine::Location::Game; }
    uint16_t GoldAdCount() const { return goldAdCount_; }
    /// Announced even when unchanged.
    void SetGoldAdCount(uint16_t count);

    /// The membership account number, unless another identifier has been set.
    QString UUID() const;
    void SetUUID(const QString& uuid) { uuid_ = uuid; }

    DateTime RecommenderInputEndTime() const { return AccountCreateTime + 7 * CommonDefine::Day; }

    /// A break from play lasts six hours, and at least until midnight.
    DateTime BlockEndTime() const;
    /// Goes by the device's clock, not the server's.
    bool IsBlcok() const;

    static constexpr uint16_t Sex = 0;
    /// While it is not 0, signing in again skips the login request. A credential.
    uint32_t OTP = 0;
    QString TagName;
    QString UserKey;
    bool IsReceiveBonus = false;
    QString CountryCode = "HK";
    /// The tournament that the client should offer to enter; 0 for none.
    uint32_t ENTER_MTT_ID = 0;
    QString AgentCode;
    DateTime AccountCreateTime = kMinDateTime;
    DateTime BlockStartTime = kMinDateTime;

    Event<CommonDefine::AvatarID> OnAvatarChanged;
    Event<QString> OnNickChanged;
    Event<int64_t> OnGoldUpdated;
    Event<int64_t> OnRubyUpdated;
    Event<CommonDefine::Location> OnLocationUpdate;
    Event<uint16_t> OnUpdateGoldAdCount;

private:
    void OnCreateInstance() override;

    static constexpr auto kFirstAvatar = CommonDefine::AvatarID::Avatar_Man_1;

    QString nick_;
    QString uuid_;
    CommonDefine::AvatarID avatar_ = kFirstAvatar;
    CommonDefine::Location location_ = CommonDefine::Location::Title;
    int64_t gold_ = 0;
    int64_t ruby_ = 0;
    uint16_t goldAdCount_ = 0;
};

}  // namespace Corvane::DataPool

namespace Corvane::CommonUtil {

/// The preference key under which `key` is stored for the signed-in player.
QString GetPlayerPrefsKey(const QString& key);

}  // namespace Corvane::CommonUtil
