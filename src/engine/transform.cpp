/*
 * Converts between Qt's top-left positions and centre-based ones, and moves items between parents.
 * World values are measured up to the stage's canvas, so these functions need the Stage to exist.
 */
#include "engine/transform.h"

#include <QQuickItem>

#include "engine/stage.h"

namespace Corvane::Transform {
namespace {

QPointF Middle(const QQuickItem* item) {
    return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

struct Pose {
    double scale = 1;
    double rotation = 0;
};

// Scales multiply and angles add on the way up, leaving out the canvas's own: scale 2 under a
// parent of 0.5 gives 1.
Pose WorldPose(const QQuickItem* item) {
    Pose pose;
    for (const QQuickItem* canvas = Stage::Instance().Canvas(); item && item != canvas; item = item->parentItem()) {
        pose.scale *= item->scale();
        pose.rotation += item->rotation();
    }
    return pose;
}

}  // namespace

QPointF LocalPosition(const QQuickItem* item) {
    // An item 100 wide at x 50 in a parent 300 wide gives 50 + 50 - 150 = -50.
    return item->position() + Middle(item) - Middle(item->parentItem());
}

void SetLocalPosition(QQuickItem* item, QPointF position) {
    item->setPosition(position + Middle(item->parentItem()) - Middle(item));
}

QPointF WorldPosition(const QQuickItem* item) {
    return item->mapToItem(Stage::Instance().Canvas(), Middle(item));
}

void SetWorldPosition(QQuickItem* item, QPointF position) {
    item->setPosition(Stage::Instance().Canvas()->mapToItem(item->parentItem(), position) - Middle(item));
}

void Reparent(QQuickItem* item, QQuickItem* parent) {
    // Everything is read before the parent changes, as the results depend on it.
    const QPointF position = WorldPosition(item);
    const Pose pose = WorldPose(item);
    const Pose parentPose = WorldPose(parent);
    item->setParentItem(parent);
    // Under a parent of scale 0 no scale could match, so the item keeps its own.
    if (parentPose.scale != 0) item->setScale(pose.scale / parentPose.scale);
    item->setRotation(pose.rotation - parentPose.rotation);
    SetWorldPosition(item, position);
}

void PlaceOn(QQuickItem* item, QQuickItem* parent) {
    item->setParentItem(parent);
    item->setScale(1);
    item->setRotation(0);
    SetLocalPosition(item, {});
}

}  // namespace Corvane::Transform
