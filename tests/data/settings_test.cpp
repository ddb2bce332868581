/*
 * Checks that game settings and bet presets are kept per player, survive a restart and cope with
 * damaged data. SignIn sets the user key and then loads both singletons, and from there the tests
 * change values and read them back through getters, stored files, events or logged requests. The
 * key is part of each stored name, so it must be set before anything is loaded. Game settings are
 * kept as they are set, while the presets are saved explicitly before the restart.
 */
#include <QDir>

#include "data/player/my_info.h"
#include "data/settings/bet_setting_info.h"
#include "data/settings/game_setting_info.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/sound_player.h"
#include "support/client_test.h"
#include "support/request_log.h"

namespace Corvane::DataPool {
namespace {

using Setting = CommonDefine::GameSettingType;
using Slot = CommonDefine::BetSettingIndex;
using enum CommonDefine::RaiseButtonType;
using GameDefine::RoundName;
using NetCommon::HOLDEM_SUB_TYPE;

class PlayerSettings : public ClientTest {
protected:
    static GameSettingInfo& Game() { return GameSettingInfo::Instance(); }
    static BetSettingInfo& Bets() { return BetSettingInfo::Instance(); }

    static void SignIn(const QString& userKey) {
        // Load reads under the current key, so loading first would bring in the former player's
        // values.
        MyInfo::Instance().UserKey = userKey;
        Game().Load();
        Bets().Load();
    }
};

TEST_F(PlayerSettings, SurviveARestartAndBelongToOnePlayer) {
    SignIn("U1");
    Game().Set(Setting::CardOpen, "Squeeze");
    Game().Set(Setting::SoundEffect, "25");
    // Selects the group of presets that the following setters change. The edits made under sitGo
    // show up for both tournament kinds below, while free_ring keeps its default of 3 BB.
    Bets().ChangeSelectType(HOLDEM_SUB_TYPE::sitGo);
    Bets().SetFlopType(Slot::PostFlop_1, "POT %");
    Bets().SetFlopValue(Slot::PreFlop_3, QString("2.5"));
    Bets().BetHand = CommonDefine::BetHand::Left;
    Bets().Save();

    Restart();
    SignIn("U1");
    EXPECT_EQ(Game().CardOpenType(), CommonDefine::CardOpenType::Squeeze);
    EXPECT_EQ(SoundPlayer::Instance().Volume(), 0.25);
    EXPECT_FALSE(Bets().IsRightHandUse());
    // Only the type was set for this slot, whose default is MAX; the value 30 comes with the
    // switch to POT_PERCENT.
    EXPECT_EQ(Bets().GetBetInfo(0, HOLDEM_SUB_TYPE::gold_tournament, RoundName::Flop), (BetInfo{POT_PERCENT, 30}));
    EXPECT_EQ(Bets().GetBetInfo(2, HOLDEM_SUB_TYPE::tournament, RoundName::Deal), (BetInfo{BB, 2.5}));
    EXPECT_EQ(Bets().GetBetInfo(2, HOLDEM_SUB_TYPE::free_ring, RoundName::Deal), (BetInfo{BB, 3}));

    SignIn("U2");
    EXPECT_EQ(Game().CardOpenType(), CommonDefine::CardOpenType::Slide);
    EXPECT_EQ(SoundPlayer::Instance().Volume(), 0.7);
    EXPECT_TRUE(Bets().IsRightHandUse());
    EXPECT_EQ(Bets().GetBetInfo(0, HOLDEM_SUB_TYPE::tournament, RoundName::Flop), (BetInfo{MAX}));
}

TEST_F(PlayerSettings, OnlyARealChangeIsAnnouncedAndOnlyTheServersTwoAreSent) {
    // Written before signing in, because the volume is taken from the store during Load. The text
    // "off" is accepted in place of a number and gives -80.
    Preferences::Instance().SetString("U1_GameSettings_SoundEffect", "off");
    SignIn("U1");
    EXPECT_EQ(Game().SoundEffectVolume(), -80);

    RequestLog requests;
    QStringList changes;
    Game().OnUpdateGameSettingInfo.Add(this,
                                       [&](Setting type, const QString& value) { changes << EnumName(type) + value; });
    // Values from the server are taken over without an event or a request, although the listener
    // is already attached.
    Game().SettingSet({{"isPublicProfile", 0}, {"autoRebuy", 50.0}});
    // Voice is already on, and the case of the text does not matter, so nothing is announced.
    Game().Set(Setting::Voice, "ON");
    Game().Set(Setting::FourColorCards, "ON");
    Game().Set(Setting::AutoRebuy, "0");

    EXPECT_EQ(changes.join(' '), "FourColorCardson AutoRebuy0");
    // The request carries both server settings even though only autoRebuy changed, which is why
    // isPublicProfile still shows the 0 received above. FourColorCards is announced but not sent.
    EXPECT_EQ(requests.Take(), R"(C_USER_SETTING_SET {"isPublicProfile":0,"autoRebuy":0})");
    SignIn("U1");
    EXPECT_EQ(Game().OffRebuyValue(), "50");
    EXPECT_TRUE(Game().IsPublicProfile()) << "the server's values are not stored";
}

TEST_F(PlayerSettings, ARefusedPermissionSwitchesNotificationsOff) {
    Device::OnPermissionAnswer answer;
    Device::Instance().permissionDialog = [&](const QString&, auto onAnswer) { answer = onAnswer; };
    Game().Set(Setting::PushAlarm, "on");

    // Android asks for the notification permission at run time from API level 33, so at 32 no
    // dialog opens and answer stays empty.
    Device::Instance().androidApiLevel = 32;
    Game().CheckPermissionPushNotifications();
    EXPECT_FALSE(answer || Game().IsCheckingPermission);

    Device::Instance().androidApiLevel = 33;
    Game().CheckPermissionPushNotifications();
    ASSERT_TRUE(answer && Game().IsCheckingPermission);
    answer(Device::PermissionAnswer::Denied);
    EXPECT_EQ(Game().Get(Setting::PushAlarm), "off");
}

TEST_F(PlayerSettings, ADamagedPresetsFileIsSetAsideAndGivesTheDefaults) {
    const QString path = Files::DataPath("U1_BetSettingInfo.json");
    SignIn("U1");
    // Signing in without a presets file has already written one with the defaults.
    const QByteArray defaults = Files::Read(path).value();
    EXPECT_TRUE(defaults.startsWith(R"({"ring":{"PreFlop_1":{"Type":8,"Value":0.0},)")) << defaults.toStdString();

    // The four cases are a file cut short, a list instead of an object, a slot without its fields
    // and a type out of range.
    for (const QByteArray& damaged : {defaults.left(90), QByteArray("[]"), QByteArray(R"({"ring":{"PreFlop_1":{}}})"),
                                      QByteArray(R"({"ring":{"PreFlop_1":{"Type":99,"Value":0}}})")}) {
        // MIN differs from the default, so reading MAX afterwards proves that Load replaced the
        // value in memory too.
        Bets().SetFlopType(Slot::PreFlop_1, "MIN");
        Files::WriteAtomically(path, damaged);
        Bets().Load();
        EXPECT_EQ(Bets().GetFlopTypeString(Slot::PreFlop_1), "MAX");
        EXPECT_EQ(Files::Read(path), defaults);
    }
    // The copy still holds the first damaged content, so the three later ones did not overwrite
    // it.
    EXPECT_EQ(Files::Read(path + ".damaged"), defaults.left(90));

    // Group names in capitals, slots given by number and values given as text are also read.
    // Groups absent from the file get their defaults and do not count as damage.
    Files::WriteAtomically(path, R"({"RING":{"10":{"Type":"pot","Value":"0"}}})");
    Bets().Load();
    EXPECT_EQ(Bets().Get(Slot::PreFlop_1), BetInfo{POT});
    EXPECT_EQ(Bets().GetBetInfo(3, HOLDEM_SUB_TYPE::sitGo, RoundName::River), (BetInfo{POT_PERCENT, 30}));
}

TEST_F(PlayerSettings, AUserKeyCannotLeadOutOfTheDataFolder) {
    SignIn("../a\\%\n");
    // Both kinds of slash, the percent sign and the line break are percent-encoded, so the dots
    // stay part of a plain file name.
    EXPECT_TRUE(QFile::exists(Files::DataPath("..%2Fa%5C%25%0A_BetSettingInfo.json")));
}

}  // namespace
}  // namespace Corvane::DataPool
