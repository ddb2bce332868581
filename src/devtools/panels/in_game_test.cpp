#include "devtools/panels/in_game_test.h"

#include "data/catalog/product_manager.h"
#include "data/channels/channel_info.h"
#include "data/lobby/lobby_state.h"
#include "data/player/membership_info.h"
#include "data/player/my_info.h"
#include "data/settings/game_setting_info.h"
#include "devtools/channel_labels.h"
#include "engine/application.h"
#include "flow/game/game_manager.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/replies.h"
#include "flow/session/membership_manager.h"
#include "flow/session/sequence.h"
#include "foundation/scenes.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/tournament.h"
#include "protocol/web_api.h"
#include "screens/title/title.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertTo;
using DataPool::MembershipInfo;
using DataPool::MyInfo;
using NetCommon::HOLDEM_SUB_TYPE;

constexpr HOLDEM_SUB_TYPE kTournamentLists[]{HOLDEM_SUB_TYPE::tournament, HOLDEM_SUB_TYPE::gold_tournament};

HOLDEM_SUB_TYPE SubTypeOf(uint32_t cid) {
    if (cid / 10'000 == 2) return HOLDEM_SUB_TYPE::baccarrat_gold;
    switch (cid / 100 % 10) {
        case 2: return HOLDEM_SUB_TYPE::omahaRing;
        case 3: return HOLDEM_SUB_TYPE::sitGo;
        case 5: return HOLDEM_SUB_TYPE::friend_;
        default: return HOLDEM_SUB_TYPE::ring;
    }
}

CorvaneEnvironment::ServerZone ZoneOf(int option) {
    using enum CorvaneEnvironment::ServerZone;
    return option == 0 ? Local : option == 2 ? Pro : Dev;
}

}  // namespace

void InGameTest::Awake() {
    ChooseGroup("Ring");
    ForgetDirectJoin();
}

void InGameTest::Start() {
    StartRoutine(StartUp());
}

void InGameTest::OnDestroy() {
    // A Baccarat or friend table never uses the switch up, and it would stop the lobby's joins half way.
    ForgetDirectJoin();
}

void InGameTest::ForgetDirectJoin() {
    if (SequenceLobby::IsActive()) SequenceLobby::Instance().IsDirectJoinTable = false;
}

Routine InGameTest::StartUp() {
    co_await Title::GetIPAddress(Settings::Instance().Text("addressLookupUrl"));
    Translations::Instance().SetLanguage("en");
    DataPool::GameSettingInfo::Instance().Load();
    ProductManager::Instance().ReadDataFile();
    Title::CreateManagers();
    Listen();
    // Or the stored token could arrive after the typed one.
    co_await Until([] { return MembershipInfo::Instance().IsTokenLoaded(); });
    ready = true;
}

void InGameTest::Listen() {
    VantorCallback& lobby = SequenceLobby::Instance().Callback();
    lobby.AddCallback("OnGetChannelList", this, &InGameTest::OnGetChannelList);
    lobby.AddCallback("OnJoinChannel", this, &InGameTest::OnJoinChannel);
    VantorCallback& membership = MembershipManager::Instance().Callback();
    membership.AddCallback("OnAuth", this, &InGameTest::OnAuth);
    membership.AddCallback("OnGetUserInfo", this, &InGameTest::OnGetUserInfo);
    VantorCallback& web = WebAPI::Instance().Callback();
    web.AddCallback("CheckToken", this, &InGameTest::OnCheckToken);
    web.AddCallback("GetMembershipInfo", this, &InGameTest::OnGetMembershipInfo);

    TOURNAMENT::TournamentReg::Instance().AddRecvListener(this, [this](const Json& reply) {
        if (!IsRefused(reply)) SetRegistered(true);
    });
    TOURNAMENT::TournamentRegCancel::Instance().AddRecvListener(this, [this](const Json& reply) {
        if (!IsRefused(reply)) SetRegistered(false);
    });
}

void InGameTest::ChooseGroup(const QString& name) {
    Debug::LogFormat("{0} {1} {1}", name, true);
    group = name;
    channels = ChannelLabels(name);
    channel = 0;
}

// ---- Signing in

void InGameTest::OnClickOnlyGameConnect() {
    CommonUtil::ShowLoading();
    getMTTList_ = false;
    subType_ = SubType::ring;
    channelId_ = 0;
    StartRoutine(Connect());
}

void InGameTest::OnClickGameConnect(bool getMTTList) {
    getMTTList_ = getMTTList;
    SequenceLobby::Instance().IsDirectJoinTable = !tableID().isEmpty();
    channelId_ = ChannelIdOf(channels().value(channel)).toUInt();
    DataPool::LobbyState::Instance().CurrentTab = subType_ = SubTypeOf(channelId_);
    Debug::LogFormat("OnClickGameConnect : {0}", subType_);
    StartRoutine(Connect());
}

