/*
 * Listens on a free local port and plays the server's part of the handshake. Accept greets a new
 * connection, answers its "40" and notes its other frames in a list common to all connections.
 * Write reaches the newest connection, so there must have been one.
 */
#include "support/scripted_server.h"

#include "engine/format.h"

namespace Corvane {

ScriptedServer::ScriptedServer(const std::optional<QSslConfiguration>& tls)
    : server_({}, tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode) {
    if (tls) server_.setSslConfiguration(*tls);
    if (!server_.listen(QHostAddress::LocalHost)) throw std::runtime_error(server_.errorString().toStdString());
    QObject::connect(&server_, &QWebSocketServer::newConnection, [this] { Accept(); });
}

QString ScriptedServer::Address() const {
    const bool isSecure = server_.secureMode() == QWebSocketServer::SecureMode;
    return Format("{0}://127.0.0.1:{1}", isSecure ? "https" : "http", server_.serverPort());
}

void ScriptedServer::Accept() {
    QWebSocket* peer = peer_ = server_.nextPendingConnection();
    // The caller owns a pending connection; as a child it is deleted with the server.
    peer->setParent(&server_);
    requested = peer->requestUrl();
    QObject::connect(peer, &QWebSocket::textMessageReceived, [this, peer](const QString& frame) {
        if (frame != "40") return received.append(frame);
        // Answers the connection that asked, even when a newer one has replaced peer_.
        peer->sendTextMessage(R"(40{"sid":"socket"})");
    });
    if (greets) Write(R"(0{"sid":"engine","pingInterval":25000,"pingTimeout":20000})");
}

}  // namespace Corvane
