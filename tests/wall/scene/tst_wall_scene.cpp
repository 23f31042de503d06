/*
 * Tests the wall canvas against a scripted service library. Each slot loads a scene through
 * SceneHarness, drives the canvas by splitting, drawing, moving, layering, playing or LED edits,
 * and then checks three things: the library calls counted since the last ClearCalls, the messages
 * the canvas raised, and the windows and panes it shows. Fault helpers such as FailNext, FailItem,
 * FailAlways and SetCallLatency shape the library's answers for the step under test. init gives
 * every slot a fresh demo site and a new harness, and cleanup destroys the harness before clearing
 * faults, so nothing set in one slot reaches the next.
 */
#include "../wall_scene_fixture.h"

#include "common/txt_err_code.h"
#include "common/custom_edit.h"
#include "common/wall_pane_status.h"
#include "wall/scene/custom_wall.h"
#include "wall/scene/wall_grid.h"
#include "wall/scene/wall_led_pane.h"
#include "test_main.h"

#include <QImage>
#include <QPushButton>
#include <QTimer>

namespace wall_tst_wall_scene {

namespace {

// What a window shows of itself and its panes, one line.
QString lookOf(WallScreen* s)
{
    QStringList parts;
    const QRect g = s->geometry();
    // The window's own part is its geometry, visibility, window-number label and title visibility.
    // The label is looked up among direct children only, while the title is searched at any depth.
    parts << QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
          << QString::number(s->isVisible())
          << s->findChild<QLabel*>(QStringLiteral("labelWndNo"), Qt::FindDirectChildrenOnly)->text()
          << QString::number(s->findChild<QWidget*>(QStringLiteral("oTitle"))->isVisible());
    // Each shown pane adds a bracketed group: title, selection, channel id, status-strip
    // visibility and its grid's style sheet. Two windows compare equal only if every pane matches
    // in order.
    for (WallPane* pane : s->shownPanes()) {
        parts << QStringLiteral("[%1 %2 %3 %4 %5]")
                     .arg(pane->titleShown())
                     .arg(pane->isSelected())
                     .arg(pane->subWndInfo().chnId)
                     .arg(pane->statusStrip()->isVisible())
                     .arg(pane->findChild<WallGrid*>()->styleSheet());
    }
    // Space-joined so that a failed QCOMPARE prints a whole window on one line.
    return parts.join(QLatin1Char(' '));
}

// The looks of a canvas's windows in stacking order.
QStringList looksOf(WallScene& scene)
{
    QStringList looks;
    // Order follows scene.screens(), so the same windows stacked differently give a different
    // list.
    for (WallScreen* s : scene.screens())
        looks << lookOf(s);
    return looks;
}

} // namespace

// The wall canvas: splits, drawing, layers, the scene-wide operations, reloads on events,
// maximising and the LED windows, each against the service library.
class TestWallScene : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void splitMakesOneCallOfLockedNumberedCells();
    void splitRefusals();
    void customGridBeyondTheLimit();
    void failedCloseStopsTheSplit();
    void drawingOpensTheScreenUnderTheCorner();
    void drawingRefusals();
    void selectCanvasDrawsNothingAndPaintsNoHint();
    void drawnScreensFollowTheirOutputsAcrossScenes();
    void keptWindowsLookAsNewOnes();
    void movesSnapWithinFourHundredNinetyNineUnits();
    void recordingModeUsesNegativeIdsWithoutCalls();
    void layers();
    void startAllAndBatchPlay();
    void batchRecordsOfADeadCanvasAreFreed();
    void stopAllStopsSequencesOnceAndReportsTheLastFailure();
    void renumberingByPosition();
    void eventsReloadTheirWall();
    void maximiseAndLayoutLimits();
    void ledLimitsAndAreas();
    void ledAutomaticSize();
    void ledMovesAndEnabling();

private:
    void splitEmptyWall(int layout, int panes);
    // Owns the canvas under test; made anew in init and reset in cleanup.
    std::unique_ptr<SceneHarness> h;
};

void TestWallScene::init()
{
    // Every slot starts from the same demo site data, so the scene constants name the same walls
    // each time.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    SvcTest::SetLoginStatus(1);
    h = std::make_unique<SceneHarness>();
}

void TestWallScene::cleanup()
{
    // The harness is destroyed first, so the canvas is torn down while this slot's faults are
    // still in place; only then are faults cleared.
    h.reset();
    SvcTest::ClearFaults();
}

// The empty DX wall, opening anywhere with overlaps allowed, split into a layout.
void TestWallScene::splitEmptyWall(int layout, int panes)
{
    SceneSetCap(kSceneEmptyDx, SceneCap(3, 1, panes));
    h->load(kSceneEmptyDx);
    // Confirms the pane limit reached the canvas, so a later refusal comes from that limit.
    QCOMPARE(h->scene->capability().maxPaneNum, panes);
    // Whether the split succeeded is left to the caller to check.
    h->scene->splitScene(static_cast<VIDEO_LAYOUT_E>(layout));
}

