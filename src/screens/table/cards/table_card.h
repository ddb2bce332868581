#pragma once

#include "engine/component.h"

namespace Corvane::GameCommon {

/// Base of the pooled cards of both games: a card code and the picture that shows it. `PlayingCard.qml` draws one.
class Card : public Component {
    Q_OBJECT
    QML_ANONYMOUS

    /// The name of the picture on show.
    CORVANE_PROPERTY(QString, mainCard)
    /// Degrees about the vertical axis: at 90 the card is seen edge-on.
    CORVANE_PROPERTY(double, flip)

public:
    /// The card code; empty while the face is not known.
    const QString& Index() const { return index_; }
    virtual void SetIndex(const QString& index) { index_ = index; }

private:
    QString index_;
};

/// The picture of the card back that the player has chosen.
QString CardBackName();
/// The face `prefix` + `code`; the back where the code names no card, since no picture would have that name.
QString CardPicture(const QString& prefix, const QString& code);

}  // namespace Corvane::GameCommon
