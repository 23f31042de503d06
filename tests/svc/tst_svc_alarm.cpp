// The site's alarms in the library: stored then reported, the demo timer's choice,
// acknowledging, sub-type names and the pictures of an alarm.
#include "service_manager.h"
#include "svc_errors.h"
#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QtTest>

namespace svc_tst_svc_alarm {

namespace {

// The tests reach the library through the instance GetInstance returns. subTypeNames deletes that
// instance, and the next call here gets a new one.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Collects the alarms the library reports.
class AlarmSink : public IObserver<CAlarmBean>
{
public:
    // Attaching in the constructor and detaching in the destructor ties the sink to the scope of
    // one test. Update stores a copy of each alarm reported.
    AlarmSink() { Svc()->AlarmAttachEvent(this); }
    ~AlarmSink() override { Svc()->AlarmDetachEvent(this); }
    void Update(CAlarmBean* alarm) override { alarms.push_back(*alarm); }
    std::vector<CAlarmBean> alarms;
};

// An id of 0 asks the library to assign one, as storedThenReported shows. sourceId packs 3 into
// the high 32 bits and 2 into the low ones. The source name mixes Chinese and Latin text so
// storage can be compared byte for byte.
CAlarmBean MakeAlarm(long long id, int type = 501)
{
    CAlarmBean a;
    a.alarmId = id;
    a.alarmType = type;
    a.sourceId = (3LL << 32) | 2;
    a.sourceName = "大门 Gate";
    a.alarmTime = "2024-05-01 08:00:00";
    a.level = 2;
    return a;
}

// Counts the service errors the library raises for the client to show.
class ServiceErrors : public IObserver<CEventBean>
{
public:
    // Scoped like AlarmSink, but on the service group. Only EVT_SERVICE_ERROR events count, and
    // their lParam2 is taken as the error code.
    ServiceErrors() { Svc()->AttachServiceEvent(this, EVT_GROUP_SERVICE); }
    ~ServiceErrors() override { Svc()->DetachServiceEvent(this, EVT_GROUP_SERVICE); }
    void Update(CEventBean* event) override
    {
        if (event->eventType == EVT_SERVICE_ERROR)
            codes.push_back(int(event->lParam2));
    }
    std::vector<int> codes;
};

} // namespace

class TstSvcAlarm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void storedThenReported();
    void demoAlarmOnOnlineSource();
    void demoLinkedAlarmBringsLinkedVideo();
    void demoTimerOffInTests();
    void acknowledge();
    void refusingStoreKeepsAlarmsAndTheirAcknowledgement();
    void acknowledgeRefused_data();
    void acknowledgeRefused();
    void subTypeNames();
    void snapshotAddresses();
    void snapshotFile();
};

// Each test starts on a fresh default site without a session; the tests that acknowledge log in
// themselves.
void TstSvcAlarm::init()
{
    TestSupport::FreshSite();
}

void TstSvcAlarm::storedThenReported()
{
    // The demo site's maps keep alarms of their own.
    const long long seeded = SvcTest::StoredAlarmCount();
    // Counts are taken relative to seeded, since the site starts with alarms already stored.
    AlarmSink sink;
    // Two alarms with id 0, one with id 77, and a second 77 of type 505: four reports but three
    // stored rows.
    SvcTest::InjectAlarm(MakeAlarm(0));
    SvcTest::InjectAlarm(MakeAlarm(0, 503));
    SvcTest::InjectAlarm(MakeAlarm(77));
    CAlarmBean again = MakeAlarm(77, 505);
    SvcTest::InjectAlarm(again);
    // The sink is read only after FlushEvents.
    SvcTest::FlushEvents();

    QCOMPARE(int(sink.alarms.size()), 4);
    // Ids given by the library lie above 2^32 and follow each other.
    const long long first = sink.alarms[0].alarmId;
    QVERIFY(first > (1LL << 32));
    QCOMPARE(sink.alarms[1].alarmId, first + 1);
    // A repeated id is reported again but stored once, as first written.
    QCOMPARE(sink.alarms[3].alarmId, 77LL);
    // Only seeded + 3, because the repeated 77 adds no row and its stored row keeps the type 501
    // of the first write.
    QCOMPARE(SvcTest::StoredAlarmCount(), seeded + 3);
    CAlarmBean stored;
    QVERIFY(SvcTest::StoredAlarm(77, stored));
    QCOMPARE(stored.alarmType, 501);
    QVERIFY(SvcTest::StoredAlarm(first, stored));
    // The stored row of an assigned id matches the reported alarm field for field.
    QCOMPARE(stored, sink.alarms[0]);
    QCOMPARE(QString::fromStdString(stored.sourceName), QStringLiteral("大门 Gate"));

    // Ids continue above the highest stored one after the store is read again.
    SvcTest::InjectAlarm(MakeAlarm(first + 1000));
    SvcTest::InjectAlarm(MakeAlarm(0));
    SvcTest::FlushEvents();
    QCOMPARE(sink.alarms.back().alarmId, first + 2);
}

