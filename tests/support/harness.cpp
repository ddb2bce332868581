/*
 * Runs the client on a clock that moves only when told to. The constructor sends the log, Qt's
 * messages and missing terms into one list, stops the clock, seeds the random numbers and gives
 * the client its own data folder and vault. Waits in stepped time end in StepOnce, which finishes
 * outside work, advances the clock, lets the surroundings catch up and then runs one frame.
 * Problems reads the collected list at the end, so an error logged anywhere along the way counts
 * unless it was allowed.
 */
#include "support/harness.h"

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QThread>

#include "engine/application.h"
#include "engine/frame_loop.h"
#include "engine/pending_work.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "platform/translations.h"
#include "support/memory_vault.h"

// Qt and its web engine keep things until the process ends, and the web engine frees some by another size.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:new_delete_type_mismatch=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

namespace Corvane {
namespace {

using namespace std::chrono_literals;

constexpr TimeSpan kFrame = 16ms;

// Warnings are logged as errors too, which makes Problems report them. A fatal message also goes
// to stderr, because Qt aborts the process once the handler returns and nobody would read the
// list.
void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    EngineLog::Write(type == QtDebugMsg || type == QtInfoMsg ? LogLevel::Info : LogLevel::Error, "Qt: " + message);
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

}  // namespace

/// Puts QML's own animations on the stepped clock.
class Harness::Animations : public QAnimationDriver {
public:
    qint64 elapsed() const override { return std::chrono::floor<TimeSpan>(Clock::Now() - startedAt_).count(); }

protected:
    void start() override {
        // Set before the base class announces the start, so that elapsed counts from zero for
        // whoever asks in response.
        startedAt_ = Clock::Now();
        QAnimationDriver::start();
    }

private:
    Uptime startedAt_{};
};

/// Drawing each frame in software would take most of a test's time.
class Harness::DrawBlocker : public QObject {
public:
    // Returning true keeps the request from the window, so no frame is drawn for it; it is still
    // counted.
    bool eventFilter(QObject*, QEvent* event) override {
        const bool draws = event->type() == QEvent::UpdateRequest;
        requests += draws;
        return draws;
    }

    int requests = 0;
};

void Harness::PrepareProcess() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // Static, because the variable set from it must name an existing folder until the process
    // ends.
    static const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    // A test must never reach the keychain or the notifications of whoever runs it.
    if (qEnvironmentVariableIsEmpty("CORVANE_PRIVATE_BUS")) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QString Harness::ProjectPath(const QString& relative) {
    // Three levels above the executable's folder: from /p/build/a/b, "x" becomes /p/x.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../../../" + relative);
}

Harness::Harness()
    : vault_(std::make_shared<MemoryVault>()),
      animations_(std::make_unique<Animations>()),
      drawBlocker_(std::make_unique<DrawBlocker>()) {
    formerSink_ = EngineLog::SetSink([this](LogLevel level, const QString& text) {
        static const bool echo = qEnvironmentVariableIsSet("CORVANE_LOG");
        if (echo) formerSink_(level, text);
        log_.push_back({level, text});
    });
    qInstallMessageHandler(LogQtMessage);
    // What the web engine says of itself whenever it starts without a graphics card.
    AllowError("is neither a QObject, nor default- and copy-constructible");
    AllowError("No suitable graphics backend found");
    Clock::StopAt(kStartTime);
    Random::Seed(1);
    animations_->install();
    Begin();
}

// Shuts down while the sink still works, so that errors on the way out are collected. The sink
// refers to this object and must be replaced before the list goes.
Harness::~Harness() {
    Application::Shutdown();
    qInstallMessageHandler(nullptr);
    EngineLog::SetSink(formerSink_);
}

void Harness::Begin() {
    Application::Instance().persistentDataPath = dataFolder_.path();
    ProtectedStorage::Instance().vault = vault_;
    Translations::Instance().OnMissingTerm.Add(
        this, [](const QString& term) { EngineLog::Write(LogLevel::Error, "Missing term " + term); });
}

// The clock, the log and the allowed errors carry over, so an error from before the restart is
// still a problem after it.
void Harness::Restart() {
    Application::Instance().OnQuit.Raise();
    Application::Shutdown();
    Begin();
}

void Harness::OpenWindow() {
    Stage::Instance().OpenWindow(Stage::kCanvasSize / 2);
    Stage::Instance().Window()->installEventFilter(drawBlocker_.get());
    Stage::Instance().Window()->requestActivate();
    QCoreApplication::processEvents();
}

int Harness::DrawRequests() const {
    return drawBlocker_->requests;
}

void Harness::FinishPendingWork() {
    // Real time, since the stepped clock stands still here and could never run out.
    const QDeadlineTimer patience(60s);
    QCoreApplication::processEvents();
    while (PendingWork::Any()) {
        if (patience.hasExpired()) throw std::runtime_error("Work outside the frame loop never finished");
        QThread::usleep(200);
        QCoreApplication::processEvents();
    }
    // Outside a running event loop, processEvents leaves objects marked by deleteLater alive, so
    // they are deleted explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Harness::StepOnce(TimeSpan limit) {
    FinishPendingWork();
    AdvanceSurroundings(0ms);
    // Capped at an hour, and rounded up below: rounding down would stop just short of the moment
    // something is due.
    const Uptime clientIdleFor = std::min<Uptime>(FrameLoop::NextDue() - Clock::Now(), 1h);
    const TimeSpan idleFor = std::min(std::chrono::ceil<TimeSpan>(clientIdleFor), SurroundingsIdleFor());
    // Jumps to the next thing due, but by at least a frame and at most the limit. With a limit of
    // 250 ms, work due in 5 ms gives 16, in 100 ms gives 100 and in 400 ms gives 250.
    const TimeSpan span = std::min(std::max(idleFor, kFrame), limit);

    Clock::Advance(span);
    AdvanceSurroundings(span);
    FrameLoop::RunFrame();
    if (animations_->isRunning()) animations_->advance();
}

void Harness::Step(double seconds) {
    // The remainder is rounded up to whole milliseconds. Rounded down, a rest of 0.4 ms would
    // become a step of zero and the loop would never end.
    const Uptime end = Clock::Now() + FromSeconds(seconds);
    while (Clock::Now() < end) StepOnce(std::chrono::ceil<TimeSpan>(end - Clock::Now()));
}

void Harness::StepFrame() {
    // With the limit equal to the shortest step, this advances by exactly 16 ms, whatever is due.
    StepOnce(kFrame);
}

void Harness::StepUntil(const std::function<bool()>& condition, double limit, const QString& what) {
    const Uptime end = Clock::Now() + FromSeconds(limit);
    // A condition that already holds costs no time, and it is tested once more at the deadline
    // before giving up.
    while (!condition()) {
        if (Clock::Now() >= end) throw std::runtime_error("Gave up waiting for " + what.toStdString());
        // Short jumps, since the condition may depend on the time alone.
        StepOnce(250ms);
    }
}

int Harness::CountLogged(const QString& fragment) const {
    return std::ranges::count_if(log_, [&](const Line& line) { return line.text.contains(fragment); });
}

QStringList Harness::Problems() const {
    QStringList problems;
    for (const Line& line : log_) {
        const auto excuses = [&](const QString& fragment) { return line.text.contains(fragment); };
        // Excuses are applied on reading, so AllowError also covers lines logged before it was
        // called.
        if (line.level >= LogLevel::Error && std::ranges::none_of(allowed_, excuses)) problems.append(line.text);
    }
    return problems;
}

}  // namespace Corvane
