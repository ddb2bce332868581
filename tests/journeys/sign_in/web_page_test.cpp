/*
 * Drives real web pages in the client: the sign-in page, the popups that show a page, and the two
 * view classes beneath them. Tests run scripts in the page and then wait for their effect in the
 * log, in a callback or in the scene, because the engine answers from other processes. The fixture
 * therefore waits in real time while it keeps stepping the client. The later tests check which
 * pages and messages a view accepts.
 */
#include <QDeadlineTimer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTest>

#include "data/player/membership_info.h"
#include "foundation/popups.h"
#include "journeys/sign_in/sign_in_test.h"
#include "platform/files.h"
#include "ui/web/dozaza_web_view.h"
#include "ui/web/web_view.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;

/// The engine runs in real time, in processes of its own.
class WebPages : public SignInTest {
protected:
    // Two clocks have to advance: StepFrame moves the client on, and qWait gives the engine 10 ms
    // of real time. The condition is checked before each step, and after a minute the exception
    // ends the test.
    void AwaitEngine(const std::function<bool()>& condition) {
        for (const QDeadlineTimer patience(60s); !condition(); StepFrame()) {
            if (patience.hasExpired()) throw std::runtime_error("Gave up waiting for the page");
            QTest::qWait(10);
        }
    }

    QQuickItem* WaitForPage() {
        QQuickItem* surface = WaitFor("webSurface");
        AwaitEngine([&] { return !surface->parentItem()->property("waiting").toBool(); });
        return surface;
    }

    void RunInPage(const QString& script) {
        QQuickItem* surface = WaitForPage();
        // WriteJson turns the script into a quoted literal, so quotes inside it survive being
        // nested in the QML expression. The call returns before the script has had its effect, so
        // callers wait for the result themselves.
        QQmlExpression(qmlContext(surface), surface, "runJavaScript(" + WriteJson(script) + ')').evaluate();
    }

    void SavePage(const QString& name) {
        WaitForPage();
        Step(0.5);
        SavePicture(name);
        // Nothing tells when the engine has painted, and only the picture depends on it.
        QTest::qWait(3000);
        SavePicture(name);
    }

    QRectF PageFrame() {
        const QQuickItem* page = Find("webPage");
        // The page sits inside other items, so its rectangle is mapped to the canvas to compare
        // positions in one coordinate system.
        return page->mapRectToItem(Stage::Instance().Canvas(), page->boundingRect());
    }
};

TEST_F(WebPages, ANewcomerSignsInOnThePageAndIsRememberedNextTime) {
    AllowError("NOT_EXIST_ACCOUNT");
    ShowTitle();
    Step(0.7);
    // The page does not appear at once: after 0.7 seconds it is still absent.
    EXPECT_FALSE(Find("webPage"));
    SavePage("sign_in/page");
    RunInPage("document.getElementById('name').value = 'Zoë'; document.getElementById('submit').click()");
    AwaitEngine([&] { return !Find("webPage"); });
    WaitForLobby();

    // The first C_LOGIN finds no account, so one is created and C_LOGIN is sent again before the
    // chain continues.
    EXPECT_THAT(Chain(), ElementsAre("C_LOGIN", "C_CREATE_ACCOUNT", "C_LOGIN", "C_AUTH", "C_GET_USER_INFO"));
    EXPECT_EQ(MyInfo::Instance().Nick(), "Zoë");
    EXPECT_EQ(CountWebRequests("/signin?argu=3"), 1);
    EXPECT_EQ(CountLogged(StoredSecrets().secrets.value(kTokenKey)), 0);

    Restart();
    ShowTitle();
    WaitForLobby();
    // The count is still the one from before the restart: the stored token made the page
    // unnecessary.
    EXPECT_EQ(CountWebRequests("/signin"), 1);
}

