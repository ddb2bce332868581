#pragma once

#include "engine/component.h"

namespace Corvane::Holdem {

class Card;

/// The slow reveal of the river: blown up, the card creeps out from behind a back, and then drops onto the board.
class RiverCardAni : public Component, public SceneInstance<RiverCardAni> {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, backPicture)
    CORVANE_PROPERTY(QQuickItem*, back)
    /// What is moved and turned, and the anchor inside it that carries the card.
    CORVANE_PROPERTY(QQuickItem*, front)
    CORVANE_PROPERTY(QQuickItem*, cardPos)
    /// Clips the reveal to its window, so that the cover slides away out of sight.
    CORVANE_PROPERTY(bool, masked)

public:
    void Play(Card* card, QQuickItem* riverCardPos, Action completeCallback);
    /// Hides a reveal that is under way; its callback never comes.
    void Reset();

protected:
    void Awake() override { Reset(); }

private:
    Routine Reveal(QQuickItem* riverCardPos, Action completeCallback);

    Card* riverCard_ = nullptr;
};

}  // namespace Corvane::Holdem
