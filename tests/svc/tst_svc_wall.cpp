/*
 * Checks the library's video-wall model against the demo site's four walls, then the CCommonUtil
 * helpers for video formats, default wall grids and stream selection. The wall checks cover the
 * wall list and its screen bindings, capabilities for saved and unsaved wall records, and the
 * current scene with its windows, panes and LED texts. They also cover the not-found and
 * injected-error paths, the fixture site's walls and the wall events. The site is built once in
 * initTestCase, not before every slot, so slots that switch to the fixture site or change a wall's
 * capability rebuild the demo site before returning, and the slots after them rely on that.
 * WallEventCopies keeps a heap copy of each delivered event so the checks can read them after
 * delivery.
 */
#include "common_util.h"
#include "service_manager.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace svc_tst_svc_wall {

// The wall model of the library: demo walls, their limits and current scenes, the wall events
// and the layout helpers.
class TestSvcWall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void demoWalls();
    void capabilities_data();
    void capabilities();
    void currentScene();
    void missingWalls();
    void fixtureWalls();
    void setCapabilityRaisesWallEvent();
    void wndEventItemsOwnedByTheCopy();
    void realPixel_data();
    void realPixel();
    void defaultWallLayout_data();
    void defaultWallLayout();
    void streamsOfLayouts();

private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
};

// Builds the site once for all slots, so the read-only slots share this state.
void TestSvcWall::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
}

void TestSvcWall::demoWalls()
{
    std::list<CVideoWallInfo> walls;
    QCOMPARE(svc()->VideoWallGetList(walls), 0);
    QCOMPARE(int(walls.size()), 4);
    // Copied into a vector to index the walls by position.
    const std::vector<CVideoWallInfo> w(walls.begin(), walls.end());
    QCOMPARE(QString::fromStdString(w[0].name), QStringLiteral("DC Wall 大屏"));
    QCOMPARE(w[0].kind, int(WALL_KIND_DC));
    // Compares columns, rows and videoFmt in one go: the DC wall is a 2 x 2 grid in format 20,
    // which realPixel maps to 1920 x 1080.
    QCOMPARE((std::vector<int>{w[0].columns, w[0].rows, w[0].videoFmt}),
             (std::vector<int>{2, 2, 20}));
    QCOMPARE(int(w[0].bindMap.size()), 3);
    // bindMap is keyed by screen number from 1, and the DC wall binds three of its four screens.
    QVERIFY(w[0].bindMap.count(3) == 0); // screen 3 is not bound
    QCOMPARE(w[1].kind, int(WALL_KIND_DECARD));
    QCOMPARE((std::vector<int>{w[1].columns, w[1].rows, w[1].videoFmt}),
             (std::vector<int>{2, 1, 18}));

    const CVideoWallInfo& d1 = w[2];
    QCOMPARE(d1.decoderId, 8LL);
    QCOMPARE(int(d1.bindMap.size()), 4);
    // Screen 4 of wall 3 shows channel 3 of its decoder, device 8.
    QCOMPARE(d1.bindMap.at(4).chnId, MakeChannelId(8, 3));
    // The irregular edge makes the last column 1280 wide and the last row 720 high, instead of the
    // 1920 x 1080 of the other screens.
    QCOMPARE(
        (std::vector<int>{
            d1.irregularEdge, d1.screenWidth, d1.screenHeight, d1.lastColWidth, d1.lastRowHeight}),
        (std::vector<int>{1, 1920, 1080, 1280, 720}));
    const CVideoWallInfo& adu = w[3];
    // 4 x 2 = 8 screens, all bound; screen 8 shows channel 7 of decoder 9.
    QCOMPARE((std::vector<int>{adu.columns, adu.rows, adu.videoFmt}), (std::vector<int>{4, 2, 14}));
    QCOMPARE(int(adu.bindMap.size()), 8);
    QCOMPARE(adu.bindMap.at(8).chnId, MakeChannelId(9, 7));

    CVideoWallInfo one;
    QCOMPARE(svc()->VideoWallGetWall(3, one), 0);
    // The single-wall get returns the same record as the list.
    QCOMPARE(one, d1);
}