TEST_F(WebPages, TheSignInPageNeverLeavesTheTitleDead) {
    // The server does not know this token, so the client has to fall back on the sign-in page.
    StoredSecrets().Write(kTokenKey, "stale");
    ShowTitle();
    // A file address must be refused, while the mailto link below is caught by its scheme. Neither
    // takes the page away, so the next script still finds it.
    RunInPage("Zaduvavadu.OpenURL('file:///bin/sh')");
    AwaitEngine([&] { return CountLogged("Refused to open") == 1; });
    RunInPage("location = 'mailto:a@corvane.test'");
    AwaitEngine([&] { return CountLogged("CallOnHooked[mailto]") == 1; });

    RunInPage("Zaduvavadu.sns_login_apple()");
    AwaitEngine([&] { return !Find("webPage"); });
    // The failure is scripted once the first page is gone, so it meets the request for the page
    // that opens next.
    Control({{"cmd", "web"}, {"path", "/signin"}, {"status", 503}});
    Step(1);
    PressBack();

    WaitForPage();
    EXPECT_TRUE(Shows("The page could not be loaded."));
    SavePicture("sign_in/page_failed");
    PressBack();
    EXPECT_FALSE(Find("webPage"));
    ExpectQuitAfter("PopupTwoButton/left");
}

TEST_F(WebPages, PopupsShowTheirPageUntilItExits) {
    Launch();
    CommonUtil::ShowPopupWith("PopupWebView", {{"OpenURL", SandboxAddress() + "/documents?document=privacy policy"}});
    SavePage("sign_in/popup_web_view");
    EXPECT_EQ(PageFrame(), QRectF(75, 150, 930, 1530));
    // The space in the address must arrive encoded as %20.
    EXPECT_EQ(CountWebRequests("/documents?document=privacy%20policy"), 1);
    RunInPage("Zaduvavadu.delete_account()");
    // This message is only reported; the popup stays until the page's own close button is clicked.
    AwaitEngine([&] { return CountLogged("OnCallbackWebView delete_account") == 1; });
    RunInPage("document.getElementById('close').click()");
    AwaitEngine([&] { return !Find("PopupWebView"); });

    CommonUtil::ShowPopupWith("PopupSocial", {{"TargetNick", "A&B"}});
    SavePage("sign_in/popup_social");
    EXPECT_EQ(PageFrame(), QRectF(21, 275, 1038, 1503));
    const QString& account = DataPool::MembershipInfo::Instance().Accountno;
    // The ampersand in the nick is sent as %26, since a bare one would end the value and begin
    // another parameter.
    EXPECT_EQ(CountWebRequests("/social/send.php?accountno=" + account + "&nick=A%26B"), 1);
    PressBack();
    WaitUntilGone("PopupSocial");
}

TEST_F(WebPages, BothBridgesDeliverATokenUnchangedOnEveryPage) {
    OpenWindow();
    // These characters change if the token is encoded or decoded once too often: %41 would become
    // A, + could become a space, and & or # would cut the value short.
    const QString token = "a&b#c%41+d é\"";
    std::optional<QString> received;
    const auto expectToken = [&](const QString& loadedLine) {
        // Moving to a second page first shows that the bridge is there after a navigation too, and
        // not only on the page that was opened.
        RunInPage("location = '/privacypolicy/'");
        AwaitEngine([&] { return CountLogged(loadedLine + SandboxAddress() + "/privacypolicy/") == 1; });
        RunInPage("Zaduvavadu.login_ok(" + WriteJson(token) + ')');
        AwaitEngine([&] { return received.has_value(); });
        // The exchange empties received, so the check of the second view cannot be met by the
        // token of the first.
        EXPECT_EQ(*std::exchange(received, std::nullopt), token);
    };

    auto* view = Component::Create<WebView>(Stage::Instance().SceneLayer());
    view->Open(SandboxAddress() + "/signin", [&](const QString&, const QString& data) { received = data; });
    expectToken("CallOnLoaded[");
    view->Close();

    // A QPointer becomes null when its object is destroyed, which is how the test sees below that
    // Back removed the view.
    const QPointer wrapper = Component::Create<DozazaWebView>(Stage::Instance().SceneLayer());
    wrapper->Open(SandboxAddress() + "/signin", [&](const auto&, const auto& data) { received = data; });
    expectToken("OnPageFinished ");
    PressBack();
    EXPECT_FALSE(wrapper);
    // The token may appear in the log neither as it is nor in its encoded form.
    EXPECT_EQ(CountLogged("a&b") + CountLogged("a%26b"), 0);
    EXPECT_EQ(CountLogged("DozazaWebView:: Webview_OnReceivedData dozazawebview host"), 1);
    EXPECT_EQ(CountLogged("DozazaWebView Open: Show -> Result: True"), 1);

    // A page that fails only once the engine has tried it.
    Control({{"cmd", "web"}, {"path", "/signin"}, {"status", 503}});
    const QPointer failing = Component::Create<DozazaWebView>(Stage::Instance().SceneLayer());
    failing->Open(SandboxAddress() + "/signin", {});
    // The first such line came from the view that succeeded, so the second belongs to this one.
    AwaitEngine([&] { return CountLogged("DozazaWebView Open: Show -> Result: ") == 2; });
    EXPECT_EQ(CountLogged("DozazaWebView Open: Show -> Result: False"), 1);
}

