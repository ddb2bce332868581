#pragma once

#include <QStringList>

#include "protocol/vantor_protocol.h"
#include "support/harness.h"

namespace Corvane {

class SandboxProcess;

/// A harness with a sandbox of its own, over real sockets. The sandbox's settings are loaded and its addresses in
/// force.
///
/// The two clocks step together, and time moves only when nothing is in flight: a request is answered at the moment of
/// its sending, however slow the machine. A failure of the sandbox's own code is logged as an error.
class Journey : public Harness {
public:
    explicit Journey(int seed = 1);
    ~Journey() override;

    /// The client starts again; the sandbox carries on.
    void Restart() override;

    /// Opens the window and signs in through the title screen with a stored token, creating the account if need be.
    /// Returns once the next scene has started: the lobby, or a table at which the player still sits. Gives the reply
    /// of the "account" command. It also serves after Restart and after a logout.
    Json Launch(const QString& name = "Ada");
    /// Opens the window on the title screen, as the program does, and no more.
    void ShowTitle();

    /// Lets everything in flight arrive, and whatever that sets off, without a frame or any time passing. What a
    /// routine awaits (an HTTP reply, a mail) reaches it in the next frame.
    void Settle();

    /// Runs a command of sandbox/README.md, such as `{{"cmd", "account"}, {"name", "Ada"}, {"gold", 0}}`, and returns
    /// the reply. The sandbox has seen all that was sent before, and the client has handled all that the command sent.
    Json Control(const Json& command);
    /// Like "http://127.0.0.1:40123".
    const QString& SandboxAddress() const;

    // What the client has sent

    /// The "data" of each such request so far.
    std::vector<Json> Requests(CTOS ctos);
    /// Throws when there was none.
    Json LastRequest(CTOS ctos);
    /// Like "C_LOGIN", in the order of their arrival.
    QStringList RequestNames();
    void ClearRequests();

    // What the server does next. These reach every connection.

    void RefuseNext(CTOS ctos, NetError::CODE error, int times = 1);
    void AnswerNext(CTOS ctos, const Json& data, int times = 1);
    void IgnoreNext(CTOS ctos, int times = 1);
    void Push(STOC stoc, const Json& data);
    void PushTableEvent(NetEvent::GTOC gtoc, const Json& pack);
    /// As a bad network would; the client comes back by itself, unless connections are turned away.
    void DropConnection();
    void AcceptConnections(bool on);

    // For journeys below the sign-in flow

    /// Creates the account if need be, connects and authenticates, as it will again after each reconnection. Returns
    /// the "data" of GetUserInfo.
    Json SignInByMessages(const QString& name = "Ada");

    /// Sends a message and returns its whole reply: `ReplyTo<LOBBY::JoinChannel>(101, false)`.
    template <class Message, class... Args>
    Json ReplyTo(const Args&... args) {
        Trackable listener;
        Json reply;
        Message::Instance().AddRecvListener(&listener, [&](const Json& received) { reply = received; });
        Message::Instance().Send(args...);
        Settle();
        StepUntil([&] { return !reply.is_null(); }, 30, "a reply");
        return reply;
    }

protected:
    void AdvanceSurroundings(TimeSpan span) override;
    TimeSpan SurroundingsIdleFor() const override { return idleFor_; }

private:
    void UseSandbox();
    void StepSandbox(TimeSpan span);
    void LogFaults(const Json& faults);

    std::unique_ptr<SandboxProcess> sandbox_;
    /// The events sent on each connection, as far as the sandbox is known to have handled them.
    Json sent_ = Json::object();
    /// Connections that the sandbox still holds although the client has ended them.
    QStringList closed_;
    TimeSpan idleFor_{};
    size_t faultsLogged_ = 0;
    std::unique_ptr<Trackable> signIn_;
};

}  // namespace Corvane
