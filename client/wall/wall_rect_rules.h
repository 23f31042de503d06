#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <functional>

// How a wall rectangle on the canvas is moved and resized by the mouse, as functions of
// rectangles: WallPaneBase feeds them its geometry and the cursor.
namespace WallRectRules {

// Edge zones of a rectangle under the cursor.
enum Zone {
    ZoneTop = 0,
    ZoneBottom = 1,
    ZoneLeft = 2,
    ZoneRight = 3,
    ZoneTopLeft = 4,
    ZoneBottomLeft = 5,
    ZoneBottomRight = 6,
    ZoneTopRight = 7,
    ZoneMove = 8,
};

// The zone of a point over a widget (both global): bands 3 pixels deep along each edge,
// corners first.
int EdgeZone(const QRect& widget, const QPoint& pos);
Qt::CursorShape CursorOfZone(int zone);

// The top-left of a moved rectangle, kept inside a canvas of this size.
QPoint ClampMove(const QPoint& topLeft, const QSize& size, int canvasWidth, int canvasHeight);

// The geometry after dragging the zone's edges to the cursor (parent coordinates): a moving
// left or top edge stops before the minimum size; then kept inside the canvas.
QRect ResizeRect(int zone,
                 const QRect& geometry,
                 const QPoint& cursor,
                 const QSize& minimum,
                 int canvasWidth,
                 int canvasHeight);

// The wall rectangle a release gives, before it is kept inside the wall: the edges the zone
// moved converted back to wall units; a move converts the left and top edges and keeps the
// size in wall units, unless the wall has irregular edges, when all four are converted.
struct Release
{
    int zone = ZoneMove;
    QRect stored; // the wall rectangle before the drag
    QRect widget; // the widget's geometry in the parent after the drag
    bool irregular = false;
};
using ToWall = std::function<int(int)>;
QRect ReleasedRect(const Release& release, const ToWall& toWallX, const ToWall& toWallY);

// Keeps a released wall rectangle inside extents maxX × maxY: shifted back by its size past
// the far edge, cut at 0 past the near one.
QRect ClampToWall(const QRect& rect, int maxX, int maxY);

} // namespace WallRectRules
