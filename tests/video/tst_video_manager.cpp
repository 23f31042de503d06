// The pane grid: panes created by layout, registered with the library, selected,
// maximised, swapped, closed and described as a view.
#include "pane_fixture.h"

#include "video/screen_state_queue.h"
#include "video/layout_manager.h"
#include "video/video_manager.h"
#include "test_main.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace video_tst_video_manager {

using namespace PaneFixture;

namespace {

// A grid whose own double-click slot takes the panes' double clicks, as the playback grid's.
class BlockingGrid : public VideoManager
{
    Q_OBJECT
public slots:
    // derivedGridReceivesDoubleClicks shows a pane's double click lands here instead of in the
    // base handling, so the grid never maximises.
    void OnDoubleClickPane(int pane) { blocked.append(pane); }

public:
    QList<int> blocked;
};

// Pane(i) is null for a slot whose pane has not been made yet, so this counts made panes up to
// kMaxPanes.
int CreatedPanes(const VideoManager& grid)
{
    int n = 0;
    for (int i = 0; i < VideoManager::kMaxPanes; ++i)
        n += grid.Pane(i) ? 1 : 0;
    return n;
}

// Counts only made panes that are visible; isVisible is false whenever the grid itself is not
// shown.
int ShownPanes(const VideoManager& grid)
{
    int n = 0;
    for (int i = 0; i < VideoManager::kMaxPanes; ++i)
        n += grid.Pane(i) && grid.Pane(i)->isVisible() ? 1 : 0;
    return n;
}

// Reads the row, column and spans of the pane's item in the grid's layout named "gridLayout".
LayoutCell CellOf(const VideoManager& grid, QWidget* pane)
{
    auto* layout = grid.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    LayoutCell c;
    layout->getItemPosition(layout->indexOf(pane), &c.row, &c.column, &c.rowSpan, &c.columnSpan);
    return c;
}

// The play runs off the UI thread, so the status is polled until it turns live.
void PlayAndWait(VideoPlay* pane, CHN_ID channel)
{
    pane->PlayLive(channel, STREAM_AUTO);
    QTRY_COMPARE(pane->PlayStatus().playType, int(PLAY_TYPE_LIVE));
}

} // namespace

class TestVideoManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initByScreen_data();
    void initByScreen();
    void panesLeftOutStayHiddenWhenShownLater();
    void biggerLayoutCreatesAndRegistersPanes();
    void panesMadeAheadStayHiddenUntilPlaced();
    void invalidAndRepeatedLayouts();
    void selectionFollowsTheLayout();
    void doubleClickMaximisesAndRestores();
    void doubleClickOnSinglePaneLayout();
    void derivedGridReceivesDoubleClicks();
    void pickTargetPane();
    void swapMovesWidgetsCellsAndSelection();
    void currentView();
    void closeAll();

private:
    std::unique_ptr<VideoManager> NewGrid(int screen = 0, bool live = true, int panes = 0);
};

void TestVideoManager::init()
{
    FreshSite();
    SvcTest::ClearLog();
}

std::unique_ptr<VideoManager> TestVideoManager::NewGrid(int screen, bool live, int panes)
{
    auto grid = std::make_unique<VideoManager>();
    grid->resize(800, 600);
    // Shown before Init, unlike panesLeftOutStayHiddenWhenShownLater, which covers the other
    // order.
    grid->show();
    grid->Init(screen, live, panes);
    ScreenStateQueue::Instance().Flush(); // its default layout's, before a test clears the calls
    return grid;
}

void TestVideoManager::initByScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("panes");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("created");
    QTest::addColumn<int>("shown");
    // Screen 9 gets a single-pane layout (0); live and alarm screens default to layout 3 with 4
    // panes; a playback grid asked for 16 makes all 16 but shows only layout 3's four.
    QTest::newRow("face live") << 9 << true << 0 << 0 << 1 << 1;
    QTest::newRow("live view") << 0 << true << 0 << 3 << 4 << 4;
    QTest::newRow("alarm view") << 5 << true << 0 << 3 << 4 << 4;
    QTest::newRow("playback") << 1 << false << 16 << 3 << 16 << 4;
}

