// Vehicle monitoring tasks in the library, the vehicle subscriptions of the panes and the
// plate events the subscribed channels raise.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QMutex>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace svc_tst_svc_vehicle_task {

namespace {

// Shorthand for the library's single CServiceManager instance, which every test here talks to.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// 2024-03-01 00:00:00 UTC; the fixture's tasks watch "京A12345" from then on.
const qint64 kMarch1 = 1709251200;
// The fixture's plate camera "Gate, North 北门" (device 3): its two video channels.
const long long kFirstCamera = 3;
// Device 3 sits in the low 32 bits as in kFirstCamera, and a 1 in the upper 32 bits marks the
// camera's second channel; the value is 4294967299.
const long long kSecondCamera = (1LL << 32) | 3;
// A pane handle for the subscriptions; the tests use kPane + 1 and kPane + 2 as further, distinct
// panes.
const N_HWND kPane = N_HWND(0x5100);

// The events of one group as they arrive.
class GroupEvents : public IObserver<CEventBean>
{
public:
    // Attaches for the object's whole lifetime and the destructor detaches, so events are
    // collected only while the object is in scope.
    explicit GroupEvents(EventGroup group)
        : m_group(group)
    {
        svc()->AttachServiceEvent(this, m_group);
    }
    ~GroupEvents() override { svc()->DetachServiceEvent(this, m_group); }
    // Copies each event into the buffer under the mutex, which guards it against Take running at
    // the same moment.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        m_events.push_back(*e);
    }
    // Flushes pending deliveries first, so events raised by the calls just made are in the buffer,
    // then swaps the buffer out, leaving it empty for the next check.
    std::vector<CEventBean> Take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&m_mutex);
        std::vector<CEventBean> taken;
        taken.swap(m_events);
        return taken;
    }
    // The number of events taken, each of the type.
    int TakeCount(int type)
    {
        const std::vector<CEventBean> taken = Take();
        for (const CEventBean& e : taken) {
            // A single event of another type turns the result into -1, so a QCOMPARE against any
            // count fails instead of silently counting a stray event; no events at all give 0.
            if (e.eventType != type)
                return -1;
        }
        return int(taken.size());
    }

private:
    EventGroup m_group;
    QMutex m_mutex;
    std::vector<CEventBean> m_events;
};

// A task the library accepts. Its window runs from one day before kMarch1 to 30 days after,
// covering every capture time the tests use. Its id keeps the default, which add requires, as the
// "id not -1" row shows.
CVehicleTaskInfo validTask()
{
    CVehicleTaskInfo t;
    t.name = "North gate 北门";
    t.plateNo = "鲁K77777";
    t.startTime = int32_t(kMarch1 - 86400);
    t.endTime = int32_t(kMarch1 + 30 * 86400);
    // This cause must come back on the task's own alarms, as checked in
    // taskPlateReachesThePlayingCamera.
    t.cause = 3;
    t.remarks = "备注";
    // Sent as is and expected back unchanged after add and read.
    t.reserved = "kept as sent";
    t.photo = QByteArray("\x89PNG", 4);
    return t;
}

} // namespace

