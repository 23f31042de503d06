/*
 * Checks saved video wall scenes against a store that is reset and logged in before each test:
 * listing and per-wall limits, adding and renaming, saving and switching, refusal while a group
 * patrol runs, batch deletion, patrol status, card wall count and decoder input channels.
 * SceneEvents attaches on construction and detaches on destruction, keeping copies of wall-group
 * events under a mutex. Its of() flushes pending delivery before filtering. scenesOf and wndsOf
 * wrap the list calls and ignore their return codes.
 */
#include "service_manager.h"
#include "svc_test_control.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace svc_tst_svc_wall_scenes {

namespace {
// Keeps copies of the wall events of group 7.
struct SceneEvents : IObserver<CEventBean>
{
    SceneEvents()
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, std::list<int>{EVT_GROUP_WALL});
    }
    ~SceneEvents() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, std::list<int>{EVT_GROUP_WALL});
    }
    void Update(CEventBean* event) override
    {
        // Copies the event by value under the lock, so of() can read while delivery continues.
        std::lock_guard<std::mutex> lock(mutex);
        copies.push_back(*event);
    }
    std::vector<CEventBean> of(int type)
    {
        SvcTest::FlushEvents();
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<CEventBean> out;
        for (const CEventBean& e : copies) {
            if (e.eventType == type)
                out.push_back(e);
        }
        return out;
    }
    std::mutex mutex;
    std::vector<CEventBean> copies;
};

const WALL_ID kD1 = 3;  // "DX Wall D1": scene 1 saved, limit 8
const WALL_ID kAdu = 4; // "DX Wall ADU-01": scenes 2 and 3, limit 2
} // namespace

// Saved scenes of a wall, the switch to one, the wall-wide sequence state, decoder inputs.
class TestSvcWallScenes : public QObject
{
    Q_OBJECT

private slots:
    // ResetStore is called here without a site argument.
    void init()
    {
        QVERIFY(SvcTest::ResetStore());
        QCOMPARE(TestSupport::LogIn(), 0);
    }
    void listsAndLimits();
    void addAndRename_data();
    void addAndRename();
    void saveThenEnable();
    void enableRefusedWhileGroupRuns();
    void deleteScenes();
    void patrolStatusAndCardWalls();
    void decoderInputs();

private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    std::list<CVideoWallSceneInfo> scenesOf(WALL_ID wall)
    {
        std::list<CVideoWallSceneInfo> list;
        svc()->VideoWallGetSceneList(wall, list);
        return list;
    }
    std::list<CVideoWallSceneWndBean> wndsOf(WALL_ID wall)
    {
        std::list<CVideoWallSceneWndBean> wnds;
        svc()->VideoWallGetSceneWndList(wall, wnds);
        return wnds;
    }
};

void TestSvcWallScenes::listsAndLimits()
{
    QCOMPARE(int(scenesOf(kAdu).size()), 2);
    CVideoWallSceneInfo cur;
    QCOMPARE(svc()->VideoWallGetCurSceneInfo(kD1, cur), 0);
    QCOMPARE(cur.sceneId, 1LL);
    QCOMPARE(QString::fromStdString(cur.name), QStringLiteral("默认场景 Default"));
    // A wall that was never saved still succeeds, with scene id 0 and an empty name.
    QCOMPARE(svc()->VideoWallGetCurSceneInfo(1, cur), 0); // the DC wall was never saved
    QCOMPARE(cur.sceneId, 0LL);
    QVERIFY(cur.name.empty());

    // The list is replaced, also for the wall -1, which has none.
    std::list<CVideoWallSceneInfo> list(3);
    QCOMPARE(svc()->VideoWallGetSceneList(-1, list), 0);
    QVERIFY(list.empty());
    list.resize(2);
    QCOMPARE(svc()->VideoWallGetSceneList(999, list), int(SVC_ERR_NOT_FOUND));
    QVERIFY(list.empty());

    CVideoWallSceneInfo extra;
    extra.name = "Third";
    // kAdu already holds its limit of 2 scenes, so a third is refused and the count stays at 2.
    QCOMPARE(svc()->VideoWallAddScene(kAdu, extra), int(SVC_ERR_SCENE_LIMIT));
    QCOMPARE(int(scenesOf(kAdu).size()), 2);
}

