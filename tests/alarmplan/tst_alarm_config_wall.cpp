// The alarm-to-wall task list: columns, checks, filter, sorting, Edit and Delete, reloads.
#include "alarmplan/alarm_config_wall.h"
#include "alarmplan/alarm_config_wall_dlg.h"
#include "alarmplan/alarm_config_wall_model.h"
#include "base/svc.h"
#include "question_helpers.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include "../tree/panel_probe.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace alarmplan_tst_alarm_config_wall {

namespace {

// Reads column 1 of every row in model order, so RowOf and IdOf follow the rows as currently
// sorted.
QStringList Names(AlarmConfigWall& list)
{
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        names << list.model()->index(row, 1).data().toString();
    return names;
}

// Returns -1 when no row carries the name.
int RowOf(AlarmConfigWall& list, const QString& name)
{
    return Names(list).indexOf(name);
}

// Relies on tasks() being kept in the same order as the model rows, including after a sort.
int IdOf(AlarmConfigWall& list, const QString& name)
{
    return int(list.tasks().at(RowOf(list, name)).sceneId);
}

// Ticks the named row through the check state of column 0, and the slot fails if setData refuses.
void Check(AlarmConfigWall& list, const QString& name)
{
    AlarmConfigWallModel* model = list.model();
    QVERIFY(model->setData(model->index(RowOf(list, name), 0), Qt::Checked, Qt::CheckStateRole));
}

// Task names found in the default site; the wall of kOld no longer exists.
const QString kLobby = QStringLiteral("Lobby on D1");
const QString kOverview = QStringLiteral("大屏 Overview");
const QString kOld = QStringLiteral("Old Wall Task");

} // namespace

class TstAlarmConfigWall : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsTasksWithTheirWalls();
    void headerChecksVisibleRows();
    void editNeedsOneCheck();
    void editAfterSortingOpensTheCheckedTask();
    void deleteAsksFirst();
    void deleteWithOneFailure();
    void reloadKeepsViewAndClearsChecks();
    void failedLoadResetsTheModel();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstAlarmConfigWall::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmConfigWall::cleanup()
{
    m_messages.reset();
}

