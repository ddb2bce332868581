/*
 * Feeds server replies to the pools that hold a player's data and checks the resulting lists,
 * events and expiry times. Small builders supply complete records, and a test overrides only the
 * fields it is about. Times are written as distances from the start time of the harness, and Step
 * moves the clock on. The last test fills the pools and checks that a logout empties them.
 */
#include "data/inbox/gift_info.h"
#include "data/inbox/message_info.h"
#include "data/player/clear_player_pools.h"
#include "data/player/mission_info.h"
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/server_info.h"
#include "data/texts/time_text.h"
#include "data/wallet/coupon_info.h"
#include "data/wallet/reward_history_info.h"
#include "data/wallet/safe_info.h"
#include "support/client_test.h"

namespace Corvane::DataPool {
namespace {

using namespace std::chrono_literals;
using CommonDefine::CardItemID;
using CommonDefine::Location;
using NetCommon::PROPERTY_TYPE;
using testing::ElementsAre;
using PlayerPools = ClientTest;

// A negative span gives a moment already past, which is how the tests make expired records.
QString In(TimeSpan span) {
    return CommonUtil::UtcText(Harness::kStartTime + span);
}

// Works on a copy of the record, and a field named in `changes` replaces the default.
Json With(Json record, const Json& changes) {
    record.update(changes);
    return record;
}

Json Item(int itemID, TimeSpan expiresIn, const Json& changes = Json::object()) {
    return With({{"itemId", itemID},
                 {"itemType", 3},
                 {"amount", 1},
                 {"startTime", In(0s)},
                 {"expireTime", In(expiresIn)},
                 {"periodSec", 0},
                 {"isDel", false},
                 {"state", 0}},
                changes);
}

// The default carries no expireDate, so the pool has to work one out from recvDate.
Json Gift(int ugid, const Json& changes = Json::object()) {
    return With({{"ugid", ugid},
                 {"gift_type", 100},
                 {"content", ""},
                 {"product_uid", 0},
                 {"recvChip", 500},
                 {"recvGold", 0},
                 {"sender_userkey", ""},
                 {"sender", ""},
                 {"avata", 1},
                 {"state", 0},
                 {"recvDate", In(0s)}},
                changes);
}

// Received and expiry times are separate, so a message may be recent and yet expired.
Json Message(int id, TimeSpan receivedIn, TimeSpan expiresIn = 1h) {
    return {{"msg_id", id}, {"recvDate", In(receivedIn)}, {"expireDate", In(expiresIn)}, {"title", "T"}, {"state", 0}};
}

Json Mission(int id, bool complete, bool claimed) {
    return {{"mid", id}, {"completeCnt", 1}, {"state", complete}, {"isRecv", claimed}};
}

Json Coupon(const char* code, TimeSpan createdIn) {
    return {{"jp_email", ""}, {"kelvary_id", ""}, {"jp_point", 1}, {"createdAt", In(createdIn)}, {"cpn_code", code}};
}

// The amount is in millionths of a dollar: 1,500,000 reads as $1.50 in the wallet test.
Json Rakeback() {
    return {{"rakeback_gold", 1'500'000}, {"total_sum", 0}, {"list", {{{"recv_amount", 5}, {"resetTime", In(0s)}}}}};
}

Json SafeReply(const Json& balances) {
    return {{"data", {{"safeData", {{"safeInfo", balances}}}}}};
}

TEST_F(PlayerPools, TheClockFollowsTheLocationAndIgnoresABadReport) {
    AllowError("ConvertTo DateTime");
    ServerInfo& server = ServerInfo::Instance();
    server.SetServerTime(Location::Lobby, In(9h));
    server.SetServerTime(Location::Game, In(-1h));
    server.SetServerTime(Location::Title, In(5h));
    // None of these parses as a time, and the gap of 9 hours from the first report has to survive
    // them.
    for (const Json& bad : {Json(), Json(""), Json("soon")}) server.SetServerTime(Location::Lobby, bad);
    Step(10);

    // Each location keeps its own gap. The title screen ignores its report of 5 hours and stays at
    // 0, and all three move on by the 10 seconds stepped.
    for (const auto& [location, gap] : {std::pair(Location::Title, 0h), {Location::Lobby, 9h}, {Location::Game, -1h}}) {
        MyInfo::Instance().SetLocation(location);
        EXPECT_EQ(server.ServerTimeNow(), kStartTime + gap + 10s);
    }
}

TEST_F(PlayerPools, TheProfileAnnouncesChangesAndEachNewPhoto) {
    MyInfo& me = MyInfo::Instance();
    QString events;
    me.OnGoldUpdated.Add(this, [&](int64_t gold) { events += Format("gold{0} ", gold); });
    me.OnAvatarChanged.Add(this, [&](auto avatar) { events += Format("avatar{0} ", ToNumber(avatar)); });
    for (int value : {5, 5, 0, 0}) {
        me.SetGold(value);
        me.SetAvatar(static_cast<CommonDefine::AvatarID>(value));
    }
    // A repeated value is silent, except for avatar 0, which is announced each time because the
    // photo behind it may be new.
    EXPECT_EQ(events, "gold5 avatar5 gold0 avatar0 avatar0 ");

    EXPECT_FALSE(me.IsBlcok());
    me.BlockStartTime = kStartTime - 2h;
    // The block has no fixed length: from 2 hours before the start it lasts 14 hours, and from 8
    // hours after it only 6.
    EXPECT_EQ(me.BlockEndTime(), kStartTime + 12h);
    EXPECT_TRUE(me.IsBlcok());
    me.BlockStartTime = kStartTime + 8h;
    EXPECT_EQ(me.BlockEndTime(), kStartTime + 14h);
}

TEST_F(PlayerPools, TicketsAreStackedAndTheFirstToExpireIsSpent) {
    MyItemInfo& items = MyItemInfo::Instance();
    QString stacks;
    items.OnUpdateTicketItemList.Add(this, [&](const MyItemInfo::TicketStacks& list) {
        stacks.clear();
        for (const auto& [ticket, count] : list) stacks += Format("{0}x{1} ", ticket.TicketID, count);
    });
    items.SetMyTicketItemList({Item(7, 3h, {{"ticket_id", 1}, {"amount", 5}}),
                               Item(7, 3h, {{"ticket_id", 2}, {"periodSec", 60}}), Item(7, 2h, {{"ticket_id", 3}}),
                               Item(7, 1h, {{"ticket_id", 4}, {"state", -1}}), Item(7, -1s, {{"ticket_id", 5}})});
    // Tickets 1 and 2 share item and expiry and form one stack, shown by ticket 2. It counts
    // tickets, not their amount of 5. Ticket 5 has expired and is left out.
    EXPECT_EQ(stacks, "2x2 4x1 3x1 ");
    // Ticket 4 expires sooner but has state -1, so ticket 3 with 2 hours left is the one to spend.
    EXPECT_EQ(items.GetTicketID(7), 3);
    EXPECT_EQ(items.GetTicketID(8), 0);

    // State 1 takes ticket 3 away. Ticket 6 has already expired, yet an update still lists it,
    // unlike a full list.
    items.UpdateTicketItem({Item(7, 2h, {{"ticket_id", 3}, {"state", 1}}), Item(8, -1s, {{"ticket_id", 6}})});
    EXPECT_EQ(stacks, "2x2 6x1 4x1 ");
    EXPECT_EQ(items.GetTicketID(7), 1);
    // Tickets 1, 2 and 4; the one with state -1 still counts.
    EXPECT_EQ(items.GetTicketCount(7), 3);
    // Owning means having an unexpired ticket, though the item of ticket 6 can still be looked up.
    EXPECT_FALSE(items.IsTicketOwned(8));
    EXPECT_EQ(items.GetTicketItemID(6), 8);
}

TEST_F(PlayerPools, TheCardDesignWaitsForTheItemListAndEndsWithItsItem) {
    MyItemInfo& items = MyItemInfo::Instance();
    items.SetCurrentCardItemID(CardItemID::Green);
    // The choice is remembered but not shown until an item list confirms it.
    EXPECT_EQ(items.CurrentCardItemID(), CardItemID::Red);
    items.SetMyItemList(Json::array({Item(12, 10s)}));
    EXPECT_EQ(items.CurrentCardItemID(), CardItemID::Green);

    // One second past the expiry of the item.
    Step(11);
    EXPECT_EQ(items.CurrentCardItemID(), CardItemID::Red);
    items.UpdateMyItem(Json::array({Item(12, 1h)}));
    EXPECT_FALSE(items.IsExpired(CardItemID::Green));
    // Getting the item again does not bring the design back; it has to be chosen anew.
    EXPECT_EQ(items.CurrentCardItemID(), CardItemID::Red);
}

TEST_F(PlayerPools, CountersThatAReplyOmitsStayExceptTheFreeActions) {
    MyItemInfo& items = MyItemInfo::Instance();
    items.Set(true, {{"2", 900}, {"100", 1}, {"101", 2}, {"114", 3}});
    // Leaves out 100, which keeps its 1, and sends 114 as an explicit 0, which does overwrite. The
    // free actions are replaced as a whole, so just the 4 from this reply remains.
    items.Set(true, {{"110", 4}, {"114", 0}});
    EXPECT_EQ(items.FreeNickTicket, 1);
    EXPECT_EQ(items.GoldFreeRefillCount, 0);
    EXPECT_THAT(items.FreeActionTicket, ElementsAre(testing::Pair(PROPERTY_TYPE::free_action_hen, 4)));
}

TEST_F(PlayerPools, TheGiftBoxHoldsWhatCanBeClaimedAndSurvivesBadContent) {
    AllowError("Gift 6 has unreadable content");
    AllowError("Not Contain Key: 999");
    GiftInfo& box = GiftInfo::Instance();
    box.SetGiftList(
        {{"arr",
          {Gift(1, {{"gift_type", 0}}), Gift(2, {{"state", 2}}), Gift(3, {{"product_uid", 999}}),
           Gift(4, {{"gift_type", 102}, {"content", R"({"ticket_id":77})"}}),
           Gift(5, {{"gift_type", 103}, {"content", R"({"sub_type":4,"periodType":2,"periodKey":202412,"rank":3})"}}),
           Gift(6, {{"gift_type", 103}, {"content", "oops"}}), Gift(7, {{"recvGold", 30}, {"expireDate", In(1h)}})}}});

    QStringList gifts;
    for (const auto& gift : box.GiftList()) {
        gifts << Format("{0}:{1},{2},{3},{4}", gift->UGID, gift->Amount, gift->TicketID, gift->Period, gift->Rank);
    }
    // Gift 1 falls out by its type, 2 by its state and 3 by its unknown product. Gift 7 comes
    // first with one hour left, and its 30 gold take precedence over the 500 chips. The period key
    // 202412 is cut down to 12, and gift 6 stays despite its unreadable content.
    EXPECT_EQ(gifts.join(' '), "7:30,0,0, 4:500,77,0, 5:500,0,12,3 6:500,0,0,");

    const auto shown = box.GiftList().back();
    // Without a date of its own, a gift expires seven days after it was received.
    EXPECT_EQ(shown->ExpiredDate, kStartTime + 7 * 24h);
    box.GainGift(6);
    // The entry fetched before the claim sees the change, so the list hands out shared gifts
    // rather than copies. A claimed gift also stays in the count.
    EXPECT_FALSE(shown->IsCanGain());
    EXPECT_EQ(box.GiftCount(), 4);
}

TEST_F(PlayerPools, TheMailboxMergesPagesAndRequestsAndSkipsWhatHasExpired) {
    MessageInfo& mail = MessageInfo::Instance();
    QStringList keys;
    mail.OnUpdateMsgInfoList.Add(this, [&](const MessageInfo::Messages& messages) {
        keys.clear();
        for (const auto& message : messages) keys << message->GetMsgID();
    });
    FriendAskMsg request;
    request.ID = 12;
    request.RecvDate = kStartTime;
    request.ExpireDate = kStartTime + 1h;

    mail.SetSystemMsgList({Message(12, -24h), Message(14, -2h, -1s)});
    mail.SetFriendAskMsgList({request});
    mail.SetSystemMsgList(Json::array({Message(13, -1h)}));
    // Message 14 had expired on arrival. The second page adds to the first, and the request comes
    // last although it is the newest. The prefix keeps the two entries numbered 12 apart.
    EXPECT_EQ(keys.join(' '), "System.13 System.12 FriendAsk.12");
    // The expired 14 does not count as the last id.
    EXPECT_EQ(mail.SystemMsgLastID(), 13);

    // Contents for an unknown id change nothing and give a null result.
    EXPECT_FALSE(mail.SetSystemMsgContents({{"msg_id", 99}, {"msg_text", "?"}}));
    EXPECT_EQ(mail.SetSystemMsgContents({{"msg_id", 12}, {"msg_text", "Hello"}})->Contents, "Hello");
    // Three entries are held, but the one whose contents have arrived is no longer counted.
    EXPECT_EQ(mail.MsgCount(), 2);

    // Requests are replaced as a whole, unlike system messages, so an empty list removes them.
    mail.SetFriendAskMsgList({});
    EXPECT_EQ(keys.join(' '), "System.13 System.12");
}

TEST_F(PlayerPools, MissionsAreClaimedByTab) {
    MissionInfo& missions = MissionInfo::Instance();
    missions.SetMissionInfo(
        {{"list",
          {Mission(100, true, false), Mission(2, true, true), Mission(4, false, false), Mission(3, true, false)}},
         {"week_list", Json::array({Mission(101, true, false)})}});
    // An empty list leaves the missions as they were.
    missions.SetMissionInfo({{"list", Json::array()}});
    // Complete but unclaimed missions, in the order of the reply and not by id.
    EXPECT_THAT(missions.GetMissionClaimList(true), ElementsAre(100, 3));
    EXPECT_THAT(missions.GetMissionClaimList(false), ElementsAre(101));

    // The unknown id 55 is passed over. Both daily claims are gone, and only the weekly 101 is
    // left.
    missions.UpdateMissionRecvInfo({3, 100, 55});
    EXPECT_FALSE(missions.IsDailyHaveAnyRecv());
    EXPECT_TRUE(missions.IsHaveAnyRecv());
    EXPECT_EQ(missions.DailyMissionInitTime(), kStartTime + 12h);
}

TEST_F(PlayerPools, TheWalletPoolsReadTheirReplies) {
    SafeInfo& safe = SafeInfo::Instance();
    QString events;
    safe.OnUpdateChipSafeInfo.Add(this, [&] { events += "chip "; });
    safe.OnUpdateGoldSafeInfo.Add(this, [&] { events += "gold "; });
    safe.OnUpdateSafeInfo.Add(this, [&](const Json& data) { events += data.is_null() ? "failed " : "done "; });
    // The number is 2^53 + 1, the first whole number a double cannot hold. It arrives as a string
    // and must not pass through floating point, which would turn it into ...992.
    safe.UpdateSafeInfo(SafeReply({{"gold_safe", "9007199254740993"}}));
    safe.UpdateSafeInfo({{"err", 1}});
    EXPECT_THROW(safe.UpdateSafeInfo({{"data", Json::object()}}), std::exception);
    // A balance that the reply omits raises no event, so there is no "chip". The error reply
    // passes null data on, and the reply that throws announces nothing.
    EXPECT_EQ(events, "gold done failed ");
    EXPECT_EQ(safe.Gold, 9007199254740993);

    RewardHistoryInfo::Instance().Set(Rakeback());
    EXPECT_EQ(RewardHistoryInfo::Instance().ThisWeek, "$1.50");
    // The receiving date is seven days after the reset time in the reply.
    EXPECT_EQ(RewardHistoryInfo::Instance().RewardInfoList.at(0).RecvDate, kStartTime + 7 * 24h);

    CouponInfo::Instance().SetCouponList({Coupon("a", 0s), Coupon("b", 0s), Coupon("c", 1s)});
    QString codes;
    for (const auto& coupon : CouponInfo::Instance().CouponListDesc()) codes += coupon.CouponCode;
    // The newest comes first, and a and b with equal times keep the order of the reply.
    EXPECT_EQ(codes, "cab");
}

// A pool that gains new player data needs a line that fills it here and one that checks it after
// the clearing, or leftovers would go unnoticed.
TEST_F(PlayerPools, ALogoutLeavesNothingForTheNextAccount) {
    MyItemInfo& items = MyItemInfo::Instance();
    MyInfo::Instance().SetGold(5);
    items.Set(true, {{"100", 1}, {"101", 2}});
    items.SetMyItemList(Json::array({Item(12, 1h)}));
    items.SetMyTicketItemList(Json::array({Item(7, 1h)}));
    GiftInfo::Instance().SetGiftList({{"arr", Json::array({Gift(1)})}});
    MessageInfo::Instance().SetSystemMsgList(Json::array({Message(1, 0s)}));
    MissionInfo::Instance().SetMissionInfo({{"list", Json::array({Mission(2, true, false)})}, {"week_list", nullptr}});
    SafeInfo::Instance().UpdateSafeInfo(SafeReply({{"chip_safe", 5}}));
    RewardHistoryInfo::Instance().Set(Rakeback());
    CouponInfo::Instance().SetCouponList(Json::array({Coupon("a", 0s)}));

    ClearPlayerPools();
    EXPECT_EQ(MyInfo::Instance().Gold() + SafeInfo::Instance().Chip + items.FreeNickTicket, 0);
    EXPECT_TRUE(items.ItemList.empty() && items.TicketItemList.empty() && items.FreeActionTicket.empty());
    EXPECT_EQ(GiftInfo::Instance().GiftCount() + MessageInfo::Instance().MsgCount(), 0);
    EXPECT_FALSE(MissionInfo::Instance().IsHaveAnyRecv());
    EXPECT_EQ(RewardHistoryInfo::Instance().ThisWeek, "$0");
    EXPECT_TRUE(CouponInfo::Instance().CouponListDesc().empty());
}

}  // namespace
}  // namespace Corvane::DataPool
