// Monitoring tasks: the task dialog with its camera tree, the task list and the library
// lists that follow the tasks.
#include "common/txt_err_code.h"
#include "face/face_config_chn_panel.h"
#include "face/face_config_dlg.h"
#include "face/face_config_form.h"
#include "face/face_lib_list.h"
#include "face/face_task_rules.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "face_fixture.h"

#include "task_table_probe.h"
#include "test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace face_tst_face_config {

using namespace FaceFixture;
using TaskTableProbe::Column;
using TaskTableProbe::RowBox;

namespace {

// A task on the library over the cameras, raising event 82; its id.
long long
TaskOn(long long libId, std::list<long long> channels, int status = 1, const char* name = "Watch")
{
    // The library is read first so the task carries that library's type; the return of
    // FaceGetLibInfo is not checked.
    CFaceLibInfo lib;
    Svc()->FaceGetLibInfo(libId, lib);
    CFaceTaskInfo task;
    task.nLibId = libId;
    task.nLibType = lib.nType;
    task.nStatus = status;
    task.strName = name;
    // The threshold 70 differs from the new-task default of 90, so editingKeepsTheStatus can see
    // that a loaded task's values reach the form.
    task.nThreshold = 70;
    // These fixed begin and end seconds are what editingKeepsTheStatus expects to find unchanged
    // after an edit that only clicks OK.
    task.nBeginTime = 1700000000;
    task.nEndTime = 1800000000;
    task.listChnId = std::move(channels);
    return SvcTest::AddFaceTask(task);
}

// Filters the panel model's full item list down to TREE_NODE_VIDEO nodes, in the order GetAllItems
// yields them, which treeOfFaceCameras compares with channels 0 to 3.
QList<TreeItem*> VideoNodes(FaceConfigChnPanel* panel)
{
    QList<TreeItem*> all;
    panel->GetModel()->GetAllItems(nullptr, all);
    QList<TreeItem*> cameras;
    for (TreeItem* item : all) {
        if (item->bean.nodeType == TREE_NODE_VIDEO)
            cameras << item;
    }
    return cameras;
}

// The row buttons sit in column 6 of the task table: index 0 is the edit button, 1 the delete
// button and 2 the enable/disable switch, as statusTextsAndSwitches checks by object name and
// tooltip.
QPushButton* RowButton(QTableWidget* table, int row, int index)
{
    return TaskTableProbe::RowButton(table, row, 6, index);
}

} // namespace

class TstFaceConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rules();
    void newTaskDefaults();
    void checksInOrderThenAdds();
    void editingKeepsTheStatus();
    void treeOfFaceCameras();
    void refusedCameraKeepsTheDialogOpen();
    void listIsEmptyUntilATabOrEvent();
    void statusTextsAndSwitches();
    void deleting();
    void headerCheckTogglesAll();
    void aTaskMarksItsLibraryInUse();

private:
    // Made anew in each init after the site is set up and dropped in cleanup, so TakeTyped in a
    // test returns only the "type: text" messages of that test.
    std::unique_ptr<MessageProbe> m_messages;
    // Ids of the two empty libraries that init creates; LibraryWith returns -1 if the add fails.
    int m_black = -1;
    int m_white = -1;
};

void TstFaceConfig::init()
{
    FreshLoggedIn();
    QVERIFY(SvcTest::SetFaceCapability(2, 0x04)); // the recorder runs tasks
    QVERIFY(SvcTest::SetFaceCapability(1, 0x08)); // the camera only sends captures
    // The non-ASCII name is checked later as the combo's current text, so it must pass through
    // unchanged.
    m_black = LibraryWith(FACE_LIB_BLACK, "Black 黑", 0);
    m_white = LibraryWith(FACE_LIB_WHITE, "White", 0);
    // Flushes the events raised by setup, so that forms built inside a test see only events from
    // that test's own actions.
    Deliver();
    m_messages.reset(new MessageProbe);
}

void TstFaceConfig::cleanup()
{
    m_messages.reset();
}

