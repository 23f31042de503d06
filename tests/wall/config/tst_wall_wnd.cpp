/*
 * Drives the wall grid widget and its cell panes through simulated presses, drags, drops, hovers
 * and service events against a demo site. It checks what the user sees (captions, spans, layout
 * positions, styles, messages) and what reaches the service (bind maps, output modes, scene-window
 * calls). Each test builds its own WallWnd and fills it through setWallInfo, which rebuilds the
 * cells; selecting, splicing and swapping then act on that cell set. initTestCase logs in once,
 * and init clears injected faults and recorded calls so counts and failures stay within one test.
 */
#include "wall/config/wall_cfg_pane.h"
#include "wall/config/wall_wnd.h"
#include "wall/scene/wall_grid.h"
#include "common/txt_err_code.h"

#include "device_records.h"
#include "../../tree/panel_probe.h"
#include "../wall_test_helpers.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace wall_tst_wall_wnd {

// The wall grid and its screen cells: numbering, binding, selecting, swapping, splicing and
// the scene windows they are saved as.
class TestWallWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void numbersScreensAndSkipsOutside();
    void ledStretches();
    void selection();
    void dragRectangleTakesBoundUncoveredCells();
    void spliceAndRestore();
    void spliceRefusals_data();
    void spliceRefusals();
    void swapModeExchangesChannels();
    void bindAllTakesFreeOutputsInRowOrder();
    void rebuildLeavesNoFormerState();

    void cellRefusesVideoAndBindsDecodingOutput();
    void cellRefusals();
    void cellStyle();
    void captionFollowsOutputState();

    void savesAndReadsBackSplicedWindow();
    void windowKindsAndModes();
    void failedDeleteAddsNothing();

private:
    WALL_ID addStoredWall(int rows, int columns, const std::map<long long, CHN_ID>& binds);
};