Routine InGameTest::Connect() {
    MyInfo::Instance().SetUUID(uuid);
    CorvaneEnvironment::Instance().SetZone(ZoneOf(serverZone));
    MembershipInfo::Instance().SetToken(token);

    Debug::Log(CorvaneEnvironment::Instance().Gateway());
    const HttpResponse response = co_await Title::AskGateway({});
    if (!response.ok) {
        Debug::LogError("InGameTest cannot reach the gateway: " + response.error);
        co_return;
    }
    Debug::Log(QString::fromUtf8(response.body));
    Title::UseAddresses(ReadServerZones(Optional(ParseJson(response.body).value_or(Json()), "serverInfo")));
    token().isEmpty() ? Sequence::Instance().ConnectToServer() : WebAPI::Instance().CheckToken();
}

void InGameTest::OnCheckToken(const Json& answer) const {
    if (answer.is_null()) return;
    if (FieldOf<QString>(answer, "result") == "OK") return WebAPI::Instance().GetMembershipInfo();
    const auto message = FieldOf<QString>(answer, "msg");
    Debug::LogErrorFormat("OnCheckToken Fail {0}", message);
    CommonUtil::ShowPopupOneButton("CheckToken Fail\n" + message);
}

void InGameTest::OnGetMembershipInfo(const Json& answer) const {
    if (answer.is_null()) return;
    // Sequence has heard the answer first, and has stored the profile.
    const auto result = FieldOf<QString>(answer, "result");
    if (result == "OK") return Sequence::Instance().ConnectToServer();
    Debug::LogErrorFormat("OnGetMembershipInfo Fail {0}", FieldOf<QString>(answer, "msg"));
    CommonUtil::ShowPopupOneButton("로그인을 실패했습니다.\n" + result, [] { Application::Instance().Quit(); });
}

void InGameTest::OnAuth() const {
    if (!getMTTList_) return;
    for (const SubType list : kTournamentLists) TOURNAMENT::TournamentList::Instance().Send(list);
}

void InGameTest::OnGetUserInfo(const Json& restoresTables) {
    if (ConvertTo<bool>(restoresTables)) return;
    // From here on the panel plays the lobby's part; only from there does a friend table open its scene.
    MyInfo::Instance().SetLocation(CommonDefine::Location::Lobby);
    if (channelId_ == 0) StartRoutine(LoadLobby());
}

Routine InGameTest::LoadLobby() {
    co_await Until([] { return ProductManager::Instance().ReadComplete(); });
    CommonUtil::LoadLobbyScene();
    CommonUtil::HideLoading();
}

// ---- To a table

void InGameTest::OnGetChannelList(const Json& listed) {
    Debug::Log("OnGetChannelList");
    if (getMTTList_) return ListTournaments(ConvertTo<SubType>(listed));
    if (joinSent_ || GameManager::Instance().IsReconnectGame()) return;
    if (subType_ == SubType::friend_) {
        joinSent_ = true;
        if (friendPass().isEmpty()) return FRIEND::GameCreate::Instance().Send(static_cast<int32_t>(channelId_));
        FRIEND::GameJoin::Instance().Send(friendPass, false);
    } else if (ConvertTo<SubType>(listed) == subType_) {
        joinSent_ = true;
        OnClickJoinChannel();
    }
}

void InGameTest::OnClickJoinChannel() const {
    if (channelId_ == 0) return;
    LOBBY::JoinChannel::Instance().Send(channelId_, false);
    DataPool::LobbyState::Instance().CurrentTab = subType_;
}

void InGameTest::OnJoinChannel(const Json& joined) const {
    if (joined.is_null()) {
        SequenceLobby::Instance().IsDirectJoinTable = false;
        const QString cid = QString::number(channelId_);
        if (subType_ == SubType::sitGo) return LOBBY::SitGoJoinTable::Instance().Send(cid, tableID);
        LOBBY::JoinTable::Instance().Send(cid, tableID);
    } else if (ConvertTo<bool>(joined)) {
        const QString& cid = GameManager::Instance().CID();
        if (subType_ == SubType::baccarrat_gold) return LOBBY::CreateTable::Instance().Send(cid);
        LOBBY::WaitTable::Instance().Send(cid);
    }
}

// ---- To a tournament

void InGameTest::ListTournaments(SubType listed) {
    if (std::ranges::count(kTournamentLists, listed) == 0) return;
    QStringList ids;
    for (const SubType list : kTournamentLists) {
        for (const auto& [id, record] : DataPool::ChannelInfo::Instance().ChannelInfos) {
            if (record->SubType == list) ids.append(id);
        }
    }
    tournaments = ids;
    tournament = 0;
    canRegister = true;
    HoldemDataManager::Instance().SubType = listed;
}

void InGameTest::SetRegistered(bool registered) {
    if (!registered) regMTTID_ = 0;
    isRegistered = registered;
    canRegister = !registered;
}

void InGameTest::OnClickTournamentReg() {
    regMTTID_ = tournaments().value(tournament).toUInt();
    TOURNAMENT::TournamentReg::Instance().Send(regMTTID_, 0, 0);
}

void InGameTest::OnClickTournamentUnReg() const {
    TOURNAMENT::TournamentRegCancel::Instance().Send(regMTTID_);
}

void InGameTest::OnClickTournamentEnter() const {
    TOURNAMENT::TournamentEnter::Instance().Send(regMTTID_, 0);
}

}  // namespace Corvane