void TstSvcAlarm::demoAlarmOnOnlineSource()
{
    const long long seeded = SvcTest::StoredAlarmCount();
    AlarmSink sink;
    // Seeds 1 to 60 each raise one demo alarm.
    for (unsigned seed = 1; seed <= 60; ++seed)
        QVERIFY(SvcTest::RaiseDemoAlarm(seed));
    SvcTest::FlushEvents();
    QCOMPARE(int(sink.alarms.size()), 60);
    bool zone = false, door = false, camera = false, device = false;
    for (const CAlarmBean& a : sink.alarms) {
        QVERIFY(a.alarmId > (1LL << 32));
        QVERIFY(a.level >= 0 && a.level <= 4);
        CDeviceBean dev;
        // Every source id must resolve as an online device, whatever the alarm type.
        QCOMPARE(Svc()->DevGetElement(a.sourceId, dev), 0);
        QVERIFY2(IsOnlineState(dev.status), a.sourceName.c_str());
        CChannelBean chn;
        // Types 701 and 801 must come from alarm point and door channels respectively. Their sub
        // types fall in nine codes starting at 200104 and 100501.
        if (a.alarmType == 701 || a.alarmType == 801) {
            const bool isZone = a.alarmType == 701;
            zone = zone || isZone;
            door = door || !isZone;
            QCOMPARE(Svc()->GetChnInfo(a.sourceId, chn), 0);
            QCOMPARE(chn.chnType, isZone ? int(CHN_ALARM_POINT) : int(CHN_DOOR));
            const int first = isZone ? 200104 : 100501;
            QVERIFY(a.alarmSubType >= first && a.alarmSubType < first + 9);
        } else if (a.alarmType >= 500) {
            camera = true;
            QCOMPARE(Svc()->GetChnInfo(a.sourceId, chn), 0);
            QCOMPARE(chn.chnType, int(CHN_VIDEO));
            QVERIFY(IsOnlineState(chn.state));
        } else {
            device = true;
        }
        QVERIFY(QDateTime::fromString(QString::fromStdString(a.alarmTime),
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    .isValid());
    }
    // Over the 60 seeds, camera and device alarms must both occur, and a zone or door alarm at
    // least once.
    QVERIFY(camera && device);
    QVERIFY(zone || door);
    // Every demo alarm is also stored.
    QCOMPARE(SvcTest::StoredAlarmCount(), seeded + 60);
}

void TstSvcAlarm::demoLinkedAlarmBringsLinkedVideo()
{
    AlarmSink sink;
    for (unsigned seed = 1; seed <= 10; ++seed)
        QVERIFY(SvcTest::RaiseLinkedDemoAlarm(seed));
    SvcTest::FlushEvents();
    QCOMPARE(int(sink.alarms.size()), 10);
    for (const CAlarmBean& a : sink.alarms) {
        CAlarmLinkActCfg cfg;
        // The link config is looked up by source and type, with empty strings for the other two
        // keys.
        QCOMPARE(Svc()->AlarmGetLink(a.sourceId, std::string(), a.alarmType, std::string(), cfg), 0);
        // A linkage, or the intrusion of the lobby camera that the demo's enabled alarm plan
        // links.
        const bool planSource = a.alarmType == 904 && a.sourceId == 1;
        QVERIFY2(!cfg.m_mapLinkAct.empty() || planSource, a.sourceName.c_str());
        QVERIFY(!a.sourceName.empty());
    }
}

void TstSvcAlarm::demoTimerOffInTests()
{
    // Tests start with demo activity stopped. Switching it on shows, and FreshSite stops it again.
    QVERIFY(!SvcTest::DemoActivityRunning());
    SvcTest::SetDemoActivity(true);
    QVERIFY(SvcTest::DemoActivityRunning());
    TestSupport::FreshSite();
    QVERIFY(!SvcTest::DemoActivityRunning());
}

void TstSvcAlarm::acknowledge()
{
    // Acknowledging needs a session, and the logged-in user's name is written into ackUser.
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    // high and 9 share their low 32 bits and differ only above them.
    const long long high = (5LL << 32) | 9;
    SvcTest::InjectAlarm(MakeAlarm(high));
    SvcTest::InjectAlarm(MakeAlarm(9));
    std::list<long long> ids{high};
    // Remarks mixing Chinese and Latin text are stored unchanged with the acknowledgement.
    QCOMPARE(Svc()->AlarmCheck(ids, "已处理 checked"), 0);
    CAlarmBean stored;
    QVERIFY(SvcTest::StoredAlarm(high, stored));
    // State 1 marks an acknowledged alarm and 0 an unacknowledged one, as these checks use them.
    QCOMPARE(stored.state, 1);
    QCOMPARE(stored.ackUser, std::string("admin"));
    QCOMPARE(QString::fromStdString(stored.remarks), QStringLiteral("已处理 checked"));
    const QDateTime at = QDateTime::fromString(QString::fromStdString(stored.ackTime),
                                               QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // ackTime is local time in the format parsed here; the one-minute margin allows for a slow
    // run.
    QVERIFY(qAbs(at.secsTo(QDateTime::currentDateTime())) < 60);
    // The alarm with the same low 32 bits is left alone.
    QVERIFY(SvcTest::StoredAlarm(9, stored));
    QCOMPARE(stored.state, 0);
}

void TstSvcAlarm::refusingStoreKeepsAlarmsAndTheirAcknowledgement()
{
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    const long long seeded = SvcTest::StoredAlarmCount();
    AlarmSink sink;
    ServiceErrors errors;
    // While the store refuses writes, 200 alarms are injected and flushed after every 50, at i of
    // 49, 99, 149 and 199, then once more.
    SvcTest::SetStoreWritable(false);
    for (int i = 0; i < 200; ++i) {
        SvcTest::InjectAlarm(MakeAlarm(0));
        if (i % 50 == 49)
            SvcTest::FlushEvents(); // several batches, each refused
    }
    SvcTest::FlushEvents();
    // Reported at once, held for the store, the failure shown once.
    QCOMPARE(int(sink.alarms.size()), 200);
    // Every one of the 200 waits unstored, and the stored count has not moved.
    QCOMPARE(SvcTest::UnstoredAlarms(), 200LL);
    QCOMPARE(SvcTest::StoredAlarmCount(), seeded);
    QCOMPARE(errors.codes, std::vector<int>{int(SVC_ERR_DB_OPERATE)});

    // The operator acknowledges held alarms: kept with them, not written without a row.
    std::list<long long> acked{sink.alarms[0].alarmId, sink.alarms[199].alarmId};
    // AlarmCheck returns 0 for held alarms, even though the store has no row to read yet.
    QCOMPARE(Svc()->AlarmCheck(acked, "seen"), 0);
    CAlarmBean stored;
    QVERIFY(!SvcTest::StoredAlarm(sink.alarms[0].alarmId, stored));

    // Once the store is writable, the held alarms are written. QTRY_COMPARE polls until none
    // remain, up to its default timeout.
    SvcTest::SetStoreWritable(true);
    QTRY_COMPARE(SvcTest::UnstoredAlarms(), 0LL);
    QCOMPARE(SvcTest::StoredAlarmCount(), seeded + 200);
    // Every stored alarm carries its acknowledgement: state 1 and admin for the two acknowledged,
    // state 0 and an empty user for the rest.
    for (const CAlarmBean& a : sink.alarms) {
        QVERIFY(SvcTest::StoredAlarm(a.alarmId, stored));
        const bool wasAcked = a.alarmId == acked.front() || a.alarmId == acked.back();
        QCOMPARE(stored.state, wasAcked ? 1 : 0);
        QCOMPARE(stored.ackUser, std::string(wasAcked ? "admin" : ""));
    }
    // The recovery raises no further error.
    QCOMPARE(int(errors.codes.size()), 1);
}

void TstSvcAlarm::acknowledgeRefused_data()
{
    QTest::addColumn<bool>("login");
    QTest::addColumn<QList<qlonglong>>("ids");
    QTest::addColumn<int>("code");
    // Codes are compared as plain numbers: 8 when any id is unknown, 2 for an empty list, and 2023
    // without a session.
    QTest::newRow("unknown id fails all") << true << QList<qlonglong>{11, 12345} << 8;
    QTest::newRow("empty list") << true << QList<qlonglong>{} << 2;
    QTest::newRow("no session") << false << QList<qlonglong>{11} << 2023;
}

void TstSvcAlarm::acknowledgeRefused()
{
    QFETCH(bool, login);
    QFETCH(QList<qlonglong>, ids);
    QFETCH(int, code);
    if (login)
        QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    // Alarm 11 is injected after the optional login. Each row checks it stays unacknowledged with
    // empty remarks, so in the first row the unknown 12345 stops 11 from being acknowledged too.
    SvcTest::InjectAlarm(MakeAlarm(11));
    std::list<long long> list(ids.cbegin(), ids.cend());
    QCOMPARE(Svc()->AlarmCheck(list, "x"), code);
    CAlarmBean stored;
    QVERIFY(SvcTest::StoredAlarm(11, stored));
    QCOMPARE(stored.state, 0);
    QVERIFY(stored.remarks.empty());
}

void TstSvcAlarm::subTypeNames()
{
    // name starts as "kept" so the failed lookups can show they leave it untouched.
    std::string name = "kept";
    QCOMPARE(Svc()->AlarmGetSubTypeName(100401, name), 0);
    QCOMPARE(name, std::string("Zone Intrusion"));
    QCOMPARE(Svc()->AlarmGetSubTypeName(200201, name), 0);
    QCOMPARE(name, std::string("Anti-Passback"));
    name = "kept";
    // Unknown codes, 100999 and 5, return 8.
    QCOMPARE(Svc()->AlarmGetSubTypeName(100999, name), 8);
    QCOMPARE(Svc()->AlarmGetSubTypeName(5, name), 8);
    QCOMPARE(name, std::string("kept"));

    // Switching to Chs does not change names already built until AlarmInitSubType rebuilds them.
    QCOMPARE(Svc()->SetSysConfig(CFG_LANGUAGE, std::string("Chs")), 0);
    QCOMPARE(Svc()->AlarmGetSubTypeName(100401, name), 0);
    QCOMPARE(name, std::string("Zone Intrusion")); // until the names are rebuilt
    QCOMPARE(Svc()->AlarmInitSubType(), 0);
    QCOMPARE(Svc()->AlarmGetSubTypeName(100401, name), 0);
    QCOMPARE(QString::fromStdString(name), QStringLiteral("防区入侵"));
    // A library started on a stored language names the sub types in it from the first call.
    CServiceManager::DelInstance();
    QCOMPARE(Svc()->AlarmGetSubTypeName(100501, name), 0);
    QCOMPARE(QString::fromStdString(name), QStringLiteral("门被强行打开"));
    // The language is set back to Eng and the names rebuilt, so the instance left behind names in
    // English.
    QCOMPARE(Svc()->SetSysConfig(CFG_LANGUAGE, std::string("Eng")), 0);
    QCOMPARE(Svc()->AlarmInitSubType(), 0);
}

void TstSvcAlarm::snapshotAddresses()
{
    // results counts each return code over 400 alarm times from one source and one type.
    QMap<int, int> results;
    int most = 0;
    for (int t = 0; t < 400; ++t) {
        // pictures starts with one stale entry, and any failure must return it empty.
        std::list<CAlarmSnapshotPic> pictures{{"stale"}};
        const int rc = Svc()->AlarmFindAlarmSnapShotURL((7LL << 32) | 1, 1700000000 + t, 501, pictures);
        ++results[rc];
        if (rc != 0) {
            QVERIFY(pictures.empty());
            continue;
        }
        most = std::max(most, int(pictures.size()));
        for (const CAlarmSnapshotPic& p : pictures)
            QVERIFY(QString::fromStdString(p.url).startsWith(QLatin1String("sim://")));
        // The same alarm lists the same pictures.
        std::list<CAlarmSnapshotPic> again;
        // A second call for the same alarm lists as many pictures, so the outcome depends only on
        // the alarm's inputs.
        QCOMPARE(Svc()->AlarmFindAlarmSnapShotURL((7LL << 32) | 1, 1700000000 + t, 501, again), 0);
        QCOMPARE(again.size(), pictures.size());
    }
    // Both failure codes must occur, successes must outnumber the two together, and the largest
    // list holds 7 pictures.
    QVERIFY(results.value(2057) > 0);
    QVERIFY(results.value(20) > 0);
    QVERIFY(results.value(0) > results.value(2057) + results.value(20));
    QCOMPARE(most, 7);
}

void TstSvcAlarm::snapshotFile()
{
    // The folder name is non-ASCII, so the save has to handle such a path.
    const QString dir = TestSupport::DataDir() + QStringLiteral("图片/");
    QDir().mkpath(dir);
    const std::string base = QString(dir + QStringLiteral("a_1")).toStdString();
    // The base name gets .jpg appended, and the picture read back is 640 by 360.
    QCOMPARE(Svc()->AlarmSaveSnapshotFile("sim://alarm/8589934593/1700000000/501/0", base), 0);
    QImage picture(dir + QStringLiteral("a_1.jpg"));
    QCOMPARE(picture.size(), QSize(640, 360));
    // An http address returns 2, and a base inside a folder that does not exist returns 6; the
    // folder is not created.
    QCOMPARE(Svc()->AlarmSaveSnapshotFile("http://camera/1.jpg", base), 2);
    QCOMPARE(Svc()->AlarmSaveSnapshotFile("sim://alarm/1/2/3/0",
                                          QString(dir + QStringLiteral("missing/a")).toStdString()),
             6);
}

} // namespace svc_tst_svc_alarm

OMNILO_TEST_MAIN(svc_tst_svc_alarm::TstSvcAlarm)
#include "tst_svc_alarm.moc"