void TestWallWnd::initTestCase()
{
    // All tests share this logged-in demo site, whose DC wall already holds output 1; the bind
    // tests rely on that.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestWallWnd::init()
{
    // Without this, a FailNext or a call recorded by an earlier test would change this test's
    // counts.
    SvcTest::ClearFaults();
    SvcTest::ClearCalls();
}

WALL_ID TestWallWnd::addStoredWall(int rows, int columns, const std::map<long long, CHN_ID>& binds)
{
    // The counter gives each stored wall its own name within one run.
    static int serial = 0;
    CVideoWallInfo wall = WallRecord(rows, columns, binds);
    wall.name = "Grid Wall " + std::to_string(++serial);
    // Returns -1 when the service refuses the wall, so callers check for a positive id.
    if (CServiceManager::GetInstance()->VideoWallAddWall(wall) != 0)
        return -1;
    return wall.wallId;
}

void TestWallWnd::numbersScreensAndSkipsOutside()
{
    WallWnd grid(nullptr);
    // Screen 7 on four columns is row 1, column 2, since 7 - 1 = 1 * 4 + 2; screen 12 lands at row
    // 2, column 3 the same way.
    grid.setWallInfo(WallRecord(3, 4, {{7, WallDcOutput(0)}, {13, WallDcOutput(3)}, {0, WallDcOutput(4)}}));
    QCOMPARE(grid.cell(1, 2)->screenNo(), 7LL);
    QCOMPARE(grid.cell(1, 2)->caption(), WallDcCaption(0));
    QCOMPARE(grid.cell(2, 3)->screenNo(), 12LL);
    QVERIFY(!grid.cell(3, 0));
    // Screens 0 and 13 are no screens of a 3 x 4 wall.
    std::map<long long, CVideoWallBindInfo> binds;
    grid.getBindMap(binds);
    QCOMPARE(int(binds.size()), 1);
    QCOMPARE(grid.cell(0, 0)->caption(), QStringLiteral("Not Bound"));

    // A 40 × 40 wall shows only 36 × 36 panes, yet numbering still uses 40 columns, so screen 41
    // falls at row 1, column 0.
    grid.setWallInfo(WallRecord(40, 40, {{41, WallDcOutput(0)}}));
    QVERIFY(grid.cell(35, 35));
    QVERIFY(!grid.cell(36, 0));
    QCOMPARE(grid.cell(35, 35)->screenNo(), 35LL * 40 + 36);
    QCOMPARE(grid.cell(1, 0)->channel(), WallDcOutput(0));
    QCOMPARE(grid.findChildren<WallCfgPane*>().size(), 36 * 36);

    // Zero rows leave no panes at all.
    grid.setWallInfo(WallRecord(0, 4, {}));
    QVERIFY(grid.findChildren<WallCfgPane*>().isEmpty());
}

void TestWallWnd::ledStretches()
{
    WallWnd grid(nullptr);
    CVideoWallInfo wall = WallRecord(2, 3, {});
    // With irregularEdge set, inner rows stretch by screenHeight and inner columns by screenWidth,
    // while the last row and column use lastRowHeight and lastColWidth. Here the zero last row
    // height comes out as 1 and the zero screen width as 0.
    wall.irregularEdge = 1;
    wall.screenWidth = 0;
    wall.screenHeight = 1080;
    wall.lastColWidth = 960;
    wall.lastRowHeight = 0;
    grid.setWallInfo(wall);
    auto* layout = grid.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QCOMPARE((QList<int>{layout->rowStretch(0), layout->rowStretch(1)}), (QList<int>{1080, 1}));
    QCOMPARE((QList<int>{layout->columnStretch(0), layout->columnStretch(1), layout->columnStretch(2)}),
             (QList<int>{0, 0, 960}));
    // Without the flag every line counts alike, and lines of a former wall drop out.
    grid.setWallInfo(WallRecord(1, 2, {}));
    QCOMPARE((QList<int>{layout->rowStretch(0), layout->rowStretch(1), layout->columnStretch(1),
                         layout->columnStretch(2)}),
             (QList<int>{1, 0, 1, 0}));
}

void TestWallWnd::selection()
{
    WallWnd grid(nullptr);
    grid.setWallInfo(WallRecord(2, 2, {}));
    WallCfgPane* a = grid.cell(0, 0);
    WallCfgPane* b = grid.cell(0, 1);
    QSignalSpy changed(&grid, &WallWnd::select_changed);
    // A plain press replaces the selection and a Ctrl press toggles one cell. Each of the four
    // presses emits select_changed.
    WallPress(a);
    WallPress(b, Qt::ControlModifier);
    QCOMPARE(grid.selection(), (QList<WallCfgPane*>{a, b}));
    WallPress(a, Qt::ControlModifier);
    QCOMPARE(grid.selection(), QList<WallCfgPane*>{b});
    QVERIFY(!a->isSelected());
    WallPress(grid.cell(1, 1));
    QCOMPARE(grid.selection(), QList<WallCfgPane*>{grid.cell(1, 1)});
    QVERIFY(!b->isSelected());
    QCOMPARE(changed.count(), 4);
}

void TestWallWnd::dragRectangleTakesBoundUncoveredCells()
{
    WallWnd grid(nullptr);
    grid.setWallInfo(WallRecord(3, 3, {{1, WallDcOutput(0)}, {2, WallDcOutput(3)}, {5, WallDcOutput(4)},
                                       {6, WallDcOutput(5)}, {9, MakeChannelId(34, 1)}}));
    // Screens 5 and 6 spliced: 6 is hidden under 5.
    WallPress(grid.cell(1, 1));
    WallPress(grid.cell(1, 2), Qt::ControlModifier);
    grid.spliceScreens();
    QVERIFY(grid.cell(1, 2)->isCovered());

    QSignalSpy changed(&grid, &WallWnd::select_changed);
    // The rectangle spans all nine cells but takes only bound, uncovered ones: screens 1, 2, 5 and
    // 9. Screen 6 is covered, and 3, 4, 7 and 8 are unbound.
    WallDragCells(grid.cell(0, 0), grid.cell(2, 2));
    QCOMPARE(grid.selection(),
             (QList<WallCfgPane*>{grid.cell(0, 0), grid.cell(0, 1), grid.cell(1, 1), grid.cell(2, 2)}));
    QCOMPARE(changed.count(), 2); // the press, then the rectangle
    QVERIFY(!grid.dragging());

    // A drop on an unbound cell adds nothing; a drag from an unbound cell without a start is
    // logged and selects nothing more.
    WallDragCells(grid.cell(0, 0), grid.cell(2, 0));
    QCOMPARE(grid.selection(), QList<WallCfgPane*>{grid.cell(0, 0)});
    SvcTest::ClearLog();
    WallDragCells(grid.cell(2, 1), grid.cell(0, 1));
    QCOMPARE(grid.selection(), QList<WallCfgPane*>{grid.cell(2, 1)});
    // A press on an unbound cell sets no drag start, so the logged parameters show -1 for the
    // start row and column.
    QVERIFY(SvcTest::HasLogLine(3, "Invalid param (start row: -1, start col: -1, end row: 0, end col: 1)"));
}

void TestWallWnd::spliceAndRestore()
{
    WallWnd grid(nullptr);
    grid.setWallInfo(WallRecord(2, 2, {{1, WallDcOutput(0)}, {2, WallDcOutput(3)}, {3, WallDcOutput(4)},
                                       {4, WallDcOutput(5)}}));
    WallPress(grid.cell(1, 1));
    // The selection order is (1,1), (0,0), (1,0), (0,1), yet the top-left cell becomes the anchor
    // and its caption joins the channels in row order.
    for (auto pos : {std::make_pair(0, 0), std::make_pair(1, 0), std::make_pair(0, 1)})
        WallPress(grid.cell(pos.first, pos.second), Qt::ControlModifier);
    grid.spliceScreens();
    WallCfgPane* anchor = grid.cell(0, 0);
    QCOMPARE((QList<int>{anchor->spanColumns(), anchor->spanRows()}), (QList<int>{2, 2}));
    QCOMPARE(anchor->caption(), WallDcCaption(0) + "+" + WallDcCaption(3) + "+" + WallDcCaption(4) + "+"
                                    + WallDcCaption(5));
    QVERIFY(grid.selection().isEmpty());
    auto* layout = grid.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    // The anchor takes a 2 × 2 slot in the layout, so the covered panes give up their space.
    layout->getItemPosition(layout->indexOf(anchor), &row, &col, &rowSpan, &colSpan);
    QCOMPARE((QList<int>{row, col, rowSpan, colSpan}), (QList<int>{0, 0, 2, 2}));

    // A spliced cell's close button restores it; every channel stays.
    anchor->OnClose();
    QCOMPARE(anchor->spanColumns(), 1);
    QCOMPARE(anchor->caption(), WallDcCaption(0));
    QVERIFY(!grid.cell(1, 1)->isCovered());
    QCOMPARE(WallChannels(grid, 2, 2),
             (QList<CHN_ID>{WallDcOutput(0), WallDcOutput(3), WallDcOutput(4), WallDcOutput(5)}));
    // On a plain cell it unbinds.
    grid.cell(0, 1)->OnClose();
    QCOMPARE(grid.cell(0, 1)->caption(), QStringLiteral("Not Bound"));
    // Closing a plain cell also selects it, though the splice had cleared the selection.
    QCOMPARE(grid.selection(), QList<WallCfgPane*>{grid.cell(0, 1)});
}

void TestWallWnd::spliceRefusals_data()
{
    QTest::addColumn<QList<int>>("screens"); // selected in this order, 1-based on a 2 x 2 wall
    QTest::addColumn<QString>("message");
    QTest::newRow("L shape") << QList<int>{1, 2, 3} << QStringLiteral("Please select matrix of screen to splice.");
    QTest::newRow("unbound cell") << QList<int>{1, 4} << QStringLiteral("Please select screens bound to channels of same DC.");
    QTest::newRow("one cell") << QList<int>{1} << QStringLiteral("Please select more than one screen to splice.");
}

void TestWallWnd::spliceRefusals()
{
    QFETCH(QList<int>, screens);
    QFETCH(QString, message);
    MessageProbe messages;
    WallWnd grid(nullptr);
    // Screen 4 is left unbound for the refusal row that selects it.
    grid.setWallInfo(WallRecord(2, 2, {{1, WallDcOutput(0)}, {2, WallDcOutput(3)}, {3, WallDcOutput(4)}}));
    for (int i = 0; i < screens.size(); ++i)
        WallPress(grid.cell((screens[i] - 1) / 2, (screens[i] - 1) % 2), i ? Qt::ControlModifier : Qt::NoModifier);
    grid.spliceScreens();
    // Each refusal shows exactly one typed message and leaves the selection and the spans as they
    // were.
    QCOMPARE(messages.TakeTyped(), QStringList{QStringLiteral("0: ") + message});
    QCOMPARE(grid.selection().size(), screens.size());
    QCOMPARE(grid.cell(0, 0)->spanColumns(), 1);
}

void TestWallWnd::swapModeExchangesChannels()
{
    WallWnd grid(nullptr);
    CVideoWallInfo wall = WallRecord(2, 2, {{1, WallDcOutput(0)}, {4, WallDcOutput(3)}});
    wall.outputModeMap[1] = 5;
    grid.setWallInfo(wall);
    // In splice-editable mode a drag between two bound cells swaps their channels instead of
    // selecting.
    grid.setSpliceEditable(true);
    WallDragCells(grid.cell(0, 0), grid.cell(1, 1));
    // Only channels move. Screen numbers stay with the cells, and screen 1's output mode follows
    // its channel to screen 4.
    QCOMPARE(WallChannels(grid, 2, 2), (QList<CHN_ID>{WallDcOutput(3), -1, -1, WallDcOutput(0)}));
    QCOMPARE(grid.cell(0, 0)->screenNo(), 1LL);
    QCOMPARE(grid.cell(1, 1)->screenNo(), 4LL);
    QCOMPARE(grid.cell(1, 1)->caption(), WallDcCaption(0));
    std::map<long long, int> modes;
    grid.getOutputModeMap(modes);
    QCOMPARE(modes, (std::map<long long, int>{{4, 5}}));
    // Onto itself or an unbound cell nothing moves.
    WallDragCells(grid.cell(0, 0), grid.cell(0, 0));
    WallDragCells(grid.cell(0, 0), grid.cell(0, 1));
    QCOMPARE(WallChannels(grid, 2, 2), (QList<CHN_ID>{WallDcOutput(3), -1, -1, WallDcOutput(0)}));
}

void TestWallWnd::bindAllTakesFreeOutputsInRowOrder()
{
    WallWnd grid(nullptr);
    grid.setWallInfo(WallRecord(2, 2, {}));
    QSignalSpy bound(&grid, &WallWnd::bind_status_changed);
    // Output 1 is on the demo DC wall.
    grid.bindAll({WallDcOutput(1), WallDcOutput(0), WallDcOutput(3), WallDcOutput(4), WallDcOutput(5),
                  MakeChannelId(33, 2)});
    QCOMPARE(WallChannels(grid, 2, 2),
             (QList<CHN_ID>{WallDcOutput(0), WallDcOutput(3), WallDcOutput(4), WallDcOutput(5)}));
    QCOMPARE(bound.count(), 4);
    std::map<long long, CVideoWallBindInfo> binds;
    grid.getBindMap(binds);
    // Screen 3 is row 1, column 0, the third cell filled.
    QCOMPARE(binds[3].chnId, WallDcOutput(4));

    qint32 status = 0;
    grid.GetChannelStatus(WallDcOutput(3), status);
    QCOMPARE(status, 1);
    // unbindAll frees only this grid's outputs; output 1 stays bound through the demo wall.
    grid.unbindAll();
    grid.GetChannelStatus(WallDcOutput(3), status);
    QCOMPARE(status, 0);
    grid.GetChannelStatus(WallDcOutput(1), status);
    QCOMPARE(status, 1);
}

void TestWallWnd::rebuildLeavesNoFormerState()
{
    WallWnd grid(nullptr);
    grid.setWallInfo(WallRecord(
        3,
        3,
        {{1, WallDcOutput(0)}, {2, WallDcOutput(3)}, {3, WallDcOutput(4)}, {9, WallDcOutput(5)}}));
    // Swapped, spliced, selected, close buttons off: none of it may reach the next wall.
    grid.setSpliceEditable(true);
    WallDragCells(grid.cell(0, 0), grid.cell(2, 2));
    WallPress(grid.cell(0, 1));
    WallPress(grid.cell(0, 2), Qt::ControlModifier);
    grid.spliceScreens();
    QVERIFY(grid.cell(0, 2)->isCovered());
    WallPress(grid.cell(1, 1));
    grid.setSpliceEditable(false);

    // setWallInfo has to reset spans, covered and hidden flags, selection, layout positions and
    // the close-button setting together, because the loop below checks each of them on every cell.
    grid.setWallInfo(WallRecord(3, 3, {{3, WallDcOutput(0)}}));
    QVERIFY(grid.selection().isEmpty());
    auto* layout = grid.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const WallCfgPane* cell = grid.cell(r, c);
            const QString at = QStringLiteral("%1,%2").arg(r).arg(c);
            int row = -1, col = -1, rowSpan = 0, colSpan = 0;
            layout->getItemPosition(
                layout->indexOf(const_cast<WallCfgPane*>(cell)), &row, &col, &rowSpan, &colSpan);
            QVERIFY2((QList<int>{row, col, rowSpan, colSpan}) == (QList<int>{r, c, 1, 1}),
                     qPrintable(at));
            QVERIFY2((QList<long long>{cell->row(), cell->column(), cell->screenNo()}) ==
                         (QList<long long>{r, c, r * 3 + c + 1}),
                     qPrintable(at));
            QVERIFY2(cell->spanColumns() == 1 && cell->spanRows() == 1 && !cell->coversOthers(),
                     qPrintable(at));
            QVERIFY2(!cell->isCovered() && !cell->isHidden() && !cell->isSelected(),
                     qPrintable(at));
            QCOMPARE(cell->caption(),
                     r == 0 && c == 2 ? WallDcCaption(0) : QStringLiteral("Not Bound"));
        }
    }
    // Hovering shows the close button again, so the former wall's setSpliceEditable(false) did not
    // survive the rebuild.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(grid.cell(0, 2), &enter);
    QVERIFY(!grid.cell(0, 2)->findChild<QPushButton*>(QStringLiteral("CloseBtn3"))->isHidden());
}