void TestVideoManager::initByScreen()
{
    QFETCH(int, screen);
    QFETCH(bool, live);
    QFETCH(int, panes);
    QFETCH(int, layout);
    QFETCH(int, created);
    QFETCH(int, shown);
    SvcTest::ClearCalls();
    auto grid = NewGrid(screen, live, panes);
    QCOMPARE(grid->CurrentLayout(), layout);
    QCOMPARE(CreatedPanes(*grid), created);
    QCOMPARE(ShownPanes(*grid), shown);
    QCOMPARE(grid->Pane(0)->IsLive(), live);
    QCOMPARE(grid->Pane(0)->ScreenId(), screen);
    // With nothing selected, every placed pane has the normal frame style.
    QCOMPARE(grid->Pane(0)->styleSheet(), QLatin1String(VideoManager::NormalFrameStyle()));
    // Placed into the grid, the picture area keeps the handle the library draws into.
    QCOMPARE(N_HWND(grid->Pane(0)->findChild<QWidget*>(QStringLiteral("oVideoPlayArea"))->winId()),
             grid->Pane(0)->GetPlayHwnd());
    QCOMPARE(grid->Pane(0)->parentWidget(), static_cast<QWidget*>(grid.get()));
    // The library's last layout call carries "screen,layout".
    QCOMPARE(ArgsOf("AvSetLayout").back(), QStringLiteral("%1,%2").arg(screen).arg(layout).toStdString());
}

void TestVideoManager::panesLeftOutStayHiddenWhenShownLater()
{
    // As a page builds its grid: made before the grid first shows.
    VideoManager grid;
    // Init runs before the first show, as a page builds it; the 12 panes outside layout 3 must not
    // appear when the grid is shown.
    grid.Init(1, false, 16);
    grid.resize(800, 600);
    grid.show();
    QCOMPARE(ShownPanes(grid), 4);
}

void TestVideoManager::biggerLayoutCreatesAndRegistersPanes()
{
    auto grid = NewGrid();
    grid->SetPaneLayout(LAYOUT_16);
    QCOMPARE(CreatedPanes(*grid), 16);
    ScreenStateQueue::Instance().Flush();
    SvcTest::ClearCalls();
    // The 48 new panes fill an 8-wide grid: pane i sits at row i/8, column i%8, so pane 17 is at
    // row 2, column 1.
    grid->SetPaneLayout(LAYOUT_64);
    QCOMPARE(CreatedPanes(*grid), 64);
    QCOMPARE(ShownPanes(*grid), 64);
    for (int i = 16; i < 64; ++i) {
        QCOMPARE(grid->Pane(i)->PaneIndex(), i);
        QCOMPARE(CellOf(*grid, grid->Pane(i)), (LayoutCell{i / 8, i % 8, 1, 1}));
    }
    // All new panes are registered in a single call for screen 0; the 64-pane layout is code 20 to
    // the library, and the saved screen state is written only when the queue is flushed.
    QCOMPARE(ArgsOf("AvSetScreenWnd"), std::vector<std::string>{"0"});
    ScreenStateQueue::Instance().Flush();
    QCOMPARE(ArgsOf("SetLastScreenState"), std::vector<std::string>{"0,20,-1"});
    QCOMPARE(ArgsOf("AvSetLayout"), std::vector<std::string>{"0,20"});

    // Going back only hides: no pane is created or registered again.
    SvcTest::ClearCalls();
    // Shrinking hides panes 4 to 63 and registers nothing.
    grid->SetPaneLayout(LAYOUT_4);
    QCOMPARE(SvcTest::CountCalls("AvSetScreenWnd"), 0);
    QCOMPARE(ShownPanes(*grid), 4);
    QVERIFY(grid->Pane(63)->isHidden());
}

