// One blocking task at a time behind a waiting overlay, its result back on the UI thread.
#include "base/task_thread.h"
#include "base/wait_task_dialog.h"
#include "base/wait_task_widget.h"
#include "base/wait_widget.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <thread>

namespace shell_tst_wait_task {

namespace {

// Blocks until released, then returns its value.
class GateTask : public TaskThread
{
public:
    // When ran is given, it is set as soon as DoTask starts, so a test can tell whether a refused
    // task ever ran.
    explicit GateTask(int value, std::atomic<bool>* ran = nullptr) : m_value(value), m_ran(ran) {}
    int DoTask() override
    {
        thread = QThread::currentThread();
        if (m_ran)
            *m_ran = true;
        // The semaphore starts with no resources, so DoTask blocks here until the test calls
        // release once.
        gate.acquire();
        return m_value;
    }
    QSemaphore gate;
    QThread* thread = nullptr;

private:
    int m_value;
    std::atomic<bool>* m_ran;
};

class Page : public WaitTaskWidget
{
public:
    explicit Page(bool blockAll = false, bool small = true) : WaitTaskWidget(nullptr, blockAll, small) {}
    // Runs after the task's work returns; it records the result and the thread it runs on, and it
    // tries to start a second task.
    void OnTaskFinished(int result, TaskThread* task) override
    {
        results.append(result);
        onUiThread = QThread::currentThread() == qApp->thread();
        taskThread = static_cast<GateTask*>(task)->thread;
        // A task started from here is refused: the finished one is still registered.
        auto* again = new GateTask(0);
        // The tests treat a task that has been deleted as refused, and the QPointer turns null
        // when that happens.
        QPointer<GateTask> watch(again);
        StartTask(again);
        refusedInside = watch.isNull();
    }
    QList<int> results;
    bool onUiThread = false;
    bool refusedInside = false;
    QThread* taskThread = nullptr;
};

WaitWidget* overlayOf(QWidget* w)
{
    // Only a direct child is looked at; the result is null when the widget never created an
    // overlay.
    return w->findChild<WaitWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TstWaitTask : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::FreshSite(SvcTest::Site::Fixture); }