void TestWallWnd::cellRefusesVideoAndBindsDecodingOutput()
{
    WallWnd grid(nullptr);
    grid.setWallInfo(WallRecord(1, 2, {}));
    WallCfgPane* cell = grid.cell(0, 1);
    // Acceptance depends only on the mime data's type and lNodeType properties.
    const auto enterAccepted = [cell](int type, int nodeType) {
        QMimeData data;
        data.setProperty("type", type);
        data.setProperty("lNodeType", nodeType);
        QDragEnterEvent enter(QPoint(3, 3), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &enter);
        return enter.isAccepted();
    };
    QVERIFY(!enterAccepted(1002, 8));
    QVERIFY(enterAccepted(1002, 16));
    QVERIFY(enterAccepted(1001, 0));
    QVERIFY(!enterAccepted(1004, 16));

    // After a drop the selection moves to the dropped cell, and exactly one bind signal is
    // emitted.
    WallPress(grid.cell(0, 0));
    QSignalSpy bound(&grid, &WallWnd::bind_status_changed);
    WallDropNode(cell, 16, WallDcOutput(0));
    QCOMPARE(cell->channel(), WallDcOutput(0));
    QVERIFY(cell->isBound());
    QCOMPARE(grid.selection(), QList<WallCfgPane*>{cell});
    QCOMPARE(bound.count(), 1);
}

