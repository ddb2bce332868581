/*
 * Changes settings through the popups and checks that each change reaches its store, the screen
 * and, where it applies, the server. The settings live in singletons that the tests read directly,
 * while Restart shows what was really saved. The same pages are reached from the lobby as
 * PopupSetting and from a table's menu as PopupMe, and some entries are closed at a table. Slider
 * and choice popups open on top of the page and have to be finished before the next tap on it.
 */
#include <QFile>
#include <QRegularExpression>

#include "data/player/my_info.h"
#include "data/settings/bet_setting_info.h"
#include "data/settings/game_setting_info.h"
#include "engine/popup.h"
#include "foundation/popups.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/client_test.h"
#include "support/holdem_journey.h"

namespace Corvane {
namespace {

using CommonDefine::GameSettingType;
using DataPool::BetSettingInfo;
using DataPool::GameSettingInfo;

class SettingsJourney : public Fixture<HoldemJourney> {
protected:
    void OpenSettings(int tab = 0) {
        Tap("settings");
        Tap(Format("PopupSetting/tab{0}", tab));
    }
    /// Opens that button's slider and moves it to a share of its track.
    void Slide(const QString& button, double share) {
        Tap(button);
        Step(0.5);
        // The slider stays open afterwards, and the caller taps "done" to leave it. The share runs
        // along the whole track: 0.25 sets the volume to 25 and 1 sets the rebuy level to 100.
        QMetaObject::invokeMethod(Find("PopupSettingSlider/slider"), "MoveTo", Q_ARG(double, share));
    }
    bool IsOn(const QString& toggle) { return Find(toggle)->property("isOn").toBool(); }
    static QString Setting(GameSettingType type) { return GameSettingInfo::Instance().Get(type); }
};

TEST_F(SettingsJourney, LanguageVolumeAndPresetsOutliveARestart) {
    Launch();
    OpenSettings();
    SavePicture("account/settings");
    Slide("volume", 0.25);
    // Read before "done" is tapped: the volume is stored while the slider is still open.
    EXPECT_EQ(Setting(GameSettingType::SoundEffect), "25");
    Tap("done");

    Tap("PopupSetting/tab1");
    // The 80.0 keeps this from being an integer division, which would give 0. The share is 0.0375
    // and the preset reads 2.3BB.
    Slide("preset12/number", 3 / 80.0);
    EXPECT_EQ(TextOf("PopupSettingSlider/value"), "2.3BB");
    SavePicture("account/slider");
    Tap("done");
    Tap("preset20/type");
    Step(0.5);
    SavePicture("account/choices");
    Tap("choice6");
    Tap("preset20/number");
    Tap("choice3");
    // The two sets keep separate presets: the edit made in the ring set must not show in the
    // tournament set and must still be there on the way back.
    Tap("tournamentSet");
    EXPECT_EQ(TextOf("preset20"), "Button 1 MAX");
    Tap("ringSet");
    EXPECT_EQ(TextOf("preset20"), "Button 1 5 POT X");
    Tap("betHand");
    Step(0.5);
    SavePicture("account/betting");

    Tap("PopupSetting/tab0");
    Tap("language");
    Tap("option2");
    EXPECT_EQ(TextOf("PopupSetting/title"), "設定");
    // Looks for three small Latin letters in a row as a sign of untranslated English; short marks
    // such as BB may remain.
    EXPECT_FALSE(TextOf("PopupSetting").contains(QRegularExpression("[a-z]{3}")));
    // The screen behind the popup has to change its language as well, without a restart.
    EXPECT_FALSE(Shows("Friends"));
    SavePicture("account/settings_ja");
    Tap("PopupSetting/close");
    Step(0.5);

    Restart();
    const QString tid = SitAt({{"players", {Me(), Caller("Bo")}}});
    EXPECT_EQ(Setting(GameSettingType::SoundEffect), "25");
    EXPECT_FALSE(BetSettingInfo::Instance().IsRightHandUse());
    Deal(tid);
    Act("raise");
    // This button carries the preset that was moved to 2.3BB before the restart. The amount
    // becomes $2.3, so a big blind is $1 at this table.
    Tap("raiseGauge/preset2");
    EXPECT_THAT(TextOf("raiseGauge/preset2").toStdString(), testing::HasSubstr("2.3"));
    EXPECT_THAT(TextOf("raiseGauge/raiseAmount").toStdString(), testing::HasSubstr("$2.3"));
    Tap("betting/raise");

    ChooseFromMenu("settings");
    Tap("PopupMe/betSize");
    Step(0.5);
    EXPECT_EQ(TextOf("PopupBetSize/title"), "レイズボタン");
}

TEST_F(SettingsJourney, LookingAtTheRebuySliderDoesNotSwitchItOn) {
    Launch();
    OpenSettings();
    // Auto rebuy starts switched on, so this tap turns it off. Opening the slider and leaving it
    // unmoved must then keep the setting at 0.
    Tap("AutoRebuy");
    Tap("rebuyLevel");
    Tap("done");
    Step(0.5);
    EXPECT_EQ(Setting(GameSettingType::AutoRebuy), "0");
    EXPECT_EQ(TextOf("rebuyLevel"), "70%");
    // The level is remembered apart from the switch, so switching on again stores 70 and not a
    // fresh default.
    Tap("AutoRebuy");
    EXPECT_EQ(Setting(GameSettingType::AutoRebuy), "70");

    Tap("AutoRebuy");
    // Moving the slider, unlike just opening it, does switch auto rebuy on, and the new level goes
    // to the server as a number.
    Slide("rebuyLevel", 1);
    Tap("done");
    Step(0.5);
    EXPECT_TRUE(IsOn("AutoRebuy"));
    EXPECT_EQ(LastRequest(CTOS::C_USER_SETTING_SET).at("autoRebuy"), 100);
}

TEST_F(SettingsJourney, SwitchesWriteTheirOwnValues) {
    Launch();
    OpenSettings();
    Tap("CardOpen");
    EXPECT_EQ(Setting(GameSettingType::CardOpen), "off");
    Tap("CardOpen");
    // Switched on, this setting is stored as "slide" and not as "on", so code that compares it
    // with "on" would miss it.
    EXPECT_EQ(Setting(GameSettingType::CardOpen), "slide");
    EXPECT_FALSE(Find("PushAlarm_Night")->isEnabled());
    Tap("PushAlarm");
    Tap("PushAlarm_Night");
    // Switching the main alarm off disables the night switch but leaves its stored value alone.
    Tap("PushAlarm");
    EXPECT_FALSE(Find("PushAlarm_Night")->isEnabled());
    EXPECT_EQ(Setting(GameSettingType::PushAlarm_Night), "on");
    Tap("inquiry");
    Tap("PopupInquiry/close");
    Step(0.5);
    EXPECT_FALSE(Find("update"));
    SavePicture("account/settings_end");
}

TEST_F(SettingsJourney, ALogoutKeepsTheEditedPresets) {
    Launch();
    OpenSettings(1);
    Tap("preset10/type");
    Tap("choice0");
    Tap("betUnit");
    // Neither edit is confirmed by closing the page; the logout itself has to save them before the
    // player's data goes.
    Tap("PopupSetting/tab2");
    Tap("logout");
    EXPECT_EQ(DataPool::MyInfo::Instance().UserKey, "");
    EXPECT_FALSE(Find("PopupSetting"));
    Restart();
    Launch();
    EXPECT_EQ(BetSettingInfo::Instance().GetFlopTypeString(CommonDefine::BetSettingIndex::PreFlop_1), "MIN");
    EXPECT_FALSE(BetSettingInfo::Instance().IsBetUnitBB());

    // As when the server ends the visit with the page still open.
    OpenSettings(1);
    Step(0.5);
    // The data is cleared first and the page closes after it. That close must not write presets to
    // a file whose name has nothing before the underscore.
    DataPool::MyInfo::Instance().Clear();
    CommonUtil::HideCurrentVisiblePopup();
    EXPECT_FALSE(QFile::exists(Files::DataPath("_BetSettingInfo.json")));
}

TEST_F(SettingsJourney, ACouponIsRedeemedAtItsTenthCharacter) {
    Launch();
    QMetaObject::invokeMethod(CommonUtil::ShowPopup("PopupSetting"), "ShowTab", Q_ARG(QString, "Account"));
    // Nine characters. The three seconds leave time for a request that should not be sent; there
    // is no button, as typing the tenth character sends the code.
    Type("PopupSetting/coupon", "welcome10");
    Step(3);
    EXPECT_TRUE(Requests(CTOS::C_COUPON_REG).empty());
    SavePicture("account/account");

    Type("PopupSetting/coupon", "welcome100");
    WaitFor("PopupReceive/amount");
    EXPECT_EQ(TextOf("PopupReceive/amount"), "$100");
    Tap("PopupReceive/confirm");
    AllowError("S_COUPON_REG");
    // The first code was redeemed just above, so its second use is refused. Each toast must be
    // gone before the next code, or its text would be read twice.
    for (const auto& [code, refusal] : {std::pair("welcome100", "This coupon is invalid or already used."),
                                        std::pair("lastsummer", "This coupon has expired.")}) {
        Type("PopupSetting/coupon", code);
        WaitFor("Toast/message");
        EXPECT_EQ(TextOf("Toast"), refusal);
        WaitUntilGone("Toast");
    }
}

TEST_F(SettingsJourney, AtATableThereIsNoLogoutAndNoCoupon) {
    SitAt({{"players", {Me(), Caller("Bo")}}});
    ChooseFromMenu("settings");
    WaitFor("PopupMe/betSize");
    Tap("PopupMe/tab0");
    Tap("myAccount");
    Step(0.5);
    // The account page replaces the table's popup, and its logout and coupon stay visible but
    // disabled.
    EXPECT_FALSE(Find("PopupMe"));
    EXPECT_FALSE(Find("logout")->isEnabled());
    EXPECT_FALSE(Find("coupon")->isEnabled());
}

TEST_F(SettingsJourney, TheTableMenuShowsTheRakebackOfTheWeek) {
    SitAt({{"players", {Me(), Caller("Bo")}}});
    ChooseFromMenu("settings");
    WaitFor("PopupMe/betSize");
    Tap("PopupMe/tab2");
    Step(0.5);
    EXPECT_EQ(TextOf("thisWeek"), "$4.35");
}

TEST_F(SettingsJourney, TheTermsStoreTheChoicesThatWereAgreedTo) {
    Launch();
    // Set to "on" so that the check below can show that opening the terms resets it.
    GameSettingInfo::Instance().Set(GameSettingType::PushAlarm_Night, "on");
    CommonUtil::ShowPopup("PopupTermsAndConditions");
    Step(0.5);
    EXPECT_EQ(Setting(GameSettingType::PushAlarm_Night), "off");
    EXPECT_FALSE(Find("agree")->isEnabled());
    Tap("all");
    // Withdrawing push also clears "all" and "night" and disables the latter. Agreeing to push
    // again does not bring night back, which is why "off" is stored for it at the end.
    Tap("push");
    EXPECT_FALSE(IsOn("all") || IsOn("night") || Find("night")->isEnabled());
    Tap("push");
    SavePicture("account/terms");
    Tap("agree");
    EXPECT_EQ(Setting(GameSettingType::PushAlarm), "on");
    EXPECT_EQ(Setting(GameSettingType::PushAlarm_Night), "off");
    EXPECT_EQ(Preferences::Instance().GetString("AgreeTermsAndConditions"), "on");
}

}  // namespace
}  // namespace Corvane
