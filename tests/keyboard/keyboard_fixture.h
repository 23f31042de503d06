#pragma once

// What the keyboard page's tests share: the login, modal dialogs driven from the event loop,
// the library's events delivered.
#include "service_manager.h"

#include "../tree/panel_probe.h"
#include "question_helpers.h"

#include "svc_test_control.h"
#include "test_support.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace KeyboardFixture {

// The one place these tests log in.
inline void LogIn()
{
    CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123");
}

// Delivers the library's events and the reloads they queued.
inline void Deliver()
{
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
}

// Runs act on the dialog of type T once it shows (a modal exec started after this call).
template<class T>
void OnDialog(const std::function<void(T*)>& act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            auto* dialog = qobject_cast<T*>(w);
            if (dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(dialog);
                return;
            }
        }
    });
    timer->start();
}

} // namespace KeyboardFixture
