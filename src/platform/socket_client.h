#pragma once

#include <QUrl>

#include "engine/actor.h"
#include "engine/enum.h"
#include "engine/event.h"
#include "engine/pending_work.h"
#include "platform/json.h"

class QWebSocket;

namespace Corvane {

CORVANE_ENUM(SocketState, int32_t, Opening, Open, Reconnecting, Closed);

/// How a connection stood when something happened to it. A copy, since a handler may well destroy the connection.
struct SocketEvent {
    SocketState State = SocketState::Closed;
    /// The attempt that is under way or has just failed, counted from 1; 0 while open and on the first opening.
    int ReconnectAttempts = 0;
    QString Namespace = "/";
    /// Why it closed or failed.
    QString Reason;
};

/// One Socket.IO connection (revision 5 over Engine.IO 4, WebSocket only, default namespace).
///
/// It starts opening when it is made and comes back by itself after a loss, for ever, unless either side ended it on
/// purpose. No event is raised inside the constructor, the destructor or Emit, and any handler may destroy it.
class SocketClient : public Actor {
public:
    /// `address` is like "https://host/socket.io/"; http, https, ws and wss serve. Certificates are always checked.
    explicit SocketClient(const QString& address);
    ~SocketClient() override;

    /// While the connection is not open the event is logged and dropped: sent later, it would be stale.
    void Emit(const QString& name, const Json& argument);
    /// Ends the connection for good. If it was open, OnDisconnect is raised before this returns.
    void Close();

    bool IsOpen() const { return state_ == SocketState::Open; }
    /// The server's name for this opening; empty while not open.
    const QString& Id() const { return id_; }

    Event<SocketEvent> OnConnect;
    Event<SocketEvent> OnDisconnect;
    /// An attempt to open has failed.
    Event<SocketEvent> OnError;
    /// An event's name and its first argument.
    Event<QString, Json> OnEvent;

    /// What has crossed one open connection. By these counts a stepped clock can tell that nothing is in flight.
    struct Traffic {
        int eventsSent = 0;
        int framesReceived = 0;
    };
    /// Of every open connection of the process, by id.
    static std::map<QString, Traffic> AllTraffic();

private:
    void Open();
    void Receive(const QByteArray& frame);
    void ReceiveHandshake(const QByteArray& payload);
    void ReceiveMessage(const QByteArray& message);
    void ReceiveEvent(const QByteArray& payload);
    void Write(const QByteArray& frame);
    void GiveUpAfter(double seconds, const QString& reason);
    void Lose(const QString& reason);
    void End(const QString& reason);
    void ReleaseTransport();
    SocketEvent Describe(const QString& reason = {}) const;

    QUrl url_;
    QWebSocket* transport_ = nullptr;
    SocketState state_ = SocketState::Opening;
    QString id_;
    int attempts_ = 0;
    double silenceLimit_ = 0;
    Traffic traffic_;
    std::optional<PendingWork> opening_;
};

}  // namespace Corvane
