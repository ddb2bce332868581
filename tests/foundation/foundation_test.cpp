/*
 * Checks the ground the rest of the client stands on: singletons, logging, formatting, callbacks,
 * sounds, scene loading, server zones, skins and mail addresses. Many results are visible only in
 * the log, so tests compare LogLines or CountLogged, and the exact wording of a line is part of
 * what they check. An error that a test provokes is announced with AllowError beforehand. Frames
 * and time advance through StepFrame and Step, which is when deferred work such as Start or a
 * scene load takes place.
 */
#include <QQmlComponent>

#include "engine/application.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "foundation/corvane_environment.h"
#include "foundation/scenes.h"
#include "foundation/skin_manager.h"
#include "foundation/sounds.h"
#include "foundation/terms.h"
#include "foundation/utilities.h"
#include "foundation/vantor_callback.h"
#include "platform/desktop.h"
#include "platform/mail_message.h"
#include "platform/settings.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using namespace CommonUtil;
using Foundation = ClientTest;

class Croupier : public VantorSingletonMono<Croupier> {
public:
    void OnLogin() { Log("Connected!"); }
    int wakings = 0;
    bool started = false;

private:
    // Asks for the instance while it is still being made. Instance() has to return this same
    // object here, or a second one would be created and the count would land on it.
    void Awake() override { ++Instance().wakings; }
    void Start() override { started = true; }
};

TEST_F(Foundation, AManagerIsMadeOnceAndSignsItsLogLines) {
    EXPECT_FALSE(Croupier::IsActive());
    Croupier::Instance().OnLogin();
    // The line is made of local time, class name, method name and text. The class and method are
    // added by the logger, not by OnLogin.
    EXPECT_EQ(LogLines().back().text, ToLocal(kStartTime).toString("HH:mm:ss.zzz") + " Croupier OnLogin Connected!");
    // Awake runs while the instance is made, but Start waits for the next frame.
    EXPECT_FALSE(Croupier::Instance().started);
    StepFrame();
    EXPECT_TRUE(Croupier::Instance().started);
    EXPECT_EQ(Croupier::Instance().wakings, 1);
    // A restart discards managers, so no state is carried into the next session.
    Restart();
    EXPECT_FALSE(Croupier::IsActive());
}

TEST_F(Foundation, EveryLineBeginsWithTheLocalTimeExceptAnException) {
    AllowError("Refused");
    AllowError("Broken pack");
    // Moves the clock off a round value, so that the milliseconds in the prefix are checked too.
    Step(0.007);
    const QString time = ToLocal(Clock::UtcNow()).toString("HH:mm:ss.zzz") + ' ';
    // Lines may exist already, so the comparison starts from this count.
    const size_t before = LogLines().size();
    Debug::Log("Disconnect");
    Debug::LogWarning("Slow");
    Debug::LogError("Refused");
    // The argument itself looks like a placeholder and must be printed as it is, not filled in
    // again.
    Debug::LogFormat("Connecting... {0}", "{1}");
    Debug::LogWarningFormat("{0} left", 3);
    Debug::LogErrorFormat("Refused {0}", 26);
    // The one line without a time: the text of the exception stands alone.
    Debug::LogException(std::runtime_error("Broken pack"));

    const std::vector<std::pair<LogLevel, QString>> expected = {
        {LogLevel::Info, time + "Disconnect"}, {LogLevel::Warning, time + "Slow"},
        {LogLevel::Error, time + "Refused"},   {LogLevel::Info, time + "Connecting... {1}"},
        {LogLevel::Warning, time + "3 left"},  {LogLevel::Error, time + "Refused 26"},
        {LogLevel::Exception, "Broken pack"},
    };
    ASSERT_EQ(LogLines().size() - before, expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(LogLines()[before + i].level, expected[i].first) << i;
        EXPECT_EQ(LogLines()[before + i].text, expected[i].second);
    }
}

