// PTZ cameras as the library simulates them: motions by the clock, presets, routes, the
// recorded track, the patrol events and the guard.
#include "service_manager.h"

#include "native_pane.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <cmath>
#include <mutex>
#include <vector>

namespace svc_tst_svc_ptz_control {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// All tests share kLobby and kNvrPtz. In the demo site the lobby holds routes 1 and 2, the
// recorded route 0 and a set guard. kNvrPtz starts at speed 5, with track support and a default
// guard, and has no route once its recorded track is deleted.
const CHN_ID kLobby = MakeChannelId(1, 0);
const CHN_ID kNvrPtz = MakeChannelId(2, 16);

// Holds the three axes as read back from the simulator. Pan is in degrees, and the tests expect it
// to be reported within [0, 360).
struct PtzPoseRead
{
    double pan = 0;
    double tilt = 0;
    double zoom = 0;
};

PtzPoseRead poseOf(CHN_ID channel)
{
    PtzPoseRead p;
    SvcTest::PtzPosition(channel, p.pan, p.tilt, p.zoom);
    return p;
}

// Collects the types and channels of PTZ-group events from construction until destruction, so it
// must be constructed before the calls whose events are wanted.
struct PtzEvents : IObserver<CEventBean>
{
    PtzEvents() { svc()->AttachServiceEvent(this, std::list<int>{EVT_GROUP_PTZ}); }
    ~PtzEvents() override { svc()->DetachServiceEvent(this, std::list<int>{EVT_GROUP_PTZ}); }
    // Update and take both lock the mutex, so an event arriving during take's swap lands either in
    // the returned batch or in the next one. channels is only appended to and never cleared, so it
    // keeps every event's first parameter since construction.
    void Update(CEventBean* event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        types.push_back(event->eventType);
        channels.push_back(event->lParam1);
    }
    // Flushes pending deliveries first, so events raised by the preceding calls are counted. It
    // then swaps types out, so each call returns only what arrived since the previous take; an
    // empty vector means no event.
    std::vector<int> take()
    {
        SvcTest::FlushEvents();
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<int> out;
        out.swap(types);
        return out;
    }
    std::mutex mutex;
    std::vector<int> types;
    std::vector<long long> channels;
};

// Builds a route from (preset, dwell) pairs, with dwell in seconds as routeVisitsPresetsInOrder
// reads it. Points are indexed from 0 in the given order and the name is fixed, so two routes
// built with the same number and points are identical. Example: route(2, {{5, 20}, {2, 30}})
// visits preset 5 for 20 s, then preset 2 for 30 s.
CCruiseBean route(int number, std::vector<std::pair<int, int>> points)
{
    CCruiseBean c;
    c.m_nId = number;
    c.m_strName = "Route";
    int i = 0;
    for (const auto& p : points)
        c.m_tracks.push_back({i++, p.second, 5, p.first, 0});
    return c;
}

} // namespace

class TestSvcPtzControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void motionFollowsSpeedAndClock_data();
    void motionFollowsSpeedAndClock();
    void speedAndChannelSettings();
    void presetKeepsPoseAndGlides();
    void routeChecks_data();
    void routeChecks();
    void routeListAndRoundTrip();
    void routeVisitsPresetsInOrder();
    void patrolEventsFollowStartStopAndRecording();
    void recordedTrackReplaysTheMotions();
    void guard();
    void handleStates();
    void pictureFollowsPoseAndInfrared();
};

// Each test starts from a freshly built demo site, logged in, with the PTZ clock held so that
// poses change only through AdvancePtzClock. This is what allows exact comparisons of angles and
// zoom below.
void TestSvcPtzControl::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    SvcTest::HoldPtzClock(true);
}

void TestSvcPtzControl::cleanupTestCase()
{
    SvcTest::ResetStore();
}

