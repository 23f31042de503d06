// The library refuses at the entry of every guarded operation what the logged-in user may
// not do: logged out 2023, without the right 5070, whatever the client shows.
#include "common_util.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <functional>
#include <string>

namespace svc_tst_rights_enforced {

// A type of its own: another test of the executable declares std::function<int()> itself.
struct Operation : std::function<int()>
{
    using std::function<int()>::function;
};

} // namespace svc_tst_rights_enforced

// Registers Operation with Qt's meta-type system so that QTest::addColumn<Operation> and QFETCH
// can store and fetch it per row. The macro has to stand at global scope, which is why the
// namespace is closed around it.
Q_DECLARE_METATYPE(svc_tst_rights_enforced::Operation)

namespace svc_tst_rights_enforced {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

constexpr long long kLobbyCamera = 1;               // device 1, camera 1: PTZ
const CHN_ID kNvrPtz = MakeChannelId(2, 16);        // a recorder's PTZ camera
const CHN_ID kNvrCamera = MakeChannelId(2, 1);      // and one beside it
constexpr long long kOnlineDevice = 18;
constexpr WALL_ID kDxWall = 3;
constexpr long long kRecorder = 2;           // type 1: its channels can be refreshed
constexpr long long kAlarmingMapElement = 100;
// Sentinel for the asAdmin column. With it, refusedByRight accepts any result that is neither
// SVC_ERR_NO_PERMISSION nor SVC_ERR_USER_OFFLINE, for operations whose administrator call may fail
// for reasons of its own.
constexpr int kAnyButRefusal = -1;

// Reads the stored video record and writes it back unchanged, so the write alters nothing and only
// the guard can make it fail. If the read already fails, its code is what the row compares.
int WriteStoredVideo()
{
    CVideoParam param;
    if (const int rc = Svc()->GetSysConfig(CFG_VIDEO, param))
        return rc;
    return Svc()->SetSysConfig(CFG_VIDEO, param);
}

// Same read-and-write-back pattern for the log record.
int WriteStoredLog()
{
    CLogParam param;
    if (const int rc = Svc()->GetSysConfig(CFG_LOG, param))
        return rc;
    return Svc()->SetSysConfig(CFG_LOG, param);
}

// Same pattern for the snapshot record, which every row column expects to go through with 0,
// logged out included.
int WriteStoredSnapshot()
{
    CSnapshotParam param;
    if (const int rc = Svc()->GetSysConfig(CFG_SNAPSHOT, param))
        return rc;
    return Svc()->SetSysConfig(CFG_SNAPSHOT, param);
}

// Fetches template 3 and saves it under a new name, so the modify call carries a real change.
int RenameTemplate()
{
    CPlanTemplateBean t;
    if (const int rc = Svc()->TempGetElement(3, t))
        return rc;
    t.templateName = "Night 2";
    return Svc()->TempModifyElement(t);
}

// Copies the lobby camera's local record plan onto the single target in ids, kNvrCamera.
int CopyPlan()
{
    CLocalRecordPlanBean plan;
    if (const int rc = Svc()->CameraGetLocalRecordPlan(kLobbyCamera, plan))
        return rc;
    std::list<long long> ids{kNvrCamera};
    return Svc()->CopyRecplan(ids, plan, 0);
}

// Appends " 2" to the online device's name, so each successful run changes it again.
int RenameDevice()
{
    CDeviceBean device;
    if (const int rc = Svc()->DevGetElement(kOnlineDevice, device))
        return rc;
    device.name += " 2";
    return Svc()->DevModifyElement(device);
}

int AddGroup()
{
    CGroupBean group;
    group.name = "Rights group";
    return Svc()->GroupAddElement(group);
}

int LinkAlarm()
{
    CAlarmLinkActCfg cfg;
    if (const int rc = Svc()->AlarmGetLink(kLobbyCamera, "", 1, "", cfg))
        return rc;
    return Svc()->AlarmSetLink(kLobbyCamera, "", 1, "", cfg);
}

// Acknowledges an alarm id far from any other id in this file. Past the guard the call may fail on
// the id itself, hence kAnyButRefusal for the administrator.
int AcknowledgeUnknown()
{
    std::list<long long> ids{987654321};
    return Svc()->AlarmCheck(ids, "seen");
}

int AddWallScene()
{
    CVideoWallSceneInfo scene;
    scene.name = "Rights scene";
    return Svc()->VideoWallAddScene(kDxWall, scene);
}

// Saves the first hot-zone element unchanged. The -2 is a code no row expects, so an empty list
// fails the comparison instead of passing with nothing saved.
int SaveFirstMapElement()
{
    std::list<CEmapPointBean> maps;
    if (const int rc = Svc()->EmapGetHotZone(0, maps))
        return rc;
    if (maps.empty())
        return -2;
    return Svc()->EmapModifyElement(maps.front());
}

// Plays a camera live on a window handle for the object's lifetime and stops it on destruction.
// This gives recording, wall and snapshot calls a handle that is playing. The start's own result
// is not checked.
struct PlayingHandle
{
    N_HWND handle;
    explicit PlayingHandle(N_HWND h, CHN_ID camera)
        : handle(h)
    {
        Svc()->AvPlayLive(camera, handle, STREAM_AUTO);
    }
    ~PlayingHandle() { Svc()->AvStopPlay(handle); }
};

// Stops the manual recording right after starting it, so a successful start leaves nothing running
// for the next login. The start's code is returned, and live stops play as the function returns.
int StartCentralRecording()
{
    PlayingHandle live(0x7301, kLobbyCamera);
    const int rc = Svc()->AvStartManualRec(live.handle);
    Svc()->AvStopManualRec(live.handle);
    return rc;
}

// task is an output the test never reads; only the return code matters.
int SendWindowToWall()
{
    PlayingHandle live(0x7302, kNvrCamera);
    unsigned int task = 0;
    return Svc()->AvPlayTransByWnd(live.handle, kDxWall, 1, 2, task);
}

// The static counter gives each call a new name (Rights sequence 1, 2, ...). Both the operator and
// the administrator are expected to add one within the same row.
int AddSequence()
{
    static int added = 0;
    CPatrolBean sequence;
    sequence.name = "Rights sequence " + std::to_string(++added);
    CPatrolRes entry;
    entry.channel = kNvrCamera;
    sequence.resList.push_back(entry);
    return Svc()->PatrolAddElement(sequence);
}

// Builds a playback request over one record. day rounds 1700000000 down to a multiple of 86400,
// giving 1699920000. The window spans 3600 s from there, the record covers its first 200 s, and
// play starts 100 s in.
CVideoRecordParam RecordsOf(CHN_ID camera)
{
    const int day = 1700000000 - 1700000000 % 86400;
    CVideoRecordParam param;
    param.channel = camera;
    param.windowBegin = day;
    param.windowEnd = day + 3600;
    param.playTime = day + 100;
    param.recordSrc = REC_SRC_CENTER;
    param.recordList = {{camera, day, day + 200, REC_SRC_CENTER, REC_TYPE_NORMAL}};
    return param;
}

} // namespace

