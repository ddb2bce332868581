#pragma once

#include "engine/component.h"
#include "ui/widgets/timer.h"

namespace Corvane::Holdem {

/// The banner of a sit-and-go table before its first hand: how many players have come, then the count to the start.
class InGameTimer : public Component, public SceneInstance<InGameTimer> {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(Corvane::Timer*, timer)
    CORVANE_PROPERTY(QString, title)
    CORVANE_PROPERTY(QString, contents)
    /// The last seconds are running, and the table takes no input.
    CORVANE_PROPERTY(bool, isCountingDown)

public:
    void SetText(const QString& newTitle, const QString& newContents);
    void StartTimer(const QString& newTitle, DateTime endTime);
    void Stop() { SetActive(false); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnStartCountDown();
};

}  // namespace Corvane::Holdem