void TestWallWnd::cellRefusals()
{
    MessageProbe messages;
    WallWnd grid(nullptr);
    grid.setWallInfo(WallRecord(1, 3, {{1, WallDcOutput(0)}}));
    // Bound on this wall, and bound on the demo DC wall.
    WallDropNode(grid.cell(0, 1), 16, WallDcOutput(0));
    WallDropNode(grid.cell(0, 2), 16, WallDcOutput(1));
    QCOMPARE(messages.Take(), (QStringList{QStringLiteral("This channel has been bound to a screen."),
                                           QStringLiteral("This channel has been bound to a screen.")}));
    QCOMPARE(grid.cell(0, 1)->channel(), CHN_ID(-1));
    QCOMPARE(grid.selection(), QList<WallCfgPane*>{grid.cell(0, 2)});

    // With this record's extra argument the drop is refused with a resolution prompt, and nothing
    // is bound.
    grid.setWallInfo(WallRecord(1, 1, {}, WALL_KIND_DC, 27));
    WallDropNode(grid.cell(0, 0), 16, WallDcOutput(3));
    QCOMPARE(messages.TakeTyped(), QStringList{QStringLiteral("0: Please select resolution.")});
    QCOMPARE(grid.cell(0, 0)->channel(), CHN_ID(-1));
    // Several cells selected: the grid asks for one.
    grid.setWallInfo(WallRecord(1, 2, {}));
    WallPress(grid.cell(0, 0));
    WallPress(grid.cell(0, 1), Qt::ControlModifier);
    // Binding needs exactly one selected cell.
    grid.bindChannel(true, WallDcOutput(3));
    QCOMPARE(messages.Take(), QStringList{QStringLiteral("Please select one screen.")});
}

