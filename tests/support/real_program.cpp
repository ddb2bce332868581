/*
 * Starts a virtual X display once, then runs the program on it as often as Start is called. Each
 * run gets the sandbox's settings and a token stored in a temporary folder. Its standard error is
 * gathered as the log, but only while WaitForLog reads.
 */
#include "support/real_program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>

#include "platform/files.h"

namespace Corvane {
namespace {

constexpr int kPatienceMs = 60'000;

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    process.waitForFinished();
}

}  // namespace

RealProgram::RealProgram() : sandbox(FromQt(QDateTime::currentDateTimeUtc()), 1) {
    display_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    // Xvfb writes the display's number to descriptor 1 once it is ready, so this line is both
    // signal and value: "99" becomes ":99".
    while (!display_.canReadLine()) {
        if (!display_.waitForReadyRead(kPatienceMs)) throw std::runtime_error("Xvfb did not start");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ':' + display_.readLine().trimmed());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // There is no graphics card, and emulating one would only measure the emulation.
    environment.insert("QT_XCB_GL_INTEGRATION", "none");
    // The runs of one object share this cache, so a later run can find what an earlier one left.
    environment.insert("XDG_CACHE_HOME", folder_.filePath("cache"));
    environment.remove("QML_DISABLE_DISK_CACHE");
    program_.setProcessEnvironment(environment);
    program_.setReadChannel(QProcess::StandardError);
}

RealProgram::~RealProgram() {
    // The program goes first, being a client of the display.
    Stop(program_);
    Stop(display_);
}

void RealProgram::Start(const QString& name) {
    Stop(program_);
    log_.clear();
    // No keychain is within reach, so the token is left where earlier versions kept it.
    const Json account = sandbox.Ask({{"cmd", "account"}, {"name", name}});
    Files::WriteAtomically(folder_.filePath("preferences.json"),
                           WriteJson({{"Membership_Token", account.at("token")}}));
    program_.start(QCoreApplication::applicationDirPath() + "/corvane",
                   {"--config", sandbox.SettingsFile(), "--data-dir", folder_.path()});
}

void RealProgram::WaitForLog(const QString& text) {
    // One deadline covers the whole wait, however many lines arrive. Only finished lines are
    // added, so a text is found once its line has ended.
    const QDeadlineTimer patience(kPatienceMs);
    while (!log_.contains(text)) {
        if (!program_.waitForReadyRead(patience.remainingTime()) || patience.hasExpired()) {
            throw std::runtime_error(("The program never logged " + text + ":\n" + log_.right(2000)).toStdString());
        }
        while (program_.canReadLine()) log_ += QString::fromUtf8(program_.readLine());
    }
}

double RealProgram::ResidentMegabytes() const {
    // The kernel counts in kB: 204800 gives 200. Without a match the result is 0.
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(ReadProcFile("status")).captured(1).toDouble() / 1024;
}

QString RealProgram::ReadProcFile(const QString& name) const {
    return Files::Read(QString("/proc/%1/%2").arg(program_.processId()).arg(name)).value();
}

}  // namespace Corvane