void TestSvcWall::capabilities_data()
{
    QTest::addColumn<qlonglong>("wall");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qlonglong>("decoder");
    // wndMode, wndControl, splitMode, overlap, maxPaneNum, maxLedNum, maxSceneNum,
    // minWndWidth, minWndHeight, ledMaxLines, ledTextLimit, maxWallNum
    QTest::addColumn<QList<int>>("values");
    // The layout source, then the capability's own pane layouts.
    QTest::addColumn<QList<int>>("layouts");

    QTest::newRow("DC") << 1LL << 0 << 0LL << QList<int>{2, 1, 2, 0, 16, 0, 8, 0, 0, 0, 0, 0}
                        << QList<int>{1, 0, 3, 11, 15};
    QTest::newRow("card") << 2LL << 2 << 0LL << QList<int>{1, 0, 0, 0, 4, 0, 8, 0, 0, 0, 0, 0}
                          << QList<int>{1, 0, 3};
    QTest::newRow("DX D1") << 3LL << 1 << 8LL
                           << QList<int>{3, 1, 2, 1, 16, 4, 8, 352, 288, 3, 384, 1}
                           << QList<int>{1, 0, 3, 8, 11};
    QTest::newRow("DX ADU-01") << 4LL << 1 << 9LL
                               << QList<int>{2, 1, 1, 0, 16, 2, 2, 352, 288, 3, 384, 4}
                               << QList<int>{1, 0, 3};
    // A record never saved: the ADU's limits for a DX wall, its kind's for the others.
    QTest::newRow("unsaved DX") << -1LL << 1 << 8LL
                                << QList<int>{3, 1, 2, 1, 16, 4, 8, 352, 288, 3, 384, 1}
                                << QList<int>{1, 0, 3, 8, 11};
    // The unsaved card keeps the saved card's limits but lists the layouts 0, 3, 11 and 15 of the
    // DC row.
    QTest::newRow("unsaved card") << -1LL << 2 << 0LL
                                  << QList<int>{1, 0, 0, 0, 4, 0, 8, 0, 0, 0, 0, 0}
                                  << QList<int>{1, 0, 3, 11, 15};
}

void TestSvcWall::capabilities()
{
    QFETCH(qlonglong, wall);
    QFETCH(int, kind);
    QFETCH(qlonglong, decoder);
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, layouts);

    // Only wallId, kind and decoderId are filled in, and the capability comes from these.
    CVideoWallInfo record;
    record.wallId = wall;
    record.kind = kind;
    record.decoderId = decoder;
    CADUCapability c;
    QCOMPARE(svc()->VideoWallGetCap(record, c), 0);
    // Reads the limits in the order of the values column, so one comparison shows which limit
    // differs.
    QCOMPARE((QList<int>{c.wndMode,
                         c.wndControl,
                         c.splitMode,
                         c.overlap,
                         c.maxPaneNum,
                         c.maxLedNum,
                         c.maxSceneNum,
                         c.minWndWidth,
                         c.minWndHeight,
                         c.ledMaxLines,
                         c.ledTextLimit,
                         c.maxWallNum}),
             values);
    // The output formats need only be present; their values are not checked here.
    QVERIFY(!c.outputFormats.empty());
    // layoutSource comes first, then the layouts, matching the shape of the layouts column.
    QList<int> own{c.layoutSource};
    own.append(QList<int>(c.layouts.begin(), c.layouts.end()));
    QCOMPARE(own, layouts);
}

