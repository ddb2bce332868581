#pragma once

#include <QPointer>
#include <optional>

#include "engine/component.h"

namespace Corvane {

/// The full-screen page of the Android edition, whose pages send their messages as "dozazawebview://" queries. On the
/// desktop it runs on the same view as WebView. Closed by the player, it destroys itself without a message.
class DozazaWebView : public Component {
    Q_OBJECT

public:
    /// `data` may be the membership token: never log it.
    using Callback = std::function<void(const std::optional<QString>& message, const std::optional<QString>& data)>;

    void Open(const QString& url, Callback callback);
    /// Ends the view; the wrapper stays.
    void Close() { Destroy(std::exchange(dozazaWebView_, nullptr)); }

private:
    void OnClosed();

    Callback onCallback_;
    QPointer<QQuickItem> dozazaWebView_;
};

}  // namespace Corvane
