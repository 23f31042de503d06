// The disk distribution table: where the bar's parts and the marker fall, the amounts a drag
// assigns, moves without a button, and a disk without capacity.
#include "devices/dev_disk_table_view.h"
#include "devices/disk_distribute_delegate.h"
#include "devices/disk_distribute_item.h"
#include "test_main.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace devices_tst_dev_disk_table_view {

namespace {

// Builds a disk from its total, free and allocated amounts; the bar is scaled against the total.
DiskDistributeItem disk(int total, int free, int allocated)
{
    DiskDistributeItem d;
    d.name = "Disk";
    d.total = total;
    d.free = free;
    d.allocated = allocated;
    return d;
}

// Sends a move whose button is NoButton but with held buttons down, which is how a drag appears to
// the view between press and release.
void moveWith(QWidget* port, Qt::MouseButtons held, const QPoint& at)
{
    // The global position is mapped from the viewport point so both coordinates describe the same
    // spot.
    QMouseEvent event(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

} // namespace

class TestDevDiskTableView : public QObject
{
    Q_OBJECT

private slots:
    void barParts_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("allocated");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QList<int>>("ends"); // used, allocated, assigned (marker)
        // Cell from x = 100, 200 wide.
        QTest::newRow("no amount: marker at the blue end") << 1000 << 500 << 250 << 0
                                                           << QList<int>{150, 200, 200};
        // With nothing allocated the used part is total minus free, 500 of 1000, giving 100 px
        // from 100 to 200, and both later ends sit at 200.
        QTest::newRow("nothing allocated: marker at the red end") << 1000 << 500 << 0 << 0
                                                                  << QList<int>{200, 200, 200};
        // The used part is total - free - allocated, 250, giving 50 px to 150; allocated 250 adds
        // 50 px to 200, and amount 100 adds 20 px to 220.
        QTest::newRow("assigned") << 1000 << 500 << 250 << 100 << QList<int>{150, 200, 220};
        // Each share is truncated on its own: 1 of 3 over 200 px gives 66, so the ends are 166,
        // 232 and 298 rather than reaching 300.
        QTest::newRow("truncated shares") << 3 << 1 << 1 << 1 << QList<int>{166, 232, 298};
        // With a zero total every end stays at the cell's left edge whatever amount is given.
        QTest::newRow("no capacity") << 0 << 0 << 0 << 5 << QList<int>{100, 100, 100};
    }
    void barParts()
    {
        QFETCH(int, total);
        QFETCH(int, free);
        QFETCH(int, allocated);
        QFETCH(int, amount);
        QFETCH(QList<int>, ends);
        // BarOf takes the cell's left edge and width, here 100 and 200, and returns the three ends
        // in view coordinates.
        const DiskDistributeDelegate::Bar bar =
            DiskDistributeDelegate::BarOf(disk(total, free, allocated), amount, 100, 200);
        QCOMPARE((QList<int>{bar.usedEnd, bar.allocatedEnd, bar.assignedEnd}), ends);
    }

    void dragAmounts_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<int>("amount");
        // Column 0 100 wide, column 1 201: the bar starts at 100 + 500 * 200 / 1000 = 200.
        QTest::newRow("at the start") << 200 << false << 0;
        // Left of the bar start nothing changes and out stays 0.
        QTest::newRow("left of it") << 150 << false << 0;
        // One pixel past the start over a 200 px bar for 1000 units gives 1 * 1000 / 200 = 5.
        QTest::newRow("just after") << 201 << true << 5;
        // 50 px past the start gives 50 * 1000 / 200 = 250.
        QTest::newRow("half way") << 250 << true << 250;
        // 100 px past the start gives 500, which is all the disk's free space.
        QTest::newRow("right end") << 300 << true << 500;
    }
    void dragAmounts()
    {
        QFETCH(int, x);
        QFETCH(bool, changes);
        QFETCH(int, amount);
        int out = 0;
        // DragAmount returns whether the position yields an amount and writes it to out only then,
        // so out keeps 0 for the refused rows.
        QCOMPARE(DevDiskTableView::DragAmount(disk(1000, 500, 250), 100, 201, x, out), changes);
        QCOMPARE(out, amount);
    }

    void dragAcrossTheBarInTheView()
    {
        // The second disk has no capacity at all, so it shows the drag and paint rules for an
        // empty disk in the same view.
        QList<DiskDistributeItem> items{disk(1000, 500, 250), disk(0, 0, 0)};
        QList<int> amounts{0, 0};
        QStandardItemModel model(2, 3);
        DevDiskTableView view;
        view.setModel(&model);
        // The view works on these lists in place, so a drag is seen directly in amounts.
        view.SetData(&items, &amounts);
        view.setColumnWidth(0, 100);
        view.setColumnWidth(1, 201);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The view owns its delegate as the Qt parent.
        QCOMPARE(view.delegate()->parent(), &view);
        // The spy counts the changes the view reports, so moves that change nothing can be told
        // apart from those that do.
        QSignalSpy changed(&view, &DevDiskTableView::data_changed);
        QWidget* port = view.viewport();
        // Row centres are taken from the view so the moves land in column 1 of each row whatever
        // the row height.
        const int y0 = view.visualRect(model.index(0, 1)).center().y();
        const int y1 = view.visualRect(model.index(1, 1)).center().y();

        // A move without a held button is not a drag: no amount changes and no signal is sent.
        moveWith(port, Qt::NoButton, {250, y0});
        QCOMPARE(amounts, (QList<int>{0, 0}));
        QCOMPARE(changed.count(), 0);

        // 250 is 50 px past the bar start at 200, giving 250, the same as the half-way row above.
        moveWith(port, Qt::LeftButton, {250, y0});
        QCOMPARE(amounts.at(0), 250);
        // 99 px past the start gives 99 * 5 = 495.
        moveWith(port, Qt::LeftButton, {299, y0});
        QCOMPARE(amounts.at(0), 495);
        // Moving left of the start keeps the last amount, 495, instead of resetting it to 0, and
        // sends no signal.
        moveWith(port, Qt::LeftButton, {150, y0});
        QCOMPARE(amounts.at(0), 495);
        // Only the two moves that changed the amount signalled, and the last carries the dragged
        // cell, row 0 column 1.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).value<QModelIndex>(), model.index(0, 1));

        // A disk without capacity ignores drags and paints an empty bar.
        moveWith(port, Qt::LeftButton, {250, y1});
        // The drag over the disk without capacity leaves its amount at 0 and sends no signal.
        QCOMPARE(amounts.at(1), 0);
        QCOMPARE(changed.count(), 2);
        // grab forces a paint of both rows, including the bar of the disk without capacity.
        view.grab();
    }
};

} // namespace devices_tst_dev_disk_table_view

OMNILO_TEST_MAIN(devices_tst_dev_disk_table_view::TestDevDiskTableView)
#include "tst_dev_disk_table_view.moc"