void TestWallScene::splitMakesOneCallOfLockedNumberedCells()
{
    // Counters are cleared before the load, so the counts below cover both loading and splitting.
    SvcTest::ClearCalls();
    splitEmptyWall(LAYOUT_4_2, 4);
    // The whole split goes out as one batch add, with no delete because the wall started empty.
    QCOMPARE(h->calls("VideoWallAddSceneWnds"), 1);
    QCOMPARE(h->calls("VideoWallDelSceneWnd"), 0);
    const int mx = h->scene->maxXPos(), my = h->scene->maxYPos();
    // Cells (0,0) 3×1, (0,1) 2×2, (2,1), (2,2) of a 3 × 3 grid, within a canvas pixel.
    const QRect cells[] = {QRect(QPoint(0, 0), QPoint(mx / 3, my)),
                           QRect(QPoint(mx / 3, 0), QPoint(mx, my * 2 / 3)),
                           QRect(QPoint(mx / 3, my * 2 / 3), QPoint(mx * 2 / 3, my)),
                           QRect(QPoint(mx * 2 / 3, my * 2 / 3), QPoint(mx, my))};
    // The tolerance is one canvas pixel in wall units, plus one. For example, a maxXPos of 3000 on
    // a 300-pixel-wide canvas gives 3000/300+1 = 11 units.
    const int slack = mx / h->scene->canvasWidth() + 1;
    std::list<CVideoWallSceneWndBean> stored;
    // Reads the library's stored list as well, to show the windows were persisted and not only
    // drawn.
    CServiceManager::GetInstance()->VideoWallGetSceneWndList(kSceneEmptyDx, stored);
    QCOMPARE(int(stored.size()), 4);
    QCOMPARE(h->scene->screens().size(), 4);
    for (int i = 0; i < 4; ++i) {
        const CVideoWallSceneWndBean& w = h->window(i)->wndInfo();
        // Windows are numbered 1 to 4 in the order of the cells; each is locked and bound to
        // output 9.
        QCOMPARE(w.wndNo, i + 1);
        QCOMPARE(w.locked, 1);
        QCOMPARE(w.output, 9LL);
        QVERIFY(w.wndId > 0);
        // Each edge may differ from the exact grid line by up to the slack.
        QVERIFY2(qAbs(w.area.left() - cells[i].left()) <= slack &&
                     qAbs(w.area.top() - cells[i].top()) <= slack &&
                     qAbs(w.area.right() - cells[i].right()) <= slack &&
                     qAbs(w.area.bottom() - cells[i].bottom()) <= slack,
                 qPrintable(QStringLiteral("window %1").arg(i)));
    }
    // The canvas's own scene record holds the same four windows.
    QCOMPARE(h->scene->getSceneInfo().wnds.size(), size_t(4));
}

void TestWallScene::splitRefusals()
{
    splitEmptyWall(LAYOUT_4_2, 4);
    SvcTest::ClearCalls();
    h->scene->splitScene(LAYOUT_5);
    h->scene->splitScene(static_cast<VIDEO_LAYOUT_E>(22));
    // Neither of these two layouts touches the library: no window is closed or added.
    QCOMPARE(h->calls("VideoWallDelSceneWnd"), 0);
    QCOMPARE(h->calls("VideoWallAddSceneWnds"), 0);
    // Nine windows exceed the cap of four, so the split is refused with a message and the four
    // windows stay.
    h->scene->splitScene(LAYOUT_9);
    QCOMPARE(h->messages.TakeTyped(), QStringList{QStringLiteral("1: No more windows allowed.")});
    QCOMPARE(h->calls("VideoWallDelSceneWnd"), 0);
    QCOMPARE(h->scene->screens().size(), 4);
}

void TestWallScene::customGridBeyondTheLimit()
{
    // This capability allows four panes, so a custom 3×3 grid of nine cells is over the limit.
    SceneSetCap(kSceneEmptyDx, SceneCap(3, 1, 4, 4, 1));
    h->load(kSceneEmptyDx);
    bool shown = false;
    // Queued with zero delay so it runs inside the modal dialog's own event loop that splitScene
    // opens. It fills in 3 rows and 3 columns and accepts.
    QTimer::singleShot(0, [&shown] {
        auto* dlg = qobject_cast<CustomWall*>(QApplication::activeModalWidget());
        // If no CustomWall is modal, shown stays false and the check after the split fails.
        if (!dlg)
            return;
        shown = true;
        dlg->findChild<CustomEdit*>(QStringLiteral("oRow"))->setText(QStringLiteral("3"));
        dlg->findChild<CustomEdit*>(QStringLiteral("oCol"))->setText(QStringLiteral("3"));
        dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    SvcTest::ClearCalls();
    h->scene->splitScene(LAYOUT_M_N);
    QVERIFY(shown);
    // The nine entered cells are refused with a message, and nothing is added.
    QCOMPARE(h->messages.TakeTyped(),
             QStringList{QStringLiteral("1: The number of windows exceeds the upper limit.")});
    QCOMPARE(h->calls("VideoWallAddSceneWnds"), 0);
}

void TestWallScene::failedCloseStopsTheSplit()
{
    splitEmptyWall(LAYOUT_4, 16);
    // Only the next delete fails. Its error text, as TxtErrCode gives it, is reported, and the
    // split goes no further.
    SvcTest::FailNext("VideoWallDelSceneWnd", SVC_ERR_DECODER_OFFLINE);
    SvcTest::ClearCalls();
    h->scene->splitScene(LAYOUT_1);
    QCOMPARE(h->messages.Take(),
             QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODER_OFFLINE)});
    QCOMPARE(h->calls("VideoWallAddSceneWnds"), 0);
    // All four windows remain after the failed delete.
    QCOMPARE(h->scene->screens().size(), 4);

    // One window the library could not close stays, is reported, and stops the split too.
    const int kept = h->window(2)->wndInfo().wndId;
    // Only the delete of window 2's id fails; the other three are closed.
    SvcTest::FailItem("VideoWallDelSceneWnd", kept, SVC_ERR_NOT_FOUND);
    h->scene->splitScene(LAYOUT_1);
    QCOMPARE(h->calls("VideoWallAddSceneWnds"), 0);
    // The window that could not be closed is the only one left, now first in order, and no add
    // follows.
    QCOMPARE(h->scene->screens().size(), 1);
    QCOMPARE(h->window(0)->wndInfo().wndId, kept);
    // One message for the one failed item.
    QCOMPARE(h->messages.Take().size(), 1);
}

