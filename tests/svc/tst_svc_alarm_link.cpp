// Alarm linkages by link key, the alarm inputs' settings and the alarm outputs of a device.
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "event_helpers.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_svc_alarm_link {

namespace {

// Every helper and test slot reaches the service through this one shared instance, so state
// written by one call is what the next call reads.
CServiceManager* svc() { return CServiceManager::GetInstance(); }

// The linkage has mail sending on and exactly one action, keyed by the target id, that drives
// output number output of that target. linkageByKey compares the read-back with this object as a
// whole, so every field set here must survive a store and load.
CAlarmLinkActCfg outputLinkage(long long target, int output)
{
    CAlarmLinkActCfg cfg;
    cfg.m_nSendMail = 1;
    CAlarmLinkActBean act;
    act.m_llDevId = target;
    act.m_nOutputNo = output;
    act.m_strOutputName = "Siren 警笛";
    cfg.m_mapLinkAct[target] = act;
    return cfg;
}

// Asks for the alarm outputs related to outputId itself and picks the entry with that same id. The
// tests read 1 and 2 for outputs at rest, 0 after a trigger and 1 again after a clear; -1 only
// means the id was not in the list, so a missing output never passes for a real state.
int outputState(long long outputId)
{
    std::list<CChannelBean> outputs;
    svc()->GetRelatedChnList(outputId, CHN_ALARM_OUT, outputs);
    for (const CChannelBean& c : outputs) {
        if (c.id == outputId)
            return c.alarmOutState;
    }
    return -1;
}

// Both parts of MakeChannelId are needed: device 2 has the camera on channel 5 and the outputs on
// 36 and 37, and device 22's output reports as offline in outputsAndTheirStates.
const CHN_ID kNvrCamera = MakeChannelId(2, 5);
const CHN_ID kNvrOut1 = MakeChannelId(2, 36);
const CHN_ID kNvrOut2 = MakeChannelId(2, 37);
const CHN_ID kOfflineOut = MakeChannelId(22, 2);

} // namespace

class TestSvcAlarmLink : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every slot, so each test starts from a new site and a logged-in session; a login
    // code other than 0 fails the test at once.
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
    }
    void linkageByKey_data();
    void linkageByKey();
    void linkageOfUnknownSource();
    void capabilityTable();
    void switchLists();
    void alarmInputSettings();
    void outputsAndTheirStates();
    void triggerReportsEachItem();
    void linkedAlarmTriggersItsOutput();
};

// Each row gives the id and key passed in and the source id the change event must name. The key
// can move the stored source: in the last row parent 26 with the shorter key "CLD0000" stores
// under 27, while the full key "CLD000026" in the row above stores under 26.
void TestSvcAlarmLink::linkageByKey_data()
{
    QTest::addColumn<long long>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<long long>("stored"); // the source the linkage is stored under
    QTest::newRow("recorder camera by its channel id") << kNvrCamera << QString() << kNvrCamera;
    QTest::newRow("device by id") << 2LL << QString() << 2LL;
    QTest::newRow("cloud device by key") << 25LL << "CLD000025" << 25LL;
    QTest::newRow("camera of a keyed device keeps its id")
        << MakeChannelId(26, 1) << "CLD000026" << MakeChannelId(26, 1);
    QTest::newRow("sub-device by parent and key prefix") << 26LL << "CLD000026" << 26LL;
    QTest::newRow("sub-device by parent and a prefix of its own key")
        << 26LL << "CLD0000" << 27LL;
}

// The collector is attached before the write so that it catches the change event the write raises.
void TestSvcAlarmLink::linkageByKey()
{
    QFETCH(long long, id);
    QFETCH(QString, text);
    QFETCH(long long, stored);
    EventHelpers::AlarmLinkChanges changes;
    QCOMPARE(svc()->AttachServiceEvent(&changes, EVT_GROUP_DEVICE), 0);
    CAlarmLinkActCfg cfg = outputLinkage(1, 0);
    const std::string key = text.toStdString();
    // Type 501 with an empty input name selects one linkage, and the reads below use the same id
    // and key to find it again.
    QCOMPARE(svc()->AlarmSetLink(id, key, 501, "", cfg), 0);
    CAlarmLinkActCfg back;
    QCOMPARE(svc()->AlarmGetLink(id, key, 501, "", back), 0);
    QCOMPARE(back, cfg);
    // Another alarm type or input name is another linkage.
    QCOMPARE(svc()->AlarmGetLink(id, key, 502, "", back), 0);
    QVERIFY(back.m_mapLinkAct.empty());
    QCOMPARE(svc()->AlarmGetLink(id, key, 501, "Door", back), 0);
    QVERIFY(back.m_mapLinkAct.empty());
    // Queued events are delivered only on flush, so sources is compared after it; exactly one
    // entry shows that one write raised one event, for the stored source.
    SvcTest::FlushEvents();
    QCOMPARE(changes.sources, QList<long long>{stored});
    // Detached before the stack collector goes out of scope, so the service keeps no pointer to
    // it.
    svc()->DetachServiceEvent(&changes, EVT_GROUP_DEVICE);
}