TEST_F(Foundation, LinesFromBelowTheLoggerCarryTheTimeOnce) {
    AllowError("Bad format");
    Step(0.042);
    const QString time = ToLocal(Clock::UtcNow()).toString("HH:mm:ss.zzz") + ' ';
    const size_t before = LogLines().size();
    // These two calls log from inside lower-level helpers. Their lines must carry the same single
    // prefix as a direct Debug::Log.
    EXPECT_EQ(Format("{0} of {3}", 1), "{0} of {3}");
    // Only the refusal is expected here: the call returns false and leaves a warning that names
    // the scheme.
    EXPECT_FALSE(Desktop::OpenInBrowser("file:///etc/passwd"));
    Debug::Log("Disconnect");

    const std::vector<std::pair<LogLevel, QString>> expected = {
        {LogLevel::Error, time + "Bad format \"{0} of {3}\": argument not found"},
        {LogLevel::Warning, time + "Refused to open an address of the scheme \"file\""},
        {LogLevel::Info, time + "Disconnect"},
    };
    ASSERT_EQ(LogLines().size() - before, expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(LogLines()[before + i].level, expected[i].first) << i;
        EXPECT_EQ(LogLines()[before + i].text, expected[i].second);
    }
}

struct Fragile : SingleInstance<Fragile> {
    // Static, so the count outlives any instance and has to be reset by the test.
    static inline int attempts = 0;
    Fragile() {
        // The first construction fails and the second succeeds.
        if (++attempts == 1) throw std::runtime_error("not yet");
    }
};

TEST_F(Foundation, AnInstanceWhoseMakingFailedIsTriedAgain) {
    Fragile::attempts = 0;
    EXPECT_THROW(Fragile::Instance(), std::runtime_error);
    // A failed construction must leave no half-made instance behind, or the next call would return
    // it.
    EXPECT_FALSE(Fragile::IsActive());
    Fragile& made = Fragile::Instance();
    EXPECT_EQ(&Fragile::Instance(), &made);
    // One failure and one success. The further Instance() call above made nothing new.
    EXPECT_EQ(Fragile::attempts, 2);
}

TEST_F(Foundation, AHubMayBeClearedByItsOwnHandler) {
    VantorCallback hub;
    Json heard;
    hub.AddCallback("OnAuth", this, [&](const Json& value) {
        // Clears the hub in the middle of its own call. The handler writes to a captured variable
        // afterwards, so the hub must keep the running handler and its value alive until it
        // returns.
        hub.ClearCallback();
        heard = value;
    });
    // Registered for the same event, after the handler that clears the hub, so it must be skipped
    // even though the raise has already begun.
    hub.AddCallback("OnAuth", this, [] { FAIL(); });
    hub.AddCallback("OnKick", this, [] { FAIL(); });
    hub.RaiseCallback("OnAuth", 7);
    hub.RaiseCallback("OnKick");
    EXPECT_EQ(heard, 7);
    // The logged number matches the two event names, not the three handlers.
    EXPECT_EQ(CountLogged("ClearCallback 2"), 1);
}

TEST_F(Foundation, ABadFormatDoesNotThrow) {
    AllowError("Bad format");
    // Arguments may be used in any order; an enum is written by its name and a bool as True.
    EXPECT_EQ(Format("{1} {0} {2}", QString("한"), CommonDefine::Sound::Timer, true), "Timer 한 True");
    // A placeholder without an argument gives the pattern back unchanged, with none of it filled
    // in.
    EXPECT_EQ(Format("{0} of {3}", 1), "{0} of {3}");
}

TEST_F(Foundation, TournamentTitlesFallBackOnTheBuyIn) {
    EXPECT_EQ(GetTranslationTournamentTitle("", 0), "");
    // An unknown title is replaced according to the buy-in: 0 gives Freeroll, anything like 100
    // the guaranteed name. An empty title stays empty.
    EXPECT_EQ(GetTranslationTournamentTitle("unheard of", 0), "Freeroll");
    EXPECT_EQ(GetTranslationTournamentTitle("unheard of", 100), "GTD Tournament");
}

