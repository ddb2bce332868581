/*
 * Pins down the text that the client's requests put on the wire. The table kSends pairs a call
 * with the request code and the data that it must produce; the first test runs through it against
 * a ScriptedServer and compares each packet as a string, so key order and number form count as
 * much as the values. What a message does not get from its arguments comes from RequestContext,
 * which has to be filled before the first send. Two further tests cover sends that are dropped and
 * the order of the events around a send.
 */
#include "foundation/common_define.h"
#include "foundation/corvane_environment.h"
#include "protocol/messages/account.h"
#include "protocol/messages/common.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/game.h"
#include "protocol/messages/gift.h"
#include "protocol/messages/japan.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/record.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/tournament.h"
#include "protocol/messages/user.h"
#include "protocol/network_manager.h"
#include "protocol/request_context.h"
#include "support/client_test.h"
#include "support/scripted_server.h"
#include "support/serve_events.h"

namespace Corvane {
namespace {

using namespace NetCommon;
using namespace GAME::BACCARAT;
using namespace GAME::HOLDEM;
using namespace TOURNAMENT;

// A send and the packet that it has to produce. A message has several rows where its arguments
// change the data: LiveWithAlarm writes null without a list but [] for an empty one, JoinChannel
// takes 101 as a number or as text, and TournamentEnter turns both 12345 and 12345.0 into the text
// "12345". Other rows hold conversions that are easy to break: the pass "004512" goes out as the
// number 4512, MissionGetBonus sends true as 1 and false as 2, and RankList writes week 37 into
// both month and week.
struct Case {
    // A plain function pointer, which a lambda without captures converts to. The call runs only
    // when the test reaches the row, after the context is filled, and not while the table is built
    // at program start.
    void (*send)();
    int ctos;
    // The JSON text of the data member, compared character by character, so spacing and key order
    // have to match what the client writes. The word null stands for a request without data, as
    // for GetUserInfo. Types matter too: userBuyin is the text "1500", while betMoney is a bare
    // number, 9000000000000, which does not fit into 32 bits. Where a value is itself JSON, as the
    // content of a chat message, its quotes are escaped.
    const char* data;
};

// Wraps a call in a lambda that captures nothing, so the arguments have to be literals or
// constants. It is variadic because braces do not protect commas from the preprocessor: the list
// {1, 2, 3} arrives as three pieces, and __VA_ARGS__ puts them together again. With no arguments
// after the message, it becomes a plain Send(), which then uses the defaults.
#define SEND(Message, ...) [] { Message::Instance().Send(__VA_ARGS__); }

// clang-format off
const Case kSends[] = {
    {SEND(ACCOUNT::Login), 11,
     R"({"protocol":"7","accountSite":3,"uuid":"U1","passtoken":"secret","info":{"udid":"D1"}})"},
    {SEND(ACCOUNT::Login, "U2"), 11, R"({"protocol":"7","accountSite":3,"uuid":"U2","passtoken":"secret"})"},
    {SEND(ACCOUNT::Auth), 13, R"({"protocol":"7","accountSite":3,"otp":4000000000,"uuid":"U1","ip":"10.0.0.1"})"},
    {SEND(ACCOUNT::CreateAccount), 12,
     R"({"protocol":"7","userSerial":55,"accountSite":3,"uuid":"U1","sex":0,"email":"a@b.c","path":"web",)"
     R"("device_os":"Android"})"},
    {SEND(ACCOUNT::GetUserInfo), 17, "null"},
    {SEND(ACCOUNT::SetLoseChipInfo, 2), 725, R"({"limit_chip_id":2})"},
    {SEND(ACCOUNT::SetSelfBlock, 30), 726, R"({"block_day":30})"},

    {SEND(COMMON::AnnounceList, 0), 706, R"({"reqPage":0})"},
    {SEND(COMMON::AnnounceDetail, 9), 716, R"({"id":9})"},
    {SEND(COMMON::LiveWithAlarm, std::nullopt), 510, R"({"tidList":null})"},
    {SEND(COMMON::LiveWithAlarm, QStringList()), 510, R"({"tidList":[]})"},
    {SEND(COMMON::LiveWithAlarm, QStringList({"a", "b"})), 510, R"({"tidList":["a","b"]})"},
    {SEND(COMMON::UserProfile, "10045"), 705, R"({"isMy":1,"targetUserkey":10045})"},
    {SEND(COMMON::UserProfile, "10046"), 705, R"({"isMy":0,"targetUserkey":10046})"},

    {SEND(LOBBY::CreateTable, "5"), 54, R"({"cid":"5"})"},
    {SEND(LOBBY::GetChannelList, HOLDEM_SUB_TYPE::free_ring), 50, R"({"sub_type":6})"},
    {SEND(LOBBY::JoinChannel, 101, true), 51, R"({"channelID":101,"bRestore":true})"},
    {SEND(LOBBY::JoinChannel, "101"), 51, R"({"channelID":101,"bRestore":false})"},
    {SEND(LOBBY::JoinChannel, "nonsense", true), 51, R"({"channelID":0,"bRestore":true})"},
    {SEND(LOBBY::JoinTable, "5", "t"), 53, R"({"cid":"5","tid":"t"})"},
    {SEND(LOBBY::LeaveChannel, "5"), 59, R"({"cid":"5"})"},
    {SEND(LOBBY::LeaveTable, "t"), 58, R"({"tid":"t"})"},
    {SEND(LOBBY::RankList, RANK_PERIOD_TYPE::week, HOLDEM_SUB_TYPE::tournament, 2024, 37), 709,
     R"({"periodType":1,"sub_type":4,"key":{"year":2024,"month":37,"week":37}})"},
    {SEND(LOBBY::SitGoJoinTable, "5", "t"), 401, R"({"cid":"5","tid":"t"})"},
    {SEND(LOBBY::SitGoLeaveTable, "t"), 403, R"({"tid":"t"})"},
    {SEND(LOBBY::TableListInChannel, {}), 61, R"({"cidArr":[]})"},
    {SEND(LOBBY::TableResults, {"B1", "B2"}), 1006, R"({"tids":["B1","B2"]})"},
    {SEND(LOBBY::WaitMoveTable, "5"), 60, R"({"cid":"5"})"},
    {SEND(LOBBY::WaitTable, "5"), 52, R"({"cid":"5"})"},
    {SEND(LOBBY::WeekBonusGain, 3), 720, R"({"targetSeq":3})"},

    {SEND(TournamentAddOn, 8, 77), 509, R"({"mtt_id":8,"ticket_id":77})"},
    {SEND(TournamentChipRankList, 8), 506, R"({"mtt_id":8})"},
    {SEND(TournamentEnter, 12345, 0), 505, R"({"mtt_id":"12345","re_entry_seq":0})"},
    {SEND(TournamentEnter, 12345.0, 1), 505, R"({"mtt_id":"12345","re_entry_seq":1})"},
    {SEND(TournamentGetPlayerTID, 8), 528, R"({"mtt_id":8})"},
    {SEND(JoinTournament, {8}), 519, R"({"mtt_list":[8]})"},
    {SEND(TournamentLeave, 8, "t"), 512, R"({"mtt_id":8,"tid":"t"})"},
    {SEND(TournamentList, HOLDEM_SUB_TYPE::gold_tournament), 500, R"({"sub_type":8})"},
    {SEND(TournamentLobbyTablePlayerList, 8, "t"), 520, R"({"mtt_id":8,"tid":"t"})"},
    {SEND(TournamentMyChipRank, 8, "Ada"), 514, R"({"mtt_id":8,"tmt_nick":"Ada"})"},
    {SEND(TournamentObserverEnter, 8, "t"), 524, R"({"mtt_id":8,"tid":"t"})"},
    {SEND(TournamentObserverLeave, 8, "t"), 525, R"({"mtt_id":8,"tid":"t"})"},
    {SEND(TournamentPrizeAmount, 8), 507, R"({"mtt_id":8})"},
    {SEND(TournamentRebuy, 8), 508, R"({"mtt_id":8,"ticket_id":0})"},
    {SEND(TournamentReg, 8, 77, 3), 503, R"({"mtt_id":8,"ticket_id":77,"re_entry_seq":3})"},
    {SEND(TournamentRegCancel, 8), 504, R"({"mtt_id":8})"},
    {SEND(TournamentRegCancelPreInfo, 8), 521, R"({"mtt_id":8})"},
    {SEND(TournamentRegUserList, 8), 523, R"({"mtt_id":8})"},
    {SEND(TournamentShotClockInfo, 8), 527, R"({"mtt_id":8})"},
    {SEND(TournamentShotClockUse, 8, "t"), 526, R"({"mtt_id":8,"tid":"t"})"},
    {SEND(TournamentStateList, {1, 2, 3}), 501, R"({"mtt_ids":[1,2,3]})"},
    {SEND(TournamentTableList, 8), 517, R"({"mtt_id":8})"},

    {SEND(GAME::ReserveSeat, "5", "t", 2, true), 62, R"({"cid":"5","tid":"t","seatNum":2,"bOn":true})"},
    {SEND(GAME::SitTable, "5", "t", 2), 56, R"({"cid":"5","tid":"t","seatNum":2})"},
    {SEND(GAME::SitTableForReserve, "5", "t", 2, 1500), 63, R"({"cid":"5","tid":"t","seatNum":2,"userBuyin":"1500"})"},
    {SEND(BetAllIn, "t"), 203, R"({"tid":"t"})"},
    {SEND(BetCall, "t"), 201, R"({"tid":"t"})"},
    {SEND(BetCheck, "t"), 202, R"({"tid":"t"})"},
    {SEND(BetFold, "t"), 204, R"({"tid":"t"})"},
    {SEND(BetRace, "t", 9'000'000'000'000), 200, R"({"tid":"t","betMoney":9000000000000})"},
    {SEND(CardOpen, "t"), 515, R"({"tid":"t"})"},
    {SEND(ReBuyIn, {{"tid", "t"}, {"amount", 70.0}, {"odd", nullptr}}), 205, R"({"tid":"t","amount":70,"odd":null})"},
    {SEND(ResoveEmptyGame, "t", true), 511, R"({"tid":"t","bEmpty":true})"},
    {SEND(WaitBigBlind, "t", false), 516, R"({"tid":"t","bWait":false})"},
    {SEND(Bet, BACCARRAT_BET_TYPE::side_tie, 500), 1000, R"({"tid":"now","type":3,"chip":500})"},
    {SEND(BetComplete), 1002, R"({"tid":"now"})"},
    {SEND(BetPass), 1007, R"({"tid":"now"})"},
    {SEND(BetReset), 1001, R"({"tid":"now"})"},
    {SEND(CardManualOpen, BACCARRAT_CARD_IDX::banker_2, 1, 0.25f, false), 1004,
     R"({"tid":"now","card_idx":22,"dir":1,"val":0.25,"isDone":false})"},
    {SEND(CardManualOpen, BACCARRAT_CARD_IDX::player_1, 4, 0, true), 1004,
     R"({"tid":"now","card_idx":11,"dir":4,"val":0,"isDone":true})"},
    {SEND(CardStandChange, BACCARRAT_CARD_IDX::player_3, true), 1003, R"({"tid":"now","card_idx":13,"stand_type":2})"},
    {SEND(CardStandChange, BACCARRAT_CARD_IDX::player_3, false), 1003, R"({"tid":"now","card_idx":13,"stand_type":1})"},
    {SEND(Cheat, {"9S", "KD"}, {"2C"}), 1005, R"({"tid":"now","pc":["9S","KD"],"bc":["2C"]})"},

    {SEND(USER::AdGetBonus, AD_BONUS_TYPE::ad_gold), 733, R"({"ad_type":2})"},
    {SEND(USER::AvatarSet, 4), 701, R"({"avata":4})"},
    {SEND(USER::Chat, CHAT_TYPE::emotion, 7), 715, R"({"tid":"now","chatType":2,"toUser":"Ada","content":"{\"id\":7}"})"},
    {SEND(USER::CreateNick, "에이다"), 14, R"({"nick":"에이다"})"},
    {SEND(USER::GetGameTableInfo, "t"), 55, R"({"tid":"t"})"},
    {SEND(USER::GoldProfile, "12"), 723, R"({"tid":"now","targetUserkey":12})"},
    {SEND(USER::MissionGetBonus, true, {1}), 708, R"({"m_type":1,"midArr":[1]})"},
    {SEND(USER::MissionGetBonus, false, {101, 102}), 708, R"({"m_type":2,"midArr":[101,102]})"},
    {SEND(USER::MsgDeleteSingle, 6), 730, R"({"msg_id":6})"},
    {SEND(USER::MsgGetList, 0), 728, R"({"msg_id":0,"list_cnt":10})"},
    {SEND(USER::MsgGetText, 6), 729, R"({"msg_id":6})"},
    {SEND(USER::NickChange, true, "Bo"), 700, R"({"isTicket":true,"nick":"Bo"})"},
    {SEND(USER::NickUniqCheck, "Bo"), 718, R"({"nick":"Bo"})"},
    {SEND(USER::PutOnGet), 703, R"({"type":1})"},
    {SEND(USER::PutOnSet, 1, CommonDefine::CardItemID{11}), 704, R"({"type":1,"itemId":11})"},
    {SEND(USER::RecommendAgentReg, "X"), 801, R"({"agent_code":"X"})"},
    {SEND(USER::SettingSet, false, 50), 713, R"({"isPublicProfile":0,"autoRebuy":50})"},
    {SEND(USER::WheelDo, 111), 710, R"({"pid":111})"},

    {SEND(SHOP::BillingStart, 12), 100, R"({"shop_id":12,"market":21})"},
    {SEND(SHOP::BuyAction, true, PROPERTY_TYPE::free_action_rose, "Bo"), 103,
     R"({"tid":"now","isTicket":true,"action_id":103,"toUser":"Bo"})"},
    {SEND(SHOP::BuyBilling, "p", "a", "r"), 101, R"({"paymentID":"p","auth_token":"a","receipt":"r"})"},
    {SEND(SHOP::BuyShop, 12), 102, R"({"shop_id":12})"},
    {SEND(SHOP::DebugBilling, "12"), 900, R"({"shop_id":12,"market":1})"},
    {SEND(SHOP::MoveChipSafe, "10045", "5000"), 113, R"({"userkey":"10045","chip":"5000"})"},
    {SEND(SHOP::MoveGoldSafe, "10045", "5000"), 109, R"({"targetKey":10045,"gold":"5000"})"},
    {SEND(SHOP::PushChipSafe, "1250"), 111, R"({"chip":"1250"})"},
    {SEND(SHOP::PushGoldSafe, "1250"), 106, R"({"gold":"1250"})"},
    {SEND(SHOP::RefillFreeMoney, PROPERTY_TYPE::gold), 727, R"({"pid":2})"},
    {SEND(SHOP::TakeChipSafe, "1250"), 112, R"({"chip":"1250"})"},
    {SEND(SHOP::TakeGoldSafe, "1250"), 107, R"({"gold":"1250"})"},

    {SEND(FRIEND::AddFriendAsk, "12"), 304, R"({"targetUserkey":12})"},
    {SEND(FRIEND::FriendAskAllow, 3), 305, R"({"frid":3})"},
    {SEND(FRIEND::FriendAskRefuse, 3), 306, R"({"frid":3})"},
    {SEND(FRIEND::FriendDel, 3), 301, R"({"fid":3})"},
    {SEND(FRIEND::GameCreate, 5), 309, R"({"cid":5})"},
    {SEND(FRIEND::GameJoin, "004512"), 310, R"({"pass":4512,"bRestore":false})"},
    {SEND(FRIEND::SearchUser, "Bo"), 300, R"({"nick":"Bo"})"},
    {SEND(FRIEND::SendToFriend, 3), 351, R"({"fid":3})"},
    {SEND(GIFT::CheckTransferMoney, 2, "Bo"), 735, R"({"check_type":2,"check_data":"Bo"})"},
    {SEND(GIFT::CouponReg, "GIFT1"), 802, R"({"coupon_uid":"GIFT1"})"},
    {SEND(GIFT::DelGift, 4), 355, R"({"ugid":4})"},
    {SEND(GIFT::GainAndSendGift, 4), 353, R"({"ugid":4})"},
    {SEND(GIFT::GainGift, 4), 352, R"({"ugid":4})"},
    {SEND(GIFT::TransferMoney, "12", 500), 736, R"({"userkey":"12","pid":2,"amount":500})"},
    {SEND(JAPAN::ZRMMemberValidation, "a@b.c", 100), 1110, R"({"zrm_email":"a@b.c","zrm_point":100})"},
    {SEND(JAPAN::ZRMRubyCouponActivation, 6), 1111, R"({"cpn_id":6})"},

    {SEND(RECORD::HandInfoPage, "t-1"), 602, R"({"gameid":"t-1"})"},
    {SEND(RECORD::HandUserFavoriteDel, R"({ "a": 1 })"), 605, R"({"remove":"{ \"a\": 1 }"})"},
    {SEND(RECORD::HandUserFavoriteReg, "{}"), 603, R"({"info":"{}"})"},
    {SEND(RECORD::HandUserList, "c1"), 601, R"({"cuid":"c1"})"},
};
// clang-format on

Sender Ada() {
    // otp is 4,000,000,000, above the 2,147,483,647 that a signed 32-bit number can hold, so a
    // narrower type on the way would show in the Auth row. userKey decides isMy in the UserProfile
    // rows: 10045 is Ada herself and gives 1, 10046 gives 0. A value changed here has to be
    // changed in the expected texts too.
    return {.protocolVer = "7",
            .accountSite = ACCOUNT_SITE::OSTREL,
            .marketType = MARKET_TYPE::ostrel_google,
            .ip = "10.0.0.1",
            .deviceInfo = {{"udid", "D1"}},
            .token = "secret",
            .userSerial = 55,
            .email = "a@b.c",
            .path = "web",
            .uuid = "U1",
            .otp = 4'000'000'000,
            .userKey = "10045",
            .nick = "Ada"};
}

using Messages = ClientTest;

TEST_F(Messages, EachSendPutsExactlyItsTextOnTheWire) {
    // One JoinChannel row passes the text "nonsense", which is no number: it goes out as channel
    // 0, and the error line that this leaves is expected.
    AllowError("nonsense");
    RequestContext::Instance().sender = Ada;
    // Messages that are sent without a table, such as Bet and Chat, get theirs from here, so their
    // rows expect the tid "now".
    RequestContext::Instance().tid = [] { return "now"; };
    ScriptedServer server;
    // The address has to be in place before Connect(), which opens the connection to it.
    CorvaneEnvironment::Instance().Server = server.Address();
    NetworkManager::Instance().Connect({}, {}, {});
    StepFrame();
    // Only the path and the query are compared, so the check does not depend on where the server
    // listens.
    EXPECT_EQ(server.requested.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority),
              "/socket.io/?EIO=4&transport=websocket");

