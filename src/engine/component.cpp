/*
 * Drives a component's hooks from QML's completion, visibility and destruction. Wake, visibility
 * changes and Die all end in FollowVisibility, which compares the wanted state with enabledLife_
 * and calls a hook only when they differ.
 */
#include "engine/component.h"

#include <QQmlComponent>

#include "engine/log.h"

namespace Corvane {

void Component::Destroy(QQuickItem* item) {
    if (!item) return;
    item->setVisible(false);
    // A hook may delete a list's rows, so the pointers are watched.
    QList<QPointer<Component>> components{qobject_cast<Component*>(item)};
    for (Component* child : item->findChildren<Component*>()) components.append(child);
    for (const auto& component : components) {
        if (component) component->Die();
    }
    FrameLoop::DeleteAfterFrame(item);
}

void Component::componentComplete() {
    QQuickItem::componentComplete();
    // List rows are deleted by QML itself; this signal comes while the whole object is still there.
    connect(qmlAttachedPropertiesObject<QQmlComponent>(this), SIGNAL(destruction()), this, SLOT(Die()));
    Wake();
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) FollowVisibility();
}

void Component::Wake() {
    Guarded([this] { Awake(); });
    // Set after Awake, so showing or hiding the item inside that hook does not enable it early.
    awake_ = true;
    FollowVisibility();
}

void Component::FollowVisibility() {
    const bool enable = awake_ && !dying_ && isVisible();
    if (enable == IsActiveInHierarchy()) return;

    if (!enable) {
        // Reset before the hook, so OnDisable already sees the component as inactive.
        enabledLife_.reset();
        StopAllRoutines();
        Guarded([this] { OnDisable(); });
        return;
    }
    enabledLife_ = std::make_shared<char>();
    if (!started_) {
        // Disabling does not cancel this call. If the component is hidden by then, Start is left
        // for a later enable, and started_ keeps two queued calls from running it twice.
        BeforeNextFrame([this] {
            if (IsActiveInHierarchy() && !std::exchange(started_, true)) Start();
        });
    }
    Guarded([this] { OnEnable(); });
}

void Component::Die() {
    if (std::exchange(dying_, true)) return;
    FollowVisibility();
    Guarded([this] { OnDestroy(); });
    // Again, since the hooks may have started routines after the disabling stopped them.
    StopAllRoutines();
    EndLifetime();
}

}  // namespace Corvane