TEST_F(Foundation, EverySoundExistsAndTheTimerCanBeStopped) {
    for (const auto sound : EnumValues<CommonDefine::Sound>())
        EXPECT_TRUE(PlaySound(sound).IsPlaying()) << ToNumber(sound);
    // Started by bank and name instead of by enum value, and StopTimerSound has to find it all the
    // same.
    const SoundController timer = PlaySound(CommonDefine::SoundDatabase::InGame, "Timer");
    StopTimerSound();
    EXPECT_FALSE(timer.IsPlaying());
}

TEST(Sounds, TheHundredsPickTheBankAndTheNamePicksTheSound) {
    using CommonDefine::Sound;
    // Integer division by 100 gives the bank: 2 gives 0, Common; 101 gives 1, OutGame; 213 gives
    // 2, InGame. A renumbered sound could therefore be looked up in the wrong bank.
    const std::tuple<Sound, int, const char*> cases[] = {
        {Sound::PopupClose, 2, "Common"},
        {Sound::WheelFast, 101, "OutGame"},
        {Sound::Timer, 213, "InGame"},
        {Sound::Player_0, 220, "InGame"},
        {Sound::Player_0_Baccarat, 230, "InGame"},
        {Sound::Banker_0, 233, "InGame"},
        {Sound::Banker_0_Baccarat, 243, "InGame"},
        {Sound::Win, 246, "InGame"},
        {Sound::Pair, 248, "InGame"},
    };
    for (const auto& [sound, value, bank] : cases) {
        EXPECT_EQ(ToNumber(sound), value) << bank;
        EXPECT_EQ(EnumName(CommonDefine::SoundDatabase(value / 100)), bank) << value;
    }
    // Adding or removing a sound means changing this number.
    EXPECT_EQ(EnumValues<Sound>().size(), 55);
}

TEST_F(Foundation, ASceneThatIsLoadingIsNotLoadedTwice) {
    int loads = 0;
    AllowError("There is no NowhereScene.qml");
    LoadScene("Nowhere", [&] { ++loads; });
    // The first request is still waiting for the frame, so this one is dropped with a warning and
    // its callback is discarded.
    LoadScene("Nowhere", [&] { ++loads; });
    StepFrame();
    // The failed load no longer blocks the name, so this is a fresh attempt. That makes two errors
    // but one warning, and no callback runs.
    LoadScene("Nowhere");
    StepFrame();
    EXPECT_EQ(CountLogged("LoadScene Warning Nowhere"), 1);
    EXPECT_EQ(CountLogged("There is no NowhereScene.qml"), 2);
    EXPECT_EQ(loads, 0);
}

TEST_F(Foundation, ALoadedSceneMayLoadItselfAgainFromItsCallback) {
    for (const char* name : {"PlainScene", "OtherScene"}) {
        // The components are named like the scene files and belong to the QML engine, which
        // deletes them as their parent.
        auto* standIn = new QQmlComponent(&Stage::Instance().Qml(), &Stage::Instance().Qml());
        standIn->setObjectName(name);
        standIn->setData("import QtQuick\nItem {}", {});
    }
    int loads = 0;
    // A std::function rather than auto, because the callback has to refer to itself. It asks for
    // the scene once more on its first run and stops on the second.
    std::function<void()> again = [&] {
        if (++loads == 1) LoadScene("Plain", again);
    };
    LoadScene("Plain", again);
    Step(0.1);
    EXPECT_EQ(loads, 2);

    // Another scene's request is still in force while the first one's callback runs.
    LoadScene("Plain", [] { LoadScene("Other"); });
    LoadScene("Other");
    Step(0.1);
    // The callback asks for Other while that scene is already requested, so just this repeat is
    // warned about and the original request still completes.
    EXPECT_EQ(CountLogged("LoadScene Warning"), 1);
    EXPECT_EQ(SceneManager::Instance().ActiveSceneName(), "Other");
}

