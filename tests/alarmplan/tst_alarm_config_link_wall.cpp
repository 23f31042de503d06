// The wizard's "Alarm to Video Wall" tab: walls with their tasks, one choice a wall, the play
// time, the rebuilds on task changes, and a task made in the editor reaching a saved plan.
#include "alarmplan/alarm_config_dialog.h"
#include "alarmplan/alarm_config_form.h"
#include "alarmplan/alarm_config_link_action.h"
#include "alarmplan/alarm_config_link_wall.h"
#include "alarmplan/alarm_config_wall.h"
#include "alarmplan/alarm_config_wall_dlg.h"
#include "alarmplan/alarm_config_wall_model.h"
#include "alarmplan/alarm_task_panel.h"
#include "base/svc.h"
#include "common/txt_err_code.h"
#include "dialog_driver.h"
#include "event_helpers.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "wall/scene/wall_scene.h"
#include "wizard_helpers.h"
#include "../tree/panel_probe.h"

#include <QPushButton>

#include <QLineEdit>
#include <QtTest>

namespace alarmplan_tst_alarm_config_link_wall {

namespace {

struct Demo
{
    qint64 lobby = 0;    // "Lobby on D1", wall 3
    qint64 overview = 0; // "大屏 Overview", wall 1
    qint64 old = 0;      // "Old Wall Task", wall 99 (gone)
};

// Reads every task from the service and sorts each into the Demo fields, testing the name first
// and then the wall id. A task named "Lobby on D1" goes to lobby even if its wall would match
// another branch. When several tasks match one branch, the later one in list order overwrites the
// earlier, and a field with no match stays 0.
Demo DemoTasks()
{
    Demo d;
    std::list<CVideoWallSceneInfo> tasks;
    Svc()->AlarmGetAllTasks(tasks);
    for (const CVideoWallSceneInfo& t : tasks) {
        if (t.name == "Lobby on D1")
            d.lobby = t.sceneId;
        else if (t.wallId == 1)
            d.overview = t.sceneId;
        else if (t.wallId == 99)
            d.old = t.sceneId;
    }
    return d;
}

// Adds a task on the given wall through the service and returns the id the add filled in, or -1
// when the call returns nonzero. Callers cast the result to int without checking it.
qint64 AddTask(const char* name, WALL_ID wall)
{
    CVideoWallScene task;
    task.wallId = wall;
    task.name = name;
    return Svc()->AlarmAddTask(task) == 0 ? task.id : -1;
}

// Builds the records a tab receives, one per pair and in the given order, with the first value as
// task id and the second as play time. For example {{5, 90}} gives one record with taskId 5 and
// playTime 90.
std::list<CLinkWallBean> Actions(std::initializer_list<std::pair<int, int>> list)
{
    std::list<CLinkWallBean> out;
    for (const auto& a : list) {
        CLinkWallBean b;
        b.taskId = a.first;
        b.playTime = a.second;
        out.push_back(b);
    }
    return out;
}

// Reads the tab's records back as (task id, play time) pairs in the order GetLinkActions yields
// them, so a single QCOMPARE checks values and order together.
QList<QPair<int, int>> Pairs(const AlarmConfigLinkWall& tab)
{
    std::list<CLinkWallBean> got;
    tab.GetLinkActions(got);
    QList<QPair<int, int>> out;
    for (const CLinkWallBean& b : got)
        out << qMakePair(b.taskId, b.playTime);
    return out;
}

// Returns the first node in the panel's model whose bean name matches exactly, or nullptr when no
// node has that name.
TreeItem* Node(AlarmTaskPanel* panel, const QString& name)
{
    QList<TreeItem*> all;
    panel->model()->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.name == name)
            return item;
    }
    return nullptr;
}

// Presses a named node by calling the panel's button slot directly with that node's model index.
// The default -1 is used for a plain press on a row, and 1 for the wall's add button. QVERIFY2
// returns only from this helper, so the calling test keeps running after a missing node and fails
// later.
void Press(AlarmTaskPanel* panel, const QString& name, long button = -1)
{
    TreeItem* item = Node(panel, name);
    QVERIFY2(item, qPrintable(name));
    QModelIndex index = panel->model()->IndexOfItem(item);
    panel->on_pushTreeItemButton(button, index);
}