void TestSvcWall::currentScene()
{
    CVideoWallScene scene;
    // Reads wall 3 as a DX wall; its scene belongs to group 1.
    QCOMPARE(svc()->VideoWallGetCurScene(3, WALL_KIND_DX, scene), 0);
    QCOMPARE(scene.wallId, 3LL);
    QCOMPARE(scene.groupId, 1LL);
    QCOMPARE(QString::fromStdString(scene.name), QStringLiteral("默认场景 Default"));
    QCOMPARE(int(scene.wnds.size()), 3);
    const std::vector<CVideoWallSceneWndBean> wnds(scene.wnds.begin(), scene.wnds.end());
    QCOMPARE(wnds[0].layout, int(LAYOUT_4));
    QCOMPARE(int(wnds[0].panes.size()), 4);
    int live = 0;
    // Two of the four panes of the first window play live.
    for (const auto& pane : wnds[0].panes)
        live += pane.second.playState == WALL_PANE_LIVE ? 1 : 0;
    QCOMPARE(live, 2);
    QCOMPARE(wnds[1].panes.at(0).playState, int(WALL_PANE_PLAYBACK));
    QVERIFY(wnds[2].seqId > 0);
    QCOMPARE(wnds[2].output, 8LL); // placed freely: the decoder
    QCOMPARE(int(scene.leds.size()), 2);
    QCOMPARE(scene.leds.front().enable, 1);
    QCOMPARE(scene.leds.back().enable, 0);
    // The LED text keeps its carriage return between the lines.
    QCOMPARE(scene.leds.back().text, std::string("Line 1\rLine 2"));

    std::list<CVideoWallSceneWndBean> list;
    // The per-part getters return the same windows and LEDs as the whole scene.
    QCOMPARE(svc()->VideoWallGetSceneWndList(3, list), 0);
    QCOMPARE(list, scene.wnds);
    CVideoWallSceneWndBean wnd;
    // Window 2 is the second window of the scene.
    QCOMPARE(svc()->VideoWallGetSceneWnd(3, 2, wnd), 0);
    QCOMPARE(wnd, wnds[1]);
    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(svc()->VideoWallGetLEDList(3, leds), 0);
    QCOMPARE(leds, scene.leds);

    // The DC wall: a window spliced over screens 1 and 2, one on screen 4; a scene never saved.
    QCOMPARE(svc()->VideoWallGetCurScene(1, WALL_KIND_DC, scene), 0);
    QCOMPARE(scene.groupId, 0LL);
    QCOMPARE(int(scene.wnds.size()), 2);
    // On this 2 x 2 wall each screen spans 10080 units. Screens 1 and 2 side by side cover x 0 to
    // 20160 and y 0 to 10080, and screen 4 covers 10080 to 20160 on both axes.
    QCOMPARE(scene.wnds.front().area, QRect(QPoint(0, 0), QPoint(20160, 10080)));
    QCOMPARE(scene.wnds.back().area, QRect(QPoint(10080, 10080), QPoint(20160, 20160)));
    QVERIFY(scene.leds.empty());
}

void TestSvcWall::missingWalls()
{
    CVideoWallInfo wall;
    wall.name = "kept";
    QCOMPARE(svc()->VideoWallGetWall(99, wall), int(SVC_ERR_NOT_FOUND));
    // A failed get leaves the output record as it was.
    QCOMPARE(wall.name, std::string("kept"));
    CVideoWallScene scene;
    QCOMPARE(svc()->VideoWallGetCurScene(99, WALL_KIND_DX, scene), int(SVC_ERR_NOT_FOUND));
    CVideoWallSceneWndBean wnd;
    // Wall 3 exists; only its window 99 is missing.
    QCOMPARE(svc()->VideoWallGetSceneWnd(3, 99, wnd), int(SVC_ERR_NOT_FOUND));
    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(svc()->VideoWallGetLEDList(99, leds), int(SVC_ERR_NOT_FOUND));
    wall.kind = 5;
    CADUCapability cap;
    // Kind 5 is not a known wall kind, so the capability lookup is refused as invalid rather than
    // as not found.
    QCOMPARE(svc()->VideoWallGetCap(wall, cap), int(SVC_ERR_INVALID_PARAM));
    // Injects SVC_ERR_DB_OPERATE into the next VideoWallGetList only, and the call passes it
    // through.
    SvcTest::FailNext("VideoWallGetList", SVC_ERR_DB_OPERATE);
    std::list<CVideoWallInfo> walls;
    QCOMPARE(svc()->VideoWallGetList(walls), int(SVC_ERR_DB_OPERATE));
}

