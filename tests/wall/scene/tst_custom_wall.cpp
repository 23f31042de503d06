/*
 * Tests CustomWall, the dialog that asks for a row count and a column count. It shows the counts
 * it was given, returns them on OK, clamps a typed value when editing ends and stays open when a
 * field is empty. Here 3 and 4 are shown with limits of 8, and limits of 16 clamp a typed 20.
 */
#include "service_manager.h"
#include "wall/scene/custom_wall.h"

#include "common/custom_edit.h"
#include "../../tree/panel_probe.h"

#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QtTest>

namespace wall_tst_custom_wall {

// The custom split dialog: its two numbers, their range and the empty-field message.
class TestCustomWall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsAndReturnsTheCounts();
    void clampsWhenEditingEnds_data();
    void clampsWhenEditingEnds();
    void emptyFieldStaysOpen();
};

void TestCustomWall::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
}

void TestCustomWall::showsAndReturnsTheCounts()
{
    CustomWall dlg(3, 4, 8, 8, nullptr);
    QCOMPARE(dlg.findChild<CustomEdit*>(QStringLiteral("oRow"))->text(), QStringLiteral("3"));
    QCOMPARE(dlg.findChild<CustomEdit*>(QStringLiteral("oCol"))->text(), QStringLiteral("4"));
    // exec() blocks in its own event loop, so the click is queued to run inside that loop; without
    // it, exec would not return.
    QTimer::singleShot(0, &dlg, [&dlg] {
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    int rows = 0;
    int columns = 0;
    dlg.getRowCol(rows, columns);
    // Unchanged fields return the counts the dialog was built with.
    QCOMPARE((QList<int>{rows, columns}), (QList<int>{3, 4}));
}

void TestCustomWall::clampsWhenEditingEnds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("above the maximum") << QStringLiteral("20") << QStringLiteral("16");
    // Zero is raised to 1, the smallest count.
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("1");
    QTest::newRow("in range") << QStringLiteral("12") << QStringLiteral("12");
}

void TestCustomWall::clampsWhenEditingEnds()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    CustomWall dlg(1, 1, 16, 16, nullptr);
    auto* row = dlg.findChild<CustomEdit*>(QStringLiteral("oRow"));
    row->setText(typed);
    // Called directly, since clamping happens when editing ends and setText alone leaves the text
    // as typed.
    row->OnEditEnd();
    QCOMPARE(row->text(), shown);
}

void TestCustomWall::emptyFieldStaysOpen()
{
    MessageProbe messages;
    CustomWall dlg(3, 4, 8, 8, nullptr);
    dlg.show();
    dlg.findChild<CustomEdit*>(QStringLiteral("oCol"))->clear();
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QVERIFY(dlg.isVisible());
    // A result of 0 means the dialog has been neither accepted nor rejected.
    QCOMPARE(dlg.result(), 0);
    QCOMPARE(messages.TakeTyped(), QStringList{QStringLiteral("0: The row or column cannot be empty.")});
    // Cancel closes the dialog even with the field empty.
    dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QVERIFY(!dlg.isVisible());
}

} // namespace wall_tst_custom_wall

OMNILO_TEST_MAIN(wall_tst_custom_wall::TestCustomWall)
#include "tst_custom_wall.moc"
