/*
 * Exercises the video wall's scene-window logic: screen numbering, whether selected cells form a
 * full rectangle, windows built from grid cells, the diff between fresh and stored windows,
 * reading a window back as a splice, and the splice buttons' state. It also checks split-line
 * drawing on the grid widget. The window tests share one 2 × 2 fixture where each screen spans
 * 10080 units, so every expected area is a multiple of that. The output of fromCells feeds both
 * diff and splicedSpan, the same way a saved wall is compared and read back.
 */
#include "wall/scene/wall_grid.h"
#include "wall/config/wall_screen_axis.h"
#include "wall/config/wall_splice_wnds.h"
#include "test_main.h"

#include <QtTest>

namespace wall_tst_wall_splice_wnds {

// Screen numbers, the rectangle test, and the windows a wall grid's cells save.
class TestWallSpliceWnds : public QObject
{
    Q_OBJECT

private slots:
    void screenNumbers();
    void fullMatrix_data();
    void fullMatrix();
    void windowsFromCells();
    void diffKeepsEqualWindows();
    void diffDeletesAndNumbersFree();
    void splicedSpan_data();
    void splicedSpan();
    void spliceState_data();
    void spliceState();
    void gridStartsWithoutSplitLines();
};

void TestWallSpliceWnds::screenNumbers()
{
    // A number is row * columns + column + 1, so row 1, column 2 on four columns gives 4 + 2 + 1 =
    // 7.
    QCOMPARE(WallScreenAxis::screenNo(1, 2, 4), 7LL); // a 3 × 4 wall
    QCOMPARE(WallScreenAxis::screenNo(0, 0, 4), 1LL);
    QCOMPARE(WallScreenAxis::screenNo(35, 35, 40), 35LL * 40 + 36); // its own column count
}

void TestWallSpliceWnds::fullMatrix_data()
{
    QTest::addColumn<QList<QPoint>>("cells"); // (row, column) in selection order
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("2 x 2") << QList<QPoint>{{0, 0}, {1, 1}, {0, 1}, {1, 0}} << true << 2 << 2;
    // Selection order does not matter: columns 3, 1 and 2 of row 2 give a width of 3 and a height
    // of 1.
    QTest::newRow("1 x 3 row") << QList<QPoint>{{2, 3}, {2, 1}, {2, 2}} << true << 3 << 1;
    QTest::newRow("gap in a row") << QList<QPoint>{{0, 0}, {0, 2}} << false << 0 << 0;
    QTest::newRow("L shape") << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}} << false << 0 << 0;
    // The diagonal gives each row one cell, but in different columns, so the rows do not line up
    // and it fails.
    QTest::newRow("diagonal") << QList<QPoint>{{0, 0}, {1, 1}} << false << 0 << 0;
}

void TestWallSpliceWnds::fullMatrix()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(bool, full);
    QFETCH(int, width);
    QFETCH(int, height);

    // Each cell is filed twice, under its row with its column and under its column with its row.
    // The data expects a full matrix only when every row holds the same run of columns and every
    // column the same run of rows; isFullMatrix then reports the count per line as width or
    // height.
    QMap<int, QList<int>> byRow;
    QMap<int, QList<int>> byColumn;
    for (const QPoint& c : cells) {
        WallScreenAxis::addToAxis(byRow, c.x(), c.y());
        WallScreenAxis::addToAxis(byColumn, c.y(), c.x());
    }
    int w = 0;
    int h = 0;
    const bool got =
        WallScreenAxis::isFullMatrix(byRow, w) && WallScreenAxis::isFullMatrix(byColumn, h);
    QCOMPARE(got, full);
    if (full) {
        QCOMPARE(w, width);
        QCOMPARE(h, height);
    }
}

namespace {
std::vector<WallCellSpan> wallTwoByTwoWithSplice()
{
    // A 2 × 2 wall: the top row spliced 2 × 1, the bottom row one bound cell.
    std::vector<WallCellSpan> cells(4);
    // Fields run row, column, columns spanned, rows spanned, output channel, then a flag. Cell 1
    // carries the flag and cell 3 has channel -1, and neither produces a window.
    cells[0] = {0, 0, 2, 1, MakeChannelId(31, 0), false};
    cells[1] = {0, 1, 1, 1, MakeChannelId(31, 1), true};
    cells[2] = {1, 0, 1, 1, MakeChannelId(31, 2), false};
    cells[3] = {1, 1, 1, 1, -1, false};
    return cells;
}

QRect wallArea(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}
} // namespace

void TestWallSpliceWnds::windowsFromCells()
{
    // An area runs from a cell's top-left corner to its far corner. The 2 × 1 top window ends at 2
    // * 10080 = 20160 across and 10080 down, and the bottom-left window spans 0 to 10080 across
    // and 10080 to 20160 down.
    const auto wnds = WallSpliceWnds::fromCells(wallTwoByTwoWithSplice(), WALL_KIND_DC, 0);
    QCOMPARE(int(wnds.size()), 2);
    QCOMPARE(wnds.front().area, wallArea(0, 0, 20160, 10080));
    QCOMPARE(wnds.front().output, MakeChannelId(31, 0));
    QCOMPARE(wnds.back().area, wallArea(0, 10080, 10080, 20160));

    // Read back, the first is spliced 2 × 1.
    WallWndSpan span;
    QVERIFY(WallSpliceWnds::splicedSpan(wnds.front().area, 2, 2, span));
    QCOMPARE((QList<int>{span.row, span.column, span.columns, span.rows}),
             (QList<int>{0, 0, 2, 1}));
    // A one-screen window is not read back as a splice.
    QVERIFY(!WallSpliceWnds::splicedSpan(wnds.back().area, 2, 2, span));

    // DX windows carry the decoder.
    const auto dx = WallSpliceWnds::fromCells(wallTwoByTwoWithSplice(), WALL_KIND_DX, 8);
    for (const auto& w : dx)
        QCOMPARE(w.output, 8LL);
}

