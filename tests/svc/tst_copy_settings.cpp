// Copies of an alarm linkage and of a recording plan to other sources and cameras, and the
// capability and owner data the "Copy To" trees read.
#include "service_manager.h"
#include "svc_errors.h"
#include "event_helpers.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_copy_settings {

namespace {

// The batch events of a recording schedule copy, in order.
class BatchEvents : public IObserver<CEventBean>
{
public:
    // Update keeps a copy of each event of type EVT_BATCH_TASK and drops every other type. It
    // takes the copy under the mutex that guards events, and because the copy is by value it stays
    // valid after the passed pointer is gone.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        if (e->eventType == EVT_BATCH_TASK)
            events.append(*e);
    }
    QMutex mutex;
    QList<CEventBean> events;
};

// The recorder device: the channel ids below are built from it with MakeChannelId and taken apart
// with DevIdOfChannel.
const DEV_ID kNvr = 2;

// Builds a linkage with two actions in m_mapLinkAct. The first is keyed by the recorder's channel
// 7 and the second by device 1. The names carry non-ASCII text, so the stored copy has to keep
// them unchanged to compare equal.
CAlarmLinkActCfg linkage()
{
    CAlarmLinkActCfg cfg;
    cfg.m_nSendMail = 1;
    CAlarmLinkActBean act;
    act.m_llDevId = MakeChannelId(kNvr, 7);
    act.m_nPresetNo = 5;
    act.m_nLiveSeconds = 30;
    act.m_strPresetName = "Door 门";
    cfg.m_mapLinkAct[act.m_llDevId] = act;
    // The same bean is reused, so the entry under key 1 still holds preset 5, the 30-second live
    // time and the preset name next to its own wall and output fields.
    act.m_llDevId = 1;
    act.m_nToWall = 1;
    act.m_nOutputNo = 2;
    act.m_strOutputName = "Siren 警笛";
    cfg.m_mapLinkAct[1] = act;
    return cfg;
}

// Builds a plan with one filled period on day 3 and one dated holiday, so both the weekly part and
// the holiday part of a copy can be checked.
CLocalRecordPlanBean plan()
{
    CLocalRecordPlanBean p;
    p.planEnabled = 1;
    p.holidaySupported = 1;
    // 1LL << 40 does not fit in 32 bits, so the later equality checks fail if any step of the copy
    // cuts the store id down.
    p.storeSource.storeId = 1LL << 40;
    p.plan.planText = "week 周";
    p.plan.dayPlans[3].periods[1] = {"08:00:00", "24:00:00", 2, 17};
    CExPlanBean holiday;
    holiday.holidayNo = 1;
    holiday.holidayDate = "2026-10-01";
    holiday.periods[0] = {"00:00:00", "12:30:00", 0, -1};
    p.plan.holidayPlans.push_back(holiday);
    return p;
}

} // namespace

class TestCopySettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void capabilityMaskOfChannelQueries();
    void deviceIdAnswersForTheDevice();
    void alarmLinkageCopied();
    void alarmLinkageRefused_data();
    void alarmLinkageRefused();
    void recordingPlanCopied();
    void recordingPlanRefused_data();
    void recordingPlanRefused();
};

void TestCopySettings::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
}

// Mask 1 alone returns all 32 video channels. Adding CHN_CAP_CAMERA_ALARM leaves 31, and the last
// of these is channel 30. Channel 31 is the one the linkage refusal rows use as a camera without
// linkage.
void TestCopySettings::capabilityMaskOfChannelQueries()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CChannelBean> all;
    std::list<CChannelBean> alarm;
    QCOMPARE(svc->DevGetChannelList(kNvr, CHN_VIDEO, 1, all), 0);
    QCOMPARE(svc->DevGetChannelList(kNvr, CHN_VIDEO, CHN_CAP_CAMERA_ALARM | 1, alarm), 0);
    QCOMPARE(all.size(), size_t(32));
    QCOMPARE(alarm.size(), size_t(31));
    QCOMPARE(alarm.back().id, MakeChannelId(kNvr, 30));
    QCOMPARE(alarm.front().ownerKey, 1LL);
    // Group 20: two NVR cameras, the intercom's ring and a reserved channel.
    std::list<CChannelBean> group;
    // Only the two cameras pass the record-plan mask. The ring query must leave group empty even
    // though it held two entries just before, so the call has to reset the list instead of adding
    // to it.
    QCOMPARE(svc->DevGetLogicChannelList(20, CHN_VIDEO, CHN_CAP_RECORD_PLAN, group), 0);
    QCOMPARE(group.size(), size_t(2));
    QCOMPARE(svc->DevGetLogicChannelList(20, CHN_RING, CHN_CAP_RECORD_PLAN, group), 0);
    QVERIFY(group.empty());
}

