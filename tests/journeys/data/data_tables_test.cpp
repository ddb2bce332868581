/*
 * Loads the game's data tables from a catalogue served by the sandbox and checks what the pools
 * hold afterwards. Serve replaces a file's reply before loading, then LoadTables expects success
 * or ExpectTheLoadToEndInQuitting expects a popup and the end of the application. The replies
 * cover good tables, assets to be skipped, broken files and a missing catalogue. Log counts show
 * that something happened once and not repeatedly.
 */
#include "data/catalog/in_app_product_info.h"
#include "data/catalog/product_manager.h"
#include "data/tournament/tournament_prize_info.h"
#include "foundation/send_email.h"
#include "platform/settings.h"
#include "support/data_samples.h"
#include "support/journey_test.h"

namespace Corvane {
namespace {

class DataTablesJourney : public JourneyTest {
protected:
    // Must come before the load, which would otherwise fetch the sandbox's usual file.
    void Serve(const char* path, const Json& body, int status = 200) {
        Control({{"cmd", "web"}, {"path", path}, {"status", status}, {"body", body}});
    }

    void LoadTables() {
        products.ReadDataFile();
        StepUntil([this] { return products.ReadComplete(); });
    }

    // Needs a window because the failure is shown as a popup. The extra five seconds give further
    // failures time to raise a second popup, which must not happen. ReadComplete stays false, so
    // code waiting for it never goes on with partial data.
    void ExpectTheLoadToEndInQuitting() {
        OpenWindow();
        products.ReadDataFile();
        WaitFor("confirm");
        Step(5);
        EXPECT_EQ(FindAll("confirm").size(), 1);
        EXPECT_TRUE(Shows("The game data could not be loaded."));
        EXPECT_FALSE(products.ReadComplete());
        Tap("confirm");
        StepUntil([] { return Application::Instance().IsQuitting(); });
    }

