// The task window: rows made and updated from the library's download events, their buttons,
// the table's checks and painting rules, and the configuration task tree.
#include "download/download_info_model.h"
#include "download/download_task_rules.h"
#include "download/task_file_opener.h"
#include "download/task_tree_model.h"
#include "download/task_window.h"
#include "download_fixture.h"
#include "test_main.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace download_tst_task_window {

using DownloadFixture::CallsOf;

namespace {

const CHN_ID kLobby = MakeChannelId(1, 0); // "Lobby Camera-Camera 1"

// Builds a task bean with only the id, state, channel, folder and file name set, so the other
// fields keep their defaults; progress and result are set by the tests that need them.
CDownloadTaskBean Task(int id, int state, const QString& folder = QString(),
                       const char* file = "clip.ts")
{
    CDownloadTaskBean task;
    task.taskId = id;
    task.state = state;
    task.channelId = kLobby;
    task.folder = folder.toStdString();
    task.fileName = file;
    return task;
}

// Stores the task in the service test double and then delivers the pending events, so the window
// has handled the change before the caller checks anything; a failed QVERIFY returns from this
// helper only, and the calling test goes on.
void Report(const CDownloadTaskBean& task)
{
    QVERIFY(SvcTest::SetDownloadTask(task));
    EventHelpers::Deliver();
}

} // namespace

class TstTaskWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rowsFollowTheEvents();
    void stopDownloadNeedsMarks();
    void clearFinishedKeepsUnfinished();
    void deleteStopsARunningTaskFirst();
    void openFolderFindsTheFile_data();
    void openFolderFindsTheFile();
    void playAndFailedOpen();
    void resumePassesThePreparedCopy();
    void checksFollowTheRows();
    void stateTextsAndButtons_data();
    void stateTextsAndButtons();
    void treeTitlesAndSummaries();
    void batchesFillTheTree();

private:
    // Taking empties the log, so each call returns only the notices raised since the previous
    // call.
    QStringList Messages() { return m_log->Take(); }

    MessageLog* m_log = nullptr;
    TaskWindow* m_window = nullptr;
    QTemporaryDir m_folder;
    // Each request that reaches the opener handler installed in init is appended here instead of
    // opening a file or folder.
    QList<QPair<int, QString>> m_opened; // action, path
    // Returned by the handler, so a test can make opening fail and check the notice that follows.
    bool m_openResult = true;
};

void TstTaskWindow::init()
{
    DownloadFixture::LoggedIn();
    m_log = new MessageLog;
    m_window = new TaskWindow(nullptr);
    m_opened.clear();
    m_openResult = true;
    // Replaces the real opener for every test; the handler records the action and path and answers
    // with m_openResult as it is at call time.
    TaskFileOpener::SetHandler([this](TaskFileOpener::Action action, const QString& path) {
        m_opened.append({int(action), path});
        return m_openResult;
    });
    // Throws away whatever setup logged, so each test starts from an empty log.
    Messages();
}

void TstTaskWindow::cleanup()
{
    // The handler captures this object, so it is removed before the window and log go.
    TaskFileOpener::SetHandler({});
    delete m_window;
    delete m_log;
    PopInfo::DelInstance();
}

