// The network keyboard's numbers of cameras and walls: the numbers the library chooses, its
// refusals, rights and events, and what walls and devices take with them when they go.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

namespace svc_tst_svc_netkb {

namespace {

// Shortcut to the library's single instance, which every helper and test below calls.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The one place the tests log in.
void logIn()
{
    // Login itself sends keyboard updates (camera, then wall, as changesReportTheirKind shows), so
    // flushing here keeps them out of any probe attached afterwards.
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    // Its own updates are delivered before a probe attaches.
    SvcTest::FlushEvents();
}

// The update kinds the keyboard observers hear, and whether each came on the dispatcher.
class KindProbe : public IObserver<CEventBean>
{
public:
    // The probe attaches in its constructor and detaches in its destructor, so its lifetime bounds
    // what it hears.
    KindProbe() { svc()->NetKBAttachDeviceUpdateEvent(this); }
    ~KindProbe() override { svc()->NetKBDetachDeviceUpdateEvent(this); }
    // Each update appends its kind from lParam2; m_offThread stays true only while every update so
    // far came off the GUI thread with type EVT_NETKB_UPDATE, and one exception latches it false.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        m_kinds << e->lParam2;
        m_offThread = m_offThread && QThread::currentThread() != qApp->thread()
                      && e->eventType == EVT_NETKB_UPDATE;
    }
    // Flushes pending events first, then swaps the collected kinds out under the lock, so each
    // call returns only what arrived since the previous Take.
    QList<long long> Take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&m_mutex);
        QList<long long> kinds;
        kinds.swap(m_kinds);
        return kinds;
    }
    bool AllOffThread()
    {
        QMutexLocker lock(&m_mutex);
        return m_offThread;
    }

private:
    QMutex m_mutex;
    QList<long long> m_kinds;
    // Starts true, so a probe that heard nothing counts as all off-thread.
    bool m_offThread = true;
};

// "number:stream:camera" of every camera entry, in the library's order.
QStringList cameras()
{
    std::list<CNetKBCameraInfo> list;
    // A failed read yields the single entry "failed", which no expected list contains, so a
    // failure can never pass for an empty list.
    if (svc()->NetKBGetCamera(list) != 0)
        return {QStringLiteral("failed")};
    QStringList out;
    for (const CNetKBCameraInfo& c : list)
        out << QStringLiteral("%1:%2:%3").arg(c.keyboardNo).arg(c.streamType).arg(c.cameraId);
    return out;
}

// "number:wall" of every wall entry.
QStringList walls()
{
    std::list<CNetKBXWWallInfo> list;
    if (svc()->NetKBGetXWWall(list) != 0)
        return {QStringLiteral("failed")};
    QStringList out;
    for (const CNetKBXWWallInfo& w : list)
        out << QStringLiteral("%1:%2").arg(w.keyboardNo).arg(w.wallId);
    return out;
}

// Formats an expected entry exactly as cameras() does, so whole lists compare as strings.
QString cam(int no, int stream, long long id)
{
    return QStringLiteral("%1:%2:%3").arg(no).arg(stream).arg(id);
}

} // namespace

class TstSvcNetKB : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void camerasTakeTheLowestFreeNumbers();
    void anUnknownChannelAddsNothing();
    void cameraEdits_data();
    void cameraEdits();
    void wallsTakeTheLowestFreeNumbers();
    void wallRefusals();
    void changesReportTheirKind();
    void deletedDevicesAndWallsTakeTheirEntries();
    void theKeyboardsOwnProgrammingReportsKind2();
    void rightsAndSession();
    void lookups();
};

// Every test starts on the fixture site, logged in, so the keyboard calls get past the session
// check.
void TstSvcNetKB::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    logIn();
}

