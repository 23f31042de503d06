/*
 * Checks the wall canvas's geometry and numbering rules as plain functions with fixed inputs, with
 * no widgets or services involved. Most cases run on the 2 × 2 wall from rulesWall, with
 * coordinates written in U, the units of one screen side, so the whole wall is 2 × U on each axis.
 * Each data-driven slot pairs a _data function that fills rows with a slot that fetches and checks
 * them, and QtTest runs that slot once per row. Each expected value is the rule's answer for that
 * exact input, so a change to a rule shows up as a mismatch here.
 */
#include "wall/scene/wall_scene_rules.h"
#include "test_main.h"

#include <QtTest>

#include <set>

namespace wall_tst_wall_scene_rules {

using namespace WallSceneRules;

namespace {

// Expected rectangles are written as multiples of this so that screen edges stand out, for example
// 2 * U for the far edge of the wall.
constexpr int U = WALL_UNITS_PER_SCREEN;

// A 2 × 2 wall whose screen 3 (bottom left) is unbound.
std::vector<WallScreenEntry> rulesWall()
{
    // Screens are keyed 1 to 4 in the bind map, and leaving key 3 out is what makes the bottom
    // left screen unbound.
    CVideoWallInfo wall;
    wall.rows = 2;
    wall.columns = 2;
    // These channel ids come back as the output of the one-screen area check, for example 102 for
    // the top right screen.
    wall.bindMap[1].chnId = 101;
    wall.bindMap[2].chnId = 102;
    wall.bindMap[4].chnId = 104;
    return ScreensOf(wall);
}

// Builds a rectangle from two inclusive corners, so rulesRect(0, 0, 100, 150) is 101 × 151 in
// QRect terms. Every expected area in this file uses the same corner form.
QRect rulesRect(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace

// The canvas's decisions as plain functions: split cells, snapping, sizes, the area check,
// stacking and numbering, batch assignment and the LED sizes and areas.
class TestWallSceneRules : public QObject
{
    Q_OBJECT

private slots:
    void presetCellsTileTheirGrid_data();
    void presetCellsTileTheirGrid();
    void layoutFourCells();
    void snapReachesFourHundredNinetyNineUnits();
    void minimumSizeStaysInsideTheWall();
    void areaCheckByOpeningMode_data();
    void areaCheckByOpeningMode();
    void expandAndUnboundCorners();
    void stackingAndLayers();
    void positionOrder();
    void batchAssignment_data();
    void batchAssignment();
    void ledFontSize_data();
    void ledFontSize();
    void ledGrowthAndOverlap();
    void pointSizeAndPreview();
};

void TestWallSceneRules::presetCellsTileTheirGrid_data()
{
    // The cells column holds how many cells the preset has; 0 means PresetCells must reject that
    // layout number.
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("cells");
    // Indexed by layout number 0 to 20. Layout 5 expects rejection, and several neighbours share a
    // count: 3 and 4 both give 4 cells, 6 and 7 give 5, and 12 and 13 give 10.
    const int counts[] = {1, 2, 3, 4, 4, 0, 5, 5, 6, 7, 8, 9, 10, 10, 13, 16, 17, 25, 32, 36, 64};
    for (int layout = 0; layout <= 20; ++layout)
        QTest::addRow("layout %d", layout) << layout << counts[layout];
    // 22 lies past the last preset, so it also yields no cells.
    QTest::newRow("above the presets") << 22 << 0;
}

// Every grid square is covered by exactly one cell, so no window overlaps or leaves a gap.
void TestWallSceneRules::presetCellsTileTheirGrid()
{
    QFETCH(int, layout);
    QFETCH(int, cells);
    WallSplitGrid grid;
    // The cell count is compared even on rejection, so a rejected layout must leave the grid
    // without cells.
    QCOMPARE(PresetCells(layout, grid), cells > 0);
    QCOMPARE(int(grid.cells.size()), cells);
    if (cells == 0)
        return;
    // A multiset counts a square once for each cell that covers it, so an overlap shows as 2 and a
    // gap as 0.
    std::multiset<std::pair<int, int>> covered;
    for (const WallSplitCell& c : grid.cells) {
        for (int r = c.row; r < c.row + c.rowSpan; ++r) {
            for (int col = c.col; col < c.col + c.colSpan; ++col)
                covered.insert({r, col});
        }
    }
    // Together with the count of 1 per square below, an equal total means that no cell also covers
    // squares outside the grid.
    QCOMPARE(int(covered.size()), grid.rows * grid.cols);
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c)
            QCOMPARE(int(covered.count({r, c})), 1);
    }
}

void TestWallSceneRules::layoutFourCells()
{
    WallSplitGrid grid;
    QVERIFY(PresetCells(4, grid));
    // Layout 4 on a 300 × 150 canvas has one cell over the left third at full height, a wide cell
    // across the top right to y 100, and two cells sharing the bottom right. Neighbouring cells
    // share their edge coordinate, for example x 100.
    QCOMPARE(CellCanvasRect(grid.cells[0], grid, 300, 150), rulesRect(0, 0, 100, 150));
    QCOMPARE(CellCanvasRect(grid.cells[1], grid, 300, 150), rulesRect(100, 0, 300, 100));
    QCOMPARE(CellCanvasRect(grid.cells[2], grid, 300, 150), rulesRect(100, 100, 200, 150));
    QCOMPARE(CellCanvasRect(grid.cells[3], grid, 300, 150), rulesRect(200, 100, 300, 150));
    // In a 2, 3 custom grid, cell index 4 lands on row 1, column 1.
    const WallSplitGrid custom = GridCells(2, 3);
    QCOMPARE(int(custom.cells.size()), 6);
    QCOMPARE(custom.cells[4].row, 1);
    QCOMPARE(custom.cells[4].col, 1);
    // The custom grid's maximum: what the minimum window fits, capped by the pane limit.
    QCOMPARE(CustomGridMax(16, 2 * U, 540, 1080), 4);
    // A pane limit of 3 is below what the window fits, so the cap decides; with a limit of 16, the
    // fit gives 4.
    QCOMPARE(CustomGridMax(3, 2 * U, 540, 1080), 3);
}

void TestWallSceneRules::snapReachesFourHundredNinetyNineUnits()
{
    const auto screens = rulesWall();
    // Corners 499 units inside the left column, which is two screens tall, snap out to its screen
    // edges. At 500 the corners are out of reach and the rectangle stays as drawn.
    QCOMPARE(Snap(rulesRect(499, 499, U - 499, 2 * U - 499), screens), rulesRect(0, 0, U, 2 * U));
    QCOMPARE(Snap(rulesRect(500, 500, U - 500, 2 * U - 500), screens),
             rulesRect(500, 500, U - 500, 2 * U - 500));
    // A corner beside an inner edge goes to the nearer screen's edge.
    QCOMPARE(Snap(rulesRect(U + 100, 300, U + 5000, U - 200), screens).topLeft(), QPoint(U, 0));
}

void TestWallSceneRules::minimumSizeStaysInsideTheWall()
{
    // Growth starts from the top left corner, so the far corner lands at 100 + 1000 and 100 + 500.
    QCOMPARE(MinSize(rulesRect(100, 100, 200, 200), 1000, 500, 2 * U, 2 * U),
             rulesRect(100, 100, 1100, 600));
    // A rectangle on the wall's right edge cannot grow rightwards, so it grows leftwards and keeps
    // its right edge on 2 * U. Its height of 5000 already passes 500 and is kept.
    QCOMPARE(MinSize(rulesRect(2 * U - 50, 0, 2 * U, 5000), 1000, 500, 2 * U, 2 * U),
             rulesRect(2 * U - 1000, 0, 2 * U, 5000));
    // In pixels on a 3840 × 2160 wall, the window is pushed left so that it ends on the last
    // column, 3839, with 352 between its corners. Its height grows downward from y 10 to 298.
    QCOMPARE(MinSizePixels(rulesRect(3800, 10, 3810, 20), 352, 288, 3840, 2160),
             rulesRect(3840 - 353, 10, 3839, 298));
}

void TestWallSceneRules::areaCheckByOpeningMode_data()
{
    // Each row gives the drawn rectangle, the opening mode, the wall kind, the expected refusal
    // code, the rectangle after the check and the output it reports. The caller's own output
    // passed in is always 77.
    QTest::addColumn<QRect>("drawn");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QRect>("opened");
    QTest::addColumn<qlonglong>("output");
    // Its top left corner lies on screen 2, the top right one.
    const QRect small = rulesRect(U + 100, 200, U + 3000, 4000);
    // Mode 1 opens the whole screen under the top left corner and reports that screen's bound
    // channel, 102.
    QTest::newRow("one screen under the corner")
        << small << 1 << int(WALL_KIND_DC) << int(AreaOk) << rulesRect(U, 0, 2 * U, U) << 102LL;
    // Mode 2 on a DX wall widens the rectangle to the whole screens it touches, here the right
    // column, and reports the caller's output of 77.
    QTest::newRow("whole screens on a DX wall")
        << rulesRect(U + 100, 200, U + 3000, U + 4000) << 2 << int(WALL_KIND_DX) << int(AreaOk)
        << rulesRect(U, 0, 2 * U, 2 * U) << 77LL;
    // The same mode on a DC wall is refused: the rectangle stays as drawn and the output is 0.
    QTest::newRow("whole screens on a DC wall")
        << small << 2 << int(WALL_KIND_DC) << int(AreaNotAduMulti) << small << 0LL;
    // Mode 3 keeps the rectangle exactly as drawn on a DX wall, but a card wall refuses it.
    QTest::newRow("anywhere on a DX wall")
        << small << 3 << int(WALL_KIND_DX) << int(AreaOk) << small << 77LL;
    QTest::newRow("anywhere on a card wall")
        << small << 3 << int(WALL_KIND_DECARD) << int(AreaNotAduAnywhere) << small << 0LL;
    // The bottom left corner of this rectangle lies on screen 3, which is unbound.
    QTest::newRow("a corner on the unbound screen")
        << rulesRect(200, 200, U + 200, U + 200) << 3 << int(WALL_KIND_DX) << int(AreaUnbound)
        << rulesRect(200, 200, U + 200, U + 200) << 0LL;
    // Mode 0 refuses any opening, even on a DX wall.
    QTest::newRow("opening not allowed") << small << 0 << int(WALL_KIND_DX) << int(AreaNoScreen)
                                         << small << 0LL;
}

void TestWallSceneRules::areaCheckByOpeningMode()
{
    QFETCH(QRect, drawn);
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(int, refusal);
    QFETCH(QRect, opened);
    QFETCH(qlonglong, output);
    // CheckArea rewrites rect and out in place, so both start as copies and are compared
    // afterwards.
    QRect rect = drawn;
    long long out = 0;
    QCOMPARE(int(CheckArea(rect, out, rulesWall(), mode, kind, 77)), refusal);
    QCOMPARE(rect, opened);
    QCOMPARE(qlonglong(out), output);
}

void TestWallSceneRules::expandAndUnboundCorners()
{
    const auto screens = rulesWall();
    // A rectangle inside screen 2 grows to that screen's full area.
    QCOMPARE(ExpandToScreens(rulesRect(U + 10, 10, 2 * U - 10, U - 10), screens),
             rulesRect(U, 0, 2 * U, U));
    // The corners are tested one unit inside, so a window on screen edges keeps its screens.
    QCOMPARE(ExpandToScreens(rulesRect(U, 0, 2 * U, U), screens), rulesRect(U, 0, 2 * U, U));
    // The bottom edge stops one unit above the row boundary, so no corner reaches screen 3.
    QVERIFY(!IsOnUnboundScreen(rulesRect(U, 0, 2 * U, U - 1), screens));
    // Edges belong to both screens: a corner on the unbound screen's edge touches it.
    QVERIFY(IsOnUnboundScreen(rulesRect(U, U, 2 * U, 2 * U), screens));
    // One unit past the row boundary, the bottom left corner reaches the unbound screen.
    QVERIFY(IsOnUnboundScreen(rulesRect(5000, 0, 6000, U + 1), screens));
}

void TestWallSceneRules::stackingAndLayers()
{
    // StackOrder lists indices by ascending layer, with ties kept in input order: 11 at index 3,
    // 12 at index 1, then the two 30s at indices 0 and 2.
    QCOMPARE(StackOrder({30, 12, 30, 11}), (std::vector<int>{3, 1, 0, 2}));
    QVERIFY(!LayersNeedRenumber({10, 2048}));
    QVERIFY(LayersNeedRenumber({9, 1024}));
    QVERIFY(LayersNeedRenumber({2049}));
    // The first case gives one below the lowest layer, 1025 − 1. A single layer of 3000 gives
    // 2047.
    QCOMPARE(BottomLayer({1030, 1025, 1040}), 1024);
    QCOMPARE(BottomLayer({3000}), 2047);
    // The gap at 3 is filled before the next number after 4, and an empty list starts at 1.
    QCOMPARE(FreeWndNo({1, 2, 4}), 3);
    QCOMPARE(FreeWndNo({}), 1);
}

void TestWallSceneRules::positionOrder()
{
    // One unit higher comes first though further right; equal edges keep their order.
    const std::vector<QRect> areas = {rulesRect(0, 100, 10, 200), rulesRect(5000, 99, 6000, 200),
                                      rulesRect(0, 100, 10, 300), rulesRect(0, 0, 10, 10)};
    // Ordered by top edge: index 3 at y 0, then index 1 at y 99, then indices 0 and 2, which share
    // top and left edges.
    QCOMPARE(PositionOrder(areas), (std::vector<int>{3, 1, 0, 2}));
}

void TestWallSceneRules::batchAssignment_data()
{
    QTest::addColumn<int>("startPane");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("onlyStart");
    QTest::addColumn<QString>("expected"); // window:pane=channel

    // Slots name windows by their index in wnds. The start window, index 1 with number 2, takes
    // channels 0 and 1 on panes 2 and 3. The next channels go to number 3 (index 0) and number 5
    // (index 3) in rising number order, and number 1 gets nothing.
    QTest::newRow("across higher numbers") << 2 << 5 << false
                                           << "1:2=0 1:3=1 0:0=2 3:0=3 3:1=4";
    // With onlyStart set, only the start window's four panes are filled from pane 0, and the other
    // 16 channels are dropped.
    QTest::newRow("surplus channels dropped") << 0 << 20 << true << "1:0=0 1:1=1 1:2=2 1:3=3";
    // A start pane past the start window's last pane, 3, gives no slots at all.
    QTest::newRow("start beyond the last pane") << 4 << 3 << true << "";
}

void TestWallSceneRules::batchAssignment()
{
    QFETCH(int, startPane);
    QFETCH(int, channels);
    QFETCH(bool, onlyStart);
    QFETCH(QString, expected);
    // Window numbers 3, 2 (the start), 1 and 5 with 1, 4, 1 and 2 panes.
    const std::vector<WallBatchWnd> wnds = {{3, {0}}, {2, {0, 1, 2, 3}}, {1, {0}}, {5, {0, 1}}};
    QStringList got;
    // The second argument, 1, picks the start window by its index in wnds.
    for (const WallBatchSlot& s : BatchAssign(wnds, 1, startPane, channels, onlyStart))
        got << QStringLiteral("%1:%2=%3").arg(s.wnd).arg(s.pane).arg(s.channel);
    QCOMPARE(got.join(QLatin1Char(' ')), expected);
    QCOMPARE(ClampStream(2, 2), 1);
    // Stream 2 against 2 becomes 1, and stream 1 against 0 becomes 0, so the clamp does not go
    // negative here.
    QCOMPARE(ClampStream(1, 0), 0);
}

void TestWallSceneRules::ledFontSize_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // Overflow is the picked size minus the room left, so a negative value means room to spare,
    // for example 128 − 184 for two lines in 200.
    QTest::addColumn<int>("overflow");
    QTest::newRow("two lines in 200") << 200 << "a\rb" << 1 << 128 - 184;
    // Five lines do not fit even at index 0, and the positive overflow of 56 says by how much.
    QTest::newRow("five lines in 200") << 200 << "1\r2\r3\r4\r5" << 0 << 56;
    // Empty text still counts as one line.
    QTest::newRow("one line, empty text") << 500 << "" << 5 << 256 - 484;
    QTest::newRow("a trailing return adds a line") << 200 << "a\r" << 1 << 128 - 184;
    QTest::newRow("the largest size") << 1000 << "a" << 6 << 512 - 984;
}