void TestVideoManager::panesMadeAheadStayHiddenUntilPlaced()
{
    auto grid = NewGrid(0, true, 4);
    grid->SetPaneLayout(LAYOUT_4);
    // Panes are made over later event-loop turns; the loop stops once at least 7 exist but not all
    // 64, so the switch to 9 happens mid-creation.
    grid->CreatePanesAhead();
    // A switch while they are being made places the ones it needs.
    for (int turn = 0; turn < 1000 && CreatedPanes(*grid) < 7; ++turn)
        QCoreApplication::processEvents();
    QVERIFY(CreatedPanes(*grid) >= 7);
    QVERIFY(CreatedPanes(*grid) < 64);
    grid->SetPaneLayout(LAYOUT_9);
    // Panes made after the switch stay hidden, even across a hide and show of the grid.
    QCOMPARE(ShownPanes(*grid), 9);
    QTRY_COMPARE(CreatedPanes(*grid), 64);
    QCOMPARE(ShownPanes(*grid), 9);
    QVERIFY(grid->Pane(63)->isHidden());
    grid->hide();
    grid->show();
    QCOMPARE(ShownPanes(*grid), 9);

    SvcTest::ClearCalls();
    grid->SetPaneLayout(LAYOUT_64);
    QCOMPARE(ShownPanes(*grid), 64);
    QCOMPARE(CellOf(*grid, grid->Pane(63)), (LayoutCell{7, 7, 1, 1}));
    QCOMPARE(SvcTest::CountCalls("AvSetScreenWnd"), 0); // registered when the last was made
}

void TestVideoManager::invalidAndRepeatedLayouts()
{
    auto grid = NewGrid();
    SvcTest::ClearCalls();
    grid->SetPaneLayout(LAYOUT_M_N);
    // LAYOUT_M_N is logged as 21 at level 3 and rejected: the layout stays 3, no pane is added and
    // no library call is made.
    QVERIFY(SvcTest::HasLogLine(3, "Invalid layout [21]"));
    // The line names the grid's source as the system records it.
    bool named = false;
    // The last matching line decides, and its file must be the grid's source as the system records
    // it.
    for (const SvcTest::LogLine& line : SvcTest::LogLines())
        if (line.text == "Invalid layout [21]")
            named = line.file == "code/UI/video_manager";
    QVERIFY(named);
    QCOMPARE(grid->CurrentLayout(), 3);
    QCOMPARE(CreatedPanes(*grid), 4);
    QCOMPARE(SvcTest::Calls().size(), size_t(0));

    // The current layout again changes nothing, not even a maximised pane.
    grid->OnDoubleClickPane(2);
    SvcTest::ClearCalls();
    grid->SetPaneLayout(LAYOUT_4);
    // Re-applying layout 4 while pane 2 is maximised neither restores nor calls the library.
    QVERIFY(grid->IsMaximised());
    QCOMPARE(ShownPanes(*grid), 1);
    QCOMPARE(SvcTest::CountCalls("AvSetLayout"), 0);

    // Another layout leaves the maximised state.
    grid->SetPaneLayout(LAYOUT_9);
    QVERIFY(!grid->IsMaximised());
    QCOMPARE(ShownPanes(*grid), 9);
}

void TestVideoManager::selectionFollowsTheLayout()
{
    auto grid = NewGrid();
    grid->SetPaneLayout(LAYOUT_4); // no change: nothing is selected yet
    grid->SetPaneLayout(LAYOUT_16);
    QCOMPARE(grid->SelectedPane(), -1);
    // Layout changes with nothing selected keep the selection at -1.
    grid->SetPaneLayout(LAYOUT_4);
    QCOMPARE(grid->SelectedPane(), -1);

    grid->SetPaneLayout(LAYOUT_16);
    QSignalSpy refreshed(grid.get(), &VideoManager::sel_pane_refresh);
    // A click selects pane 10, signals a refresh once and gives it the selected style.
    emit grid->Pane(10)->click_pane(10);
    QCOMPARE(grid->SelectedPane(), 10);
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(grid->Pane(10)->styleSheet(), QLatin1String(VideoManager::SelectedFrameStyle()));
    // Pane 10 falls outside a 4-pane layout, so the selection moves to pane 0 and pane 10 returns
    // to the normal style.
    grid->SetPaneLayout(LAYOUT_4);
    QCOMPARE(grid->SelectedPane(), 0);
    QCOMPARE(grid->Pane(0)->styleSheet(), QLatin1String(VideoManager::SelectedFrameStyle()));
    QCOMPARE(grid->Pane(10)->styleSheet(), QLatin1String(VideoManager::NormalFrameStyle()));

    // An index beyond the panes is logged and ignored, leaving pane 0 selected.
    grid->SetSelPane(70);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid pane [70]"));
    QCOMPARE(grid->SelectedPane(), 0);
}

