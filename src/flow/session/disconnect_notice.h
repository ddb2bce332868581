#pragma once

#include <QPointer>

namespace Corvane {

class Popup;

/// The popup that stands while the connection is lost. The player cannot close it until the client has given up.
class DisconnectNotice {
public:
    bool IsShown() const;
    /// Shows it if need be, and counts the attempt on its button.
    void ShowAttempt(int attempt);
    /// From here on its button quits.
    void ShowGivenUp();
    void Hide();

private:
    void Show(int secondLine, const QString& button, bool canQuit);

    QPointer<Popup> popup_;
};

}  // namespace Corvane
