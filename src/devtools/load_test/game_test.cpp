#include "devtools/load_test/game_test.h"

#include "data/client_info.h"
#include "devtools/load_test/load_test.h"
#include "engine/random.h"
#include "foundation/convert.h"
#include "foundation/debug.h"
#include "protocol/log_mask.h"
#include "protocol/network_manager.h"

namespace Corvane::LOCALTEST {
namespace {

using NetEvent::CTOS;
using NetEvent::STOC;

constexpr char kPacket[] = "packet";

/// A number, or a code's name.
std::optional<STOC> ParseCode(const QString& text) {
    bool isNumber = false;
    if (const int number = text.toInt(&isNumber); isNumber) return static_cast<STOC>(number);
    if (const auto named = EnumTableOf(STOC{}).ValueOf(text.toStdString())) return static_cast<STOC>(*named);
    return std::nullopt;
}

}  // namespace

// ---- The connection

void GameTest::ConnectServer(const QString& uuid, Action callback) {
    callbackGameConnect_ = std::move(callback);
    const QString address = NetworkManager::SocketAddress();
    if (uuid.isEmpty()) return LogError(Format("ConnectServer - {0} uuid : {1}", address, uuid));
    UUID = uuid;
    Log("Connecting... " + address);

    manager_ = std::make_unique<SocketClient>(address);
    manager_->OnConnect.Add(this, [this] {
        Log(Format("Connected! Manager: {0}", !manager_));
        Login();
    });
    manager_->OnDisconnect.Add(this, [this] { Log(Format("Disconnected! Manager: {0}", !manager_)); });
    manager_->OnError.Add(this, [this](const SocketEvent& event) {
        LogError("Network Error: " + (event.Reason.isEmpty() ? "args is null" : event.Reason));
    });
    manager_->OnEvent.Add(this, [this](const QString& name, const Json& argument) {
        if (name == kPacket) Recv(argument);
    });
}

void GameTest::DisconnectServer() {
    Log("DisconnectServer!");
    if (const auto closing = std::move(manager_)) closing->Close();
    CancelInvoke();
    LoadTest::Instance().OnClientChanged.Raise();
}

void GameTest::Send(CTOS ctos, const Json& data) {
    if (!manager_) return;
    const Json envelope = NetworkManager::Envelope(ctos, data);
    Log(Format("Send - {0}", ctos));
    Log(MaskCredentials(envelope));
    manager_->Emit(kPacket, envelope);
}

void GameTest::Recv(const Json& reply) {
    Log("packet " + MaskCredentials(reply));
    const auto text = CommonUtil::ConvertTo<QString>(Optional(reply, "stoc"));
    const std::optional<STOC> stoc = ParseCode(text);
    if (!stoc) return LogError("Network Recv - Error TryParse " + text);
    if (!Handle(*stoc, reply)) LogError(Format("Network Recv - Error ContainsKey {0}", *stoc));
}

// ---- Signing in

Json GameTest::Identity() const {
    return {{"protocol", DataPool::ClientInfo::Instance().ProtocolVer},
            {"accountSite", NetCommon::ACCOUNT_SITE::OSTREL}};
}

void GameTest::Login() {
    if (!IsTournamentDrop) IsEnterMTT = false;
    if (otp_ != 0) return SendAuth();
    Json data = Identity();
    data.update({{"uuid", UUID}, {"passtoken", ""}, {"info", DataPool::ClientInfo::Instance().Info()}});
    Send(CTOS::C_LOGIN, data);
}

void GameTest::SendAuth() {
    Json data = Identity();
    data.update({{"otp", otp_}, {"uuid", UUID}});
    Send(CTOS::C_AUTH, data);
}

// ---- Channels and tables

void GameTest::JoinChannel(uint32_t channelID, TableCallback callback) {
    if (channelID != channelID_) Table_ID.clear();
    callbackJoinChannel_ = std::move(callback);
    SendJoinChannel(channelID);
}

void GameTest::JoinChannel(uint32_t channelID, const QString& tableID) {
    Table_ID = tableID;
    SendJoinChannel(channelID);
}

void GameTest::SendJoinChannel(uint32_t channelID) {
    channelID_ = channelID;
    Send(CTOS::C_JOIN_CHANNEL, {{"channelID", channelID}, {"bRestore", false}});
}

void GameTest::WaitTable() {
    Send(CTOS::C_WAIT_TABLE, {{"cid", LoadTest::Instance().ChannelID}});
}

void GameTest::JoinTable(const QString& cid, const QString& tid) {
    if (Table_ID.isEmpty()) Table_ID = tid;
    const CTOS join = LoadTest::Instance().IsSitGoChannel() ? CTOS::C_SITGO_JOIN_TABLE : CTOS::C_JOIN_TABLE;
    Send(join, {{"cid", cid}, {"tid", tid}});
}

void GameTest::SitTable(const QString& cid, const QString& tid) {
    const LoadTest& test = LoadTest::Instance();
    if (test.SeatsItsPlayers()) return;
    Send(CTOS::C_SIT_TABLE, {{"cid", cid}, {"tid", tid}, {"seatNum", Random::Range(1, test.MaxPlayer + 1)}});
}

void GameTest::LeaveTable() {
    const LoadTest& test = LoadTest::Instance();
    if (test.IsMTTChannel()) return Send(CTOS::C_TOURNAMENT_LEAVE, {{"mtt_id", test.MTT_ID}, {"tid", Table_ID}});
    Send(test.IsSitGoChannel() ? CTOS::C_SITGO_LEAVE_TABLE : CTOS::C_LEAVE_TABLE, {{"tid", Table_ID}});
}

void GameTest::GetTableListInChannel(uint32_t channelID, TableCallback callback) {
    callbackGetTableListInChannel_ = std::move(callback);
    Send(CTOS::C_TABLE_LIST_IN_CHANNEL, {{"cidArr", Json::array({channelID})}});
}

void GameTest::ResoveEmptyGame() {
    Send(CTOS::C_RESOVE_EMPTY_GAME, {{"tid", Table_ID}, {"bEmpty", ""}});
}

void GameTest::SendReBuy(const Json& offer) {
    if (!IsEnterMTT) Send(CTOS::C_REBUYIN, offer);
}

// ---- Tournaments

void GameTest::GetMTTList(ReplyCallback callback) {
    using enum NetCommon::HOLDEM_SUB_TYPE;
    callbackGetMTTList_ = std::move(callback);
    for (const auto subType : {tournament, gold_tournament}) Send(CTOS::C_TOURNAMENT_LIST, {{"sub_type", subType}});
    awaitedLists_ = 2;
}

int64_t GameTest::TicketFor(uint16_t itemID) const {
    const auto held = ticketItemList_.find(itemID);
    return held == ticketItemList_.end() || held->second.empty() ? 0 : held->second.front();
}

void GameTest::MTTReg(const QString& mttId, int64_t ticketID) {
    if (IsRegMTT) return;
    offeredTicket_ = ticketID;
    Send(CTOS::C_TOURNAMENT_REG, {{"mtt_id", mttId}, {"ticket_id", ticketID}, {"re_entry_seq", 0}});
}

void GameTest::MTTUnReg(const QString& mttId) {
    Send(CTOS::C_TOURNAMENT_REG_CANCEL, {{"mtt_id", mttId}});
}

void GameTest::MTTEnter() {
    if (IsEnterMTT) return;
    MTT_ID = LoadTest::Instance().MTT_ID;
    Send(CTOS::C_TOURNAMENT_ENTER, {{"mtt_id", MTT_ID}, {"re_entry_seq", 0}});
}

// ---- The log

void GameTest::Log(const QString& message) const {
    Debug::LogFormat("{0}({1}) {2}", UUID, NickName, message);
}

void GameTest::LogWarning(const QString& message) const {
    Debug::LogWarningFormat("{0}({1}) {2}", UUID, NickName, message);
}

void GameTest::LogError(const QString& message) const {
    Debug::LogErrorFormat("{0}({1}) {2}", UUID, NickName, message);
}

void GameTest::LogTick(const QString& format) const {
    Log(Format(format, ToUtc(Clock::UtcNow()).toString(Qt::ISODateWithMs)));
}

}  // namespace Corvane::LOCALTEST
