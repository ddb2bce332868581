/*
 * Runs a Socket.IO connection over one QWebSocket at a time. Open creates the transport, whose
 * frames go to Receive and are sorted by their leading type characters: first the handshake, then
 * the connect reply, then events and pings. Lose drops the transport and schedules another Open,
 * whereas End drops it for good. Releasing a transport also cancels the pending timers, so a
 * reconnect has to be scheduled after the release. Events are raised as the last step of each
 * path, because a handler may destroy the client.
 */
#include "platform/socket_client.h"

#include <QWebSocket>
#include <cmath>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/random.h"

namespace Corvane {
namespace {

constexpr double kOpenTimeLimit = 20;
constexpr double kFirstDelay = 1;
constexpr double kLongestDelay = 5;
constexpr double kJitter = 0.5;
// 32 MiB, or 33,554,432 bytes.
constexpr quint64 kLargestFrame = 32 << 20;

// A frame begins with its Engine.IO type; a message goes on with its Socket.IO type.
enum FrameType : char { kHandshake = '0', kClose = '1', kPing = '2', kMessage = '4', kNoop = '6' };
enum MessageType : char { kConnect = '0', kDisconnect = '1', kEvent = '2', kConnectError = '4' };

// The clients now alive, kept by the constructor and destructor for AllTraffic.
std::vector<const SocketClient*> clients;

// Turns http into ws and https into wss, collapses a doubled slash in the path, and replaces any
// query with the one that asks for Engine.IO 4 over WebSocket.
QUrl TransportUrl(const QString& address) {
    QUrl url(address);
    if (url.scheme() == "http") url.setScheme("ws");
    if (url.scheme() == "https") url.setScheme("wss");
    url.setPath(url.path().replace("//", "/"));
    url.setQuery("EIO=4&transport=websocket");
    return url;
}

double ReconnectDelay(int attempt) {
    // Attempts 1, 2 and 3 double to 1, 2 and 4 seconds. The jitter spreads these to 0.5-1.5, 1-3
    // and 2-6, with the last cut to 5. The exponent stops at 10, so endless attempts cannot
    // overflow it.
    const double doubled = std::ldexp(kFirstDelay, std::min(attempt - 1, 10));
    return std::min(doubled * Random::Range(1 - kJitter, 1 + kJitter), kLongestDelay);
}

QString TextAt(const Json& object, std::string_view key) {
    const Json& value = Optional(object, key);
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Only the size: there is no telling where an unreadable frame keeps its secrets.
void LogUnreadable(const QByteArray& payload) {
    EngineLog::WriteWithTime(LogLevel::Error,
                             Format("SocketClient dropped an unreadable frame ({0} bytes)", payload.size()));
}

}  // namespace

SocketClient::SocketClient(const QString& address) : url_(TransportUrl(address)) {
    clients.push_back(this);
    Open();
}

SocketClient::~SocketClient() {
    std::erase(clients, this);
    // "41" is a message frame of type disconnect; it tells the server that the client leaves on
    // purpose.
    if (IsOpen()) Write("41");
    ReleaseTransport();
}

void SocketClient::Emit(const QString& name, const Json& argument) {
    if (!IsOpen())
        return EngineLog::WriteWithTime(LogLevel::Warning, "SocketClient is not open: dropped \"" + name + '"');
    ++traffic_.eventsSent;
    Write("42" + WriteJson(Json::array({name, argument})));
}

void SocketClient::Close() {
    if (IsOpen()) Write("41");
    End("closed by the client");
}

std::map<QString, SocketClient::Traffic> SocketClient::AllTraffic() {
    std::map<QString, Traffic> all;
    for (const SocketClient* client : clients) {
        if (client->IsOpen()) all[client->id_] = client->traffic_;
    }
    return all;
}

void SocketClient::Open() {
    auto* transport = transport_ = new QWebSocket;
    transport->setMaxAllowedIncomingMessageSize(kLargestFrame);
    traffic_ = {};
    opening_.emplace();
    // This deadline covers the handshake and the connect reply together, as nothing extends it
    // before the connection is open.
    GiveUpAfter(kOpenTimeLimit, "connection timed out");

    // A released transport lives until the event loop comes round, and may still speak.
    const auto isCurrent = [this, transport, life = GetLifetime()] {
        // The lifetime is tested first, because reading transport_ needs a living client.
        return !life.expired() && transport == transport_;
    };
    const auto onLoss = [this, transport, isCurrent] {
        // One failure can bring both an error and a disconnect. The first to arrive releases the
        // transport, so the second is no longer current and is ignored.
        if (isCurrent()) Guarded([&] { Lose(transport->errorString()); });
    };
    QObject::connect(transport, &QWebSocket::textMessageReceived, transport, [this, isCurrent](const QString& frame) {
        if (isCurrent()) Guarded([&] { Receive(frame.toUtf8()); });
    });
    // Queued, because opening and writing can fail on the spot, in the middle of our caller's work.
    QObject::connect(transport, &QWebSocket::disconnected, transport, onLoss, Qt::QueuedConnection);
    QObject::connect(transport, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), transport, onLoss,
                     Qt::QueuedConnection);
    transport->open(url_);
}

void SocketClient::Receive(const QByteArray& frame) {
    ++traffic_.framesReceived;
    switch (frame.isEmpty() ? '\0' : frame.front()) {
        case kHandshake: return ReceiveHandshake(frame.mid(1));
        case kMessage: return ReceiveMessage(frame.mid(1));
        case kClose: return Lose("transport closed");
        case kNoop: return;
        case kPing:
            // Each ping renews the silence deadline, but only once open; before that the opening
            // deadline must go on running.
            if (IsOpen()) GiveUpAfter(silenceLimit_, "ping timed out");
            // The pong repeats what the ping carried, so "2probe" is answered with "3probe".
            return Write("3" + frame.mid(1));
        default: return LogUnreadable(frame);
    }
}

void SocketClient::ReceiveHandshake(const QByteArray& payload) {
    if (IsOpen()) return LogUnreadable(payload);
    const Json terms = ParseJson(payload).value_or(Json());
    const Json& interval = Optional(terms, "pingInterval");
    const Json& grace = Optional(terms, "pingTimeout");
    if (!interval.is_number() || !grace.is_number()) return Lose("unreadable handshake");
    // The terms are in milliseconds: 25,000 and 20,000 give 45 seconds. The clamp keeps odd terms
    // between one second and one day.
    silenceLimit_ = std::clamp((interval.get<double>() + grace.get<double>()) / 1000, 1.0, 86'400.0);

    // A bet must not wait for the acknowledgement of the packet before it.
    if (auto* tcp = transport_->findChild<QAbstractSocket*>()) tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Asks to join the default namespace. The connection counts as open only when the server's own
    // "40" reaches ReceiveMessage.
    Write("40");
}

void SocketClient::ReceiveMessage(const QByteArray& message) {
    const char type = message.isEmpty() ? '\0' : message.front();
    const QByteArray payload = message.mid(1);
    if (type == kEvent && IsOpen()) return ReceiveEvent(payload);
    if (type == kDisconnect && IsOpen()) return End("closed by the server");
    if (type == kConnectError) return Lose("refused: " + TextAt(ParseJson(payload).value_or(Json()), "message"));
    if (type != kConnect || IsOpen()) return LogUnreadable(message);

    id_ = TextAt(ParseJson(payload).value_or(Json()), "sid");
    state_ = SocketState::Open;
    attempts_ = 0;
    opening_.reset();
    GiveUpAfter(silenceLimit_, "ping timed out");
    OnConnect.Raise(Describe());
}

void SocketClient::ReceiveEvent(const QByteArray& payload) {
    // Digits ahead of the list ask for an acknowledgement, which this client never gives.
    const auto list = std::ranges::find_if(payload, [](char c) { return c < '0' || c > '9'; });
    std::optional<Json> event = ParseJson(payload.mid(list - payload.begin()));
    if (!event || !event->is_array() || event->empty() || !event->front().is_string()) return LogUnreadable(payload);
    // An event without an argument, such as ["tick"], gets null, so that at(1) below exists.
    if (event->size() == 1) event->push_back(nullptr);
    OnEvent.Raise(QString::fromStdString(event->front().get<std::string>()), event->at(1));
}

void SocketClient::Write(const QByteArray& frame) {
    transport_->sendTextMessage(QString::fromUtf8(frame));
    transport_->flush();
}

void SocketClient::GiveUpAfter(double seconds, const QString& reason) {
    // Drops the earlier deadline, so that only the newest can end the connection.
    CancelInvoke();
    Invoke("GiveUp", seconds, [this, reason] { Lose(reason); });
}

void SocketClient::Lose(const QString& reason) {
    const bool wasOpen = IsOpen();
    ReleaseTransport();
    state_ = SocketState::Reconnecting;
    // Described before attempts_ goes up: a failed first opening reports 0, and the next failure
    // reports 1.
    const SocketEvent event = Describe(reason);
    Invoke("Reconnect", ReconnectDelay(++attempts_), [this] { Open(); });
    (wasOpen ? OnDisconnect : OnError).Raise(event);
}

void SocketClient::End(const QString& reason) {
    const bool wasOpen = IsOpen();
    // Also cancels a reconnect that is waiting, which makes Close final between two attempts.
    ReleaseTransport();
    state_ = SocketState::Closed;
    if (wasOpen) OnDisconnect.Raise(Describe(reason));
}

void SocketClient::ReleaseTransport() {
    CancelInvoke();
    opening_.reset();
    id_.clear();
    // Cleared before closing, so that a late signal from the old transport fails the isCurrent
    // test.
    QWebSocket* transport = std::exchange(transport_, nullptr);
    if (!transport) return;
    transport->state() == QAbstractSocket::ConnectedState ? transport->close() : transport->abort();
    // This may be running inside one of its signals.
    transport->deleteLater();
}

SocketEvent SocketClient::Describe(const QString& reason) const {
    return {.State = state_, .ReconnectAttempts = attempts_, .Reason = reason};
}

}  // namespace Corvane