void TestSvcWallScenes::addAndRename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::newRow("a new name") << QStringLiteral("Evening 晚间") << 0;
    QTest::newRow("a name in use") << QStringLiteral("默认场景 Default") << int(SVC_ERR_NAME_EXISTS);
    QTest::newRow("another case counts as new") << QStringLiteral("默认场景 DEFAULT") << 0;
    QTest::newRow("empty") << QString() << int(SVC_ERR_INVALID_PARAM);
}

void TestSvcWallScenes::addAndRename()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    SceneEvents events;
    CVideoWallSceneInfo scene;
    scene.name = name.toStdString();
    QCOMPARE(svc()->VideoWallAddScene(kD1, scene), result);
    // A refused add leaves kD1 with its single scene and raises no list-changed event.
    if (result != 0) {
        QCOMPARE(int(scenesOf(kD1).size()), 1);
        QVERIFY(events.of(EVT_WALL_SCENE_LIST_CHANGED).empty());
        return;
    }
    // The new id is above 1, the id of the scene already present.
    QVERIFY(scene.sceneId > 1);
    QCOMPARE(int(scenesOf(kD1).size()), 2);
    // An added scene holds nothing until it is saved.
    CVideoWallSceneInfo read;
    QCOMPARE(svc()->VideoWallGetSceneInfo(kD1, scene.sceneId, read), 0);
    QCOMPARE(read.name, scene.name);

    // Renaming onto another scene's name is refused; a free name is kept with the id.
    read.name = "默认场景 Default";
    QCOMPARE(svc()->VideoWallEditSceneName(kD1, read), int(SVC_ERR_NAME_EXISTS));
    read.name = "Renamed";
    QCOMPARE(svc()->VideoWallEditSceneName(kD1, read), 0);
    QCOMPARE(svc()->VideoWallGetSceneInfo(kD1, scene.sceneId, read), 0);
    QCOMPARE(read.name, std::string("Renamed"));
    // Two list-changed events, from the add and the accepted rename; the refused rename raises
    // none, and lParam1 carries the wall.
    const auto raised = events.of(EVT_WALL_SCENE_LIST_CHANGED);
    QCOMPARE(int(raised.size()), 2);
    QCOMPARE(raised.back().lParam1, kD1);
}