void TestWallScene::drawingOpensTheScreenUnderTheCorner()
{
    SceneSetCap(kSceneDcWall, SceneCap(1, 0, 16));
    h->load(kSceneDcWall);
    // The DC wall is emptied first, so the drawn window is the only one.
    h->scene->closeAllWnds();
    QVERIFY(h->scene->screens().isEmpty());
    SvcTest::ClearCalls();
    // From inside screen 2 into screen 4: the window is screen 2, whatever was drawn.
    h->draw(h->at(kSceneU + 3000, 3000), h->at(2 * kSceneU - 2000, kSceneU + 4000));
    // A drawn window uses the single add, not the batch call.
    QCOMPARE(h->calls("VideoWallAddSceneWnd"), 1);
    QCOMPARE(h->scene->screens().size(), 1);
    const CVideoWallSceneWndBean& w = h->window(0)->wndInfo();
    // The area snaps to the whole of screen 2: x from kSceneU to 2*kSceneU, y from 0 to kSceneU,
    // whatever rectangle was dragged.
    QCOMPARE(w.area, QRect(QPoint(kSceneU, 0), QPoint(2 * kSceneU, kSceneU)));
    // The window takes the output bound to that screen.
    QCOMPARE(w.output, MakeChannelId(31, 1));
    QCOMPARE(w.wndNo, 1);
    // The new window becomes the current one.
    QCOMPARE(h->scene->getCurScreen(), h->window(0));
}

void TestWallScene::drawingRefusals()
{
    SceneSetCap(kSceneDcWall, SceneCap(1, 0, 16));
    h->load(kSceneDcWall);
    h->scene->closeAllWnds();
    // A first window on screen 2 gives the second refused draw something to overlap. Its messages
    // are drained before counting.
    h->draw(h->at(kSceneU + 3000, 3000), h->at(kSceneU + 6000, 6000));
    h->messages.Take();
    SvcTest::ClearCalls();
    // Starts on the left screen of the second row, which has no decoding channel bound.
    h->draw(h->at(3000, kSceneU + 3000), h->at(6000, kSceneU + 6000));
    // Overlaps the window already drawn on screen 2.
    h->draw(h->at(kSceneU + 4000, 4000), h->at(kSceneU + 9000, 9000));
    QCOMPARE(h->messages.TakeTyped(),
             (QStringList{QStringLiteral("0: Window opening is not allowed on areas that are not "
                                         "bound to any decoding channel."),
                          QStringLiteral("0: Overlapping windows is not supported.")}));
    QCOMPARE(h->calls("VideoWallAddSceneWnd"), 0);

    // Whole screens only on a DX wall.
    SceneSetCap(kSceneDcWall, SceneCap(2, 0, 16));
    h->load(kSceneDcWall);
    h->scene->closeAllWnds();
    SvcTest::ClearLog();
    h->draw(h->at(3000, 3000), h->at(6000, 6000));
    // This refusal leaves only a log line, checked by its text, and no library call.
    QVERIFY(SvcTest::HasLogLine(4, "Open window multi monitor, but is not adu."));
    QCOMPARE(h->calls("VideoWallAddSceneWnd"), 0);

    // A DX wall whose windows hold all its panes.
    splitEmptyWall(LAYOUT_4, 4);
    h->messages.Take();
    h->draw(h->at(1000, 1000), h->at(5000, 5000));
    QCOMPARE(h->messages.TakeTyped(), QStringList{QStringLiteral("1: No more windows allowed.")});
    QCOMPARE(h->calls("VideoWallAddSceneWnd"), 0);
}

void TestWallScene::selectCanvasDrawsNothingAndPaintsNoHint()
{
    SceneSetCap(kSceneEmptyDx, SceneCap(3, 1, 16));
    h->load(kSceneEmptyDx);
    // The hint's box is the one thing painted in its colour, along the canvas's top.
    const auto hintShown = [this] {
        const QImage image = h->scene->grab().toImage();
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, 8) == QColor(0x23, 0x3f, 0x62))
                return true;
        }
        return false;
    };
    QVERIFY(hintShown());
    // Reloading in select mode removes the hint.
    h->load(kSceneEmptyDx, WallScene::ModeSelect);
    QVERIFY(!hintShown());
    SvcTest::ClearCalls();
    // Dragging in select mode creates no window and makes no call.
    h->draw(h->at(1000, 1000), h->at(9000, 9000));
    QVERIFY(h->scene->screens().isEmpty());
    QCOMPARE(h->calls("VideoWallAddSceneWnd"), 0);
}