    // These refer to the singletons themselves, so the tests see just what the loader filled in.
    ProductManager& products = ProductManager::Instance();
    DataPool::InAppProductInfo& catalog = DataPool::InAppProductInfo::Instance();
    DataPool::TournamentPrizeInfo& prizes = DataPool::TournamentPrizeInfo::Instance();
};

TEST_F(DataTablesJourney, AllTablesLoadOnceAndAgreeWithEachOther) {
    LoadTables();
    // The parentheses around the vector keep the macro from splitting it at its commas. One empty
    // table is enough to fail.
    EXPECT_THAT((std::vector{catalog.ItemDefines.size(), catalog.ProductDefines.size(), catalog.PackageDefines.size(),
                             catalog.ShopDefines.size(), catalog.InAppDefines.size(), catalog.BuyActionDefines.size(),
                             catalog.WheelDefines.size(), catalog.MissionDefines.size(), catalog.BlindUpDefines.size(),
                             prizes.MTTPrizeGroup.size(), prizes.MTTPrizeSub.size(), prizes.MTTPrizeTicketDyn.size(),
                             prizes.MTTPCTPrizeTicket.size(), prizes.MTTPrizeGuarantee.size()}),
                testing::Each(testing::Gt(0u)));
    // Follows the references from mission to package, to product, to item, so an id missing along
    // the way shows up here.
    for (const auto& mission : catalog.MissionDefines.Values()) {
        for (const QString& uid : catalog.PackageDefines.At(mission.PackageID).Products) {
            EXPECT_TRUE(catalog.ItemDefines.Contains(catalog.ProductDefines.At(uid).ItemID));
        }
    }
    EXPECT_EQ(catalog.GetItemWorth("1002"), 109'000'000);
    // A count of 2 is appended as "x2"; a count of 0, used further down, gives the bare name.
    EXPECT_EQ(products.GetTicketName("1002", 2), "Sunday Major Ticketx2");

    EXPECT_EQ(SendEmail::Password(), Settings::Instance().Text("mail.password"));
    EXPECT_EQ(CountLogged("LoadAssets EnvDefine"), 1);
    EXPECT_EQ(CountLogged("email_password"), 0);

    Control({{"cmd", "webRequests"}, {"clear", true}});
    // A second read after a complete one must not fetch anything, so the cleared request list
    // stays empty.
    products.ReadDataFile();
    Step(1);
    EXPECT_TRUE(Control({{"cmd", "webRequests"}}).at("requests").empty());
}

TEST_F(DataTablesJourney, TheServersTicketTitlesWinEvenWhenTheyComeFirst) {
    // Armed before signing in, so the server's title is there before the tables are. The later
    // load must fill in 1002 without overwriting 1001.
    AnswerNext(CTOS::C_TICKET_TITLE_LIST, Json::parse(R"({"list":[{"itemId":1001, "ticket_title":"Renamed"}]})"));
    SignInByMessages();
    LoadTables();
    EXPECT_EQ(products.GetTicketName(1001, 0), "Renamed");
    EXPECT_EQ(products.GetTicketName(1002, 0), "Sunday Major Ticket");
}

TEST_F(DataTablesJourney, AssetsThatAreNoTablesArePassedOver) {
    // The first asset is taken although its name is in lower case. The others fail on name, type
    // and label in turn.
    Serve("/content/catalog.json", Json::parse(R"({"assets":[
        {"name":"itemdefine", "labels":["data"], "type":"text", "url":"ItemDefine.csv"},
        {"name":"Readme", "labels":["data"], "type":"text", "url":"WheelDefine.csv"},
        {"name":"ShopDefine", "labels":["data"], "type":"picture", "url":"missing.png"},
        {"name":"WheelDefine", "labels":["other"], "type":"text", "url":"WheelDefine.csv"}]})"));
    LoadTables();
    EXPECT_EQ(products.GetTicketName(1002, 0), "Sunday Major Ticket");
    EXPECT_TRUE(catalog.WheelDefines.empty());
    EXPECT_EQ(CountLogged("Readme is no table"), 1);
    // Three of the four assets carry the label "data"; the one labelled "other" is not counted.
    // The log text is matched as it is spelled.
    EXPECT_EQ(CountLogged("LoadAssests 3"), 1);
    EXPECT_EQ(CountLogged("LoadAssets itemdefine item_id,"), 1);
}

TEST_F(DataTablesJourney, FaultyTablesAreReportedOnceAndTheOthersAreRead) {
    AllowError("cannot be read");
    Serve("/content/ItemDefine.csv", "", 404);
    // The key 1 appears twice, which rejects the whole table, the first row included. With the 404
    // above, that makes two errors but one popup.
    Serve("/content/WheelDefine.csv", "wheel_id,wheel_group,prob,product_id\n1,1,1,1\n1,1,1,1\n");
    ExpectTheLoadToEndInQuitting();
    EXPECT_EQ(CountLogged("cannot be read"), 2);
    EXPECT_TRUE(catalog.WheelDefines.empty());
    EXPECT_FALSE(catalog.MissionDefines.empty());
}

TEST_F(DataTablesJourney, AnOversizedPrizeTablePaysNoMorePlacesThanTheTournamentCanSeat) {
    AllowError("the rest are dropped");
    const auto [groups, rows] = Samples::OversizedPrizeTables();
    Serve("/content/MTTPrizeGroup.csv", groups.toStdString());
    Serve("/content/MTTPrizeSub.csv", rows.toStdString());
    LoadTables();
    EXPECT_EQ(prizes.MTTPrizeSub.size(), 60u);

    const DataPool::TournamentChannel tournament(
        Samples::Tournament(1, std::chrono::hours(1), R"({"mtt_maxPlayer":180})"));
    // The tables would pay more places than the tournament's 180 seats, so the list is cut at
    // MostPlayers.
    const auto places = prizes.GetRankPrizeList(tournament.PrizeType, 1000, 20, "", 0, tournament.MostPlayers());
    EXPECT_EQ(places.size(), 180u);
    EXPECT_EQ(CountLogged("the rest are dropped"), 1);
}

TEST_F(DataTablesJourney, WithoutACatalogueThePlayerIsTold) {
    AllowError("catalogue cannot be read");
    // The body is no catalogue, so no table can even be looked up and the load must end as it does
    // for a broken table.
    Serve("/content/catalog.json", "<html>");
    ExpectTheLoadToEndInQuitting();
}

}  // namespace
}  // namespace Corvane
