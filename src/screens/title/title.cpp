/*
 * Runs the first scene from start-up to the lobby. Start registers the callbacks of the login
 * chain and then launches StartUp, which finds the client's address, begins the translation
 * refresh and asks the gateway; unless start-up stops there, SignIn follows. A stored token is
 * checked, and the sign-in page supplies one if it is missing or refused; either way the
 * membership info is fetched next. Its callback connects to the server, further callbacks move the
 * bar, and OnGetUserInfo loads the lobby unless tables are to be restored.
 */
#include "screens/title/title.h"

#include <QNetworkInterface>

#include "data/avatar_manager.h"
#include "data/catalog/product_manager.h"
#include "data/client_info.h"
#include "data/img_download_manager.h"
#include "data/player/membership_info.h"
#include "data/player/my_info.h"
#include "engine/application.h"
#include "flow/game/sequence_game.h"
#include "flow/lobby/get_tournament_state_list.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/records/hand_record_manager.h"
#include "flow/session/membership_manager.h"
#include "flow/session/sequence.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/scenes.h"
#include "foundation/terms.h"
#include "platform/desktop.h"
#include "platform/services/bad_word_filter.h"
#include "platform/services/online_services.h"
#include "platform/services/page_bridge.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "protocol/web_api.h"
#include "screens/lobby/notices/broadcast_notice.h"
#include "screens/title/log_viewer.h"
#include "ui/web/web_view.h"

namespace Corvane {
namespace {

using CommonUtil::GetTranslationOutGame;
using DataPool::ClientInfo;
using DataPool::MembershipInfo;

constexpr double kSignInPageDelay = 0.75;
constexpr double kBarTime = 0.5;
constexpr int kStepCount = 4;
// The texts of the steps are consecutive terms in the order of Step, 29 for Gateway to 32 for
// Authenticated.
constexpr int kFirstStepTerm = 29;

/// Asks the network interfaces, since looking up the host's own name can hang for seconds.
void FindLocalAddress() {
    // The first IPv4 address that is not loopback wins. It is provisional, as GetIPAddress
    // replaces it when the lookup succeeds; with no match the IP stays as it was.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback()) continue;
        ClientInfo::Instance().IP = address.toString();
        return Debug::Log("Title Start InterNetwork IP: " + address.toString());
    }
}

}  // namespace

void Title::CreateManagers() {
    SequenceLobby::Instance().Init();
    SequenceGame::Instance().Init();
    GetTournamentStateList::Instance().Init();
    ImgDownloadManager::Instance().Init();
    HandRecordManager::Instance().Init();
    AvatarManager::Instance().Init();
    BroadcastNotice::Instance().Init();
}

void Title::Awake() {
    if (Application::Instance().isDeveloper) LogViewer::Instance().Init();
    Debug::LogFormat("Title OnlineServices initialized: {0}", OnlineServices::Instance().Initialize("production"));
    versionText = ClientInfo::Instance().AppVersion();
}

void Title::Start() {
    DataPool::MyInfo::Instance().SetLocation(CommonDefine::Location::Title);
    MembershipInfo::Instance().SetLogout(false);
    BadWordFilter::Instance().Load();
    ProductManager::Instance().ReadDataFile();
    CreateManagers();

    // The callbacks must be in place before StartUp runs, because the sign-in it leads to goes on
    // through them.
    VantorCallback& sequence = Sequence::Instance().Callback();
    sequence.AddCallback("OnCheckToken", this, &Title::OnCheckToken);
    sequence.AddCallback("OnGetMembershipInfo", this, &Title::ConnectedToServer);
    sequence.AddCallback("OnConnectedToServer", this, [this] { ShowProgress(Step::Connected); });
    VantorCallback& membership = MembershipManager::Instance().Callback();
    membership.AddCallback("OnAuth", this, [this] { ShowProgress(Step::Authenticated); });
    membership.AddCallback("OnGetUserInfo", this, &Title::OnGetUserInfo);

    StartRoutine(StartUp());
}