void TestVideoManager::doubleClickMaximisesAndRestores()
{
    auto grid = NewGrid();
    grid->SetPaneLayout(LAYOUT_16);
    SvcTest::ClearCalls();
    emit grid->Pane(5)->double_click_pane(5);
    QVERIFY(grid->IsMaximised());
    QCOMPARE(grid->MaximisedPane(), 5);
    QCOMPARE(ShownPanes(*grid), 1);
    QVERIFY(grid->Pane(5)->isVisible());
    QCOMPARE(grid->SelectedPane(), 5);
    // The library is told the single-pane layout (0) while CurrentLayout keeps reporting 15, the
    // 16-pane layout; restoring sends "0,15".
    QCOMPARE(ArgsOf("AvSetLayout"), std::vector<std::string>{"0,0"});
    QCOMPARE(grid->CurrentLayout(), 15);

    SvcTest::ClearCalls();
    emit grid->Pane(5)->double_click_pane(5);
    QVERIFY(!grid->IsMaximised());
    QCOMPARE(ShownPanes(*grid), 16);
    QCOMPARE(ArgsOf("AvSetLayout"), std::vector<std::string>{"0,15"});
    QCOMPARE(grid->SelectedPane(), 5);
}

void TestVideoManager::doubleClickOnSinglePaneLayout()
{
    // Screen 9's layout has one pane, yet a double click still toggles the maximised state.
    auto grid = NewGrid(9);
    grid->OnDoubleClickPane(0);
    QVERIFY(grid->IsMaximised());
    QCOMPARE(ShownPanes(*grid), 1);
    grid->OnDoubleClickPane(0);
    QVERIFY(!grid->IsMaximised());
    QCOMPARE(ShownPanes(*grid), 1);
}

void TestVideoManager::derivedGridReceivesDoubleClicks()
{
    BlockingGrid grid;
    // Initialised without being shown.
    grid.Init(1, false, 16);
    emit grid.Pane(2)->double_click_pane(2);
    QCOMPARE(grid.blocked, QList<int>{2});
    QVERIFY(!grid.IsMaximised());
}

void TestVideoManager::pickTargetPane()
{
    auto grid = NewGrid();
    // Nothing selected, all idle: the first idle shown pane.
    QCOMPARE(grid->PickTargetPane(), 0);
    grid->SetSelPane(1);
    QCOMPARE(grid->PickTargetPane(), 1);

    PlayAndWait(grid->Pane(0), kCamera);
    PlayAndWait(grid->Pane(1), RecorderCamera(0));
    QCOMPARE(grid->PickTargetPane(), 2); // the selected pane plays, pane 2 is idle

    PlayAndWait(grid->Pane(2), RecorderCamera(1));
    PlayAndWait(grid->Pane(3), RecorderCamera(2));
    QCOMPARE(grid->PickTargetPane(), 1); // all shown play: the selected one

    grid->OnDoubleClickPane(3);
    QCOMPARE(grid->PickTargetPane(), 3); // maximised, even though it plays
    grid->OnDoubleClickPane(3);

    auto fresh = NewGrid(2);
    for (int i = 0; i < 4; ++i)
        PlayAndWait(fresh->Pane(i), i == 0 ? kCamera : RecorderCamera(i - 1));
    // With every shown pane playing and none selected, pane 0 is chosen.
    QCOMPARE(fresh->PickTargetPane(), 0); // none selected
}

