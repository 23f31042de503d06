/*
 * Finds which edge or corner of a frameless window the cursor is on, picks its cursor shape, and
 * computes the new geometry when that edge is dragged, all in global coordinates.
 */
#include "base/dialog_resize.h"

namespace DialogResize {


Region HitRegion(const QPoint& tl, const QPoint& br, const QPoint& c)
{
    const bool left = c.x() >= tl.x() - 2 && c.x() <= tl.x() + 4;
    const bool right = c.x() >= br.x() - 4 && c.x() <= br.x() + 2;
    const bool top = c.y() >= tl.y() - 2 && c.y() <= tl.y() + 4;
    const bool bottom = c.y() >= br.y() - 4 && c.y() <= br.y() + 2;
    // Corners are tested before edges, so a point in both a horizontal and a vertical band is a
    // corner.
    if (left && top)
        return TopLeft;
    if (right && bottom)
        return BottomRight;
    if (left && bottom)
        return BottomLeft;
    if (right && top)
        return TopRight;
    if (left)
        return Left;
    if (right)
        return Right;
    if (top)
        return Top;
    if (bottom)
        return Bottom;
    return None;
}

Qt::CursorShape CursorFor(Region region)
{
    switch (region) {
    case TopLeft:
    case BottomRight: return Qt::SizeFDiagCursor;
    case BottomLeft:
    case TopRight: return Qt::SizeBDiagCursor;
    case Left:
    case Right: return Qt::SizeHorCursor;
    case Top:
    case Bottom: return Qt::SizeVerCursor;
    case None: break;
    }
    return Qt::ArrowCursor;
}

QRect Resized(Region region, const QPoint& tl, const QPoint& br, const QPoint& c,
              const QSize& minimum, const QSize& maximum)
{
    // A dragged edge goes one pixel beyond the cursor: a right-edge drag to x 450 puts the right
    // pixel at 451.
    int l = tl.x(), t = tl.y(), r = br.x(), b = br.y();
    switch (region) {
    case Top: t = c.y() - 1; break;
    case Bottom: b = c.y() + 1; break;
    case Left: l = c.x() - 1; break;
    case Right: r = c.x() + 1; break;
    case TopLeft: t = c.y() - 1; l = c.x() - 1; break;
    case BottomLeft: b = c.y() + 1; l = c.x() - 1; break;
    case TopRight: t = c.y() - 1; r = c.x() + 1; break;
    case BottomRight: b = c.y() + 1; r = c.x() + 1; break;
    case None: return QRect(tl, br);
    }
    // The width counts both edge pixels. With tl (100, 100) and br (399, 299), a left drag to x 50
    // gives l 49 and w 351; with a maximum width of 350 the left edge goes back to 100.
    const int w = r - l + 1;
    if (!(w > minimum.width() && w < maximum.width()))
        l = tl.x();
    const int h = b - t + 1;
    if (!(h > minimum.height() && h < maximum.height()))
        t = tl.y();
    return QRect(l, t, r + 1 - l, b + 1 - t);
}

} // namespace DialogResize
