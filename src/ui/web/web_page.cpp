#include "ui/web/web_page.h"

#include <QQuickWindow>
#include <unistd.h>

#include "engine/stage.h"
#include "foundation/corvane_environment.h"
#include "foundation/debug.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace Corvane {
namespace {

/// The engine reads these once, as it starts.
void ConfigureEngine() {
    constexpr char kFlags[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    constexpr char kStayQuiet[] = " --disable-background-networking";
    QByteArray flags = qgetenv(kFlags);
    if (flags.contains(kStayQuiet)) return;
    flags += kStayQuiet;
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL) flags += " --disable-gpu";
    qputenv(kFlags, flags);
    // As root it cannot set its sandbox up, and would end the whole process.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

/// A sign-in site may pass credentials from page to page in the query.
QString ForLog(const QUrl& address) {
    return address.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

std::tuple<QString, QString, int> OriginOf(const QUrl& address) {
    return {address.scheme(), address.host(), address.port(address.scheme() == "https" ? 443 : 80)};
}

}  // namespace

WebPage* WebPage::Create(QQuickItem* parent, QRectF frame, PageBridge::Form form, bool transparent) {
    auto* page = Stage::Instance().Create<WebPage>("WebPageView", parent, {{"transparent", transparent}});
    page->setPosition(frame.topLeft());
    page->setSize(frame.size());
    page->bridge_ = PageBridge(form);
    return page;
}

void WebPage::Load(const QUrl& address) {
    isPackaged_ = address.isLocalFile();
    if (!isPackaged_ && !Http::IsWebAddress(address)) return NoteFailed("Not an http or https address", false);
    ConfigureEngine();
    loading_.emplace();
    try {
        Stage::Instance().Create("WebSurface", this, {{"page", QVariant::fromValue(this)}, {"url", address}});
    } catch (const std::exception& failure) {
        NoteFailed(failure.what(), false);
    }
}

void WebPage::ShowFailure() {
    loading_.reset();
    waiting = false;
    failed = true;
}

bool WebPage::AllowNavigation(const QUrl& address, bool isMainFrame, const QUrl& shown) {
    if (Http::IsWebAddress(address) || address.scheme() == "about" || (isPackaged_ && address.isLocalFile()))
        return true;

    // A frame inside the page may be anybody's, and may navigate the page itself: only the page is listened to.
    const QString text = address.toString(QUrl::FullyEncoded);
    if (!text.startsWith(bridge_.Scheme())) {
        OnHooked.Raise(address.scheme());
    } else if (!isMainFrame || !text.startsWith(bridge_.Prefix())) {
        Debug::LogWarning("WebView dropped a page message that the page's own script did not send");
    } else if (!IsOwnPage(shown)) {
        // The sign-in site may link to others, and no other site may sign the player in.
        Debug::LogWarning("WebView dropped a page message from " + ForLog(shown));
    } else if (const auto message = bridge_.Read(text)) {
        // Not from inside the engine's call: the handler may well destroy the view.
        Invoke("Deliver", 0, [this, message] { OnMessage.Raise(*message); });
    } else {
        Debug::LogError("WebView dropped an unreadable page message");
    }
    return false;
}

bool WebPage::IsOwnPage(const QUrl& shown) const {
    if (shown.isLocalFile()) return isPackaged_;
    if (!Http::IsWebAddress(shown)) return false;
    // The sign-in page's address in force may be the gateway's rather than the settings'.
    QStringList opened{CorvaneEnvironment::Instance().MembershipURL};
    for (const char* name : {"webSiteUrl", "documentUrl", "historyBaseUrl", "socialBaseUrl", "partnerSiteUrl"})
        opened.append(Settings::Instance().Text(name));
    return std::ranges::any_of(opened, [&](const QString& page) {
        const QUrl own(page);
        return Http::IsWebAddress(own) && OriginOf(own) == OriginOf(shown);
    });
}

void WebPage::NoteStarted(const QUrl& address) {
    if (Http::IsWebAddress(address) || address.isLocalFile()) OnStarted.Raise(ForLog(address));
}

QString WebPage::NoteLoaded(const QUrl& address) {
    OnLoaded.Raise(ForLog(address));
    return bridge_.Script();
}

void WebPage::NoteBridgeReady() {
    loading_.reset();
    waiting = false;
    failed = false;
}

void WebPage::NoteFailed(const QString& reason, bool hasPage) {
    OnError.Raise(reason);
    if (!hasPage || waiting) ShowFailure();
}

}  // namespace Corvane
