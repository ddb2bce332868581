/*
 * Checks the word filter, the notifications and the messages that a web page sends to the client.
 * LocalPushManager works on the lists of the NotificationCenter, so the test reads its effect
 * there. A PageBridge accepts a message only behind its current prefix, which Script() renews.
 */
#include "flow/session/local_push_manager.h"
#include "platform/services/bad_word_filter.h"
#include "platform/services/notification_center.h"
#include "platform/services/page_bridge.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using DeviceServices = ClientTest;

TEST_F(DeviceServices, BadWordsAreFoundInAnyCaseButNotInsideHarmlessOnes) {
    BadWordFilter& filter = BadWordFilter::Instance();
    filter.Load();
    for (const char* text : {"BigBastard7", "ＢＩＴＣＨ", "ass99", "너병신"})
        EXPECT_TRUE(filter.Contains(text)) << text;
    // Cassandra contains the letters that were found in ass99, so a bare search for the word would
    // not do.
    for (const char* text : {"Cassandra", "Peacock", "Scunthorpe", ""}) EXPECT_FALSE(filter.Contains(text)) << text;
}

TEST_F(DeviceServices, StartingThePushManagerWithdrawsEveryNotification) {
    NotificationCenter& center = NotificationCenter::Instance();
    center.scheduled = center.displayed = {"reminder"};
    LocalPushManager::Instance().Init();
    // Init() creates no channel; that takes the separate call below.
    EXPECT_TRUE(center.scheduled.isEmpty() && center.displayed.isEmpty() && center.channels.isEmpty());
    LocalPushManager::Instance().CreateNotificationChannel();
    EXPECT_EQ(center.channels.value("Larkmoor").importance, NotificationCenter::Importance::High);
}

TEST(PageMessages, MayLackTheirDataButAJsonOneNeedsItsName) {
    const PageBridge json(PageBridge::Form::Json);
    EXPECT_EQ(json.Read(json.Prefix() + R"({"message":"login_ok"})").value().data, std::nullopt);
    for (const char* text : {"", "%7B", "[1]", R"({"data":"x"})"})
        EXPECT_FALSE(json.Read(json.Prefix() + text)) << text;

    const PageBridge query(PageBridge::Form::Query);
    // Of two data values the first counts, and a missing name is allowed here, unlike in the Json
    // form.
    const auto nameless = query.Read(query.Prefix() + "host?data=1&data=2").value();
    EXPECT_EQ(nameless.name, std::nullopt);
    EXPECT_EQ(nameless.data, "1");
}

TEST(PageMessages, CarryTheKeyOfTheLatestScriptOnly) {
    for (const auto& [form, scheme, body] :
         {std::tuple(PageBridge::Form::Json, "corvane-message:", R"({"message":"login_ok"})"),
          std::tuple(PageBridge::Form::Query, "dozazawebview://", "host?msg=login_ok")}) {
        PageBridge bridge(form);
        const QString given = bridge.Prefix();
        // Script() renews the key and runs before its argument is evaluated, so Prefix() already
        // gives the new one; the prefix kept in given is out of date from here on.
        EXPECT_TRUE(bridge.Script().contains(bridge.Prefix()));
        EXPECT_TRUE(bridge.Read(bridge.Prefix() + body)) << scheme;
        EXPECT_FALSE(bridge.Read(given + body)) << scheme;
        EXPECT_FALSE(bridge.Read(scheme + QString(body))) << scheme;
        EXPECT_FALSE(PageBridge(form).Read(bridge.Prefix() + body)) << scheme;
    }
}

}  // namespace
}  // namespace Corvane
