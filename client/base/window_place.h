#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window opens the first time it shows, when nobody placed it: centred over its
// parent window, or on the main window's screen (the pointer's before a main window exists).
class WindowPlace
{
public:
    // Top-left that centres a window of this size on the anchor, kept inside the screen.
    static QPoint CentredPos(const QRect& anchor, const QSize& size, const QRect& screen);

    // Centres the window unless it was moved or placed in code. Call from its first show.
    static void CentreUnlessMoved(QWidget* window);

    // A dialog without a parent stays above the window that was active when it opened, so that
    // a window manager never stacks it under its opener. Call before each show.
    static void KeepAboveOpener(QWidget* window);
};