    void resultComesBackOnUiThread();
    void overlayBlocksInputAndClose();
    void secondTaskIsRefused();
    void nullTaskIsLogged();
    void blockAllCoversShownWindowsOnly();
    void ownerDestroyedWhileTaskRuns();
    void dialogDestroyedWhileTaskRuns();
    void dialogRunsTaskBehindOverlay();
};

void TstWaitTask::resultComesBackOnUiThread()
{
    Page page;
    page.resize(300, 200);
    page.show();
    auto* task = new GateTask(42);
    QPointer<GateTask> watch(task);
    page.StartTask(task);
    // The task is still held at its gate, so the page must report busy.
    QVERIFY(page.IsBusy());
    task->gate.release();
    QTRY_VERIFY(!page.IsBusy());
    QCOMPARE(page.results, QList<int>({42}));
    QVERIFY(page.onUiThread);
    // DoTask ran on a thread other than the UI thread, while the result arrived on the UI thread.
    QVERIFY(page.taskThread && page.taskThread != qApp->thread());
    QVERIFY(page.refusedInside);
    // The finished task has been deleted.
    QVERIFY(watch.isNull());
}

void TstWaitTask::overlayBlocksInputAndClose()
{
    Page page;
    auto* button = new QPushButton(QStringLiteral("x"), &page);
    button->setGeometry(100, 80, 60, 30);
    page.resize(300, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* task = new GateTask(0);
    page.StartTask(task);
    WaitWidget* overlay = overlayOf(&page);
    QVERIFY(overlay && overlay->isVisible());
    QCOMPARE(overlay->geometry(), page.rect());
    // The point 120,90 lies inside the button's rectangle, which spans 100 to 160 across and 80 to
    // 110 down.
    QWidget* hit = page.childAt(QPoint(120, 90)); // the button lies under the overlay
    QVERIFY(hit == overlay || overlay->isAncestorOf(hit));
    // close() returns false while the task runs.
    QVERIFY(!page.close());
    QVERIFY(page.isVisible());
    page.resize(500, 400);
    // The overlay follows the page when it is resized.
    QCOMPARE(overlay->geometry(), QRect(0, 0, 500, 400));
    task->gate.release();
    QTRY_VERIFY(!page.IsBusy());
    QVERIFY(!overlay->isVisible());
    QVERIFY(page.close());
}

void TstWaitTask::secondTaskIsRefused()
{
    Page page;
    page.show();
    auto* first = new GateTask(1);
    std::atomic<bool> secondRan{false};
    auto* second = new GateTask(2, &secondRan);
    QPointer<GateTask> watch(second);
    page.StartTask(first);
    page.StartTask(second);
    // The second task is deleted at once, inside StartTask.
    QVERIFY(watch.isNull());
    first->gate.release();
    QTRY_VERIFY(!page.IsBusy());
    QCOMPARE(page.results, QList<int>({1}));
    QVERIFY(!secondRan);
}

void TstWaitTask::nullTaskIsLogged()
{
    Page page;
    page.StartTask(nullptr);
    QVERIFY(!page.IsBusy());
    // The null task is rejected and written to the log.
    QVERIFY(SvcTest::HasLogLine(4, "pThread is null"));
}

void TstWaitTask::blockAllCoversShownWindowsOnly()
{
    // Only main covers all windows; hidden is never shown and plain is not a WaitTaskWidget.
    Page main(true, false), aux1, aux2, hidden;
    QWidget plain;
    for (QWidget* w : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&aux1),
                       static_cast<QWidget*>(&aux2), &plain})
        w->show();
    auto* task = new GateTask(0);
    main.StartTask(task);
    for (Page* p : {&main, &aux1, &aux2}) {
        QVERIFY(overlayOf(p) && overlayOf(p)->isVisible());
        QVERIFY(!p->close());
    }
    QVERIFY(!overlayOf(&hidden));
    QVERIFY(!overlayOf(&plain));
    task->gate.release();
    QTRY_VERIFY(!main.IsBusy());
    for (Page* p : {&main, &aux1, &aux2})
        QVERIFY(!overlayOf(p)->isVisible());
}

void TstWaitTask::ownerDestroyedWhileTaskRuns()
{
    auto* page = new Page;
    page->show();
    auto* task = new GateTask(0);
    QPointer<GateTask> watch(task);
    page->StartTask(task);
    // The gate is released from another thread because the UI thread is blocked inside delete.
    std::thread opener([task] {
        QThread::msleep(100);
        task->gate.release();
    });
    // The task is destroyed later, after it finishes.
    delete page; // waits for the task, then lets it go
    opener.join();
    QTRY_VERIFY(watch.isNull());
}

void TstWaitTask::dialogDestroyedWhileTaskRuns()
{
    auto* dialog = new WaitTaskDialog(nullptr);
    auto* task = new GateTask(0);
    QPointer<GateTask> watch(task);
    dialog->StartTask(task);
    QElapsedTimer clock;
    clock.start();
    // Deleting the dialog does not wait for the task, so it returns well within one second.
    delete dialog; // does not wait for the task
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(!watch.isNull());
    QVERIFY(task->isRunning());
    task->gate.release();
    QTRY_VERIFY(watch.isNull()); // it deleted itself once finished
}

void TstWaitTask::dialogRunsTaskBehindOverlay()
{
    class Dlg : public WaitTaskDialog
    {
    public:
        Dlg() : WaitTaskDialog(nullptr) {}
        void OnTaskFinished(int result, TaskThread*) override { got = result; }
        int got = -1;
    } dialog;
    // WaitTaskDialog gives itself this object name.
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogBK"));
    dialog.show();
    auto* task = new GateTask(7);
    dialog.StartTask(task);
    QVERIFY(overlayOf(&dialog)->isVisible());
    task->gate.release();
    QTRY_COMPARE(dialog.got, 7);
    QVERIFY(!overlayOf(&dialog)->isVisible());
    QVERIFY(!dialog.IsBusy());
}

} // namespace shell_tst_wait_task

OMNILO_TEST_MAIN(shell_tst_wait_task::TstWaitTask)
#include "tst_wait_task.moc"
