// The drop-down of alarm levels: its field follows the checked levels.
#include "alarm/alarm_level_check.h"
#include "alarm/alarm_level_combo_box.h"
#include "common/custom_check.h"
#include "test_support.h"
#include "test_main.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace alarm_tst_alarm_level_combo_box {

class TstAlarmLevelComboBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void checksAndField();
};

void TstAlarmLevelComboBox::initTestCase()
{
    TestSupport::FreshSite();
}

void TstAlarmLevelComboBox::checksAndField()
{
    // Built with no parent; the dropdown's list widget is found among its children.
    AlarmLevelComboBox box(nullptr);
    auto* list = box.findChild<QListWidget*>();
    // Six rows: an "all" row at index 0 whose data is -1, then five levels. Row i holds level i-1,
    // and the field shows it as i.
    QCOMPARE(list->count(), 6);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("1; 2; 3; 4; 5; "));
    auto* all = qobject_cast<CustomCheck*>(list->itemWidget(list->item(0)));
    auto* level3 = qobject_cast<AlarmLevelCheck*>(list->itemWidget(list->item(3)));
    QCOMPARE(level3->level, 2);
    QCOMPARE(list->item(3)->data(Qt::UserRole).toInt(), 2);
    QCOMPARE(list->item(0)->data(Qt::UserRole).toInt(), -1);

    level3->setChecked(false);
    // setChecked does not emit clicked, so the test emits it to run the box's click handling.
    // Unchecking one level clears "all".
    emit level3->clicked();
    QVERIFY(!all->isChecked());
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("1; 2; 4; 5; "));
    level3->setChecked(true);
    emit level3->clicked();
    QVERIFY(all->isChecked());

    // OncheckAll(false) unchecks every row and empties the field.
    box.OncheckAll(false);
    QCOMPARE(box.lineEdit()->text(), QString());
    // The {9, 9} contents come back empty, so GetCheckedLevels replaces the list rather than
    // appending to it.
    QList<int> levels{9, 9};
    box.GetCheckedLevels(levels);
    QVERIFY(levels.isEmpty());
    qobject_cast<AlarmLevelCheck*>(list->itemWidget(list->item(2)))->setChecked(true);
    qobject_cast<AlarmLevelCheck*>(list->itemWidget(list->item(5)))->setChecked(true);
    box.GetCheckedLevels(levels);
    // Checking rows 2 and 5 yields zero-based levels 1 and 4, in row order.
    QCOMPARE(levels, (QList<int>{1, 4}));
}

} // namespace alarm_tst_alarm_level_combo_box

OMNILO_TEST_MAIN(alarm_tst_alarm_level_combo_box::TstAlarmLevelComboBox)
#include "tst_alarm_level_combo_box.moc"