void TestWallSpliceWnds::diffKeepsEqualWindows()
{
    const auto fresh = WallSpliceWnds::fromCells(wallTwoByTwoWithSplice(), WALL_KIND_DC, 0);
    std::list<CVideoWallSceneWndBean> stored;
    int id = 7;
    int no = 2;
    for (const auto& w : fresh) {
        CVideoWallSceneWndBean b;
        // The stored beans copy the fresh windows and add ids 7, 8 and numbers 2, 1. Matching must
        // therefore go by content, and the saved list keeps the stored id and number.
        static_cast<CVideoWallSceneWndInfo&>(b) = w;
        b.wndId = id++;
        b.wndNo = no--;
        stored.push_back(b);
    }
    const WallSpliceWnds::Diff d = WallSpliceWnds::diff(fresh, stored);
    QVERIFY(d.toDelete.empty());
    QVERIFY(d.toAdd.empty());
    QCOMPARE(int(d.saved.size()), 2);
    QCOMPARE(d.saved.front().wndId, 7);
    QCOMPARE(d.saved.front().wndNo, 2);
}

void TestWallSpliceWnds::diffDeletesAndNumbersFree()
{
    const auto fresh = WallSpliceWnds::fromCells(wallTwoByTwoWithSplice(), WALL_KIND_DC, 0);
    std::list<CVideoWallSceneWndBean> stored(2);
    // Kept: the bottom window, stored with number 1.
    stored.front().wndId = 4;
    stored.front().wndNo = 1;
    stored.front().area = wallArea(0, 10080, 10080, 20160);
    stored.front().output = MakeChannelId(31, 2);
    // Gone: the same area with another channel.
    stored.back().wndId = 5;
    stored.back().wndNo = 2;
    stored.back().area = wallArea(0, 0, 20160, 10080);
    stored.back().output = MakeChannelId(31, 9);

    const WallSpliceWnds::Diff d = WallSpliceWnds::diff(fresh, stored);
    QCOMPARE(d.toDelete, (std::list<CBatchTaskResult>{{5, 0}}));
    QCOMPARE(int(d.toAdd.size()), 1);
    QCOMPARE(d.toAdd.front().area, wallArea(0, 0, 20160, 10080));
    QCOMPARE(d.toAdd.front().wndNo, 2); // 1 is the kept window's
    QCOMPARE(int(d.saved.size()), 2);
    QCOMPARE(d.saved.front().wndId, 4);
}

void TestWallSpliceWnds::splicedSpan_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("spliced");

    // With 10080 units per screen on two rows and three columns, splicedSpan rejects a single
    // screen, an area reaching column 4 or row 3, and a negative origin.
    QTest::newRow("one screen") << wallArea(10080, 0, 20160, 10080) << false;
    QTest::newRow("2 x 2") << wallArea(0, 0, 20160, 20160) << true;
    QTest::newRow("past the last column") << wallArea(10080, 0, 40320, 10080) << false;
    QTest::newRow("past the last row") << wallArea(0, 10080, 20160, 30240) << false;
    QTest::newRow("negative") << wallArea(-10080, 0, 10080, 10080) << false;
}

void TestWallSpliceWnds::splicedSpan()
{
    QFETCH(QRect, area);
    QFETCH(bool, spliced);
    WallWndSpan span;
    QCOMPARE(WallSpliceWnds::splicedSpan(area, 2, 3, span), spliced); // 2 rows, 3 columns
}

void TestWallSpliceWnds::spliceState_data()
{
    QTest::addColumn<int>("wndMode");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("firstCovers");
    QTest::addColumn<QList<bool>>("state"); // splice mode, unspliceable, actionable

    // Mode 1 turns everything off. In mode 2 splice mode is on; unsplicing needs exactly one
    // selected cell that covers others, and acting needs either that case or more than one
    // selected cell.
    QTest::newRow("mode 1") << 1 << 2 << false << QList<bool>{false, false, false};
    QTest::newRow("none") << 2 << 0 << false << QList<bool>{true, false, false};
    QTest::newRow("one spliced") << 2 << 1 << true << QList<bool>{true, true, true};
    QTest::newRow("one screen") << 2 << 1 << false << QList<bool>{true, false, false};
    QTest::newRow("several") << 2 << 3 << false << QList<bool>{true, false, true};
}

void TestWallSpliceWnds::spliceState()
{
    QFETCH(int, wndMode);
    QFETCH(int, selected);
    QFETCH(bool, firstCovers);
    QFETCH(QList<bool>, state);
    bool mode = false;
    bool unsplice = false;
    bool act = false;
    WallSpliceWnds::spliceState(wndMode, selected, firstCovers, mode, unsplice, act);
    QCOMPARE((QList<bool>{mode, unsplice, act}), state);
}

void TestWallSpliceWnds::gridStartsWithoutSplitLines()
{
    WallGrid grid;
    QVERIFY(!grid.splitLines());
    grid.setSplitLines(true, 1, 1); // one cell has no line to draw
    QVERIFY(!grid.splitLines());
    // Two rows and three columns do have inner lines, so the request holds.
    grid.setSplitLines(true, 2, 3);
    QVERIFY(grid.splitLines());
    // Once the grid has a size, it must paint into a non-null pixmap.
    grid.resize(90, 60);
    QVERIFY(!grid.grab().isNull());
}

} // namespace wall_tst_wall_splice_wnds

OMNILO_TEST_MAIN(wall_tst_wall_splice_wnds::TestWallSpliceWnds)
#include "tst_wall_splice_wnds.moc"