// FirstProblem reports only the first failing check, in the order name, library, time; NextStatus
// is the switch's next value.
void TstFaceConfig::rules()
{
    const QDateTime a(QDate(2024, 5, 1), QTime(0, 0));
    const QDateTime b(QDate(2024, 5, 1), QTime(23, 59, 59));
    // The empty name wins even though the library flag is false and the times run backwards.
    QCOMPARE(FaceTaskRules::FirstProblem(QString(), false, b, a), FaceTaskRules::NoName);
    // A single space already counts as a name, so the missing library is reported next.
    QCOMPARE(FaceTaskRules::FirstProblem(QStringLiteral(" "), false, b, a),
             FaceTaskRules::NoLibrary);
    // Equal start and end fail: the start must be strictly earlier.
    QCOMPARE(FaceTaskRules::FirstProblem(QStringLiteral("x"), true, a, a),
             FaceTaskRules::TimeOrder);
    QCOMPARE(FaceTaskRules::FirstProblem(QStringLiteral("x"), true, a, b), FaceTaskRules::None);
    // 0 becomes 1, while 1 and the other status 2 both become 0.
    QCOMPARE(FaceTaskRules::NextStatus(0), 1);
    QCOMPARE(FaceTaskRules::NextStatus(1), 0);
    QCOMPARE(FaceTaskRules::NextStatus(2), 0);
}

// For each type 0 to 2, a new task (id -1) starts with no name, no library selected, today from
// 00:00:00 to 23:59:59, 90% and no camera checked.
void TstFaceConfig::newTaskDefaults()
{
    // Indexed by type; for type 2 some TipText label must have empty text.
    const QStringList tips{"Alarm reports when similarity exceeds the threshold",
                           "Alarm reports when similarity is below the threshold",
                           ""};
    for (int type : {0, 1, 2}) {
        FaceConfigDlg dlg(-1, type, nullptr);
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text(), QString());
        auto* libs = dlg.findChild<QComboBox*>(QStringLiteral("oLibCombo"));
        QCOMPARE(libs->currentIndex(), -1);
        // Types 0 and 1 list the one library init made of that type, type 2 lists none; in every
        // case nothing is selected.
        QCOMPARE(libs->count(), type == 2 ? 0 : 1);
        const QDate today = QDate::currentDate();
        QCOMPARE(dlg.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit_start"))->dateTime(),
                 QDateTime(today, QTime(0, 0)));
        QCOMPARE(dlg.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit_end"))->dateTime(),
                 QDateTime(today, QTime(23, 59, 59)));
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("Percentage"))->text(),
                 QStringLiteral("90%"));
        const QList<QLabel*> tipLabels = dlg.findChildren<QLabel*>(QStringLiteral("TipText"));
        QVERIFY(std::any_of(tipLabels.begin(), tipLabels.end(), [&](QLabel* l) {
            return l->text() == tips.at(type);
        }));
        QList<qlonglong> checked;
        // GetCheckedChannels returns false here because no camera is checked;
        // editingKeepsTheStatus sees true with one checked.
        QVERIFY(!dlg.ChannelPanel()->GetCheckedChannels(checked, false));
    }
}

// Each OK click fails on the next check after the one just fixed, so the four messages come in
// validation order, the camera one with type 1, and the dialog is not accepted until a camera is
// checked.
void TstFaceConfig::checksInOrderThenAdds()
{
    FaceConfigDlg dlg(-1, FACE_LIB_BLACK, nullptr);
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("btnOk"));
    ok->click();
    dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Gate 门"));
    ok->click();
    dlg.findChild<QComboBox*>(QStringLiteral("oLibCombo"))->setCurrentIndex(0);
    auto* start = dlg.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit_start"));
    auto* end = dlg.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit_end"));
    // An end equal to the start trips the strict time order check.
    end->setDateTime(start->dateTime());
    ok->click();
    end->setDateTime(start->dateTime().addDays(30));
    ok->click();
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{"0: Please enter a task name.",
                          "0: Please select a library.",
                          "0: The start time should be earlier than the end time.",
                          "1: Please select at least one channel."}));
    QCOMPARE(dlg.result(), 0);

    // The camera is checked through the panel's SetCheckedIds rather than by clicking the tree.
    const long long wide = MakeChannelId(2, 3);
    dlg.ChannelPanel()->SetCheckedIds({wide}, TREE_NODE_VIDEO, true);
    ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    std::list<CFaceTaskInfo> tasks;
    QCOMPARE(Svc()->FaceGetTaskList(FACE_LIB_BLACK, tasks), 0);
    QCOMPARE(tasks.size(), size_t(1));
    const CFaceTaskInfo& t = tasks.front();
    // A new task is stored enabled (status 1) with the default threshold 90.
    QCOMPARE(t.nStatus, 1);
    QCOMPARE(t.nLibId, m_black);
    QCOMPARE(t.nThreshold, 90);
    QCOMPARE(t.listChnId, std::list<long long>{wide});
    QCOMPARE(QString::fromStdString(t.strName), QStringLiteral("Gate 门"));
    // The duration is compared, not the absolute times, because the begin depends on today's date;
    // 30 days gives 2592000 seconds.
    QCOMPARE(t.nEndTime - t.nBeginTime, int(start->dateTime().secsTo(end->dateTime())));
}

