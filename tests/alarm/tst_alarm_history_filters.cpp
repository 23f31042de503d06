// The history's filter helpers: the users offered by level and the sub type dialog.
#include "alarm/alarm_sub_type.h"
#include "alarm/alarm_sub_type_model.h"
#include "alarm/alarmrecord_history.h"
#include "alarm/user_combo_box.h"
#include "base/svc.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"

#include "../tree/panel_probe.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace alarm_tst_alarm_history_filters {

namespace {

// Lists the box's item texts in order, for comparison with the expected user names.
QStringList Offered(UserComboBox& box)
{
    QStringList names;
    for (int i = 0; i < box.count(); ++i)
        names << box.itemText(i);
    return names;
}

// The node type of sub type entries in the dialog's tree, used for ticking and listing ids.
const int kSubTypeNodeType = TREE_NODE_ALARM_TYPE;

} // namespace

class TstAlarmHistoryFilters : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void usersByLevel_data();
    void usersByLevel();
    void failedUserQuery();
    void addStopsAtTheLimit();
    void fullListOnlyReportsTheLimit();
    void nothingTicked();
    void removeReturnsToTree();
    void keywordSurvivesRebuild();
    void cancelKeepsThePageList();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstAlarmHistoryFilters::init()
{
    // The demo site holds the users of every level.
    TestSupport::FreshSite();
    // Every test runs inside a session; usersByLevel logs in again as the user of its row.
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmHistoryFilters::cleanup()
{
    m_messages.reset();
}

void TstAlarmHistoryFilters::usersByLevel_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("offered");
    // Each row logs in as one user and lists the names offered: users of that level and every
    // larger one, in box order.
    QTest::newRow("smallest level") << "admin" << "admin123"
                                    << QStringList{"admin", "operator", "张伟", "guard"};
    QTest::newRow("between") << "张伟" << "zhangwei123" << QStringList{"operator", "张伟", "guard"};
    QTest::newRow("largest level") << "guard" << "guard123" << QStringList{"guard"};
}

void TstAlarmHistoryFilters::usersByLevel()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QStringList, offered);
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, user.toUtf8().constData(),
                                 password.toUtf8().constData()),
             0);
    UserComboBox box(nullptr);
    // The stale entry shows that fillUsers clears the box before filling it.
    box.addItem(QStringLiteral("stale"));
    QVERIFY(box.fillUsers());
    QCOMPARE(Offered(box), offered);
    // The first name becomes the choice, sent as it is.
    QCOMPARE(box.currentText(), offered.first());
}

void TstAlarmHistoryFilters::failedUserQuery()
{
    // A failed user query makes fillUsers return false, leaves the box empty and shows one
    // message.
    SvcTest::FailNext("UserQueryElement", SVC_ERR_DB_OPERATE);
    UserComboBox box(nullptr);
    QVERIFY(!box.fillUsers());
    QCOMPARE(box.count(), 0);
    QCOMPARE(m_messages->TakeTyped().size(), 1);
}

void TstAlarmHistoryFilters::addStopsAtTheLimit()
{
    AlarmSubType dlg(nullptr);
    QList<qint64> chosen;
    // Fifteen ids with no name fill the list to one short of the limit of 16.
    for (int i = 0; i < 15; ++i)
        chosen << 900000 + i; // listed no more: they stay in the table
    dlg.SetSelected(chosen);
    // Shown by name: "Zone Fire" stands above "Zone Intrusion" and "Zone Tamper".
    dlg.treeModel()->SetCheckedIds({200104, 200105, 200106}, kSubTypeNodeType, true);
    // Entries go in as shown, so only the first ticked one, 200105, fits into the last slot, and
    // the limit message appears once.
    dlg.on_btnAdd_clicked();
    QList<qint64> now;
    dlg.GetSelected(now);
    QCOMPARE(now, chosen + QList<qint64>{200105});
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"1: The number of selected alarm sub types reached the upper limit."});
    // After adding, every tick is cleared: 200105 leaves the tree, the two that did not fit stay
    // offered, and the table has 16 rows.
    QList<qlonglong> ticked;
    dlg.treeModel()->GetCheckedIds(ticked, kSubTypeNodeType, true, false);
    QVERIFY(ticked.isEmpty());
    QList<qlonglong> offered;
    dlg.treeModel()->GetVisibleIds(kSubTypeNodeType, offered, QModelIndex());
    QVERIFY(offered.contains(200104));
    QVERIFY(offered.contains(200106));
    QVERIFY(!offered.contains(200105));
    QCOMPARE(dlg.tableModel()->rowCount(), 16);
}

