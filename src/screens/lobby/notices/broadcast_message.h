#pragma once

#include "engine/component.h"
#include "platform/json.h"

namespace Corvane {

/// A row of copies of one text, which runs once out of its viewport to the left.
class Marquee : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(double, spacing, 450)
    /// In design pixels a second.
    CORVANE_PROPERTY(double, speed, 100)
    CORVANE_PROPERTY(int, times, 2)
    CORVANE_PROPERTY(QString, message)
    /// Measured by the view.
    CORVANE_PROPERTY(double, textWidth)
    CORVANE_PROPERTY(double, contentX)

public:
    /// An empty text runs the previous one again.
    void SetMessageAndRun(const QString& value);
    void Run();
    void Stop();

    Event<> onFinish;

private:
    Tween run_;
};

/// A broadcast bar for a screen to place itself. Unlike BroadcastNotice, it always takes the newest line.
class BroadcastMessage : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(Corvane::Marquee*, marquee)
    CORVANE_PROPERTY(bool, isShown)
    CORVANE_PROPERTY(bool, isHomeMode)

public:
    void Show(const QString& message, bool withCallback);
    /// A second later, unless another line comes first.
    void Hide(bool withCallback);
    void SetHomeMode() { SetMode(true); }
    void SetDefaultMode() { SetMode(false); }

    Event<> onShow;
    Event<> onHide;

private:
    void Start() override;
    void OnBroadcastNotice(const Json& push);
    void OnMarqueeFinished();
    void SetMode(bool home);
};

}  // namespace Corvane