void TstSvcNetKB::camerasTakeTheLowestFreeNumbers()
{
    const long long rec1 = MakeChannelId(2, 1);
    // The fixture numbers the recorder's second camera 7, on a stream the editors never offer.
    QCOMPARE(cameras(), QStringList{cam(7, 5, rec1)});
    // Trace: the fixture holds only 7, so the new channels (1,0), (2,0) and (2,2) take 1, 2 and 3
    // in input order with stream 0; rec1 keeps its entry and the repeated (2,0) gets no second
    // one. New entries follow the existing ones.
    std::list<long long> ids{MakeChannelId(1, 0), MakeChannelId(2, 0), rec1, MakeChannelId(2, 2),
                             MakeChannelId(2, 0)};
    QCOMPARE(svc()->NetKBSetCamera(ids), 0);
    QCOMPARE(cameras(), (QStringList{cam(7, 5, rec1), cam(1, 0, MakeChannelId(1, 0)),
                                     cam(2, 0, MakeChannelId(2, 0)), cam(3, 0, MakeChannelId(2, 2))}));
    // A gap left by a removal is the next one filled, then the numbers go on after 7's gap.
    QCOMPARE(svc()->NetKBRemoveCamera(2), 0);
    // With 1, 3 and 7 taken after removing number 2, (2,3) gets the freed 2 and the re-added (2,0)
    // gets 4, the next free number, and both go to the end.
    ids = {MakeChannelId(2, 3), MakeChannelId(2, 0)};
    QCOMPARE(svc()->NetKBSetCamera(ids), 0);
    QCOMPARE(cameras(), (QStringList{cam(7, 5, rec1), cam(1, 0, MakeChannelId(1, 0)),
                                     cam(3, 0, MakeChannelId(2, 2)), cam(2, 0, MakeChannelId(2, 3)),
                                     cam(4, 0, MakeChannelId(2, 0))}));
    QCOMPARE(svc()->NetKBRemoveCamera(2), 0);
    // The second remove finds no entry for number 2, so it returns SVC_ERR_NOT_FOUND.
    QCOMPARE(svc()->NetKBRemoveCamera(2), int(SVC_ERR_NOT_FOUND));
}

void TstSvcNetKB::anUnknownChannelAddsNothing()
{
    KindProbe probe;
    const QStringList before = cameras();
    std::list<long long> ids{MakeChannelId(1, 0), MakeChannelId(2, 9)};
    // One unknown channel refuses the whole set: the valid (1,0) is not added and no update is
    // sent. An empty list succeeds, changes nothing and also sends nothing.
    QCOMPARE(svc()->NetKBSetCamera(ids), int(SVC_ERR_CAMERA_NOT_EXIST));
    QCOMPARE(cameras(), before);
    ids.clear();
    QCOMPARE(svc()->NetKBSetCamera(ids), 0);
    QCOMPARE(cameras(), before);
    QVERIFY(probe.Take().isEmpty());
}

void TstSvcNetKB::cameraEdits_data()
{
    // init's set gives (2,0) number 1. The rows accept numbers up to 99999999 and the entry's own
    // number; they refuse 0, 100000000 and the fixture's 7, accept streams 1 and 2, and refuse 3
    // and -1. A camera with no entry gives SVC_ERR_NOT_FOUND.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("stream");
    QTest::addColumn<long long>("camera");
    QTest::addColumn<int>("code");
    const long long numbered = MakeChannelId(2, 0);
    QTest::newRow("new number and stream") << 99999999 << 2 << numbered << 0;
    QTest::newRow("own number") << 1 << 1 << numbered << 0;
    QTest::newRow("zero") << 0 << 0 << numbered << int(SVC_ERR_NETKB_CAMERA_NO);
    QTest::newRow("nine digits") << 100000000 << 0 << numbered << int(SVC_ERR_NETKB_CAMERA_NO);
    QTest::newRow("another entry's") << 7 << 0 << numbered << int(SVC_ERR_NETKB_CAMERA_NO);
    QTest::newRow("stream 3") << 1 << 3 << numbered << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("stream -1") << 1 << -1 << numbered << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("no entry") << 5 << 0 << MakeChannelId(2, 3) << int(SVC_ERR_NOT_FOUND);
}

void TstSvcNetKB::cameraEdits()
{
    QFETCH(int, number);
    QFETCH(int, stream);
    QFETCH(long long, camera);
    QFETCH(int, code);
    std::list<long long> ids{MakeChannelId(2, 0)};
    QCOMPARE(svc()->NetKBSetCamera(ids), 0);
    const QStringList before = cameras();
    CNetKBCameraInfo edit;
    edit.keyboardNo = number;
    edit.streamType = stream;
    edit.cameraId = camera;
    // The edit finds its entry by cameraId. A refusal leaves the whole list unchanged; on success
    // the edited entry stays last, with the new number and stream.
    QCOMPARE(svc()->NetKBModifyCamera(edit), code);
    if (code != 0) {
        QCOMPARE(cameras(), before);
        return;
    }
    QCOMPARE(cameras().last(), cam(number, stream, camera));
}

