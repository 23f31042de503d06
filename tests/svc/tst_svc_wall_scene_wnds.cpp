/*
 * Checks scene window calls on walls 3 and 4 of a fresh demo site: adding, editing and layering a
 * single window, pane and overlap limits, one failing item in a batch delete, and a group sequence
 * over a whole scene. SceneWndEvents records wall-group events as "type:operation:wall" strings.
 * init attaches it after logging in and drains whatever setup raised, and cleanup detaches it and
 * clears injected faults, so each test compares only the events its own calls raised.
 */
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QMutex>
#include <QtTest>

namespace svc_tst_svc_wall_scene_wnds {

namespace {

// The wall events of group 7: "type:operation:wall".
class SceneWndEvents : public IObserver<CEventBean>
{
public:
    // Update and take both lock the mutex, so recording and draining never interleave; the
    // operation is read from lParam2 and the wall from lParam1.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        seen << QStringLiteral("%1:%2:%3").arg(e->eventType).arg(e->lParam2).arg(e->lParam1);
    }
    // Flushes queued delivery first, then hands back everything seen and clears the record.
    QStringList take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&mutex);
        const QStringList all = seen;
        seen.clear();
        return all;
    }
    QMutex mutex;
    QStringList seen;
};

// Builds window number 1 spanning the two given corners, with a single-pane layout unless one is
// passed.
CVideoWallSceneWndInfo sceneWnd(int x1, int y1, int x2, int y2, int layout = LAYOUT_1)
{
    CVideoWallSceneWndInfo w;
    w.wndNo = 1;
    w.layout = layout;
    w.area = QRect(QPoint(x1, y1), QPoint(x2, y2));
    return w;
}

CServiceManager* sceneSvc()
{
    return CServiceManager::GetInstance();
}

} // namespace

// Windows of a scene added, edited and stacked one at a time, their limits, one failing item
// of a batch, and the sequence over a whole scene.
class TestSvcWallSceneWnds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addEditAndLayerRaiseWindowEvents();
    void paneLimitAndOverlap();
    void oneItemOfABatchFails();
    void sceneSequence();

private:
    SceneWndEvents m_events;
};

void TestSvcWallSceneWnds::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    // Attached after FreshSite and login, and take then discards the events they raised.
    sceneSvc()->AttachServiceEvent(&m_events, EVT_GROUP_WALL);
    m_events.take();
}

void TestSvcWallSceneWnds::cleanup()
{
    sceneSvc()->DetachServiceEvent(&m_events, EVT_GROUP_WALL);
    // Undoes any FailItem injection so later tests see normal results.
    SvcTest::ClearFaults();
}

void TestSvcWallSceneWnds::addEditAndLayerRaiseWindowEvents()
{
    // The add writes the new window id back into w.
    CVideoWallSceneWndInfo w = sceneWnd(0, 0, 10080, 10080);
    QCOMPARE(sceneSvc()->VideoWallAddSceneWnd(4, w), 0);
    QVERIFY(w.wndId > 0);
    w.wndNo = 7;
    w.area = QRect(QPoint(10080, 0), QPoint(20160, 10080));
    QCOMPARE(sceneSvc()->VideoWallEditSceneWnd(4, w), 0);
    QCOMPARE(sceneSvc()->VideoWallSetLayer(4, w.wndId, 1500), 0);
    CVideoWallSceneWndBean stored;
    QCOMPARE(sceneSvc()->VideoWallGetSceneWnd(4, w.wndId, stored), 0);
    QCOMPARE(stored.wndNo, 7);
    QCOMPARE(stored.area, w.area);
    QCOMPARE(stored.layer, 1500);
    // One add (operation 0) then the edit and the layer change (operation 2 each), all on wall 4.
    QCOMPARE(m_events.take(), (QStringList{"47:0:4", "47:2:4", "47:2:4"}));
    // Window 99 does not exist, so both the layer change and the edit are refused.
    QCOMPARE(sceneSvc()->VideoWallSetLayer(4, 99, 1), int(SVC_ERR_NOT_FOUND));
    w.wndId = 99;
    QCOMPARE(sceneSvc()->VideoWallEditSceneWnd(4, w), int(SVC_ERR_NOT_FOUND));
}

