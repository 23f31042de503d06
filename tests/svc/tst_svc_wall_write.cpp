/*
 * Exercises the service manager's write calls for walls, scene windows and LEDs on the demo site,
 * which starts with four walls, and checks the return codes, the stored records and the events
 * raised. init() lays a fresh site and logs in before every test and data row, so no write carries
 * over. WallWriteEvents copies whole events of the decoder and wall groups for the test's lifetime
 * and flushes the dispatcher before it is queried. Batch deletes are checked per item: the call
 * itself returns 0, while each CBatchTaskResult receives the outcome for its own id.
 */
#include "service_manager.h"
#include "svc_test_control.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace svc_tst_svc_wall_write {

namespace {
// Keeps copies of the wall events of groups 2 and 7.
struct WallWriteEvents : IObserver<CEventBean>
{
    WallWriteEvents()
    {
        // Events are attached here and detached in the destructor, so only events from the owning
        // test are copied. They are copied whole so that their items can be read later, as
        // sceneWindows does.
        CServiceManager::GetInstance()->AttachServiceEvent(
            this, std::list<int>{EVT_GROUP_DECODER, EVT_GROUP_WALL});
    }
    ~WallWriteEvents() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(
            this, std::list<int>{EVT_GROUP_DECODER, EVT_GROUP_WALL});
    }
    void Update(CEventBean* event) override
    {
        copies.push_back(std::make_unique<CEventBean>(*event));
    }
    // Flushes the dispatcher, then the events of one type as (lParam1, lParam2) pairs.
    std::vector<std::pair<long long, long long>> of(int type)
    {
        SvcTest::FlushEvents();
        std::vector<std::pair<long long, long long>> out;
        for (const auto& e : copies) {
            if (e->eventType == type)
                out.emplace_back(e->lParam1, e->lParam2);
        }
        return out;
    }
    std::vector<std::unique_ptr<CEventBean>> copies;
};

CVideoWallInfo newWallRecord(const char* name)
{
    // A 2x2 DC wall with outputs bound at cells 1 and 4 and an output mode on cell 4 only. addWall
    // shows that the demo site accepts it unchanged.
    CVideoWallInfo w;
    w.kind = WALL_KIND_DC;
    w.name = name;
    w.columns = 2;
    w.rows = 2;
    w.videoFmt = 20;
    w.bindMap[1].chnId = MakeChannelId(24, 0);
    w.bindMap[4].chnId = MakeChannelId(24, 1);
    w.outputModeMap[4] = 18;
    return w;
}
} // namespace

// Walls, windows and LEDs written through the library, with their events.
class TestSvcWallWrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addWall();
    void addRefused_data();
    void addRefused();
    void checkAndEdit_data();
    void checkAndEdit();
    void editStoresRecord();
    void deleteWalls();
    void sceneWindows();
    void deleteLeds();
    void channelStatus();
    void aduCapability();

private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    int wallCount()
    {
        std::list<CVideoWallInfo> walls;
        svc()->VideoWallGetList(walls);
        return int(walls.size());
    }
};

void TestSvcWallWrite::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestSvcWallWrite::addWall()
{
    WallWriteEvents events;
    CVideoWallInfo w = newWallRecord("Lobby");
    QCOMPARE(svc()->VideoWallAddWall(w), 0);
    // The demo site holds four walls, so a new id is above 4.
    QVERIFY(w.wallId > 4);
    CVideoWallInfo read;
    QCOMPARE(svc()->VideoWallGetWall(w.wallId, read), 0);
    QCOMPARE(read, w);
    // The add raises exactly one wall event, carrying the new id and the add operation.
    QCOMPARE(events.of(EVT_WALL_CHANGED),
             (std::vector<std::pair<long long, long long>>{{w.wallId, WALL_OP_ADDED}}));
}

void TestSvcWallWrite::addRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("result");

    QTest::newRow("name of another kind's wall") << QStringLiteral("DC Wall 大屏")
                                                 << qlonglong(MakeChannelId(24, 0)) << 2 << 7;
    // MakeChannelId(8, 3) is already bound on wall 3, as channelStatus shows.
    QTest::newRow("output bound on wall 3") << QStringLiteral("Lobby")
                                            << qlonglong(MakeChannelId(8, 3)) << 2 << 2071;
    // QString() becomes an empty std::string.
    QTest::newRow("empty name") << QString() << qlonglong(MakeChannelId(24, 0)) << 2 << 2;
    QTest::newRow("no rows") << QStringLiteral("Lobby") << qlonglong(MakeChannelId(24, 0)) << 0
                             << 2;
}