// The field is found by its object name, so renaming it in the form breaks every test here that
// reads or writes the time.
QLineEdit* TimeEdit(AlarmConfigLinkWall& tab)
{
    return tab.findChild<QLineEdit*>(QStringLiteral("oTime"));
}

} // namespace

class TstAlarmConfigLinkWall : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void treeOfWallsAndTasks();
    void oneRecordPerWallWithOnePlayTime();
    void pressesChooseOneTaskAWall();
    void playTimeField();
    void onlyTaskChangesRebuild();
    void deletedTaskLeavesTheChoice();
    void unreadTasksKeepTheChoice();
    void aFailedReadWhileTheWizardOpensLosesNoWallAction();
    void aTaskWithoutItsWallIsLogged();
    void taskFromTheEditorReachesTheListTreeAndPlan();
};

// Resets the site to its seed and logs in before each test, so tasks added by one test, such as
// "Second on D1", never reach the next.
void TstAlarmConfigLinkWall::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TstAlarmConfigLinkWall::treeOfWallsAndTasks()
{
    const Demo d = DemoTasks();
    // The tab starts with 60 in the time field and an empty tree; nothing is read or drawn until
    // SetLinkActions hands it records.
    AlarmConfigLinkWall tab(nullptr);
    AlarmTaskPanel* panel = tab.taskPanel();
    QCOMPARE(TimeEdit(tab)->text(), QStringLiteral("60"));
    QCOMPARE(panel->model()->rowCount(), 0); // empty until a source is shown
    // One record for the lobby task builds the whole tree: a node for each existing wall, its
    // tasks under it, and the checked radio icon on the chosen task only.
    tab.SetLinkActions(Actions({{int(d.lobby), 90}}));
    TreeItem* wall = Node(panel, QStringLiteral("DX Wall D1"));
    QVERIFY(wall);
    QCOMPARE(wall->icon, QStringLiteral(":/pic/tree/wall.png")); // a tree-sized picture
    // The wall node's first button has id 1, the id the last test passes to Press to open the
    // editor on a wall.
    QCOMPARE(wall->Buttons().first().id, 1);
    TreeItem* lobby = Node(panel, QStringLiteral("Lobby on D1"));
    QVERIFY(lobby);
    QCOMPARE(lobby->parent(), wall);
    QCOMPARE(lobby->bean.nodeType, int(TREE_NODE_WALL_TASK));
    QCOMPARE(lobby->icon, QStringLiteral(":/pic/widget/radiobox_checked.png"));
    QCOMPARE(lobby->Buttons().first().id, 0);
    QCOMPARE(Node(panel, QStringLiteral("大屏 Overview"))->icon,
             QStringLiteral(":/pic/widget/radiobox.png"));
    QVERIFY(!Node(panel, QStringLiteral("Old Wall Task"))); // its wall is gone
}

void TstAlarmConfigLinkWall::oneRecordPerWallWithOnePlayTime()
{
    const Demo d = DemoTasks();
    const qint64 second = AddTask("Second on D1", 3);
    AlarmConfigLinkWall tab(nullptr);
    // Wall 3 first in the list, wall 1 after; a second task of wall 3 and an unknown id.
    tab.SetLinkActions(Actions({{int(d.lobby), 45}, {int(second), 50}, {999, 55},
                                {int(d.overview), 120}}));
    QCOMPARE(TimeEdit(tab)->text(), QStringLiteral("120")); // the last record's
    // One record is kept per wall, and wall 1's comes before wall 3's whatever the input order. On
    // wall 3 the first given task, lobby, wins over the second, and the unknown id 999 is dropped.
    // Every record takes the one time shown, 120, not the 45 it was given.
    QCOMPARE(Pairs(tab), (QList<QPair<int, int>>{{int(d.overview), 120}, {int(d.lobby), 120}}));

    // An empty list keeps the time shown before and chooses nothing.
    tab.SetLinkActions({});
    QCOMPARE(TimeEdit(tab)->text(), QStringLiteral("120"));
    QVERIFY(Pairs(tab).isEmpty());
}

