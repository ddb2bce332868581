/*
 * Drives the sign-in as a chain in which each accepted reply sends the next request: Login leads
 * to Auth, Auth to GetUserInfo, and that fills the player's data and hands running tables to the
 * game manager. Refusals end the chain with a farewell, except that an unknown account is created
 * and an ended session is retried through a new login. The OTP kept in MyInfo decides where the
 * chain starts, and retryCount_ limits the retries. Logout, account deletion and the server's own
 * dismissals are handled here too.
 */
#include "flow/session/membership_manager.h"

#include "data/fields.h"
#include "data/player/clear_player_pools.h"
#include "data/player/membership_info.h"
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/popups.h"
#include "data/server_info.h"
#include "data/settings/bet_setting_info.h"
#include "data/settings/game_setting_info.h"
#include "data/texts/time_text.h"
#include "engine/popup_manager.h"
#include "flow/game/game_manager.h"
#include "flow/records/hand_record_manager.h"
#include "flow/session/farewells.h"
#include "flow/session/sequence.h"
#include "flow/social/friend_manager.h"
#include "foundation/popups.h"
#include "foundation/scenes.h"
#include "foundation/terms.h"
#include "protocol/messages/account.h"
#include "protocol/net_error.h"
#include "protocol/network_manager.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertTo;
using CommonUtil::GetTranslationCommon;
using DataPool::MyInfo;
using DataPool::ServerInfo;
using NetError::CODE;

// The count is tested before it is raised, so counts 0 to 10 each allow another login: eleven in a
// row, and the next refusal is shown.
constexpr int32_t kLastRetry = 10;
constexpr double kRetryDelay = 0.5;

CODE ErrorOf(const Json& reply) {
    // Throws when there is no "err", so callers test for the key first.
    const auto code = ConvertTo<CODE>(reply.at("err"));
    Debug::LogWarningFormat("Error {0}", code);
    return code;
}

/// Closes the connection without the disconnect notice, since another popup says why.
void HangUp() {
    // Raised before the disconnect, so whatever reacts to the lost connection finds it set.
    Sequence::Instance().DontShowDisconnectPopup = true;
    NetworkManager::Instance().Disconnect();
}

void ShowRefusal(CODE code) {
    code == CODE::NEED_DESTORY ? Farewell::ServerUnreachable() : Farewell::SignInFailed(EnumName(code));
}

void AbandonChain(const Json& refusal) {
    HangUp();
    Farewell::SignInFailed(EnumName(ErrorOf(refusal)));
}

void StoreLogin(const Fields& data) {
    MyInfo& me = MyInfo::Instance();
    bool isNumber = false;
    // A text that is no number leaves the former OTP in place.
    if (const uint32_t otp = data.Get<QString>("otp").toUInt(&isNumber); isNumber) me.OTP = otp;
    data.Read("tagName", me.TagName);
    if (data.Has("countryCode")) me.CountryCode = data.Get<QString>("countryCode").toUpper();

    ServerInfo& server = ServerInfo::Instance();
    data.Read("startTimeRank_ring", server.StartDateRank_Ring);
    data.Read("startTimeRank_mtt", server.StartDateRank_MTT);
    Debug::LogFormat("DataPool.ServerInfo.Instance.StartDateRank_Ring {0}",
                     CommonUtil::UtcText(server.StartDateRank_Ring));
}

void StorePlayer(const Json& user) {
    const Fields info(user.at("userInfo"));
    const Json& properties = user.at("propertyMap");
    MyInfo& me = MyInfo::Instance();
    info.Read("userkey", me.UserKey);
    me.SetNick(info.Get<QString>("nick"));
    me.SetAvatar(info.Get<CommonDefine::AvatarID>("avata"));
    // The property map is keyed by numbers written as text; a missing amount counts as 0.
    me.SetGold(ConvertTo<int64_t>(Optional(properties, "2")));
    me.SetRuby(ConvertTo<int64_t>(Optional(properties, "3")));
    DataPool::MyItemInfo::Instance().Set(info.Get<bool>("isCreateNick"), properties);

    // Both are stored under the user key.
    DataPool::GameSettingInfo::Instance().Load();
    DataPool::BetSettingInfo::Instance().Load();
}

