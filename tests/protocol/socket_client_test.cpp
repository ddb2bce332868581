/*
 * Runs a SocketClient against a ScriptedServer and checks how it opens, answers pings, says
 * goodbye, times out, retries and judges certificates. The fixture's Open builds the client and
 * gathers the reasons it reports; the tests then let frames or socket events run until one side
 * shows a result. Time is moved by hand where a test is about waiting.
 */
#include "platform/socket_client.h"

#include <QProcess>
#include <QSslKey>

#include "platform/files.h"
#include "support/client_test.h"
#include "support/scripted_server.h"
#include "support/serve_events.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;

class Socket : public ClientTest {
protected:
    void Open(const QString& address) {
        // One test may call Open several times: emplace destroys the former client first, and the
        // emptied list then counts only the new one's errors.
        errors.clear();
        client.emplace(address + "/socket.io/");
        client->OnError.Add(this, [this](const SocketEvent& event) { errors.append(event.Reason); });
    }

    std::optional<SocketClient> client;
    QStringList errors;
};

QSslConfiguration SelfSignedIdentity() {
    // The folder is deleted on return, so both files are read into the configuration before that.
    // The openssl program must be on the path.
    const QTemporaryDir folder;
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    openssl.startCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -keyout key -out certificate");
    openssl.waitForFinished();
    QSslConfiguration identity;
    identity.setLocalCertificate(QSslCertificate(Files::Read(folder.filePath("certificate")).value()));
    identity.setPrivateKey(QSslKey(Files::Read(folder.filePath("key")).value(), QSsl::Ec));
    // This concerns the server's end only: it asks the client for no certificate. The client still
    // checks the server's.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

TEST_F(Socket, AnswersPingsAndSaysGoodbye) {
    ScriptedServer server;
    // Open adds "/socket.io/", so this makes a double slash, which the client has to reduce to
    // one.
    Open(server.Address() + '/');
    StepFrame();
    EXPECT_EQ(server.requested.path(), "/socket.io/");
    server.Write("2");
    ServeEventsUntil([&] { return server.received.size() == 1; });
    client->Close();
    ServeEventsUntil([&] { return server.received.size() == 2; });
    // In the Socket.IO protocol "2" is a ping and "3" its answer; "41" is a message packet that
    // says disconnect.
    EXPECT_THAT(server.received, testing::ElementsAre("3", "41"));
}

TEST_F(Socket, GivesUpOnASilentServerAfterTwentySecondsAndTriesAgain) {
    ScriptedServer server;
    server.greets = false;
    Open(server.Address());
    ServeEventsUntil([&] { return !server.requested.isEmpty(); });
    // By hand, since Step would wait for the opening to end.
    Clock::Advance(19s);
    FrameLoop::RunFrame();
    EXPECT_TRUE(errors.isEmpty());
    Clock::Advance(1s);
    FrameLoop::RunFrame();
    EXPECT_THAT(errors, testing::ElementsAre("connection timed out"));

    server.greets = true;
    // No second Open: the same client has to try again by itself within these two seconds.
    Step(2);
    EXPECT_TRUE(client->IsOpen());
}

TEST_F(Socket, AnAddressThatCannotBeOpenedIsAnError) {
    // No scheme at all, a scheme of another protocol, and a port that refuses: each must give
    // exactly one error within a frame.
    for (const char* address : {"", "ftp://127.0.0.1", "http://127.0.0.1:1"}) {
        Open(address);
        StepFrame();
        EXPECT_EQ(errors.size(), 1) << address;
    }
}

TEST_F(Socket, OpensOverTlsOnlyWhenTheCertificateIsTrusted) {
    const QSslConfiguration identity = SelfSignedIdentity();
    ScriptedServer server(identity);
    Open(server.Address());
    StepFrame();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(client->IsOpen());

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(identity.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    // The client's next try picks up the widened default configuration. It is put back right
    // after, since it is shared by the whole process.
    Step(2);
    QSslConfiguration::setDefaultConfiguration(usual);
    EXPECT_TRUE(client->IsOpen());
}

}  // namespace
}  // namespace Corvane