void TstAlarmConfigLinkWall::pressesChooseOneTaskAWall()
{
    const Demo d = DemoTasks();
    const qint64 second = AddTask("Second on D1", 3);
    AlarmConfigLinkWall tab(nullptr);
    tab.SetLinkActions(Actions({{int(d.lobby), 60}}));
    AlarmTaskPanel* panel = tab.taskPanel();
    Press(panel, QStringLiteral("Second on D1")); // another task of the wall moves the choice
    // The moved choice keeps the time shown in the field, 60.
    QCOMPARE(Pairs(tab), (QList<QPair<int, int>>{{int(second), 60}}));
    QCOMPARE(Node(panel, QStringLiteral("Second on D1"))->icon,
             QStringLiteral(":/pic/widget/radiobox_checked.png"));
    QCOMPARE(Node(panel, QStringLiteral("Lobby on D1"))->icon,
             QStringLiteral(":/pic/widget/radiobox.png"));
    Press(panel, QStringLiteral("大屏 Overview"));
    // A task on a different wall adds a second record rather than replacing the first.
    QCOMPARE(Pairs(tab).size(), 2);
    Press(panel, QStringLiteral("Second on D1")); // the chosen one clears its wall
    QCOMPARE(Pairs(tab), (QList<QPair<int, int>>{{int(d.overview), 60}}));
    Press(panel, QStringLiteral("DX Wall D1")); // a wall node only rebuilds
    // The press on the wall node leaves wall 1's record alone.
    QCOMPARE(Pairs(tab).size(), 1);
}

void TstAlarmConfigLinkWall::playTimeField()
{
    const Demo d = DemoTasks();
    AlarmConfigLinkWall tab(nullptr);
    tab.SetLinkActions(Actions({{int(d.lobby), 300}}));
    // Clearing the field, without finishing the edit, already makes the records carry 30 rather
    // than 300 or 0.
    TimeEdit(tab)->setText(QString());
    QCOMPARE(Pairs(tab), (QList<QPair<int, int>>{{int(d.lobby), 30}}));
    TimeEdit(tab)->setText(QStringLiteral("12"));
    // setText does not emit editingFinished, so the signal is emitted by hand; only then does the
    // field raise 12 to 30.
    emit TimeEdit(tab)->editingFinished();
    QCOMPARE(TimeEdit(tab)->text(), QStringLiteral("30"));
}

void TstAlarmConfigLinkWall::onlyTaskChangesRebuild()
{
    AlarmConfigLinkWall tab(nullptr);
    tab.SetLinkActions({});
    // Calls are cleared after the tab's own first load, so only rebuilds caused by the injected
    // events are counted.
    SvcTest::ClearCalls();
    for (int type : {EVT_ALARM_PLAN_ADDED, EVT_ALARM_PLAN_CHANGED}) {
        CEventBean e;
        e.eventType = type;
        SvcTest::InjectEvent(EVT_GROUP_ALARM_PLAN, e);
    }
    EventHelpers::Deliver();
    // Neither plan event led to a wall list read, so neither rebuilt the tree.
    QCOMPARE(SvcTest::CountCalls("VideoWallGetList"), 0);
    CEventBean tasks;
    tasks.eventType = EVT_ALARM_TASK_CHANGED;
    SvcTest::InjectEvent(EVT_GROUP_ALARM_PLAN, tasks);
    EventHelpers::Deliver();
    // A task change does rebuild it. QTRY_COMPARE keeps processing events until the count reaches
    // 1 or the wait times out.
    QTRY_COMPARE(SvcTest::CountCalls("VideoWallGetList"), 1);
}