    for (const Case& sent : kSends) {
        sent.send();
        // Waiting for each packet before the next send ties it to its row. takeFirst() below
        // empties the list again, so the next wait starts from nothing; a row that sent two
        // packets would leave one over and make the following row fail.
        ServeEventsUntil([&] { return !server.received.isEmpty(); });
        // In Socket.IO, 4 marks a message and 2 an event. Doubled braces give single ones in the
        // result, so the row for CreateTable expects
        // 42["packet",{"ctos":54,"fb":false,"crt":false,"data":{"cid":"5"}}].
        EXPECT_EQ(server.received.takeFirst(),
                  Format(R"(42["packet",{{"ctos":{0},"fb":false,"crt":false,"data":{1}}}])", sent.ctos, sent.data));
    }
}

TEST_F(Messages, AnEmptyListOfTournamentsIsNotSent) {
    JoinTournament::Instance().Send({});
    TournamentStateList::Instance().Send({});
    // A send counts even without a connection, so 0 shows that both messages stopped before that
    // point and not that the network was missing.
    EXPECT_EQ(JoinTournament::Instance().SendCnt() + TournamentStateList::Instance().SendCnt(), 0);
    EXPECT_EQ(CountLogged("TournamentStateList Send mttIDCount : 0"), 1);
}

TEST_F(Messages, EnteringATournamentIsAnnouncedBeforeItIsSent) {
    QStringList order;
    RequestContext::Instance().OnEnteringTournament.Add(this, [&] { order.append("announced"); });
    NetworkManager::Instance().OnSend.Add(this, [&] { order.append("sent"); });
    // No server runs here, so both events have to fire without a connection. The exact match below
    // also demands that each of them fires once, with the announcement first, so that its
    // listeners have run by the time the request goes out.
    TournamentEnter::Instance().Send(8, 0);
    EXPECT_THAT(order, testing::ElementsAre("announced", "sent"));
}

}  // namespace
}  // namespace Corvane