// Opening a stored task fills name, library, threshold and cameras from it; OK without changes
// must keep the paused status 0 and the stored times rather than use the new-task values.
void TstFaceConfig::editingKeepsTheStatus()
{
    const long long id = TaskOn(m_black, {MakeChannelId(2, 1)}, 0, "Paused");
    FaceConfigDlg dlg(int(id), FACE_LIB_BLACK, nullptr);
    QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text(),
             QStringLiteral("Paused"));
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("oLibCombo"))->currentText(),
             QStringLiteral("Black 黑"));
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("Percentage"))->text(), QStringLiteral("70%"));
    QList<qlonglong> checked;
    QVERIFY(dlg.ChannelPanel()->GetCheckedChannels(checked, false));
    QCOMPARE(checked, QList<qlonglong>{MakeChannelId(2, 1)});
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    CFaceTaskInfo stored;
    QCOMPARE(Svc()->FaceGetTaskInfo(id, stored), 0);
    QCOMPARE(stored.nStatus, 0);
    QCOMPARE(stored.nBeginTime, 1700000000);
    QCOMPARE(stored.nEndTime, 1800000000);

    // A task whose library is gone opens without one, and stops there.
    FaceConfigDlg unknown(9999, FACE_LIB_BLACK, nullptr);
    // Id 9999 matches no task: the dialog shows the error text for code 8 as a type 0 message and
    // leaves the library unselected.
    QCOMPARE(m_messages->TakeTyped().value(0),
             QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(8));
    QCOMPARE(unknown.findChild<QComboBox*>(QStringLiteral("oLibCombo"))->currentIndex(), -1);
}

// Each camera row gives its id and its overlays joined by commas; only the camera already used by
// a task has the monitor mark, so the others read "id " with a trailing space.
void TstFaceConfig::treeOfFaceCameras()
{
    TaskOn(m_black, {MakeChannelId(2, 2)});
    FaceConfigDlg dlg(-1, FACE_LIB_BLACK, nullptr);
    QStringList cameras;
    for (TreeItem* item : VideoNodes(dlg.ChannelPanel()))
        cameras << QStringLiteral("%1 %2").arg(item->bean.IdValue()).arg(item->overlays.join(','));
    const QString mark = QStringLiteral(":/pic/status/monitor_sign.png");
    QCOMPARE(cameras,
             (QStringList{QStringLiteral("%1 ").arg(MakeChannelId(2, 0)),
                          QStringLiteral("%1 ").arg(MakeChannelId(2, 1)),
                          QStringLiteral("%1 %2").arg(MakeChannelId(2, 2)).arg(mark),
                          QStringLiteral("%1 ").arg(MakeChannelId(2, 3))}));
}

// The camera already used by a white-library task is refused for a new black-library task: one
// type 0 message, the dialog stays open and no black task is stored.
void TstFaceConfig::refusedCameraKeepsTheDialogOpen()
{
    TaskOn(m_white, {MakeChannelId(2, 2)});
    FaceConfigDlg dlg(-1, FACE_LIB_BLACK, nullptr);
    dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Second"));
    dlg.findChild<QComboBox*>(QStringLiteral("oLibCombo"))->setCurrentIndex(0);
    dlg.ChannelPanel()->SetCheckedIds({MakeChannelId(2, 2)}, TREE_NODE_VIDEO, true);
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: The camera is in use by a monitoring task."});
    QCOMPARE(dlg.result(), 0);
    std::list<CFaceTaskInfo> tasks;
    QCOMPARE(Svc()->FaceGetTaskList(FACE_LIB_BLACK, tasks), 0);
    QVERIFY(tasks.empty());
}