// The rows imply 10 degrees of pan and 5 of tilt per speed step per second, and 0.5 zoom per step.
// Right at 9 for 1 s gives 9 × 10 = 90, up at 2 gives 2 × 5 = 10, and zoom in at 4 gives 4 × 0.5 =
// 2. A diagonal moves both axes at their own rates: 4 × 10 = 40 and 4 × 5 = 20.
void TestSvcPtzControl::motionFollowsSpeedAndClock_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("pan");
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("zoom");
    QTest::newRow("right at 9 pans 90 degrees") << int(PTZ_CMD_RIGHT) << 9 << 90.0 << 0.0 << 0.0;
    QTest::newRow("left at 3 pans back 30") << int(PTZ_CMD_LEFT) << 3 << -30.0 << 0.0 << 0.0;
    QTest::newRow("up at 2 tilts 10") << int(PTZ_CMD_UP) << 2 << 0.0 << 10.0 << 0.0;
    QTest::newRow("down-right at 4") << int(PTZ_CMD_RIGHT_DOWN) << 4 << 40.0 << -20.0 << 0.0;
    QTest::newRow("zoom in at 4 adds 2") << int(PTZ_CMD_ZOOM_IN) << 4 << 0.0 << 0.0 << 2.0;
}

void TestSvcPtzControl::motionFollowsSpeedAndClock()
{
    QFETCH(int, command);
    QFETCH(int, speed);
    QFETCH(double, pan);
    QFETCH(double, tilt);
    QFETCH(double, zoom);
    QCOMPARE(svc()->PtzSetSpeed(kNvrPtz, speed), 0);
    const PtzPoseRead before = poseOf(kNvrPtz);
    QCOMPARE(svc()->PtzSetCommand(kNvrPtz, command), 0);
    SvcTest::AdvancePtzClock(1000);
    // If the chosen stop did not end the motion, the 5 s advanced afterwards would add five times
    // the expected change to the compared deltas.
    const int stop = command == PTZ_CMD_ZOOM_IN ? PTZ_CMD_ZOOM_STOP : PTZ_CMD_STOP;
    QCOMPARE(svc()->PtzSetCommand(kNvrPtz, stop), 0);
    SvcTest::AdvancePtzClock(5000); // stopped: nothing moves any more
    const PtzPoseRead after = poseOf(kNvrPtz);
    // Maps the pan change into [-180, 180), so a pass across 0 degrees still gives the signed
    // turn. From 350 to 80: (80 − 350 + 540) mod 360 − 180 = 90. From 10 to 340: (330 + 540) mod
    // 360 − 180 = −30.
    const double turned = std::fmod(after.pan - before.pan + 540.0, 360.0) - 180.0;
    QCOMPARE(turned, pan);
    QCOMPARE(after.tilt - before.tilt, tilt);
    QCOMPARE(after.zoom - before.zoom, zoom);
}

void TestSvcPtzControl::speedAndChannelSettings()
{
    CChannelBean channel;
    QCOMPARE(svc()->GetChnInfo(kNvrPtz, channel), 0);
    QCOMPARE(channel.ptzSpeed, 5);
    QCOMPARE(channel.trackSupport, 1);
    // Speed 5 is the default; 9 is accepted, while 0, 10 and −1 are refused as INVALID_PARAM.
    for (int bad : {0, 10, -1})
        QCOMPARE(svc()->PtzSetSpeed(kNvrPtz, bad), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc()->PtzSetSpeed(kNvrPtz, 9), 0);
    QCOMPARE(svc()->GetChnInfo(kNvrPtz, channel), 0);
    QCOMPARE(channel.ptzSpeed, 9);
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(2, 8), channel), 0);
    QCOMPARE(channel.trackSupport, 0);
    // This channel reports ptz as 1 but lacks the CHN_RIGHT_PTZ flag. Channel (2, 1) below refuses
    // a speed with NOT_SUPPORTED, not INVALID_PARAM.
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(3, 32), channel), 0);
    QCOMPARE(channel.ptz, 1);
    QCOMPARE(channel.capFlags & CHN_RIGHT_PTZ, 0);
    QCOMPARE(svc()->PtzSetSpeed(MakeChannelId(2, 1), 3), int(SVC_ERR_NOT_SUPPORTED));
    // Focus and auxiliary codes are taken; an unknown low byte is not.
    for (int code : {0x0201, 0x0204, 0x0D01, 0x0D02, 0x0A01, 0x0B02, 0x0C01, 0x1301})
        QCOMPARE(svc()->PtzSetCommand(kNvrPtz, code), 0);
    QCOMPARE(svc()->PtzSetCommand(kNvrPtz, 0x0D03), int(SVC_ERR_INVALID_PARAM));
}

