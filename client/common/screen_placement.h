#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the message panel and the question box open on the main window's screen.
namespace ScreenPlacement {

enum class Anchor { BottomRight, Centre };

// The top-left corner for a window of the given size in the available area. When the
// pointer lies beyond the stored screen width and the area starts at x 0, the window
// goes one stored screen width further right, onto the screen beside the main window's.
QPoint Place(const QRect& available,
             const QSize& size,
             const QPoint& pointer,
             int screenWidth,
             Anchor anchor);

// The available area of the screen that holds the widget.
QRect AvailableArea(const QWidget* widget);

// Place() for the screen of the main window and the current pointer.
QPoint PlaceOnScreenOf(const QWidget* mainFrame, int screenWidth, const QSize& size, Anchor anchor);

} // namespace ScreenPlacement
