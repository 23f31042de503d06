// The layout engine: its arrangements as data, the count table, placing, maximising and
// swapping panes in a grid layout.
#include "video/layout_manager.h"

#include "common_util.h"
#include "test_support.h"
#include "test_main.h"

#include <QGridLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace video_tst_layout_manager {

namespace {

// Reads where a pane sits in the grid layout. A widget not in the layout gives {-1, -1, 0, 0}.
LayoutCell CellOf(QGridLayout* grid, QWidget* pane)
{
    LayoutCell c;
    const int index = grid->indexOf(pane);
    if (index < 0)
        return {-1, -1, 0, 0};
    grid->getItemPosition(index, &c.row, &c.column, &c.rowSpan, &c.columnSpan);
    return c;
}

// A grid layout over 64 plain panes.
struct PaneGrid
{
    // The panes are children of host, and the engine works on the layout's grid. Host is shown so
    // that visibility checks reflect what the engine shows and hides.
    PaneGrid(int count = 64)
        : grid(new QGridLayout(&host))
        , engine(grid)
    {
        for (int i = 0; i < count; ++i)
            panes.append(new QWidget(&host));
        engine.SetPanes(panes);
        host.resize(800, 600);
        host.show();
    }
    // isVisibleTo(&host) counts each pane that would be visible with the host, independent of the
    // window's own state.
    int ShownCount() const
    {
        int n = 0;
        for (QWidget* pane : panes)
            n += pane->isVisibleTo(&host) ? 1 : 0;
        return n;
    }

    QWidget host;
    QGridLayout* grid; // owned by host
    LayoutManager engine;
    QList<QWidget*> panes;
};

} // namespace

class TestLayoutManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { SvcTest::ClearLog(); }
    void arrangementsStayInsideTheGrid();
    void countsAgreeWithTheLibrary();
    void layoutForCount_data();
    void layoutForCount();
    void layoutEightCellsAndStretch();
    void fallbackLayoutsGiveTheTwoByTwo_data();
    void fallbackLayoutsGiveTheTwoByTwo();
    void eightByEightAndSinglePane();
    void sameLayoutWithoutForceChangesNothing();
    void maximiseOnLayoutZeroAndBadPane();
    void relayoutAfterMaximising();
    void spansStayWithTheirCells();
    void widgetNotInTheGridReplacesAndLogs();
    void shortPaneListIsSkippedAndLogged();
};

// Layouts 0 to 20 are checked. Each cell must fit in the stretch×stretch square, and the coverage
// array uses a row stride of 8 because the largest grid is 8×8.
void TestLayoutManager::arrangementsStayInsideTheGrid()
{
    for (int layout = 0; layout <= 20; ++layout) {
        const LayoutArrangement& a = LayoutManager::Arrangement(layout);
        QVector<int> covered(64, 0);
        for (const LayoutCell& c : a.cells) {
            QVERIFY2(c.row + c.rowSpan <= a.stretch && c.column + c.columnSpan <= a.stretch,
                     qPrintable(QStringLiteral("layout %1").arg(layout)));
            for (int r = c.row; r < c.row + c.rowSpan; ++r)
                for (int col = c.column; col < c.column + c.columnSpan; ++col)
                    ++covered[r * 8 + col];
        }
        // Every cell of the stretched square is covered exactly once.
        for (int r = 0; r < a.stretch; ++r)
            for (int col = 0; col < a.stretch; ++col)
                QVERIFY2(covered[r * 8 + col] == 1,
                         qPrintable(QStringLiteral("layout %1 cell %2,%3").arg(layout).arg(r).arg(col)));
    }
}

void TestLayoutManager::countsAgreeWithTheLibrary()
{
    // Each layout's cell count must match the library's pane count. The list includes 21, 27 and
    // -1 beside the arrangements checked above, and layout 18 gives 32 and layout 1 gives 4.
    for (int layout : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                       27, -1}) {
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(layout),
                 int(LayoutManager::Arrangement(layout).cells.size()));
    }
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(18), 32);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(1), 4);
}