void TestSvcAlarmLink::linkageOfUnknownSource()
{
    CAlarmLinkActCfg cfg = outputLinkage(1, 0);
    // The unknown device 999, the unknown channel 99 of device 2 and a key that device 2 lacks all
    // give NOT_FOUND.
    QCOMPARE(svc()->AlarmSetLink(999, "", 18, "", cfg), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AlarmSetLink(MakeChannelId(2, 99), "", 501, "", cfg), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AlarmSetLink(2, "NOKEY", 18, "", cfg), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AlarmGetLink(999, "", 18, "", cfg), int(SVC_ERR_NOT_FOUND));
    // FailNext makes only the next AlarmSetLink return the given code, and the call passes that
    // code back unchanged.
    SvcTest::FailNext("AlarmSetLink", SVC_ERR_DEVICE_OFFLINE);
    QCOMPARE(svc()->AlarmSetLink(2, "", 18, "", cfg), int(SVC_ERR_DEVICE_OFFLINE));
}

void TestSvcAlarmLink::capabilityTable()
{
    QCOMPARE(ALARM_CAPABILITY_COUNT, 27);
    const QList<int> types(std::begin(ALARM_CAPABILITY_SET), std::end(ALARM_CAPABILITY_SET));
    for (int type : {1, 18, 19, 601, 602, 901, 916, 1200})
        QVERIFY(types.contains(type));
    // Turning the list into a set and getting 27 again shows that no type is listed twice.
    QCOMPARE(QSet<int>(types.begin(), types.end()).size(), 27);
}

void TestSvcAlarmLink::switchLists()
{
    // The stale entry shows that the call replaces the list: the result has exactly 4 inputs,
    // numbered 0 to 3.
    std::list<CResourceBean> inputs{{9, "stale"}};
    QCOMPARE(svc()->DevGetSwitchInList(kNvrCamera, inputs), 0);
    QCOMPARE(int(inputs.size()), 4);
    QCOMPARE(inputs.front().m_nNo, 0LL);
    QCOMPARE(inputs.back().m_nNo, 3LL);
    std::list<CResourceBean> outputs;
    QCOMPARE(svc()->DevGetSwitchOutList(2, outputs), 0);
    QCOMPARE(int(outputs.size()), 2);
    QCOMPARE(svc()->DevGetSwitchInList(13, inputs), 0); // a recorder without inputs
    QVERIFY(inputs.empty());
    QCOMPARE(svc()->DevGetSwitchInList(11, inputs), int(SVC_ERR_DEVICE_OFFLINE));
    QCOMPARE(svc()->DevGetSwitchOutList(999, outputs), int(SVC_ERR_NOT_FOUND));
}

void TestSvcAlarmLink::alarmInputSettings()
{
    std::list<tagAlarmInputParam> params;
    // Device 2's first two inputs have status 1 and 2 and differ in nReserve, so a read that
    // dropped or mixed up fields would fail here.
    QCOMPARE(svc()->DevGetAlarmInputConfig(2, params), 0);
    QCOMPARE(int(params.size()), 4);
    QCOMPARE(params.front().nStatus, 1);
    QCOMPARE(std::next(params.begin())->nStatus, 2);
    QVERIFY(params.front().nReserve != std::next(params.begin())->nReserve);
    QCOMPARE(svc()->DevGetAlarmInputConfig(3, params), 0); // inputs without settings
    QVERIFY(params.empty());

    tagAlarmInputParam p;
    p.llSwitchId = 2;
    p.nEnable = 1;
    p.nReserve = 7;
    p.nStatus = 2;
    p.strName = "窗 Window";
    p.strAlarmId = "W-2";
    // After one set, device 3 returns exactly that entry with all its fields, the non-ASCII name
    // included.
    QCOMPARE(svc()->DevSetAlarmInputConfig(3, p), 0);
    QCOMPARE(svc()->DevGetAlarmInputConfig(3, params), 0);
    QCOMPARE(params, std::list<tagAlarmInputParam>{p});

    p.llSwitchId = 8; // the Beijing NVR has inputs 0 to 7
    QCOMPARE(svc()->DevSetAlarmInputConfig(3, p), int(SVC_ERR_NOT_FOUND));
    p.llSwitchId = 1;
    p.nStatus = 3;
    // Switch id 1 exists, so this refusal comes from the status value 3 and not from the lookup.
    QCOMPARE(svc()->DevSetAlarmInputConfig(3, p), int(SVC_ERR_INVALID_PARAM));
}

