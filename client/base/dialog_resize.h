#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// Edge and corner resizing of a frameless window, apart from the widget.
namespace DialogResize {

enum Region { None, Top, Bottom, Left, Right, TopLeft, BottomLeft, TopRight, BottomRight };

// The region under the cursor: the outermost 5 pixels inside each edge plus 2 outside.
// topLeft and bottomRight are the window's corner pixels in global coordinates.
Region HitRegion(const QPoint& topLeft, const QPoint& bottomRight, const QPoint& cursor);
Qt::CursorShape CursorFor(Region region);

// The new geometry when the region is dragged to the cursor. An edge whose move would take
// the size outside the open range (minimum, maximum) stays where it was.
QRect Resized(Region region, const QPoint& topLeft, const QPoint& bottomRight,
              const QPoint& cursor, const QSize& minimum, const QSize& maximum);

} // namespace DialogResize