// GetChnInfo with a bare device id returns a record for the device itself. That record carries
// device-level flags, while a camera's record lacks CHN_CAP_DEVICE_ALARM.
void TestCopySettings::deviceIdAnswersForTheDevice()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CChannelBean own;
    // A device without channels still has a record for its own id.
    QCOMPARE(svc->GetChnInfo(29, own), 0);
    QVERIFY(own.capFlags & CHN_CAP_DEVICE_ALARM);
    QCOMPARE(svc->GetChnInfo(kNvr, own), 0);
    QCOMPARE(own.capFlags & (CHN_CAP_DEVICE_ALARM | CHN_CAP_CAMERA_ALARM),
             CHN_CAP_DEVICE_ALARM | CHN_CAP_CAMERA_ALARM);
    CChannelBean camera;
    QCOMPARE(svc->GetChnInfo(MakeChannelId(kNvr, 1), camera), 0);
    QCOMPARE(camera.capFlags & CHN_CAP_DEVICE_ALARM, 0);
    QCOMPARE(svc->GetChnInfo(999, own), int(SVC_ERR_NOT_FOUND));
    CDeviceBean beijing;
    QCOMPARE(svc->DevGetElement(3, beijing), 0);
    QCOMPARE(beijing.ownerKey, 3LL);
}

void TestCopySettings::alarmLinkageCopied()
{
    EventHelpers::AlarmLinkChanges events;
    CServiceManager* svc = CServiceManager::GetInstance();
    // The observer collects one source per changed linkage. It is detached before the check so
    // that later events cannot change the list.
    svc->AttachServiceEvent(&events, EVT_GROUP_DEVICE);
    const long long camera = MakeChannelId(kNvr, 3); // above 2^32
    std::list<long long> ids{1, camera};
    CAlarmLinkActCfg cfg = linkage();
    // One call stores the same config for a device (1) and a camera. Each copy is filed under the
    // id, input 601 and the input name.
    QCOMPARE(svc->CopyAlarmCfg(ids, 601, "Input 输入 1", cfg), 0);
    SvcTest::FlushEvents();
    svc->DetachServiceEvent(&events, EVT_GROUP_DEVICE);
    for (long long id : ids) {
        CAlarmLinkActCfg stored;
        QVERIFY(SvcTest::StoredAlarmLink(id, 601, "Input 输入 1", stored));
        QCOMPARE(stored, cfg);
    }
    CAlarmLinkActCfg other;
    // Neither a different input number on the same camera nor the camera's own device gets a
    // linkage. A copy to a channel does not spread to its device.
    QVERIFY(!SvcTest::StoredAlarmLink(camera, 602, "Input 输入 1", other));
    QVERIFY(!SvcTest::StoredAlarmLink(DevIdOfChannel(camera), 601, "Input 输入 1", other));
    // One change per target, in the order the ids were given.
    QCOMPARE(events.sources, (QList<long long>{1, camera}));

    // A second copy replaces the first.
    cfg.Clear();
    QCOMPARE(svc->CopyAlarmCfg(ids, 601, "Input 输入 1", cfg), 0);
    // stored starts out holding the full linkage. The check therefore proves that StoredAlarmLink
    // overwrites it with the empty config that was copied.
    CAlarmLinkActCfg stored = linkage();
    QVERIFY(SvcTest::StoredAlarmLink(camera, 601, "Input 输入 1", stored));
    QCOMPARE(stored, CAlarmLinkActCfg());
}

// Each row names the error the whole call returns. An unknown device gives SVC_ERR_NOT_FOUND,
// while an unknown channel or an alarm input on a known device gives SVC_ERR_CAMERA_NOT_EXIST.
void TestCopySettings::alarmLinkageRefused_data()
{
    QTest::addColumn<QList<long long>>("ids");
    QTest::addColumn<int>("code");
    QTest::newRow("no id") << QList<long long>{} << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("negative id") << QList<long long>{1, -2} << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown device") << QList<long long>{1, 999} << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("unknown camera")
        << QList<long long>{MakeChannelId(kNvr, 90)} << int(SVC_ERR_CAMERA_NOT_EXIST);
    QTest::newRow("camera without linkage")
        << QList<long long>{1, MakeChannelId(kNvr, 31)} << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("alarm input") << QList<long long>{MakeChannelId(kNvr, 32)}
                                 << int(SVC_ERR_CAMERA_NOT_EXIST);
    QTest::newRow("device without linkage") << QList<long long>{7} << int(SVC_ERR_NOT_SUPPORTED);
}

