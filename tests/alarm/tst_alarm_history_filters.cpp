// The history's filter helpers: the alarm type tree, the users offered by level and the
// sub type dialog.
#include "alarm/alarm_sub_type.h"
#include "alarm/alarm_sub_type_model.h"
#include "alarm/alarm_type_combo_box.h"
#include "alarm/alarmrecord_history.h"
#include "alarm/user_combo_box.h"
#include "base/svc.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"

#include "../tree/panel_probe.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

QList<qlonglong> TopData(AlarmTypeComboBox& box)
{
    QList<qlonglong> data;
    for (int i = 0; i < box.tree()->topLevelItemCount(); ++i)
        data << box.tree()->topLevelItem(i)->data(0, Qt::UserRole).toLongLong();
    return data;
}

QList<qlonglong> TypesListed(AlarmTypeComboBox& box)
{
    QList<qlonglong> types;
    for (int i = 0; i < box.tree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = box.tree()->topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j)
            types << group->child(j)->data(0, Qt::UserRole).toLongLong();
    }
    return types;
}

QStringList Offered(UserComboBox& box)
{
    QStringList names;
    for (int i = 0; i < box.count(); ++i)
        names << box.itemText(i);
    return names;
}

const int kSubTypeNodeType = TREE_NODE_ALARM_TYPE;

} // namespace

class TstAlarmHistoryFilters : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typeGroups();
    void typeBoxWithAll();
    void childTypeCanBeChosen();
    void usersByLevel_data();
    void usersByLevel();
    void failedUserQuery();
    void doorAccessRange_data();
    void doorAccessRange();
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
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmHistoryFilters::cleanup()
{
    m_messages.reset();
}

void TstAlarmHistoryFilters::typeGroups()
{
    // Even with types, the external alarms are never offered.
    std::list<long long> external;
    QCOMPARE(Svc()->GetAlarmType(5007, external), 0);
    QVERIFY(!external.empty());
    AlarmTypeComboBox box(nullptr);
    QCOMPARE(TopData(box), (QList<qlonglong>{5000, 5001, 5002, 5003, 5004, 5008}));
    QVERIFY(TypesListed(box).contains(502));
    QVERIFY(TypesListed(box).contains(18));
    // Chosen sub types give their groups entries.
    QCOMPARE(Svc()->InitAlarmSubType({100401}, {100501}), 0);
    AlarmTypeComboBox withSubTypes(nullptr);
    QCOMPARE(TopData(withSubTypes),
             (QList<qlonglong>{5000, 5001, 5002, 5003, 5004, 5005, 5006, 5008}));
}

void TstAlarmHistoryFilters::typeBoxWithAll()
{
    AlarmTypeComboBox box(nullptr);
    box.setAllItemVisible(true);
    QCOMPARE(TopData(box).first(), qlonglong(1202));
    QCOMPARE(box.tree()->topLevelItem(0)->text(0), QStringLiteral("All"));
    const QList<qlonglong> types = TypesListed(box);
    QVERIFY(types.contains(501));
    for (qlonglong type : {11, 16, 18, 24, 302, 502, 504, 506, 507, 602, 902, 907, 910, 912, 916,
                           919}) {
        QVERIFY2(!types.contains(type), qPrintable(QString::number(type)));
        QCOMPARE(Svc()->IsRecoverAlarm(int(type)), 1);
    }
    QCOMPARE(Svc()->IsRecoverAlarm(501), 0);
}

void TstAlarmHistoryFilters::childTypeCanBeChosen()
{
    AlarmTypeComboBox box(nullptr);
    QTreeWidgetItem* video = box.tree()->topLevelItem(2);
    box.setRootModelIndex(box.tree()->model()->index(2, 0));
    box.setCurrentIndex(1);
    box.setRootModelIndex(QModelIndex());
    QCOMPARE(box.currentData(Qt::UserRole).toLongLong(), video->child(1)->data(0, Qt::UserRole)
                                                             .toLongLong());
    QCOMPARE(box.currentText(), QStringLiteral("Motion Detection Ended"));
}

void TstAlarmHistoryFilters::usersByLevel_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("offered");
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
    box.addItem(QStringLiteral("stale"));
    QVERIFY(box.fillUsers());
    QCOMPARE(Offered(box), offered);
    // The first name becomes the choice, sent as it is.
    QCOMPARE(box.currentText(), offered.first());
}

void TstAlarmHistoryFilters::failedUserQuery()
{
    SvcTest::FailNext("UserQueryElement", SVC_ERR_DB_OPERATE);
    UserComboBox box(nullptr);
    QVERIFY(!box.fillUsers());
    QCOMPARE(box.count(), 0);
    QCOMPARE(m_messages->TakeTyped().size(), 1);
}

void TstAlarmHistoryFilters::doorAccessRange_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("door");
    QTest::newRow("100399") << qint64(100399) << false;
    QTest::newRow("100400") << qint64(100400) << true;
    QTest::newRow("100999") << qint64(100999) << true;
    QTest::newRow("101000") << qint64(101000) << false;
}

