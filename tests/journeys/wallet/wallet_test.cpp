/*
 * Plays the screens that deal with the player's money and standing: safe, cashier, free gold,
 * coupons and ranking. The tests tap and type as a player would, then compare the screen with the
 * requests the client sent and with the accounts that Control reports. RefuseNext and IgnoreNext
 * have to come before the tap whose request they concern, while Push delivers a packet of the
 * test's own making. Amounts are kept in gold and shown in dollars, at 1,000,000 gold to the
 * dollar.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "data/player/my_info.h"
#include "foundation/popups.h"
#include "support/journey_test.h"

namespace Corvane {
namespace {

using NetEvent::CTOS;
using NetEvent::STOC;

class Wallet : public JourneyTest {
protected:
    Json Account(const QString& name, Json changes = Json::object()) {
        // The changes travel in the same command that reads the account, so a call without any is
        // a plain look.
        changes.update({{"cmd", "account"}, {"name", name}});
        return Control(changes);
    }

    void Open(const QString& lobbyButton, const QString& popup) {
        Tap(lobbyButton);
        WaitFor(popup);
        Step(1);
    }

    void OpenCashier() {
        CommonUtil::ShowPopup("PopupCashier");
        Step(1);
    }

    void Dismiss(const QString& message) {
        WaitFor("PopupOneButton");
        // An expectation rather than an assertion: after a wrong message the popup is still
        // closed, and the rest of the test can go on.
        EXPECT_EQ(TextOf("PopupOneButton/message"), message);
        Tap("PopupOneButton/confirm");
        WaitUntilGone("PopupOneButton");
    }

    void UseSafe(const QString& operation, const QString& typed, const QString& outcome) {
        // The operation is the first part of the element's path, so "withdraw" leads to
        // "withdraw/amount" and "withdraw/send".
        Type(operation + "/amount", typed);
        Tap(operation + "/send");
        Dismiss(outcome);
    }

    void CheckRecipient(const QString& name) {
        Type("recipient", name);
        Tap("check");
        Step(1);
    }

    void Choose(const QString& dropDown, int index) {
        Tap(dropDown);
        // Options count from 0, in the order of the open list.
        Tap(Format("option{0}", index));
        Step(1);
    }
};

constexpr char kSafeUpdated[] = "Done. Your safe has been updated.";

TEST_F(Wallet, GoldGoesIntoTheSafeOutOfItAndToTheChosenPlayer) {
    Launch();
    Open("safe", "PopupSafe");
    // Empty, zero, no digits at all, and a number too large for 64 bits: each has to count as no
    // amount.
    for (const char* nothing : {"", "0", "abc", "99999999999999999999"}) {
        Type("withdraw/amount", nothing);
        Tap("withdraw/send");
        Dismiss("Enter an amount of gold.");
    }
    // The message alone could also follow a server's refusal. This shows that the client stopped
    // all four by itself.
    EXPECT_TRUE(Requests(CTOS::C_TAKE_GOLD_SAFE).empty());

    // Far more than the player has, so the deposit comes down to her whole 12,500,000,000.
    UseSafe("deposit", "99999999999999", kSafeUpdated);
    EXPECT_EQ(LastRequest(CTOS::C_PUSH_GOLD_SAFE).at("gold"), "12500000000");
    // Everything but the digits is dropped, which leaves 2,500,000,000. Out of the 12,500,000,000
    // stored, 10,000,000,000 remain.
    UseSafe("withdraw", "2 500 000x000", kSafeUpdated);
    EXPECT_EQ(TextOf("stored"), "Gold in the safe 10,000,000,000 $10,000");
    EXPECT_EQ(TextOf("holding"), "Your gold 2,500,000,000 $2,500");

    // Two players of one nickname, after the player's own entry and one without a name.
    const auto entry = [&](const char* name) {
        return Json{{"userkey", Account(name).at("userkey")}, {"nick", "Twin"}};
    };
    // The choice shows two Twins, while the list holds four users. Its first option is therefore
    // the third user, Bo, and an index carried over unchanged would pick Ada instead. The nickname
    // cannot tell Bo from Cy either, so only the userkey leads to the right one.
    const Json users{entry("Ada"), {{"userkey", "7"}}, entry("Bo"), entry("Cy")};
    Push(STOC::S_GET_GOLD_SAFE, {{"safeData", {{"safeInfo", Json::object()}, {"safeList", users}}}});
    EXPECT_EQ(Find("target")->property("options").toStringList(), QStringList({"Twin", "Twin"}));
    Type("move/amount", "5000000");
    SavePicture("wallet/safe");
    Tap("move/send");
    Dismiss(kSafeUpdated);
    EXPECT_EQ(Account("Bo").at("safe").at("gold"), 5'000'000);
    EXPECT_EQ(Account("Cy").at("safe").at("gold"), 0);

    // The safe still holds billions, so the message can only come from this forced refusal.
    RefuseNext(CTOS::C_TAKE_GOLD_SAFE, NetError::CODE::SAFE_OUT_NOT_ENOUGH_IN_SAFE);
    UseSafe("withdraw", "1", "There is not enough gold in the safe.");

    // Forgets the earlier requests, so that the one counted below comes from the change of type.
    ClearRequests();
    Choose("safeType", 0);
    EXPECT_FALSE(Find("move"));
    EXPECT_EQ(Requests(CTOS::C_GET_CHIP_SAFE).size(), 1U);
    UseSafe("deposit", "500", "Enter an amount of chips.");
}

TEST_F(Wallet, ATransferReachesExactlyTheRecipientOnScreen) {
    Launch();
    // Both start from zero, so the balances at the end show the exact sum, and that Bo, who was
    // only checked on the way, got nothing.
    Account("Bo", {{"gold", 0}});
    Account("Cy", {{"gold", 0}});
    OpenCashier();
    CheckRecipient("no address");
    // Text that is no mail address is not even sent for checking.
    EXPECT_TRUE(Requests(CTOS::C_CHECK_TRANSFER_MONEY).empty());
    CheckRecipient("juniper@corvane.test");
    EXPECT_EQ(TextOf("checkResult"), "Recipient confirmed.");

    Tap("PopupCashier/tab1");
    // The confirmation from the first tab does not carry over to this one.
    EXPECT_FALSE(Find("amount")->isEnabled());
    CheckRecipient("Bo");
    // Typing another name withdraws Bo's confirmation before any new check is made.
    Type("recipient", "Cy");
    EXPECT_FALSE(Find("amount")->isEnabled());

    CheckRecipient("Bo");
    Type("amount", "5");
    // Bo is confirmed and an amount is filled in, so only the failed second check can switch the
    // transfer off.
    RefuseNext(CTOS::C_CHECK_TRANSFER_MONEY, NetError::CODE::NOT_FOUND_DATA);
    Tap("check");
    Step(1);
    EXPECT_EQ(TextOf("checkResult"), "No player has that nickname.");
    EXPECT_FALSE(Find("transfer")->isEnabled());

    CheckRecipient("Cy");
    // Cy is confirmed by now, which leaves the amount as the only thing that can hold the button
    // back.
    for (const char* nothing : {"", "0.00", "-x"}) {
        Type("amount", nothing);
        EXPECT_FALSE(Find("transfer")->isEnabled()) << nothing;
    }
    // More than anyone holds comes down to what the player has.
    Type("amount", "99999999999999999999.99");
    EXPECT_EQ(Find("amount")->property("text").toString(), "$12,500");
    Type("amount", "2.01");
    SavePicture("wallet/cashier");
    Tap("transfer");
    StepUntil([&] { return Shows("Transfer complete."); });
    // 2.01 has no exact binary form, and multiplied by 1,000,000 as a double it lands just below
    // 2,010,000. Cutting off the fraction would lose one gold.
    EXPECT_EQ(Account("Cy").at("gold"), 2'010'000);
    EXPECT_EQ(Account("Bo").at("gold"), 0);
    EXPECT_EQ(TextOf("PopupCashier/gold"), "Your gold $12,497.99");
    EXPECT_FALSE(Find("transfer")->isEnabled());
}

TEST_F(Wallet, ALateAnswerConfirmsNoOtherName) {
    Launch();
    OpenCashier();
    // Neither the check for bo nor the one for cy gets an answer, so the packet pushed below is
    // the only one to arrive.
    IgnoreNext(CTOS::C_CHECK_TRANSFER_MONEY, 2);
    CheckRecipient("bo@corvane.test");
    QMetaObject::invokeMethod(Find("recipient"), "edited", Q_ARG(QString, "cy@corvane.test"));
    QMetaObject::invokeMethod(Find("recipient"), "accepted");
    // Bo's answer comes while cy's address is on the screen. It carries a key but no address, so
    // the client cannot take it as a confirmation of what is typed now.
    Push(STOC::S_CHECK_TRANSFER_MONEY, {{"targetKey", Account("Bo").at("userkey")}});
    Step(1);
    EXPECT_EQ(Find("recipient")->property("text").toString(), "cy@corvane.test");
    EXPECT_FALSE(Find("amount")->isEnabled());
}

TEST_F(Wallet, TheBackKeyLeavesTheTransactionPageBeforeTheCashier) {
    Launch();
    OpenCashier();
    // The second round shows that the page opens again after the back key, and the count that each
    // visit loads it exactly once.
    for (int visit = 1; visit <= 2; ++visit) {
        Tap("transactions");
        WaitFor("webPage");
        EXPECT_EQ(CountLogged("/page/global/transactionhistory?argu=" + DataPool::MyInfo::Instance().UserKey), visit);
        PressBack();
        Step(1);
        EXPECT_FALSE(Find("webPage"));
        EXPECT_TRUE(Find("PopupCashier"));
    }
}

TEST_F(Wallet, ABrokePlayerIsRefilledThoughNoAdvertCanBeWatched) {
    Launch();
    Open("freeGold", "PopupFreeChargeAds");
    // With a limit of 5, 7 watched would leave -2 and has to show 0, while 3 watched leave 2.
    for (const auto& [watched, left] : {std::pair(7, "0"), {3, "2"}}) {
        Push(STOC::S_AD_BONUS_INFO, {{"max_limit", 5}, {"gold_ad_cnt", watched}});
        EXPECT_EQ(TextOf("remainGold"), QString("Gold ads left ") + left);
    }
    // Two ads are left by the count, and still none can be watched.
    EXPECT_FALSE(Find("watchGoldAd")->isEnabled());
    EXPECT_FALSE(Find("freeRefill"));

    Account("Ada", {{"gold", 0}});
    WaitFor("freeRefill");
    SavePicture("wallet/free_charge");
    // Nothing is tapped here: the refill comes by itself once the gold is gone, hence the long
    // wait.
    StepUntil([&] { return Shows("Free refill: 1,000 gold (4/5)"); }, 70);
    EXPECT_EQ(DataPool::MyInfo::Instance().Gold(), 1'000'000'000);
    EXPECT_FALSE(Find("freeRefill"));
}

TEST_F(Wallet, ACouponsCodeReachesTheMailboxAndTheHistory) {
    Launch();
    Account("Ada", {{"ruby", 450'000}});
    Open("coupons", "PopupCoupon");
    Tap("info");
    Step(1);
    SavePicture("wallet/coupon_info");
    Tap("ok");

    // The figures fit ten ruby to a point. 450,000 ruby cover 45,000 points, so 40,000 is
    // preselected; after 30,000 are spent, 15,000 remain and the choice falls to 10,000.
    EXPECT_EQ(TextOf("selectPoint"), "40,000");
    Type("email", "ada.corvane.test\n");
    EXPECT_EQ(TextOf("invalidEmail"), "Please check the email address.");
    EXPECT_FALSE(Find("create")->isEnabled());
    Type("email", "ada@partner.test");
    Tap("selectPoint");
    EXPECT_FALSE(WaitFor("option0")->isEnabled());
    SavePicture("wallet/coupon");
    Tap("option2");
    Tap("create");
    WaitFor("PopupCouponCreate");
    Step(1);
    SavePicture("wallet/coupon_offer");
    Tap("confirm");
    WaitFor("PopupCouponConfirm");
    Step(1);
    SavePicture("wallet/coupon_sent");
    EXPECT_TRUE(Shows("Points 30,000 Sent to ada@partner.test"));
    Tap("ok");
    // What is left no longer covers the amount that was chosen.
    EXPECT_EQ(TextOf("selectPoint"), "10,000");

    Tap("PopupCoupon/history");
    Step(1);
    SavePicture("wallet/coupon_history");
    Tap("coupon/copy");
    const QString code = QGuiApplication::clipboard()->text();
    const Json mail = Control({{"cmd", "mail"}}).at("mails").at(0);
    EXPECT_TRUE(code.startsWith("KV-"));
    // The copied code and the mailed one have to be the same.
    EXPECT_NE(mail.at("text").get<std::string>().find(code.toStdString()), std::string::npos);
    EXPECT_EQ(mail.at("to").at(0), "ada@partner.test");

    // Seven days old in three seconds' time. The copy button works at first and goes off during
    // the four seconds below, without another packet.
    const DateTime created = Clock::UtcNow() - std::chrono::days(7) + std::chrono::seconds(3);
    const Json aging{{"jp_email", "a@b.test"},
                     {"kelvary_id", "KV1"},
                     {"jp_point", 1000},
                     {"cpn_code", code},
                     {"createdAt", ToUtc(created).toString(Qt::ISODateWithMs)}};
    Push(STOC::S_ZRM_RUBBY_COUPON_HIST_LIST, {{"list", Json::array({aging})}});
    EXPECT_TRUE(WaitFor("coupon/copy")->isEnabled());
    Step(4);
    EXPECT_FALSE(Find("coupon/copy")->isEnabled());

    Tap("PopupCouponHistory/close");
    Account("Ada", {{"ruby", 9'999}});
    EXPECT_FALSE(Find("selectPoint")->isEnabled());
    EXPECT_FALSE(Find("create")->isEnabled());
}

TEST_F(Wallet, ACouponIsOfferedOnlyForAnAddressThatCanBeMailed) {
    Launch();
    Account("Ada", {{"ruby", 450'000}});
    Open("coupons", "PopupCoupon");
    Tap("selectPoint");
    Tap("option2");
    // An underscore in the host, and a quoted name with a space. Ruby and amount are in order, so
    // the address alone keeps the button off.
    for (const char* unsendable : {"ada@my_host.partner.test", "\"two words\"@partner.test"}) {
        Type("email", QString(unsendable) + '\n');
        EXPECT_FALSE(Find("create")->isEnabled()) << unsendable;
    }

    Type("email", "ada@bücher.test\n");
    Tap("create");
    Tap("confirm");
    WaitFor("PopupCouponConfirm");
    const Json mails = Control({{"cmd", "mail"}}).at("mails");
    ASSERT_EQ(mails.size(), 1u);
    // The host goes out in its ASCII form, and the line breaks on both sides pin down the whole
    // header line.
    EXPECT_THAT(mails.at(0).at("raw").get<std::string>(), testing::HasSubstr("\r\nTo: <ada@xn--bcher-kva.test>\r\n"));
}

TEST_F(Wallet, TheRankingGoesBackAcrossTheNewYearAndPinsTheOwnRow) {
    Launch();
    Open("ranking", "PopupRanking");
    EXPECT_EQ(TextOf("period"), "26y 2w");
    // Two weeks back from week 2 of 2026 is week 52 of 2025. The month field carries the same
    // number as the week.
    Choose("period", 2);
    EXPECT_EQ(LastRequest(CTOS::C_HOLDEM_RANK_LIST).dump(),
              R"({"periodType":1,"sub_type":1,"key":{"year":2025,"month":52,"week":52}})");
    EXPECT_TRUE(TextOf("place0").endsWith(" PT 1"));
    EXPECT_TRUE(TextOf("ranker").startsWith("4 "));
    EXPECT_TRUE(TextOf("tail").contains("Ada"));
    SavePicture("wallet/ranking");

    Tap("monthly");
    Choose("period", 1);
    Tap("PopupRanking/tab1");
    Step(1);
    EXPECT_EQ(LastRequest(CTOS::C_HOLDEM_RANK_LIST).dump(),
              R"({"periodType":2,"sub_type":4,"key":{"year":2025,"month":12,"week":12}})");

    // Thirty ranks with the player at myRank. The first two tie at 100.5 and the others have 100
    // minus their rank, so rank 5 has 95. Each row is itself a JSON text inside the list.
    const auto standings = [](int myRank) {
        Json list;
        for (int rank = 1; rank <= 30; ++rank) {
            const QString key = rank == myRank ? DataPool::MyInfo::Instance().UserKey : QString::number(rank);
            const double point = rank <= 2 ? 100.5 : 100 - rank;
            list[std::to_string(rank)] =
                Json{{"nick", "P" + key}, {"avata", 1}, {"point", point}, {"userkey", key}}.dump();
        }
        return Json{{"myRank", {{"rank", myRank}, {"score", 100 - myRank}}}, {"list", list}};
    };
    Push(STOC::S_HOLDEM_RANK_LIST, standings(5));
    // The second of the tied pair is shown in place 1 as well, and 100.5 loses its fraction.
    EXPECT_EQ(TextOf("place1"), "P2 100 PT 1");
    // At rank 5 the own row is already in view, so it is pinned neither below nor above. Dragging
    // the list up moves it out, and the header takes over.
    EXPECT_FALSE(Find("tail") || Find("PopupRanking/header"));
    Drag({540, 1800}, {540, 1100});
    Step(3);
    EXPECT_EQ(TextOf("PopupRanking/header"), "5 Ada 95 PT");
    SavePicture("wallet/ranking_tie");
    Push(STOC::S_HOLDEM_RANK_LIST, standings(3));
    // Rank 3 stands on the podium, outside the scrolled rows, so nothing is pinned even with the
    // list still moved.
    EXPECT_FALSE(Find("tail") || Find("PopupRanking/header"));

    // A refusal leaves the standings that were shown.
    const QString shown = TextOf("PopupRanking/podium") + '|' + TextOf("PopupRanking/rankers");
    RefuseNext(CTOS::C_HOLDEM_RANK_LIST, NetError::CODE::NOT_FOUND_DATA);
    Tap("weekly");
    Step(1);
    EXPECT_FALSE(Find("PopupLoading") || Find("rankers/empty"));
    EXPECT_EQ(TextOf("PopupRanking/podium") + '|' + TextOf("PopupRanking/rankers"), shown);
    EXPECT_TRUE(TextOf("place0").endsWith(" PT 1"));
}

}  // namespace
}  // namespace Corvane