void TestSvcAlarmLink::outputsAndTheirStates()
{
    std::list<CChannelBean> outputs;
    // The same list is filled again by each call below, so every size check sees only that call's
    // result.
    QCOMPARE(svc()->GetRelatedChnList(kNvrCamera, CHN_ALARM_OUT, outputs), 0);
    QCOMPARE(int(outputs.size()), 2);
    QCOMPARE(outputs.front().id, kNvrOut1);
    QCOMPARE(outputs.front().alarmOutState, 1);
    QCOMPARE(outputs.back().alarmOutState, 2);
    QCOMPARE(outputState(MakeChannelId(1, 3)), 0); // the lobby camera's output is triggered
    QCOMPARE(svc()->GetRelatedChnList(MakeChannelId(22, 0), CHN_ALARM_OUT, outputs), 0);
    QCOMPARE(int(outputs.size()), 1);
    QVERIFY(!IsOnlineState(outputs.front().state));
    QCOMPARE(svc()->GetRelatedChnList(MakeChannelId(13, 0), CHN_ALARM_OUT, outputs), 0);
    QVERIFY(outputs.empty());
}

void TestSvcAlarmLink::triggerReportsEachItem()
{
    // Each item starts at -1 and gets its own result, and the call returns 0 even though two items
    // fail. kNvrCamera is a camera and not an output, so its item gets NOT_FOUND.
    std::list<CBatchTaskResult> items{{kNvrOut1, -1}, {kOfflineOut, -1}, {kNvrCamera, -1}};
    QCOMPARE(svc()->AlarmOutTrigger(ALARM_OUT_TRIGGER, items), 0);
    QCOMPARE(items, (std::list<CBatchTaskResult>{{kNvrOut1, 0},
                                                 {kOfflineOut, int(SVC_ERR_DEVICE_OFFLINE)},
                                                 {kNvrCamera, int(SVC_ERR_NOT_FOUND)}}));
    QCOMPARE(outputState(kNvrOut1), 0);
    // Only the listed output changes: kNvrOut2 keeps state 2.
    QCOMPARE(outputState(kNvrOut2), 2);
    std::list<CBatchTaskResult> clear{{kNvrOut1, -1}};
    QCOMPARE(svc()->AlarmOutTrigger(ALARM_OUT_CLEAR, clear), 0);
    QCOMPARE(outputState(kNvrOut1), 1);
    // An action value outside the enum fails the whole call with INVALID_PARAM.
    QCOMPARE(svc()->AlarmOutTrigger(tagAlarmOutAction(5), clear), int(SVC_ERR_INVALID_PARAM));
}

void TestSvcAlarmLink::linkedAlarmTriggersItsOutput()
{
    // A camera's motion alarm drives the NVR's second output; the device's other alarms none.
    CAlarmLinkActCfg cfg = outputLinkage(2, 1);
    // Target 2 with output number 1 is kNvrOut2, as the state check at the end shows.
    QCOMPARE(svc()->AlarmSetLink(kNvrCamera, "", 501, "", cfg), 0);
    std::list<CBatchTaskResult> clear{{kNvrOut2, -1}};
    // The clear gives a known start state of 1, so the 0 after the 501 alarm can only come from
    // the linkage.
    QCOMPARE(svc()->AlarmOutTrigger(ALARM_OUT_CLEAR, clear), 0);
    CAlarmBean alarm;
    alarm.alarmType = 502;
    alarm.sourceId = kNvrCamera;
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();
    QCOMPARE(outputState(kNvrOut2), 1);
    alarm.alarmType = 501;
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();
    QCOMPARE(outputState(kNvrOut2), 0);
    QCOMPARE(outputState(kNvrOut1), 1);
}

} // namespace svc_tst_svc_alarm_link

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_alarm_link::TestSvcAlarmLink)
#include "tst_svc_alarm_link.moc"