void TstTaskWindow::rowsFollowTheEvents()
{
    // Counted only at the end: twelve reports follow, and at least ten status updates are
    // required.
    QSignalSpy status(m_window, &TaskWindow::update_status);
    // An unknown task in any state but waiting is a late event: no row.
    for (int state : {0, 1, 2, 4})
        Report(Task(7, state));
    QVERIFY(m_window->Tasks().isEmpty());
    QVERIFY(Messages().isEmpty());

    // Only a waiting event makes a row, and a second waiting task goes on top.
    Report(Task(7, TASK_STATE_WAITING));
    Report(Task(8, TASK_STATE_WAITING));
    QCOMPARE(m_window->Tasks().size(), 2);
    QCOMPARE(m_window->Tasks().first().task.taskId, 8); // newest first
    QCOMPARE(m_window->Tasks().first().chnName, QStringLiteral("Lobby Camera-Camera 1"));
    QCOMPARE(Messages(), QStringList({QStringLiteral("A recording download task is created(Lobby Camera-Camera 1)."), QStringLiteral("A recording download task is created(Lobby Camera-Camera 1).")}));
    QVERIFY(m_window->hasUnfinishedDownload());

    CDownloadTaskBean running = Task(7, TASK_STATE_RUNNING);
    running.progress = 57;
    Report(running);
    // Task 7 was reported first, so it sits at index 1 under task 8; a progress change updates the
    // row without a notice.
    QCOMPARE(m_window->Tasks().at(1).task.progress, 57);
    QVERIFY(Messages().isEmpty());

    // Each finished event gives its own notice, even when the state does not change.
    Report(Task(7, TASK_STATE_FINISHED));
    Report(Task(7, TASK_STATE_FINISHED));
    QCOMPARE(Messages(), QStringList({QStringLiteral("Recording download(Lobby Camera-Camera 1) completed."), QStringLiteral("Recording download(Lobby Camera-Camera 1) completed.")}));
    Report(Task(8, TASK_STATE_STOPPED));
    QCOMPARE(Messages(), QStringList{QStringLiteral("Recording download(Lobby Camera-Camera 1) stopped.")});
    // With task 7 finished and task 8 stopped, no unfinished row is left.
    QVERIFY(!m_window->hasUnfinishedDownload());

    // A failure reads as one, after the stopped notice.
    Report(Task(9, TASK_STATE_WAITING));
    CDownloadTaskBean failed = Task(9, TASK_STATE_STOPPED);
    failed.result = SVC_ERR_DISK_FULL;
    // Clears both the texts and the kept message types, so only the failure's notices are
    // compared.
    Messages();
    m_log->m_types.clear();
    Report(failed);
    QCOMPARE(Messages(), (QStringList{QStringLiteral("Recording download(Lobby Camera-Camera 1) stopped."),
                                      QStringLiteral("Not enough disk space.")}));
    QVERIFY(status.count() >= 10);
}

void TstTaskWindow::stopDownloadNeedsMarks()
{
    Report(Task(1, TASK_STATE_WAITING));
    Report(Task(2, TASK_STATE_WAITING));
    Report(Task(2, TASK_STATE_FINISHED));
    Messages();
    // The stop button is found by its object name.
    auto* stop = m_window->findChild<QPushButton*>(QStringLiteral("IconToolBtn"));
    QVERIFY(stop);
    stop->click();
    // With no marks the click only warns and makes no service call.
    QCOMPARE(Messages(), QStringList{QStringLiteral("Please select at least one record.")});
    QVERIFY(CallsOf("BatchTaskStop").isEmpty());

    // Only the finished row marked: nothing stops, the marks go.
    DownloadInfoModel* model = m_window->downloadModel();
    // Row 0 is task 2, the newest, which is already finished.
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    stop->click();
    QVERIFY(CallsOf("BatchTaskStop").isEmpty());
    QVERIFY(model->CheckedIds().isEmpty());

    model->CheckAll();
    stop->click();
    // Both rows are marked, but only task 1 is unfinished, so it alone is passed to the stop call;
    // the marks are cleared after every click.
    QCOMPARE(CallsOf("BatchTaskStop"), QStringList{QStringLiteral("1")});
    QVERIFY(model->CheckedIds().isEmpty());
}

void TstTaskWindow::clearFinishedKeepsUnfinished()
{
    // Five waiting rows; the reports below leave 1 running, 2 waiting, 3 finished, 4 stopped and 5
    // without recording.
    for (int id = 1; id <= 5; ++id)
        Report(Task(id, TASK_STATE_WAITING));
    Report(Task(1, TASK_STATE_RUNNING));
    Report(Task(3, TASK_STATE_FINISHED));
    Report(Task(4, TASK_STATE_STOPPED));
    Report(Task(5, TASK_STATE_NO_RECORD));
    m_window->downloadModel()->CheckAll();
    // With all rows marked, the delete button removes only the finished, stopped and no-recording
    // rows.
    m_window->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Del"))->click();
    QList<int> left;
    for (const DownloadTaskItem& item : m_window->Tasks())
        left << item.task.taskId;
    // Newest first, so task 2 comes before task 1.
    QCOMPARE(left, (QList<int>{2, 1}));
    QCOMPARE(CallsOf("AvRecordDownloadTaskClear"),
             (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));
    // The removed rows' marks went with them.
    QCOMPARE(m_window->downloadModel()->CheckedIds().size(), 2);
}

