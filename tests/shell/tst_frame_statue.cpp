// The main window's status bar: its buttons, the task and download windows it toggles, the
// downloading animation that follows the library's task events, and the user name.
#include "common/pop_info.h"
#include "download/multi_download_window.h"
#include "download/task_window.h"
#include "shell/frame_statue.h"
#include "event_helpers.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QtTest>

namespace shell_tst_frame_statue {

using EventHelpers::SetTask;

class TstFrameStatue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void builtWithUserName();
    void togglesItsWindows_data();
    void togglesItsWindows();
    void showTaskPicksThePage();
    void taskWindowFollowsDownloads();
    void animationStandsInForTaskButton();
    void hiddenMainWindowStillFollowsDownloads();

private:
    QPushButton* Button(const char* name) const
    {
        return m_bar->findChild<QPushButton*>(QLatin1String(name));
    }
    QLabel* Animation() const { return m_bar->findChild<QLabel*>(QStringLiteral("lblDownloading")); }
    bool OnDownloadPage() const
    {
        TaskWindow* tasks = m_bar->GetTaskWindow();
        return !tasks->findChild<QWidget*>(QStringLiteral("tab_download"))->isHidden()
               && tasks->findChild<QWidget*>(QStringLiteral("tab_devmaintenance"))->isHidden();
    }
    // Builds the bar in a shown window, as the main window holds it.
    void Show()
    {
        m_window = new QWidget;
        m_bar = new FrameStatue(m_window);
        m_window->resize(900, 40);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    QWidget* m_window = nullptr;
    FrameStatue* m_bar = nullptr;
};

void TstFrameStatue::init()
{
    TestSupport::FreshSite();
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"),
             0);
}

void TstFrameStatue::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_bar = nullptr;
}

void TstFrameStatue::builtWithUserName()
{
    Show();
    for (const char* name : {"FrameAlarm", "FrameTask", "MultiDown"})
        QVERIFY2(Button(name) && Button(name)->isVisible(), name);
    QVERIFY(!Button("InfoBtn")->isVisible());
    QVERIFY(Animation()->isHidden());
    QVERIFY(Animation()->movie());
    // Hidden, it does not wake the UI thread.
    QCOMPARE(Animation()->movie()->state(), QMovie::NotRunning);
    QVERIFY(m_bar->GetTaskWindow()->isHidden());
    QVERIFY(m_bar->GetTaskWindow()->isWindow());
    QVERIFY(m_bar->GetMultiDownloadWindow()->isHidden());
    QVERIFY(OnDownloadPage());

    auto* user = m_bar->findChild<QLabel*>(QStringLiteral("user"));
    QCOMPARE(user->text(), QStringLiteral("admin"));
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin(
                 "127.0.0.1", 9000, "operator", "operator123"),
             0);
    QCOMPARE(user->text(), QStringLiteral("admin")); // until asked again after the login
    m_bar->UpdateUserName();
    QCOMPARE(user->text(), QStringLiteral("operator"));

    // Showing everything the bar holds never reveals the message button.
    SetTask(1, TASK_STATE_WAITING);
    SetTask(1, TASK_STATE_FINISHED);
    QVERIFY(!Button("InfoBtn")->isVisible());
}

void TstFrameStatue::togglesItsWindows_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("taskWindow");
    QTest::newRow("task button") << "FrameTask" << true;
    QTest::newRow("download button") << "MultiDown" << false;
    QTest::newRow("animation") << "lblDownloading" << true;
}

void TstFrameStatue::togglesItsWindows()
{
    QFETCH(QString, trigger);
    QFETCH(bool, taskWindow);
    Show();
    if (trigger == QLatin1String("lblDownloading")) {
        SetTask(1, TASK_STATE_WAITING);
        QVERIFY(Animation()->isVisible());
    }
    QWidget* window = taskWindow ? static_cast<QWidget*>(m_bar->GetTaskWindow())
                                 : m_bar->GetMultiDownloadWindow();
    QWidget* other = taskWindow ? static_cast<QWidget*>(m_bar->GetMultiDownloadWindow())
                                : m_bar->GetTaskWindow();
    auto press = [&] {
        if (auto* button = Button(trigger.toLatin1().constData()))
            button->click();
        else
            QTest::mousePress(Animation(), Qt::LeftButton);
    };
    QSignalSpy hidePop(m_bar, &FrameStatue::hide_frame_pop);

    press();
    QVERIFY(window->isVisible());
    QVERIFY(window->windowState() & Qt::WindowActive);
    QCOMPARE(hidePop.count(), 1);
    press();
    QVERIFY(window->isHidden());
    QCOMPARE(hidePop.count(), 1); // hiding says nothing
    press();
    QVERIFY(window->isVisible());
    QCOMPARE(hidePop.count(), 2);
    QVERIFY(other->isHidden());
}