Routine Title::StartUp() {
    FindLocalAddress();
    // Awaited because the gateway request carries this IP.
    co_await GetIPAddress(Settings::Instance().Text("addressLookupUrl"));
    Debug::Log("Title Start GetIP: " + ClientInfo::Instance().IP);

    Translations& texts = Translations::Instance();
    // The listener is added before the refresh starts, since a maintenance notice may be waiting
    // for its end. The refresh itself is not awaited, so the gateway is asked meanwhile.
    texts.OnSheetRefreshed.Add(this, &Title::OnSheetRefreshed);
    texts.RefreshFromSheet(Settings::Instance().Text("translationSheetUrl"));

    co_await ConnectGateway();
    ShowProgress(Step::Gateway);
}

// Sets the step's text and moves the bar to its share of the steps. Membership, number 1, takes
// term 30 and fills the bar to (1 + 1) / 4 = 0.5. The former tween is killed first, so that two of
// them never pull at loadingBar together.
void Title::ShowProgress(Step step) {
    const int number = ToNumber(step);
    loadingText = GetTranslationOutGame(kFirstStepTerm + number);
    barTween_.Kill();
    barTween_ = Animate(this).Number("loadingBar", (number + 1.0) / kStepCount, kBarTime);
}

Routine Title::SignIn() {
    // Until loading is done, an empty token does not yet mean that none is stored.
    co_await Until([] { return MembershipInfo::Instance().IsTokenLoaded(); });
    if (MembershipInfo::Instance().Token().isEmpty()) {
        Invoke("Login", kSignInPageDelay, [this] { Login(); });
    } else {
        WebAPI::Instance().CheckToken();
    }
}

void Title::Login() {
    const QString url = Format("{0}signin?argu={1}", CorvaneEnvironment::Instance().MembershipURL,
                               ToNumber(ClientInfo::Instance().AccountSite()));
    Debug::Log("ShowWebView " + url);
    webView_ = Component::Create<WebView>(this);
    webView_->Open(url, [this](const QString& message, const QString& data) { OnWebViewCallback(message, data); });
}

// Handles what the sign-in page reports. A request to open a link leaves the page up; any other
// message closes it. After a successful login, data is the token, which must be stored before the
// membership info is asked for. Anything else offers a choice between quitting and a fresh sign-in
// page.
void Title::OnWebViewCallback(const QString& message, const QString& data) {
    if (message == PageBridge::kOpenUrl) {
        Desktop::OpenInBrowser(data);
        return;
    }
    // Emptying webView_ before closing leaves the member clear for the page that another Login
    // creates.
    std::exchange(webView_, nullptr)->Close();
    if (message == PageBridge::kLoginOk) {
        MembershipInfo::Instance().SetToken(data);
        return WebAPI::Instance().GetMembershipInfo();
    }
    CommonUtil::ShowPopupTwoButton(
        GetTranslationOutGame(11), GetTranslationOutGame(175), GetTranslationOutGame(12),
        [] { Application::Instance().Quit(); }, WhileAlive([this] { Login(); }), false);
}

// An accepted token joins the path taken after a sign-in; a refused one leads to the sign-in page.
void Title::OnCheckToken(const Json& isValid) {
    CommonUtil::ConvertTo<bool>(isValid) ? WebAPI::Instance().GetMembershipInfo() : Login();
}

void Title::ConnectedToServer() {
    Sequence::Instance().ConnectToServer();
    ShowProgress(Step::Membership);
}

void Title::OnGetUserInfo(const Json& restoresTables) {
    const bool restores = CommonUtil::ConvertTo<bool>(restoresTables);
    Debug::LogFormat("Title OnGetUserInfo (bool)arg: {0}", restores);
    // When tables are being restored, the lobby must not be loaded over them from here.
    if (!restores) StartRoutine(LoadingLobbyScene());
}

Routine Title::LoadingLobbyScene() {
    // Start only began reading the product data, so the lobby waits until it is complete.
    co_await Until([] { return ProductManager::Instance().ReadComplete(); });
    CommonUtil::LoadLobbyScene();
}

}  // namespace Corvane