void TestLayoutManager::layoutForCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("layout");
    // Counts map to the smallest grid that holds them. For example, 9 gives layout 11 but 10 gives
    // 15, 32 gives 18 but 33 gives 19, 37 or more gives 20, and 0 or less gives 27.
    for (auto [count, layout] : std::initializer_list<std::pair<int, int>>{
             {1, 0}, {2, 3}, {4, 3}, {5, 11}, {9, 11}, {10, 15}, {16, 15}, {17, 17}, {25, 17},
             {26, 18}, {32, 18}, {33, 19}, {36, 19}, {37, 20}, {100, 20}, {0, 27}, {-3, 27}})
        QTest::addRow("%d", count) << count << layout;
}

void TestLayoutManager::layoutForCount()
{
    QFETCH(int, count);
    QFETCH(int, layout);
    QCOMPARE(LayoutManager::LayoutForCount(count), layout);
    // An "Invalid num" line at level 3 is expected exactly when the count is 0 or negative.
    QCOMPARE(SvcTest::HasLogLine(3, QStringLiteral("Invalid num [%1]").arg(count).toStdString()),
             count <= 0);
}

// Layout 8 is a 3×3 grid with one 2×2 pane at the top left and five single cells, so only six
// panes are placed. Rows and columns 0 to 2 get stretch 1 and the rest 0, and pane 6 is not in the
// grid at all.
void TestLayoutManager::layoutEightCellsAndStretch()
{
    PaneGrid g;
    g.engine.SetLayout(8, false);
    QCOMPARE(g.engine.CurrentLayout(), 8);
    QCOMPARE(g.engine.VisibleCount(), 6);
    QCOMPARE(g.ShownCount(), 6);
    const QList<LayoutCell> expected = {
        {0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(CellOf(g.grid, g.panes[i]), expected[i]);
    QCOMPARE(g.grid->indexOf(g.panes[6]), -1);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(g.grid->rowStretch(i), i < 3 ? 1 : 0);
        QCOMPARE(g.grid->columnStretch(i), i < 3 ? 1 : 0);
    }
}

// Layouts 1, 5, 6 and 27 have no arrangement of their own and all yield the 2×2 grid. Pane 3 lands
// at (1, 1) and only rows 0 and 1 stretch.
void TestLayoutManager::fallbackLayoutsGiveTheTwoByTwo_data()
{
    QTest::addColumn<int>("layout");
    for (int layout : {1, 5, 6, 27})
        QTest::addRow("%d", layout) << layout;
}

void TestLayoutManager::fallbackLayoutsGiveTheTwoByTwo()
{
    QFETCH(int, layout);
    PaneGrid g;
    // Forced: 27 is also the id of an engine that placed nothing yet.
    g.engine.SetLayout(layout, true);
    QCOMPARE(g.engine.CurrentLayout(), layout);
    QCOMPARE(g.engine.VisibleCount(), 4);
    QCOMPARE(CellOf(g.grid, g.panes[3]), (LayoutCell{1, 1, 1, 1}));
    QCOMPARE(g.grid->rowStretch(1), 1);
    QCOMPARE(g.grid->rowStretch(2), 0);
}

void TestLayoutManager::eightByEightAndSinglePane()
{
    PaneGrid g;
    // In layout 20, pane i sits at row i / 8 and column i % 8. So pane 9 is at (1, 1) and pane 63
    // at (7, 7).
    g.engine.SetLayout(20, false);
    QCOMPARE(g.ShownCount(), 64);
    QCOMPARE(CellOf(g.grid, g.panes[63]), (LayoutCell{7, 7, 1, 1}));
    QCOMPARE(CellOf(g.grid, g.panes[9]), (LayoutCell{1, 1, 1, 1}));
    // Going back to layout 0 leaves one visible pane, with stretch only on row and column 0.
    g.engine.SetLayout(0, false);
    QCOMPARE(g.ShownCount(), 1);
    QVERIFY(g.panes[0]->isVisible());
    QCOMPARE(g.grid->rowStretch(0), 1);
    QCOMPARE(g.grid->rowStretch(1), 0);
    QCOMPARE(g.grid->columnStretch(1), 0);
}

void TestLayoutManager::sameLayoutWithoutForceChangesNothing()
{
    PaneGrid g;
    g.engine.SetLayout(15, false);
    // A pane hidden by hand stays hidden: nothing is re-placed or shown again.
    g.panes[2]->hide();
    // Without force, a repeat of the current layout returns early. With force, the panes are
    // placed and shown again.
    g.engine.SetLayout(15, false);
    QVERIFY(g.panes[2]->isHidden());
    g.engine.SetLayout(15, true);
    QVERIFY(!g.panes[2]->isHidden());
}

void TestLayoutManager::maximiseOnLayoutZeroAndBadPane()
{
    PaneGrid g;
    g.engine.SetLayout(0, false);
    // On the single-pane layout, maximising changes nothing and the engine does not report a
    // maximised state.
    g.engine.MaximisePane(0);
    QCOMPARE(g.engine.VisibleCount(), 1);
    QVERIFY(!g.engine.IsMaximised());

    g.engine.SetLayout(3, false);
    // Pane -1 and pane 64 lie outside the 64-pane range. Each is logged at level 3 and leaves the
    // four visible panes as they were.
    g.engine.MaximisePane(-1);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid pane [-1]"));
    QCOMPARE(g.engine.VisibleCount(), 4);
    g.engine.MaximisePane(64);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid pane [64]"));
}

void TestLayoutManager::relayoutAfterMaximising()
{
    PaneGrid g;
    g.engine.SetLayout(15, false);
    // Maximising keeps the current layout id at 15. It shows only pane 5, at (0, 0), and removes
    // the other rows' stretch.
    g.engine.MaximisePane(5);
    QVERIFY(g.engine.IsMaximised());
    QCOMPARE(g.engine.CurrentLayout(), 15);
    QCOMPARE(g.ShownCount(), 1);
    QCOMPARE(CellOf(g.grid, g.panes[5]), (LayoutCell{0, 0, 1, 1}));
    QCOMPARE(g.grid->rowStretch(1), 0);
    // Relayout leaves the maximised state and puts the 16 panes back at row i / 4 and column i %
    // 4.
    g.engine.Relayout();
    QVERIFY(!g.engine.IsMaximised());
    QCOMPARE(g.ShownCount(), 16);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(CellOf(g.grid, g.panes[i]), (LayoutCell{i / 4, i % 4, 1, 1}));
}

void TestLayoutManager::spansStayWithTheirCells()
{
    PaneGrid g;
    g.engine.SetLayout(8, false);
    QWidget* big = g.panes[0];
    QWidget* small = g.panes[4];
    // Spans belong to cells, not to panes. Pane 4, formerly the single cell at (2, 1), takes the
    // 2×2 cell, and pane 0 moves to (2, 1). The engine's pane list is exchanged at indexes 0 and 4
    // as well.
    g.engine.SwapPanes(big, small);
    QCOMPARE(CellOf(g.grid, small), (LayoutCell{0, 0, 2, 2}));
    QCOMPARE(CellOf(g.grid, big), (LayoutCell{2, 1, 1, 1}));
    QCOMPARE(g.engine.Panes().at(0), small);
    QCOMPARE(g.engine.Panes().at(4), big);
}

void TestLayoutManager::widgetNotInTheGridReplacesAndLogs()
{
    PaneGrid g;
    g.engine.SetLayout(3, false);
    g.engine.SwapPanes(g.panes[0], g.panes[1]);
    QWidget stranger;
    // The layout item index is read before the failing swap, because the log line quotes it as the
    // source.
    const int item = g.grid->indexOf(g.panes[0]);
    // A widget outside the grid has index -1. The swap logs both indexes and then places the panes
    // again from the engine's list, which the first swap ordered as pane 1, pane 0.
    g.engine.SwapPanes(g.panes[0], &stranger);
    QVERIFY(SvcTest::HasLogLine(
        3, QStringLiteral("Invalid param (src: %1, des: -1)").arg(item).toStdString()));
    // Re-placed from the list, which the first swap exchanged.
    QCOMPARE(CellOf(g.grid, g.panes[1]), (LayoutCell{0, 0, 1, 1}));
    QCOMPARE(CellOf(g.grid, g.panes[0]), (LayoutCell{0, 1, 1, 1}));
}

void TestLayoutManager::shortPaneListIsSkippedAndLogged()
{
    // Only 3 panes are given for layout 15, which needs 16. The engine places those 3 and logs the
    // first missing index, 3.
    PaneGrid g(3);
    g.engine.SetLayout(15, false);
    QCOMPARE(g.engine.VisibleCount(), 3);
    QCOMPARE(g.ShownCount(), 3);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid pane [3] (layout 15 needs 16)"));
}

} // namespace video_tst_layout_manager

OMNILO_TEST_MAIN(video_tst_layout_manager::TestLayoutManager)
#include "tst_layout_manager.moc"