TEST_F(Foundation, TheZonePicksItsAddresses) {
    using Zone = CorvaneEnvironment::ServerZone;
    Settings::Instance().Merge(
        *ParseJson(R"({"environment": {"zone": "Dev", "Dev": {"Gateway": "dev"}, "Pro": {"Gateway": "pro"}}})"));
    CorvaneEnvironment& environment = CorvaneEnvironment::Instance();
    int changes = 0;
    environment.OnChangeServerZone.Add(this, [&] { ++changes; });
    // The settings already name Dev, so this is no change and the handler stays silent.
    environment.SetZone(Zone::Dev);
    EXPECT_EQ(environment.Gateway(), "dev");
    // A value outside the enum uses the addresses of Pro, and it is the one change counted.
    environment.SetZone(Zone(7));
    EXPECT_EQ(environment.Gateway(), "pro");
    EXPECT_EQ(changes, 1);
}

TEST_F(Foundation, WithoutSettingsTheZoneIsLocalWithNoAddresses) {
    EXPECT_FALSE(CorvaneEnvironment::IsActive());
    // Asking for the instance is what creates it, as the IsActive checks on either side show.
    const CorvaneEnvironment& environment = CorvaneEnvironment::Instance();
    EXPECT_TRUE(CorvaneEnvironment::IsActive());
    EXPECT_EQ(environment.Zone(), CorvaneEnvironment::ServerZone::Local);
    for (const EnvironmentInfo* zone : {&environment.Local, &environment.Dev, &environment.Pro}) {
        EXPECT_EQ(QStringList({zone->Gateway, zone->WebURL, zone->Server, zone->CdnServer, zone->MembershipURL}),
                  QStringList(5));
    }
    // Qt treats a null and an empty QString as equal when compared, so this is stricter than the
    // list comparison above.
    EXPECT_TRUE(environment.Server.isNull() && environment.APIURL.isNull());
}

TEST_F(Foundation, SkinsFollowTheCompany) {
    SkinManager& skins = SkinManager::Instance();
    EXPECT_EQ(skins.GetSprite("CORVANE_LOGO"), "OSTREL_LOGO");
    // Names are matched with their case, and an unknown one gives an empty text.
    EXPECT_EQ(skins.GetSprite("corvane_LOGO"), "");
    // Each place at the table has the edition's own picture.
    EXPECT_EQ(skins.ChangeImgByCompany("TableLogo"), "Ostrel_TableLogo");
    EXPECT_EQ(skins.ChangeImgByCompany("FinalBanner"), "Ostrel_FinalBanner");
    EXPECT_EQ(skins.ChangeImgByCompany("Nowhere"), "");

    // The name belongs to the shared application object, so the old value is kept and put back at
    // the end. Spaces are removed from the company name, inside as well as around it.
    const QString company = std::exchange(Application::Instance().companyName, " Ab Cd ");
    EXPECT_EQ(SkinManager::CompanyImageName("TableLogo"), "AbCd_TableLogo");
    Application::Instance().companyName = company;
}

TEST(Email, Addresses) {
    // What a form accepts goes on the wire as the mail sender writes it.
    const std::pair<const char*, const char*> valid[] = {
        {"ab.cd@ef.gh", "ab.cd@ef.gh"},
        {"AB.CD@EF.GH", "AB.CD@ef.gh"},
        {"a@q.com", "a@q.com"},
        {"a+b@e-f.co.uk", "a+b@e-f.co.uk"},
        {"ada@bücher.test", "ada@xn--bcher-kva.test"},
    };
    for (const auto& [address, wire] : valid) {
        EXPECT_TRUE(IsValidEmail(address)) << address;
        EXPECT_EQ(WireAddress(address), wire);
    }
    // The form check and the mail sender must agree on every one of these. The last begins with
    // the Kelvin sign, which lowercases to a plain k and would slip through a Unicode match that
    // ignores case.
    for (const char* invalid :
         {"@ef.gh", ".a@ef.gh", "a..b@ef.gh", "a.@ef.gh", "a@ef.g1", "a@ef.g", "a@efgh", "a@-e.gh", "a@ef.gh\n",
          "\"a b\"@ef.gh", "ada@my_host.ef.gh", "a@e..f.gh", "\u212A@ef.gh"}) {
        EXPECT_FALSE(IsValidEmail(invalid)) << invalid;
        EXPECT_EQ(WireAddress(invalid), "") << invalid;
    }
}

}  // namespace
}  // namespace Corvane