void TestWallWnd::cellStyle()
{
    WallWnd grid(nullptr);
    grid.setWallInfo(WallRecord(1, 2, {{1, WallDcOutput(0)}}));
    WallPress(grid.cell(0, 0));
    const auto sheet = [&grid](int col) { return grid.cell(0, col)->findChild<WallGrid*>(QStringLiteral("frame"))->styleSheet(); };
    // The selected pane gets a 2px #ff9933 border and a lighter background than the unselected
    // one.
    QCOMPARE(sheet(0), QStringLiteral("WallGrid{border: 2px solid #ff9933; background-color: #1b2738;}"));
    QCOMPARE(sheet(1), QStringLiteral("WallGrid{border: 1px solid #000000; background-color: #18212e;}"));
    auto* label = grid.cell(0, 0)->findChild<QLabel*>(QStringLiteral("label_textcolor"));
    QCOMPARE(label->toolTip(), WallDcCaption(0));
    // A cell's own frame draws no split lines.
    QVERIFY(!grid.cell(0, 0)->findChild<WallGrid*>()->splitLines());

    // Hovering a bound cell offers its close button, unless swap mode is off.
    const auto hoverClose = [](WallCfgPane* cell) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(cell, &enter);
        return cell->findChild<QPushButton*>(QStringLiteral("CloseBtn3"));
    };
    QPushButton* close = hoverClose(grid.cell(0, 0));
    QVERIFY(close && !close->isHidden());
    QVERIFY(!hoverClose(grid.cell(0, 1))); // unbound: no overlay
    grid.setSpliceEditable(false);
    QVERIFY(close->isHidden());
    // On a new wall where swap mode is turned off before any hover, the button is hidden from the
    // start.
    grid.setWallInfo(WallRecord(1, 1, {{1, WallDcOutput(0)}}));
    grid.setSpliceEditable(false);
    QVERIFY(hoverClose(grid.cell(0, 0))->isHidden());
}

