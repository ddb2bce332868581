// The sandbox's replies, handed to the pools as the sequences hand them.
#include "data/catalog/in_app_product_info.h"
#include "data/catalog/product_manager.h"
#include "data/channels/channel_info.h"
#include "data/inbox/gift_info.h"
#include "data/inbox/message_info.h"
#include "data/lobby/announce_info.h"
#include "data/lobby/banner_info.h"
#include "data/lobby/gold_table_info.h"
#include "data/player/mission_info.h"
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/server_info.h"
#include "data/tournament/tournament_prize_info.h"
#include "data/tournament/tournament_rank_info.h"
#include "data/tournament/tournament_table_info.h"
#include "data/tournament/tournament_template_info.h"
#include "data/wallet/coupon_info.h"
#include "data/wallet/reward_history_info.h"
#include "data/wallet/safe_info.h"
#include "protocol/messages/common.h"
#include "protocol/messages/gift.h"
#include "protocol/messages/japan.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/tournament.h"
#include "protocol/messages/user.h"
#include "support/journey_test.h"

namespace Corvane {
namespace {

using namespace DataPool;
using NetCommon::GAME_TYPE;
using SubType = NetCommon::HOLDEM_SUB_TYPE;
using TournamentState = TournamentChannel::TournamentState;

// Fetches replies from the sandbox and hands them to the data pools without the scenes in between.
// SetUp provides the tables, a signed-in user and the server's time, on which the pools' answers
// rest. Data sends a message and unwraps the reply, and each test passes that to a pool's setter
// and checks what its getters make of it. Pools refer to one another, so channels are filled
// before anything that asks for their ids.
class PoolsJourney : public JourneyTest {
protected:
    void SetUp() override {
        // The load is started here and awaited after signing in. Tests look up blinds, prizes and
        // missions in these tables, so SetUp must not return before they are complete.
        ProductManager::Instance().ReadDataFile();
        user = SignInByMessages().at("user");
        StepUntil([] { return ProductManager::Instance().ReadComplete(); });
        MyInfo::Instance().SetNick("Ada");
        MyInfo::Instance().SetLocation(CommonDefine::Location::Lobby);
        // The pool takes its time from the lobbyTime of a keep-alive reply.
        ServerInfo::Instance().SetServerTime(CommonDefine::Location::Lobby,
                                             Data<COMMON::LiveWithAlarm>(std::nullopt).at("lobbyTime"));
    }

    // The message type is named by the caller and the arguments go to ReplyTo unchanged. A reply
    // without "data" ends the test here instead of passing an empty value on to a pool.
    template <class Message>
    Json Data(const auto&... args) {
        return ReplyTo<Message>(args...).at("data");
    }

    // The order matters: the ids sent with the state request come from the channel pool, which the
    // list fills just before. Asked earlier, the server would be given no ids to report on.
    void FetchTournaments() {
        TournamentTemplateInfo::Instance().SetData(Data<TOURNAMENT::TournamentTemplateInfoList>());
        channels.SetHoldemChannelInfo(SubType::gold_tournament,
                                      Data<TOURNAMENT::TournamentList>(SubType::gold_tournament).at("tmtList"));
        channels.UpdateHoldemChannelInfo(Data<TOURNAMENT::TournamentStateList>(channels.GetMTTIDS()).at("tmtStateList"),
                                         true);
    }

    // Compares the title that the pool resolves, not the tournament's own MTTTitle field. It
    // returns the first match and throws when there is none, so a wrong title fails by name and
    // not through a null pointer later on.
    TournamentPtr Titled(const QString& title) const {
        for (const TournamentPtr& tournament : channels.GetTournamentChannelInfo()) {
            if (channels.GetMTTTitle(tournament->MTTID) == title) return tournament;
        }
        throw std::out_of_range("No tournament is called " + title.toStdString());
    }

