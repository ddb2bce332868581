/*
 * Runs the client against a sandbox server in a process of its own and keeps the two in step. Time
 * reaches the sandbox only through StepSandbox, which exchanges traffic counts with it and waits
 * until the client has read what was sent. Settle repeats such steps without advancing time until
 * neither side has anything left to answer. Control wraps each command in this, so the helpers
 * built on it return with its effects already arrived at the client.
 */
#include "support/journey.h"

#include "data/player/membership_info.h"
#include "engine/application.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "foundation/convert.h"
#include "foundation/corvane_environment.h"
#include "foundation/scenes.h"
#include "platform/settings.h"
#include "protocol/messages/account.h"
#include "protocol/network_manager.h"
#include "support/sandbox_process.h"
#include "support/serve_events.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;
using CommonUtil::ConvertTo;

Json EventsSent() {
    Json sent = Json::object();
    for (const auto& [id, traffic] : SocketClient::AllTraffic()) sent[id.toStdString()] = traffic.eventsSent;
    return sent;
}

/// Whether each of the `asked` connections has ended or, if the sandbox still holds it, has read all its `frames`.
bool HasCaughtUp(const Json& asked, const Json& frames) {
    // Connections opened after the counts were taken are not waited for; the next step covers
    // them. For one the sandbox holds with 5 frames sent, 4 received is not enough.
    return std::ranges::all_of(SocketClient::AllTraffic(), [&](const auto& connection) {
        const std::string id = connection.first.toStdString();
        if (!asked.contains(id)) return true;
        return frames.contains(id) && connection.second.framesReceived >= frames.at(id).get<int>();
    });
}

}  // namespace

// The sandbox starts from the client's stopped time, so both clocks agree from the beginning.
Journey::Journey(int seed) : sandbox_(std::make_unique<SandboxProcess>(Clock::UtcNow(), seed)) {
    UseSandbox();
    StepSandbox(0ms);
}

Journey::~Journey() {
    // The client goes first, or it would see its server die.
    Application::Shutdown();
}

// Settles first, so that nothing is under way when the client ends. The sign-in listener's owner
// goes before the objects it listens to, and the settings are loaded again for the new run. The
// last Settle tells the sandbox which connections have closed.
void Journey::Restart() {
    Settle();
    signIn_.reset();
    Harness::Restart();
    UseSandbox();
    Settle();
}

void Journey::UseSandbox() {
    Settings::Instance().LoadFile(sandbox_->SettingsFile());
    // What the gateway would say, for a journey that does not begin at the title screen.
    CorvaneEnvironment::Instance().Server = SandboxAddress();
    CorvaneEnvironment::Instance().APIURL = SandboxAddress() + "/api/";
}

Json Journey::Launch(const QString& name) {
    Json account = Control({{"cmd", "account"}, {"name", name}});
    // Stored before the title screen appears, so that it finds an account to sign in with.
    DataPool::MembershipInfo::Instance().SetToken(ConvertTo<QString>(account.at("token")));
    ShowTitle();
    StepUntil([] { return SceneManager::Instance().ActiveSceneName() != "Title"; }, 30, "the end of the title screen");
    StepFrame();
    Settle();
    return account;
}

void Journey::ShowTitle() {
    if (!Stage::Instance().Window()) OpenWindow();
    CommonUtil::LoadTitleScene();
    StepFrame();
}

const QString& Journey::SandboxAddress() const {
    return sandbox_->Address();
}

void Journey::AdvanceSurroundings(TimeSpan span) {
    // A span of zero, with which each step of the harness begins, only settles.
    if (span > 0ms) StepSandbox(span);
    Settle();
}

void Journey::Settle() {
    for (int round = 0; round < 10'000; ++round) {
        ServeEventsUntil([] { return !PendingWork::Any(); }, "work outside the frame loop");
        // Quiet means that no closed connection is unreported and that the client has sent nothing
        // since the counts last given to the sandbox. A reply may cause another request, hence the
        // loop; the bound on its rounds turns an endless exchange into an error.
        if (closed_.isEmpty() && EventsSent() == sent_) return;
        StepSandbox(0ms);
    }
    throw std::runtime_error("The client and the sandbox answer each other for ever");
}

void Journey::StepSandbox(TimeSpan span) {
    sent_ = EventsSent();
    const Json report = sandbox_->Ask({{"cmd", "step"}, {"ms", span.count()}, {"sent", sent_}, {"closed", closed_}});
    const Json& nextTimer = report.at("nextTimerMs");
    // Null means that no timer is waiting, so the sandbox sets no limit to the next jump.
    idleFor_ = nextTimer.is_null() ? TimeSpan::max() : TimeSpan(ConvertTo<int64_t>(nextTimer));
    LogFaults(report.at("faults"));

    closed_.clear();
    for (const Json& id : report.at("open")) {
        // A connection the sandbox still holds but the client no longer lists has been closed by
        // the client. If the sandbox has "a" and "b" open and the client only "b", then "a" is
        // reported with the next step, which Settle makes because the list is not empty.
        if (!sent_.contains(id.get<std::string>())) closed_.append(ConvertTo<QString>(id));
    }
    ServeEventsUntil([&] { return HasCaughtUp(sent_, report.at("frames")); }, "the sandbox's packets");
}