void TestWallWnd::captionFollowsOutputState()
{
    // With this device state both captions read Channel Offline, and the splice keeps that caption
    // on the anchor.
    QVERIFY(SvcTest::SetDeviceState(kWallDc, 1));
    WallWnd grid(nullptr);
    grid.setWallInfo(WallRecord(1, 2, {{1, WallDcOutput(0)}, {2, WallDcOutput(3)}}));
    QCOMPARE(grid.cell(0, 0)->caption(), QStringLiteral("Channel Offline"));
    WallPress(grid.cell(0, 0));
    WallPress(grid.cell(0, 1), Qt::ControlModifier);
    grid.spliceScreens();
    QCOMPARE(grid.cell(0, 0)->caption(), QStringLiteral("Channel Offline"));

    QVERIFY(SvcTest::SetDeviceState(kWallDc, 0));
    CEventBean event;
    event.eventType = 41;
    // The state change reaches the grid only through the injected event. The caption may update
    // after the flush, so QTRY_COMPARE retries until the anchor shows both captions joined.
    SvcTest::InjectEvent(2, event);
    SvcTest::FlushEvents();
    QTRY_COMPARE(grid.cell(0, 0)->caption(), WallDcCaption(0) + "+" + WallDcCaption(3));
    QCOMPARE(grid.cell(0, 1)->caption(), WallDcCaption(3));
}