void TestSvcPtzControl::presetKeepsPoseAndGlides()
{
    // Speed 9 for 0.5 s turns 45 degrees, so the pose stored under preset 7 differs from the one
    // the test started at.
    QCOMPARE(svc()->PtzSetSpeed(kNvrPtz, 9), 0);
    QCOMPARE(svc()->PtzSetCommand(kNvrPtz, PTZ_CMD_RIGHT), 0);
    SvcTest::AdvancePtzClock(500);
    QCOMPARE(svc()->PtzSetCommand(kNvrPtz, PTZ_CMD_STOP), 0);
    const PtzPoseRead stored = poseOf(kNvrPtz);
    // The name mixes two scripts and must be found again unchanged in the preset list below.
    QCOMPARE(svc()->PtzSetPreset(kNvrPtz, {7, "Yard 院子"}), 0);
    QCOMPARE(svc()->PtzGotoPreset(kNvrPtz, 12), 0);
    SvcTest::AdvancePtzClock(500);
    // Preset 12 (pan 300, zoom 4 in the demo site) is reached by gliding. After 0.5 s the pan is
    // still more than a degree off; after 1 s it has arrived.
    QVERIFY(std::abs(poseOf(kNvrPtz).pan - 300.0) > 1); // on the way
    SvcTest::AdvancePtzClock(500);
    QCOMPARE(poseOf(kNvrPtz).pan, 300.0);
    QCOMPARE(poseOf(kNvrPtz).zoom, 4.0);
    QCOMPARE(svc()->PtzGotoPreset(kNvrPtz, 7), 0);
    SvcTest::AdvancePtzClock(1000);
    QCOMPARE(poseOf(kNvrPtz).pan, stored.pan);

    std::list<CResourceBean> presets;
    QCOMPARE(svc()->PtzGetPresetList(kNvrPtz, presets), 0);
    QVERIFY(std::find(presets.begin(), presets.end(), CResourceBean{7, "Yard 院子"}) != presets.end());
    for (int bad : {0, 256})
        QCOMPARE(svc()->PtzSetPreset(kNvrPtz, {bad, "x"}), int(SVC_ERR_INVALID_PARAM));
    // Deleting twice separates the codes: a missing preset gives NOT_FOUND on delete but
    // PRESET_NOT_EXIST on goto.
    QCOMPARE(svc()->PtzDelPreset(kNvrPtz, 7), 0);
    QCOMPARE(svc()->PtzDelPreset(kNvrPtz, 7), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->PtzGotoPreset(kNvrPtz, 7), int(SVC_ERR_PRESET_NOT_EXIST));
}

// Each limit is tried just inside and just outside. Route numbers run up to 15 on kNvrPtz (16 and
// 0 refused) but only up to 4 on the channel of type 36865. A route needs 2 to 32 points, and
// dwell must be 5 to 1800.
void TestSvcPtzControl::routeChecks_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("dwell");
    QTest::addColumn<int>("result");
    const qlonglong hall = MakeChannelId(35, 0);
    QTest::newRow("number 15, 32 points") << qlonglong(kNvrPtz) << 15 << 32 << 5 << 0;
    QTest::newRow("number 16") << qlonglong(kNvrPtz) << 16 << 2 << 5 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("number 0") << qlonglong(kNvrPtz) << 0 << 2 << 5 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("number 4 on type 36865") << hall << 4 << 2 << 5 << 0;
    QTest::newRow("number 5 on type 36865") << hall << 5 << 2 << 5 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("one point") << qlonglong(kNvrPtz) << 3 << 1 << 5 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("33 points") << qlonglong(kNvrPtz) << 3 << 33 << 5 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("dwell 4") << qlonglong(kNvrPtz) << 3 << 2 << 4 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("dwell 1800") << qlonglong(kNvrPtz) << 3 << 2 << 1800 << 0;
    QTest::newRow("dwell 1801") << qlonglong(kNvrPtz) << 3 << 2 << 1801 << int(SVC_ERR_INVALID_PARAM);
}

