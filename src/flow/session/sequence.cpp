/*
 * Keeps one server connection in step with the state of the app: it opens the connection, starts
 * the login once it is up, sends a keep-alive after authentication, and reconnects when the app
 * returns from the background. ConnectToServer leads to OnConnectedToServer and so to the login,
 * whose "OnAuth" starts the keep-alive. appPause_ and DontShowDisconnectPopup decide how a loss is
 * shown to the player, so they have to be set before the connection is closed.
 */
#include "flow/session/sequence.h"

#include "data/fields.h"
#include "data/inbox/gift_info.h"
#include "data/inbox/message_info.h"
#include "data/player/membership_info.h"
#include "data/player/my_info.h"
#include "data/server_info.h"
#include "data/settings/game_setting_info.h"
#include "engine/application.h"
#include "flow/ads_manager.h"
#include "flow/session/farewells.h"
#include "flow/session/membership_manager.h"
#include "flow/social/friend_manager.h"
#include "foundation/popups.h"
#include "platform/preferences.h"
#include "protocol/messages/common.h"
#include "protocol/messages/gift.h"
#include "protocol/messages/user.h"
#include "protocol/network_manager.h"
#include "protocol/web_api.h"
#include "tables/holdem/holdem_table_manager.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using CommonDefine::Location;
using CommonUtil::ConvertTo;
using DataPool::MyInfo;

// Attempt 10 still shows the notice; attempt 11 gives up.
constexpr int kMostAttempts = 10;
constexpr double kKeepAliveInterval = 60;
constexpr char kKeepAlive[] = "SendLiveWithAlarm";
constexpr char kPauseTimeKey[] = "AppPauseTime";
/// After this long in the background the one-time password is no longer trusted.
constexpr TimeSpan kLongPause = 3 * CommonDefine::Hour;

void StorePauseTime() {
    // With its offset, so that a change of time zone or of summer time does not bend the span.
    const QDateTime now = ToLocal(Clock::UtcNow());
    // A plain local time would be written without its offset. This form ends in one, such as
    // +09:00, so TimeSincePause can find the exact moment later.
    Preferences::Instance().SetString(kPauseTimeKey,
                                      now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs));
}

std::optional<TimeSpan> TimeSincePause() {
    const QString stored = Preferences::Instance().GetString(kPauseTimeKey);
    const QDateTime pausedAt = QDateTime::fromString(stored, Qt::ISODateWithMs);
    if (!pausedAt.isValid()) return std::nullopt;
    Debug::Log("AppPauseTime " + stored);
    return Clock::UtcNow() - FromQt(pausedAt);
}

// Empty in the lobby. Elsewhere Hold'em gives its whole TIDList, and another game just the focused
// table.
std::optional<QStringList> TablesInPlay() {
    if (MyInfo::Instance().Location() == Location::Lobby) return std::nullopt;
    const TableFocus& focus = TableFocus::Current();
    return focus.IsGameTypeHoldem() ? HoldemTableManager::Instance().TIDList() : QStringList{focus.TID()};
}

QString ResultOf(const Json& reply) {
    return ConvertTo<QString>(Optional(reply, "result"));
}

}  // namespace

void Sequence::Awake() {
    COMMON::LiveWithAlarm::Instance().AddRecvListener(this, &Sequence::OnLiveWithAlarm);
    ListenForBelongings();
    MembershipManager::Instance().Callback().AddCallback("OnAuth", this, &Sequence::OnAuth);
    MembershipManager::Instance().Callback().AddCallback("OnDestory", this, &Sequence::StopKeepAlive);
    WebAPI::Instance().Callback().AddCallback("CheckToken", this, &Sequence::OnCheckToken);
    WebAPI::Instance().Callback().AddCallback("GetMembershipInfo", this, &Sequence::OnGetMembershipInfo);
    Application::Instance().OnPause.Add(this, &Sequence::OnApplicationPause);
    Application::Instance().OnQuit.Add(this, &Sequence::OnApplicationQuit);
}