void TestSvcWallWrite::addRefused()
{
    QFETCH(QString, name);
    QFETCH(qlonglong, channel);
    QFETCH(int, rows);
    QFETCH(int, result);

    WallWriteEvents events;
    CVideoWallInfo w = newWallRecord("");
    w.name = name.toStdString();
    w.rows = rows;
    w.bindMap[1].chnId = channel;
    QCOMPARE(svc()->VideoWallAddWall(w), result);
    // A refused add leaves the id at -1, stores no wall and raises no event.
    QCOMPARE(w.wallId, -1LL);
    QCOMPARE(wallCount(), 4);
    QVERIFY(events.of(EVT_WALL_CHANGED).empty());
}

void TestSvcWallWrite::checkAndEdit_data()
{
    QTest::addColumn<qlonglong>("wall");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("check");

    // Keeping its own name is no clash, so a wall's own record is not counted against it.
    QTest::newRow("own name") << 3LL << QStringLiteral("DX Wall D1") << 0;
    QTest::newRow("new name") << 3LL << QStringLiteral("Hall") << 0;
    QTest::newRow("another wall's name") << 3LL << QStringLiteral("DC Wall 大屏") << 7;
    QTest::newRow("unknown wall") << 99LL << QStringLiteral("Hall") << 8;
}

void TestSvcWallWrite::checkAndEdit()
{
    QFETCH(qlonglong, wall);
    QFETCH(QString, name);
    QFETCH(int, check);

    CVideoWallInfo w;
    // The test starts from wall 3's record, so only the id and, in most rows, the name differ.
    svc()->VideoWallGetWall(3, w);
    w.wallId = wall;
    if (name != QLatin1String("DX Wall D1"))
        w.name = name.toStdString();
    QCOMPARE(svc()->VideoWallCheckWallExist(w), check);
    // The edit refuses what the check refuses, and stores nothing then.
    QCOMPARE(svc()->VideoWallEditWall(w), check);
    CVideoWallInfo read;
    svc()->VideoWallGetWall(3, read);
    // On success wall 3 carries the new name. On refusal its name differs from the one tried, or
    // the id asked about was not 3.
    if (check == 0)
        QCOMPARE(read.name, w.name);
    else
        QVERIFY(read.name != w.name || wall != 3);
}

void TestSvcWallWrite::editStoresRecord()
{
    WallWriteEvents events;
    CVideoWallInfo w;
    QCOMPARE(svc()->VideoWallGetWall(1, w), 0);
    w.columns = 3;
    w.videoFmt = 18;
    // The map is cleared before one binding is added, and the read must match exactly, so the edit
    // replaces the whole map.
    w.bindMap.clear();
    w.bindMap[5].chnId = MakeChannelId(24, 2);
    w.outputModeMap = {{5, 14}};
    QCOMPARE(svc()->VideoWallEditWall(w), 0);
    CVideoWallInfo read;
    QCOMPARE(svc()->VideoWallGetWall(1, read), 0);
    QCOMPARE(read, w);
    QCOMPARE(events.of(EVT_WALL_CHANGED),
             (std::vector<std::pair<long long, long long>>{{1, WALL_OP_MODIFIED}}));

    // An output of the ADU's wall cannot be bound here; the stored record stays.
    CVideoWallInfo bound = w;
    bound.bindMap[6].chnId = MakeChannelId(9, 7);
    // The code is the same one addRefused gets for an output bound on wall 3.
    QCOMPARE(svc()->VideoWallEditWall(bound), 2071);
    QCOMPARE(svc()->VideoWallGetWall(1, read), 0);
    QCOMPARE(read, w);
}

