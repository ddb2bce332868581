#pragma once

#include <QMargins>

#include "engine/popup.h"

namespace Corvane {

/// A popup that is one web page. It hides on the page's "exit_webview", and ignores every other message.
class WebPopup : public Popup {
    Q_OBJECT
    QML_ANONYMOUS

    /// Where the page lies on the canvas.
    CORVANE_PROPERTY(QRectF, pageFrame)

protected:
    /// `messageLine` begins the log line of each message that the page sends.
    void OpenPage(const QString& address, QMargins margins, const QString& messageLine);
};

/// `ShowPopupWith("PopupWebView", {{"OpenURL", address}})`.
class PopupWebView : public WebPopup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, OpenURL)

private:
    void Start() override;
};

/// The member's social page; with a TargetNick, the page for writing to that player.
class PopupSocial : public WebPopup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, TargetNick)

private:
    void Start() override;
};

}  // namespace Corvane