void TstSvcNetKB::wallsTakeTheLowestFreeNumbers()
{
    // Keyboard programming holds 1 and 3 first, so the set {2, 1, 2} gives wall 2 number 2 and
    // wall 1 number 4, skipping 3. The duplicate 2 adds nothing.
    QVERIFY(SvcTest::ProgramKeyboardWall(1, 901));
    QVERIFY(SvcTest::ProgramKeyboardWall(3, 903));
    std::list<long long> ids{2, 1, 2};
    QCOMPARE(svc()->NetKBSetXWWall(ids), 0);
    QCOMPARE(walls(), (QStringList{QStringLiteral("1:901"), QStringLiteral("3:903"),
                                   QStringLiteral("2:2"), QStringLiteral("4:1")}));
    CNetKBXWWallInfo edit;
    edit.wallId = 1;
    edit.keyboardNo = 254;
    // The edit finds its entry by wallId, while removal goes by keyboard number, so 254 is what
    // gets removed.
    QCOMPARE(svc()->NetKBModifyXWWall(edit), 0);
    QCOMPARE(walls().last(), QStringLiteral("254:1"));
    QCOMPARE(svc()->NetKBRemoveXWWall(254), 0);
    QCOMPARE(svc()->NetKBRemoveXWWall(254), int(SVC_ERR_NOT_FOUND));
}

void TstSvcNetKB::wallRefusals()
{
    std::list<long long> ids{2, 77};
    // Unknown wall 77 refuses the whole set, so wall 2 is not added either.
    QCOMPARE(svc()->NetKBSetXWWall(ids), int(SVC_ERR_NOT_FOUND));
    QVERIFY(walls().isEmpty());
    ids = {2};
    QCOMPARE(svc()->NetKBSetXWWall(ids), 0);
    CNetKBXWWallInfo edit;
    edit.wallId = 2;
    // 0, 255 and -3 are refused, so wall numbers run from 1 to 254.
    for (int taken : {0, 255, -3}) {
        edit.keyboardNo = taken;
        QCOMPARE(svc()->NetKBModifyXWWall(edit), int(SVC_ERR_NETKB_DECODER_NO));
    }
    QVERIFY(SvcTest::ProgramKeyboardWall(9, 909));
    edit.keyboardNo = 9;
    // Number 9 now belongs to a keyboard-programmed wall, so wall 2 cannot take it; wall 1 has no
    // entry at all, which gives SVC_ERR_NOT_FOUND.
    QCOMPARE(svc()->NetKBModifyXWWall(edit), int(SVC_ERR_NETKB_DECODER_NO));
    edit.wallId = 1;
    QCOMPARE(svc()->NetKBModifyXWWall(edit), int(SVC_ERR_NOT_FOUND));
    // Every number taken: the next wall gets none.
    for (int no = 2; no <= 254; ++no) {
        if (no != 9)
            QVERIFY(SvcTest::ProgramKeyboardWall(no, 1000 + no));
    }
    ids = {1};
    // With no free number, wall 1 is refused and the list stays at 254 entries.
    QCOMPARE(svc()->NetKBSetXWWall(ids), int(SVC_ERR_NETKB_DECODER_NO));
    QCOMPARE(walls().size(), 254);
}