void TstAlarmConfigLinkWall::deletedTaskLeavesTheChoice()
{
    const Demo d = DemoTasks();
    AlarmConfigLinkWall tab(nullptr);
    tab.SetLinkActions(Actions({{int(d.lobby), 60}, {int(d.overview), 60}}));
    std::list<CBatchTaskResult> items(1);
    items.front().m_llId = d.lobby;
    QCOMPARE(Svc()->AlarmDelTask(items), 0); // raises 72
    EventHelpers::Deliver();
    // Deleting through the service raises a task event, and once it is delivered the tree drops
    // the node. The lobby record goes with it, while wall 1's record stays.
    QTRY_VERIFY(!Node(tab.taskPanel(), QStringLiteral("Lobby on D1")));
    QCOMPARE(Pairs(tab), (QList<QPair<int, int>>{{int(d.overview), 60}}));
}

void TstAlarmConfigLinkWall::unreadTasksKeepTheChoice()
{
    const Demo d = DemoTasks();
    MessageProbe messages;
    AlarmConfigLinkWall tab(nullptr);
    // FailAlways makes every task read fail until ClearFaults. The tab is created first, and the
    // rebuild run by SetLinkActions finds no tasks.
    SvcTest::FailAlways("AlarmGetAllTasks", SVC_ERR_DB_OPERATE);
    tab.SetLinkActions(Actions({{int(d.lobby), 90}, {int(d.overview), 90}}));
    // The failed read shows exactly one message, which carries the service's text for the error
    // code.
    QCOMPARE(messages.TakeTyped(),
             QStringList{"0: The alarm-to-wall tasks could not be read: "
                         + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(tab.taskPanel()->model()->rowCount(), 0);
    // Nothing is lost while the tasks cannot be read: the ids come back as they were given.
    QCOMPARE(Pairs(tab), (QList<QPair<int, int>>{{int(d.lobby), 90}, {int(d.overview), 90}}));

    // The next reading places them under their walls, and the tree shows them chosen.
    SvcTest::ClearFaults();
    tab.taskPanel()->ReloadTree();
    // Once the tasks are read, the records come back in tree order, wall 1 before wall 3, no
    // longer in the order they were given.
    QCOMPARE(Pairs(tab), (QList<QPair<int, int>>{{int(d.overview), 90}, {int(d.lobby), 90}}));
    QCOMPARE(Node(tab.taskPanel(), QStringLiteral("Lobby on D1"))->icon,
             QStringLiteral(":/pic/widget/radiobox_checked.png"));
    // The reload that succeeds shows no further message.
    QVERIFY(messages.Take().isEmpty());
}

void TstAlarmConfigLinkWall::aFailedReadWhileTheWizardOpensLosesNoWallAction()
{
    MessageProbe messages;
    const long long planId = WizardHelpers::PlanIdOf("大堂 Lobby Intrusion");
    CAlarmPlanBean before;
    QCOMPARE(Svc()->AlarmGetPlan(planId, before), 0);
    // The seeded plan has two rules, whose wall lists are compared with the saved plan below.
    QCOMPARE(before.rules.size(), size_t(2));
    // FailNext fails only the next task read, the one made while the wizard is built, which gives
    // the single message checked below.
    SvcTest::FailNext("AlarmGetAllTasks", SVC_ERR_DB_OPERATE);
    AlarmConfigDialog wizard(int(planId), nullptr);
    QCOMPARE(messages.Take().size(), 1);
    // Jumping to step 2 and pressing OK without touching the wall tab must still save the wall
    // actions the plan held.
    wizard.SetStep(2);
    wizard.formButton(QStringLiteral("btnOK"))->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    CAlarmPlanBean saved;
    QCOMPARE(Svc()->AlarmGetPlan(planId, saved), 0);
    QCOMPARE(saved.rules.size(), size_t(2));
    // Each saved rule must carry exactly the wall list the plan's first rule held before the
    // wizard opened.
    for (const CAlarmLinkRule& rule : saved.rules)
        QVERIFY(rule.wallList == before.rules.front().wallList);
}

void TstAlarmConfigLinkWall::aTaskWithoutItsWallIsLogged()
{
    AlarmConfigLinkWall tab(nullptr);
    TreeModel* model = tab.taskPanel()->model();
    // A task node with no wall parent is put at the root between BeginUpdate and EndUpdate. The
    // node is a local on the stack.
    model->BeginUpdate(false);
    TreeItem node(nullptr);
    CTreeItemBean bean;
    bean.id = 7;
    bean.name = QStringLiteral("Stray");
    bean.nodeType = TREE_NODE_WALL_TASK;
    node.SetBean(bean);
    model->AddItem(&node, nullptr);
    model->EndUpdate(false, false);
    // The log is cleared so that only lines written during the press are searched.
    SvcTest::ClearLog();
    Press(tab.taskPanel(), QStringLiteral("Stray"));
    bool logged = false;
    // The press must write a level-4 line from the task panel saying the wall item is null, and it
    // must choose nothing.
    for (const SvcTest::LogLine& line : SvcTest::LogLines()) {
        logged = logged
                 || (line.level == 4 && line.file == "code/UI/alarmtask_panel" && line.line == 111
                     && line.text == "pWallItem is null");
    }
    QVERIFY(logged);
    QVERIFY(Pairs(tab).isEmpty());
}

void TstAlarmConfigLinkWall::taskFromTheEditorReachesTheListTreeAndPlan()
{
    // The page is built first so that its task list can be checked later for the task the editor
    // creates.
    AlarmConfigForm page;
    const long long planId = WizardHelpers::PlanIdOf("大堂 Lobby Intrusion");
    AlarmConfigDialog wizard(int(planId), nullptr);
    wizard.SetStep(2);
    AlarmConfigLinkWall* tab = wizard.actionStep()->wallTab();
    AlarmTaskPanel* panel = tab->taskPanel();
    QVERIFY(Node(panel, QStringLiteral("Lobby on D1"))); // the plan's own choice

    // The wall's add button opens the editor on that wall.
    qint64 editorWall = 0;
    // DialogDriver handles the next editor that opens, while the press below is still running. It
    // records the wall held by the editor's canvas, names the task "Alarm D1" and confirms it.
    DialogDriver::OnNext<AlarmConfigWallDlg>([&editorWall](AlarmConfigWallDlg* editor) {
        editorWall = editor->canvas()->getWallInfo().wallId;
        editor->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Alarm D1"));
        editor->on_btnOK_clicked();
    });
    Press(panel, QStringLiteral("DX Wall D1"), 1);
    QCOMPARE(editorWall, qint64(3));
    // The new task is in the tab's tree right after the editor closes, before any events are
    // delivered.
    QVERIFY(Node(panel, QStringLiteral("Alarm D1")));
    EventHelpers::Deliver();
    // The page's task list, which starts with the three seeded tasks, reaches four only after the
    // events are delivered.
    QTRY_COMPARE(page.taskList()->model()->rowCount(), 4);

    Press(panel, QStringLiteral("Alarm D1"));
    // The time is typed without editingFinished and still reaches the saved plan as 240.
    TimeEdit(*tab)->setText(QStringLiteral("240"));
    wizard.formButton(QStringLiteral("btnOK"))->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    std::list<CVideoWallSceneInfo> tasks;
    QCOMPARE(Svc()->AlarmGetAllTasks(tasks), 0);
    // The last task in the service's list is taken as the one the editor just added.
    const qint64 added = tasks.back().sceneId;
    CAlarmPlanBean saved;
    QCOMPARE(Svc()->AlarmGetPlan(planId, saved), 0);
    QVERIFY(!saved.rules.empty());
    CLinkWallBean expected;
    expected.taskId = int(added);
    expected.playTime = 240;
    // The saved first rule holds only the new task at 240, because choosing it replaced the lobby
    // choice on the same wall.
    QVERIFY(saved.rules.front().wallList == std::list<CLinkWallBean>{expected});
}

} // namespace alarmplan_tst_alarm_config_link_wall

OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_link_wall::TstAlarmConfigLinkWall)
#include "tst_alarm_config_link_wall.moc"