class TstRightsEnforced : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void refusedByRight_data();
    void refusedByRight();
    void resourceListsDecidePerCamera();
};

// Qt runs init before each test function and before each data row. Every row therefore starts from
// a fresh site, and an administrator's change in one row cannot reach the next.
void TstRightsEnforced::init()
{
    TestSupport::FreshSite();
}

// Each guarded operation as the demo users meet it: logged out, the operator (whose demo
// rights withhold device, group, alarm, wall, schedule and client management and the
// acknowledgement) and the administrator. The administrator runs last, as his call changes
// the site.
void TstRightsEnforced::refusedByRight_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("loggedOut");
    QTest::addColumn<int>("asOperator");
    QTest::addColumn<int>("asAdmin");
    const int offline = SVC_ERR_USER_OFFLINE;
    const int refused = SVC_ERR_NO_PERMISSION;
    QTest::newRow("video settings") << Operation(WriteStoredVideo) << offline << refused << 0;
    QTest::newRow("log settings") << Operation(WriteStoredLog) << offline << refused << 0;
    QTest::newRow("reset of an open record")
        << Operation([] { return Svc()->ResetSysConfig(CFG_SNAPSHOT); }) << offline << refused
        << 0;
    QTest::newRow("snapshot settings stay open") << Operation(WriteStoredSnapshot) << 0 << 0 << 0;
    QTest::newRow("template") << Operation(RenameTemplate) << offline << refused << 0;
    QTest::newRow("plan copy") << Operation(CopyPlan) << offline << refused << 0;
    QTest::newRow("device") << Operation(RenameDevice) << offline << refused << 0;
    QTest::newRow("device address")
        << Operation([] {
               CDeviceMarker marker;
               CDeviceAddrBean address;
               return Svc()->DevOnvifModifyIpAddr(marker, "admin", "x", address);
           })
        << offline << refused << kAnyButRefusal;
    QTest::newRow("group") << Operation(AddGroup) << offline << refused << 0;
    QTest::newRow("device configuration")
        << Operation([] { return Svc()->DevGotoRemoteConfig(kOnlineDevice, 0); }) << offline << 0
        << 0;
    QTest::newRow("time sync") << Operation([] { return Svc()->DevSyncTime(kOnlineDevice); })
                               << offline << 0 << 0;
    QTest::newRow("alarm linkage") << Operation(LinkAlarm) << offline << refused << 0;
    QTest::newRow("acknowledgement") << Operation(AcknowledgeUnknown) << offline << refused
                                     << kAnyButRefusal;
    QTest::newRow("wall") << Operation(AddWallScene) << offline << refused << 0;
    QTest::newRow("map editing") << Operation(SaveFirstMapElement) << offline << 0 << 0;
    QTest::newRow("ptz") << Operation([] { return Svc()->PtzSetSpeed(kNvrPtz, 5); }) << offline
                         << 0 << 0;
    QTest::newRow("playback")
        << Operation([] {
               CVideoRecordParam param = RecordsOf(kNvrCamera);
               const int rc = Svc()->AvRecordPlay(0x7101, param);
               Svc()->AvStopPlay(0x7101);
               return rc;
           })
        << offline << 0 << 0;
    QTest::newRow("central recording") << Operation(StartCentralRecording) << offline << refused
                                       << 0;
    QTest::newRow("map alarm clearing")
        << Operation([] { return Svc()->EmapClearAlarm(kAlarmingMapElement); }) << offline
        << refused << 0;
    QTest::newRow("window to a wall pane") << Operation(SendWindowToWall) << offline << refused
                                           << 0;
    QTest::newRow("recorder channel refresh")
        << Operation([] { return Svc()->DevRefreshElements(kRecorder); }) << offline << refused
        << 0;
    QTest::newRow("sequence") << Operation(AddSequence) << offline << 0 << 0;
}