void TestSvcPtzControl::routeChecks()
{
    QFETCH(qlonglong, channel);
    QFETCH(int, number);
    QFETCH(int, points);
    QFETCH(int, dwell);
    QFETCH(int, result);
    // Every point names preset 1 with the row's dwell, so only the count, the number and the dwell
    // vary between rows.
    CCruiseBean c = route(number, std::vector<std::pair<int, int>>(size_t(points), {1, dwell}));
    QCOMPARE(svc()->PtzAddCruise(channel, c), result);
    // Adding an accepted route a second time is refused with NAME_IN_USE, which also shows that
    // the first add was stored.
    if (result == 0)
        QCOMPARE(svc()->PtzAddCruise(channel, c), int(SVC_ERR_NAME_IN_USE));
}

void TestSvcPtzControl::routeListAndRoundTrip()
{
    std::list<CCruiseBean> list;
    // The demo lobby lists the recorded track as route 0, ahead of routes 1 and 2, with names in
    // two scripts.
    QCOMPARE(svc()->PtzGetCruiseList(kLobby, list), 0);
    std::vector<std::pair<int, std::string>> listed;
    for (const CCruiseBean& c : list)
        listed.emplace_back(c.m_nId, c.m_strName);
    QCOMPARE(listed, (std::vector<std::pair<int, std::string>>{
                         {0, "Recorded Patrol"}, {1, "大堂 Lobby Round"}, {2, "Parking 停车场"}}));

    CCruiseBean edited = route(2, {{5, 20}, {2, 30}, {1, 40}});
    edited.m_strName = "Edited 改";
    // Modify replaces the whole route: the name and all three points come back equal to edited.
    QCOMPARE(svc()->PtzModifyCruise(kLobby, edited), 0);
    CCruiseBean read;
    // Only m_nId is set and PtzGetCruise fills the rest; read keeps id 2 for the check after
    // deletion.
    read.m_nId = 2;
    QCOMPARE(svc()->PtzGetCruise(kLobby, read), 0);
    QCOMPARE(read, edited);

    CCruiseBean unknown = route(9, {{1, 5}, {2, 5}});
    // Route 9 does not exist on the lobby, so modify, get and delete all report CRUISE_NOT_EXIST.
    QCOMPARE(svc()->PtzModifyCruise(kLobby, unknown), int(SVC_ERR_CRUISE_NOT_EXIST));
    QCOMPARE(svc()->PtzGetCruise(kLobby, unknown), int(SVC_ERR_CRUISE_NOT_EXIST));
    QCOMPARE(svc()->PtzDelCruise(kLobby, 9), int(SVC_ERR_CRUISE_NOT_EXIST));
    QCOMPARE(svc()->PtzDelCruise(kLobby, 2), 0);
    QCOMPARE(svc()->PtzGetCruise(kLobby, read), int(SVC_ERR_CRUISE_NOT_EXIST));
}

void TestSvcPtzControl::routeVisitsPresetsInOrder()
{
    // Route 2 of the lobby: preset 12 (pan 300) for 15 s, then preset 1 (pan 30) for 5 s.
    QCOMPARE(svc()->PtzStartCruise(kLobby, 2), 0);
    // The steps are increments, so the checks fall at 1, 15, 17, 21 and 23 s. The camera is at
    // preset 12 through its 15 s dwell, at preset 1 two seconds after that, still there at 21 s,
    // and back at preset 12 by 23 s because the route loops.
    const std::vector<std::pair<int, double>> steps = {
        {1000, 300}, {14000, 300}, {2000, 30}, {4000, 30}, {2000, 300}};
    for (const auto& [ms, pan] : steps) {
        SvcTest::AdvancePtzClock(ms);
        QCOMPARE(poseOf(kLobby).pan, pan);
    }
    QCOMPARE(svc()->PtzStopCruise(kLobby, 2), 0);
    SvcTest::AdvancePtzClock(10000);
    // Stopping leaves the camera where it was, so 10 s later the pan is still preset 12's 300.
    QCOMPARE(poseOf(kLobby).pan, 300.0);
    QCOMPARE(svc()->PtzStartCruise(kLobby, 9), int(SVC_ERR_CRUISE_NOT_EXIST));
}

