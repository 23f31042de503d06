// The alarm plan page: its plan list with checks, filter, sorting, delete, enable and
// disable, and the events that reload its lists.
#include "alarmplan/alarm_config_dialog.h"
#include "alarmplan/alarm_config_form.h"
#include "alarmplan/alarm_config_plan.h"
#include "alarmplan/alarm_config_plan_model.h"
#include "alarmplan/alarm_config_wall.h"
#include "alarmplan/alarm_config_wall_model.h"
#include "base/svc.h"
#include "common/search_edit.h"
#include "event_helpers.h"
#include "question_helpers.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include "../tree/panel_probe.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace alarmplan_tst_alarm_config_plan {

namespace {

// Reads column 1 of each model row as the plan name, following the model's current row order,
// including any sorting.
QStringList Names(AlarmConfigPlan& list)
{
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        names << list.model()->index(row, 1).data().toString();
    return names;
}

// Returns the row of a plan by name, or -1 when no row has that name.
int RowOf(AlarmConfigPlan& list, const QString& name)
{
    return Names(list).indexOf(name);
}

// Ticks a plan through the check-state role of column 0, as a click on its box would; QVERIFY
// fails when the model refuses the change.
void Check(AlarmConfigPlan& list, const QString& name)
{
    AlarmConfigPlanModel* model = list.model();
    QVERIFY(model->setData(model->index(RowOf(list, name), 0), Qt::Checked, Qt::CheckStateRole));
}

// Counts the recorded service calls with the given operation name since the last ClearCalls.
int CallsOf(const char* op)
{
    int n = 0;
    for (const SvcTest::Call& call : SvcTest::Calls())
        n += call.op == op ? 1 : 0;
    return n;
}

// Builds an event that carries only its type, for injection into the alarm-plan event group.
CEventBean PlanEvent(int type)
{
    CEventBean e;
    e.eventType = type;
    return e;
}

} // namespace

class TstAlarmConfigPlan : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsTheDemoPlans();
    void eventsReloadTheirList();
    void editNeedsOneCheck();
    void editAfterSortingOpensTheCheckedPlan();
    void deleteAsksFirst();
    void enableAndDisableAskNothing();
    void batchWithOneFailure();
    void failedLoadEmptiesTheTable();
    void headerChecksVisibleRows();

private:
    // A fresh probe is made in init and dropped in cleanup, so messages from one test never reach
    // another test's Take.
    std::unique_ptr<MessageProbe> m_messages;
};

void TstAlarmConfigPlan::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmConfigPlan::cleanup()
{
    m_messages.reset();
}

void TstAlarmConfigPlan::listsTheDemoPlans()
{
    // Building the page loads both lists. The plans appear in this order, and the Legacy row shows
    // an empty template cell.
    AlarmConfigForm page;
    AlarmConfigPlan& list = *page.planList();
    QCOMPARE(Names(list), (QStringList{QStringLiteral("大堂 Lobby Intrusion"),
                                       QStringLiteral("Night Doors 夜间"), QStringLiteral("Legacy"),
                                       QStringLiteral("Busy")}));
    AlarmConfigPlanModel* model = list.model();
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("All Day"));
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("Enabled"));
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("Disabled"));
    // Its template was removed: the cell stays empty.
    QCOMPARE(model->index(RowOf(list, QStringLiteral("Legacy")), 2).data().toString(), QString());
    QCOMPARE(model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Time Template"));
    // The task list on the same page holds the three seeded tasks.
    QCOMPARE(page.taskList()->model()->rowCount(), 3);
}