void TestSvcWall::fixtureWalls()
{
    // Switches to the fixture site, where the first wall is DC and wall 2 is DX with one window in
    // its scene.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    std::list<CVideoWallInfo> walls;
    QCOMPARE(svc()->VideoWallGetList(walls), 0);
    QCOMPARE(int(walls.size()), 2);
    QCOMPARE(walls.front().kind, int(WALL_KIND_DC));
    QCOMPARE(walls.back().kind, int(WALL_KIND_DX));
    CVideoWallScene scene;
    QCOMPARE(svc()->VideoWallGetCurScene(2, WALL_KIND_DX, scene), 0);
    QCOMPARE(int(scene.wnds.size()), 1);
    // Restores the demo site for the slots after this one, since initTestCase runs only once.
    TestSupport::FreshSite(SvcTest::Site::Demo);
}

namespace {
// Keeps copies of the events, as the client's observers do.
struct WallEventCopies : IObserver<CEventBean>
{
    void Update(CEventBean* event) override
    {
        // Stores a heap copy, because the pointer passed in is used only during the call.
        copies.push_back(std::make_unique<CEventBean>(*event));
    }
    std::vector<std::unique_ptr<CEventBean>> copies;
};
} // namespace

void TestSvcWall::setCapabilityRaisesWallEvent()
{
    WallEventCopies events;
    // Wall capability changes arrive in the decoder group.
    QCOMPARE(svc()->AttachServiceEvent(&events, EVT_GROUP_DECODER), 0);
    CADUCapability cap;
    cap.wndMode = 1;
    cap.maxSceneNum = 3;
    cap.maxWallNum = 2;
    cap.outputFormats = {18, 20};
    cap.layoutSource = 0;
    cap.layouts = {LAYOUT_4, LAYOUT_16};
    QVERIFY(SvcTest::SetWallCapability(4, cap));
    // Wall 99 is unknown, so the call fails and raises no event, which leaves exactly one event to
    // count below.
    QVERIFY(!SvcTest::SetWallCapability(99, cap));
    SvcTest::FlushEvents();
    // Detaches before checking, so nothing delivered later can change the copies.
    QCOMPARE(svc()->DetachServiceEvent(&events, EVT_GROUP_DECODER), 0);
    QCOMPARE(int(events.copies.size()), 1);
    QCOMPARE(events.copies[0]->eventType, EVT_WALL_CHANGED);
    // lParam1 names the wall and lParam2 the operation.
    QCOMPARE(events.copies[0]->lParam1, 4LL);
    QCOMPARE(events.copies[0]->lParam2, WALL_OP_MODIFIED);

    CVideoWallInfo wall;
    QCOMPARE(svc()->VideoWallGetWall(4, wall), 0);
    CADUCapability read;
    QCOMPARE(svc()->VideoWallGetCap(wall, read), 0);
    // The capability reads back as set, for example maxSceneNum 3 where wall 4 had 2, and layouts
    // 4 and 16.
    QCOMPARE(read, cap);
    // Rebuilds the demo site, because this slot changed wall 4's capability.
    TestSupport::FreshSite(SvcTest::Site::Demo);
}

void TestSvcWall::wndEventItemsOwnedByTheCopy()
{
    WallEventCopies events;
    // Attaches one observer to two groups in a single call.
    QCOMPARE(svc()->AttachServiceEvent(&events, std::list<int>{EVT_GROUP_DECODER, EVT_GROUP_WALL}),
             0);
    // The observer counts once in the wall group.
    QCOMPARE(SvcTest::ObserverCount(EVT_GROUP_WALL), 1);
    {
        CEventBean sent;
        sent.eventType = EVT_WALL_WND_CHANGED;
        sent.lParam2 = WALL_OP_MODIFIED;
        // Items of three values each, which must arrive intact although the sender's bean is
        // destroyed before delivery.
        sent.items = {{1, 3, 0}, {2, 3, 7}};
        SvcTest::InjectEvent(EVT_GROUP_WALL, sent);
    } // the sender's record is gone before delivery
    SvcTest::FlushEvents();
    QCOMPARE(svc()->DetachServiceEvent(&events, std::list<int>{EVT_GROUP_DECODER, EVT_GROUP_WALL}),
             0);
    // Detaching with the list removes the observer from the wall group again.
    QCOMPARE(SvcTest::ObserverCount(EVT_GROUP_WALL), 0);
    QCOMPARE(int(events.copies.size()), 1);
    const CEventBean& got = *events.copies[0];
    QCOMPARE(got.eventType, EVT_WALL_WND_CHANGED);
    QCOMPARE(got.lParam2, WALL_OP_MODIFIED);
    QCOMPARE(got.items, (std::vector<CEventValueItem>{{1, 3, 0}, {2, 3, 7}}));
}