void TestSvcWallWrite::deleteWalls()
{
    WallWriteEvents events;
    std::list<CVideoWallSceneWndBean> wnds;
    QCOMPARE(svc()->VideoWallGetSceneWndList(3, wnds), 0);
    QVERIFY(!wnds.empty());
    // Results are preset to -1, so the call must fill in each one.
    std::list<CBatchTaskResult> items{{3, -1}, {99, -1}};
    QCOMPARE(svc()->VideoWallDelWall(items), 0);
    // The overall result is 0 even though id 99 failed.
    QCOMPARE(items, (std::list<CBatchTaskResult>{{3, 0}, {99, 8}}));
    // Four demo walls less the deleted one.
    QCOMPARE(wallCount(), 3);
    CVideoWallInfo gone;
    QCOMPARE(svc()->VideoWallGetWall(3, gone), 8);
    QCOMPARE(events.of(EVT_WALL_CHANGED),
             (std::vector<std::pair<long long, long long>>{{3, WALL_OP_DELETED}}));

    // Its windows, LEDs and bindings went with it: a wall added under its freed output
    // binds it, and no window of the old wall shows up under a reused id.
    int status = -1;
    QCOMPARE(svc()->DevGetChannelStatus(MakeChannelId(8, 3), 1, status), 0);
    // Before the delete, channelStatus reads 1 for this output when asked for wall 1; now it is
    // free.
    QCOMPARE(status, 0);
    CVideoWallInfo again = newWallRecord("Again");
    again.bindMap[1].chnId = MakeChannelId(8, 3);
    QCOMPARE(svc()->VideoWallAddWall(again), 0);
    QCOMPARE(svc()->VideoWallGetSceneWndList(again.wallId, wnds), 0);
    QVERIFY(wnds.empty());
    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(svc()->VideoWallGetLEDList(again.wallId, leds), 0);
    QVERIFY(leds.empty());
}

void TestSvcWallWrite::sceneWindows()
{
    WallWriteEvents events;
    std::list<CVideoWallSceneWndBean> before;
    QCOMPARE(svc()->VideoWallGetSceneWndList(1, before), 0);

    CVideoWallSceneWndInfo a;
    a.wndNo = 1;
    a.locked = 1;
    a.area = QRect(QPoint(0, 0), QPoint(20160, 10080));
    a.output = MakeChannelId(31, 0);
    CVideoWallSceneWndInfo b = a;
    b.wndNo = 2;
    b.area = QRect(QPoint(0, 10080), QPoint(10080, 20160));
    std::list<CVideoWallSceneWndInfo> added{a, b};
    // Window a lies over the wall's first window: refused until the decoder allows overlaps.
    QCOMPARE(svc()->VideoWallAddSceneWnds(1, added), int(SVC_ERR_WALL_WND_LIMIT));
    CVideoWallInfo dcWall;
    QCOMPARE(svc()->VideoWallGetWall(1, dcWall), 0);
    CADUCapability cap;
    // The test starts from the wall's own capability, enables overlap and allows only output
    // format 20.
    svc()->VideoWallGetCap(dcWall, cap);
    cap.overlap = 1;
    cap.outputFormats = {20};
    QVERIFY(SvcTest::SetWallCapability(1, cap));
    // The add writes each wndId into the records of the list passed in.
    QCOMPARE(svc()->VideoWallAddSceneWnds(1, added), 0);
    std::vector<int> ids;
    for (const auto& w : added)
        ids.push_back(w.wndId);
    QCOMPARE(int(ids.size()), 2);
    // The ids are consecutive and in list order.
    QVERIFY(ids[0] > 0 && ids[1] == ids[0] + 1);
    // Neither new id collides with a window the wall already had.
    for (const auto& b2 : before)
        QVERIFY(b2.wndId != ids[0] && b2.wndId != ids[1]);

    CVideoWallSceneWndBean read;
    QCOMPARE(svc()->VideoWallGetSceneWnd(1, ids[0], read), 0);
    // The bean is compared through its info base, so only the fields given at the add are checked.
    QCOMPARE(static_cast<const CVideoWallSceneWndInfo&>(read), added.front());

    std::list<CBatchTaskResult> del{{ids[1], -1}, {999, -1}};
    QCOMPARE(svc()->VideoWallDelSceneWnd(1, del), 0);
    QCOMPARE(del, (std::list<CBatchTaskResult>{{ids[1], 0}, {999, 8}}));
    // The deleted window is no longer found.
    QCOMPARE(svc()->VideoWallGetSceneWnd(1, ids[1], read), 8);

    // The items are needed here, so the copies are read directly and the flush is done by hand.
    SvcTest::FlushEvents();
    std::vector<std::pair<long long, long long>> ops;
    std::vector<CEventValueItem> items;
    for (const auto& e : events.copies) {
        if (e->eventType != EVT_WALL_WND_CHANGED)
            continue;
        ops.emplace_back(e->lParam1, e->lParam2);
        items.insert(items.end(), e->items.begin(), e->items.end());
    }
    QCOMPARE(ops,
             (std::vector<std::pair<long long, long long>>{{1, WALL_OP_ADDED},
                                                           {1, WALL_OP_DELETED}}));
    // One event per call: the add's event carries both windows, and the delete's event carries
    // only the window removed.
    QCOMPARE(items,
             (std::vector<CEventValueItem>{{ids[0], 1, 0}, {ids[1], 1, 0}, {ids[1], 1, 0}}));

    std::list<CVideoWallSceneWndInfo> none{a};
    // del still holds the earlier results, but for an unknown wall both calls are refused
    // outright.
    QCOMPARE(svc()->VideoWallAddSceneWnds(99, none), 8);
    QCOMPARE(svc()->VideoWallDelSceneWnd(99, del), 8);
}