// Runs the row's operation three times in order: logged out, as operator, then with the default
// login. The explicit logout makes sure the first run has no session.
void TstRightsEnforced::refusedByRight()
{
    QFETCH(Operation, operation);
    QFETCH(int, loggedOut);
    QFETCH(int, asOperator);
    QFETCH(int, asAdmin);
    Svc()->SessionLogout();
    QCOMPARE(operation(), loggedOut);
    QCOMPARE(TestSupport::LogIn("operator"), 0);
    QCOMPARE(operation(), asOperator);
    QCOMPARE(TestSupport::LogIn(), 0);
    const int rc = operation();
    // QVERIFY2 prints the code actually returned when the sentinel check fails.
    if (asAdmin == kAnyButRefusal) {
        QVERIFY2(rc != SVC_ERR_NO_PERMISSION && rc != SVC_ERR_USER_OFFLINE,
                 qPrintable(QString::number(rc)));
    } else {
        QCOMPARE(rc, asAdmin);
    }
}

// A level-2 user holds a camera right only on the cameras his list names: with one camera
// taken out of his PTZ, snapshot, playback and download lists, that camera is refused and
// its neighbour still served.
void TstRightsEnforced::resourceListsDecidePerCamera()
{
    QCOMPARE(TestSupport::LogIn(), 0);
    std::list<CUserBean> users;
    QCOMPARE(Svc()->UserQueryElement(users), 0);
    CUserBean op;
    // Picks the operator out of the full user list. Without him, op stays default-built and the
    // level check below fails.
    for (const CUserBean& u : users) {
        if (u.userName == "operator")
            op = u;
    }
    QCOMPARE(op.userLevel, 2);
    for (int right : {101, 102, 201, 202}) {
        // Each of the four rights maps through ConvertPermToNormal to the key of its resource
        // list. QVERIFY2 names the right whose list is absent, and kNvrPtz is then taken out of
        // that list.
        const int key = CCommonUtil::ConvertPermToNormal(right, 0);
        QVERIFY2(op.resourceRights.count(key), qPrintable(QString::number(right)));
        op.resourceRights[key].resourceIds.remove(kNvrPtz);
    }
    // The changed user is saved under the administrator's session, and the operator logs in again
    // before the checks.
    QCOMPARE(Svc()->UserModifyElement(op), 0);
    QCOMPARE(TestSupport::LogIn("operator"), 0);

    const int refused = SVC_ERR_NO_PERMISSION;
    QCOMPARE(Svc()->PtzSetSpeed(kNvrPtz, 5), refused);
    QCOMPARE(Svc()->PtzSetCommand(kNvrPtz, PTZ_CMD_STOP), refused);
    // The lobby camera, left untouched in the lists, still answers 0.
    QCOMPARE(Svc()->PtzSetSpeed(kLobbyCamera, 5), 0);

    CVideoRecordParam withheld = RecordsOf(kNvrPtz);
    // Both playback paths, by record and by time, are refused for the withheld camera. They share
    // one handle, since neither is expected to start.
    QCOMPARE(Svc()->AvRecordPlay(0x7201, withheld), refused);
    QCOMPARE(Svc()->AvPlayTransByTime(0x7201, kNvrPtz, withheld.windowBegin, withheld.windowEnd,
                                      REC_SRC_CENTER, 0),
             refused);
    CVideoRecordParam granted = RecordsOf(kNvrCamera);
    // The neighbouring camera's playback succeeds and is stopped again at once.
    QCOMPARE(Svc()->AvRecordPlay(0x7202, granted), 0);
    Svc()->AvStopPlay(0x7202);

    // Download of the first 60 s of the window is refused as well.
    QCOMPARE(Svc()->AvRecordStartDownload(kNvrPtz, REC_SRC_CENTER, REC_TYPE_NORMAL,
                                          withheld.windowBegin, withheld.windowBegin + 60,
                                          DOWNLOAD_SPEED_NORMAL),
             refused);

    // The live picture stays his, the snapshot of it does not.
    PlayingHandle live(0x7203, kNvrPtz);
    std::string path;
    QCOMPARE(Svc()->AvSnapshot(live.handle, 0, path), refused);
    PlayingHandle neighbour(0x7204, kNvrCamera);
    // Only a refusal counts here, since the neighbour's snapshot may fail for other reasons.
    // neighbour and then live stop play as they leave scope in reverse order.
    QVERIFY(Svc()->AvSnapshot(neighbour.handle, 0, path) != refused);
}

} // namespace svc_tst_rights_enforced

OMNILO_TEST_MAIN(svc_tst_rights_enforced::TstRightsEnforced)
#include "tst_rights_enforced.moc"