    ChannelInfo& channels = ChannelInfo::Instance();
    TournamentRankInfo& ranking = TournamentRankInfo::Instance();
    // The user as the sign-in reply described it, kept for the test that needs its propertyMap.
    Json user;
};

TEST_F(PoolsJourney, ChannelsAndGoldTables) {
    channels.SetHoldemChannelInfo(SubType::free_ring, Data<LOBBY::GetChannelList>(SubType::free_ring).at("list"));
    channels.UpdateHoldemChannelInfo(Data<LOBBY::GetChannelStateList>().at("list"), false);
    // One reply for free_ring fills these other kinds as well, so each must have channels without
    // a request of its own.
    for (const SubType subType : {SubType::ring, SubType::omahaRing, SubType::sitGo, SubType::friend_}) {
        EXPECT_GT(channels.GetChannelCount(subType), 0) << EnumName(subType).toStdString();
    }
    for (const uint32_t cid : channels.GetCID(SubType::free_ring)) {
        EXPECT_GT(channels.GetHoldemChannelBB(QString::number(cid)), 0) << cid;
    }
    EXPECT_GT(channels.GetUserCount(SubType::baccarrat_gold), 0);
    // The squeeze tests rely on this difference: they play in 22102 because its cards wait to be
    // opened by hand.
    EXPECT_TRUE(channels.IsBaccaratAutoCardOpen("22101"));
    EXPECT_FALSE(channels.IsBaccaratAutoCardOpen("22102"));

    auto& tables = GoldTableInfo::Instance();
    // The request names its channels by the ids stored above, so the channel list has to be set
    // first. Holdem and baccarat tables are counted apart.
    tables.SetGoldTableList(GAME_TYPE::holdem,
                            Data<LOBBY::TableListInChannel>(channels.GetCID(SubType::free_ring)).at("group"));
    tables.SetGoldTableList(GAME_TYPE::baccarat,
                            Data<LOBBY::TableListInChannel>(channels.GetCID(SubType::baccarrat_gold)).at("group"));
    EXPECT_GT(tables.GetTableCount(GAME_TYPE::holdem), 0);
    EXPECT_EQ(tables.GetTableCount(GAME_TYPE::baccarat), 8);
}

TEST_F(PoolsJourney, TheTournamentLobbyIsLivedIn) {
    using enum TournamentState;
    FetchTournaments();
    std::vector<TournamentState> states;
    for (const TournamentPtr& tournament : channels.GetTournamentChannelInfo()) {
        // Names the tournament in a failure message, since the checks below run for each one in
        // the list.
        SCOPED_TRACE(tournament->MTTTitle.toStdString());
        states.push_back(tournament->State());
        // These two are general titles; a tournament showing one of them did not get its proper
        // name.
        EXPECT_THAT(channels.GetMTTTitle(tournament->MTTID),
                    testing::Not(testing::AnyOf("GTD Tournament", "Freeroll")));
        EXPECT_NE(tournament->BGImg(), "");
        EXPECT_GT(InAppProductInfo::Instance().GetFirstBB(tournament->BlindUpGroup), 0u);
        // At least two entrants are assumed, so a tournament nobody has joined yet still yields a
        // prize list to check.
        const auto prizes = TournamentPrizeInfo::Instance().GetRankPrizeList(
            tournament->PrizeType, tournament->TotalPrize(), std::max(tournament->RegCnt, 2u),
            tournament->PrizeProductUID, tournament->PrizeGtdGroup, tournament->MostPlayers());
        int64_t paid = 0;
        for (const auto& place : prizes) paid += place.Prize;
        const bool paysNothing = tournament->PrizeType == NetCommon::TMT_PRIZE_TYPE::mtt_empty_prize;
        // Shares are whole numbers, so each place may be off by up to one. For example, 1,000
        // split three ways gives 3 x 333 = 999, within the tolerance of 3. The empty prize type
        // must pay 0 whatever the total says.
        EXPECT_NEAR(paid, paysNothing ? 0 : tournament->TotalPrize(), prizes.size());
    }
    // Each state named must occur at least once; others may occur too.
    EXPECT_THAT(states, testing::IsSupersetOf({BeforeReg, Register, Registering, RegDeadline, Full, Invitational,
                                               InProgress_MP_Over_2, Finished, Finished_Off}));
    EXPECT_EQ(TournamentTemplateInfo::Instance().TabSetList().size(), 2u);
    EXPECT_FALSE(channels.RefreshTournamentList());
}

TEST_F(PoolsJourney, ARegistrationLeadsTheListAndShowsAmongThePlayers) {
    FetchTournaments();
    const TournamentPtr major = Titled("Sunday Major");
    Data<TOURNAMENT::TournamentReg>(major->MTTID, 0, 0);
    const MyTournamentInfo registration(Data<TOURNAMENT::TournamentMyInfo>().at("list").at(0));
    // Storing the registration by hand is what changes the state below. The pointer found earlier
    // shows it without fetching the tournaments again.
    channels.RegisteredTournamentInfo.Set(registration.MTTID, registration);

    EXPECT_EQ(major->State(), TournamentState::Cancel);
    const auto rows =
        channels.GetTournamentList(SubType::gold_tournament, "0", false, ChannelInfo::TournamentViewSetting::All,
                                   ChannelInfo::TournamentType::All);
    // The same object must come first, which also proves that the list hands out shared
    // tournaments and not copies.
    EXPECT_EQ(rows.at(0), major);
    ranking.SetTournamentRegUserList(major->MTTID, Data<TOURNAMENT::TournamentRegUserList>(major->MTTID));
    // RegCnt was fetched before the registration, so the player list is longer by one.
    EXPECT_EQ(ranking.LiveCount, major->RegCnt + 1);
    EXPECT_GT(ranking.MyRank(), 0);
}

TEST_F(PoolsJourney, ARunningTournamentHasARankingAndTables) {
    FetchTournaments();
    const TournamentPtr marathon = Titled("Marathon");
    const uint32_t id = marathon->MTTID;
    ranking.SetTournamentRankList(id, Data<TOURNAMENT::TournamentChipRankList>(id));
    EXPECT_EQ(ranking.TotalCount(), static_cast<int32_t>(marathon->RegCnt));
    EXPECT_EQ(ranking.TotalPrize, marathon->TotalPrize());
    EXPECT_EQ(channels.GetCurrentBlindLevel(id), 3) << "20 minutes in, one break and two levels of six are over";

    auto& tables = TournamentTableInfo::Instance();
    // The tables must be known before their players are set, because each player list is looked up
    // by table id afterwards.
    tables.SetTournamentTableList(Data<TOURNAMENT::TournamentTableList>(id));
    size_t seated = 0;
    for (const auto& table : tables.TableInfoList()) {
        tables.SetTablePlayerList(Data<TOURNAMENT::TournamentLobbyTablePlayerList>(id, table.TID));
        seated += tables.TableInfos.At(table.TID).TournamentPlayerInfos.size();
    }
    // Keeps the next check from passing as 0 == 0.
    EXPECT_GT(seated, 0u);
    // Added over the tables, the seated players must equal those still in the ranking, so nobody
    // is missing or seated twice.
    EXPECT_EQ(seated, ranking.LiveCount);
}

TEST_F(PoolsJourney, WhatANewAccountOwns) {
    auto& items = MyItemInfo::Instance();
    items.Set(true, user.at("propertyMap"));
    items.SetMyItemList(Data<USER::ItemList>().at("list"));
    items.SetMyTicketItemList(Data<USER::TicketItemList>().at("list"));
    // Ten kinds of ticket with five of each.
    EXPECT_THAT(items.FreeActionTicket,
                testing::AllOf(testing::SizeIs(10), testing::Each(testing::Pair(testing::_, 5))));
    EXPECT_TRUE(items.IOwned(CommonDefine::CardItemID::Gold));
    EXPECT_EQ(items.UnusedTicketCount(), 4);

    // This pool takes the whole reply, not just its "data". The amount travels as text and is held
    // as a number.
    SafeInfo::Instance().UpdateSafeInfo(ReplyTo<SHOP::PushGoldSafe>(QString("7000000")));
    EXPECT_EQ(SafeInfo::Instance().Gold, 7'000'000);
    RewardHistoryInfo::Instance().Set(Data<USER::GetUserWeekRakebackHistList>());
    EXPECT_EQ(RewardHistoryInfo::Instance().ThisWeek, "$4.35");

    const Json offer = Data<JAPAN::ZRMMemberValidation>(QString("ada@corvane.test"), 100);
    // Each step feeds the next: the offer's id activates the coupon, and the history then lists it
    // first under the code that the activation returned.
    const Json coupon = Data<JAPAN::ZRMRubyCouponActivation>(offer.at("cpn_id").get<int32_t>());
    CouponInfo::Instance().SetCouponList(Data<JAPAN::ZRMRubyCouponHistList>().at("list"));
    EXPECT_EQ(Json(CouponInfo::Instance().CouponListDesc().at(0).CouponCode), coupon.at("cpn_code"));
}

TEST_F(PoolsJourney, WhatANewAccountIsTold) {
    GiftInfo::Instance().SetGiftList(Data<GIFT::GiftList>());
    EXPECT_EQ(GiftInfo::Instance().GiftCount(), 3);

    auto& mailbox = MessageInfo::Instance();
    // The second request goes out with the last id of the first batch. The mailbox grows from 10
    // to 12, so new messages are added to those already held.
    for (const int held : {10, 12}) {
        mailbox.SetSystemMsgList(Data<USER::MsgGetList>(mailbox.SystemMsgLastID()).at("list"));
        EXPECT_EQ(mailbox.SystemMsgCount(), held);
    }

    auto& missions = MissionInfo::Instance();
    missions.SetMissionInfo(Data<USER::MissionList>());
    // Every mission defined in the tables gets an entry, including those the player has not
    // started.
    EXPECT_EQ(missions.MissionList.size(), InAppProductInfo::Instance().MissionDefines.size());
    // The flag splits the claim list in two, so the sizes are added to count both halves.
    EXPECT_EQ(missions.GetMissionClaimList(true).size() + missions.GetMissionClaimList(false).size(), 3u);

    AnnounceInfo::Instance().SetAnnounceList(Data<COMMON::AnnounceList>(0));
    EXPECT_EQ(AnnounceInfo::Instance().AnnounceHomeList().size(), 3u);
    BannerInfo::Instance().SetBannerList(Data<COMMON::BannerList>().at("list"));
    EXPECT_EQ(BannerInfo::Instance().BannerInfos.size(), 4u);
}

}  // namespace
}  // namespace Corvane
