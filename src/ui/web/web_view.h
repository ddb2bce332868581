#pragma once

#include <QMargins>
#include <QPointer>

#include "engine/component.h"

namespace Corvane {

/// Holds one page inside the client and hands its messages to whoever opened it. Make it with
/// `Component::Create<WebView>(parent)`, under an item that covers the canvas, and keep it in a QPointer.
///
/// The back key acts as the page's "exit_webview". A popup is offered that key first, so one that holds a page calls
/// Leave from its OnBackButton.
class WebView : public Component {
    Q_OBJECT

public:
    /// `data` may be the membership token: never log it.
    using Callback = std::function<void(const QString& message, const QString& data)>;

    /// An address that does not begin with "http" names a packaged page. Margins are in design pixels.
    void Open(const QString& openURL, Callback callback, bool transparent = false, QMargins margins = {});
    /// Ends the page and this holder.
    void Close() { Destroy(this); }
    /// As if the page had sent "exit_webview".
    void Leave();

    const QString& URL() const { return url_; }

    QString packagedFolder = ":/assets/pages";

private:
    void Deliver(const QString& message, const QString& data);
    /// Copies the page and its companions to where the engine can read them. Empty when that fails.
    QUrl Unpack() const;

    QString url_;
    Callback onCallback_;
    QPointer<QQuickItem> page_;
};

}  // namespace Corvane