void TestSvcWallSceneWnds::paneLimitAndOverlap()
{
    CADUCapability cap;
    cap.outputFormats = {14};
    // Five panes allow the four-pane window plus one single-pane window, 4 + 1 = 5; a third window
    // would make 6 and is refused.
    cap.maxPaneNum = 5;
    cap.overlap = 0;
    cap.maxWallNum = 4;
    QVERIFY(SvcTest::SetWallCapability(4, cap));
    std::list<CVideoWallSceneWndInfo> four{sceneWnd(0, 0, 10080, 10080, LAYOUT_4)};
    QCOMPARE(sceneSvc()->VideoWallAddSceneWnds(4, four), 0);
    // Sharing an edge is no overlap; one unit more is.
    CVideoWallSceneWndInfo beside = sceneWnd(10080, 0, 20160, 10080);
    QCOMPARE(sceneSvc()->VideoWallAddSceneWnd(4, beside), 0);
    CVideoWallSceneWndInfo more = sceneWnd(20160, 0, 30240, 10080);
    QCOMPARE(sceneSvc()->VideoWallAddSceneWnd(4, more), int(SVC_ERR_WALL_WND_LIMIT));
    // Moving the second window one unit left overlaps the first, which overlap 0 forbids, and it
    // is refused with the same limit code.
    beside.area = QRect(QPoint(10079, 0), QPoint(20160, 10080));
    QCOMPARE(sceneSvc()->VideoWallEditSceneWnd(4, beside), int(SVC_ERR_WALL_WND_LIMIT));
    std::list<CVideoWallSceneWndBean> wnds;
    sceneSvc()->VideoWallGetSceneWndList(4, wnds);
    // Neither refusal added a window, so only the two accepted ones remain.
    QCOMPARE(int(wnds.size()), 2);
}

void TestSvcWallSceneWnds::oneItemOfABatchFails()
{
    std::list<CVideoWallSceneWndBean> wnds;
    sceneSvc()->VideoWallGetSceneWndList(3, wnds);
    std::list<CBatchTaskResult> items;
    for (const CVideoWallSceneWndBean& w : wnds)
        items.push_back({w.wndId, 0});
    // Only the first window's deletion is made to fail. The batch call still returns 0 and reports
    // each item's outcome in m_nResult, so only the other window is deleted.
    SvcTest::FailItem("VideoWallDelSceneWnd", items.front().m_llId, SVC_ERR_DECODER_OFFLINE);
    QCOMPARE(sceneSvc()->VideoWallDelSceneWnd(3, items), 0);
    QCOMPARE(items.front().m_nResult, int(SVC_ERR_DECODER_OFFLINE));
    QCOMPARE(items.back().m_nResult, 0);
    sceneSvc()->VideoWallGetSceneWndList(3, wnds);
    QCOMPARE(int(wnds.size()), 1);
}

void TestSvcWallSceneWnds::sceneSequence()
{
    CVideoWallScene scene;
    // The current scene's groupId names the group the sequence runs over.
    QCOMPARE(sceneSvc()->VideoWallGetCurScene(3, WALL_KIND_DX, scene), 0);
    const long long group = scene.groupId;
    QCOMPARE(sceneSvc()->VideoWallSetGroupPatrolStatus(3, group, 1), 0);
    QCOMPARE(sceneSvc()->VideoWallStartSeqDisplay(3, group, 1, 1), 0);
    QCOMPARE(sceneSvc()->VideoWallPauseSeqDisplay(3, group, 1), 0);
    QCOMPARE(sceneSvc()->VideoWallGetCurScene(3, WALL_KIND_DX, scene), 0);
    // A paused group sequence reads as 2, and after the stop it reads as 0.
    QCOMPARE(scene.groupSeqRunning, 2);
    QCOMPARE(scene.groupSeqId, 1LL);
    QCOMPARE(sceneSvc()->VideoWallResumeSeqDisplay(3, group, 1), 0);
    QCOMPARE(sceneSvc()->VideoWallStopSeqDisplay(3, group, 1), 0);
    QCOMPARE(sceneSvc()->VideoWallGetCurScene(3, WALL_KIND_DX, scene), 0);
    QCOMPARE(scene.groupSeqRunning, 0);
    // Five wall-3 events with operation 2, one each for patrol status, start, pause, resume and
    // stop.
    QCOMPARE(m_events.take(), (QStringList{"46:2:3", "46:2:3", "46:2:3", "46:2:3", "46:2:3"}));
    // Stopping a sequence that no longer runs is an invalid parameter, and an unknown group is not
    // found.
    QCOMPARE(sceneSvc()->VideoWallStopSeqDisplay(3, group, 1), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(sceneSvc()->VideoWallStartSeqDisplay(3, group + 1, 1, 1), int(SVC_ERR_NOT_FOUND));
    // A scene without windows has nothing to run a sequence over.
    CVideoWallScene empty;
    QCOMPARE(sceneSvc()->VideoWallGetCurScene(4, WALL_KIND_DX, empty), 0);
    // Wall 4's current scene has no windows, so both the sequence start and the patrol status are
    // refused.
    QCOMPARE(sceneSvc()->VideoWallStartSeqDisplay(4, empty.groupId, 1, 1), int(SVC_ERR_WALL_NO_WNDS));
    QCOMPARE(sceneSvc()->VideoWallSetGroupPatrolStatus(4, empty.groupId, 1), int(SVC_ERR_WALL_NO_WNDS));
}

} // namespace svc_tst_svc_wall_scene_wnds

OMNILO_TEST_MAIN(svc_tst_svc_wall_scene_wnds::TestSvcWallSceneWnds)
#include "tst_svc_wall_scene_wnds.moc"