/// Returns whether the game manager now decides where the player goes.
bool HandOverTables(const Json& restoreInfo) {
    const MyInfo& me = MyInfo::Instance();
    const bool hasTables = restoreInfo.is_object() && !restoreInfo.empty() && !me.IsBlcok();
    // A player who is already in a game goes to the game manager even without tables to restore,
    // and then with an empty Json in place of the list. Tables of a player for whom IsBlcok holds
    // are treated as none.
    if (!hasTables && !me.IsInGame()) return false;
    GameManager::Instance().SetReconnectTableList(hasTables ? restoreInfo.at("myTableInfoArray") : Json());
    return true;
}

void ShowMaintenanceKick(const QString& period) {
    // The push's message carries the period as JSON. Text that does not parse becomes null, and
    // both times then take their default instead of throwing, so the popup still appears.
    const Json times = ParseJson(period.toUtf8()).value_or(Json());
    Farewell::Maintenance(
        GetTranslationCommon(40) + "\n\n" + GetTranslationCommon(41) + '\n' + GetTranslationCommon(161) + '\n',
        ConvertTo<DateTime>(Optional(times, "start")), ConvertTo<DateTime>(Optional(times, "end")));
}

/// Popups outlive the scene, and would greet the next player.
void HideEveryPopup() {
    CommonUtil::HideCurrentVisiblePopup({});
    // Each queued one that goes brings up the next.
    const PopupManager& popups = PopupManager::Instance();
    // The current popup is fetched anew each round, because hiding one changes it. The IsShown
    // test ends the loop at a popup that is queued but not on view.
    while (popups.CurrentQueuedPopup() && popups.CurrentQueuedPopup()->IsShown()) {
        popups.CurrentQueuedPopup()->Hide(true);
    }
}

}  // namespace

void MembershipManager::Awake() {
    ACCOUNT::Destory::Instance().AddRecvListener(this, &MembershipManager::OnDestory);
    ACCOUNT::Login::Instance().AddRecvListener(this, &MembershipManager::OnLogin);
    ACCOUNT::CreateAccount::Instance().AddRecvListener(this, &MembershipManager::OnCreateAccount);
    ACCOUNT::DeleteAccount::Instance().AddRecvListener(this, &MembershipManager::OnDeleteAccount);
    ACCOUNT::Auth::Instance().AddRecvListener(this, &MembershipManager::OnAuth);
    ACCOUNT::GetUserInfo::Instance().AddRecvListener(this, &MembershipManager::OnGetUserInfo);
    DataPool::MembershipInfo::Instance().OnLogoutRequested.Add(this, &MembershipManager::Logout);
}

void MembershipManager::Login() {
    // A nonzero OTP is left from an earlier login, so Auth alone may do. If the server no longer
    // knows that session, OnAuthRefused goes back to a full login.
    MyInfo::Instance().OTP != 0 ? ACCOUNT::Auth::Instance().Send() : ACCOUNT::Login::Instance().Send();
}

void MembershipManager::Logout() {
    Debug::Log("Logout");
    HideEveryPopup();
    // Drops a waiting Relogin, which would otherwise sign the player in again after the logout.
    CancelInvoke();
    retryCount_ = 0;
    GameManager::Instance().Clear();
    FriendManager::Instance().Clear();
    DataPool::ClearPlayerPools();
    HandRecordManager::Instance().Clear();
    // Marked before the connection closes, so whatever hears of the disconnect already finds a
    // logout.
    DataPool::MembershipInfo::Instance().SetLogout(true);
    NetworkManager::Instance().Disconnect();
    CommonUtil::LoadTitleScene();
}

void MembershipManager::OnLogin(const Json& reply) {
    Debug::Log("OnLogin");
    if (reply.contains("err")) {
        const CODE code = ErrorOf(reply);
        // The one refusal that keeps the connection: the chain goes on through CreateAccount,
        // whose success sends Login again.
        if (code == CODE::NOT_EXIST_ACCOUNT) return ACCOUNT::CreateAccount::Instance().Send();
        HangUp();
        return ShowRefusal(code);
    }

    const Fields data(reply.at("data"));
    // A block that still runs stops the chain here: nothing is stored and Auth is not sent. An
    // expiry of 8 January 00:00 makes the notice name 7 January.
    if (const auto expiry = data.Get<DateTime>("blockExpireTime"); Clock::UtcNow() < expiry) {
        Debug::LogFormat("Block {0} {1}", CommonUtil::UtcText(Clock::UtcNow()), CommonUtil::UtcText(expiry));
        // The notice names the last blocked day.
        return CommonUtil::ShowPopupLimitNotice(expiry - CommonDefine::Day, true);
    }
    StoreLogin(data);
    ACCOUNT::Auth::Instance().Send();
    Callback().RaiseCallback("OnLogin", reply);
}