void TestCopySettings::alarmLinkageRefused()
{
    QFETCH(QList<long long>, ids);
    QFETCH(int, code);
    std::list<long long> list(ids.begin(), ids.end());
    CAlarmLinkActCfg cfg = linkage();
    // Input 1202 with an empty name is the key checked on device 1 below. For rows that list 1
    // before the bad id, this shows that nothing was written before the refusal.
    QCOMPARE(CServiceManager::GetInstance()->CopyAlarmCfg(list, 1202, "", cfg), code);
    // Refused whole: the good ids before the bad one got nothing either.
    CAlarmLinkActCfg stored;
    QVERIFY(!SvcTest::StoredAlarmLink(1, 1202, "", stored));
}

// Checks the task events and the stored plans after a copy to two cameras. It also checks that the
// recorder's own id keeps its plan.
void TestCopySettings::recordingPlanCopied()
{
    const long long high = MakeChannelId(kNvr, 1);
    std::list<long long> ids{MakeChannelId(1, 0), high};
    CLocalRecordPlanBean p = plan();
    BatchEvents batch;
    CServiceManager::GetInstance()->AttachServiceEvent(&batch, EVT_GROUP_TASK);
    QCOMPARE(CServiceManager::GetInstance()->CopyRecplan(ids, p, 0), 0);
    SvcTest::FlushEvents();
    CServiceManager::GetInstance()->DetachServiceEvent(&batch, EVT_GROUP_TASK);
    // The batch with its cameras, then one result per camera.
    QCOMPARE(batch.events.size(), 3);
    const CEventBean& started = batch.events.at(0);
    QCOMPARE(started.lParam2, TASK_KIND_RECPLAN_BATCH);
    QVERIFY(started.deviceIds == ids);
    int i = 1;
    for (long long id : ids) {
        const CEventBean& done = batch.events.at(i++);
        QCOMPARE(done.lParam2, TASK_KIND_SUB_RECPLAN);
        QCOMPARE(done.subRecplan.taskId, int(started.lParam1));
        QCOMPARE(done.subRecplan.devId, id);
        QCOMPARE(done.subRecplan.result, 0);
    }
    // Only the lobby camera keeps dated holidays; the recorder's camera stores none, and has
    // a storage capacity setting.
    for (long long id : ids) {
        // The stored plan is fitted to each target. Targets other than 1 lose holiday support and
        // the holiday list and gain hasStorageCapacity, so a verbatim copy would fail here.
        CLocalRecordPlanBean expected = p;
        if (id != 1) {
            expected.holidaySupported = 0;
            expected.hasStorageCapacity = 1;
            expected.plan.holidayPlans.clear();
        }
        CLocalRecordPlanBean stored;
        QVERIFY(SvcTest::StoredRecPlan(id, stored));
        QVERIFY(stored == expected);
    }
    // The recorder's own first camera was not listed: it keeps its plan.
    CLocalRecordPlanBean stored;
    QVERIFY(SvcTest::StoredRecPlan(DevIdOfChannel(high), stored));
    // The device of the high channel was not in ids, so its stored plan must still differ from the
    // copied one.
    QVERIFY(stored != p);
}

// Each row pairs an id list with the code the whole copy must return. Rows that start with camera
// 1 also check, in the test below, that nothing was written before the bad id.
void TestCopySettings::recordingPlanRefused_data()
{
    QTest::addColumn<QList<long long>>("ids");
    QTest::addColumn<int>("code");
    QTest::newRow("no id") << QList<long long>{} << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("offline camera")
        << QList<long long>{1, MakeChannelId(kNvr, 4)} << int(SVC_ERR_CAMERA_OFFLINE);
    QTest::newRow("alarm input") << QList<long long>{1, MakeChannelId(kNvr, 32)}
                                 << int(SVC_ERR_CAMERA_NOT_EXIST);
    QTest::newRow("device without cameras")
        << QList<long long>{29} << int(SVC_ERR_CAMERA_NOT_EXIST);
}

void TestCopySettings::recordingPlanRefused()
{
    QFETCH(QList<long long>, ids);
    QFETCH(int, code);
    std::list<long long> list(ids.begin(), ids.end());
    CLocalRecordPlanBean before;
    // Snapshot of camera 1's plan before the copy. The comparison after a refused call needs it.
    QVERIFY(SvcTest::StoredRecPlan(1, before));
    CLocalRecordPlanBean p = plan();
    QCOMPARE(CServiceManager::GetInstance()->CopyRecplan(list, p, 0), code);
    // Refused whole: the good camera before the bad one keeps its stored plan.
    CLocalRecordPlanBean stored;
    QVERIFY(SvcTest::StoredRecPlan(1, stored));
    QVERIFY(stored == before);
}

} // namespace svc_tst_copy_settings

OMNILO_TEST_MAIN(svc_tst_copy_settings::TestCopySettings)
#include "tst_copy_settings.moc"