// Column 7 is the Delete button (see stateTextsAndButtons).
void TstTaskWindow::deleteStopsARunningTaskFirst()
{
    Report(Task(1, TASK_STATE_WAITING));
    Report(Task(1, TASK_STATE_RUNNING));
    // Clears the calls made by the reports, so only the delete's calls are compared below.
    SvcTest::ClearCalls();
    m_window->OnBtnOpenFolderAndDel(0, 7);
    QVERIFY(m_window->Tasks().isEmpty());
    QStringList order;
    for (const SvcTest::Call& call : SvcTest::Calls())
        order << QString::fromStdString(call.op);
    QCOMPARE(order, (QStringList{QStringLiteral("BatchTaskStop"),
                                 QStringLiteral("AvRecordDownloadTaskClear")}));
    // A late event of the deleted task brings nothing back.
    Report(Task(1, TASK_STATE_STOPPED));
    QVERIFY(m_window->Tasks().isEmpty());
}

// Each row gives a task state, the file on disk (empty for none), and whether the opener should
// select that file or open the folder itself; states: 0 downloading, 1 finished, 2 stopped, 4 no
// recording.
void TstTaskWindow::openFolderFindsTheFile_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("onDisk"); // the file present, or none
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("opened"); // relative to the folder
    const int select = int(TaskFileOpener::Action::Select);
    const int open = int(TaskFileOpener::Action::Open);
    // The name holds '#', '?' and '%', so the path must reach the opener unchanged.
    QTest::newRow("running, without suffix") << 0 << "a #1?%.ts" << select << "a #1?%.ts";
    QTest::newRow("running, being written") << 0 << "a #1?%" << select << "a #1?%";
    QTest::newRow("running, no file") << 0 << "" << open << "";
    QTest::newRow("finished") << 1 << "a #1?%.ts" << select << "a #1?%.ts";
    QTest::newRow("stopped, file gone") << 2 << "" << open << "";
    // Even with the file on disk, a task without a recording only opens its folder.
    QTest::newRow("no recording") << 4 << "a #1?%.ts" << open << "";
}

void TstTaskWindow::openFolderFindsTheFile()
{
    QFETCH(int, state);
    QFETCH(QString, onDisk);
    QFETCH(int, action);
    QFETCH(QString, opened);
    const QString folder = m_folder.path() + QLatin1Char('/');
    // The temporary folder is shared by all rows, so it is emptied and made again for each one.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    if (!onDisk.isEmpty()) {
        QFile file(folder + onDisk);
        // Opening for writing creates an empty file, which is closed when the block ends.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Report(Task(1, TASK_STATE_WAITING, folder, "a #1?%.ts"));
    Report(Task(1, state, folder, "a #1?%.ts"));
    // Column 6 is Open Folder in every state.
    m_window->OnBtnOpenFolderAndDel(0, 6);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().first, action);
    QCOMPARE(m_opened.first().second, folder + opened);
}

void TstTaskWindow::playAndFailedOpen()
{
    const QString folder = m_folder.path() + QLatin1Char('/');
    Report(Task(1, TASK_STATE_WAITING, folder));
    Report(Task(1, TASK_STATE_FINISHED, folder));
    Messages();
    // Column 4 has no button for a finished task, so nothing reaches the opener.
    m_window->OnBtnOpeartor(0, 4); // no play button while finished
    QVERIFY(m_opened.isEmpty());
    m_openResult = false;
    // Column 5 is Play for a finished task; the handler answers false, which must give the failure
    // notice.
    m_window->OnBtnOpeartor(0, 5);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().first, int(TaskFileOpener::Action::Open));
    QCOMPARE(m_opened.first().second, folder + QStringLiteral("clip.ts"));
    QCOMPARE(Messages(), QStringList{QStringLiteral("Failed to open.")});
}

