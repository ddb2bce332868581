/*
 * Hands text to the clipboard and web addresses to the browser.
 */
#include "platform/desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include "engine/log.h"
#include "platform/http.h"

namespace Corvane::Desktop {

void CopyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool OpenInBrowser(const QString& address) {
    const QUrl url(address.trimmed());
    // The check comes before openUrl because that call passes other schemes, such as file, to
    // whatever program the desktop has registered for them.
    if (Http::IsWebAddress(url)) return QDesktopServices::openUrl(url);
    EngineLog::WriteWithTime(LogLevel::Warning, "Refused to open an address of the scheme \"" + url.scheme() + '"');
    return false;
}

}  // namespace Corvane::Desktop