void TestSvcPtzControl::patrolEventsFollowStartStopAndRecording()
{
    // Constructed before the first call, so the start event of route 1 is caught.
    PtzEvents events;
    CCruiseStatus status;
    QCOMPARE(svc()->PtzStartCruise(kLobby, 1), 0);
    QCOMPARE(events.take(), std::vector<int>{EVT_PTZ_CRUISE});
    QCOMPARE(svc()->GetCruiseStatus(kLobby, status), 0);
    // The compared triple reads {0, 1, 1} while route 1 runs. It becomes {1, 0, 0} while recording
    // and {0, 1, 0} while the recorded route 0 replays.
    QCOMPARE(status, (CCruiseStatus{0, 1, 1}));
    CIpcCruiseStatus ipc;
    QCOMPARE(svc()->PtzGetCruiseStatus(kLobby, ipc), 0);
    QCOMPARE(ipc.cruiseState, 1);
    QCOMPARE(ipc.cruiseNo, 1);

    QCOMPARE(svc()->PtzStopCruise(kLobby, 2), 0); // another route: nothing to stop
    QCOMPARE(events.take(), std::vector<int>());
    QCOMPARE(svc()->PtzStopCruise(kLobby, 1), 0);
    QCOMPARE(events.take(), std::vector<int>{EVT_PTZ_CRUISE});
    QCOMPARE(svc()->UpdateCruiseStatus(kLobby, status), 0);
    QCOMPARE(status.m_nRunning, 0);

    QCOMPARE(svc()->PtzStartCruise(kLobby, 1), 0);
    // A patrol stopped from the simulator side raises its own event, so this take holds both the
    // start and this stop.
    SvcTest::StopPtzPatrol(kLobby);
    QCOMPARE(events.take(), (std::vector<int>{EVT_PTZ_CRUISE, EVT_PTZ_CRUISE}));
    QCOMPARE(svc()->GetCruiseStatus(kLobby, status), 0);
    QCOMPARE(status.m_nRunning, 0);

    // Deleting the running route stops it; a motion command leaves a patrol running.
    QCOMPARE(svc()->PtzStartCruise(kLobby, 2), 0);
    QCOMPARE(svc()->PtzDelCruise(kLobby, 2), 0);
    // The start and the stop caused by the deletion arrive as two events in that order.
    QCOMPARE(events.take(), (std::vector<int>{EVT_PTZ_CRUISE, EVT_PTZ_CRUISE}));
    QCOMPARE(svc()->PtzStartCruise(kLobby, 1), 0);
    QCOMPARE(svc()->PtzSetCommand(kLobby, PTZ_CMD_UP), 0);
    QCOMPARE(svc()->PtzSetCommand(kLobby, PTZ_CMD_STOP), 0);
    // Only the start event is seen: the up and stop commands raise no PTZ event and leave
    // m_nRunning at 1.
    QCOMPARE(events.take(), std::vector<int>{EVT_PTZ_CRUISE});
    QCOMPARE(svc()->GetCruiseStatus(kLobby, status), 0);
    QCOMPARE(status.m_nRunning, 1);

    // Recording stops the running patrol first.
    CTrackCruiseBean track{0, "Recorded Patrol"};
    QCOMPARE(svc()->PtzRecordCruiseTrackRec(kLobby, track), 0);
    // Both events arrive in one take, the cruise stop before the track-record start.
    QCOMPARE(events.take(), (std::vector<int>{EVT_PTZ_CRUISE, EVT_PTZ_TRACK_RECORD}));
    QCOMPARE(svc()->GetCruiseStatus(kLobby, status), 0);
    QCOMPARE(status, (CCruiseStatus{1, 0, 0}));
    QCOMPARE(svc()->PtzRecordCruiseTrackRecStop(kLobby, track), 0);
    QCOMPARE(events.take(), std::vector<int>{EVT_PTZ_TRACK_RECORD});
    // A second stop of recording returns SVC_ERR_FAILED, unlike PtzStopCruise on an idle route,
    // which returns 0.
    QCOMPARE(svc()->PtzRecordCruiseTrackRecStop(kLobby, track), int(SVC_ERR_FAILED));
    // Replaying the track counts as a patrol on route 0, so its start and stop raise two cruise
    // events rather than track-record ones.
    QCOMPARE(svc()->PtzRecordCruiseTrackStart(kLobby, track), 0);
    QCOMPARE(svc()->GetCruiseStatus(kLobby, status), 0);
    QCOMPARE(status, (CCruiseStatus{0, 1, 0}));
    QCOMPARE(svc()->PtzRecordCruiseTrackStop(kLobby, track), 0);
    QCOMPARE(events.take(), (std::vector<int>{EVT_PTZ_CRUISE, EVT_PTZ_CRUISE}));
    // channels was never cleared, so this checks that every event collected since construction
    // carried the lobby channel in lParam1.
    for (long long channel : events.channels)
        QCOMPARE(channel, kLobby);

    // Channel (2, 8) reported trackSupport 0 earlier, and recording on it is refused as
    // NOT_SUPPORTED.
    QCOMPARE(svc()->PtzRecordCruiseTrackRec(MakeChannelId(2, 8), track), int(SVC_ERR_NOT_SUPPORTED));
}

