/*
 * Runs one page over the whole canvas and passes its messages to the callback given to Open. Open
 * builds a WebPage, hooks its events and only then loads it, so that nothing raised during the
 * load is missed. A dismissal or the back key destroys the whole component, while Close ends just
 * the page.
 */
#include "ui/web/dozaza_web_view.h"

#include "engine/application.h"
#include "engine/stage.h"
#include "foundation/debug.h"
#include "ui/web/web_page.h"

namespace Corvane {

void DozazaWebView::Open(const QString& url, Callback callback) {
    Debug::Log("DozazaWebView Open url: " + url);
    // An empty url stops here, before the callback is replaced, so an earlier page keeps running
    // with its own.
    if (url.isEmpty()) return Debug::LogWarning("DozazaWebView:: no set url!");
    onCallback_ = std::move(callback);

    Close();
    WebPage* page = WebPage::Create(this, QRect({}, Stage::kCanvasSize), PageBridge::Form::Query, false);
    dozazaWebView_ = page;
    page->setObjectName("DozazaWebViewObject");
    page->OnLoaded.Add(this,
                       [](const QString& address) { Debug::Log("DozazaWebView:: Webview_OnPageFinished " + address); });
    page->OnMessage.Add(this, [this](const PageBridge::Message& message) {
        Debug::Log("DozazaWebView:: Webview_OnReceivedData " + message.scheme + ' ' + message.host);
        Debug::Log("DozazaWebView:: Webview_OnReceivedData msg: " + message.name.value_or(QString()));
        // Called through a copy, since the callback may call Open again and so replace onCallback_
        // while it runs.
        if (const Callback callback = onCallback_) callback(message.name, message.data);
    });
    page->OnDismissed.Add(this, &DozazaWebView::OnClosed);
    Application::Instance().OnBack.Add(this, &DozazaWebView::OnClosed);

    page->Load(url);
    // The page tells how it went once it has come or failed, which may well be later.
    const QPointer<WebPage> shown = page;
    const auto logResult = [shown] {
        if (shown) Debug::LogFormat("DozazaWebView Open: Show -> Result: {0}", !shown->failed);
    };
    // A load that fails at once, as for an address that is not http or https, has already ended
    // the wait, and no change would follow to connect to.
    if (!page->waiting) return logResult();
    // Whoever ends the wait sets the outcome just after.
    connect(
        page, &WebPage::waitingChanged, this, [this, logResult] { Invoke("ShowResult", 0, logResult); },
        Qt::SingleShotConnection);
}

void DozazaWebView::OnClosed() {
    if (dozazaWebView_) Destroy(this);
}

}  // namespace Corvane
