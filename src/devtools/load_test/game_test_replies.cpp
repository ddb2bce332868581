#include "data/channels/channel_info.h"
#include "devtools/load_test/load_test.h"
#include "flow/replies.h"
#include "rules/game_define.h"

namespace Corvane::LOCALTEST {
namespace {

constexpr double kKeepAliveSeconds = 20;
constexpr double kWaitTableRetrySeconds = 2;
constexpr double kEnterRetrySeconds = 1;
constexpr int32_t kMostEnterRetries = 6;

void RefreshCounters() {
    LoadTest::Instance().OnClientChanged.Raise();
}

}  // namespace

bool GameTest::Handle(STOC stoc, const Json& reply) {
    struct Route {
        /// Logged before the handler runs. Either may be missing.
        const char* name = nullptr;
        void (GameTest::*handler)(const Json&) = nullptr;
    };
    using enum STOC;
    static const std::map<STOC, Route> routes{
        {S_LOGIN, {"OnLogin", &GameTest::OnLogin}},
        {S_CREATE_ACCOUNT, {nullptr, &GameTest::OnCreateAccount}},
        {S_AUTH, {nullptr, &GameTest::OnAuth}},
        {S_GET_USER_INFO, {"OnGetUserInfo", &GameTest::OnGetUserInfo}},
        {S_USER_TICKET_ITEM_LIST, {nullptr, &GameTest::OnUserTicketItemList}},
        {S_NOTI_UPDATE_PROPERTY, {}},
        {S_LIVE_WITH_ALARM, {}},

        {S_GET_CHANNEL_LIST, {nullptr, &GameTest::OnGetChannelList}},
        {S_TABLE_LIST_IN_CHANNEL, {nullptr, &GameTest::OnTableListInChannel}},
        {S_JOIN_CHANNEL, {"OnJoinChannel", &GameTest::OnJoinChannel}},
        {S_LEAVE_CHANNEL, {"OnLeaveChannel"}},
        {S_WAIT_TABLE, {"OnWaitTable"}},
        {S_CREATE_TABLE, {"OnCreateTable"}},
        {S_NOTI_SEL_TABLE, {"OnNotiSelTable", &GameTest::OnNotiSelTable}},
        {S_JOIN_TABLE, {"OnJoinTable", &GameTest::OnJoinTable}},
        {S_SITGO_JOIN_TABLE, {"OnJoinTable", &GameTest::OnJoinTable}},
        {S_LEAVE_TABLE, {"OnLeaveTable", &GameTest::OnLeaveTable}},
        {S_SITGO_LEAVE_TABLE, {"OnLeaveTable", &GameTest::OnLeaveTable}},
        {S_SIT_TABLE, {"OnSitTable"}},
        {S_STANDUP_TABLE, {"OnStandUp", &GameTest::OnStandUp}},
        {S_RESOVE_EMPTY_GAME, {"OnResoveEmptyGame"}},
        {S_REBUYIN, {"OnReBuy"}},

        {S_TOURNAMENT_LIST, {nullptr, &GameTest::OnGetChannelList}},
        {S_TOURNAMENT_REG, {"OnMTTReg", &GameTest::OnMTTReg}},
        {S_TOURNAMENT_REG_CANCEL, {"OnMTTUnReg", &GameTest::OnMTTUnReg}},
        {S_TOURNAMENT_ENTER, {"OnMTTEnter", &GameTest::OnMTTEnter}},
        {S_TOURNAMENT_LEAVE, {"OnMTTLeave", &GameTest::OnMTTLeave}},
        {S_TOURNAMENT_REBUY, {"OnReBuy"}},
        {S_TOURNAMENT_NOTI_START, {"OnMTTStart", &GameTest::OnMTTStart}},
        {S_TOURNAMENT_NOTI_CANCEL, {"OnMTTCancel", &GameTest::OnMTTCancel}},
    };

    const auto found = routes.find(stoc);
    if (found == routes.end()) return false;
    const auto& [name, handler] = found->second;
    if (name) Log(name);
    if (handler) (this->*handler)(reply);
    return true;
}

bool GameTest::WasRefused(const Json& reply) const {
    if (IsRefused(reply)) LogWarning(Format("Error {0}", ErrorOf(reply)));
    return IsRefused(reply);
}

// ---- Signing in

void GameTest::OnLogin(const Json& reply) {
    if (WasRefused(reply)) {
        if (ErrorOf(reply) != NetError::CODE::NOT_EXIST_ACCOUNT) return;
        Json data = Identity();
        data.update({{"uuid", UUID}, {"sex", 0}});
        return Send(CTOS::C_CREATE_ACCOUNT, data);
    }
    bool isNumber = false;
    if (const uint32_t otp = FieldOf<QString>(DataOf(reply), "otp").toUInt(&isNumber); isNumber) otp_ = otp;
    SendAuth();
}

void GameTest::OnCreateAccount(const Json& reply) {
    if (!WasRefused(reply)) Login();
}

void GameTest::OnAuth(const Json& reply) {
    if (WasRefused(reply)) return;
    // After a reconnection one is running already.
    liveTimer_.Stop();
    liveTimer_ = InvokeRepeating("SendLiveWithAlarm", kKeepAliveSeconds, kKeepAliveSeconds, [this] {
        Send(CTOS::C_LIVE_WITH_ALARM, {{"tidList", Table_ID}});
    });
    Send(CTOS::C_GET_USER_INFO);
    Send(CTOS::C_USER_TICKET_ITEM_LIST);
    RefreshCounters();
}

void GameTest::OnGetUserInfo(const Json& reply) {
    NickName = FieldOf<QString>(reply.at("data").at("user").at("userInfo"), "nick");
    if (callbackGameConnect_) callbackGameConnect_();
}

void GameTest::OnUserTicketItemList(const Json& reply) {
    if (IsRefused(reply) || !DataOf(reply).contains("list")) return;
    ticketItemList_.clear();
    for (const Json& ticket : DataOf(reply).at("list")) {
        ticketItemList_[FieldOf<uint16_t>(ticket, "itemId")].push_back(FieldOf<int64_t>(ticket, "ticket_id"));
    }
}

// ---- Channels and tables

void GameTest::OnTableListInChannel(const Json& reply) {
    const Json& channels = Optional(DataOf(reply), "group");
    if (!channels.is_array() || channels.empty()) return;
    const Json& tables = Optional(channels.front(), "list");
    if (!tables.is_array() || tables.empty() || !callbackGetTableListInChannel_) return;
    callbackGetTableListInChannel_(FieldOf<QString>(tables.front(), "tid"));
}

void GameTest::OnJoinChannel(const Json& reply) {
    if (WasRefused(reply)) return;
    IsJoinChannel = true;
    Table_ID.isEmpty() ? WaitTable() : JoinTable(FieldOf<QString>(DataOf(reply), "channelUid"), Table_ID);
}

void GameTest::OnNotiSelTable(const Json& reply) {
    const Json& data = reply.at("data");
    if (!Optional(data, "tid").is_null())
        return JoinTable(FieldOf<QString>(data, "cid"), FieldOf<QString>(data, "tid"));
    Log("data[DataFieldDefine.TID] is null");
    retryTimer_ = Invoke("WaitTable", kWaitTableRetrySeconds, [this] {
        LogTick("The Elapsed event was raised at {0}");
        WaitTable();
    });
}

void GameTest::OnJoinTable(const Json& reply) {
    if (WasRefused(reply)) return;
    IsJoinTable = true;
    SitTable(FieldOf<QString>(DataOf(reply), "cid"), FieldOf<QString>(DataOf(reply), "tid"));
    RefreshCounters();
    if (callbackJoinChannel_) callbackJoinChannel_(Table_ID);
}

void GameTest::OnLeaveTable(const Json&) {
    IsJoinTable = false;
    callbackJoinChannel_ = {};
    RefreshCounters();
}

void GameTest::OnStandUp(const Json&) {
    IsSitTable = false;
}

// ---- Tournaments

void GameTest::OnGetChannelList(const Json& reply) {
    const Json& data = reply.at("data");
    DataPool::ChannelInfo::Instance().SetHoldemChannelInfo(FieldOf<NetCommon::HOLDEM_SUB_TYPE>(data, "sub_type"),
                                                           Optional(data, "tmtList"));
    if (--awaitedLists_ == 0 && callbackGetMTTList_) callbackGetMTTList_(reply);
}

void GameTest::OnMTTReg(const Json& reply) {
    IsRegMTT = !WasRefused(reply);
    if (!IsRegMTT) return;
    for (auto& [item, tickets] : ticketItemList_) std::erase(tickets, offeredTicket_);
    RefreshCounters();
}

void GameTest::OnMTTUnReg(const Json& reply) {
    if (WasRefused(reply)) return;
    IsRegMTT = false;
    RefreshCounters();
}

void GameTest::OnMTTEnter(const Json& reply) {
    if (WasRefused(reply)) return;
    const auto seat = FieldOf<int32_t>(reply.at("data").at("playerInfo"), "seatNum");
    Log(EnumName(static_cast<GameDefine::SeatNum>(seat)));
    if (seat > 0) {
        IsEnterMTT = true;
        IsTournamentDrop = false;
        channelID_ = 0;
        retryMTTEnterCount_ = 0;
        retryTimer_.Stop();
        RefreshCounters();
    } else if (retryMTTEnterCount_++ < kMostEnterRetries) {
        Log(Format("seatNum is {0}", seat));
        retryTimer_ = Invoke("MTTEnter", kEnterRetrySeconds, [this] { MTTEnter(); });
    }
}

void GameTest::OnMTTStart(const Json& reply) {
    LoadTest::Instance().MTT_ID = FieldOf<QString>(reply.at("data"), "mtt_id");
    MTTEnter();
}

void GameTest::OnMTTCancel(const Json&) {
    IsEnterMTT = IsRegMTT = false;
    LoadTest::Instance().MTT_ID.clear();
    RefreshCounters();
}

void GameTest::OnMTTLeave(const Json&) {
    IsEnterMTT = IsRegMTT = false;
    MTT_ID.clear();
    RefreshCounters();
}

}  // namespace Corvane::LOCALTEST
