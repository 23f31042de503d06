// The motion search grid: cell sizes, clicks and drags on the cells, what reaches the
// renderer and in which order, and panes too small for a cell.
#include "playback/c_smart_search.h"

#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"

#include "test_support.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QtTest>

namespace playback_tst_c_smart_search {

namespace {

// The pane handle is given to the bar and to the grid, and it leads the arguments of every
// recorded call.
const N_HWND kPane = 4242;

// A pane's status with its bar and strip, as the grid reads it.
struct PaneStatus
{
    // Members are built in declaration order: the frame owns the bar and the strip, and the bean
    // is built last, from both.
    QWidget frame;
    VideoPlayCtrl* bar = new VideoPlayCtrl(kPane, &frame);
    VideoPlayStatus* strip = new VideoPlayStatus(&frame);
    VideoPlayStatusBean bean{bar, strip};

    // Playing means a record play type and channel 1; idle means channel -1, which the grid treats
    // as no playing channel.
    void play(bool playing)
    {
        bean.playStatus.playType = playing ? PLAY_TYPE_RECORD : PLAY_TYPE_IDLE;
        bean.playStatus.channel = playing ? 1 : -1;
    }
};

// Keeps only the named operations, in the order they were recorded.
std::vector<std::string> callsOf(std::initializer_list<const char*> ops)
{
    std::vector<std::string> out;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        for (const char* op : ops) {
            if (call.op == op)
                out.push_back(call.op);
        }
    }
    return out;
}

int cellAt(CSmartSearch& grid, int row, int column)
{
    // Cells are stored row by row.
    return grid.getSmartArea()[row * kSmartGridColumns + column];
}

} // namespace

class TstCSmartSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::FreshSite(SvcTest::Site::Fixture); }
    void init();

    void freshGridIsTheWholePicture();
    void cellSize_data();
    void cellSize();
    void clickFlipsAndDragPaintsTheBlock();
    void pressWithoutPlayingChannelFlipsNothingButReleasePushes();
    void movesNotSentInDigitalZoom();
    void gridIsPushedBeforeTheArea();
    void tinyPaneDoesNotCrash();
    void allAreaAndEmpty();

private:
    std::unique_ptr<PaneStatus> m_pane;
    std::unique_ptr<CSmartSearch> m_grid;
};

// Each test gets a fresh pane and grid; the recorded calls are cleared after setup, so only the
// test's own calls count.
void TstCSmartSearch::init()
{
    m_pane = std::make_unique<PaneStatus>();
    m_grid = std::make_unique<CSmartSearch>();
    m_grid->setPlayWindow(&m_pane->bean, kPane);
    m_pane->play(true);
    SvcTest::ClearCalls();
}

void TstCSmartSearch::freshGridIsTheWholePicture()
{
    for (int i = 0; i < CSmartSearch::kCells; ++i)
        QCOMPARE(m_grid->getSmartArea()[i], 1);
    QVERIFY(!m_grid->isAreaEmpty());
    QVERIFY(!m_grid->smartAreaMode());
}

void TstCSmartSearch::cellSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    // A width change of one pixel gives a different cell width, and a 5 × 5 pane still gets
    // 1-pixel cells.
    QTest::newRow("1001 wide") << 1001 << 360 << 46 << 20;
    QTest::newRow("1000 wide") << 1000 << 361 << 45 << 20;
    QTest::newRow("5 x 5") << 5 << 5 << 1 << 1;
}

void TstCSmartSearch::cellSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    // Corners are inclusive, so the far corner is the size minus 1; the grid also sends the pane's
    // corners to the renderer.
    m_grid->setPaneRect(QPoint(0, 0), QPoint(width - 1, height - 1));
    QCOMPARE(m_grid->cellWidth(), cellWidth);
    QCOMPARE(m_grid->cellHeight(), cellHeight);
    const std::string rect = std::to_string(kPane) + ",0 0 " + std::to_string(width - 1) + ' '
                             + std::to_string(height - 1);
    QCOMPARE(SvcTest::Calls().back().op, std::string("AvCirSmartPaneCoord"));
    QCOMPARE(SvcTest::Calls().back().args, rect);
}

