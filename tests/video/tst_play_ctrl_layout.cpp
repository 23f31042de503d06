// The layout picker: how listed layouts are arranged, and how a pick or a click elsewhere
// closes the pop-up.
#include "video/layout_item_widget.h"
#include "video/play_ctrl_layout.h"
#include "test_main.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace video_tst_play_ctrl_layout {

namespace {

using Layouts = QList<VIDEO_LAYOUT_E>;

// Inclusive at both ends: range(7, 15) gives nine values, each int cast straight to
// VIDEO_LAYOUT_E.
QList<VIDEO_LAYOUT_E> range(int from, int to)
{
    QList<VIDEO_LAYOUT_E> out;
    for (int v = from; v <= to; ++v)
        out.append(VIDEO_LAYOUT_E(v));
    return out;
}

// "layout@row,column" for each placed item, in placement order.
QStringList cellsOf(const QList<PlayCtrlLayout::Cell>& cells)
{
    QStringList out;
    for (const PlayCtrlLayout::Cell& c : cells)
        out.append(QStringLiteral("%1@%2,%3").arg(int(c.layout)).arg(c.row).arg(c.column));
    return out;
}

} // namespace

class TstPlayCtrlLayout : public QObject
{
    Q_OBJECT

private slots:
    void arrangement_data();
    void arrangement();
    void defaultListIsTwoRowsOfNine();
    void aPickHidesBeforeItIsReported();
    void deactivationHidesSilently();
};

void TstPlayCtrlLayout::arrangement_data()
{
    QTest::addColumn<Layouts>("listed");
    QTest::addColumn<QStringList>("cells");
    const Layouts items = range(0, 20);
    // 4 named layouts plus the nine from range(7, 15) give thirteen.
    Layouts thirteen{LAYOUT_1, LAYOUT_3, LAYOUT_4, LAYOUT_4_2};
    thirteen += range(7, 15);
    QStringList sevenColumns;
    int i = 0;
    // With thirteen listed the grid has seven columns, so item i goes to row i/7, column i%7. The
    // eighth (i = 7) lands at 1,0.
    for (VIDEO_LAYOUT_E l : thirteen) {
        sevenColumns << QStringLiteral("%1@%2,%3").arg(int(l)).arg(i / 7).arg(i % 7);
        ++i;
    }
    QTest::newRow("thirteen layouts, seven columns") << thirteen << sevenColumns;
    // A custom layout takes row 0 by itself, and the others start on row 1.
    QTest::newRow("custom alone on row 0")
        << Layouts{LAYOUT_M_N, LAYOUT_1, LAYOUT_4, LAYOUT_9}
        << QStringList{"21@0,0", "0@1,0", "3@1,1", "11@2,0"};
    // Listed order does not matter: cells come out ascending, and LAYOUT_NONE gets no cell.
    QTest::newRow("any order shown ascending, 27 dropped")
        << Layouts{LAYOUT_16, LAYOUT_NONE, LAYOUT_1, LAYOUT_4}
        << QStringList{"0@0,0", "3@0,1", "15@1,0"};
    // 5 has no item: it counts toward the columns (4 listed, 2 columns) but takes no cell.
    QTest::newRow("5 counts but takes no cell") << Layouts{LAYOUT_5, LAYOUT_1, LAYOUT_3, LAYOUT_4}
                                                << QStringList{"0@0,0", "2@0,1", "3@1,0"};
    QTest::newRow("empty") << Layouts{} << QStringList{};
}

void TstPlayCtrlLayout::arrangement()
{
    QFETCH(Layouts, listed);
    QFETCH(QStringList, cells);
    // The items Arrange can place: 0 to 20 without LAYOUT_5, so a listed 5 finds no item.
    Layouts items = range(0, 20);
    items.removeAll(LAYOUT_5);
    QCOMPARE(cellsOf(PlayCtrlLayout::Arrange(listed, items)), cells);
}

void TstPlayCtrlLayout::defaultListIsTwoRowsOfNine()
{
    PlayCtrlLayout picker(nullptr);
    QCOMPARE(picker.objectName(), QStringLiteral("PopWindBackgroud"));
    auto* grid = picker.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    // The default list: two rows of nine, with row 1 running from LAYOUT_10_1 to LAYOUT_64.
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), 9);
    QCOMPARE(grid->itemAtPosition(0, 8)->widget(), picker.item(LAYOUT_9));
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), picker.item(LAYOUT_10_1));
    QCOMPARE(grid->itemAtPosition(1, 8)->widget(), picker.item(LAYOUT_64));
    // LAYOUT_2 and the custom item exist but stay hidden in the default list.
    QVERIFY(picker.item(LAYOUT_2)->isHidden());
    QVERIFY(picker.customItem()->isHidden());
    QCOMPARE(picker.item(LAYOUT_4_2)->button()->objectName(), QStringLiteral("Screen4_2"));
    QCOMPARE(picker.item(LAYOUT_4_2)->label()->text(), QStringLiteral("4"));
}

void TstPlayCtrlLayout::aPickHidesBeforeItIsReported()
{
    PlayCtrlLayout picker(nullptr);
    picker.show();
    bool hiddenWhenReported = false;
    VIDEO_LAYOUT_E picked = LAYOUT_NONE;
    connect(&picker, &PlayCtrlLayout::OnClickLayout, this, [&](VIDEO_LAYOUT_E layout) {
        // Reads isHidden at the moment the signal arrives, which proves the picker hid before
        // reporting the pick.
        hiddenWhenReported = picker.isHidden();
        picked = layout;
    });
    picker.item(LAYOUT_5_2)->button()->click();
    QVERIFY(hiddenWhenReported);
    QCOMPARE(picked, LAYOUT_5_2);
    // Shown again, because the first pick hid it.
    picker.show();
    picker.customItem()->button()->click();
    QCOMPARE(picked, LAYOUT_M_N);
}

void TstPlayCtrlLayout::deactivationHidesSilently()
{
    PlayCtrlLayout picker(nullptr);
    QSignalSpy picks(&picker, &PlayCtrlLayout::OnClickLayout);
    picker.show();
    // Losing activation, as a click elsewhere does, hides the picker without reporting any pick.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&picker, &deactivate);
    QVERIFY(picker.isHidden());
    QCOMPARE(picks.count(), 0);
}

} // namespace video_tst_play_ctrl_layout

// A GUI main, since the picker is a widget.
OMNILO_TEST_MAIN(video_tst_play_ctrl_layout::TstPlayCtrlLayout)
#include "tst_play_ctrl_layout.moc"