// The screens are drawn once and kept while their labels stand: a new scene keeps them, an
// output gone offline draws them again.
void TestWallScene::drawnScreensFollowTheirOutputsAcrossScenes()
{
    h->load(kSceneEmptyDx);
    const QImage online = h->scene->grab().toImage();
    CVideoWallInfo wall;
    CServiceManager::GetInstance()->VideoWallGetWall(kSceneEmptyDx, wall);
    // bindMap.at throws if the wall has no entry 1; the test needs that entry's output.
    const long long output = wall.bindMap.at(1).chnId;
    QVERIFY(output > 0);

    // Changing the output's state and delivering the event makes refreshScreens draw the screens
    // differently.
    QVERIFY(SvcTest::SetChannelState(output, 1));
    SvcTest::FlushEvents();
    h->scene->refreshScreens();
    const QImage offline = h->scene->grab().toImage();
    QVERIFY(offline != online);

    // Loading the same scene again keeps the offline drawing, pixel for pixel.
    h->load(kSceneEmptyDx);
    QCOMPARE(h->scene->grab().toImage(), offline);
    // Restoring the state and reloading brings back the online image exactly.
    QVERIFY(SvcTest::SetChannelState(output, 0));
    SvcTest::FlushEvents();
    h->load(kSceneEmptyDx);
    QCOMPARE(h->scene->grab().toImage(), online);
}

// A window of the same id stays from scene to scene: a scene of fewer windows leaves none of
// the others, and a kept window shows its new record, unselected, as a new canvas shows it.
void TestWallScene::keptWindowsLookAsNewOnes()
{
    h->load(kSceneDxWall);
    const CVideoWallScene full = h->scene->getSceneInfo();
    QCOMPARE(h->scene->screens().size(), 3);
    WallScreen* first = h->window(0);
    // Selecting a pane makes its window current, so the next check shows the scene change clears
    // it.
    first->onPaneSelected(first->panes().first(), false);
    QCOMPARE(h->scene->getCurScreen(), first);

    // This copy keeps only the first window's id, but changes its number, layout, panes and area.
    CVideoWallScene fewer = full;
    fewer.wnds.resize(1);
    CVideoWallSceneWndBean& kept = fewer.wnds.front();
    kept.wndNo = 9;
    kept.layout = LAYOUT_4;
    kept.panes.clear();
    kept.area = QRect(QPoint(kSceneU, kSceneU), QPoint(2 * kSceneU, 2 * kSceneU));
    h->scene->setScene(fewer);
    QCOMPARE(h->scene->screens().size(), 1);
    // No stray WallScreen children are left, so windows missing from the new scene are destroyed,
    // not hidden.
    QCOMPARE(h->scene->findChildren<WallScreen*>().size(), 1);
    QVERIFY(!h->scene->getCurScreen());
    // LAYOUT_4 with an empty pane map still shows four panes.
    QCOMPARE(h->window(0)->shownPanes().size(), 4);
    // A canvas whose windows are all new.
    const auto newLooks = [this](const CVideoWallScene& scene) {
        SceneHarness fresh;
        fresh.scene->setWallInfo(h->scene->getWallInfo(), h->scene->capability());
        fresh.scene->setScene(scene);
        return looksOf(*fresh.scene);
    };
    QCOMPARE(looksOf(*h->scene), newLooks(fewer));

    // Going back to the full scene must also look exactly as a fresh canvas would.
    h->scene->setScene(full);
    QCOMPARE(h->scene->screens().size(), 3);
    QCOMPARE(looksOf(*h->scene), newLooks(full));
}

void TestWallScene::movesSnapWithinFourHundredNinetyNineUnits()
{
    splitEmptyWall(LAYOUT_4, 16);
    WallScreen* w = h->window(1);
    CVideoWallSceneWndInfo moved = w->wndInfo();
    // Edges within 499 units of a screen line snap to it, while 500 stays. Left 2*kSceneU+499
    // becomes 2*kSceneU and top 499 becomes 0; right 3*kSceneU+500 and bottom kSceneU-500 are
    // kept.
    moved.area = QRect(QPoint(2 * kSceneU + 499, 499), QPoint(3 * kSceneU + 500, kSceneU - 500));
    h->scene->OnScreenMoved(moved);
    const QRect snapped(QPoint(2 * kSceneU, 0), QPoint(3 * kSceneU + 500, kSceneU - 500));
    QCOMPARE(w->wndInfo().area, snapped);
    CVideoWallSceneWndBean stored;
    // The library holds the snapped area too.
    CServiceManager::GetInstance()->VideoWallGetSceneWnd(kSceneEmptyDx, moved.wndId, stored);
    QCOMPARE(stored.area, snapped);

    // A refused edit puts the window back where the scene holds it.
    SvcTest::FailNext("VideoWallEditSceneWnd", SVC_ERR_DECODER_OFFLINE);
    moved.area = QRect(QPoint(100, 100), QPoint(9000, 9000));
    h->scene->OnScreenMoved(moved);
    // After the refused edit, the window keeps the area from the earlier move, not the requested
    // one.
    QCOMPARE(w->wndInfo().area, snapped);
}

