/*
 * Decides whether a window that comes up by itself may take the keyboard. When a dialog is in use,
 * the window is shown without activation. For a short while afterwards, activation is handed back
 * to that dialog whenever the platform focuses the new window anyway.
 */
#include "base/window_focus.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// How long a platform's own activation of the shown window is undone; the operator's click
// afterwards is his.
const int kGiveBackMs = 500;
} // namespace

QWidget* WindowFocus::DialogInUse(const QWidget* window)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window && modal->isVisible())
        return modal;
    QWidget* active = QApplication::activeWindow();
    if (active && active != window && qobject_cast<QDialog*>(active))
        return active;
    return nullptr;
}

bool WindowFocus::ShowBesideDialog(QWidget* window)
{
    const QPointer<QWidget> inUse = DialogInUse(window);
    window->setAttribute(Qt::WA_ShowWithoutActivating, inUse != nullptr);
    window->show();
    window->raise();
    if (!inUse)
        return true;
    // The watcher is a child of the window, so the connection ends with whichever comes first: the
    // window's deletion, the first give-back, or the timer.
    auto* watch = new QObject(window);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch,
                     [watch, window, inUse](QWindow* focus) {
                         if (inUse && focus && focus == window->windowHandle()) {
                             inUse->activateWindow();
                             watch->deleteLater();
                         }
                     });
    QTimer::singleShot(kGiveBackMs, watch, [watch] { delete watch; });
    return false;
}