void TestWallWnd::savesAndReadsBackSplicedWindow()
{
    const WALL_ID id = addStoredWall(2, 2, {{1, WallDcOutput(0)}, {2, WallDcOutput(3)}});
    QVERIFY(id > 0);
    CVideoWallInfo wall;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetWall(id, wall), 0);
    {
        WallWnd grid(nullptr);
        grid.setWallInfo(wall);
        // The wall has no stored windows yet, so the save deletes nothing and adds the one spliced
        // window in a single batch call.
        grid.loadSpliceWnds();
        WallPress(grid.cell(0, 0));
        WallPress(grid.cell(0, 1), Qt::ControlModifier);
        grid.spliceScreens();
        SvcTest::ClearCalls();
        grid.saveSpliceWnds(id, 1);
        QCOMPARE(SvcTest::CountCalls("VideoWallDelSceneWnd"), 0);
        QCOMPARE(SvcTest::CountCalls("VideoWallAddSceneWnds"), 1);
    }
    std::list<CVideoWallSceneWndBean> stored;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetSceneWndList(id, stored), 0);
    QCOMPARE(int(stored.size()), 1);
    // The stored area covers two screens of 10080 units each and carries the anchor's channel as
    // its output.
    QCOMPARE(stored.front().area, QRect(QPoint(0, 0), QPoint(20160, 10080)));
    QCOMPARE(stored.front().output, qlonglong(WallDcOutput(0)));

    // Read back: spliced two screens wide; saved as it stands, nothing goes to the library.
    WallWnd grid(nullptr);
    grid.setWallInfo(wall);
    grid.loadSpliceWnds();
    QCOMPARE((QList<int>{grid.cell(0, 0)->spanColumns(), grid.cell(0, 0)->spanRows()}), (QList<int>{2, 1}));
    SvcTest::ClearCalls();
    // An unchanged reloaded grid matches the stored windows and makes no service calls, and its
    // saved list keeps the stored id.
    grid.saveSpliceWnds(id, 1);
    QCOMPARE(SvcTest::CountCalls("VideoWallDelSceneWnd") + SvcTest::CountCalls("VideoWallAddSceneWnds"), 0);
    const std::list<CVideoWallSceneWndInfo> saved = grid.getSpliceWnds();
    QCOMPARE(int(saved.size()), 1);
    QCOMPARE(saved.front().wndId, stored.front().wndId);
}

void TestWallWnd::windowKindsAndModes()
{
    // Mode 2 only records; a DX wall's windows carry its decoder.
    WallWnd grid(nullptr);
    CVideoWallInfo wall = WallRecord(1, 2, {{1, MakeChannelId(8, 0)}, {2, MakeChannelId(8, 1)}}, WALL_KIND_DX);
    wall.decoderId = 8;
    grid.setWallInfo(wall);
    CVideoWallSceneWndBean beyond; // reaches past the wall's columns
    beyond.area = QRect(QPoint(0, 0), QPoint(30240, 10080));
    // A window reaching column 3 of a two-column wall is ignored, so no splice appears.
    grid.setSpliceWnds({beyond});
    QCOMPARE(grid.cell(0, 0)->spanColumns(), 1);
    SvcTest::ClearCalls();
    // With mode 2, saving makes no service call. Each cell then becomes a one-screen window,
    // numbered 1 and 2, with the decoder id as its output.
    grid.saveSpliceWnds(3, 2);
    QVERIFY(SvcTest::Calls().empty());
    const std::list<CVideoWallSceneWndInfo> wnds = grid.getSpliceWnds();
    QCOMPARE(int(wnds.size()), 2);
    for (const CVideoWallSceneWndInfo& w : wnds)
        QCOMPARE(w.output, 8LL);
    QCOMPARE((QList<int>{wnds.front().wndNo, wnds.back().wndNo}), (QList<int>{1, 2}));
}

void TestWallWnd::failedDeleteAddsNothing()
{
    MessageProbe messages;
    const WALL_ID id = addStoredWall(1, 2, {{1, WallDcOutput(4)}, {2, WallDcOutput(5)}});
    CVideoWallInfo wall;
    CServiceManager::GetInstance()->VideoWallGetWall(id, wall);
    WallWnd grid(nullptr);
    grid.setWallInfo(wall);
    // The first save stores two one-screen windows, and the reload takes their ids. Splicing then
    // makes both obsolete, so the next save has to delete before it adds.
    grid.saveSpliceWnds(id, 1); // two one-screen windows
    grid.reloadSceneWnds();
    WallPress(grid.cell(0, 0));
    WallPress(grid.cell(0, 1), Qt::ControlModifier);
    grid.spliceScreens();
    // The delete fails with code 8, so the add is skipped and that code's error text is shown.
    SvcTest::FailNext("VideoWallDelSceneWnd", 8);
    SvcTest::ClearCalls();
    // Earlier messages are dropped so only the message from this save is compared.
    messages.Take();
    grid.saveSpliceWnds(id, 1);
    QCOMPARE(SvcTest::CountCalls("VideoWallAddSceneWnds"), 0);
    QCOMPARE(messages.Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(8)});
}

} // namespace wall_tst_wall_wnd

OMNILO_TEST_MAIN(wall_tst_wall_wnd::TestWallWnd)
#include "tst_wall_wnd.moc"
