#include "engine/scene_manager.h"
#include "foundation/corvane_environment.h"
#include "foundation/scenes.h"
#include "foundation/skin_manager.h"
#include "foundation/sounds.h"
#include "foundation/terms.h"
#include "foundation/utilities.h"
#include "foundation/vantor_callback.h"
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
    void Awake() override { ++Instance().wakings; }
    void Start() override { started = true; }
};

TEST_F(Foundation, AManagerIsMadeOnceAndSignsItsLogLines) {
    EXPECT_FALSE(Croupier::IsActive());
    Croupier::Instance().OnLogin();
    EXPECT_EQ(LogLines().back().text, ToLocal(kStartTime).toString("HH:mm:ss.zzz") + " Croupier OnLogin Connected!");
    EXPECT_FALSE(Croupier::Instance().started);
    StepFrame();
    EXPECT_TRUE(Croupier::Instance().started);
    EXPECT_EQ(Croupier::Instance().wakings, 1);
    Restart();
    EXPECT_FALSE(Croupier::IsActive());
}

TEST_F(Foundation, AHubMayBeClearedByItsOwnHandler) {
    VantorCallback hub;
    Json heard;
    hub.AddCallback("OnAuth", this, [&](const Json& value) {
        hub.ClearCallback();
        heard = value;
    });
    hub.AddCallback("OnAuth", this, [] { FAIL(); });
    hub.AddCallback("OnKick", this, [] { FAIL(); });
    hub.RaiseCallback("OnAuth", 7);
    hub.RaiseCallback("OnKick");
    EXPECT_EQ(heard, 7);
    EXPECT_EQ(CountLogged("ClearCallback 2"), 1);
}

TEST_F(Foundation, ABadFormatDoesNotThrow) {
    AllowError("Bad format");
    EXPECT_EQ(Format("{1} {0} {2}", QString("한"), CommonDefine::Sound::Timer, true), "Timer 한 True");
    EXPECT_EQ(Format("{0} of {3}", 1), "{0} of {3}");
}

TEST_F(Foundation, TournamentTitlesFallBackOnTheBuyIn) {
    EXPECT_EQ(GetTranslationTournamentTitle("", 0), "");
    EXPECT_EQ(GetTranslationTournamentTitle("unheard of", 0), "Freeroll");
    EXPECT_EQ(GetTranslationTournamentTitle("unheard of", 100), "GTD Tournament");
}

TEST_F(Foundation, EverySoundExistsAndTheTimerCanBeStopped) {
    for (const auto sound : EnumValues<CommonDefine::Sound>())
        EXPECT_TRUE(PlaySound(sound).IsPlaying()) << ToNumber(sound);
    const SoundController timer = PlaySound(CommonDefine::SoundDatabase::InGame, "Timer");
    StopTimerSound();
    EXPECT_FALSE(timer.IsPlaying());
}

TEST_F(Foundation, ASceneThatIsLoadingIsNotLoadedTwice) {
    int loads = 0;
    AllowError("There is no NowhereScene.qml");
    LoadScene("Nowhere", [&] { ++loads; });
    LoadScene("Nowhere", [&] { ++loads; });
    StepFrame();
    LoadScene("Nowhere");
    StepFrame();
    EXPECT_EQ(CountLogged("LoadScene Warning Nowhere"), 1);
    EXPECT_EQ(CountLogged("There is no NowhereScene.qml"), 2);
    EXPECT_EQ(loads, 0);
}

TEST_F(Foundation, TheZonePicksItsAddresses) {
    using Zone = CorvaneEnvironment::ServerZone;
    Settings::Instance().Merge(
        *ParseJson(R"({"environment": {"zone": "Dev", "Dev": {"Gateway": "dev"}, "Pro": {"Gateway": "pro"}}})"));
    CorvaneEnvironment& environment = CorvaneEnvironment::Instance();
    int changes = 0;
    environment.OnChangeServerZone.Add(this, [&] { ++changes; });
    environment.SetZone(Zone::Dev);
    EXPECT_EQ(environment.Gateway(), "dev");
    environment.SetZone(Zone(7));
    EXPECT_EQ(environment.Gateway(), "pro");
    EXPECT_EQ(changes, 1);
}

TEST_F(Foundation, SkinsFollowTheCompany) {
    EXPECT_EQ(SkinManager::Instance().GetSprite("CORVANE_LOGO"), "OSTREL_LOGO");
    EXPECT_EQ(SkinManager::Instance().GetSprite("corvane_LOGO"), "");
}

TEST(Email, Addresses) {
    for (const char* valid : {"ab.cd@ef.gh", "AB.CD@EF.GH", "a@q.com", "\"a b\"@ef.gh", "a+b@e-f.co.uk"}) {
        EXPECT_TRUE(IsValidEmail(valid)) << valid;
    }
    for (const char* invalid :
         {"@ef.gh", ".a@ef.gh", "a..b@ef.gh", "a.@ef.gh", "a@ef.g1", "a@ef.g", "a@efgh", "a@-e.gh", "a@ef.gh\n"}) {
        EXPECT_FALSE(IsValidEmail(invalid)) << invalid;
    }
}

}  // namespace
}  // namespace Corvane
