/*
 * Computes first-show positions for windows. A window is centred over its parent's top-level
 * frame, or over the available area of a chosen screen, and then clamped so its top-left stays on
 * that screen. A parentless dialog gets the active modal or active window as its transient parent.
 */
#include "base/window_place.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {
// Without a parent, the window goes to the screen of the application's main window.
QScreen* MainWindowScreen(const QWidget* self)
{
    // The screen is chosen in this order: the active window's, the first visible non-dialog
    // top-level window's, the one under the pointer, then the primary screen.
    QWidget* active = QApplication::activeWindow();
    if (active && active != self)
        return active->screen();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w != self && w->isVisible() && !qobject_cast<QDialog*>(w))
            return w->screen();
    }
    if (QScreen* pointer = QGuiApplication::screenAt(QCursor::pos()))
        return pointer;
    return QGuiApplication::primaryScreen();
}
} // namespace

QPoint WindowPlace::CentredPos(const QRect& anchor, const QSize& size, const QRect& screen)
{
    // Example: an anchor at (100, 100) sized 800x600 and a 400x300 window give (300, 250). On a
    // screen spanning x 0 to 1919, a window 400 wide is held between x 0 and 1520.
    QPoint pos = anchor.topLeft() +
                 QPoint((anchor.width() - size.width()) / 2, (anchor.height() - size.height()) / 2);
    // When the window is wider or taller than the screen, the qMax bound pins it to the screen's
    // left or top edge.
    if (!screen.isEmpty()) {
        // Keep the title bar reachable when the parent hangs off the screen.
        pos.setX(
            qBound(screen.left(), pos.x(), qMax(screen.left(), screen.right() + 1 - size.width())));
        pos.setY(
            qBound(screen.top(), pos.y(), qMax(screen.top(), screen.bottom() + 1 - size.height())));
    }
    return pos;
}

void WindowPlace::CentreUnlessMoved(QWidget* window)
{
    // A window that was moved, or is maximized or full-screen, keeps the geometry it has.
    if (window->testAttribute(Qt::WA_Moved) ||
        (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    QWidget* anchor = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen* screen = anchor ? anchor->screen() : MainWindowScreen(window);
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect area = anchor ? anchor->frameGeometry() : available;
    // An empty area, as when there is no parent and no screen is found, leaves the window where it
    // is.
    if (area.isEmpty())
        return;
    window->move(CentredPos(area, window->frameGeometry().size(), available));
}

void WindowPlace::KeepAboveOpener(QWidget* window)
{
    if (window->parentWidget() || !window->windowHandle())
        return;
    QWidget* opener = QApplication::activeModalWidget();
    if (!opener || opener == window)
        opener = QApplication::activeWindow();
    if (opener && opener != window && opener->windowHandle())
        window->windowHandle()->setTransientParent(opener->windowHandle());
}
