#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>

// The arithmetic of PTZ and zoom by mouse, apart from any widget.
namespace PtzGeometry {

// The tagPtzCmd direction of a point in the picture's border sectors; 2312 (no
// direction) in the centre and wherever rounding leaves a pixel outside every sector.
int DirectionAtPoint(const QSize& video, const QPoint& point);

// A pane point in fisheye units, 0 to 10000 across the pane; 0 while the pane has no size.
QPoint ToFisheyePoint(const QPoint& point, const QSize& pane);

// The point held inside 0..width and 0..height of the video area.
QPointF ClampToArea(const QPointF& point, const QSize& video);

// Whether the zoom window shows the whole video area.
bool IsWholePicture(const QRectF& window, const QRect& video);

// Moves a zoom window back inside the picture: top, left, right, then bottom.
QRectF KeepInside(QRectF window, const QSize& video);

// The zoom window for a rectangle drawn from press to release: the video area's
// proportions, a factor of at most 20, cut (not moved) at the picture's edges. False, and
// nothing changed, when the rectangle or the area has no width or height.
bool ZoomToRectangle(const QPoint& press,
                     const QPointF& release,
                     const QSize& video,
                     QRectF& window,
                     float& factor);

// One wheel step of digital zoom about a point: a turn away (delta >= 0) zooms out by
// 0.07, a turn towards zooms in. Returns true when the step reaches the whole picture
// (factor 1), which starts selecting again.
bool WheelZoom(const QPoint& point, int delta, const QSize& video, QRectF& window, float& factor);

} // namespace PtzGeometry