void TstAlarmHistoryFilters::fullListOnlyReportsTheLimit()
{
    AlarmSubType dlg(nullptr);
    QList<qint64> chosen;
    // At 16 already, add inserts nothing but still shows the limit message.
    for (int i = 0; i < 16; ++i)
        chosen << 900000 + i;
    dlg.SetSelected(chosen);
    dlg.treeModel()->SetCheckedIds({200104}, kSubTypeNodeType, true);
    dlg.on_btnAdd_clicked();
    QList<qint64> now;
    dlg.GetSelected(now);
    QCOMPARE(now, chosen);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"1: The number of selected alarm sub types reached the upper limit."});
}

void TstAlarmHistoryFilters::nothingTicked()
{
    AlarmSubType dlg(nullptr);
    // With nothing ticked, both buttons show the same text with different message types.
    dlg.on_btnAdd_clicked();
    dlg.on_btnDel_clicked();
    // Information on the arrow, a failure on the delete button.
    QCOMPARE(m_messages->TakeTyped(), (QStringList{"1: Please select at least one item.",
                                                   "0: Please select at least one item."}));
}

void TstAlarmHistoryFilters::removeReturnsToTree()
{
    AlarmSubType dlg(nullptr);
    // Ids that are already chosen are hidden from the tree.
    dlg.SetSelected({100501, 200104});
    QList<qlonglong> offered;
    dlg.treeModel()->GetVisibleIds(kSubTypeNodeType, offered, QModelIndex());
    QVERIFY(!offered.contains(100501));
    // 100999 has no name and is never offered.
    QVERIFY(!offered.contains(100999));
    AlarmSubTypeModel* table = dlg.tableModel();
    // Ticking table row 0, which holds 100501, and then deleting it returns that id to the tree
    // and empties the table's tick set.
    table->setData(table->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    dlg.on_btnDel_clicked();
    QList<qint64> now;
    dlg.GetSelected(now);
    QCOMPARE(now, QList<qint64>{200104});
    offered.clear();
    dlg.treeModel()->GetVisibleIds(kSubTypeNodeType, offered, QModelIndex());
    QVERIFY(offered.contains(100501));
    QVERIFY(table->m_tickedIds.isEmpty());
}

void TstAlarmHistoryFilters::keywordSurvivesRebuild()
{
    AlarmSubType dlg(nullptr);
    // The keyword Zone filters the tree. After 200104 is added the tree is rebuilt but stays
    // filtered, so 200105 shows and 200108 does not.
    dlg.on_FilterAlarm(QStringLiteral("Zone"));
    dlg.treeModel()->SetCheckedIds({200104}, kSubTypeNodeType, true);
    dlg.on_btnAdd_clicked();
    QList<qlonglong> offered;
    dlg.treeModel()->GetVisibleIds(kSubTypeNodeType, offered, QModelIndex());
    QVERIFY(offered.contains(200105));
    QVERIFY(!offered.contains(200108)); // "Gas Leak"
    QVERIFY(!offered.contains(200104));
}

void TstAlarmHistoryFilters::cancelKeepsThePageList()
{
    AlarmRecordHistory page;
    page.subTypes() = {200104};
    // The dialog runs modally inside subTypeBtn_slot, so its steps are queued on a zero timer and
    // run in the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<AlarmSubType*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->treeModel()->SetCheckedIds({200105}, kSubTypeNodeType, true);
        dlg->on_btnAdd_clicked();
        // Cancel drops the dialog's additions, so the page list stays as it was.
        dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    page.subTypeBtn_slot();
    QCOMPARE(page.subTypes(), QList<qint64>{200104});

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<AlarmSubType*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->treeModel()->SetCheckedIds({200105}, kSubTypeNodeType, true);
        dlg->on_btnAdd_clicked();
        // OK copies the dialog's list, which now includes 200105, back to the page.
        dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    page.subTypeBtn_slot();
    QCOMPARE(page.subTypes(), (QList<qint64>{200104, 200105}));
}

} // namespace alarm_tst_alarm_history_filters

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
OMNILO_TEST_MAIN(alarm_tst_alarm_history_filters::TstAlarmHistoryFilters)
#include "tst_alarm_history_filters.moc"