void TestSvcWallScenes::saveThenEnable()
{
    SceneEvents events;
    // Windows and LEDs are captured before scene 1 is saved, to compare against after the round
    // trip.
    const auto before = wndsOf(kD1);
    QCOMPARE(int(before.size()), 3);
    std::list<CVideoWallLEDBean> ledsBefore;
    QCOMPARE(svc()->VideoWallGetLEDList(kD1, ledsBefore), 0);
    QCOMPARE(int(ledsBefore.size()), 2);
    QCOMPARE(svc()->VideoWallSaveScene(kD1, 1), 0); // with the LEDs as they stand

    // An empty scene made current empties the wall.
    CVideoWallSceneInfo empty;
    empty.name = "Empty";
    QCOMPARE(svc()->VideoWallAddScene(kD1, empty), 0);
    QCOMPARE(svc()->VideoWallEnableScene(kD1, empty.sceneId), 0);
    QVERIFY(wndsOf(kD1).empty());
    CVideoWallSceneInfo cur;
    QCOMPARE(svc()->VideoWallGetCurSceneInfo(kD1, cur), 0);
    QCOMPARE(cur.sceneId, empty.sceneId);

    // Back to scene 1: its windows, panes and LEDs come back under new ids.
    QCOMPARE(svc()->VideoWallEnableScene(kD1, 1), 0);
    const auto after = wndsOf(kD1);
    QCOMPARE(int(after.size()), 3);
    // Every restored window gets an id above the largest one seen before, so enabling a scene
    // creates new windows rather than reviving the old ones.
    int lastBefore = 0;
    for (const auto& w : before)
        lastBefore = std::max(lastBefore, w.wndId);
    for (const auto& w : after)
        QVERIFY(w.wndId > lastBefore);
    // Sums pane counts over all windows of a list.
    auto paneCount = [](const std::list<CVideoWallSceneWndBean>& wnds) {
        int n = 0;
        for (const auto& w : wnds)
            n += int(w.panes.size());
        return n;
    };
    QCOMPARE(paneCount(after), paneCount(before));
    std::list<CVideoWallLEDBean> ledsAfter;
    QCOMPARE(svc()->VideoWallGetLEDList(kD1, ledsAfter), 0);
    QCOMPARE(ledsAfter.size(), ledsBefore.size());
    // Restored LEDs get new ids but keep their text.
    QVERIFY(ledsAfter.front().ledId != ledsBefore.front().ledId);
    QCOMPARE(ledsAfter.front().text, ledsBefore.front().text);

    const auto switched = events.of(EVT_WALL_SCENE_SWITCHED);
    // Two switches, to the empty scene and back to scene 1, each carrying wall kD1 as its single
    // item.
    QCOMPARE(int(switched.size()), 2);
    QCOMPARE(int(events.of(EVT_WALL_SCENE_LIST_CHANGED).size()), 2); // the add and the save
    QCOMPARE(switched.back().lParam2, WALL_OP_MODIFIED);
    QCOMPARE(int(switched.back().items.size()), 1);
    QCOMPARE(switched.back().items.front().id, kD1);

    // Saving stores what stands now: one window fewer.
    std::list<CBatchTaskResult> del(1);
    del.front().m_llId = after.front().wndId;
    QCOMPARE(svc()->VideoWallDelSceneWnd(kD1, del), 0);
    QCOMPARE(svc()->VideoWallSaveScene(kD1, 1), 0);
    QCOMPARE(svc()->VideoWallEnableScene(kD1, empty.sceneId), 0);
    QCOMPARE(svc()->VideoWallEnableScene(kD1, 1), 0);
    QCOMPARE(int(wndsOf(kD1).size()), 2);
    QCOMPARE(svc()->VideoWallSaveScene(kD1, 999), int(SVC_ERR_NOT_FOUND));
    // Scene 2 belongs to kAdu, so kD1 cannot enable it.
    QCOMPARE(svc()->VideoWallEnableScene(kD1, 2), int(SVC_ERR_NOT_FOUND)); // another wall's
}

void TestSvcWallScenes::enableRefusedWhileGroupRuns()
{
    // With a group patrol running on kAdu, switching to scene 3 is refused and both the windows
    // and the current scene stay as they were.
    QVERIFY(SvcTest::SetWallGroupPatrol(kAdu, 1, 0));
    const auto before = wndsOf(kAdu);
    QCOMPARE(svc()->VideoWallEnableScene(kAdu, 3), int(SVC_ERR_GROUP_PATROL));
    QCOMPARE(wndsOf(kAdu), before);
    CVideoWallSceneInfo cur;
    QCOMPARE(svc()->VideoWallGetCurSceneInfo(kAdu, cur), 0);
    QCOMPARE(cur.sceneId, 2LL);
}

