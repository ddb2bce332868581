#pragma once

#include <QQuickItem>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/trackable.h"

namespace Corvane {

class MemoryVault;

/// One run of the client on a stopped clock, with its own data folder. Nothing sleeps: time passes only in Step.
/// Whatever cannot be done (a tap on something hidden, a wait that never ends) throws.
class Harness : public Trackable {
public:
    /// A Wednesday noon.
    static constexpr DateTime kStartTime =
        std::chrono::sys_days(std::chrono::year(2026) / 1 / 7) + std::chrono::hours(12);

    /// Sets the process up for running offscreen; call it before the application object is made.
    static void PrepareProcess();
    static QString ProjectPath(const QString& relative);

    Harness();
    virtual ~Harness();

    /// Ends everything as a quit would, and starts again with the same data folder and vault.
    virtual void Restart();

    /// What stands in for the keychain.
    MemoryVault& StoredSecrets() { return *vault_; }

    // Time

    void Step(double seconds);
    void StepFrame();
    /// `limit` is in seconds of the stepped clock.
    void StepUntil(const std::function<bool()>& condition, double limit = 30, const QString& what = "a condition");

    // The log. Set CORVANE_LOG=1 to see it as it is written.

    struct Line {
        LogLevel level;
        QString text;
    };
    const std::vector<Line>& LogLines() const { return log_; }
    int CountLogged(const QString& fragment) const;
    /// Error lines that hold the fragment are no longer problems.
    void AllowError(const QString& fragment) { allowed_.append(fragment); }
    /// The error lines, failures, Qt warnings and missing terms so far.
    QStringList Problems() const;

    // The screen. A name is an objectName, or several joined by "/" to look inside one item: "PopupSafe/amount".

    void OpenWindow();
    /// The visible items of that name, the topmost popup's first.
    QList<QQuickItem*> FindAll(const QString& name);
    QQuickItem* Find(const QString& name) { return FindAll(name).value(0); }
    /// Steps until the item is visible.
    QQuickItem* WaitFor(const QString& name, double limit = 30);
    void WaitUntilGone(const QString& name, double limit = 30);
    /// Every visible text in the item, joined by blanks; without a name, on the whole screen.
    QString TextOf(const QString& name = {});
    bool Shows(const QString& text) { return TextOf().contains(text); }

    /// Waits until the item is visible, enabled and not under a popup, scrolls it into view, and clicks its middle.
    void Tap(const QString& name);
    void Tap(QQuickItem* item);
    /// Points are in design pixels.
    void TapAt(QPointF point);
    void Drag(QPointF from, QPointF to, double seconds = 0.3);
    /// Replaces the text of an input by typing.
    void Type(const QString& name, const QString& text);
    void PressBack();

    /// Writes build/screens/<name>.png.
    void SavePicture(const QString& name);
    /// How often the window has asked to be drawn. It is only really drawn for SavePicture.
    int DrawRequests() const;

protected:
    /// Lets the client's surroundings move on by `span` and catch up with it; they have until the call returns.
    virtual void AdvanceSurroundings(TimeSpan /*span*/) {}
    /// How far time may jump before the surroundings have something to do.
    virtual TimeSpan SurroundingsIdleFor() const { return TimeSpan::max(); }

private:
    class Animations;
    class DrawBlocker;

    void Begin();
    void StepOnce(TimeSpan limit);
    void FinishPendingWork();
    bool CanTap(QQuickItem* item) const;
    void Pointer(QEvent::Type type, QPointF point);

    QTemporaryDir dataFolder_;
    std::shared_ptr<MemoryVault> vault_;
    std::unique_ptr<Animations> animations_;
    std::unique_ptr<DrawBlocker> drawBlocker_;
    EngineLog::Sink formerSink_;
    std::vector<Line> log_;
    QStringList allowed_;
};

}  // namespace Corvane