void TstFrameStatue::showTaskPicksThePage()
{
    Show();
    TaskWindow* tasks = m_bar->GetTaskWindow();
    QSignalSpy hidePop(m_bar, &FrameStatue::hide_frame_pop);

    emit PopInfo::GetInstance()->show_task(2);
    QVERIFY(tasks->isVisible());
    QVERIFY(!OnDownloadPage());
    // Already shown: brought up all the same, on the page asked for.
    emit PopInfo::GetInstance()->show_task(1);
    QVERIFY(tasks->isVisible());
    QVERIFY(OnDownloadPage());
    QCOMPARE(hidePop.count(), 2);

    // Another page number keeps the page shown last, also across hiding.
    emit PopInfo::GetInstance()->show_task(2);
    m_bar->showDownLoadWin_slot();
    QVERIFY(tasks->isHidden());
    for (int page : {0, 3, -1}) {
        emit PopInfo::GetInstance()->show_task(page);
        QVERIFY(tasks->isVisible());
        QVERIFY(!OnDownloadPage());
    }
    QCOMPARE(hidePop.count(), 6);
    m_bar->showDownLoadWin_slot();
    m_bar->showDownLoadWin_slot();
    QVERIFY(!OnDownloadPage()); // a toggled-open window shows the page it showed last
}

void TstFrameStatue::taskWindowFollowsDownloads()
{
    Show();
    TaskWindow* tasks = m_bar->GetTaskWindow();
    QSignalSpy updates(tasks, &TaskWindow::update_status);

    // A task becomes a row only when it first reports waiting; a late event of an unknown
    // task brings nothing back.
    SetTask(7, TASK_STATE_RUNNING);
    QVERIFY(!tasks->hasUnfinishedDownload());
    QCOMPARE(updates.count(), 1);
    SetTask(1, TASK_STATE_WAITING);
    SetTask(2, TASK_STATE_WAITING);
    SetTask(2, TASK_STATE_RUNNING);
    SetTask(3, TASK_STATE_WAITING);
    SetTask(3, TASK_STATE_FINISHED);
    QCOMPARE(tasks->Tasks().size(), 3);
    QCOMPARE(tasks->Tasks().first().task.taskId, 3); // newest first
    QVERIFY(tasks->hasUnfinishedDownload());

    // Only the running and waiting tasks are asked to stop; the library reports them stopped.
    SvcTest::ClearCalls();
    tasks->stopAllDownloads();
    std::vector<std::string> stopped;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "BatchTaskStop")
            stopped.push_back(call.args);
    }
    QCOMPARE(stopped, (std::vector<std::string>{"2", "1"}));
    EventHelpers::Deliver();
    QVERIFY(!tasks->hasUnfinishedDownload());
    QCOMPARE(tasks->Tasks().at(1).task.state, int(TASK_STATE_STOPPED));
    QCOMPARE(tasks->Tasks().at(0).task.state, int(TASK_STATE_FINISHED));

    // The library refuses an unknown task and leaves a finished one alone.
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->BatchTaskStop(99), int(SVC_ERR_NOT_FOUND));
    const int before = updates.count();
    QCOMPARE(svc->BatchTaskStop(3), 0);
    EventHelpers::Deliver();
    QCOMPARE(updates.count(), before);
}

void TstFrameStatue::animationStandsInForTaskButton()
{
    Show();
    QPushButton* task = Button("FrameTask");
    // Exactly one of the two shows after each event.
    const struct
    {
        int id;
        int state;
        bool animation;
    } steps[] = {
        {1, TASK_STATE_WAITING, true},
        {1, TASK_STATE_RUNNING, true},
        {2, TASK_STATE_WAITING, true},
        {1, TASK_STATE_FINISHED, true}, // task 2 still waits
        {2, TASK_STATE_NO_RECORD, false},
        {3, TASK_STATE_WAITING, true},
        {3, TASK_STATE_STOPPED, false},
    };
    for (const auto& step : steps) {
        SetTask(step.id, step.state);
        QCOMPARE(Animation()->isVisible(), step.animation);
        QCOMPARE(Animation()->movie()->state() == QMovie::Running, step.animation);
        QCOMPARE(task->isVisible(), !step.animation);
    }
}

void TstFrameStatue::hiddenMainWindowStillFollowsDownloads()
{
    Show();
    QPushButton* task = Button("FrameTask");
    m_window->hide();
    SetTask(1, TASK_STATE_WAITING);
    QVERIFY(task->isHidden());
    QVERIFY(!Animation()->isHidden());
    QCOMPARE(Animation()->movie()->state(), QMovie::NotRunning);
    m_window->show();
    QVERIFY(Animation()->isVisible());
    QCOMPARE(Animation()->movie()->state(), QMovie::Running);
    QVERIFY(task->isHidden());

    // Downloads that stop while the window is hidden (a logout) end the animation at once.
    m_window->hide();
    SetTask(1, TASK_STATE_FINISHED);
    m_window->show();
    QVERIFY(task->isVisible());
    QVERIFY(Animation()->isHidden());
}

} // namespace shell_tst_frame_statue

OMNILO_TEST_MAIN(shell_tst_frame_statue::TstFrameStatue)
#include "tst_frame_statue.moc"
