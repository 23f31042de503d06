/*
 * Computes where a panel or box of a given size opens. Place works only on the rectangle, size and
 * pointer it is given; PlaceOnScreenOf supplies the main window's screen area and the current
 * pointer position.
 */
#include "common/screen_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenPlacement {

QPoint Place(const QRect& available,
             const QSize& size,
             const QPoint& pointer,
             int screenWidth,
             Anchor anchor)
{
    const bool bottomRight = anchor == Anchor::BottomRight;
    // Bottom-right puts the window flush with the area's far corner; centre splits the free space
    // evenly, e.g. width 1920 and window 400 gives dx 760.
    const int dx =
        bottomRight ? available.width() - size.width() : (available.width() - size.width()) / 2;
    const int dy =
        bottomRight ? available.height() - size.height() : (available.height() - size.height()) / 2;
    // Pointer x 2500 with screenWidth 1920 and an area at x 0 moves the left edge to 1920.
    const bool besideScreen = pointer.x() > screenWidth && available.x() == 0;
    const int left = besideScreen ? screenWidth : available.x();
    return QPoint(left + dx, available.y() + dy);
}

QRect AvailableArea(const QWidget* widget)
{
    // A null widget falls back to the primary screen; with no screen at all the area is an empty
    // QRect.
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint PlaceOnScreenOf(const QWidget* mainFrame, int screenWidth, const QSize& size, Anchor anchor)
{
    return Place(AvailableArea(mainFrame), size, QCursor::pos(), screenWidth, anchor);
}

} // namespace ScreenPlacement