// The table is empty after construction; a tab click loads only that tab's tasks, and a form never
// clicked still fills when a task-added event is delivered.
void TstFaceConfig::listIsEmptyUntilATabOrEvent()
{
    TaskOn(m_black, {MakeChannelId(2, 0)}, 1, "Black task");
    TaskOn(m_white, {MakeChannelId(2, 1)}, 1, "White task");
    Deliver();
    FaceConfigForm form;
    auto* table = form.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->rowCount(), 0);
    auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("oTabList"));
    // Two tabs, the first titled Blacklist; index 1 lists the white task.
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Blacklist"));
    // Emitting tabBarClicked runs the form's handler without showing the form.
    emit tabs->tabBar()->tabBarClicked(1);
    QCOMPARE(Column(table, 1), QStringList{"White task"});
    emit tabs->tabBar()->tabBarClicked(1); // the current tab again reloads
    QCOMPARE(Column(table, 1), QStringList{"White task"});
    emit tabs->tabBar()->tabBarClicked(0);
    QCOMPARE(Column(table, 1), QStringList{"Black task"});

    FaceConfigForm second;
    auto* secondTable = second.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(secondTable->rowCount(), 0);
    // With no tab clicked, delivering the add event fills the second form with every black task,
    // the older one included.
    TaskOn(m_black, {MakeChannelId(2, 2)}, 1, "New");
    Deliver();
    QCOMPARE(Column(secondTable, 1), (QStringList{"Black task", "New"}));
}

// Column 5 reads Enable only for status 1, so 0 and 2 both read Disable; the switch's tooltip and
// icon offer the opposite action.
void TstFaceConfig::statusTextsAndSwitches()
{
    const long long on = TaskOn(m_black, {MakeChannelId(2, 0)}, 1, "On");
    const long long off = TaskOn(m_black, {MakeChannelId(2, 1)}, 0, "Off");
    const long long two = TaskOn(m_black, {MakeChannelId(2, 2)}, 2, "Two");
    FaceConfigForm form;
    form.RefreshTaskList();
    auto* table = form.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(Column(table, 5), (QStringList{"Enable", "Disable", "Disable"}));
    QStringList tips;
    for (int row = 0; row < 3; ++row)
        tips << RowButton(table, row, 2)->toolTip();
    QCOMPARE(tips, (QStringList{"Disable", "Enable", "Enable"}));
    QVERIFY(RowButton(table, 0, 2)->styleSheet().contains(QLatin1String("disable_normal.png")));
    QVERIFY(RowButton(table, 1, 2)->styleSheet().contains(QLatin1String("enable_normal.png")));
    QCOMPARE(RowButton(table, 0, 0)->objectName(), QStringLiteral("ScenebtnEdit"));
    QCOMPARE(RowButton(table, 0, 1)->objectName(), QStringLiteral("ScenebtnDel"));

    form.resize(1200, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Clicked bottom to top; each click stores NextStatus of the row's status at once: 2 to 0, 0
    // to 1 and 1 to 0.
    RowButton(table, 2, 2)->click();
    RowButton(table, 1, 2)->click();
    RowButton(table, 0, 2)->click();
    CFaceTaskInfo t;
    QCOMPARE(Svc()->FaceGetTaskInfo(two, t), 0);
    QCOMPARE(t.nStatus, 0);
    QCOMPARE(Svc()->FaceGetTaskInfo(off, t), 0);
    QCOMPARE(t.nStatus, 1);
    QCOMPARE(Svc()->FaceGetTaskInfo(on, t), 0);
    QCOMPARE(t.nStatus, 0);
    // Column 5 is read again only after the events raised by the three edits are delivered.
    Deliver();
    QCOMPARE(Column(table, 5), (QStringList{"Disable", "Enable", "Disable"}));
}

// A question is asked only when rows are checked; an empty table does nothing, and a full table
// with none checked gives a type 1 message instead.
void TstFaceConfig::deleting()
{
    Questions yes;
    FaceConfigForm form;
    form.RefreshTaskList();
    form.on_btnDel_clicked(); // an empty table: nothing, not even a question
    QCOMPARE(m_messages->TakeTyped(), QStringList());
    QCOMPARE(yes.Take(), QStringList());

    const long long a = TaskOn(m_black, {MakeChannelId(2, 0)}, 1, "A");
    const long long b = TaskOn(m_black, {MakeChannelId(2, 1)}, 1, "B");
    TaskOn(m_black, {MakeChannelId(2, 2)}, 1, "C");
    Deliver();
    auto* table = form.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->rowCount(), 3);
    form.on_btnDel_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"1: Please select at least one monitoring task."});
    QCOMPARE(yes.Take(), QStringList());

    RowBox(table, 0)->setChecked(true);
    RowBox(table, 1)->setChecked(true);
    // FailItem makes only task b's delete fail, so of the two checked rows A is removed and B
    // stays: one succeeded, one failed.
    SvcTest::FailItem("FaceDeleteTaskInfoList", b, SVC_ERR_DB_OPERATE);
    form.on_btnDel_clicked();
    QCOMPARE(yes.Take(), QStringList{"1: Do you want to delete it?"});
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Result: 1 succeeded, 1 failed."});
    Deliver();
    // After delivery B and C remain, and A is gone from the service as well.
    QCOMPARE(Column(table, 1), (QStringList{"B", "C"}));
    CFaceTaskInfo t;
    QCOMPARE(Svc()->FaceGetTaskInfo(a, t), int(SVC_ERR_NOT_FOUND));

    // One row's own delete, answered "No" and then "Yes".
    form.resize(1200, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    {
        // Answers 0, which declines; constructing it replaced the handler of yes, and its
        // destructor clears the handler at the block's end.
        Questions no(0);
        // Row 1 is C here; declining leaves both rows.
        RowButton(table, 1, 1)->click();
        QCOMPARE(no.Take(), QStringList{"1: Do you want to delete it?"});
    }
    Deliver();
    QCOMPARE(table->rowCount(), 2);
    Questions again;
    // Row 1 is still C; answering 1 removes it, leaving only B.
    RowButton(table, 1, 1)->click();
    Deliver();
    QCOMPARE(Column(table, 1), QStringList{"B"});
}