void TestSvcWallWrite::deleteLeds()
{
    WallWriteEvents events;
    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(svc()->VideoWallGetLEDList(3, leds), 0);
    QVERIFY(!leds.empty());
    const COMMON_ID first = leds.front().ledId;
    const int count = int(leds.size());
    // The id -5 matches no LED, so only its own entry fails.
    std::list<CBatchTaskResult> del{{first, -1}, {-5, -1}};
    QCOMPARE(svc()->VideoWallDelLED(3, del), 0);
    QCOMPARE(del, (std::list<CBatchTaskResult>{{first, 0}, {-5, 8}}));
    QCOMPARE(svc()->VideoWallGetLEDList(3, leds), 0);
    QCOMPARE(int(leds.size()), count - 1);
    // For LED deletes the pair is the wall id and the operation, not the LED id.
    QCOMPARE(events.of(EVT_WALL_LED_CHANGED),
             (std::vector<std::pair<long long, long long>>{{3, WALL_OP_DELETED}}));
    // An empty list is a success that changes nothing.
    std::list<CBatchTaskResult> empty;
    QCOMPARE(svc()->VideoWallDelLED(3, empty), 0);
}

void TestSvcWallWrite::channelStatus()
{
    int status = -1;
    // The answer depends on the wall asked about: 0 when the output is free or bound on that same
    // wall, 1 when it is bound on another wall. -1 stands for a wall being added, so any bound
    // output then reads 1.
    QCOMPARE(svc()->DevGetChannelStatus(MakeChannelId(8, 3), 3, status), 0);
    QCOMPARE(status, 0); // bound on the wall asked about
    QCOMPARE(svc()->DevGetChannelStatus(MakeChannelId(8, 3), 1, status), 0);
    QCOMPARE(status, 1);
    QCOMPARE(svc()->DevGetChannelStatus(MakeChannelId(8, 3), -1, status), 0);
    QCOMPARE(status, 1); // a wall being added
    QCOMPARE(svc()->DevGetChannelStatus(MakeChannelId(24, 9), -1, status), 0);
    QCOMPARE(status, 0);
}

void TestSvcWallWrite::aduCapability()
{
    CADUCapability cap;
    // Pins field by field the capability reported for device 9.
    QCOMPARE(svc()->DxDevGetCap(9, cap), 0);
    QCOMPARE(cap.outputFormats, (std::list<int>{14, 18, 20, 26}));
    QCOMPARE(cap.maxRows, 8);
    QCOMPARE(cap.maxColumns, 8);
    QCOMPARE(cap.ledSupport, 1);
    QCOMPARE(cap.ledMaxLines, 3);
    QCOMPARE(cap.ledTextLimit, 384);
    QCOMPARE(cap.maxWallNum, 4);
}

} // namespace svc_tst_svc_wall_write

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_wall_write::TestSvcWallWrite)
#include "tst_svc_wall_write.moc"