void TestSvcPtzControl::recordedTrackReplaysTheMotions()
{
    CTrackCruiseBean track{0, "Recorded Patrol"};
    QCOMPARE(svc()->PtzSetSpeed(kNvrPtz, 9), 0);
    // The recording is 1 s of right turn at speed 9 (90 degrees) followed by 1 s at rest, 2 s in
    // all.
    const double start = poseOf(kNvrPtz).pan;
    QCOMPARE(svc()->PtzRecordCruiseTrackRec(kNvrPtz, track), 0);
    QCOMPARE(svc()->PtzSetCommand(kNvrPtz, PTZ_CMD_RIGHT), 0);
    SvcTest::AdvancePtzClock(1000);
    QCOMPARE(svc()->PtzSetCommand(kNvrPtz, PTZ_CMD_STOP), 0);
    SvcTest::AdvancePtzClock(1000);
    QCOMPARE(svc()->PtzRecordCruiseTrackRecStop(kNvrPtz, track), 0);
    std::list<CCruiseBean> list;
    QCOMPARE(svc()->PtzGetCruiseList(kNvrPtz, list), 0);
    // The saved track becomes route 0, at the head of the channel's route list.
    QCOMPARE(list.front().m_nId, 0);

    QCOMPARE(svc()->PtzRecordCruiseTrackStart(kNvrPtz, track), 0);
    // Starting the replay puts the camera back at the pose where recording began, at once and
    // without advancing the clock.
    QCOMPARE(poseOf(kNvrPtz).pan, start);
    SvcTest::AdvancePtzClock(500);
    // At 0.5 s the replay has turned 45 degrees; at 1.5 s it has finished the 90-degree turn and
    // is resting. fmod keeps the expected pan within [0, 360).
    QCOMPARE(poseOf(kNvrPtz).pan, std::fmod(start + 45, 360));
    SvcTest::AdvancePtzClock(1000);
    QCOMPARE(poseOf(kNvrPtz).pan, std::fmod(start + 90, 360));
    SvcTest::AdvancePtzClock(1000); // the track loops
    // At 2.5 s the 2 s track has restarted from the start pose and is again 0.5 s, or 45 degrees,
    // into its turn.
    QCOMPARE(poseOf(kNvrPtz).pan, std::fmod(start + 45, 360));

    QCOMPARE(svc()->PtzRecordCruiseTrackDel(kNvrPtz, track), 0);
    // A second delete reports NOT_FOUND. The empty list then shows that kNvrPtz had no route
    // besides the recorded one.
    QCOMPARE(svc()->PtzRecordCruiseTrackDel(kNvrPtz, track), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->PtzGetCruiseList(kNvrPtz, list), 0);
    QVERIFY(list.empty());
}

void TestSvcPtzControl::guard()
{
    CWatchBean guard;
    QCOMPARE(svc()->PtzGetGuard(kLobby, guard), 0);
    QCOMPARE(guard, (CWatchBean{1, 2, 16, 60}));
    QCOMPARE(svc()->PtzGetGuard(kNvrPtz, guard), 0);
    QCOMPARE(guard, CWatchBean());
    // Each refused guard differs from the accepted shape in one field: the first at 2, the second
    // at 3, the fourth at 9 and at 3601. The set below shows 3600 is accepted.
    for (CWatchBean bad : {CWatchBean{2, 0, 1, 10}, CWatchBean{1, 3, 1, 10}, CWatchBean{1, 0, 1, 9},
                           CWatchBean{1, 0, 1, 3601}})
        QCOMPARE(svc()->PtzSetGuard(kNvrPtz, bad), int(SVC_ERR_INVALID_PARAM));
    CWatchBean set{1, 0, 12, 3600};
    QCOMPARE(svc()->PtzSetGuard(kNvrPtz, set), 0);
    QCOMPARE(svc()->PtzGetGuard(kNvrPtz, guard), 0);
    QCOMPARE(guard, set);
}