void TestSvcWallScenes::deleteScenes()
{
    SceneEvents events;
    // Scene 2 exists and 77 does not. The batch returns 0, with per-item results of 0 and
    // not-found.
    std::list<CBatchTaskResult> items(2);
    items.front().m_llId = 2;
    items.back().m_llId = 77;
    QCOMPARE(svc()->VideoWallDelScene(kAdu, items), 0);
    QCOMPARE(items.front().m_nResult, 0);
    QCOMPARE(items.back().m_nResult, int(SVC_ERR_NOT_FOUND));
    const auto left = scenesOf(kAdu);
    QCOMPARE(int(left.size()), 1);
    QCOMPARE(left.front().sceneId, 3LL);
    // The current scene was deleted: the wall's scene is no saved one any more.
    CVideoWallSceneInfo cur;
    QCOMPARE(svc()->VideoWallGetCurSceneInfo(kAdu, cur), 0);
    QCOMPARE(cur.sceneId, 0LL);
    // The batch raises one list-changed event in all.
    QCOMPARE(int(events.of(EVT_WALL_SCENE_LIST_CHANGED).size()), 1);
    // The ADU's wall has room again.
    CVideoWallSceneInfo added;
    added.name = "Again";
    // With one scene left under kAdu's limit of 2, an add succeeds again.
    QCOMPARE(svc()->VideoWallAddScene(kAdu, added), 0);
}

void TestSvcWallScenes::patrolStatusAndCardWalls()
{
    // Sentinel values show which outputs the call writes. Patrol setting (1, 0) reads back as
    // status 1, and (1, 1) as status 0.
    int running = -1;
    int status = 255;
    QCOMPARE(svc()->GetPatrolStatus(kD1, running, status), 0);
    QCOMPARE(running, 0);
    QVERIFY(SvcTest::SetWallGroupPatrol(kD1, 1, 0));
    QCOMPARE(svc()->GetPatrolStatus(kD1, running, status), 0);
    QCOMPARE(running, 1);
    QCOMPARE(status, 1);
    QVERIFY(SvcTest::SetWallGroupPatrol(kD1, 1, 1));
    QCOMPARE(svc()->GetPatrolStatus(kD1, running, status), 0);
    QCOMPARE(status, 0);
    running = -1;
    QCOMPARE(svc()->GetPatrolStatus(999, running, status), int(SVC_ERR_NOT_FOUND));
    // An unknown wall is refused and running is left untouched.
    QCOMPARE(running, -1);

    // The demo holds one card wall; adding a card-kind wall with one bound output raises the count
    // to 2.
    QCOMPARE(svc()->GetCardVideoWallCount(), 1);
    CVideoWallInfo card;
    card.kind = WALL_KIND_DECARD;
    card.name = "Card Two";
    card.columns = 1;
    card.rows = 1;
    card.bindMap[1].chnId = MakeChannelId(34, 1);
    QCOMPARE(svc()->VideoWallAddWall(card), 0);
    QCOMPARE(svc()->GetCardVideoWallCount(), 2);
}

void TestSvcWallScenes::decoderInputs()
{
    std::list<CChannelBean> inputs;
    // Device 9 has seven reserved inputs whose inputKind runs 0 to 6 in order; only kind 4 carries
    // state 2005, and the rest carry 0.
    QCOMPARE(svc()->DevGetChannelList(9, CHN_RESERVED, 0, inputs), 0);
    QCOMPARE(int(inputs.size()), 7);
    int kind = 0;
    for (const CChannelBean& in : inputs) {
        QCOMPARE(in.chnType, int(CHN_RESERVED));
        QCOMPARE(in.inputKind, kind);
        QCOMPARE(in.state, kind == 4 ? 2005 : 0);
        ++kind;
    }
    // Device 31 has two reserved inputs.
    QCOMPARE(svc()->DevGetChannelList(31, CHN_RESERVED, 0, inputs), 0);
    QCOMPARE(int(inputs.size()), 2);
    // The wall's camera lists (use 3) are not narrowed.
    std::list<CChannelBean> all;
    std::list<CChannelBean> wallUse;
    // Use 3 returns the same camera list as use 0.
    QCOMPARE(svc()->DevGetChannelList(2, CHN_VIDEO, 0, all), 0);
    QCOMPARE(svc()->DevGetChannelList(2, CHN_VIDEO, 3, wallUse), 0);
    QCOMPARE(wallUse, all);
}

} // namespace svc_tst_svc_wall_scenes

// Entry point that runs the test class without a GUI.
OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_wall_scenes::TestSvcWallScenes)
#include "tst_svc_wall_scenes.moc"