void Journey::LogFaults(const Json& faults) {
    // The reported list grows over the run, so the count of those already logged marks where to go
    // on: with 3 faults and 2 logged, only the third is written. As error lines they become
    // problems of the test.
    while (faultsLogged_ < faults.size()) {
        EngineLog::Write(LogLevel::Error, "Sandbox: " + ConvertTo<QString>(faults.at(faultsLogged_++)));
    }
}

Json Journey::Control(const Json& command) {
    // The command must meet a sandbox that has already handled what the client sent before it. The
    // step afterwards fetches whatever the command set off, and the second Settle lets the client
    // respond.
    Settle();
    Json reply = sandbox_->Ask(command);
    StepSandbox(0ms);
    Settle();
    return reply;
}

std::vector<Json> Journey::Requests(CTOS ctos) {
    const Json reply = Control({{"cmd", "requests"}, {"ctos", ctos}});
    std::vector<Json> all;
    for (const Json& request : reply.at("requests")) all.push_back(Optional(request, "data"));
    return all;
}

Json Journey::LastRequest(CTOS ctos) {
    const std::vector<Json> all = Requests(ctos);
    // Throws if there is none, so a test cannot mistake a request that was never made for an empty
    // one.
    if (all.empty()) throw std::runtime_error(EnumName(ctos).toStdString() + " was never sent");
    return all.back();
}

QStringList Journey::RequestNames() {
    const Json reply = Control({{"cmd", "requests"}});
    QStringList names;
    for (const Json& request : reply.at("requests")) names.append(EnumName(ConvertTo<CTOS>(request.at("ctos"))));
    return names;
}

void Journey::ClearRequests() {
    Control({{"cmd", "requests"}, {"clear", true}});
}

// The permission lasts for the rest of the test and covers other refusals with the same error, not
// just the next few.
void Journey::RefuseNext(CTOS ctos, NetError::CODE error, int times) {
    // The connection logs every refusal as an error; this one is expected.
    AllowError(" : ERR : " + EnumName(error));
    Control({{"cmd", "refuse"}, {"ctos", ctos}, {"err", error}, {"times", times}});
}

void Journey::AnswerNext(CTOS ctos, const Json& data, int times) {
    Control({{"cmd", "answer"}, {"ctos", ctos}, {"data", data}, {"times", times}});
}

void Journey::IgnoreNext(CTOS ctos, int times) {
    Control({{"cmd", "ignore"}, {"ctos", ctos}, {"times", times}});
}

void Journey::Push(STOC stoc, const Json& data) {
    Control({{"cmd", "send"}, {"stoc", stoc}, {"data", data}});
}

void Journey::PushTableEvent(NetEvent::GTOC gtoc, const Json& pack) {
    Control({{"cmd", "event"}, {"gtoc", gtoc}, {"pack", pack}});
}

void Journey::DropConnection() {
    Control({{"cmd", "drop"}});
}

void Journey::AcceptConnections(bool on) {
    Control({{"cmd", "accept"}, {"on", on}});
}

// Signs in without any scene: connecting sends the login, its reply carries a one-time password,
// and that is sent back as the authentication. Settle returns when the whole exchange is over, so
// the user's data can be read right after it.
Json Journey::SignInByMessages(const QString& name) {
    // The sandbox pushes some things unasked, and without the flow nobody listens to them.
    AllowError("Network Recv - Error ContainsKey");
    const Json account = Control({{"cmd", "account"}, {"name", name}});

    // Owns the listener below. A further call replaces it, and Restart drops it.
    signIn_ = std::make_unique<Trackable>();
    ACCOUNT::Auth::Instance();
    ACCOUNT::Login::Instance().AddRecvListener(signIn_.get(), [](const Json& reply) {
        NetworkManager::Instance().Send(CTOS::C_AUTH, {{"otp", reply.at("data").at("otp")}});
    });
    const auto login = [token = account.at("token").get<std::string>()](const SocketEvent&) {
        NetworkManager::Instance().Send(CTOS::C_LOGIN, {{"passtoken", token}});
    };
    // Connects only after the listener is in place, since the reply to the login must find it
    // there.
    NetworkManager::Instance().Connect(login, {}, {});
    Settle();
    return ReplyTo<ACCOUNT::GetUserInfo>().at("data");
}

}  // namespace Corvane