void TstSvcNetKB::changesReportTheirKind()
{
    auto probe = std::make_unique<KindProbe>();
    std::list<long long> ids{MakeChannelId(1, 0)};
    QCOMPARE(svc()->NetKBSetCamera(ids), 0);
    CNetKBCameraInfo camera{3, 1, MakeChannelId(1, 0)};
    QCOMPARE(svc()->NetKBModifyCamera(camera), 0);
    QCOMPARE(svc()->NetKBRemoveCamera(3), 0);
    ids = {2};
    QCOMPARE(svc()->NetKBSetXWWall(ids), 0);
    QCOMPARE(svc()->NetKBModifyXWWall(CNetKBXWWallInfo{2, 5, 0}), 0);
    QCOMPARE(svc()->NetKBRemoveXWWall(5), 0);
    // Each camera change (set, modify, remove) reports kind 2 and each wall change reports kind
    // 128, one update per call, all delivered off the GUI thread.
    QCOMPARE(probe->Take(), (QList<long long>{2, 2, 2, 128, 128, 128}));
    QVERIFY(probe->AllOffThread());
    // A refused change says nothing.
    QCOMPARE(svc()->NetKBRemoveXWWall(5), int(SVC_ERR_NOT_FOUND));
    QVERIFY(probe->Take().isEmpty());

    // A login tells pages built before it to read the numbering.
    logIn();
    // Login sends one camera update, then one wall update; logIn's flush lets Take see them.
    QCOMPARE(probe->Take(), (QList<long long>{NETKB_UPDATE_CAMERA, NETKB_UPDATE_WALL}));

    // Once detached, the probe hears nothing more; its destructor still detaches a second time.
    QCOMPARE(svc()->NetKBDetachDeviceUpdateEvent(probe.get()), 0);
    ids = {MakeChannelId(1, 0)};
    QCOMPARE(svc()->NetKBSetCamera(ids), 0);
    QVERIFY(probe->Take().isEmpty());
}

void TstSvcNetKB::deletedDevicesAndWallsTakeTheirEntries()
{
    std::list<long long> ids{MakeChannelId(1, 0)};
    QCOMPARE(svc()->NetKBSetCamera(ids), 0);
    ids = {1, 2};
    QCOMPARE(svc()->NetKBSetXWWall(ids), 0);
    // The setup's updates are flushed before the probe attaches, so only the changes below are
    // counted.
    SvcTest::FlushEvents();
    KindProbe probe;

    // Renaming a numbered wall changes its text in the keyboard's list.
    CVideoWallInfo wall;
    QCOMPARE(svc()->VideoWallGetWall(2, wall), 0);
    QCOMPARE(svc()->VideoWallEditWall(wall), 0);
    // Saving a wall unchanged sends nothing; only the rename below sends NETKB_UPDATE_WALL_INFO.
    QVERIFY(probe.Take().isEmpty());
    wall.name = "DX Wall renamed";
    QCOMPARE(svc()->VideoWallEditWall(wall), 0);
    QCOMPARE(probe.Take(), QList<long long>{NETKB_UPDATE_WALL_INFO});

    std::list<CBatchTaskResult> gone(1);
    gone.front().m_llId = 2;
    // Deleting wall 2 drops its keyboard entry, leaving wall 1's "1:1", and sends one update.
    QCOMPARE(svc()->VideoWallDelWall(gone), 0);
    QCOMPARE(walls(), QStringList{QStringLiteral("1:1")});
    QCOMPARE(probe.Take(), QList<long long>{NETKB_UPDATE_WALL_INFO});

    // The recorder takes its numbered camera, the camera device its own.
    std::list<long long> devices{2};
    // The recorder's deletion removes the fixture's number 7 for its channel; the camera device's
    // deletion then removes (1,0)'s entry.
    QCOMPARE(svc()->DevDelElements(devices), 0);
    QCOMPARE(cameras(), QStringList{cam(1, 0, MakeChannelId(1, 0))});
    QCOMPARE(probe.Take(), QList<long long>{NETKB_UPDATE_CAMERA});
    devices = {1};
    QCOMPARE(svc()->DevDelElements(devices), 0);
    QVERIFY(cameras().isEmpty());
    QCOMPARE(probe.Take(), QList<long long>{NETKB_UPDATE_CAMERA});
}

void TstSvcNetKB::theKeyboardsOwnProgrammingReportsKind2()
{
    KindProbe probe;
    // Programming number 7 from the keyboard moves it to (1,0) on stream 1 and drops rec1's old
    // entry, reporting one camera update.
    QVERIFY(SvcTest::ProgramKeyboardCamera(7, MakeChannelId(1, 0), 1));
    QCOMPARE(cameras(), QStringList{cam(7, 1, MakeChannelId(1, 0))});
    QCOMPARE(probe.Take(), QList<long long>{NETKB_UPDATE_CAMERA});
}

