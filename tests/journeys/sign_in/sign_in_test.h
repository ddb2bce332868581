/*
 * Gives the sign-in tests their common steps and checks on top of JourneyTest. Tests prepare a
 * token, wait for the lobby or a popup, and filter the recorded requests down to those of the
 * login chain.
 */
#pragma once

#include "data/player/my_info.h"
#include "engine/scene_manager.h"
#include "foundation/convert.h"
#include "foundation/terms.h"
#include "platform/markup.h"
#include "support/journey_test.h"
#include "support/memory_vault.h"

namespace Corvane {

using CommonUtil::ConvertTo;
using DataPool::MyInfo;
using NetError::CODE;
using testing::ElementsAre;

class SignInTest : public JourneyTest {
protected:
    static constexpr char kTokenKey[] = "Membership_Token";

    static QString Common(int term) { return Markup::ToPlain(CommonUtil::GetTranslationCommon(term)); }
    static const QString& Scene() { return SceneManager::Instance().ActiveSceneName(); }

    /// Leaves the token where an earlier run would have; the game account is not created.
    void StoreToken(const QString& name = "Ada") {
        const Json reply = Control({{"cmd", "token"}, {"name", name}});
        StoredSecrets().Write(kTokenKey, ConvertTo<QString>(reply.at("token")));
    }

    void WaitForLobby() {
        StepUntil([] { return MyInfo::Instance().Location() == CommonDefine::Location::Lobby; }, 30, "the lobby");
    }

    // Waits for the popup before reading it, so a call also moves the test on to the moment the
    // popup appears.
    QString Notice() {
        WaitFor("PopupOneButton/message");
        return TextOf("PopupOneButton/message");
    }

    void ExpectQuitAfter(const QString& button) {
        // The first second shows that the popup does not quit by itself; only the tap may do that.
        Step(1);
        EXPECT_FALSE(Application::Instance().IsQuitting());
        Tap(button);
        Step(1);
        EXPECT_TRUE(Application::Instance().IsQuitting());
    }

    /// The requests of the login chain alone.
    QStringList Chain() {
        QStringList names = RequestNames();
        static const QStringList chain{"C_LOGIN", "C_CREATE_ACCOUNT", "C_AUTH", "C_GET_USER_INFO"};
        names.removeIf([](const QString& name) { return !chain.contains(name); });
        return names;
    }

    int CountWebRequests(const QString& path) {
        const Json reply = Control({{"cmd", "webRequests"}});
        return std::ranges::count_if(reply.at("requests"), [&](const Json& request) {
            // Matching the beginning lets a path stand for its queries too: "/signin" also counts
            // "/signin?argu=3".
            return ConvertTo<QString>(request.at("url")).startsWith(path);
        });
    }
};

}  // namespace Corvane