void MembershipManager::OnCreateAccount(const Json& reply) {
    if (reply.contains("err")) return AbandonChain(reply);
    const Json& data = Optional(reply, "data");
    // Only the key's presence counts, not its value. With it the chain ends in a farewell naming
    // the UTC date of expireTime; without it, or without any "data", the new account goes on to
    // Login.
    if (!data.contains("bSelfDelete")) return ACCOUNT::Login::Instance().Send();
    HangUp();
    Farewell::Show(Format(GetTranslationCommon(298),
                          CommonUtil::DateInWords(ToUtc(Fields(data).Get<DateTime>("expireTime")).date())));
}

void MembershipManager::OnAuth(const Json& reply) {
    if (reply.contains("err")) return OnAuthRefused(reply);
    // Cleared on success, so a session that ends later has all its retries again.
    retryCount_ = 0;
    const Fields data(reply.at("data"));
    MyInfo& me = MyInfo::Instance();
    data.Read("isTodayRecv", me.IsReceiveBonus);
    data.Read("agent_code", me.AgentCode);
    data.Read("accountCreateTime", me.AccountCreateTime);
    ServerInfo::Instance().SetServerTime(CommonDefine::Location::Lobby, data.Raw("lobbyTime"));
    data.Read("handMaxChipLimit", ServerInfo::Instance().HandMaxChipLimit);

    ACCOUNT::GetUserInfo::Instance().Send();
    Callback().RaiseCallback("OnAuth", reply);
}

void MembershipManager::OnAuthRefused(const Json& reply) {
    const CODE code = ErrorOf(reply);
    const bool sessionIsOver = code == CODE::SESSION_INVALID_RELOGIN || code == CODE::SESSION_NOT_FOUND_RELOGIN;
    if (!sessionIsOver || retryCount_ > kLastRetry) return ShowRefusal(code);
    // Sends Login and not Auth, because only a login's reply brings a new OTP. The count rises
    // when the delayed call runs, so a logout that cancels it leaves nothing counted.
    Invoke("Relogin", kRetryDelay, [this] {
        ++retryCount_;
        ACCOUNT::Login::Instance().Send();
    });
}

void MembershipManager::OnGetUserInfo(const Json& reply) {
    if (reply.contains("err")) return AbandonChain(reply);
    const Json& data = reply.at("data");
    // Stored before the callback, so its listeners find the player's data and settings in place.
    StorePlayer(data.at("user"));
    // The argument is evaluated first: the tables are with the game manager before a listener
    // hears, through the bool, that it has taken over.
    Callback().RaiseCallback("OnGetUserInfo", HandOverTables(Optional(data, "restoreInfo")));
}

void MembershipManager::OnDeleteAccount(const Json& reply) {
    // Comes before the check, so a refusal frees the screen as well. After a success, the logout
    // waits until the popup is closed.
    CommonUtil::HideLoading();
    if (!reply.contains("err")) CommonUtil::ShowPopupOneButton(GetTranslationCommon(299), [this] { Logout(); });
}

void MembershipManager::OnDestory(const Json& push) {
    using enum NetCommon::DESTORY_TYPE;
    const Fields data(push.at("data"));
    const auto message = data.GetOr<QString>("msg");
    // Has to precede the switch, or it would hide the popup that explains the dismissal.
    CommonUtil::HideCurrentVisiblePopup();
    switch (data.Get<NetCommon::DESTORY_TYPE>("type")) {
        case duplicated: Farewell::Show(GetTranslationCommon(39)); break;
        case server_maintenance: ShowMaintenanceKick(message); break;
        // A ban leads back to the title scene through Logout, while the other types quit the
        // application.
        case admin_ban: CommonUtil::ShowPopupOneButton(GetTranslationCommon(42), [this] { Logout(); }); break;
        default: Farewell::Show(message); break;
    }
    // Runs for each type while its popup is up, which keeps the disconnect notice from covering
    // it. After a ban, Logout disconnects once more when the popup closes.
    HangUp();
    Callback().RaiseCallback("OnDestory", push);
}

}  // namespace Corvane
