/*
 * Holds the geometry for dragging wall rectangles on the canvas. EdgeZone sorts the cursor into an
 * edge band, a corner or the move area, and CursorOfZone picks the matching cursor. During the
 * drag, ClampMove or ResizeRect keeps the widget on the canvas. On release, ReleasedRect turns
 * widget edges back into wall units through the caller's converters, and ClampToWall keeps the
 * result inside the wall. The four moves helpers are shared, so resize and release agree on which
 * edges a zone moves.
 */
#include "wall/wall_rect_rules.h"

#include <algorithm>

namespace WallRectRules {

namespace {

const int kWallBand = 2; // a band covers the edge pixel and the two inside it

bool movesLeft(int zone)
{
    return zone == ZoneLeft || zone == ZoneTopLeft || zone == ZoneBottomLeft;
}

bool movesTop(int zone)
{
    return zone == ZoneTop || zone == ZoneTopLeft || zone == ZoneTopRight;
}

bool movesRight(int zone)
{
    return zone == ZoneRight || zone == ZoneBottomRight || zone == ZoneTopRight;
}

bool movesBottom(int zone)
{
    return zone == ZoneBottom || zone == ZoneBottomLeft || zone == ZoneBottomRight;
}

// One axis of the clamp: the near edge, the far edge and the extent.
void clampWallAxis(int& low, int& high, int max)
{
    // Past the far edge the rectangle is shifted back: low 90, high 110, max 100 give low 100-20-1
    // = 79 and high 100. Past the near edge: low -5, high 10 give high min(100, 16) = 16 and low
    // 0.
    if (low >= 0 && high > max) {
        low = std::max(0, max - (high - low) - 1);
        high = max;
    } else if (low < 0) {
        high = std::min(max, high - low + 1);
        low = 0;
    }
}

} // namespace

int EdgeZone(const QRect& widget, const QPoint& pos)
{
    const int x = pos.x();
    const int y = pos.y();
    const bool left = x >= widget.left() && x <= widget.left() + kWallBand;
    const bool right = x >= widget.right() - kWallBand && x <= widget.right();
    const bool top = y >= widget.top() && y <= widget.top() + kWallBand;
    const bool bottom = y >= widget.bottom() - kWallBand && y <= widget.bottom();
    // Corners are tested first, so a point in two bands gets the diagonal zone; the order among
    // corners matters only when a widget is narrow enough for opposite bands to overlap.
    if (top && left)
        return ZoneTopLeft;
    if (bottom && right)
        return ZoneBottomRight;
    if (bottom && left)
        return ZoneBottomLeft;
    if (top && right)
        return ZoneTopRight;
    if (left)
        return ZoneLeft;
    if (right)
        return ZoneRight;
    if (top)
        return ZoneTop;
    if (bottom)
        return ZoneBottom;
    return ZoneMove;
}

Qt::CursorShape CursorOfZone(int zone)
{
    switch (zone) {
    case ZoneTopLeft:
    case ZoneBottomRight:
        return Qt::SizeFDiagCursor;
    case ZoneBottomLeft:
    case ZoneTopRight:
        return Qt::SizeBDiagCursor;
    case ZoneLeft:
    case ZoneRight:
        return Qt::SizeHorCursor;
    case ZoneTop:
    case ZoneBottom:
        return Qt::SizeVerCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QPoint ClampMove(const QPoint& topLeft, const QSize& size, int canvasWidth, int canvasHeight)
{
    QPoint p = topLeft;
    if (p.x() < 0)
        p.setX(0);
    else if (p.x() + size.width() > canvasWidth)
        p.setX(canvasWidth - size.width());
    if (p.y() < 0)
        p.setY(0);
    else if (p.y() + size.height() > canvasHeight)
        p.setY(canvasHeight - size.height());
    return p;
}

QRect ResizeRect(int zone,
                 const QRect& geometry,
                 const QPoint& cursor,
                 const QSize& minimum,
                 int canvasWidth,
                 int canvasHeight)
{
    int left = geometry.left();
    int top = geometry.top();
    int right = geometry.right();
    int bottom = geometry.bottom();
    // A moving left or top edge is taken only while more than the minimum size remains; right and
    // bottom edges follow the cursor without that check. Example: right 200, minimum width 50,
    // cursor x 160 leaves left unchanged, since 40 is not more than 50.
    if (movesLeft(zone) && right - cursor.x() > minimum.width())
        left = cursor.x();
    if (movesTop(zone) && bottom - cursor.y() > minimum.height())
        top = cursor.y();
    // The -1 puts the edge on the pixel before the cursor, because QRect's right() and bottom()
    // are inclusive.
    if (movesRight(zone))
        right = cursor.x() - 1;
    if (movesBottom(zone))
        bottom = cursor.y() - 1;
    // Each axis corrects only one side: the far edge is checked only when the near edge is not
    // below 0.
    if (left < 0)
        left = 0;
    else if (right > canvasWidth)
        right = canvasWidth;
    if (top < 0)
        top = 0;
    else if (bottom > canvasHeight)
        bottom = canvasHeight;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect ReleasedRect(const Release& release, const ToWall& toWallX, const ToWall& toWallY)
{
    QRect r = release.stored;
    const QRect& w = release.widget;
    // A resize converts only the moved edges, so the others keep their exact stored wall values
    // and no rounding creeps in.
    if (release.zone != ZoneMove) {
        if (movesLeft(release.zone))
            r.setLeft(toWallX(w.left()));
        if (movesRight(release.zone))
            r.setRight(toWallX(w.right()));
        if (movesTop(release.zone))
            r.setTop(toWallY(w.top()));
        if (movesBottom(release.zone))
            r.setBottom(toWallY(w.bottom()));
        return r;
    }
    const int x1 = toWallX(w.left());
    const int y1 = toWallY(w.top());
    if (release.irregular)
        return QRect(QPoint(x1, y1), QPoint(toWallX(w.right()), toWallY(w.bottom())));
    // A regular move keeps the stored wall size: stored left 100 and right 299 with a new left of
    // 150 give a right of 349.
    return QRect(QPoint(x1, y1),
                 QPoint(release.stored.right() + (x1 - release.stored.left()),
                        release.stored.bottom() + (y1 - release.stored.top())));
}

QRect ClampToWall(const QRect& rect, int maxX, int maxY)
{
    int x1 = rect.left();
    int x2 = rect.right();
    int y1 = rect.top();
    int y2 = rect.bottom();
    clampWallAxis(x1, x2, maxX);
    clampWallAxis(y1, y2, maxY);
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace WallRectRules