void TestWallSceneRules::ledFontSize()
{
    QFETCH(int, height);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(int, overflow);
    int over = 0;
    QCOMPARE(PickLedFontSize(height, LedLineCount(text.toStdString()), 8, 0, over), index);
    QCOMPARE(over, overflow);
    bool valid = true;
    // Index 9 is past the sizes: LedFontPixels clears valid and still returns 96.
    QCOMPARE(LedFontPixels(9, &valid), 96);
    QVERIFY(!valid);
}

void TestWallSceneRules::ledGrowthAndOverlap()
{
    // Covers inclusive rows 100 to 299.
    const QRect led = rulesRect(0, 100, 400, 299);
    // Only the bottom edge moves: 299 + 56 = 355.
    QCOMPARE(GrowLedArea(led, 56, 1080, {}), rulesRect(0, 100, 400, 355));
    // The growth stops at an LED below, and at the wall's pixel height.
    QCOMPARE(GrowLedArea(led, 56, 1080, {rulesRect(0, 330, 400, 400)}).bottom(), 330);
    // 299 + 900 would pass the 1080-pixel wall, so the bottom stops on its last row, 1079.
    QCOMPARE(GrowLedArea(led, 900, 1080, {}).bottom(), 1079);
    // An LED above that already overlaps rows 100 to 120 leaves no room to grow, and the result is
    // empty.
    QVERIFY(GrowLedArea(led, 56, 1080, {rulesRect(0, 50, 400, 120)}).isEmpty());
    // A shared edge passes; one unit further overlaps.
    const QRect area = rulesRect(0, 0, 1000, 1000);
    QVERIFY(!LedOverlaps(area, {rulesRect(1000, 0, 2000, 1000)}));
    QVERIFY(LedOverlaps(area, {rulesRect(999, 0, 2000, 1000)}));
}