void TestWallScene::recordingModeUsesNegativeIdsWithoutCalls()
{
    SceneSetCap(kSceneEmptyDx, SceneCap(3, 1, 16));
    // Alarm-task mode builds windows locally without library calls.
    h->load(kSceneEmptyDx, WallScene::ModeAlarmTask);
    SvcTest::ClearCalls();
    h->draw(h->at(1000, 1000), h->at(5000, 5000));
    h->draw(h->at(kSceneU + 1000, 1000), h->at(kSceneU + 5000, 5000));
    QCOMPARE(h->scene->screens().size(), 2);
    const int first = h->window(0)->wndInfo().wndId;
    QVERIFY(first < 0);
    // Ids count down from the first drawn window, for example -3 then -4.
    QCOMPARE(h->window(1)->wndInfo().wndId, first - 1);
    // Splitting in this mode also yields only negative ids.
    h->scene->splitScene(LAYOUT_4);
    QCOMPARE(h->scene->screens().size(), 4);
    for (WallScreen* s : h->scene->screens())
        QVERIFY(s->wndInfo().wndId < 0);
    h->scene->OnScreenToBottom(h->window(3));
    h->scene->OnScreenClosed(h->window(0));
    QCOMPARE(h->scene->screens().size(), 3);
    // Not one add, delete, layer or edit call reached the library.
    for (const char* op : {"VideoWallAddSceneWnd", "VideoWallAddSceneWnds", "VideoWallDelSceneWnd",
                           "VideoWallSetLayer", "VideoWallEditSceneWnd"})
        QCOMPARE(h->calls(op), 0);
}

void TestWallScene::layers()
{
    splitEmptyWall(LAYOUT_4, 16);
    QList<WallScreen*> windows = h->scene->screens();
    SvcTest::ClearCalls();
    const int layer = windows[3]->wndInfo().layer;
    // Raising the window already on top keeps its layer and makes no call.
    h->scene->OnScreenToTop(windows[3]);
    QCOMPARE(windows[3]->wndInfo().layer, layer);
    QCOMPARE(h->calls("VideoWallSetLayer"), 0);

    std::vector<int> before;
    for (WallScreen* s : windows)
        before.push_back(s->wndInfo().layer);
    const int lowest = *std::min_element(before.begin(), before.end());
    // Lowering gives the window one below the current lowest layer and puts it first in stacking
    // order.
    h->scene->OnScreenToBottom(windows[2]);
    QCOMPARE(windows[2]->wndInfo().layer, lowest - 1);
    QCOMPARE(h->scene->screens().first(), windows[2]);

    // Lowering until a layer falls below 10 numbers all again from 1024, bottom first.
    while (h->scene->screens().first()->wndInfo().layer >= 10 &&
           h->scene->screens().first()->wndInfo().layer < 1024)
        h->scene->OnScreenToBottom(windows[1]);
    // After the renumbering, the stack reads windows[1] first, with layers 1024, 1025 and so on
    // upward.
    const QList<WallScreen*> stacked = h->scene->screens();
    QCOMPARE(stacked.first(), windows[1]);
    for (int i = 0; i < stacked.size(); ++i)
        QCOMPARE(stacked[i]->wndInfo().layer, 1024 + i);
    CVideoWallSceneWndBean stored;
    CServiceManager::GetInstance()->VideoWallGetSceneWnd(kSceneEmptyDx, windows[1]->wndInfo().wndId,
                                                         stored);
    // The renumbered layer is also what the library stores.
    QCOMPARE(stored.layer, 1024);
}

void TestWallScene::startAllAndBatchPlay()
{
    splitEmptyWall(LAYOUT_4, 16);
    auto* svc = CServiceManager::GetInstance();
    const int a = h->window(0)->wndInfo().wndId;
    const int b = h->window(1)->wndInfo().wndId;
    // Window a gets a channel bound without playing it, while window b is played live directly.
    QCOMPARE(svc->VideoWallSubWndBindChn(kSceneEmptyDx, a, 0, MakeChannelId(2, 5), 255, 1), 0);
    CVideoWallLiveParam live;
    live.wallId = kSceneEmptyDx;
    live.wndId = b;
    live.chnId = MakeChannelId(2, 5);
    QCOMPARE(svc->VideoWallRealPlay(live), 0);
    SvcTest::FlushEvents();
    // Events are flushed and the scene reloaded, so the canvas sees both states before
    // startAllPlay.
    h->scene->reloadCurScene();
    SvcTest::ClearCalls();
    h->scene->startAllPlay();
    // startAllPlay works in the background, so the test waits until the canvas is no longer busy.
    QTRY_VERIFY(!h->scene->IsBusy());
    // Only window a, bound but idle, needs starting: one call.
    QCOMPARE(h->calls("VideoWallRealPlay"), 1);
    QVERIFY2(h->scene->getScreenByWndId(a)->panes()[0]->subWndInfo().playState == WALL_PANE_LIVE, qPrintable(h->scene->getScreenByWndId(a)->panes()[0]->titleShown()));
    // Everything with a channel plays: no worker, no call.
    SvcTest::ClearCalls();
    h->scene->startAllPlay();
    // Busy is already false right after the call, since nothing needed starting.
    QVERIFY(!h->scene->IsBusy());
    QCOMPARE(h->calls("VideoWallRealPlay"), 0);

    // From window 2 on: windows 2 to 4 take one channel each, the rest are dropped.
    QList<CHN_ID> channels;
    for (int i = 0; i < 6; ++i)
        channels << MakeChannelId(2, 5);
    SvcTest::ClearCalls();
    // Batch play from window b, pane 0, with six channels.
    h->scene->OnBatchPlay(h->scene->getScreenByWndId(b), 0, channels, 255, false);
    QTRY_VERIFY(!h->scene->IsBusy());
    // Three plays, for windows 2 to 4; the three remaining channels have no window and are
    // dropped.
    QCOMPARE(h->calls("VideoWallRealPlay"), 3);
    // Window a, before the start point, keeps its own channel.
    QCOMPARE(h->scene->getScreenByWndId(a)->panes()[0]->subWndInfo().chnId, MakeChannelId(2, 5));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(h->window(i)->panes()[0]->subWndInfo().playState, int(WALL_PANE_LIVE));
}

