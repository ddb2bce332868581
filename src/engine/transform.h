#pragma once

#include <QPointF>

class QQuickItem;

/// Places items by their centres, in design pixels with y pointing down. A local position is the offset from the
/// parent's centre, so (0, 0) is "on the anchor"; a world position is measured on the stage's canvas.
namespace Corvane::Transform {

QPointF LocalPosition(const QQuickItem* item);
void SetLocalPosition(QQuickItem* item, QPointF position);
QPointF WorldPosition(const QQuickItem* item);
void SetWorldPosition(QQuickItem* item, QPointF position);

/// Hangs the item under another without changing its place, size or angle on screen. Its owner stays the same.
void Reparent(QQuickItem* item, QQuickItem* parent);
/// Hangs the item under another: centred, unscaled and upright.
void PlaceOn(QQuickItem* item, QQuickItem* parent);

}  // namespace Corvane::Transform
