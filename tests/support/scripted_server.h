#pragma once

#include <QWebSocket>
#include <QWebSocketServer>

namespace Corvane {

/// The least of a Socket.IO server, in this process, for when the very text of a frame matters.
class ScriptedServer {
public:
    /// With a configuration it speaks TLS.
    explicit ScriptedServer(const std::optional<QSslConfiguration>& tls = {});

    QString Address() const;
    /// Writes a frame to the newest connection.
    void Write(const QString& frame) { peer_->sendTextMessage(frame); }

    /// Whether a new connection gets its handshake.
    bool greets = true;
    /// Every frame after the handshakes.
    QStringList received;
    /// The address that the newest connection asked for.
    QUrl requested;

private:
    void Accept();

    QWebSocketServer server_;
    QWebSocket* peer_ = nullptr;
};

}  // namespace Corvane