void TstAlarmConfigWall::listsTasksWithTheirWalls()
{
    AlarmConfigWall list(nullptr);
    AlarmConfigWallModel* model = list.model();
    QCOMPARE(model->columnCount(), 3);
    QStringList headers;
    for (int c = 0; c < 3; ++c)
        headers << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(headers, (QStringList{QStringLiteral("√"), QStringLiteral("Name"),
                                   QStringLiteral("Video Wall")}));
    QCOMPARE(Names(list), (QStringList{kLobby, kOverview, kOld}));
    // Column 2 shows the name of the task's wall, looked up by its wall id.
    QCOMPARE(model->index(RowOf(list, kLobby), 2).data().toString(), QStringLiteral("DX Wall D1"));
    QCOMPARE(model->index(RowOf(list, kOverview), 2).data().toString(),
             QStringLiteral("DC Wall 大屏"));
    // Its wall was deleted: the cell stays empty.
    QCOMPARE(model->index(RowOf(list, kOld), 2).data().toString(), QString());
    // Every row starts unchecked.
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TstAlarmConfigWall::headerChecksVisibleRows()
{
    AlarmConfigWall list(nullptr);
    // The filter "old" matches "Old Wall Task", so matching ignores case and only kOld stays
    // visible.
    list.onFilter(QStringLiteral("old"));
    list.onAlarmTableViewHeaderClicked(0);
    QCOMPARE(list.model()->CheckedIds(), QList<int>{IdOf(list, kOld)}); // hidden rows stay clear
    list.onAlarmTableViewHeaderClicked(0); // not every task is checked: the visible one again
    QCOMPARE(list.model()->CheckedIds().size(), 1);
    list.onFilter(QString());
    // With all three rows visible and one already ticked, the click ticks all three; once every
    // task is ticked, the next click clears them all.
    list.onAlarmTableViewHeaderClicked(0);
    QCOMPARE(list.model()->CheckedIds().size(), 3);
    list.onAlarmTableViewHeaderClicked(0);
    QVERIFY(list.model()->CheckedIds().isEmpty());
}

void TstAlarmConfigWall::editNeedsOneCheck()
{
    AlarmConfigWall list(nullptr);
    // Edit warns both with nothing checked and with two checked, and no editor opens.
    list.on_btnEdit_clicked();
    Check(list, kLobby);
    Check(list, kOld);
    list.on_btnEdit_clicked();
    QCOMPARE(m_messages->TakeTyped(), (QStringList{QStringLiteral("0: Please select one item."),
                                                   QStringLiteral("0: Please select one item.")}));
    QVERIFY(!QApplication::activeModalWidget());
}

void TstAlarmConfigWall::editAfterSortingOpensTheCheckedTask()
{
    AlarmConfigWall list(nullptr);
    // The task whose wall is gone has the empty wall name: it leaves the last row.
    list.model()->sort(2, Qt::AscendingOrder);
    // kOld was the last row before the sort, so a lookup by the old row would now land on another
    // task.
    QVERIFY(RowOf(list, kOld) != 2);
    Check(list, kOld);
    const qint64 wanted = IdOf(list, kOld);
    qint64 opened = 0;
    // The timer fires inside the editor's modal loop, notes the task id it opened, and cancels it.
    QTimer::singleShot(0, [&opened] {
        auto* editor = qobject_cast<AlarmConfigWallDlg*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        opened = editor->TaskId();
        editor->on_btnCancel_clicked();
    });
    // Calls are cleared just before Edit, so the reload count covers only the edit.
    SvcTest::ClearCalls();
    list.on_btnEdit_clicked();
    QCOMPARE(opened, wanted);
    // Cancelled: nothing reloads, the check stays.
    QCOMPARE(SvcTest::CountCalls("AlarmGetAllTasks"), 0);
    QCOMPARE(list.model()->CheckedIds(), QList<int>{int(wanted)});
}

void TstAlarmConfigWall::deleteAsksFirst()
{
    AlarmConfigWall list(nullptr);
    // With nothing checked, Delete warns and asks nothing.
    list.on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Please select at least one item.")});
    Check(list, kOld);
    SvcTest::ClearCalls();
    QString asked;
    // Runs once the confirmation box is up: it collects the box's label texts and cancels, so
    // nothing is deleted and the check survives.
    QTimer::singleShot(0, [&asked] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<MyMessagBox*>(w);
            if (box && box->isVisible()) {
                for (QLabel* label : box->findChildren<QLabel*>())
                    asked += label->text();
                box->on_btnCancel_clicked();
            }
        }
    });
    list.on_btnDel_clicked();
    QVERIFY2(asked.contains(
                 QStringLiteral("Deleting the task(s) may affect existing services. Continue?")),
             qPrintable(asked));
    QCOMPARE(SvcTest::CountCalls("AlarmDelTask"), 0);
    QCOMPARE(list.model()->CheckedIds().size(), 1);

    // The next question is answered yes, so the delete goes ahead with one AlarmDelTask call, the
    // list reloads without kOld, and the checks are cleared.
    QuestionHelpers::AnswerQuestion(true);
    list.on_btnDel_clicked();
    QCOMPARE(SvcTest::CountCalls("AlarmDelTask"), 1);
    QCOMPARE(Names(list), (QStringList{kLobby, kOverview}));
    QVERIFY(list.model()->CheckedIds().isEmpty());
    QVERIFY(m_messages->Take().isEmpty()); // every item succeeded
}