void TstTaskWindow::resumePassesThePreparedCopy()
{
    // clip.ts already lies in the data directory's Download folder, and the resume call is
    // expected to name clip(1).ts.
    QVERIFY(QDir().mkpath(TestSupport::DataDir() + QStringLiteral("Download")));
    QFile taken(TestSupport::DataDir() + QStringLiteral("Download/clip.ts"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    Report(Task(4, TASK_STATE_WAITING));
    CDownloadTaskBean stopped = Task(4, TASK_STATE_STOPPED);
    stopped.progress = 40;
    // A stopped task with a disk-full result shows Resume in column 5.
    stopped.result = SVC_ERR_DISK_FULL;
    Report(stopped);
    SvcTest::ClearCalls();
    m_window->OnBtnOpeartor(0, 5);
    QCOMPARE(CallsOf("AvRecordReDownload"), QStringList{QStringLiteral("4,clip(1).ts")});
    // The row changes only through the events that follow.
    QCOMPARE(m_window->Tasks().first().task.state, int(TASK_STATE_STOPPED));

    // Once running, column 5 is Stop, so the same click stops task 4.
    Report(Task(4, TASK_STATE_RUNNING));
    SvcTest::ClearCalls();
    m_window->OnBtnOpeartor(0, 5);
    QCOMPARE(CallsOf("BatchTaskStop"), QStringList{QStringLiteral("4")});
}

void TstTaskWindow::checksFollowTheRows()
{
    DownloadInfoModel* model = m_window->downloadModel();
    // CheckAll on an empty model marks nothing.
    model->CheckAll(); // no rows: nothing to check
    QVERIFY(model->CheckedIds().isEmpty());
    Report(Task(1, TASK_STATE_WAITING));
    Report(Task(2, TASK_STATE_WAITING));
    const QModelIndex first = model->index(0, 0);
    model->setData(first, Qt::Checked, Qt::CheckStateRole);
    // Checking the same row twice keeps its id once.
    model->setData(first, Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(model->CheckedIds(), QList<int>{2}); // no duplicate
    QCOMPARE(model->data(first, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // CheckAll toggles: the first call marks every row and the second clears all marks.
    model->CheckAll();
    QCOMPARE(model->CheckedIds().size(), 2);
    model->CheckAll();
    QVERIFY(model->CheckedIds().isEmpty());
    QCOMPARE(model->columnCount(), 8);
    // Row 5 does not exist, so no check state is given.
    QVERIFY(!model->data(model->index(5, 0), Qt::CheckStateRole).isValid());
}

// States 0 to 4 are the known ones; 9 stands for any other value, which gets no text, bar or
// buttons.
void TstTaskWindow::stateTextsAndButtons_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<QString>("column4");
    QTest::addColumn<QString>("column5");
    QTest::newRow("downloading") << 0 << "Downloading" << true << "" << "Stop";
    QTest::newRow("finished") << 1 << "Finished" << true << "" << "Play";
    QTest::newRow("stopped") << 2 << "Stopped" << true << "Play" << "Resume";
    QTest::newRow("waiting") << 3 << "Waiting" << true << "" << "Stop";
    QTest::newRow("no recording") << 4 << "No Recording" << false << "" << "";
    QTest::newRow("other") << 9 << "" << false << "" << "";
}

void TstTaskWindow::stateTextsAndButtons()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(bool, bar);
    QFETCH(QString, column4);
    QFETCH(QString, column5);
    QCOMPARE(DownloadTaskRules::StateText(state), text);
    QCOMPARE(DownloadTaskRules::HasProgressBar(state), bar);
    QCOMPARE(DownloadTaskRules::Button(4, state).tip, column4);
    QCOMPARE(DownloadTaskRules::Button(5, state).tip, column5);
    // Columns 6 and 7 show the same buttons whatever the state.
    QCOMPARE(DownloadTaskRules::Button(6, state).tip, QStringLiteral("Open Folder"));
    QCOMPARE(DownloadTaskRules::Button(7, state).tip, QStringLiteral("Delete"));
    QCOMPARE(DownloadTaskRules::ProgressText(57), QStringLiteral("57%"));
}

void TstTaskWindow::treeTitlesAndSummaries()
{
    QTreeView view;
    TaskTreeModel model(&view, nullptr);
    view.setModel(&model);
    QList<TaskTreeItem> devices;
    for (int i = 0; i < 12; ++i) {
        TaskTreeItem d;
        d.result = 0;
        devices << d;
    }
    // Twelve devices give the item count shown in the title.
    TaskTreeItem* twelve = model.AddTask(1, devices, 2);
    QCOMPARE(TaskTreeModel::TaskTitle(*twelve),
             QStringLiteral("Recording Schedule Configuration(12 Items)"));
    QList<TaskTreeItem> three;
    for (int progress : {40, 50, 55}) {
        TaskTreeItem d;
        d.progress = progress;
        d.result = 1;
        three << d;
    }
    TaskTreeItem* running = model.AddTask(2, three, 2);
    TaskTreeModel::Summary s = TaskTreeModel::Summarize(*running);
    // The integer average of 40, 50 and 55 is 145 / 3 = 48.
    QCOMPARE(s.average, 48);
    // A device with result 1 keeps the task unfinished.
    QVERIFY(s.unfinished);
    running->children[0]->result = 0;
    running->children[1]->result = 2;
    running->children[2]->result = 0;
    s = TaskTreeModel::Summarize(*running);
    QVERIFY(!s.unfinished);
    // Results 0 count as succeeded and 2 as failed, giving two and one.
    QCOMPARE(TaskTreeModel::SummaryText(s), QStringLiteral("2 succeeded, 1 failed."));
    bool known = true;
    TaskTreeItem odd;
    odd.groupKind = 7;
    // An unknown group kind gives an empty title and sets known to false.
    QVERIFY(TaskTreeModel::TaskTitle(odd, &known).isEmpty());
    QVERIFY(!known);

    model.Reset();
    QCOMPARE(model.rowCount(), 2);
    // The lookup of a device gives its task's row, and task 2, added last, is row 0.
    QCOMPARE(model.FindIndex(running->children[1]).row(), 0); // the task's row, newest first
    // Top-level rows and zero-count removals are refused; one device row under a task can be
    // removed.
    QVERIFY(!model.removeRows(0, 1, QModelIndex()));
    QVERIFY(!model.removeRows(0, 0, model.index(0, 0)));
    QVERIFY(model.removeRows(0, 1, model.index(0, 0)));
    QCOMPARE(model.rowCount(model.index(0, 0)), 2);
    // A task with no devices becomes row 0 after the reset, which HideEmptyTasks hides.
    model.AddTask(3, {}, 2);
    model.Reset();
    model.HideEmptyTasks();
    QVERIFY(view.isRowHidden(0, QModelIndex()));
    // Text that matches nothing hides the older task, and an empty filter shows it again.
    model.Filter(QStringLiteral("nothing like it"));
    QVERIFY(view.isRowHidden(1, QModelIndex()));
    model.Filter(QString());
    QVERIFY(!view.isRowHidden(1, QModelIndex()));
}

void TstTaskWindow::batchesFillTheTree()
{
    std::list<long long> cameras{MakeChannelId(1, 0), MakeChannelId(2, 1)};
    CLocalRecordPlanBean plan;
    // Copying a recording plan to two cameras starts one batch, which shows as one tree row with a
    // device row per camera.
    QCOMPARE(CServiceManager::GetInstance()->CopyRecplan(cameras, plan, 0), 0);
    EventHelpers::Deliver();
    QCOMPARE(Messages(), QStringList{QStringLiteral("Started to configure recording schedules.")});
    TaskTreeModel* model = m_window->treeModel();
    QCOMPARE(model->rowCount(), 1);
    TaskTreeItem* batch = model->root()->child(0);
    QCOMPARE(batch->childCount(), 2);
    for (const TaskTreeItem* device : batch->children) {
        QCOMPARE(device->statusText, QStringLiteral("Succeeded."));
        QCOMPARE(device->result, 0);
        QCOMPARE(device->progress, 100);
    }
    QCOMPARE(TaskTreeModel::SummaryText(TaskTreeModel::Summarize(*batch)),
             QStringLiteral("2 succeeded, 0 failed."));

    // A result of an unknown batch, and a failure of a known device.
    CEventBean result;
    result.eventType = EVT_BATCH_TASK;
    result.lParam2 = TASK_KIND_SUB_RECPLAN;
    // A task id the tree does not hold, so the event must change nothing.
    result.subRecplan.taskId = batch->taskId + 100;
    result.subRecplan.devId = MakeChannelId(1, 0);
    result.subRecplan.result = SVC_ERR_CAMERA_OFFLINE;
    SvcTest::InjectEvent(EVT_GROUP_TASK, result);
    EventHelpers::Deliver();
    QCOMPARE(batch->children[0]->statusText, QStringLiteral("Succeeded."));
    // With the batch's own id, the failure reaches the device of channel (1, 0) as its error text
    // and failed result 2.
    result.subRecplan.taskId = batch->taskId;
    SvcTest::InjectEvent(EVT_GROUP_TASK, result);
    EventHelpers::Deliver();
    QCOMPARE(batch->children[0]->statusText, QStringLiteral("Camera offline."));
    QCOMPARE(batch->children[0]->result, 2);
}

} // namespace download_tst_task_window

OMNILO_TEST_MAIN(download_tst_task_window::TstTaskWindow)
#include "tst_task_window.moc"