// Section 1 leaves the checks alone; section 0 checks every row from the mixed state and a second
// click clears every row.
void TstFaceConfig::headerCheckTogglesAll()
{
    for (int i = 0; i < 3; ++i)
        TaskOn(m_black, {MakeChannelId(2, i)});
    FaceConfigForm form;
    form.RefreshTaskList();
    auto* table = form.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    // One character per row, top to bottom: x for a checked box, . for an unchecked one.
    const auto states = [table] {
        QString s;
        for (int row = 0; row < table->rowCount(); ++row)
            s += RowBox(table, row)->isChecked() ? QLatin1Char('x') : QLatin1Char('.');
        return s;
    };
    RowBox(table, 1)->setChecked(true);
    emit table->horizontalHeader()->sectionClicked(1);
    QCOMPARE(states(), QStringLiteral(".x."));
    emit table->horizontalHeader()->sectionClicked(0);
    QCOMPARE(states(), QStringLiteral("xxx"));
    emit table->horizontalHeader()->sectionClicked(0);
    QCOMPARE(states(), QStringLiteral("..."));
}

// Both library lists, the members page's and the task page's, follow event 82.
void TstFaceConfig::aTaskMarksItsLibraryInUse()
{
    // The library row's first button id is 1 while no task uses the library and 0 once one does;
    // the form's tab list and a standalone list both change after Deliver.
    FaceConfigForm form;
    FaceLibList pageList;
    pageList.SetLibType(FACE_LIB_BLACK);
    // The form's first tab page is itself a FaceLibList, found by cast.
    auto* formList = qobject_cast<FaceLibList*>(
        form.findChild<QTabWidget*>(QStringLiteral("oTabList"))->widget(0));
    QVERIFY(formList);
    // Returns the first button id of the row whose id equals m_black, or -1 when no row matches;
    // value(0) avoids indexing an empty button list.
    const auto buttonOf = [this](FaceLibList* list) {
        auto* model = static_cast<TreeModel*>(list->findChild<TreeViewEx*>()->model());
        for (int row = 0; row < model->rowCount(); ++row) {
            const TreeItem* item = model->ItemOf(model->index(row, 0));
            if (item->bean.id.toInt() == m_black)
                return item->Buttons().value(0).id;
        }
        return -1;
    };
    QCOMPARE(buttonOf(formList), 1);
    QCOMPARE(buttonOf(&pageList), 1);
    FaceConfigDlg dlg(-1, FACE_LIB_BLACK, nullptr);
    dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Gate"));
    dlg.findChild<QComboBox*>(QStringLiteral("oLibCombo"))->setCurrentIndex(0);
    dlg.ChannelPanel()->SetCheckedIds({MakeChannelId(2, 0)}, TREE_NODE_VIDEO, true);
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    Deliver();
    QCOMPARE(buttonOf(formList), 0); // "In Use"
    QCOMPARE(buttonOf(&pageList), 0);
}

} // namespace face_tst_face_config

OMNILO_TEST_MAIN(face_tst_face_config::TstFaceConfig)
#include "tst_face_config.moc"