// A canvas that dies while its batch play runs drops the panes' records still queued to
// it; the sanitizer's leak check at exit holds them to account.
void TestWallScene::batchRecordsOfADeadCanvasAreFreed()
{
    splitEmptyWall(LAYOUT_4, 16);
    const int b = h->window(1)->wndInfo().wndId;
    QList<CHN_ID> channels;
    for (int i = 0; i < 3; ++i)
        channels << MakeChannelId(2, 5);
    // A 50-unit latency on each play keeps the batch running while the canvas is destroyed.
    SvcTest::SetCallLatency("VideoWallRealPlay", 50);
    SvcTest::ClearCalls();
    h->scene->OnBatchPlay(h->scene->getScreenByWndId(b), 0, channels, 255, false);
    QVERIFY(h->scene->IsBusy());
    // The canvas is destroyed mid-batch.
    h->scene.reset();
    SvcTest::SetCallLatency("VideoWallRealPlay", 0);
    // All three calls were still made after the canvas was gone.
    QCOMPARE(h->calls("VideoWallRealPlay"), 3);
    // Delivers whatever was queued for the dead canvas, so its records are released before the
    // slot ends.
    QCoreApplication::processEvents();
}

void TestWallScene::stopAllStopsSequencesOnceAndReportsTheLastFailure()
{
    h->load(kSceneDxWall);
    int sequences = 0, busyPanes = 0;
    // Windows running a sequence are counted apart; panes are counted only in the other windows,
    // and only when not idle.
    for (WallScreen* s : h->scene->screens()) {
        if (s->wndInfo().seqId > 0) {
            ++sequences;
            continue;
        }
        for (const auto& p : s->getWndInfo().panes)
            busyPanes += p.second.playState != WALL_PANE_IDLE ? 1 : 0;
    }
    QCOMPARE(sequences, 1);
    QVERIFY(busyPanes > 1);
    // Every stop call fails.
    SvcTest::FailAlways("VideoWallStopPlay", SVC_ERR_DECODER_OFFLINE);
    SvcTest::ClearCalls();
    h->scene->stopAllPlay();
    QTRY_VERIFY(!h->scene->IsBusy());
    // The sequence window is stopped by one sequence call, not pane by pane.
    QCOMPARE(h->calls("VideoWallStopSeqDisplay"), 1);
    // Each busy pane still gets exactly one stop attempt, although all of them fail.
    QCOMPARE(h->calls("VideoWallStopPlay"), busyPanes);
    // The repeated failures are reported as a single message.
    QCOMPARE(h->messages.Take(),
             QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODER_OFFLINE)});
}

void TestWallScene::renumberingByPosition()
{
    splitEmptyWall(LAYOUT_4, 16);
    SvcTest::ClearCalls();
    // A fresh split is already in position order: no edits, and no background work.
    h->scene->sortWndsByPos();
    QVERIFY(!h->scene->IsBusy());
    QCOMPARE(h->calls("VideoWallEditSceneWnd"), 0);
    // Numbers written out of position order come back in it.
    auto* svc = CServiceManager::GetInstance();
    for (WallScreen* s : h->scene->screens()) {
        CVideoWallSceneWndInfo w = s->wndInfo();
        // 5 - n reverses the numbers 1 to 4 into 4 to 1.
        w.wndNo = 5 - w.wndNo;
        QCOMPARE(svc->VideoWallEditSceneWnd(kSceneEmptyDx, w), 0);
    }
    SvcTest::FlushEvents();
    h->scene->reloadCurScene();
    SvcTest::ClearCalls();
    h->scene->sortWndsByPos();
    QTRY_VERIFY(!h->scene->IsBusy());
    // One edit for each of the four windows.
    QCOMPARE(h->calls("VideoWallEditSceneWnd"), 4);
    for (WallScreen* s : h->scene->screens()) {
        const QRect a = s->wndInfo().area;
        // Top row numbers 1 and 2, bottom row 3 and 4, left before right. For example, left > 0
        // and top > 0 gives 2 + 2 = 4.
        const int expected = (a.top() > 0 ? 2 : 0) + (a.left() > 0 ? 2 : 1);
        QCOMPARE(s->wndInfo().wndNo, expected);
    }
    h->load(kSceneDcWall);
    SvcTest::ClearCalls();
    h->scene->sortWndsByPos();
    QVERIFY(!h->scene->IsBusy());
    // Sorting on the DC wall scene edits nothing either.
    QCOMPARE(h->calls("VideoWallEditSceneWnd"), 0);
}

