#pragma once

#include "engine/component.h"

namespace Corvane {

/// A marquee: a text that fits stands still, and a wider one pauses and then scrolls round and round.
class TextFlowAni : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Pivot { Center, Left, Right };
    Q_ENUM(Pivot)

    CORVANE_PROPERTY(QString, text)
    CORVANE_PROPERTY(QColor, textColor, Qt::white)
    /// Where a text that fits stands.
    CORVANE_PROPERTY(Corvane::TextFlowAni::Pivot, defaultPivot, Pivot::Left)
    /// Measured by the view.
    CORVANE_PROPERTY(double, textWidth)

    // Where the text and the copy that follows it are.
    CORVANE_PROPERTY(double, textX)
    CORVANE_PROPERTY(double, copyDistance)
    CORVANE_PROPERTY(bool, isOverWidth)

public:
    /// From now on texts pass once, and `callback` runs when each has been read: at its end, or after the pause.
    void SetOneTimeText(const QString& oneTimeText, Action callback);

protected:
    void Awake() override;
    void OnEnable() override { Restart(); }
    void OnDisable() override;

private:
    void Stop();
    void Restart();
    void LogTexts() const;
    Routine Flow();

    Action callback_;
    Tween scroll_;
};

}  // namespace Corvane
