// "Add Alarm Type": the sub types offered per group, the checks of the registered ones and
// what OK registers.
#include "alarmplan/alarm_config_sub_type.h"
#include "base/svc.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"

#include "../tree/panel_probe.h"

#include <QTreeView>
#include <QtTest>

#include <memory>

namespace alarmplan_tst_alarm_config_sub_type {

namespace {

// The ids of the nodes the filter leaves shown, ascending.
QList<qlonglong> Offered(AlarmConfigSubType& dlg)
{
    // Only the top-level rows of the model are scanned, and a row counts when the view does not
    // hide it under the root.
    auto* view = dlg.findChild<QTreeView*>(QStringLiteral("oAlarmTypeTree"));
    TreeModel* model = dlg.treeModel();
    QList<qlonglong> ids;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (!view->isRowHidden(row, QModelIndex()))
            ids << model->ItemOf(index)->bean.IdValue();
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Reads back the sub types the service holds for a group code, in the order the service returns
// them.
std::list<long long> Registered(int group)
{
    std::list<long long> ids;
    Svc()->GetAlarmType(group, ids);
    return ids;
}

} // namespace

class TstAlarmConfigSubType : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void groupsByRange();
    void okRegistersTheEditedGroup();
    void emptyCheckRegistersAnEmptyGroup();
    void hiddenChecksCount();
    void failureKeepsItOpen();
    void cancelChangesNothing();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstAlarmConfigSubType::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    // Registers {200101, 200104}, which Registered(5005) reads back, and {100501}, which
    // Registered(5006) reads back. The dialogs built with true edit the first list and those built
    // with false edit the second.
    QCOMPARE(Svc()->InitAlarmSubType({200101, 200104}, {100501}), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmConfigSubType::cleanup()
{
    m_messages.reset();
}

void TstAlarmConfigSubType::groupsByRange()
{
    // Built with false, the dialog offers only the nine ids from 100501 to 100509.
    AlarmConfigSubType doors(false, nullptr);
    QCOMPARE(doors.windowTitle(), QStringLiteral("Add Alarm Type"));
    QCOMPARE(Offered(doors),
             (QList<qlonglong>{100501, 100502, 100503, 100504, 100505, 100506, 100507, 100508,
                               100509})); // 100999 has no name
    QList<qlonglong> checked;
    // Of these, only 100501, registered in init, starts checked.
    doors.treeModel()->GetCheckedIds(checked, TREE_NODE_ALARM_TYPE, true, false);
    QCOMPARE(checked, QList<qlonglong>{100501});
    // Built with true, the dialog offers the eleven ids from 200101 to 200111.
    AlarmConfigSubType panel(true, nullptr);
    const QList<qlonglong> offered = Offered(panel);
    QCOMPARE(offered.first(), qlonglong(200101));
    QCOMPARE(offered.last(), qlonglong(200111));
    QCOMPARE(offered.size(), 11);
}

void TstAlarmConfigSubType::okRegistersTheEditedGroup()
{
    // A registered sub type that is offered no more (nameless here) is dropped by OK.
    QCOMPARE(Svc()->InitAlarmSubType({200101}, {100501, 100999}), 0);
    AlarmConfigSubType doors(false, nullptr);
    doors.treeModel()->SetCheckedIds({100501, 100508}, TREE_NODE_ALARM_TYPE, true);
    // OK accepts and registers exactly the checked ids for this group, while the other group keeps
    // the {200101} just registered.
    doors.on_btnOK_clicked();
    QCOMPARE(doors.result(), int(QDialog::Accepted));
    QCOMPARE(Registered(5006), (std::list<long long>{100501, 100508}));
    QCOMPARE(Registered(5005), std::list<long long>{200101});
}

void TstAlarmConfigSubType::emptyCheckRegistersAnEmptyGroup()
{
    AlarmConfigSubType panel(true, nullptr);
    // With nothing checked, OK still registers, leaving this group empty while the other group
    // keeps 100501.
    panel.treeModel()->UncheckAll();
    panel.on_btnOK_clicked();
    QVERIFY(Registered(5005).empty());
    QCOMPARE(Registered(5006), std::list<long long>{100501});
}

void TstAlarmConfigSubType::hiddenChecksCount()
{
    AlarmConfigSubType panel(true, nullptr);
    // The keyword filter hides 200101, yet its check still counts, so OK registers both ids
    // checked at start.
    panel.on_FilterAlarm(QStringLiteral("Zone"));
    QVERIFY(!Offered(panel).contains(200101));
    panel.on_btnOK_clicked();
    QCOMPARE(Registered(5005), (std::list<long long>{200101, 200104}));
}

void TstAlarmConfigSubType::failureKeepsItOpen()
{
    AlarmConfigSubType panel(true, nullptr);
    // The dialog is shown so that isVisible reveals whether OK closed it.
    panel.show();
    // Only the first registration fails, so the dialog stays open and rejected with one message,
    // and the second OK succeeds and closes it as accepted.
    SvcTest::FailNext("InitAlarmSubType", SVC_ERR_DB_OPERATE);
    panel.on_btnOK_clicked();
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.result(), int(QDialog::Rejected));
    QCOMPARE(m_messages->Take().size(), 1);
    panel.on_btnOK_clicked();
    QVERIFY(!panel.isVisible());
    QCOMPARE(panel.result(), int(QDialog::Accepted));
}

void TstAlarmConfigSubType::cancelChangesNothing()
{
    AlarmConfigSubType panel(true, nullptr);
    panel.treeModel()->UncheckAll();
    // Calls are cleared after the dialog is built, so the check below sees only what Cancel
    // triggers.
    SvcTest::ClearCalls();
    panel.on_btnCancel_clicked();
    QCOMPARE(panel.result(), int(QDialog::Rejected));
    for (const SvcTest::Call& call : SvcTest::Calls())
        QVERIFY(call.op != "InitAlarmSubType");
    // The group keeps the values from init even though everything was unchecked.
    QCOMPARE(Registered(5005), (std::list<long long>{200101, 200104}));
}

} // namespace alarmplan_tst_alarm_config_sub_type

// Builds the test program's entry point around this class; the .moc include after it covers the
// Q_OBJECT class declared in this .cpp file.
OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_sub_type::TstAlarmConfigSubType)
#include "tst_alarm_config_sub_type.moc"