Sequence::~Sequence() {
    if (NetworkManager::IsActive()) NetworkManager::Instance().Destroy();
}

// The callbacks capture this, so they must not run once the object is gone; the destructor
// destroys an active network manager.
void Sequence::ConnectToServer() {
    NetworkManager::Instance().Connect([this](const SocketEvent&) { OnConnectedToServer(); },
                                       [this](const SocketEvent& event) { OnDisconnectedFromServer(event); },
                                       [this](const SocketEvent& event) { OnErrorFromServer(event); });
}

void Sequence::OnConnectedToServer() {
    Debug::Log("Connected!");
    DontShowDisconnectPopup = false;
    // At a table the indicator stays until the table has been re-entered.
    if (!MyInfo::Instance().IsInGame()) CommonUtil::HideLoading();
    disconnectPopup_.Hide();
    MembershipManager::Instance().Login();
    Callback().RaiseCallback("OnConnectedToServer");
}

// In the background a loss shows at most the loading indicator. In the foreground a logout or a
// deliberate close shows nothing, and other losses show the notice. In every case the keep-alive
// stops and the hub is raised.
void Sequence::OnDisconnectedFromServer(const SocketEvent& event) {
    Debug::LogFormat("Disconnected! AppPause: {0} packet.Namespace: {1} {2}", appPause_, event.Namespace, event.Reason);
    if (appPause_) {
        if (MyInfo::Instance().Location() != Location::Title) CommonUtil::ShowLoading();
    } else if (!DataPool::MembershipInfo::Instance().Logout() && !DontShowDisconnectPopup) {
        // A socket that the server has closed on purpose makes no attempt to come back.
        const bool closedByServer = event.State == SocketState::Closed && NetworkManager::Instance().IsConnect();
        closedByServer ? GiveUp() : disconnectPopup_.ShowAttempt(1);
    }
    StopKeepAlive();
    Callback().RaiseCallback("OnDisconnectedFromServer");
}

void Sequence::OnErrorFromServer(const SocketEvent& event) {
    Debug::LogErrorFormat("Error SocketState: {0} ReconnectAttempts: {1} Error: {2}", event.State,
                          event.ReconnectAttempts, event.Reason.isEmpty() ? "args[0] is NullOrEmpty" : event.Reason);
    // Background errors stay silent unless the notice is already up, in which case its attempt
    // number moves on.
    if (appPause_ && !disconnectPopup_.IsShown()) return;
    CommonUtil::HideLoading();
    if (event.ReconnectAttempts > kMostAttempts) return GiveUp();
    // An error that reports 0 attempts is shown as attempt 1.
    disconnectPopup_.ShowAttempt(std::max(event.ReconnectAttempts, 1));
}

void Sequence::GiveUp() {
    NetworkManager::Instance().Disconnect();
    disconnectPopup_.ShowGivenUp();
}

void Sequence::OnAuth() {
    USER::SettingGet::Instance().Send();
    USER::PutOnGet::Instance().Send();
    // A reconnection authenticates again; without this, a second timer could run beside the first.
    StopKeepAlive();
    InvokeRepeating(kKeepAlive, kKeepAliveInterval, kKeepAliveInterval, [this] { SendLiveWithAlarm(); });
}

void Sequence::StopKeepAlive() {
    CancelInvoke(kKeepAlive);
}

void Sequence::SendLiveWithAlarm() {
    COMMON::LiveWithAlarm::Instance().Send(TablesInPlay());
}

