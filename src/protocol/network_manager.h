#pragma once

#include "foundation/vantor_singleton.h"
#include "platform/socket_client.h"
#include "protocol/net_event.h"

namespace Corvane {

/// The client's one connection to the game server: wraps requests in their envelope, and hands each reply to the one
/// handler of its code. Reconnecting is the socket's business, and what the player sees of it is the caller's.
class NetworkManager : public VantorSingleton<NetworkManager> {
public:
    using SocketHandler = std::function<void(const SocketEvent&)>;
    using RecvCallback = std::function<void(const Json& reply)>;

    /// Opens a connection to CorvaneEnvironment's Server. One that is still held ends without an event.
    void Connect(SocketHandler connect, SocketHandler disconnect, SocketHandler error);
    /// If the connection was open, its disconnect handler runs before this returns. The reply handlers stay.
    void Disconnect();
    /// For the end of the application: forgets the reply handlers, and ends the connection without an event.
    void Destroy();
    /// Whether a connection is held, open or not.
    bool IsConnect() const { return manager_ != nullptr; }

    /// Without an open connection the request is dropped, never queued.
    void Send(NetEvent::CTOS ctos, const Json& data);
    /// Takes one decoded envelope: "stoc", and "data" or "err".
    void Recv(const Json& reply);

    /// Throws when the code already has a handler.
    void RegisterRecvCallback(NetEvent::STOC stoc, RecvCallback recvCallback);
    void UnregisterRecvCallback(NetEvent::STOC stoc);

    /// The code and data of every request, whether or not it can be sent.
    Event<NetEvent::CTOS, Json> OnSend;
    /// The code of a reply that was refused for maintenance. The player has been told, and its listeners never see it.
    Event<NetEvent::STOC> OnMaintenanceBlock;

    static QString SocketAddress();
    static Json Envelope(NetEvent::CTOS ctos, const Json& data);

private:
    std::unique_ptr<SocketClient> manager_;
    std::map<NetEvent::STOC, RecvCallback> dicStoCRecv_;
};

}  // namespace Corvane