void TestWallScene::eventsReloadTheirWall()
{
    h->load(kSceneDxWall);
    const int count = h->scene->screens().size();
    const int id = h->window(0)->wndInfo().wndId;
    // An event naming another wall is ignored: false, with the count unchanged.
    QVERIFY(!h->scene->refreshWnds({{id, kSceneDcWall}}, 1));
    QCOMPARE(h->scene->screens().size(), count);
    QVERIFY(!h->scene->refreshWnds({{id, 0}}, 0));
    // For this wall value, kind 0 returns false while kind 1 removes the window and returns true.
    QVERIFY(h->scene->refreshWnds({{id, 0}}, 1));
    QCOMPARE(h->scene->screens().size(), count - 1);
    QVERIFY(!h->scene->refreshWnds({{id, kSceneDxWall}}, 2));
    // Kind 0 naming this wall brings the window back; kind 2 did not.
    QVERIFY(h->scene->refreshWnds({{id, kSceneDxWall}}, 0));
    QCOMPARE(h->scene->screens().size(), count);

    const COMMON_ID led = h->scene->ledList().front().ledId;
    const int leds = h->scene->ledPanes().size();
    QVERIFY(!h->scene->refreshLeds({{led, kSceneDcWall}}, 1));
    // LEDs follow the same pattern: kind 1 removes one, and kind 0 restores it.
    QVERIFY(h->scene->refreshLeds({{led, 0}}, 1));
    QCOMPARE(h->scene->ledPanes().size(), leds - 1);
    QVERIFY(h->scene->refreshLeds({{led, 0}}, 0));
    QCOMPARE(h->scene->ledPanes().size(), leds);

    // A failed reload leaves the windows shown.
    SvcTest::FailNext("VideoWallGetCurScene", SVC_ERR_DB_OPERATE);
    h->scene->reloadCurScene();
    QCOMPARE(h->scene->screens().size(), count);
    h->scene->reloadCurScene();
    QCOMPARE(h->scene->screens().size(), count);
}

void TestWallScene::maximiseAndLayoutLimits()
{
    h->load(kSceneDxWall);
    WallScreen* one = nullptr;
    WallScreen* four = nullptr;
    // Picks a one-pane window that runs no sequence and a four-pane window.
    for (WallScreen* s : h->scene->screens()) {
        if (s->wndInfo().layout == LAYOUT_1 && s->wndInfo().seqId == 0)
            one = s;
        if (s->wndInfo().layout == LAYOUT_4)
            four = s;
    }
    QVERIFY(one && four);
    SvcTest::ClearCalls();
    // Maximising a one-pane window maximises the whole window and marks it full screen.
    h->scene->maximizeWnd(one);
    QCOMPARE(h->calls("VideoWallMaxWnd"), 1);
    QCOMPARE(one->wndInfo().fullScreen, 1);
    four->setSelected(false);
    // With no pane selected, a four-pane window cannot be maximised.
    h->scene->maximizeWnd(four);
    QCOMPARE(h->messages.TakeTyped(), QStringList{QStringLiteral("0: Please select a window.")});
    four->onPaneSelected(four->panes()[2], false);
    h->scene->maximizeWnd(four);
    // With pane 2 selected, the sub-window call is used instead.
    QCOMPARE(h->calls("VideoWallMaxSubWnd"), 1);
    QCOMPARE(SvcTest::Calls().back().args, std::string("3,1,2,1"));

    // Thirteen one-pane windows under a limit of 16: four panes fit, nine do not.
    splitEmptyWall(LAYOUT_13, 16);
    QCOMPARE(h->scene->screens().size(), 13);
    // Twelve one-pane windows plus 4 panes make 16, which fits the cap.
    QVERIFY(h->scene->checkLayoutChange(h->window(0), LAYOUT_4));
    h->messages.Take();
    // Twelve plus 9 make 21, over 16, so the change is refused with a message.
    QVERIFY(!h->scene->checkLayoutChange(h->window(0), LAYOUT_9));
    QCOMPARE(h->messages.TakeTyped(), QStringList{QStringLiteral("1: No more windows allowed.")});
}

void TestWallScene::ledLimitsAndAreas()
{
    SceneSetCap(kSceneDxWall, SceneCap(3, 1, 16, 2));
    h->load(kSceneDxWall);
    // The two LEDs already shown fill this capability's allowance, so adding is refused.
    QCOMPARE(h->scene->ledPanes().size(), 2);
    QRect none(QPoint(0, 0), QPoint(0, 0));
    // A zero-size area is passed to OnAddLed.
    h->scene->OnAddLed(none);
    QCOMPARE(h->messages.TakeTyped(), QStringList{QStringLiteral("1: No more LEDs allowed.")});

    SceneSetCap(kSceneDxWall, SceneCap(3, 1, 16, 4));
    h->load(kSceneDxWall);
    bool shown = false;
    // Closes whatever modal dialog the add opens and records that one appeared.
    QTimer::singleShot(0, [&shown] {
        if (QWidget* dlg = QApplication::activeModalWidget()) {
            shown = true;
            dlg->close();
        }
    });
    h->scene->OnAddLed(none);
    QVERIFY(shown);
    // The zero area is filled in with a default two screens wide and one high.
    QCOMPARE(none, QRect(QPoint(0, 0), QPoint(2 * kSceneU, kSceneU)));

    // LED 1 covers (0, 0) to (20160, 2520): a shared edge passes, one unit more does not.
    QRect below(QPoint(0, 2520), QPoint(kSceneU, 5000));
    // An id of -1 checks the area against all existing LEDs.
    QVERIFY(h->scene->checkLedArea(-1, below));
    QRect into(QPoint(0, 2519), QPoint(kSceneU, 5000));
    QVERIFY(!h->scene->checkLedArea(-1, into));
    // Passing LED 1's own id leaves it out of the check, so the same area passes.
    QVERIFY(h->scene->checkLedArea(h->scene->ledList().front().ledId, into));
    // Only the failed check raised a message.
    QCOMPARE(h->messages.TakeTyped(), QStringList{QStringLiteral("1: Cannot overlap LEDs.")});

    h->load(kSceneDcWall);
    QRect unbound(QPoint(100, kSceneU + 100), QPoint(5000, kSceneU + 5000));
    // The area lies on the DC wall's unbound screen.
    QVERIFY(!h->scene->checkLedArea(-1, unbound));
    QCOMPARE(h->messages.TakeTyped(),
             QStringList{QStringLiteral(
                 "0: Cannot create LED on areas not bound to a decoding channel.")});
}