void TstAlarmConfigPlan::eventsReloadTheirList()
{
    AlarmConfigForm page;
    // Calls are cleared after the page's own loading, so only reloads caused by events count.
    SvcTest::ClearCalls();
    // This event type reloads neither list.
    SvcTest::InjectEvent(EVT_GROUP_ALARM_PLAN, PlanEvent(73));
    EventHelpers::Deliver();
    QCOMPARE(CallsOf("AlarmGetAllPlans"), 0);
    QCOMPARE(CallsOf("AlarmGetAllTasks"), 0);

    // A task change reloads only the task list.
    SvcTest::InjectEvent(EVT_GROUP_ALARM_PLAN, PlanEvent(EVT_ALARM_TASK_CHANGED));
    EventHelpers::Deliver();
    QCOMPARE(CallsOf("AlarmGetAllPlans"), 0);
    QCOMPARE(CallsOf("AlarmGetAllTasks"), 1);

    SvcTest::InjectEvent(EVT_GROUP_ALARM_PLAN, PlanEvent(EVT_ALARM_PLAN_ADDED));
    SvcTest::InjectEvent(EVT_GROUP_ALARM_PLAN, PlanEvent(EVT_ALARM_PLAN_CHANGED));
    EventHelpers::Deliver();
    // Each plan add or plan change reloads the plan list once, so two events give two plan reads
    // and no new task read.
    QCOMPARE(CallsOf("AlarmGetAllPlans"), 2);
    QCOMPARE(CallsOf("AlarmGetAllTasks"), 1);

    // A change by another client shows up; no check survives the reload.
    AlarmConfigPlan& list = *page.planList();
    Check(list, QStringLiteral("Busy"));
    std::list<CBatchTaskResult> items(1);
    items.front().m_llId = list.plans().at(RowOf(list, QStringLiteral("Legacy"))).id;
    // The delete goes straight to the service, so the page learns of it only through the delivered
    // event.
    QCOMPARE(Svc()->AlarmDelPlan(items), 0);
    EventHelpers::Deliver();
    QTRY_COMPARE(list.model()->rowCount(), 3);
    QVERIFY(list.model()->CheckedIds().isEmpty());
}

void TstAlarmConfigPlan::editNeedsOneCheck()
{
    AlarmConfigPlan list(nullptr);
    list.LoadPlans();
    // With no plan checked, edit warns. With two checked it warns again, and in neither case does
    // a wizard open.
    list.on_btnEdit_clicked();
    Check(list, QStringLiteral("Busy"));
    Check(list, QStringLiteral("Legacy"));
    list.on_btnEdit_clicked();
    QCOMPARE(m_messages->TakeTyped(), (QStringList{QStringLiteral("0: Please select one item."),
                                                   QStringLiteral("0: Please select one item.")}));
    QVERIFY(!QApplication::activeModalWidget());
}