class TstSvcVehicleTask : public QObject
{
    Q_OBJECT

private slots:
    // Each slot starts from a fresh fixture site and a logged-in session, so ids and task lists
    // never carry over between slots.
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
    }
    // Removes faults armed by FailNext or FailItem so none leaks into the next slot.
    void cleanup() { SvcTest::ClearFaults(); }

    // Each row pairs a task with the code VehicleAddTaskInfo must return: 0 accepts, 2 rejects the
    // fields, and 2097 rejects an oversize photo.
    void addChecks_data()
    {
        QTest::addColumn<CVehicleTaskInfo>("task");
        QTest::addColumn<int>("code");
        const CVehicleTaskInfo valid = validTask();
        QTest::newRow("valid") << valid << 0;
        CVehicleTaskInfo t = valid;
        t.id = 5;
        QTest::newRow("id not -1") << t << 2;
        t = valid;
        t.name.clear();
        QTest::newRow("empty name") << t << 2;
        t = valid;
        t.plateNo.clear();
        QTest::newRow("empty plate") << t << 2;
        t = valid;
        // kVehicleTaskNameMax copies of a character that takes three bytes in UTF-8. The row
        // accepts this 20-character, 60-byte name, so the name limit counts characters.
        t.name = QString(kVehicleTaskNameMax, QChar(0x95e8)).toStdString();
        // The plate is 4 + 7 = 11 bytes, yet the row counts it as 8 and accepts it, so the plate
        // limit also counts characters.
        t.plateNo = "\xf0\xa0\x80\x80" "ABC1234"; // a province beyond the basic plane
        QTest::newRow("name of 20, plate of 8") << t << 0;
        t.name += "n";
        QTest::newRow("name of 21") << t << 2;
        t = valid;
        // Ten thousand one-byte characters, far over the limit, still give plain 2.
        t.name = std::string(10000, 'n');
        QTest::newRow("name of 10,000") << t << 2;
        t = valid;
        // One non-ASCII character and eight ASCII ones make 9 characters, one over the plate
        // limit.
        t.plateNo = "鲁ABC12345";
        QTest::newRow("plate of 9") << t << 2;
        t = valid;
        // The end must lie strictly after the start, so equal times are rejected as well as
        // reversed ones.
        t.endTime = t.startTime;
        QTest::newRow("start equals end") << t << 2;
        t = valid;
        t.endTime = t.startTime - 1;
        QTest::newRow("start after end") << t << 2;
        t = valid;
        // Exactly kVehicleTaskPhotoMax bytes is still accepted; one byte more, in the next row,
        // gives the separate code 2097 rather than 2.
        t.photo = QByteArray(kVehicleTaskPhotoMax, 'p');
        QTest::newRow("photo of 2 MiB") << t << 0;
        t.photo.append('p');
        QTest::newRow("photo a byte over") << t << 2097;
        t = valid;
        t.photo.clear();
        // The photo is optional, and a task may be added already disabled.
        t.state = 0;
        QTest::newRow("disabled, no photo") << t << 0;
    }

    void addChecks()
    {
        QFETCH(CVehicleTaskInfo, task);
        QFETCH(int, code);
        // Attached before the add so the change event of a successful add is caught.
        GroupEvents events(EVT_GROUP_VEHICLE_TASK);
        std::list<CVehicleTaskInfo> before;
        QCOMPARE(svc()->VehicleGetTaskList(before), 0);
        // Works on a copy, because a failed add must leave its argument unchanged, which the
        // comparison with task below checks.
        CVehicleTaskInfo sent = task;
        QCOMPARE(svc()->VehicleAddTaskInfo(sent), code);
        // A successful add raises exactly one change event; any failure raises none.
        QCOMPARE(events.TakeCount(EVT_VEHICLE_TASK_CHANGED), code == 0 ? 1 : 0);
        std::list<CVehicleTaskInfo> after;
        QCOMPARE(svc()->VehicleGetTaskList(after), 0);
        if (code != 0) {
            QCOMPARE(sent, task);
            // A rejected add leaves the stored list as it was.
            QCOMPARE(after, before);
            return;
        }
        // The new id lies above the last listed one; this relies on the fixture holding at least
        // one task.
        QVERIFY(sent.id > before.back().id);
        // The new task is listed last and equals the argument as add left it.
        QCOMPARE(after.back(), sent);
        CVehicleTaskInfo read;
        // Reading back by id gives the same record, photo and reserved included.
        QCOMPARE(svc()->VehicleGetTaskInfo(sent.id, read), 0);
        QCOMPARE(read, sent);
    }

    void modifyAndGet()
    {
        GroupEvents events(EVT_GROUP_VEHICLE_TASK);
        CVehicleTaskInfo task = validTask();
        QCOMPARE(svc()->VehicleAddTaskInfo(task), 0);
        QCOMPARE(events.TakeCount(EVT_VEHICLE_TASK_CHANGED), 1);

        CVehicleTaskInfo read;
        QCOMPARE(svc()->VehicleGetTaskInfo(task.id, read), 0);
        // Disables the task, drops its photo and changes reserved; the read after the modify must
        // show all three changes.
        read.state = 0;
        read.photo.clear();
        read.reserved = "the library's";
        QCOMPARE(svc()->VehicleModifyTaskInfo(read), 0);
        QCOMPARE(events.TakeCount(EVT_VEHICLE_TASK_CHANGED), 1);
        CVehicleTaskInfo again;
        QCOMPARE(svc()->VehicleGetTaskInfo(task.id, again), 0);
        QCOMPARE(again, read);

        CVehicleTaskInfo unknown = read;
        unknown.id = 9999;
        // An id that no task has gives 8.
        QCOMPARE(svc()->VehicleModifyTaskInfo(unknown), 8);
        CVehicleTaskInfo invalid = read;
        invalid.name.clear();
        QCOMPARE(svc()->VehicleModifyTaskInfo(invalid), 2);
        invalid = read;
        invalid.photo = QByteArray(kVehicleTaskPhotoMax + 1, 'p');
        // Modify validates like add: an empty name gives 2, and a photo one byte over the limit
        // gives 2097.
        QCOMPARE(svc()->VehicleModifyTaskInfo(invalid), 2097);
        // Arms an injected failure for the next VehicleModifyTaskInfo call only, which then
        // returns 5001.
        SvcTest::FailNext("VehicleModifyTaskInfo", 5001);
        QCOMPARE(svc()->VehicleModifyTaskInfo(read), 5001);
        // None of the four failed modifies raised a change event.
        QCOMPARE(events.TakeCount(EVT_VEHICLE_TASK_CHANGED), 0);
        QCOMPARE(svc()->VehicleGetTaskInfo(task.id, again), 0);
        // None of the failed modifies altered the stored task either.
        QCOMPARE(again, read);

        CVehicleTaskInfo untouched = validTask();
        // A missing id gives 8 and leaves the output record untouched.
        QCOMPARE(svc()->VehicleGetTaskInfo(9999, untouched), 8);
        QCOMPARE(untouched, validTask());
    }

    void deleteSetsEachResult()
    {
        GroupEvents events(EVT_GROUP_VEHICLE_TASK);
        CVehicleTaskInfo a = validTask();
        CVehicleTaskInfo b = validTask();
        QCOMPARE(svc()->VehicleAddTaskInfo(a), 0);
        QCOMPARE(svc()->VehicleAddTaskInfo(b), 0);
        QCOMPARE(events.TakeCount(EVT_VEHICLE_TASK_CHANGED), 2);

        // Only b's deletion fails, with the injected 5001; the other items still proceed.
        SvcTest::FailItem("VehicleDeleteTaskInfoList", b.id, 5001);
        // Each result starts at -1, so every entry must be written by the call.
        std::list<CBatchTaskResult> items = {{a.id, -1}, {9999, -1}, {b.id, -1}};
        // The batch itself returns 0 even when items fail. The outcome of each item goes into its
        // result: a deleted gives 0, the unknown id 9999 gives 8, and b gives 5001.
        QCOMPARE(svc()->VehicleDeleteTaskInfoList(items), 0);
        QCOMPARE(items, (std::list<CBatchTaskResult>{{a.id, 0}, {9999, 8}, {b.id, 5001}}));
        // One event covers the whole batch, raised because at least one task was deleted.
        QCOMPARE(events.TakeCount(EVT_VEHICLE_TASK_CHANGED), 1);
        CVehicleTaskInfo read;
        QCOMPARE(svc()->VehicleGetTaskInfo(a.id, read), 8);
        QCOMPARE(svc()->VehicleGetTaskInfo(b.id, read), 0);

        // Nothing deleted, nothing told.
        items = {{a.id, -1}, {b.id, -1}};
        QCOMPARE(svc()->VehicleDeleteTaskInfoList(items), 0);
        // a is already gone, giving 8, and b fails again with 5001, so the FailItem fault outlasts
        // the first call until cleanup clears it.
        QCOMPARE(items, (std::list<CBatchTaskResult>{{a.id, 8}, {b.id, 5001}}));
        QCOMPARE(events.TakeCount(EVT_VEHICLE_TASK_CHANGED), 0);
    }

    void loggedOut()
    {
        // Logs out first; GroupEvents attaches afterwards, so only the events of the calls below
        // are counted.
        QCOMPARE(svc()->SessionLogout(), 0);
        GroupEvents events(EVT_GROUP_VEHICLE_TASK);
        std::list<CVehicleTaskInfo> tasks;
        CVehicleTaskInfo task = validTask();
        std::list<CBatchTaskResult> items = {{1, 0}};
        // Without a session every call, read or write, returns 2023.
        QCOMPARE(svc()->VehicleGetTaskList(tasks), 2023);
        QCOMPARE(svc()->VehicleGetTaskInfo(1, task), 2023);
        QCOMPARE(svc()->VehicleAddTaskInfo(task), 2023);
        task.id = 1;
        QCOMPARE(svc()->VehicleModifyTaskInfo(task), 2023);
        QCOMPARE(svc()->VehicleDeleteTaskInfoList(items), 2023);
        QCOMPARE(events.TakeCount(EVT_VEHICLE_TASK_CHANGED), 0);
    }

    void changesNeedTheMonitoringRight()
    {
        // Withdraws right 26 from the session. Reading tasks is still allowed, but changing them
        // is not.
        SvcTest::SetPermission(26, false);
        GroupEvents events(EVT_GROUP_VEHICLE_TASK);
        std::list<CVehicleTaskInfo> tasks;
        QCOMPARE(svc()->VehicleGetTaskList(tasks), 0);
        QVERIFY(!tasks.empty());
        CVehicleTaskInfo task = validTask();
        // Add, modify of an existing task and delete each return SVC_ERR_NO_PERMISSION, and no
        // change event follows.
        QCOMPARE(svc()->VehicleAddTaskInfo(task), int(SVC_ERR_NO_PERMISSION));
        task = tasks.front();
        QCOMPARE(svc()->VehicleModifyTaskInfo(task), int(SVC_ERR_NO_PERMISSION));
        std::list<CBatchTaskResult> items = {{task.id, 0}};
        QCOMPARE(svc()->VehicleDeleteTaskInfoList(items), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(svc()->VehicleGetTaskList(tasks), 0);
        QCOMPARE(events.TakeCount(EVT_VEHICLE_TASK_CHANGED), 0);
    }

    void vehicleSubscriptions()
    {
        // SmartSubscribe returns 1 when the channel enters the set of that subscription type and 0
        // when the channel is already in it. The face and vehicle sets are separate, so this face
        // entry does not count for vehicles.
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kFirstCamera, kPane), 1);
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kSecondCamera, kPane), 1);
        // The same pane again, or another pane on the same channel, adds nothing to the set and
        // returns 0.
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kSecondCamera, kPane), 0);
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kSecondCamera, kPane + 1), 0);
        // Still returns 1 although kFirstCamera already has a face subscription.
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kFirstCamera, kPane + 2), 1);
        std::list<long long> channels;
        QCOMPARE(svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, channels), 0);
        // Channels are listed in the order they entered the set.
        QCOMPARE(channels, (std::list<long long>{kSecondCamera, kFirstCamera}));
        // One of two panes on the channel stops: the set stays.
        QCOMPARE(svc()->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, kPane), 0);
        // SmartUnsubscribe takes only a pane and returns 1 when removing that pane empties its
        // channel, so kSecondCamera leaves the set only once kPane + 1 stops as well.
        QCOMPARE(svc()->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, kPane + 1), 1);
        QCOMPARE(svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, channels), 0);
        QCOMPARE(channels, std::list<long long>{kFirstCamera});

        // Clearing the vehicle set leaves the face set untouched.
        QCOMPARE(svc()->SmartSubscribeClear(SMART_SUBSCRIBE_VEHICLE), 0);
        QCOMPARE(svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, channels), 0);
        QVERIFY(channels.empty());
        QCOMPARE(svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, channels), 0);
        QCOMPARE(channels, std::list<long long>{kFirstCamera});
    }

    void capturesOfSubscribedChannels()
    {
        GroupEvents events(EVT_GROUP_VEHICLE_LIVE);
        const qint64 time = kMarch1 + 5 * 86400;
        // Not subscribed, or only for faces: stored, not told.
        QVERIFY(SvcTest::RaisePlateCapture(kSecondCamera, time, "鲁K00002") > 0);
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kSecondCamera, kPane), 1);
        QVERIFY(SvcTest::RaisePlateCapture(kSecondCamera, time, "鲁K00002") > 0);
        QCOMPARE(events.TakeCount(EVT_VEHICLE_CAPTURE), 0);

        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kSecondCamera, kPane), 1);
        // Once subscribed, a plate no task watches gives a passing record of kind 1, and the
        // watched plate gives an alarm of kind 3.
        const unsigned passing = SvcTest::RaisePlateCapture(kSecondCamera, time, "鲁K00002");
        const unsigned alarm = SvcTest::RaisePlateCapture(kSecondCamera, time + 1, "京A12345");
        // kFirstCamera has no vehicle subscription in this slot, so its capture is stored but not
        // told, and only two events arrive.
        QVERIFY(SvcTest::RaisePlateCapture(kFirstCamera, time, "京A12345") > 0);
        const std::vector<CEventBean> taken = events.Take();
        QCOMPARE(int(taken.size()), 2);
        const unsigned ids[] = {passing, alarm};
        const uint32_t kinds[] = {1u, 3u};
        for (int i = 0; i < 2; ++i) {
            const CEventBean& e = taken[size_t(i)];
            const CVehicleRecordLogInfo& r = e.vehicleRecord;
            QCOMPARE(e.eventType, EVT_VEHICLE_CAPTURE);
            QCOMPARE(r.recordId, ids[i]);
            QCOMPARE(r.kind, kinds[i]);
            // The event carries the channel id as CHN_ID of the raised camera.
            QCOMPARE(r.channelId, CHN_ID(kSecondCamera));
            // The name is the device's name followed by "-Camera 2" for the second channel.
            QCOMPARE(QString::fromStdString(r.cameraName),
                     QStringLiteral("Gate, North 北门-Camera 2"));
            QVERIFY(!QImage::fromData(r.platePic).isNull());
            QVERIFY(!r.platePicName.empty());
            // Only the plate picture comes with the live event; bigPic and conPic stay empty.
            QVERIFY(r.bigPic.isEmpty());
            QVERIFY(r.conPic.isEmpty());
        }
        // The cause is the fixture task's for this plate, not validTask's 3, since no task was
        // added in this slot.
        QCOMPARE(taken[1].vehicleRecord.cause, 2);
        // The event's record is the one a search finds.
        std::list<CVehicleRecordLogInfo> found;
        CAlarmQueryCond cond;
        // The conditions carry the alarm plate and the alarm capture's second as text, so the
        // search must return exactly the alarm record raised above.
        cond.items = {{15, 5, "京A12345"}, {1, 3, std::to_string(time + 1)}, {1, 7, ""}};
        int total = 0;
        QCOMPARE(svc()->VehicleRecordQueryElement(cond, VEHICLE_RECORD_ALARM, total), 0);
        // Reads the first page of one record. Its picture name matches the event's, which shows
        // that the event carries the stored record.
        QCOMPARE(svc()->VehicleRecordGetElement(0, 1, VEHICLE_RECORD_ALARM, found), 0);
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found.front().recordId, alarm);
        QCOMPARE(found.front().platePicName, taken[1].vehicleRecord.platePicName);

        // Removing the only pane returns 1 and stops the events, although captures are still
        // stored.
        QCOMPARE(svc()->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, kPane), 1);
        QVERIFY(SvcTest::RaisePlateCapture(kSecondCamera, time, "京A12345") > 0);
        QCOMPARE(events.TakeCount(EVT_VEHICLE_CAPTURE), 0);
    }

    // A task added or enabled is the plate the timer's watched captures show next, so a
    // playing camera raises its alarm within about a minute.
    void taskPlateReachesThePlayingCamera_data()
    {
        QTest::addColumn<bool>("byEnabling");
        QTest::newRow("added") << false;
        QTest::newRow("enabled") << true;
    }

    void taskPlateReachesThePlayingCamera()
    {
        QFETCH(bool, byEnabling);
        CVehicleTaskInfo task = validTask();
        // In the "added" row the task is added enabled; in the "enabled" row it is added disabled,
        // and the modify below turns it on.
        task.state = byEnabling ? 0 : 1;
        QCOMPARE(svc()->VehicleAddTaskInfo(task), 0);
        if (byEnabling) {
            task.state = 1;
            QCOMPARE(svc()->VehicleModifyTaskInfo(task), 0);
        }
        // Subscribes after the task change, and GroupEvents attaches only afterwards, so only the
        // capture events of the run are seen.
        QCOMPARE(svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kSecondCamera, kPane), 1);
        GroupEvents events(EVT_GROUP_VEHICLE_LIVE);
        const qint64 from = kMarch1 + 3600;
        int alarms = 0;
        qint64 second = from;
        // Steps simulated time in 10 s increments from one hour past kMarch1, inside the task's
        // window, for at most 180 s (18 steps), stopping at the first alarm.
        for (; second < from + 180 && alarms == 0; second += 10) {
            SvcTest::RunPlateCameras(second);
            for (const CEventBean& e : events.Take()) {
                // The fixture's other watched plates may alarm too.
                if (e.vehicleRecord.kind == 3u && e.vehicleRecord.plateNo == task.plateNo) {
                    // The alarm carries the task's own cause, 3.
                    QCOMPARE(e.vehicleRecord.cause, task.cause);
                    ++alarms;
                }
            }
        }
        QVERIFY2(alarms > 0, "no alarm of the new task in three minutes");
    }
};

} // namespace svc_tst_svc_vehicle_task

OMNILO_TEST_MAIN(svc_tst_svc_vehicle_task::TstSvcVehicleTask)
#include "tst_svc_vehicle_task.moc"
