// The kinds list of the playback page: its two-level tree and what choosing an item reports.
#include "playback/rcd_type_combo_box.h"
#include "test_main.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

namespace playback_tst_rcd_type_combo_box {

// Checks the two-level tree of kinds that RcdTypeComboBox builds, and the value and text it
// reports after an item is clicked in its pop-up.
class TestRcdTypeComboBox : public QObject
{
    Q_OBJECT

private slots:
    void items();
    void choosing_data();
    void choosing();
};

void TestRcdTypeComboBox::items()
{
    RcdTypeComboBox box;
    QTreeWidget* tree = box.tree();
    QCOMPARE(tree->topLevelItemCount(), 4);
    // Both arrays are read by the same index i. The top item at position i must carry tops[i] and
    // hold children[i] children, which are numbered from top + 1. For example, the 3000 item holds
    // 3001 through 3007.
    const int tops[] = {0, 300, 1000, 3000};
    const int children[] = {0, 0, 3, 7};
    for (int i = 0; i < 4; ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        QCOMPARE(top->data(0, Qt::UserRole).toInt(), tops[i]);
        QCOMPARE(top->childCount(), children[i]);
        for (int c = 0; c < top->childCount(); ++c)
            QCOMPARE(top->child(c)->data(0, Qt::UserRole).toInt(), tops[i] + 1 + c);
    }
    // A fresh box reports 0. selectValue() refuses a value that no item carries, and the value
    // already chosen stays as it was.
    QCOMPARE(box.currentValue(), 0);
    QVERIFY(!box.selectValue(42));
    QCOMPARE(box.currentValue(), 0);
}

void TestRcdTypeComboBox::choosing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // 1002 is the second child of the 1000 item (1000 + 1 + 1). 3007 is the last of the seven
    // children under 3000. 300 is a top-level item with no children.
    QTest::newRow("alarm input") << "Alarm Input" << 1002;
    QTest::newRow("events") << "Event Recording Playback" << 1000;
    QTest::newRow("tracking") << "Auto Tracking" << 3007;
    QTest::newRow("smart") << "Smart Recording Playback" << 300;
}

void TestRcdTypeComboBox::choosing()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    RcdTypeComboBox box;
    box.show();
    // The box must be exposed before the pop-up opens, so that visualItemRect() gives real
    // geometry for the click point.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.showPopup();
    QTreeWidget* tree = box.tree();
    // The match is exact and recursive, so children are searched too. It must find exactly one
    // item, or the click could land on the wrong row.
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    QSignalSpy activated(&box, qOverload<int>(&QComboBox::activated));
    const QPoint at = tree->visualItemRect(found.first()).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Exactly one activated signal must arrive per click, whether the item is a top-level item or
    // a child.
    QCOMPARE(activated.size(), 1);
    QCOMPARE(box.currentValue(), value);
    QCOMPARE(box.currentText(), text);
    // The whole tree is offered again on the next pop-up.
    box.showPopup();
    QCOMPARE(tree->topLevelItemCount(), 4);
    // An invalid root index means the pop-up again shows the tree from its top level, not from the
    // branch chosen before.
    QVERIFY(!tree->rootIndex().isValid());
    box.hidePopup();
}

} // namespace playback_tst_rcd_type_combo_box

OMNILO_TEST_MAIN(playback_tst_rcd_type_combo_box::TestRcdTypeComboBox)
#include "tst_rcd_type_combo_box.moc"