void TstCSmartSearch::clickFlipsAndDragPaintsTheBlock()
{
    m_grid->setPaneRect(QPoint(0, 0), QPoint(439, 359)); // cells of 20 x 20
    // A press flips the cell at once; releasing inside the same cell leaves it flipped and its
    // neighbours untouched.
    m_grid->mousePress(QPoint(45, 25));                  // row 1, column 2
    QCOMPARE(cellAt(*m_grid, 1, 2), 0);
    m_grid->mouseRelease(QPoint(47, 27));
    QCOMPARE(cellAt(*m_grid, 1, 2), 0);
    QCOMPARE(cellAt(*m_grid, 1, 3), 1);

    // A drag from a marked cell cuts the whole block out; past the pane it stops at the edge.
    m_grid->mousePress(QPoint(205, 205)); // row 10, column 10
    // The release lies beyond the pane, so the block stops at the last row and column.
    m_grid->mouseRelease(QPoint(900, 900));
    for (int row = 0; row < kSmartGridRows; ++row) {
        for (int column = 0; column < kSmartGridColumns; ++column) {
            const bool cut = (row >= 10 && column >= 10) || (row == 1 && column == 2);
            QCOMPARE(cellAt(*m_grid, row, column), cut ? 0 : 1);
        }
    }
    // Dragging back from a cut cell adds the block with the press cell's new value.
    m_grid->mousePress(QPoint(215, 215));
    // The press cell (10, 10) was cut, so it becomes 1 and the block up to the clamped corner (0,
    // 0) takes that value; (11, 11) stays cut.
    m_grid->mouseRelease(QPoint(-5, -5));
    QCOMPARE(cellAt(*m_grid, 0, 0), 1);
    QCOMPARE(cellAt(*m_grid, 1, 2), 1);
    QCOMPARE(cellAt(*m_grid, 10, 10), 1);
    QCOMPARE(cellAt(*m_grid, 11, 11), 0);
    // Each of the three releases sends the pane status once.
    const std::vector<std::string> pushed = callsOf({"AvSetSmartPaneStatus"});
    QCOMPARE(int(pushed.size()), 3);
}

void TstCSmartSearch::pressWithoutPlayingChannelFlipsNothingButReleasePushes()
{
    m_grid->setPaneRect(QPoint(0, 0), QPoint(439, 359));
    m_pane->play(false);
    // Cleared again so that setPaneRect's coordinate call is not counted.
    SvcTest::ClearCalls();
    m_grid->mousePress(QPoint(45, 25));
    QCOMPARE(cellAt(*m_grid, 1, 2), 1);
    QCOMPARE(SvcTest::CountCalls("AvMouseLBtnDown"), 0);
    m_grid->mouseRelease(QPoint(45, 25));
    QCOMPARE(cellAt(*m_grid, 1, 2), 1);
    // Without a playing channel the release still sends the button-up, the pane status and the
    // area, once each.
    QCOMPARE(SvcTest::CountCalls("AvMouseLBtnUp"), 1);
    QCOMPARE(SvcTest::CountCalls("AvSetSmartPaneStatus"), 1);
    QCOMPARE(SvcTest::CountCalls("AvSetSmartArea"), 1);
}