void TstAlarmHistoryFilters::doorAccessRange()
{
    QFETCH(qint64, id);
    QFETCH(bool, door);
    QCOMPARE(AlarmSubTypeModel::IsDoorAccess(id), door);
    QCOMPARE(AlarmSubTypeModel::GroupText(id),
             door ? QStringLiteral("Door Access Control") : QStringLiteral("Alarm Control Panel"));
}

void TstAlarmHistoryFilters::addStopsAtTheLimit()
{
    AlarmSubType dlg(nullptr);
    QList<qint64> chosen;
    for (int i = 0; i < 15; ++i)
        chosen << 900000 + i; // listed no more: they stay in the table
    dlg.SetSelected(chosen);
    // Shown by name: "Zone Fire" stands above "Zone Intrusion" and "Zone Tamper".
    dlg.treeModel()->SetCheckedIds({100401, 100402, 100403}, kSubTypeNodeType, true);
    dlg.on_btnAdd_clicked();
    QList<qint64> now;
    dlg.GetSelected(now);
    QCOMPARE(now, chosen + QList<qint64>{100402});
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"1: The number of selected alarm sub types reached the upper limit."});
    QList<qlonglong> ticked;
    dlg.treeModel()->GetCheckedIds(ticked, kSubTypeNodeType, true, false);
    QVERIFY(ticked.isEmpty());
    QList<qlonglong> offered;
    dlg.treeModel()->GetVisibleIds(kSubTypeNodeType, offered, QModelIndex());
    QVERIFY(offered.contains(100401));
    QVERIFY(offered.contains(100403));
    QVERIFY(!offered.contains(100402));
    QCOMPARE(dlg.tableModel()->rowCount(), 16);
}

void TstAlarmHistoryFilters::fullListOnlyReportsTheLimit()
{
    AlarmSubType dlg(nullptr);
    QList<qint64> chosen;
    for (int i = 0; i < 16; ++i)
        chosen << 900000 + i;
    dlg.SetSelected(chosen);
    dlg.treeModel()->SetCheckedIds({100401}, kSubTypeNodeType, true);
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
    dlg.on_btnAdd_clicked();
    dlg.on_btnDel_clicked();
    // Information on the arrow, a failure on the delete button.
    QCOMPARE(m_messages->TakeTyped(), (QStringList{"1: Please select at least one item.",
                                                   "0: Please select at least one item."}));
}

void TstAlarmHistoryFilters::removeReturnsToTree()
{
    AlarmSubType dlg(nullptr);
    dlg.SetSelected({100501, 100401});
    QList<qlonglong> offered;
    dlg.treeModel()->GetVisibleIds(kSubTypeNodeType, offered, QModelIndex());
    QVERIFY(!offered.contains(100501));
    // 100999 has no name and is never offered.
    QVERIFY(!offered.contains(100999));
    AlarmSubTypeModel* table = dlg.tableModel();
    table->setData(table->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    dlg.on_btnDel_clicked();
    QList<qint64> now;
    dlg.GetSelected(now);
    QCOMPARE(now, QList<qint64>{100401});
    offered.clear();
    dlg.treeModel()->GetVisibleIds(kSubTypeNodeType, offered, QModelIndex());
    QVERIFY(offered.contains(100501));
    QVERIFY(table->m_tickedIds.isEmpty());
}

void TstAlarmHistoryFilters::keywordSurvivesRebuild()
{
    AlarmSubType dlg(nullptr);
    dlg.on_FilterAlarm(QStringLiteral("Zone"));
    dlg.treeModel()->SetCheckedIds({100401}, kSubTypeNodeType, true);
    dlg.on_btnAdd_clicked();
    QList<qlonglong> offered;
    dlg.treeModel()->GetVisibleIds(kSubTypeNodeType, offered, QModelIndex());
    QVERIFY(offered.contains(100402));
    QVERIFY(!offered.contains(100405)); // "Gas Leak"
    QVERIFY(!offered.contains(100401));
}

void TstAlarmHistoryFilters::cancelKeepsThePageList()
{
    AlarmRecordHistory page;
    page.subTypes() = {100401};
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<AlarmSubType*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->treeModel()->SetCheckedIds({100402}, kSubTypeNodeType, true);
        dlg->on_btnAdd_clicked();
        dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    page.subTypeBtn_slot();
    QCOMPARE(page.subTypes(), QList<qint64>{100401});

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<AlarmSubType*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->treeModel()->SetCheckedIds({100402}, kSubTypeNodeType, true);
        dlg->on_btnAdd_clicked();
        dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    page.subTypeBtn_slot();
    QCOMPARE(page.subTypes(), (QList<qint64>{100401, 100402}));
}

QTEST_MAIN(TstAlarmHistoryFilters)
#include "tst_alarm_history_filters.moc"