void TestSvcPtzControl::handleStates()
{
    // No playback is started on this handle value, yet a GPU draw flag is kept for it: 1 by
    // default, 0 after setting, and 2 refused.
    const N_HWND pane = 0x5150;
    int on = -1;
    QCOMPARE(svc()->AvGetGpuDraw(pane, on), 0);
    QCOMPARE(on, 1);
    QCOMPARE(svc()->AvSetGpuDraw(pane, 0), 0);
    QCOMPARE(svc()->AvGetGpuDraw(pane, on), 0);
    QCOMPARE(on, 0);
    QCOMPARE(svc()->AvSetGpuDraw(pane, 2), int(SVC_ERR_INVALID_PARAM));
    // Optics and 3D positioning need a handle that plays.
    QCOMPARE(svc()->AvGetOpticsStatus(pane, on), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AvSet3DPosition(pane, 1), int(SVC_ERR_NOT_FOUND));
    // Handle 0 gives INVALID_PARAM, where a non-zero handle without playback gives NOT_FOUND.
    QCOMPARE(svc()->AvSet3DPosition(0, 1), int(SVC_ERR_INVALID_PARAM));
}

// The middle rows of a picture's brightness, clear of the texts at top and bottom.
QByteArray middleRows(const CVideoData& data)
{
    // Takes a quarter of the height, centred, reading the luma plane as width bytes per row. For
    // 640×480 that is 120 rows starting at row 180, so offset 115200 and length 76800.
    const int rows = data.height / 4;
    return data.y.mid((data.height / 2 - rows / 2) * data.width, rows * data.width);
}

void TestSvcPtzControl::pictureFollowsPoseAndInfrared()
{
    // With the video clock stopped, two frames in a row must match in their middle rows, so any
    // later difference comes from the pose alone.
    SvcTest::SetVideoClock(false);
    const NativePane pane;
    const N_HWND handle = pane.handle;
    QCOMPARE(svc()->AvPlayLive(kLobby, handle, STREAM_AUTO), 0);
    // Processes posted events before frames are read, so anything AvPlayLive queued has run.
    QCoreApplication::sendPostedEvents();
    CVideoData before;
    CVideoData again;
    QCOMPARE(svc()->AvGetVideoData(handle, before), 0);
    QCOMPARE(svc()->AvGetVideoData(handle, again), 0);
    QVERIFY(before.valid && before.width > 0);
    QCOMPARE(middleRows(again), middleRows(before));

    QCOMPARE(svc()->PtzSetSpeed(kLobby, 9), 0);
    QCOMPARE(svc()->PtzSetCommand(kLobby, PTZ_CMD_RIGHT), 0);
    SvcTest::AdvancePtzClock(1000);
    QCOMPARE(svc()->PtzSetCommand(kLobby, PTZ_CMD_STOP), 0);
    CVideoData turned;
    QCOMPARE(svc()->AvGetVideoData(handle, turned), 0);
    // The 90-degree turn at speed 9 for 1 s must change the middle of the picture.
    QVERIFY(middleRows(turned) != middleRows(before));
    // 128 is the neutral chroma value, so fewer than half the U bytes at 128 means the frame
    // carries colour.
    QVERIFY(before.u.count(char(128)) < before.u.size() / 2); // in colour

    QCOMPARE(svc()->PtzSetCommand(kLobby, PTZ_CMD_INFRARED_ON), 0);
    CVideoData grey;
    QCOMPARE(svc()->AvGetVideoData(handle, grey), 0);
    // With infrared on, every U byte is within 1 of 128, so the picture is grey.
    for (char c : grey.u)
        QVERIFY(std::abs(int(static_cast<unsigned char>(c)) - 128) <= 1);
    svc()->AvStopPlay(handle);
}

} // namespace svc_tst_svc_ptz_control

OMNILO_TEST_MAIN(svc_tst_svc_ptz_control::TestSvcPtzControl)
#include "tst_svc_ptz_control.moc"
