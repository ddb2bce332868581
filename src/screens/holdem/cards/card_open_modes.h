#pragma once

#include <optional>

#include "engine/component.h"

namespace Corvane::Holdem {

/// What the two ways of opening one's cards share: their pictures, and a hint for the first ten times.
class CardOpenMode : public Component {
    Q_OBJECT
    QML_ANONYMOUS

    CORVANE_PROPERTY(QString, leftFace)
    CORVANE_PROPERTY(QString, rightFace)
    CORVANE_PROPERTY(QString, backPicture)
    CORVANE_PROPERTY(bool, showArrow)

protected:
    /// `hintCounter` names the preference that counts the hints shown.
    void Begin(const QString& hintCounter);
    /// The player has taken hold of the cards.
    void Touch();
    /// The gesture is sure to end the opening, which no longer needs its time limit. False when it has ended already.
    static bool TakeOverCompletion();
};

/// One card covers the other, and the player drags it aside along one axis.
class CardOpenSlide : public Corvane::Holdem::CardOpenMode {
    Q_OBJECT
    QML_ELEMENT

    /// The covering card, centred in its parent until it is dragged.
    CORVANE_PROPERTY(QQuickItem*, card)

public:
    Q_INVOKABLE void Press(QPointF pointer);
    Q_INVOKABLE void Drag(QPointF pointer);
    Q_INVOKABLE void Release(QPointF pointer);

    QPointF RightCardPos() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { KillTweens(card); }

private:
    /// Where the pointer was last; none while nobody drags.
    std::optional<QPointF> mousePos_;
    bool selectDir_ = false;
    /// Kept from one drag to the next, for a tap.
    bool moveX_ = false;
};

/// Both cards lie face down, and the player peels them up from the near edge.
class CardSqueeze : public Corvane::Holdem::CardOpenMode {
    Q_OBJECT
    QML_ELEMENT

    /// From 0, flat, to 1, turned over.
    CORVANE_PROPERTY(double, frame)

public:
    Q_INVOKABLE void Press(QPointF pointer);
    Q_INVOKABLE void Drag(QPointF pointer);
    /// The peel plays on to its end, wherever the pointer was let go.
    Q_INVOKABLE void Release(QPointF pointer);

protected:
    void OnEnable() override;

private:
    Routine Finish();

    std::optional<QPointF> mousePos_;
    TaskHandle finishing_;
};

}  // namespace Corvane::Holdem