void TstAlarmConfigWall::deleteWithOneFailure()
{
    AlarmConfigWall list(nullptr);
    // Ticks all three tasks.
    list.onAlarmTableViewHeaderClicked(0);
    // Only the delete of kOverview fails, so the other two succeed.
    SvcTest::FailItem("AlarmDelTask", IdOf(list, kOverview), SVC_ERR_DB_OPERATE);
    SvcTest::ClearCalls();
    QuestionHelpers::AnswerQuestion(true);
    list.on_btnDel_clicked();
    // A partial failure yields one summary message and one reload, leaving kOverview as the only
    // task.
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Result: 2 succeeded, 1 failed.")});
    QCOMPARE(SvcTest::CountCalls("AlarmGetAllTasks"), 1);
    QCOMPARE(Names(list), QStringList{kOverview});

    // A refusal of the whole call shows its text and reloads as well.
    Check(list, kOverview);
    SvcTest::FailNext("AlarmDelTask", SVC_ERR_DB_OPERATE);
    QuestionHelpers::AnswerQuestion(true);
    list.on_btnDel_clicked();
    QCOMPARE(m_messages->Take().size(), 1);
    // The count reaches 2 because calls were cleared only before the first delete.
    QCOMPARE(SvcTest::CountCalls("AlarmGetAllTasks"), 2);
    QVERIFY(list.model()->CheckedIds().isEmpty());
}

void TstAlarmConfigWall::reloadKeepsViewAndClearsChecks()
{
    // Forty extra tasks on wall 3 make the list taller than the 600 x 400 view, so the scroll bar
    // gets a range. Two-digit names such as "Spare 07" sort in numeric order.
    for (int i = 0; i < 40; ++i) {
        CVideoWallScene task;
        task.wallId = 3;
        task.name = QStringLiteral("Spare %1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        QCOMPARE(Svc()->AlarmAddTask(task), 0);
    }
    AlarmConfigWall list(nullptr);
    list.resize(600, 400);
    list.show();
    list.model()->sort(1, Qt::DescendingOrder);
    list.onFilter(QStringLiteral("Spare"));
    QTableView* view = list.findChild<QTableView*>(QStringLiteral("oTableView"));
    QScrollBar* bar = view->verticalScrollBar();
    // Waits for the layout to give the scroll bar a range before moving it.
    QTRY_VERIFY(bar->maximum() > 5);
    bar->setValue(5);
    Check(list, QStringLiteral("Spare 07"));

    const QStringList sorted = Names(list);
    // Sorted by name descending, Spare 39 sits directly above Spare 38.
    QCOMPARE(sorted.indexOf(QStringLiteral("Spare 39")) + 1, sorted.indexOf(QStringLiteral("Spare 38")));
    // Reloading keeps the scroll position, the sort order and the filter, but clears the checks.
    list.LoadTasks();
    QCOMPARE(bar->value(), 5);
    QCOMPARE(Names(list), sorted);
    QVERIFY(view->isRowHidden(RowOf(list, kLobby)));
    QVERIFY(!view->isRowHidden(RowOf(list, QStringLiteral("Spare 07"))));
    QVERIFY(list.model()->CheckedIds().isEmpty());
}

void TstAlarmConfigWall::failedLoadResetsTheModel()
{
    AlarmConfigWall list(nullptr);
    Check(list, kLobby);
    // Counts the model resets the failed load triggers.
    QSignalSpy resets(list.model(), &QAbstractItemModel::modelReset);
    SvcTest::FailNext("AlarmGetAllTasks", SVC_ERR_DB_OPERATE);
    // A failed AlarmGetAllTasks empties both the model and tasks(), clears the checks, and shows
    // one message.
    list.LoadTasks();
    QVERIFY(resets.count() >= 1);
    QCOMPARE(list.model()->rowCount(), 0);
    QVERIFY(list.tasks().isEmpty());
    QVERIFY(list.model()->CheckedIds().isEmpty());
    QCOMPARE(m_messages->Take().size(), 1);
}

} // namespace alarmplan_tst_alarm_config_wall

// Builds the test program's entry point around this class; the .moc include after it covers the
// Q_OBJECT class declared in this .cpp file.
OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_wall::TstAlarmConfigWall)
#include "tst_alarm_config_wall.moc"
