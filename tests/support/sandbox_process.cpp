/*
 * Runs the sandbox as a child process and talks to it in lines of JSON over its standard streams.
 * The constructor takes the first line, which tells the port. After that Ask pairs each command
 * with the next line read, so no reply may be left unread.
 */
#include "support/sandbox_process.h"

#include "support/harness.h"

namespace Corvane {
namespace {

constexpr int kPatienceMs = 60'000;

}  // namespace

SandboxProcess::SandboxProcess(DateTime startTime, int seed) {
    // Standard output carries the replies, so errors go straight to the test's own error stream.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("node",
                   {Harness::ProjectPath("sandbox/main.js"), "--control", "--port", "0", "--config-out", SettingsFile(),
                    "--seed", QString::number(seed), "--start-time", ToUtc(startTime).toString(Qt::ISODateWithMs)});
    address_ = "http://127.0.0.1:" + QString::number(ReadLine().at("port").get<int>());
}

SandboxProcess::~SandboxProcess() {
    // The end of its input tells the sandbox to leave; it is killed if it has not done so in five
    // seconds.
    process_.closeWriteChannel();
    if (process_.waitForFinished(5000)) return;
    process_.kill();
    process_.waitForFinished();
}

Json SandboxProcess::Ask(const Json& command) {
    process_.write(WriteJson(command) + '\n');
    Json reply = ReadLine();
    if (reply.at("ok") != true) {
        throw std::runtime_error("The sandbox refused " + command.dump() + ": " + reply.at("error").dump());
    }
    return reply;
}

Json SandboxProcess::ReadLine() {
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kPatienceMs)) {
            throw std::runtime_error("The sandbox does not answer: " + process_.errorString().toStdString());
        }
    }
    return Json::parse(process_.readLine().toStdString());
}

}  // namespace Corvane