void TstSvcNetKB::rightsAndSession()
{
    std::list<long long> cameraIds{MakeChannelId(1, 0)};
    std::list<long long> wallIds{1};
    const auto writes = [&] {
        // A braced list evaluates its elements left to right, so all six writes run in order even
        // after one is refused.
        return QVector<int>{svc()->NetKBSetCamera(cameraIds),
                          svc()->NetKBModifyCamera(CNetKBCameraInfo{7, 0, MakeChannelId(2, 1)}),
                          svc()->NetKBRemoveCamera(7),
                          svc()->NetKBSetXWWall(wallIds),
                          svc()->NetKBModifyXWWall(CNetKBXWWallInfo{1, 3, 0}),
                          svc()->NetKBRemoveXWWall(1)};
    };
    // With permission 28 withdrawn, all six writes refuse and the fixture's numbering stays as it
    // was.
    SvcTest::SetPermission(28, false);
    QCOMPARE(writes(), QVector<int>(6, SVC_ERR_NO_PERMISSION));
    QCOMPARE(cameras(), QStringList{cam(7, 5, MakeChannelId(2, 1))});
    QVERIFY(walls().isEmpty());

    SvcTest::ClearOverrides();
    QCOMPARE(svc()->SessionLogout(), 0);
    // After logout, every write and both reads return SVC_ERR_USER_OFFLINE.
    QCOMPARE(writes(), QVector<int>(6, SVC_ERR_USER_OFFLINE));
    std::list<CNetKBCameraInfo> c;
    std::list<CNetKBXWWallInfo> w;
    QCOMPARE(svc()->NetKBGetCamera(c), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(svc()->NetKBGetXWWall(w), int(SVC_ERR_USER_OFFLINE));
}

void TstSvcNetKB::lookups()
{
    // The demo site replaces the fixture; the pairs are device id and expected stream count, and
    // an unknown device gives SVC_ERR_NOT_FOUND.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    const QList<QPair<long long, int>> streams{
        {2, 2}, {1, 3}, {30, 1}, {26, 2}, {8, 0}, {27, 3}};
    for (const auto& s : streams) {
        int count = -1;
        QCOMPARE(svc()->DevGetMaxStreamNum(s.first, &count), 0);
        QCOMPARE(count, s.second);
    }
    int count = 0;
    QCOMPARE(svc()->DevGetMaxStreamNum(999, &count), int(SVC_ERR_NOT_FOUND));

    CCameraBean camera;
    QCOMPARE(svc()->GroupGetCamera(MakeChannelId(2, 1), camera), 0);
    QCOMPARE(camera.name, std::string("Main Entrance 主入口"));
    CChannelBean channel;
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(2, 2), channel), 0);
    // Channel (2,2) reads the same name through GroupGetCamera as through GetChnInfo; device 8,
    // which reports 0 streams, gives SVC_ERR_CAMERA_NOT_EXIST.
    QCOMPARE(svc()->GroupGetCamera(MakeChannelId(2, 2), camera), 0);
    QCOMPARE(camera.name, channel.name);
    QCOMPARE(svc()->GroupGetCamera(MakeChannelId(8, 0), camera), int(SVC_ERR_CAMERA_NOT_EXIST));

    std::list<CVideoWallInfo> list;
    // Device 9 has one wall and 31 has none; an unknown device is refused rather than returning an
    // empty list.
    QCOMPARE(svc()->VideoWallGetListOfDev(9, list), 0);
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list.front().name, std::string("DX Wall ADU-01"));
    QCOMPARE(svc()->VideoWallGetListOfDev(31, list), 0);
    QVERIFY(list.empty());
    QCOMPARE(svc()->VideoWallGetListOfDev(999, list), int(SVC_ERR_NOT_FOUND));

    // The demo offers the keyboard page with its numbers.
    CCustomizedInfo info;
    QCOMPARE(svc()->GetSysConfig(CFG_CUSTOMIZED, info), 0);
    QCOMPARE(info.networkKeyboard, 1);
    // The demo's keyboard reads need a session, and the numbering read after login is the demo's
    // own: six cameras and two walls.
    logIn();
    QCOMPARE(cameras().size(), 6);
    QCOMPARE(walls(), (QStringList{QStringLiteral("2:3"), QStringLiteral("10:4")}));
}

} // namespace svc_tst_svc_netkb

OMNILO_TEST_MAIN(svc_tst_svc_netkb::TstSvcNetKB)
#include "tst_svc_netkb.moc"
