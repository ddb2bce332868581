/*
 * Stores the signed-in player's state and raises events from its setters. Clear assigns the
 * members directly, since the setters would notify listeners during a logout. The end of a break
 * and the per-player preference key are computed on demand.
 */
#include "data/player/my_info.h"

#include "data/player/membership_info.h"
#include "data/request_sender.h"
#include "data/texts/time_text.h"

namespace Corvane::DataPool {
namespace {

template <class T>
void Change(T& field, T value, const Event<T>& onChanged) {
    // The field is written before the event goes out, so a listener that calls the getter sees the
    // new value. Setting the same value raises nothing.
    if (std::exchange(field, value) != value) onChanged.Raise(value);
}

}  // namespace

void MyInfo::OnCreateInstance() {
    ProvideRequestSender();
}

void MyInfo::Clear() {
    OTP = ENTER_MTT_ID = 0;
    goldAdCount_ = 0;
    gold_ = ruby_ = 0;
    location_ = CommonDefine::Location::Title;
    avatar_ = kFirstAvatar;
    TagName = UserKey = nick_ = AgentCode = QString();
    AccountCreateTime = kMinDateTime;
}

void MyInfo::SetNick(const QString& nick) {
    Change(nick_, nick, OnNickChanged);
}

void MyInfo::SetAvatar(CommonDefine::AvatarID avatar) {
    const CommonDefine::AvatarID former = std::exchange(avatar_, avatar);
    // Testing the former value is enough: a change to SelectLocalImage is already caught by the
    // first half.
    if (former != avatar || former == CommonDefine::AvatarID::SelectLocalImage) OnAvatarChanged.Raise(avatar);
}

void MyInfo::SetGold(int64_t gold) {
    Change(gold_, gold, OnGoldUpdated);
}

void MyInfo::SetRuby(int64_t ruby) {
    Change(ruby_, ruby, OnRubyUpdated);
}

void MyInfo::SetLocation(CommonDefine::Location location) {
    Change(location_, location, OnLocationUpdate);
}

void MyInfo::SetGoldAdCount(uint16_t count) {
    goldAdCount_ = count;
    OnUpdateGoldAdCount.Raise(count);
}

QString MyInfo::UUID() const {
    return uuid_.isEmpty() ? MembershipInfo::Instance().Accountno : uuid_;
}

DateTime MyInfo::BlockEndTime() const {
    const DateTime midnight = std::chrono::floor<std::chrono::days>(BlockStartTime) + CommonDefine::Day;
    // A break begun at 10:00 runs to midnight, since 16:00 is earlier; one begun at 20:00 runs to
    // 02:00. Midnight is UTC, as IsBlcok compares with UtcNow.
    return std::max(BlockStartTime + 6 * CommonDefine::Hour, midnight);
}

bool MyInfo::IsBlcok() const {
    const DateTime end = BlockEndTime();
    const DateTime now = Clock::UtcNow();
    Debug::LogFormat("IsBlock {0} {1} {2}", CommonUtil::UtcText(end), CommonUtil::UtcText(now), end >= now);
    return end >= now;
}

}  // namespace Corvane::DataPool

QString Corvane::CommonUtil::GetPlayerPrefsKey(const QString& key) {
    // UserKey has to be set first; u1 and sound give u1_sound.
    return DataPool::MyInfo::Instance().UserKey + '_' + key;
}