void TestVideoManager::swapMovesWidgetsCellsAndSelection()
{
    auto grid = NewGrid();
    grid->SetPaneLayout(LAYOUT_5_2);
    VideoPlay* dragged = grid->Pane(1);
    VideoPlay* target = grid->Pane(3);
    const N_HWND draggedHandle = dragged->GetPlayHwnd();
    // In LAYOUT_5_2, pane 1 spans three rows at column 1.
    QCOMPARE(CellOf(*grid, dragged), (LayoutCell{0, 1, 3, 1}));
    SvcTest::ClearCalls();
    // The target emits the swap; the grid exchanges list entries, indices and cells, the selection
    // follows the dragged pane to index 3, and one registration call for screen 0 follows.
    emit target->swap_wnd(1, 3);
    QCOMPARE(grid->Pane(3), dragged);
    QCOMPARE(grid->Pane(1), target);
    QCOMPARE(dragged->PaneIndex(), 3);
    QCOMPARE(target->PaneIndex(), 1);
    QCOMPARE(CellOf(*grid, dragged), (LayoutCell{1, 2, 1, 1}));
    QCOMPARE(CellOf(*grid, target), (LayoutCell{0, 1, 3, 1}));
    QCOMPARE(grid->SelectedPane(), 3);
    QCOMPARE(dragged->styleSheet(), QLatin1String(VideoManager::SelectedFrameStyle()));
    QCOMPARE(target->styleSheet(), QLatin1String(VideoManager::NormalFrameStyle()));
    QCOMPARE(ArgsOf("AvSetScreenWnd"), std::vector<std::string>{"0"});
    QCOMPARE(grid->Engine()->Panes().at(3), static_cast<QWidget*>(dragged));
    // The play handle travels with the widget, not with the index.
    QCOMPARE(grid->Pane(3)->GetPlayHwnd(), draggedHandle);

    // A relayout keeps the exchange: list index is pane index.
    grid->OnDoubleClickPane(3);
    grid->OnDoubleClickPane(3);
    // After a maximise and restore the dragged pane is still at its exchanged cell.
    QCOMPARE(CellOf(*grid, dragged), (LayoutCell{1, 2, 1, 1}));
}

void TestVideoManager::currentView()
{
    auto grid = NewGrid();
    grid->SetPaneLayout(LAYOUT_16);
    PlayAndWait(grid->Pane(2), kCamera);
    grid->OnDoubleClickPane(2);
    CViewBean view;
    // A stale entry beyond the panes must be dropped: the view holds exactly 64 entries, reports
    // layout 15 while maximised, and leaves panes 16 to 63 empty.
    view.panes[99] = CViewRes();
    grid->GetCurView(view);
    QCOMPARE(view.layout, 15);
    QCOMPARE(view.panes.size(), size_t(64));
    QCOMPARE(view.panes.at(2).channel, kCamera);
    QCOMPARE(view.panes.at(2).stream, int(STREAM_AUTO));
    for (int i = 16; i < 64; ++i)
        QCOMPARE(view.panes.at(i), CViewRes());
}

void TestVideoManager::closeAll()
{
    VideoManager uninitialised;
    uninitialised.CloseAll();
    // A grid never initialised has screen -1, and CloseAll only logs it.
    QVERIFY(SvcTest::HasLogLine(3, "Invalid screen [-1]"));

    auto playback = NewGrid(1, false, 16);
    playback->SetPaneLayout(LAYOUT_16);
    QSignalSpy closeAll(playback.get(), &VideoManager::close_all_panel);
    // In a playback grid, CloseAll emits close_all_panel once and returns to layout 3.
    playback->CloseAll();
    QCOMPARE(closeAll.count(), 1);
    QCOMPARE(playback->CurrentLayout(), 3);

    auto live = NewGrid();
    QSignalSpy liveCloseAll(live.get(), &VideoManager::close_all_panel);
    PlayAndWait(live->Pane(1), kCamera);
    live->SetPaneLayout(LAYOUT_9);
    live->OnDoubleClickPane(1);
    // In a live grid, CloseAll stops playing panes (off the UI thread, hence the poll), leaves the
    // maximised state and returns to layout 3 without emitting close_all_panel.
    live->CloseAll();
    QTRY_COMPARE(live->Pane(1)->PlayStatus().playType, int(PLAY_TYPE_IDLE));
    QVERIFY(!live->IsMaximised());
    QCOMPARE(live->CurrentLayout(), 3);
    QCOMPARE(liveCloseAll.count(), 0);
}

} // namespace video_tst_video_manager

OMNILO_TEST_MAIN(video_tst_video_manager::TestVideoManager)
#include "tst_video_manager.moc"