void TstCSmartSearch::movesNotSentInDigitalZoom()
{
    // Moves reach the renderer only in smart area mode and only while digital zoom is 0.
    m_grid->setSmartAreaMode(true);
    m_grid->mouseMove(QPoint(10, 10));
    QCOMPARE(SvcTest::CountCalls("AvMouseMove"), 1);
    m_pane->bean.playStatus.digitalZoom = 1;
    m_grid->mouseMove(QPoint(12, 12));
    QCOMPARE(SvcTest::CountCalls("AvMouseMove"), 1);
    m_grid->setSmartAreaMode(false);
    m_pane->bean.playStatus.digitalZoom = 0;
    m_grid->mouseMove(QPoint(14, 14));
    QCOMPARE(SvcTest::CountCalls("AvMouseMove"), 1);
}

void TstCSmartSearch::gridIsPushedBeforeTheArea()
{
    QSignalSpy drawing(m_grid.get(), &CSmartSearch::smartarea_draw);
    // Opening with false emits the draw signal but sends nothing; opening with true sends the pane
    // status before the area.
    m_grid->openSmartAreaDraw(false);
    QCOMPARE(SvcTest::Calls().size(), size_t(0));
    m_grid->openSmartAreaDraw(true);
    QCOMPARE(drawing.count(), 2);
    const std::vector<std::string> order = callsOf({"AvSetSmartPaneStatus", "AvSetSmartArea"});
    QCOMPARE(order, (std::vector<std::string>{"AvSetSmartPaneStatus", "AvSetSmartArea"}));
    // After the handle and a comma come 396 characters, one per cell; the area call adds the mode
    // flag, 0 while smart area mode is off.
    const std::string grid = SvcTest::Calls().front().args.substr(std::to_string(kPane).size() + 1);
    QCOMPARE(grid, std::string(396, '1'));
    QCOMPARE(SvcTest::Calls().back().args, std::to_string(kPane) + ",0," + std::string(396, '1'));
}

void TstCSmartSearch::tinyPaneDoesNotCrash()
{
    // A press left of or above the pane (a drag that started outside) flips no cell.
    m_grid->setPaneRect(QPoint(0, 0), QPoint(439, 359));
    // A press left of the pane flips nothing.
    m_grid->mousePress(QPoint(-30, 25));
    QCOMPARE(std::count(m_grid->getSmartArea(), m_grid->getSmartArea() + CSmartSearch::kCells, 1),
             long(CSmartSearch::kCells));

    m_grid->setPaneRect(QPoint(0, 0), QPoint(4, 4));
    // In a 5 × 5 pane the cells are 1 pixel, so (4, 4) is the last cell inside it; the release at
    // (9, 9) stops there, and (5, 5) stays marked.
    m_grid->mousePress(QPoint(4, 4));
    QCOMPARE(cellAt(*m_grid, 4, 4), 0);
    m_grid->mouseMove(QPoint(3, 3));
    m_grid->mouseRelease(QPoint(9, 9));
    QCOMPARE(cellAt(*m_grid, 4, 4), 0);
    QCOMPARE(cellAt(*m_grid, 5, 5), 1);
}

void TstCSmartSearch::allAreaAndEmpty()
{
    m_grid->setSmartAreaMode(true);
    m_grid->setAllArea(false);
    QVERIFY(m_grid->isAreaEmpty());
    // The middle field is 1 here, where smart area mode is on.
    QCOMPARE(SvcTest::Calls().back().args, std::to_string(kPane) + ",1," + std::string(396, '0'));
    m_grid->setAllArea(true);
    QVERIFY(!m_grid->isAreaEmpty());
    m_grid->mousePress(QPoint(0, 0));
    // The rectangle is taken from the two corners: left -10 and right 0 from the x values, top 0
    // and bottom 30 from the y values.
    m_grid->setDrawRect(QPoint(-10, 30));
    QCOMPARE(SvcTest::Calls().back().op, std::string("AvSetDrawWndSize"));
    QCOMPARE(SvcTest::Calls().back().args, std::to_string(kPane) + ",-10 0 0 30");
}

} // namespace playback_tst_c_smart_search

OMNILO_TEST_MAIN(playback_tst_c_smart_search::TstCSmartSearch)
#include "tst_c_smart_search.moc"
