// The alarm type tree of the filters and the plans, and the rule that tells door events from
// the alarm host's sub types.
#include "base/svc.h"
#include "common/alarm_sub_type_group.h"
#include "common/alarm_type_combo_box.h"
#include "test_support.h"
#include "test_main.h"

#include <QTreeWidget>
#include <QtTest>

namespace common_tst_alarm_type_combo_box {

namespace {

// Collects the UserRole value of each top-level item, which holds a group number such as 5000, or
// 1202 for the All entry.
QList<qlonglong> TopData(AlarmTypeComboBox& box)
{
    QList<qlonglong> data;
    for (int i = 0; i < box.tree()->topLevelItemCount(); ++i)
        data << box.tree()->topLevelItem(i)->data(0, Qt::UserRole).toLongLong();
    return data;
}

// Collects the UserRole values of the direct children of every top-level item, which are the types
// listed under all groups; deeper items are not visited.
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

} // namespace

class TstAlarmTypeComboBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void typeGroups();
    void typeBoxWithAll();
    void childTypeCanBeChosen();
    void doorAccessRange_data();
    void doorAccessRange();
};

void TstAlarmTypeComboBox::init()
{
    TestSupport::FreshSite();
    TestSupport::LogIn();
}

void TstAlarmTypeComboBox::typeGroups()
{
    // Even with types, the external alarms are never offered.
    std::list<long long> external;
    // GetAlarmType returns 0 and fills the list for group 5007, so that group does have types, yet
    // the box built next leaves it out.
    QCOMPARE(Svc()->GetAlarmType(5007, external), 0);
    QVERIFY(!external.empty());
    AlarmTypeComboBox box(nullptr);
    // Without chosen sub types, groups 5005 and 5006 are missing as well; the order of the list is
    // compared, not only its members.
    QCOMPARE(TopData(box), (QList<qlonglong>{5000, 5001, 5002, 5003, 5004, 5008}));
    QVERIFY(TypesListed(box).contains(502));
    QVERIFY(TypesListed(box).contains(18));
    // Chosen sub types give their groups entries.
    QCOMPARE(Svc()->InitAlarmSubType({200104}, {100501}), 0);
    AlarmTypeComboBox withSubTypes(nullptr);
    QCOMPARE(TopData(withSubTypes),
             (QList<qlonglong>{5000, 5001, 5002, 5003, 5004, 5005, 5006, 5008}));
}

void TstAlarmTypeComboBox::typeBoxWithAll()
{
    AlarmTypeComboBox box(nullptr);
    box.setAllItemVisible(true);
    // With the All entry visible it comes first, with data 1202 and the text "All".
    QCOMPARE(TopData(box).first(), qlonglong(1202));
    QCOMPARE(box.tree()->topLevelItem(0)->text(0), QStringLiteral("All"));
    const QList<qlonglong> types = TypesListed(box);
    QVERIFY(types.contains(501));
    // Each of these types is reported by IsRecoverAlarm as 1 and must be missing from the tree,
    // while 501, reported as 0, stays listed.
    for (qlonglong type : {11, 16, 18, 24, 302, 502, 504, 506, 507, 602, 902, 907, 910, 912, 916,
                           919}) {
        QVERIFY2(!types.contains(type), qPrintable(QString::number(type)));
        QCOMPARE(Svc()->IsRecoverAlarm(int(type)), 1);
    }
    QCOMPARE(Svc()->IsRecoverAlarm(501), 0);
}

void TstAlarmTypeComboBox::childTypeCanBeChosen()
{
    AlarmTypeComboBox box(nullptr);
    // Top-level item 2 is taken as the group whose second child gets chosen: the root moves to
    // that group, row 1 is picked, and then the root is restored.
    QTreeWidgetItem* video = box.tree()->topLevelItem(2);
    box.setRootModelIndex(box.tree()->model()->index(2, 0));
    box.setCurrentIndex(1);
    box.setRootModelIndex(QModelIndex());
    // After the root is restored, the current data must still be the child's value, not that of
    // top-level row 1.
    QCOMPARE(box.currentData(Qt::UserRole).toLongLong(), video->child(1)->data(0, Qt::UserRole)
                                                             .toLongLong());
    QCOMPARE(box.currentText(), QStringLiteral("Motion Detection Ended"));
}

void TstAlarmTypeComboBox::doorAccessRange_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("door");
    // The four ids test both edges of the door range: 100400 through 100999 count as door access,
    // 100399 and 101000 do not, and each side has its own group text.
    QTest::newRow("100399") << qint64(100399) << false;
    QTest::newRow("100400") << qint64(100400) << true;
    QTest::newRow("100999") << qint64(100999) << true;
    QTest::newRow("101000") << qint64(101000) << false;
}

void TstAlarmTypeComboBox::doorAccessRange()
{
    QFETCH(qint64, id);
    QFETCH(bool, door);
    QCOMPARE(AlarmSubTypeGroup::IsDoorAccess(id), door);
    QCOMPARE(AlarmSubTypeGroup::GroupText(id),
             door ? QStringLiteral("Door Access Control") : QStringLiteral("Alarm Control Panel"));
}

} // namespace common_tst_alarm_type_combo_box

OMNILO_TEST_MAIN(common_tst_alarm_type_combo_box::TstAlarmTypeComboBox)
#include "tst_alarm_type_combo_box.moc"