void TestWallScene::ledAutomaticSize()
{
    SceneSetCap(kSceneEmptyDx, SceneCap(3, 1, 16, 4));
    h->load(kSceneEmptyDx);
    QRect wallArea;
    // A 200-pixel-tall area is converted to wall units; converting back gives 200 again.
    h->scene->OnPixel2Pos(QRect(QPoint(0, 100), QPoint(400, 299)), wallArea);
    QRect pixels;
    h->scene->OnPos2Pixel(wallArea, pixels);
    QCOMPARE(pixels.height(), 200);

    CVideoWallLEDBean led;
    led.area = wallArea;
    led.text = "one\rtwo";
    // Two lines fit: auto-size stays on and the area is unchanged.
    h->scene->OnCalcAutoSize(led);
    QCOMPARE(int(led.fontInfo.autoSize), 1);
    QCOMPARE(led.area, wallArea);

    // Five lines do not fit: auto-size turns off and the area grows down to about pixel 355.
    led.text = "1\r2\r3\r4\r5";
    h->scene->OnCalcAutoSize(led);
    QCOMPARE(int(led.fontInfo.autoSize), 0);
    h->scene->OnPos2Pixel(led.area, pixels);
    QVERIFY2(qAbs(pixels.bottom() - 355) <= 1, qPrintable(QString::number(pixels.bottom())));

    // An LED below stops the growth at its top.
    CVideoWallLEDBean other;
    // A second LED starting at pixel 330 is added through the library and shown via refreshLeds.
    h->scene->OnPixel2Pos(QRect(QPoint(0, 330), QPoint(400, 400)), other.area);
    other.text = "x";
    QCOMPARE(CServiceManager::GetInstance()->VideoWallAddLED(kSceneEmptyDx, other), 0);
    QVERIFY(h->scene->refreshLeds({{other.ledId, kSceneEmptyDx}}, 0));
    led.area = wallArea;
    h->scene->OnCalcAutoSize(led);
    h->scene->OnPos2Pixel(led.area, pixels);
    // Growth now stops at the other LED's top, about pixel 330.
    QVERIFY2(qAbs(pixels.bottom() - 330) <= 1, qPrintable(QString::number(pixels.bottom())));
}

void TestWallScene::ledMovesAndEnabling()
{
    h->load(kSceneDxWall);
    const CVideoWallLEDBean first = h->scene->ledList().front();
    WallLedPane* pane = h->scene->ledPanes().front();
    QCOMPARE(pane->ledId(), first.ledId);
    // Dragged over the other LED: refused and put back.
    const QRect placed = pane->geometry();
    // The pane is shifted 150 pixels to mimic a drag.
    pane->setGeometry(placed.translated(0, 150));
    QRect over(QPoint(0, 17000), QPoint(kSceneU, 19000));
    SvcTest::ClearCalls();
    // The reported area lies over the other LED.
    h->scene->onLedPaneMoved(first.ledId, over);
    // The pane returns to its old geometry and no edit is sent.
    QCOMPARE(pane->geometry(), placed);
    QCOMPARE(h->calls("VideoWallEditLED"), 0);
    h->messages.Take();

    // An LED over the unbound screen of the DC wall: enabling it checks, enable-all does not.
    SceneSetCap(kSceneDcWall, SceneCap(1, 0, 16, 4));
    CVideoWallLEDBean led;
    led.area = QRect(QPoint(100, kSceneU + 100), QPoint(5000, kSceneU + 5000));
    led.text = "x";
    // Added through the library before loading, so the canvas shows it from the start.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallAddLED(kSceneDcWall, led), 0);
    h->load(kSceneDcWall);
    SvcTest::ClearCalls();
    // Enabling this one LED checks its area, fails with one message, and makes no call.
    h->scene->OnEnablelLed(led.ledId, true);
    QCOMPARE(h->calls("VideoWallLEDSetEnable"), 0);
    QCOMPARE(h->messages.Take().size(), 1);
    // Enable-all sends one call per LED with no area check.
    h->scene->enableAllLeds(true);
    QCOMPARE(h->calls("VideoWallLEDSetEnable"), int(h->scene->ledList().size()));

    // Delete-all keeps the LED whose item failed and reports it.
    SvcTest::FailItem("VideoWallDelLED", led.ledId, SVC_ERR_NOT_FOUND);
    h->scene->delAllLeds();
    // Only the LED whose delete failed remains, with one message reporting it.
    QCOMPARE(int(h->scene->ledList().size()), 1);
    QCOMPARE(h->messages.Take().size(), 1);
}

} // namespace wall_tst_wall_scene

OMNILO_TEST_MAIN(wall_tst_wall_scene::TestWallScene)
#include "tst_wall_scene.moc"