void TestSvcWall::realPixel_data()
{
    QTest::addColumn<int>("fmt");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QSize>("size");

    // Format 0 gives 720 x 486, while formats 14, 18 and 20 all give 1920 x 1080.
    QTest::newRow("0") << 0 << true << QSize(720, 486);
    QTest::newRow("14") << 14 << true << QSize(1920, 1080);
    QTest::newRow("18") << 18 << true << QSize(1920, 1080);
    QTest::newRow("20") << 20 << true << QSize(1920, 1080);
    QTest::newRow("24") << 24 << true << QSize(2560, 1440);
    QTest::newRow("26") << 26 << true << QSize(3840, 2160);
    // Formats 27 and -1 are unknown: the call returns false and leaves the size unchanged.
    QTest::newRow("27 none") << 27 << false << QSize(7, 9);
    QTest::newRow("-1") << -1 << false << QSize(7, 9);
}

void TestSvcWall::realPixel()
{
    QFETCH(int, fmt);
    QFETCH(bool, known);
    QFETCH(QSize, size);
    // Seeded with 7 x 9, so the unknown-format rows can show that the call leaves the sizes
    // untouched.
    int w = 7;
    int h = 9;
    QCOMPARE(CCommonUtil::GetRealPixel(fmt, w, h), known);
    QCOMPARE(QSize(w, h), size);
}

void TestSvcWall::defaultWallLayout_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("rowsColumns"); // width rows, height columns

    // Even n = 0 yields a 1 x 1 grid, and rows never exceed columns: 3 gives 1 x 3, 8 gives 2 x 4
    // and 12 gives 3 x 4.
    QTest::newRow("0") << 0 << QSize(1, 1);
    QTest::newRow("1") << 1 << QSize(1, 1);
    QTest::newRow("3") << 3 << QSize(1, 3);
    QTest::newRow("4") << 4 << QSize(2, 2);
    QTest::newRow("6") << 6 << QSize(2, 3);
    QTest::newRow("8") << 8 << QSize(2, 4);
    QTest::newRow("9") << 9 << QSize(3, 3);
    QTest::newRow("12") << 12 << QSize(3, 4);
    QTest::newRow("16") << 16 << QSize(4, 4);
}

void TestSvcWall::defaultWallLayout()
{
    QFETCH(int, n);
    QFETCH(QSize, rowsColumns);
    // Both start at 0, so a value the call leaves unset shows up in the comparison.
    int rows = 0;
    int columns = 0;
    CCommonUtil::GetDefaultWallLayout(n, rows, columns);
    QCOMPARE(QSize(rows, columns), rowsColumns);
}

void TestSvcWall::streamsOfLayouts()
{
    // Window counts follow the layout numbers, for example LAYOUT_13 gives 13 windows.
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(LAYOUT_1), 1);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(LAYOUT_13), 13);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(LAYOUT_64), 64);
    // With 255 the stream follows the layout, so LAYOUT_4 picks 0 and LAYOUT_9 picks 1; an
    // explicit 2 is returned unchanged.
    QCOMPARE(CCommonUtil::SwitchStreamId(LAYOUT_4, 255), 0);
    QCOMPARE(CCommonUtil::SwitchStreamId(LAYOUT_9, 255), 1);
    QCOMPARE(CCommonUtil::SwitchStreamId(LAYOUT_9, 2), 2);
    // The wall variant switches earlier: LAYOUT_1 picks 0, and LAYOUT_4 already picks 1.
    QCOMPARE(CCommonUtil::SwitchWallStreamId(LAYOUT_1, 255), 0);
    QCOMPARE(CCommonUtil::SwitchWallStreamId(LAYOUT_4, 255), 1);
}

} // namespace svc_tst_svc_wall

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_wall::TestSvcWall)
#include "tst_svc_wall.moc"
