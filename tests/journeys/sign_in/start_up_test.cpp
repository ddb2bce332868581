/*
 * Checks the way from the title to the lobby: asking the gateway for addresses, maintenance and
 * versions, then running the login chain. Helpers build the gateway's entries, which the tests
 * hand to the sandbox before ShowTitle or Launch, since the client asks as it starts. Loops call
 * Restart so that each case begins with a fresh client. The outcome is read from popups, the
 * loading bar, the log and the counts of web requests.
 */
#include "data/client_info.h"
#include "data/server_info.h"
#include "data/texts/time_text.h"
#include "flow/session/farewells.h"
#include "flow/session/gateway.h"
#include "foundation/debug.h"
#include "journeys/sign_in/sign_in_test.h"
#include "platform/settings.h"

namespace Corvane {
namespace {

using StartUp = SignInTest;
using DataPool::ClientInfo;

// Builds one entry of the gateway's serverInfo. The tests run in the zone of env 0 unless they
// switch to Pro, which looks for env 2; env 1 is the Dev entry.
Json Zone(int env, const QString& base, const char* version) {
    return {{"env", env},     {"host", base},          {"cdn", base + "/cdn/"},
            {"aos", version}, {"crv_url", base + '/'}, {"crv_api_url", base + "/api/"}};
}

// The period begins at 12:00 UTC, which is kStartTime, and ends two hours later. Whether it
// applies depends on env and isOn.
Json Maintenance(int env, int isOn, const char* message) {
    return {{"env", env},
            {"isMaintenance", isOn},
            {"startTime", "2026-01-07T12:00:00.000Z"},
            {"endTime", "2026-01-07T14:00:00.000Z"},
            {"message", message}};
}

TEST_F(StartUp, AStoredTokenLeadsToTheLobbyWithoutAPage) {
    const Json account = Launch("Ada");
    Restart();
    // The first launch left its token in the store, which survives Restart. Clearing the requests
    // leaves only the second start in Chain, and that has no C_CREATE_ACCOUNT because the account
    // exists by now.
    ClearRequests();
    ShowTitle();
    WaitForLobby();

    EXPECT_THAT(Chain(), ElementsAre("C_LOGIN", "C_AUTH", "C_GET_USER_INFO"));
    EXPECT_EQ(MyInfo::Instance().Nick(), "Ada");
    EXPECT_EQ(MyInfo::Instance().Gold(), account.at("gold"));
    EXPECT_EQ(MyInfo::Instance().CountryCode, "GB");
    EXPECT_EQ(LastRequest(CTOS::C_AUTH).at("ip"), "127.0.0.1");
    EXPECT_EQ(CountLogged("WebView"), 0);
    EXPECT_EQ(CountLogged(ConvertTo<QString>(account.at("token"))), 0);
    EXPECT_EQ(CountLogged(QString::number(MyInfo::Instance().OTP)), 0);
    // This line must be present, which also shows that the counts of zero above were taken from a
    // log that is being written.
    EXPECT_GE(CountLogged("DataPool.ServerInfo.Instance.StartDateRank_Ring " +
                          CommonUtil::UtcText(DataPool::ServerInfo::Instance().StartDateRank_Ring)),
              1);
    EXPECT_FALSE(Find("openLog"));
}

TEST_F(StartUp, TheBarFollowsTheLoginChain) {
    AllowError("NOT_EXIST_ACCOUNT");
    for (const auto& [request, bar, term] : {std::tuple(CTOS::C_AUTH, 0.75, 31), {CTOS::C_GET_USER_INFO, 1.0, 32}}) {
        Restart();
        StoreToken();
        // An ignored request gets no answer, so the chain rests at that step and the bar can be
        // read: 0.75 while waiting for C_AUTH, 1.0 for C_GET_USER_INFO. These fractions are exact
        // in binary, so plain equality works.
        IgnoreNext(request);
        ShowTitle();
        Step(2);
        EXPECT_EQ(Find("loadingBar")->property("fill").toDouble(), bar);
        EXPECT_EQ(TextOf("loadingText"), CommonUtil::GetTranslationOutGame(term));
        if (bar < 1) SavePicture("sign_in/title");
    }
}

TEST_F(StartUp, AnUnreachableGatewayIsTried21Times) {
    // The server would fail 99 times, far more than the client asks, so the 21 counted below is
    // the client's own limit.
    Control({{"cmd", "web"}, {"path", "/gateway"}, {"status", 503}, {"times", 99}});
    ShowTitle();
    Step(2);
    EXPECT_EQ(Find("loadingBar")->property("fill").toDouble(), 0.25);

    EXPECT_EQ(Notice(), Common(43) + '\n' + Common(161));
    ExpectQuitAfter("PopupOneButton/confirm");
    EXPECT_EQ(CountWebRequests("/gateway"), 21);
}

TEST_F(StartUp, AGatewayThatComesBackIsUsed) {
    // Twenty failures leave exactly the 21st and last try to succeed.
    Control({{"cmd", "web"}, {"path", "/gateway"}, {"status", 503}, {"times", 20}});
    // The address service answers successfully but with a web page, which must not be taken for an
    // IP address.
    Control({{"cmd", "web"}, {"path", "/address"}, {"body", "<html>"}});
    Launch();
    EXPECT_NE(ClientInfo::Instance().IP, "<html>");
}

TEST_F(StartUp, ARefusalOfTheGatewayIsNamed) {
    Control({{"cmd", "gateway"}, {"serverInfo", {{"errcode", CODE::INVALID_REQUEST}}}});
    ShowTitle();
    EXPECT_EQ(Notice(), Common(43) + '\n' + Common(161) + "\nINVALID_REQUEST");
    ExpectQuitAfter("PopupOneButton/confirm");
}

TEST_F(StartUp, AMalformedGatewayReplyEndsInTheFailurePopup) {
    AllowError("cannot read the gateway's reply");
    const auto reply = [](std::vector<Json> zones) {
        return Json{{"serverInfo", zones}, {"maintenance", Json::object()}};
    };
    const Json local = Zone(0, SandboxAddress(), "1.0.0");
    // In order: text instead of an object, no maintenance record, two entries for the same env, no
    // entry for the zone in force, and a version of a single part.
    for (const Json& body : {Json("<html>"), Json{{"serverInfo", Json::array({local})}}, reply({local, local}),
                             reply({Zone(2, SandboxAddress(), "1.0.0")}), reply({Zone(0, SandboxAddress(), "1")})}) {
        SCOPED_TRACE(body.dump());
        Restart();
        Control({{"cmd", "web"}, {"path", "/gateway"}, {"body", body}});
        ShowTitle();
        EXPECT_EQ(Notice(), Common(43) + '\n' + Common(161));
        ExpectQuitAfter("PopupOneButton/confirm");
    }
}

TEST_F(StartUp, MaintenanceShowsItsTextWhereverThatComesFrom) {
    const QString period =
        '\n' + Farewell::LocalMinute(kStartTime) + "\n~\n" + Farewell::LocalMinute(kStartTime + std::chrono::hours(2));
    // The message is first taken as a key: "storm" is found as "Common/storm" in the downloaded
    // table. A key without an entry is shown as it stands, and an empty one gives the default
    // sentence.
    const std::pair<const char*, QString> cases[] = {{"storm", "Closed for the storm."},
                                                     {"unheard of", "unheard of"},
                                                     {"", "The card room is closed for maintenance."}};
    for (const auto& [key, text] : cases) {
        Restart();
        Control({{"cmd", "web"}, {"path", "/translations"}, {"body", "term\ten\nCommon/storm\tClosed for the storm."}});
        Control({{"cmd", "gateway"}, {"maintenance", Maintenance(0, 1, key)}});
        ShowTitle();
        WaitFor("PopupMaintenance", 2);
        Step(1);
        EXPECT_EQ(TextOf("PopupMaintenance/message"), text + period);
        SavePicture("sign_in/maintenance");
        ExpectQuitAfter("PopupMaintenance/close");
    }
}

TEST_F(StartUp, MaintenanceElsewhereOrOverIsIgnored) {
    // The first record is on but belongs to another zone, the second belongs to this zone but is
    // off.
    for (const Json& record : {Maintenance(2, 1, ""), Maintenance(0, 0, "")}) {
        Restart();
        // A newer last part only offers an update, so Launch still reaches the lobby while
        // NeedUpdate is set.
        Control({{"cmd", "gateway"}, {"maintenance", record}, {"zone", {{"aos", "1.0.10"}}}});
        Launch();
        EXPECT_TRUE(ClientInfo::Instance().NeedUpdate);
    }
}

TEST_F(StartUp, AnOldClientMustUpdate) {
    StoreToken();
    // A newer middle part forces the update. The start ends at the popup, before the stored token
    // leads to any membership call.
    Control({{"cmd", "gateway"}, {"zone", {{"aos", "1.1.0"}}}});
    ShowTitle();
    Step(2);
    SavePicture("sign_in/update");
    ExpectQuitAfter("PopupUpdate/confirm");
    EXPECT_EQ(CountWebRequests("/api"), 0);
}

TEST(Versions, AreComparedPartByPart) {
    using enum UpdateNeed;
    // The first part decides whether the gateway is newer at all, so 2.0.0 needs nothing from
    // 1.5.0. If it is newer, a larger middle part forces the update: 1.2.0 to 2.3.0 is Forced,
    // 1.5.0 to 2.0.0 only Offered. Parts compare as numbers, so 10 exceeds 9, and a missing part
    // counts as 0.
    const std::tuple<const char*, const char*, UpdateNeed> cases[] = {
        {"1.2.9", "1.3.0", Forced}, {"1.2.9", "1.2.10", Offered}, {"1.5.0", "2.0.0", Offered},
        {"1.2.0", "2.3.0", Forced}, {"2.0.0", "1.5.0", None},     {"1.3.0", "1.2.10", None},
        {"1.2", "1.2.0", None}};
    for (const auto& [app, gateway, need] : cases)
        EXPECT_EQ(CompareVersions(app, gateway), need) << app << ' ' << gateway;
}

TEST_F(StartUp, AVersionUnderReviewPlaysInTheDevZone) {
    CorvaneEnvironment& environment = CorvaneEnvironment::Instance();
    // Pro takes over the sandbox's addresses, so the gateway asked in that zone is still the
    // scripted one.
    environment.Pro = environment.Local;
    environment.SetZone(CorvaneEnvironment::ServerZone::Pro);
    // The client is newer than the 0.9.0 of the Pro entry, which sends it to the Dev entry. The
    // Pro entry's host leads nowhere, so reaching the lobby proves that the Dev entry was used.
    const Json zones = {Zone(1, SandboxAddress(), "1.0.0"), Zone(2, "http://127.0.0.1:1", "0.9.0")};
    Control({{"cmd", "gateway"}, {"serverInfo", zones}});
    Launch();
    EXPECT_TRUE(ClientInfo::Instance().IsAppReview);
}

TEST_F(StartUp, WithoutADevEntryTheProZonePlaysInItsOwn) {
    const auto playInPro = [] {
        CorvaneEnvironment& environment = CorvaneEnvironment::Instance();
        environment.Pro = environment.Local;
        environment.SetZone(CorvaneEnvironment::ServerZone::Pro);
    };
    playInPro();
    // The client is not newer than 1.0.0, so the single Pro entry serves and no Dev entry is
    // needed.
    Control({{"cmd", "gateway"}, {"serverInfo", {Zone(2, SandboxAddress(), "1.0.0")}}});
    Launch();
    EXPECT_FALSE(ClientInfo::Instance().IsAppReview);

    // Without an entry for the zone in force there is still nowhere to go.
    AllowError("cannot read the gateway's reply");
    Restart();
    playInPro();
    Control({{"cmd", "gateway"}, {"serverInfo", {Zone(1, SandboxAddress(), "1.0.0")}}});
    ShowTitle();
    EXPECT_EQ(Notice(), Common(43) + '\n' + Common(161));
    ExpectQuitAfter("PopupOneButton/confirm");
}

TEST_F(StartUp, WithoutAGatewayTheConfiguredAddressesServe) {
    // Only these two addresses are given, and the members left out take their defaults, so no
    // gateway is configured. The membership address then has to come from the settings.
    CorvaneEnvironment::Instance().Local = {.Server = SandboxAddress(), .CdnServer = SandboxAddress() + "/cdn/"};
    Settings::Instance().Merge({{"membershipApiUrl", SandboxAddress() + "/api/"}});
    Launch();
    EXPECT_EQ(CountWebRequests("/gateway"), 0);
}

TEST_F(StartUp, DevelopersCanReadTheLog) {
    Application::Instance().isDeveloper = true;
    Control({{"cmd", "account"}, {"name", "Ada"}});
    StoreToken();
    // Leaving C_LOGIN unanswered keeps the client on the title, where the log button is; otherwise
    // it would move on to the lobby.
    IgnoreNext(CTOS::C_LOGIN);
    ShowTitle();
    Step(1);
    Debug::LogWarning("Mind the gap");
    Debug::Log("All is well");
    Tap("openLog");
    Step(1);
    EXPECT_TRUE(TextOf("lines").contains("All is well"));
    SavePicture("sign_in/log_viewer");
    Tap("tab1");
    EXPECT_TRUE(TextOf("lines").contains("Mind the gap"));
    // The second tab holds the warning alone, so the plain entry has been filtered out.
    EXPECT_EQ(Find("lines")->property("count"), 1);
}

}  // namespace
}  // namespace Corvane
