#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where an alarm's preview window opens, in global coordinates: its right edge 33 pixels
// left of the pointer and its top at the pointer's height, then moved up or down into the
// table view's height; the horizontal position is kept.
namespace AlarmPreviewPlacement {

QPoint AtPointer(const QPoint& pointer, const QSize& window);
QPoint ClampToView(const QPoint& topLeft, const QSize& window, const QRect& view);

} // namespace AlarmPreviewPlacement
