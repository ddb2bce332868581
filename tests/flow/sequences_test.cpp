/*
 * Plays server replies and refusals into the client's flows and checks what the player and the
 * server would notice. A test feeds a message in with Reply, Refuse or TableEvent, lets time pass
 * with Step, then looks at popup text through Dismiss, at outgoing requests in sent, and at state
 * kept by shared managers such as Registry() and Game(). Order matters within a test: sent keeps
 * growing, so a later count includes the earlier requests, and a popup has to be dismissed before
 * the next one is checked.
 */
#include "data/inbox/message_info.h"
#include "data/lobby/lobby_state.h"
#include "data/texts/money_text.h"
#include "data/wallet/safe_info.h"
#include "flow/lobby/get_tournament_state_list.h"
#include "flow/session/sequence.h"
#include "flow/social/friend_manager.h"
#include "flow_test.h"
#include "protocol/messages/japan.h"

namespace Corvane {
namespace {

using namespace Samples;

// Builds a row of the S_TOURNAMENT_MY_INFO list for an unused registration that has not ended.
// Rows differ in their id alone, so any difference in treatment comes from the tournament's own
// start time.
Json Registration(int mttID) {
    return {{"mtt_id", mttID},   {"reg_time", In(-1h)}, {"addon_cnt", 0}, {"rebuy_cnt", 0},
            {"re_entry_seq", 0}, {"is_join", false},    {"is_end", false}};
}

// Builds one entry of a reconnect list. The cuid is text in both uses: the tournament's id for a
// tournament table, the channel's id for a ring or baccarat table.
Json Listed(const char* tid, SubType subType, const char* cid) {
    return {{"sub_type", subType}, {"cuid", cid}, {"tid", tid}, {"password", ""}};
}

TEST_F(FlowTest, RefusalsAreExplained) {
    // This room's buy-in is where the " $40 " in the third row comes from. The gold refusal with
    // the same ending finds no amount and leaves just its two spaces.
    Registry().SetHoldemChannelInfo(SubType::friend_,
                                    Json::array({Room(10503, SubType::friend_, {{"buyin", 40 * kDollar}})}));
    const QString tooPoor = Term(135) + "\n\n";
    // The text depends on the message as well as the code: FAIL gives Term(124) for a table join,
    // Term(142) for a registration, and nothing for a tournament entry or a new friend game.
    const std::tuple<STOC, CODE, QString> cases[]{
        {STOC::S_JOIN_TABLE, CODE::FAIL, Term(124)},
        {STOC::S_SITGO_JOIN_TABLE, CODE::ANOTHER_ACCOUNT_INGAME_EXIST, Term(125)},
        {STOC::S_FRIEND_GAME_JOIN, CODE::NOT_ENOUGH_CHANNEL_BUYIN_3, tooPoor + Term(137) + " $40 "},
        {STOC::S_FRIEND_GAME_JOIN, CODE::NOT_ENOUGH_GOLD_CHANNEL_BUYIN_3, tooPoor + Term(137) + "  "},
        {STOC::S_FRIEND_GAME_JOIN, CODE::NOT_ENOUGH_GOLD_CHANNEL_BUYIN_5, tooPoor + Term(136) + " 200 "},
        {STOC::S_FRIEND_GAME_JOIN, CODE::NOT_ENOUGH_CHANNEL_BUYIN_6, Term(134)},
        {STOC::S_FRIEND_GAME_CREATE, CODE::FAIL, ""},
        {STOC::S_TOURNAMENT_ENTER, CODE::FAIL, ""},
        {STOC::S_TOURNAMENT_REG, CODE::NOT_ENOUGH_PROPERTY, Term(141)},
        {STOC::S_TOURNAMENT_REG, CODE::FAIL, Term(142)},
        {STOC::S_GAIN_GIFT, CODE::NOT_FOUND_DATA, Term(158) + "\n(errorCode: NOT_FOUND_DATA)"},
        {STOC::S_ZRM_MEMBER_VALIDATION, CODE::ZRM_MEMBER_FAIL, Term(153) + "(11001)"}};
    for (const auto& [stoc, error, text] : cases) {
        // The loading sign is put up first so that the check below proves the refusal took it
        // down.
        CommonUtil::ShowLoading();
        Refuse(stoc, error);
        EXPECT_FALSE(IsLoading()) << ToNumber(stoc);
        // Dismiss also closes the popup, so the next row starts with none open. It returns an
        // empty text when nothing was shown, which is how the silent rows pass.
        EXPECT_EQ(Dismiss(), text);
    }
}

TEST_F(FlowTest, ARefusedChannelListRaisesNothing) {
    // The test has no other assertion: it fails if the refusal raises this callback.
    SequenceLobby::Instance().Callback().AddCallback("OnGetChannelList", this, [] { ADD_FAILURE(); });
    Refuse(STOC::S_GET_CHANNEL_LIST);
}

TEST_F(FlowTest, AnEntryWithoutASeatIsRepeatedFourTimes) {
    // Answers the entry five times without a seat. Five replies lead to four requests, because the
    // last one makes the flow give up instead of asking again.
    const auto neverSeat = [this] {
        for (int i = 0; i < 5; ++i) {
            Reply(STOC::S_TOURNAMENT_ENTER, {{"playerInfo", {{"seatNum", -1}, {"mtt_id", 7}, {"re_entry_seq", 1}}}});
            // The pause gives the repeated request time to go out before the next reply arrives.
            Step(3.1);
        }
    };
    neverSeat();
    EXPECT_THAT(sent[CTOS::C_TOURNAMENT_ENTER], testing::SizeIs(4));
    EXPECT_FALSE(Game().IsEntringTournament);
    EXPECT_EQ(Dismiss(), Term(124));

    // A re-entry goes on to its next table instead.
    Game().SetReconnectTableList({Listed("T", SubType::gold_tournament, "7"), Listed("R", SubType::ring, "10101")});
    Game().ReconnectTable();
    neverSeat();
    EXPECT_EQ(Game().ReconnectTID(), "R");
    // During a re-entry the failure stays silent, unlike the Term(124) shown for an entry the
    // player made.
    EXPECT_EQ(Dismiss(), "");
}

TEST_F(FlowTest, AReentryListStaysForFiveSecondsAndBaccaratAlwaysTakesTheFocus) {
    const Json baccarat = Json::array({Listed("B101", SubType::baccarrat_gold, "22101")});
    Game().SetReconnectTableList(Json::array({Listed("R", SubType::ring, "10101")}));
    Step(4);
    // Four seconds after the first list this one is still ignored, so the re-entry below goes to
    // R.
    Game().SetReconnectTableList(baccarat);
    Game().ReconnectTable();
    EXPECT_EQ(Game().ReconnectTID(), "R");

    // With the earlier four seconds this makes ten, past the five for which the first list is
    // held, so the same baccarat list is now accepted.
    Step(6);
    Game().SetReconnectTableList(baccarat);
    Game().ReconnectTable();
    EXPECT_EQ(Game().TID(), "B101");
    EXPECT_FALSE(Game().IsGameTypeHoldem());
}

TEST_F(FlowTest, OnlyAGrantedRebuyIsCounted) {
    ListTournaments({Tournament(7, -1h, R"({"startChip":10000})")});
    // The reference is read after both rebuy messages, so their handler has to update this entry
    // in place rather than replace it.
    const auto& registration = Register(7);
    // Passed to the network manager directly because err 0 is the outcome that is not granted. It
    // shows Term(128) and leaves the count alone.
    NetworkManager::Instance().Recv({{"stoc", STOC::S_TOURNAMENT_REBUY}, {"err", 0}, {"data", {{"mtt_id", 7}}}});
    EXPECT_EQ(Dismiss(), Term(128));
    EXPECT_EQ(Dismiss(), "");
    Reply(STOC::S_TOURNAMENT_REBUY, {{"mtt_id", 7}});
    // The 10,000 is the startChip given to the tournament above, written with a separator.
    EXPECT_EQ(Dismiss(), Term(129) + '\n' + Format(Term(132), QString("10,000")));
    // One refused and one granted rebuy leave 1 here, so the count follows grants and not
    // messages.
    EXPECT_EQ(registration.RemainRebuyCnt, 1u);
    EXPECT_EQ(registration.RemainAddonCnt, 0u);
}

TEST_F(FlowTest, AKnockOutHeardInTheLobbyEndsTheRegistration) {
    DataPool::MyInfo::Instance().SetLocation(CommonDefine::Location::Lobby);
    Register(7);
    // The event is sent twice on purpose. The first removes the registration and asks for the
    // history; the second finds no registration and must not ask again.
    for (int i = 0; i < 2; ++i) TableEvent(GTOC::TOURNAMENT_DROP, {{"mtt_id", 7}});
    EXPECT_TRUE(Registry().RegisteredTournamentInfo.empty());
    EXPECT_THAT(sent[CTOS::C_TOURNAMENT_USER_HIST], testing::SizeIs(1));
}

TEST_F(FlowTest, OnlyAConnectionsFirstRegistrationsAreRejoined) {
    // The start times pick the outcome: 1 starts in ten minutes and is rejoined, 2 has already
    // begun and is not, and 3 starts in 30 seconds and becomes ENTER_MTT_ID.
    ListTournaments({Tournament(1, 10min), Tournament(2, -5min), Tournament(3, 30s)});
    // Tournament 99 is missing from the tournament list, so its row is dropped and three
    // registrations remain.
    const Json list{{"list", {Registration(1), Registration(2), Registration(3), Registration(99)}}};
    Reply(STOC::S_TOURNAMENT_MY_INFO, list);
    // The same list again on the same connection must not send a second join request.
    Reply(STOC::S_TOURNAMENT_MY_INFO, list);
    EXPECT_EQ(Registry().RegisteredTournamentInfo.size(), 3u);
    EXPECT_THAT(sent[CTOS::C_JOIN_TOURNAMENT], ElementsAre(Json{{"mtt_list", {1}}}));
    EXPECT_EQ(DataPool::MyInfo::Instance().ENTER_MTT_ID, 3u);

    // Losing the connection makes the next list count as a first one again, which raises the join
    // requests from one to two.
    Sequence::Instance().Callback().RaiseCallback("OnDisconnectedFromServer");
    Reply(STOC::S_TOURNAMENT_MY_INFO, list);
    EXPECT_THAT(sent[CTOS::C_JOIN_TOURNAMENT], testing::SizeIs(2));
}

TEST_F(FlowTest, TheEnterButtonEntersUnlessTheHistoryHasARank) {
    // The view needs just the two properties that the history handler reads: the tournament shown,
    // and whether the enter button was pressed.
    StandIn("PopupTournamentView", "Popup { property int mttID: 7; property bool isClickEnterBtn: true }");
    Popup* detail = CommonUtil::ShowPopup("PopupTournament");
    ListTournaments({Tournament(7, -1h)});
    Register(7);
    // An empty history means the player has no result yet, so the pending press turns into an
    // entry.
    Reply(STOC::S_TOURNAMENT_USER_HIST, {{"list", Json::array()}});
    EXPECT_THAT(sent[CTOS::C_TOURNAMENT_ENTER], testing::SizeIs(1));

    // A press whose history was blocked is spent.
    detail->setProperty("isClickEnterBtn", true);
    Refuse(STOC::S_TOURNAMENT_USER_HIST, CODE::MAINTENANCE_ENTER_BLOCK);
    EXPECT_EQ(Dismiss(), Term(160) + '\n' + Term(161));
    // This history would lead to an entry if the press were still pending, so the unchanged count
    // proves that it was cleared.
    Reply(STOC::S_TOURNAMENT_USER_HIST, {{"list", Json::array()}});
    EXPECT_THAT(sent[CTOS::C_TOURNAMENT_ENTER], testing::SizeIs(1));

    detail->setProperty("isClickEnterBtn", true);
    // Even a rank of -1 counts as a result: no entry is sent, and the registration is removed.
    Reply(STOC::S_TOURNAMENT_USER_HIST, Json::parse(R"({"list":[{"mtt_id":7, "mtt_rank":-1, "re_entry_seq":0}]})"));
    EXPECT_THAT(sent[CTOS::C_TOURNAMENT_ENTER], testing::SizeIs(1));
    EXPECT_TRUE(Registry().RegisteredTournamentInfo.empty());
}

TEST_F(FlowTest, StatesAreAskedForInBatchesAndABrokenRunStartsAfresh) {
    auto& poller = GetTournamentStateList::Instance();
    // With no tournaments listed there is nothing to ask for, and Send reports false.
    EXPECT_FALSE(poller.Send());
    std::vector<Json> tournaments;
    for (int id = 1; id <= 120; ++id) tournaments.push_back(Tournament(id, 1h));
    ListTournaments(tournaments);

    poller.Send();
    // A Send during a run returns true but starts nothing, or the list of batches below would hold
    // an extra 1-50.
    EXPECT_TRUE(poller.Send());
    // Three replies carry the run through 120 ids in batches of 50: 1-50, 51-100 and 101-120. The
    // quarter second lets the next batch go out.
    for (int i = 0; i < 3; ++i) {
        Reply(STOC::S_TOURNAMENT_STATE_LIST, {{"tmtStateList", Json::array()}});
        Step(0.25);
    }
    // Three runs are now broken in turn by a refusal, a maintenance block and a lost connection.
    // The Send after each must begin at id 1 again and not go on to 51-100.
    poller.Send();
    Refuse(STOC::S_TOURNAMENT_STATE_LIST);
    poller.Send();
    Refuse(STOC::S_TOURNAMENT_STATE_LIST, CODE::MAINTENANCE_ENTER_BLOCK);
    EXPECT_EQ(Dismiss(), Term(160) + '\n' + Term(161));
    poller.Send();
    Sequence::Instance().Callback().RaiseCallback("OnDisconnectedFromServer");
    poller.Send();

    QStringList batches;
    for (const Json& request : sent[CTOS::C_TOURNAMENT_STATE_LIST]) {
        batches.append(Format("{0}-{1}", request["mtt_ids"].front().dump(), request["mtt_ids"].back().dump()));
    }
    EXPECT_EQ(batches.join(' '), "1-50 51-100 101-120 1-50 1-50 1-50 1-50");
}

TEST_F(FlowTest, RewardsShowWhatWasReceived) {
    LoadTicket(0);
    // Item 1 is chips, item 2 is gold and 1001 is a ticket. A dollar is 1,000,000 units, so
    // products 1 and 2 make 1,500,000,000 chips, shown as $1,500.
    Load(Table::ProductDefine,
         "product_uid,item_id,origin,count,extra_percent,product_name,translation_term\n"
         "1,1,0,1000000000,0,,\n2,1,0,500000000,0,,\n3,2,0,20000000,0,,\n50,1001,1,1,0,,\n");
    // The popup's texts come joined by '|', and the first part is the reward line.
    const auto reward = [this] { return Dismiss("PopupReceive").section('|', 0, 0); };

    Reply(STOC::S_MISSION_GET_BONUS, {{"puidArr", {1, 2, 3, 50}}});
    EXPECT_EQ(reward(), Format(Term(146), QString("$1,500"), QString("$20")));
    // With product_uid 0 no product is looked up, and the amounts in the reply itself are shown.
    Reply(STOC::S_GAIN_GIFT, {{"giftInfo", {{"product_uid", 0}, {"recvChip", 0}, {"recvGold", 300 * kDollar}}}});
    EXPECT_EQ(reward(), "$300");
    Reply(STOC::S_GAIN_GIFT, {{"giftInfo", {{"product_uid", 50}}}});
    EXPECT_EQ(reward(), "T");
    Reply(STOC::S_REFILL_FREE_MONEY, {{"pay", {{"amount", 2}}}, {"give", {{"pid", 2}, {"amount", 5000}}}});
    EXPECT_EQ(Dismiss("Toast"), '|' + Format(Term(156), QString("5,000")) + "(3/5)");
}

TEST_F(FlowTest, AbsurdRewardsAddUpToTheLargestAmount) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Chips, then gold.
    Load(Table::ProductDefine,
         "product_uid,item_id,origin,count,extra_percent,product_name,translation_term\n"
         "1,1,0,9223372036854775807,0,,\n2,1,0,1,0,,\n3,2,0,4611686018427387904,0,,\n"
         "4,2,0,18446744073709551615,0,,\n5,1,0,4294967296,0,,\n6,2,0,2147483648,0,,\n");
    // The first three rows pass the signed 64-bit limit: kMax + 1, twice 2^62, and 2^64 - 1 in one
    // product. The last, 2 * 2^32 chips and 2 * 2^31 gold, must come out exact and would be lost
    // in 32 bits.
    const std::tuple<std::vector<int>, int64_t, int64_t> cases[] = {
        {{1, 2}, kMax, 0},
        {{3, 3}, 0, kMax},
        {{4}, 0, kMax},
        {{5, 5, 6, 6}, int64_t{1} << 33, int64_t{1} << 32},
    };
    for (const auto& [products, chips, gold] : cases) {
        Reply(STOC::S_MISSION_GET_BONUS, {{"puidArr", products}});
        EXPECT_EQ(Dismiss("PopupReceive").section('|', 0, 0),
                  Format(Term(146), CommonUtil::ConvertChipToString(chips), CommonUtil::ConvertChipToString(gold)))
            << testing::PrintToString(products);
    }
}

TEST_F(FlowTest, ASafeResultShowsOnlyWhileTheSafeIsOpen) {
    // With no safe popup open, the result has nowhere to show and is dropped.
    Refuse(STOC::S_PUSH_GOLD_SAFE, CODE::SAFE_CRV_ERROR10);
    EXPECT_EQ(Dismiss(), "");
    StandIn("PopupSafeView", "Popup { property bool isTypeChip: false }");
    CommonUtil::ShowPopup("PopupSafe");
    Refuse(STOC::S_PUSH_GOLD_SAFE, CODE::SAFE_CRV_ERROR10);
    EXPECT_EQ(Dismiss(), Term(149));
}

TEST_F(FlowTest, FriendsAndRequestsShareOneEntryPerUser) {
    auto& friends = FriendManager::Instance();
    // Joins the names in list order, so the comparisons below check the sorting too.
    const auto nicks = [](const FriendInfoList& list) {
        QStringList names;
        for (const FriendInfo& info : list) names.append(info.Nick);
        return names.join(' ');
    };
    // The time is negative, an age, so negating it gives a positive frid that differs between the
    // three requests.
    const auto request = [](const char* nick, TimeSpan when) {
        return Json{{"frid", -when.count()}, {"req_userkey", nick}, {"req_nick", nick}, {"reqDate", In(when)}};
    };
    const auto entry = [](const char* nick, int state, int recved) {
        return Json{{"f_userkey", nick}, {"f_nick", nick}, {"state", state}, {"recved", recved}};
    };

    // Sent oldest first, the requests come back newest first.
    Reply(STOC::S_RECV_FRIEND_ASK_LIST, {{"arr", {request("old", -200h), request("Cy", -1h), request("new", -1min)}}});
    EXPECT_EQ(nicks(friends.GetFriendAskList()), "new Cy old");
    EXPECT_EQ(DataPool::MessageInfo::Instance().FriendAskMsgCount(), 2);

    // Cy is a friend and bo has sent a request, so both are listed. A request of our own, "asked",
    // is not listed but still keeps that user from being added again.
    Reply(STOC::S_FRIEND_LIST, {{"arr", {entry("Cy", 1, 0), entry("bo", 0, 1), entry("asked", 0, 0)}}});
    EXPECT_EQ(nicks(friends.GetFriendList()), "bo Cy");
    EXPECT_EQ(nicks(friends.SearchFrinds("cY")), "Cy");
    EXPECT_FALSE(friends.IsAddable("asked"));

    Reply(STOC::S_FRIEND_LIST, {{"arr", Json::array()}});
    EXPECT_TRUE(friends.IsAddable("asked"));
    // Two of the three requests are left: the friend list took over Cy's entry, and emptying that
    // list does not bring the request back.
    EXPECT_EQ(friends.FriendAskListCount(), 2);

    Refuse(STOC::S_FRIEND_ASK_REFUSE);
    EXPECT_EQ(Dismiss(), Term(28));
    EXPECT_EQ(friends.FriendAskListCount(), 2);
    // An accepted request empties the local list and asks the server for a new one, while the
    // refusal above changed nothing.
    Reply(STOC::S_FRIEND_ASK_ALLOW, Json::object());
    EXPECT_EQ(friends.FriendAskListCount(), 0);
    EXPECT_THAT(sent[CTOS::C_RECV_FRIEND_ASK_LIST], testing::SizeIs(1));
}

using Coupons = FlowFixture<Journey>;

TEST_F(Coupons, TheCodeGoesToTheValidatedAddressAndAFailedMailIsNotConfirmed) {
    StandIn("PopupCouponCreateView", "Popup {}");
    StandIn("PopupCouponConfirmView", "Popup {}");
    // A second validation, for another address, is sent before the coupon arrives. The coupon must
    // still go to the first address, the one whose validation was answered.
    const auto redeem = [this] {
        JAPAN::ZRMMemberValidation::Instance().Send("ada@partner.test", 4000);
        Reply(STOC::S_ZRM_MEMBER_VALIDATION, {{"cpn_id", 5}, {"zrm_point", 4000}, {"kelvary_id", "AB12CD"}});
        // The middle of the id is masked, and 4,000 points are shown beside ten times that amount.
        EXPECT_EQ(Dismiss("PopupCouponCreate"), "AB**CD|40,000|4,000");
        JAPAN::ZRMMemberValidation::Instance().Send("edited@partner.test", 1000);
        Reply(STOC::S_ZRM_RUBBY_COUPON_ACTIVATION, {{"cpn_code", "CODE-1"}});
        // The mail is sent in the background, so the outcome is known once the loading sign is
        // gone.
        StepUntil([] { return !IsLoading(); });
    };

    redeem();
    EXPECT_EQ(Dismiss("PopupCouponConfirm"), "4,000|ada@partner.test");
    const Json mail = Control({{"cmd", "mail"}}).at("mails").at(0);
    EXPECT_EQ(mail["to"][0], "ada@partner.test");
    EXPECT_THAT(mail["text"].get<std::string>(), testing::HasSubstr("＜クーポンコード＞\r\nCODE-1\r\n"));

    AllowError("SendEmail");
    // Makes the mail server turn down the next mail. The coupon was issued, yet the player sees
    // Term(153) instead of the confirmation.
    Control({{"cmd", "refuseMail"}});
    redeem();
    EXPECT_EQ(Dismiss("PopupCouponConfirm"), "");
    EXPECT_EQ(Dismiss(), Term(153));
}

}  // namespace
}  // namespace Corvane