TEST_F(WebPages, OnlyTheClientsOwnPagesAreHeard) {
    OpenWindow();
    QStringList received;
    auto* view = Component::Create<WebView>(Stage::Instance().SceneLayer());
    view->Open(SandboxAddress() + "/signin", [&](const QString&, const QString& data) { received.append(data); });
    const auto awaitDrop = [&](const QString& line) {
        // Waiting for either outcome lets a message that wrongly got through fail the check at
        // once, instead of running into the timeout.
        AwaitEngine([&] { return !received.isEmpty() || CountLogged(line) == 1; });
        EXPECT_THAT(std::exchange(received, {}), ElementsAre());
    };

    // A frame of another origin, which the page lets navigate it, speaks as if it were the page.
    RunInPage(R"(const frame = document.createElement('iframe');
        frame.sandbox = 'allow-scripts allow-top-navigation';
        frame.srcdoc = '<script>top.location = "corvane-message:" + encodeURIComponent(JSON.stringify(' +
            '{message: "login_ok", data: "framed"}))</script>';
        document.body.appendChild(frame))");
    awaitDrop("WebView dropped a page message that the page's own script did not send");

    // A site that the sign-in page links to.
    const QString foreign = QString(SandboxAddress()).replace("127.0.0.1", "localhost") + "/privacypolicy/";
    RunInPage("location = '" + foreign + "'");
    AwaitEngine([&] { return CountLogged("CallOnLoaded[" + foreign) == 1; });
    RunInPage("Zaduvavadu.login_ok('chosen')");
    awaitDrop("WebView dropped a page message from " + foreign);

    RunInPage("location = '" + SandboxAddress() + "/privacypolicy/'");
    AwaitEngine([&] { return CountLogged("CallOnLoaded[" + SandboxAddress() + "/privacypolicy/") == 1; });
    // Back on its own origin the same view hears the page again, so the earlier drops did not
    // silence it for good.
    RunInPage("Zaduvavadu.login_ok('own')");
    AwaitEngine([&] { return !received.isEmpty(); });
    EXPECT_THAT(received, ElementsAre("own"));
    EXPECT_EQ(CountLogged("WebView dropped"), 2);
}

TEST_F(WebPages, APackagedPageIsCopiedOutButOnlyFromItsFolder) {
    OpenWindow();
    const QTemporaryDir package;
    // One set of files lies in the packaged folder and one beside it, so a page outside exists and
    // could be opened if the folder were not enforced.
    for (const QString name : {"pages/my help", "secret"}) {
        Files::WriteAtomically(package.filePath(name + ".jpg"), "");
        Files::WriteAtomically(package.filePath(name + ".js"), "var word = 'unpacked';");
        Files::WriteAtomically(package.filePath(name + ".html"), "<script src='my help.js'></script>");
    }
    QString received;
    auto* view = Component::Create<WebView>(Stage::Instance().SceneLayer());
    view->packagedFolder = package.filePath("pages");
    // The names climb out of the folder, give an absolute path, and point to nothing. In none of
    // these cases may a surface be created.
    for (const QString& name : QStringList{"../secret.html", package.filePath("secret.html"), "missing.html"}) {
        view->Open(name, {});
        EXPECT_FALSE(Find("webSurface")) << name.toStdString();
    }
    view->Open("my help.html", [&](const QString&, const QString& data) { received = data; });
    // The variable word is set by the script next to the page, so its value arrives only if that
    // file was made available along with the page, space in the name included.
    RunInPage("Zaduvavadu.OpenURL(word)");
    AwaitEngine([&] { return received == "unpacked"; });
}

}  // namespace
}  // namespace Corvane
