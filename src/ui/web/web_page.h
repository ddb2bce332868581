#pragma once

#include <QUrl>
#include <optional>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/pending_work.h"
#include "engine/property.h"
#include "platform/services/page_bridge.h"

namespace Corvane {

/// The embedded web view, with the bridge put into every page that it loads. Screens use WebView, not this.
///
/// The web engine is large and slow to start, so it is not linked: the first Load brings it in as a QML import.
class WebPage : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, transparent)
    /// Until the first page has come.
    CORVANE_PROPERTY(bool, waiting, true)
    CORVANE_PROPERTY(bool, failed)

public:
    /// `frame` is in the parent's coordinates.
    static WebPage* Create(QQuickItem* parent, QRectF frame, PageBridge::Form form, bool transparent);

    void Load(const QUrl& address);
    void ShowFailure();

    /// The player leaves by the client's own means, not the page's.
    Q_INVOKABLE void Dismiss() { OnDismissed.Raise(); }

    // Called by the engine's view.
    /// `shown` is the address of the page in the main frame.
    Q_INVOKABLE bool AllowNavigation(const QUrl& address, bool isMainFrame, const QUrl& shown);
    Q_INVOKABLE void NoteStarted(const QUrl& address);
    /// Returns the script to run in the page.
    Q_INVOKABLE QString NoteLoaded(const QUrl& address);
    Q_INVOKABLE void NoteBridgeReady();
    Q_INVOKABLE void NoteFailed(const QString& reason, bool hasPage);

    // These give the address or the reason, fit for the log.
    Event<QString> OnStarted;
    Event<QString> OnLoaded;
    Event<QString> OnError;
    /// A navigation that was neither loaded nor a message; gives only its scheme.
    Event<QString> OnHooked;
    Event<PageBridge::Message> OnMessage;
    Event<> OnDismissed;

private:
    void OnDestroy() override { loading_.reset(); }
    /// Whether `shown` is of an origin that the client opens pages of itself, or is a packaged page.
    bool IsOwnPage(const QUrl& shown) const;

    PageBridge bridge_{PageBridge::Form::Json};
    bool isPackaged_ = false;
    std::optional<PendingWork> loading_;
};

}  // namespace Corvane