void TestWallSceneRules::pointSizeAndPreview()
{
    // The point size scales 96 by the preview height against the wall height. A 400 × 300 preview
    // of a 3840 × 2160 wall is limited by its width: 400 × 2160 / 3840 = 225 rows.
    QCOMPARE(LedPointSize(96, 3840, 2160, 400, 300, 2), 96.0 * 225 / 2160);
    // With only 100 rows available, the height is the limit instead.
    QCOMPARE(LedPointSize(96, 3840, 2160, 400, 100, 2), 96.0 * 100 / 2160);
    // A wall height of 0 gives 0.0.
    QCOMPARE(LedPointSize(96, 3840, 0, 400, 100, 2), 0.0);
    QRect out;
    // The wall's top left quarter maps to the top left quarter of the 400 × 225 drawn preview.
    // 1920 pixels give 200 and 1080 give 112.5, kept as 112.
    QVERIFY(PreviewRect(rulesRect(0, 0, 1919, 1079), 3840, 2160, 400, 300, 2, 2, out));
    QCOMPARE(out, QRect(0, 0, 200, 112));
    // A wall width of 0 makes PreviewRect return false.
    QVERIFY(!PreviewRect(rulesRect(0, 0, 10, 10), 0, 2160, 400, 300, 2, 2, out));
}

} // namespace wall_tst_wall_scene_rules

OMNILO_TEST_MAIN(wall_tst_wall_scene_rules::TestWallSceneRules)
#include "tst_wall_scene_rules.moc"
