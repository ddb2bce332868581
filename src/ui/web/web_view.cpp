/*
 * Shows one page, from the web or packaged with the client, and hands its messages to the
 * callback. Open replaces any earlier page, hooks the new one's events and only then loads it, so
 * that an immediate failure is still logged. Page messages, a dismissal and the back key all end
 * in Deliver, the last two as the exit message.
 */
#include "ui/web/web_view.h"

#include <QDir>

#include "engine/application.h"
#include "engine/stage.h"
#include "foundation/debug.h"
#include "platform/files.h"
#include "ui/web/web_page.h"

namespace Corvane {
namespace {

auto LogAs(const char* format) {
    return [format](const QString& text) { Debug::LogFormat(format, text); };
}

}  // namespace

void WebView::Open(const QString& openURL, Callback callback, bool transparent, QMargins margins) {
    Debug::Log("WebView Open: " + openURL);
    url_ = openURL;
    onCallback_ = std::move(callback);
    if (url_.isEmpty()) return;

    Destroy(page_);
    const QRect frame = QRect({}, Stage::kCanvasSize).marginsRemoved(margins);
    WebPage* page = WebPage::Create(this, frame, PageBridge::Form::Json, transparent);
    page_ = page;
    page->OnStarted.Add(this, LogAs("CallOnStarted[{0}]"));
    page->OnLoaded.Add(this, LogAs("CallOnLoaded[{0}]"));
    page->OnError.Add(this, LogAs("CallOnError[{0}]"));
    page->OnHooked.Add(this, LogAs("CallOnHooked[{0}]"));
    page->OnMessage.Add(this, [this](const PageBridge::Message& message) {
        // Just the message's name is logged; its data goes to the callback alone.
        Debug::LogFormat("CallFromJS[{0}]", *message.name);
        Deliver(*message.name, message.data.value_or(QString()));
    });
    page->OnDismissed.Add(this, &WebView::Leave);
    Application::Instance().OnBack.Add(this, &WebView::Leave);

    // A name such as "help.html" goes to Unpack, whose empty answer makes the page show its
    // failure instead of loading.
    const QUrl address = url_.startsWith("http") ? QUrl(QString(url_).replace(' ', "%20")) : Unpack();
    address.isEmpty() ? page->ShowFailure() : page->Load(address);
}

void WebView::Leave() {
    Deliver(PageBridge::kExit, {});
}

void WebView::Deliver(const QString& message, const QString& data) {
    // A copy, since the callback may open another page.
    if (const Callback callback = onCallback_; callback && !IsDestroyed()) callback(message, data);
}

QUrl WebView::Unpack() const {
    // The name is used both to read and to write, so it must stay relative and free of ".." to
    // keep within the two folders.
    if (QDir::isAbsolutePath(url_) || url_.split('/').contains("..") || !url_.endsWith(".html")) {
        Debug::LogWarning("WebView: not the name of a packaged page");
        return {};
    }
    // For "help.html" this copies help.jpg, help.js and then help.html. The page comes last, so it
    // is not written unless its companions were. One missing or unwritable file gives up the whole
    // page.
    for (const char* extension : {".jpg", ".js", ".html"}) {
        const QString name = QString(url_).replace(".html", extension);
        const std::optional<QByteArray> content = Files::Read(packagedFolder + '/' + name);
        if (!content) Debug::LogWarning("WebView: no packaged file " + name);
        if (!content || !Files::WriteAtomically(Files::DataPath(name), *content)) return {};
    }
    return QUrl::fromLocalFile(QDir(Files::DataPath(url_)).absolutePath());
}

}  // namespace Corvane