void TstAlarmConfigPlan::editAfterSortingOpensTheCheckedPlan()
{
    AlarmConfigPlan list(nullptr);
    list.LoadPlans();
    // After sorting, plans() is indexed by the sorted row, so the wanted id is read only once the
    // sort is done.
    list.model()->sort(1, Qt::AscendingOrder);
    QCOMPARE(Names(list).first(), QStringLiteral("Busy"));
    Check(list, QStringLiteral("Night Doors 夜间"));
    const int wanted = int(list.plans().at(RowOf(list, QStringLiteral("Night Doors 夜间"))).id);
    int opened = 0;
    // The wizard runs modally, so on_btnEdit_clicked blocks inside it. A zero-delay timer fires
    // inside that loop, reads the open wizard's plan id and cancels it.
    QTimer::singleShot(0, [&opened] {
        auto* wizard = qobject_cast<AlarmConfigDialog*>(QApplication::activeModalWidget());
        QVERIFY(wizard);
        opened = wizard->PlanId();
        wizard->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    list.on_btnEdit_clicked();
    QCOMPARE(opened, wanted);
    // Cancelled: nothing reloads, the check stays.
    QCOMPARE(list.model()->CheckedIds(), QList<int>{wanted});
}

void TstAlarmConfigPlan::deleteAsksFirst()
{
    AlarmConfigPlan list(nullptr);
    list.LoadPlans();
    list.on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Please select at least one item.")});
    Check(list, QStringLiteral("Busy"));
    SvcTest::ClearCalls();
    // The next confirmation is answered No, so neither a delete nor a reload happens and the check
    // stays.
    QuestionHelpers::AnswerQuestion(false);
    list.on_btnDel_clicked();
    QCOMPARE(CallsOf("AlarmDelPlan"), 0);
    QCOMPARE(CallsOf("AlarmGetAllPlans"), 0);
    QCOMPARE(list.model()->CheckedIds().size(), 1);

    // When the answer is Yes, one delete is made, the plan leaves the list and the reload clears
    // every check.
    QuestionHelpers::AnswerQuestion(true);
    list.on_btnDel_clicked();
    QCOMPARE(CallsOf("AlarmDelPlan"), 1);
    QVERIFY(!Names(list).contains(QStringLiteral("Busy")));
    QVERIFY(list.model()->CheckedIds().isEmpty());
    QVERIFY(m_messages->Take().isEmpty()); // every item succeeded
}

void TstAlarmConfigPlan::enableAndDisableAskNothing()
{
    AlarmConfigPlan list(nullptr);
    list.LoadPlans();
    Check(list, QStringLiteral("Busy"));
    // Enable asks nothing. It sets the row to Enabled and clears the checks.
    list.on_btnEnable_clicked();
    QCOMPARE(list.model()->index(RowOf(list, QStringLiteral("Busy")), 3).data().toString(),
             QStringLiteral("Enabled"));
    QVERIFY(list.model()->CheckedIds().isEmpty());

    Check(list, QStringLiteral("Busy"));
    // Disable uses the same AlarmEnablePlan operation, so failing it once makes the disable fail.
    // The list is still reloaded, one message is shown, and Busy stays Enabled.
    SvcTest::FailNext("AlarmEnablePlan", SVC_ERR_DB_OPERATE);
    SvcTest::ClearCalls();
    list.on_btnDisable_clicked();
    QCOMPARE(CallsOf("AlarmGetAllPlans"), 1); // reloaded after the failure as well
    QCOMPARE(m_messages->Take().size(), 1);
    QCOMPARE(list.model()->index(RowOf(list, QStringLiteral("Busy")), 3).data().toString(),
             QStringLiteral("Enabled"));
}

void TstAlarmConfigPlan::batchWithOneFailure()
{
    AlarmConfigPlan list(nullptr);
    list.LoadPlans();
    Check(list, QStringLiteral("Busy"));
    Check(list, QStringLiteral("Legacy"));
    // FailItem fails the operation for Legacy's id only, so the batch ends in one summary message
    // with one success and one failure.
    SvcTest::FailItem("AlarmEnablePlan",
                      list.plans().at(RowOf(list, QStringLiteral("Legacy"))).id,
                      SVC_ERR_DB_OPERATE);
    list.on_btnEnable_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Result: 1 succeeded, 1 failed.")});
}

void TstAlarmConfigPlan::failedLoadEmptiesTheTable()
{
    AlarmConfigPlan list(nullptr);
    list.LoadPlans();
    Check(list, QStringLiteral("Busy"));
    // The spy shows that the failed load resets the model instead of leaving the old rows in
    // place.
    QSignalSpy resets(list.model(), &QAbstractItemModel::modelReset);
    SvcTest::FailNext("AlarmGetAllPlans", SVC_ERR_DB_OPERATE);
    list.LoadPlans();
    // The failed load must reset the model at least once.
    QVERIFY(resets.count() >= 1);
    QCOMPARE(list.model()->rowCount(), 0);
    QVERIFY(list.plans().isEmpty());
    QCOMPARE(m_messages->Take().size(), 1);
    // No row is left for a check to reach.
    QVERIFY(!list.model()->setData(list.model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
}

void TstAlarmConfigPlan::headerChecksVisibleRows()
{
    AlarmConfigPlan list(nullptr);
    list.LoadPlans();
    list.onFilter(QStringLiteral("Night"));
    // While the filter is on, only the one visible plan gets checked.
    list.onAlarmTableViewHeaderClicked(0);
    QCOMPARE(list.model()->CheckedIds().size(), 1);
    list.onAlarmTableViewHeaderClicked(0); // the numbers still differ: the visible row again
    QCOMPARE(list.model()->CheckedIds().size(), 1);
    list.onFilter(QString());
    // Without the filter, one click checks all four plans and the next click clears them all.
    list.onAlarmTableViewHeaderClicked(0);
    QCOMPARE(list.model()->CheckedIds().size(), 4);
    list.onAlarmTableViewHeaderClicked(0);
    QVERIFY(list.model()->CheckedIds().isEmpty());
}

} // namespace alarmplan_tst_alarm_config_plan

OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_plan::TstAlarmConfigPlan)
#include "tst_alarm_config_plan.moc"