void Sequence::OnLiveWithAlarm(const Json& reply) {
    Debug::Log("OnLiveWithAlarm");
    if (reply.contains("err")) return;
    const Json& data = reply.at("data");
    const Fields alarm(data.at("alarm"));
    FriendManager& friends = FriendManager::Instance();
    // A list is fetched only when the server counts more than is held here: with 2 requests held,
    // an askCnt of 3 fetches and 2 does not. A lower count fetches nothing either.
    if (friends.FriendAskListCount() < alarm.Get<int32_t>("askCnt")) friends.RecvFriendAskList();
    if (DataPool::GiftInfo::Instance().GiftCount() < alarm.Get<int32_t>("giftCnt")) GIFT::GiftList::Instance().Send();
    if (const auto& mail = DataPool::MessageInfo::Instance(); mail.SystemMsgCount() < alarm.Get<int32_t>("msgCnt")) {
        USER::MsgGetList::Instance().Send(mail.SystemMsgLastID());
    }
    DataPool::ServerInfo::Instance().SetServerTime(Location::Lobby, data.at("lobbyTime"));
}

void Sequence::OnApplicationPause(bool pause) {
    const bool isShowAd = AdsManager::Instance().IsShowAd;
    bool& isCheckingPermission = DataPool::GameSettingInfo::Instance().IsCheckingPermission;
    Debug::LogFormat("OnApplicationPause pause: {0} IsShowAd: {1} IsCheckingPermission: {2}", pause, isShowAd,
                     isCheckingPermission);
    // Set ahead of the early returns, because the socket handlers read it.
    appPause_ = pause;
    if (isCheckingPermission) {
        // The flag survives the pause and is cleared on the return, so a permission prompt passes
        // without touching the connection.
        isCheckingPermission = pause;
        return;
    }
    if (MyInfo::Instance().Location() == Location::Title) return;
    if (!pause) return ReturnFromBackground();
    // Stored for an advert too: without a stored time, the return would not keep the open
    // connection.
    StorePauseTime();
    if (!isShowAd) NetworkManager::Instance().Disconnect();
}

// An absence of exactly 3 hours already counts as long: it drops the one-time password, so that
// Login sends its request again, and it reconnects even after an advert. A shorter one after an
// advert clears IsShowAd and keeps the connection. An unknown absence compares as less than 3
// hours, skips the advert check as well, and reconnects.
void Sequence::ReturnFromBackground() {
    NetworkManager& network = NetworkManager::Instance();
    Debug::LogFormat("OnApplicationPause IsConnect: {0}", network.IsConnect());
    const std::optional<TimeSpan> away = TimeSincePause();
    if (away >= kLongPause) {
        Preferences::Instance().DeleteKey(kPauseTimeKey);
        MyInfo::Instance().OTP = 0;
    } else if (away && std::exchange(AdsManager::Instance().IsShowAd, false)) {
        // The connection stayed open behind the advert.
        return;
    }
    if (network.IsConnect()) network.Disconnect();
    ConnectToServer();
}

void Sequence::OnApplicationQuit() {
    NetworkManager& network = NetworkManager::Instance();
    Debug::LogFormat("OnApplicationQuit IsConnect: {0}", network.IsConnect());
    // Has to precede Disconnect, or the handler of the loss could show the notice while the app
    // closes.
    DontShowDisconnectPopup = true;
    if (network.IsConnect()) network.Disconnect();
}

void Sequence::OnCheckToken(const Json& reply) {
    const QString result = ResultOf(reply);
    if (reply.is_null()) {
        Debug::Log("Sequence OnCheckToken Fail obj is null");
    } else if (result != "OK") {
        Debug::LogFormat("Sequence OnCheckToken Fail {0}", result);
    }
    Callback().RaiseCallback("OnCheckToken", result == "OK");
}

// A failure ends in the farewell and raises nothing. On success the data is stored first, so that
// listeners can read it.
void Sequence::OnGetMembershipInfo(const Json& reply) {
    if (const QString result = ResultOf(reply); result != "OK") {
        Debug::LogFormat("Sequence OnGetMembershipInfo Fail {0}", result);
        return Farewell::SignInFailed(result);
    }
    DataPool::MembershipInfo::Instance().SetInfo(reply.at("data"));
    Callback().RaiseCallback("OnGetMembershipInfo");
}

}  // namespace Corvane
