#pragma once

#include "engine/component.h"

namespace Corvane {

/// An item thrown from one seat at another. It is taken from the object pool under the sender's seat, and goes back by
/// itself once it has landed and burst.
class ChatAction : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// The picture in flight; empty once it has landed.
    CORVANE_PROPERTY(QString, icon)
    /// What it bursts into, and how far that has got, from 0 to 1.
    CORVANE_PROPERTY(QString, splash)
    CORVANE_PROPERTY(double, burst)

public:
    /// An id that is no item completes at once.
    void Set(int32_t id, bool senderIsMe, bool receiverIsMe, QQuickItem* target, Action onComplete = {});
    /// Back to the pool now, without the completion.
    void KillTweens();

private:
    void OnAnimationEnd();

    Action onComplete_;
    Tween playing_;
};

}  // namespace Corvane
