#pragma once

// Helpers of the login tests: an application folder of the test's own, a main window that
// records what the login dialog asks of it, and an operator who answers message boxes.
#include "common/my_messag_box.h"
#include "shell/login_cloud_device.h"
#include "shell/app_folder.h"
#include "shell/login_main_window.h"
#include "test_support.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace LoginHelpers {

// Points the application folder ("config.ini", "lang") into the test's data folder.
inline QString UseOwnAppFolder()
{
    const QString dir = TestSupport::DataDir() + QStringLiteral("app");
    QDir().mkpath(dir + QStringLiteral("/lang"));
    AppFolder::SetPath(dir);
    return dir;
}

// Stands in for the main window: shows and hides as the real one does on SetLoggedIn.
class FakeMainWindow : public QWidget, public LoginMainWindow
{
public:
    FakeMainWindow() { resize(1000, 800); }
    QWidget* FrameWidget() override { return this; }
    void SetLoggedIn(bool loggedIn) override
    {
        calls.append(loggedIn);
        if (loggedIn && !isVisible())
            show();
        else if (!loggedIn && isVisible())
            hide();
    }
    QList<bool> calls;
};

// Answers every message box with OK as soon as it shows and keeps its text, oldest first.
class MessageAnswerer
{
public:
    MessageAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    QStringList texts;

private:
    void Poll()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            auto* box = qobject_cast<MyMessagBox*>(w);
            if (!box || !box->isVisible())
                continue;
            texts << box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
            box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        }
    }
    QTimer m_timer;
};

// Waits until the dialog has gone while the answerer watches: a message box on the way is a
// failure the test did not expect, and ends the wait at once instead of at the time-out.
// Gives what stopped the wait, the box's text or that the dialog still shows; empty once the
// dialog has gone.
inline QString WaitUntilHidden(const QWidget* dialog, const MessageAnswerer& answers)
{
    const bool ended =
        QTest::qWaitFor([&] { return !dialog->isVisible() || !answers.texts.isEmpty(); });
    if (!answers.texts.isEmpty())
        return QStringLiteral("message met: ") + answers.texts.join(QStringLiteral(" | "));
    return ended ? QString() : QStringLiteral("the dialog still shows");
}

// Works the cloud device dialog whenever it shows: each turn takes the next step, a row to
// click before OK, or -1 to close the dialog. Without steps left it closes the dialog.
class CloudDeviceOperator
{
public:
    explicit CloudDeviceOperator(QList<int> steps)
        : m_steps(std::move(steps))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    int turns = 0;

private:
    void Poll()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            auto* dlg = qobject_cast<LoginCloudDevice*>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            ++turns;
            const int row = m_steps.isEmpty() ? -1 : m_steps.takeFirst();
            if (row < 0) {
                dlg->OnCloseWindow();
                continue;
            }
            auto* list = dlg->findChild<QListWidget*>(QStringLiteral("cloudDevList"));
            dlg->onItemClicked(list->item(row));
            dlg->onBtnOkClicked();
        }
    }
    QList<int> m_steps;
    QTimer m_timer;
};

} // namespace LoginHelpers
