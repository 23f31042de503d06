// The vehicle records of the service library: searches over the fixture's plate captures,
// their result sets, pictures, and the alarms that monitoring tasks raise.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QImage>
#include <QtTest>

namespace svc_tst_vehicle_records {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// 2024-03-01 00:00:00 UTC, the fixture's first capture; one an hour up to the 100th.
const qint64 kMarch1 = 1709251200;
// This is the id part of the plate camera. With 1 in the high 32 bits it forms the channel (1 <<
// 32) | 3, which captures carry and on which taskPlateRaisesAlarm raises its capture.
const long long kPlateCamera = 3;

// Unless range is false, the query gets start and end items from kMarch1 to 100 hours (360000 s)
// later, then the caller's items, then the closing {1, 7, ""} item, which refusedConditions
// requires to be last. For example, cond({{15, 5, "a1"}}) holds four items: start, end, the plate
// text, and the closing item. Rows that set their own time bounds pass range as false.
CAlarmQueryCond cond(std::initializer_list<CAlarmQueryCondItem> items, bool range = true)
{
    CAlarmQueryCond c;
    c.count = 20;
    if (range) {
        c.items.push_back({1, 3, std::to_string(kMarch1)});
        c.items.push_back({1, 4, std::to_string(kMarch1 + 100 * 3600)});
    }
    for (const CAlarmQueryCondItem& item : items)
        c.items.push_back(item);
    c.items.push_back({1, 7, ""});
    return c;
}

// Reads the row at offset 0 of the set that this kind's latest query built. Rows come newest
// first, so this is the highest matching id, for example 100 for all captures. A failed read and
// an empty set both give 0, which is why the rows expecting no match list 0 as their first id.
unsigned firstId(tagVehicleRecordType kind)
{
    std::list<CVehicleRecordLogInfo> out;
    if (Svc()->VehicleRecordGetElement(0, 1, kind, out) != 0 || out.empty())
        return 0;
    return out.front().recordId;
}

} // namespace

class TstVehicleRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void conditions_data();
    void conditions();
    void refusedConditions_data();
    void refusedConditions();
    void nextCountReplacesTheSet();
    void slicesAndPlatePictures();
    void pictures();
    void taskPlateRaisesAlarm_data();
    void taskPlateRaisesAlarm();
    void provincesAndLogin();
};

// The fixture site is built once for the whole class; taskPlateRaisesAlarm rebuilds it for each
// row because each row adds a capture.
void TstVehicleRecords::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TstVehicleRecords::init()
{
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TstVehicleRecords::cleanup()
{
    SvcTest::ClearFaults();
}

// kind 0 lists captures and kind 1 lists alarms, as the row names show. total is the count the
// query must report, and first is the id of the newest matching row.
void TstVehicleRecords::conditions_data()
{
    QTest::addColumn<CAlarmQueryCond>("condition");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("total");
    QTest::addColumn<unsigned>("first");
    const CAlarmQueryCondItem cause5{19, 0, "5"};
    QTest::newRow("all captures") << cond({}) << 0 << 100 << 100u;
    QTest::newRow("all alarms") << cond({}) << 1 << 45 << 79u;
    QTest::newRow("a1 finds 京A12345") << cond({{15, 5, "a1"}}) << 0 << 40 << 79u;
    QTest::newRow("province and plate") << cond({{15, 5, "京A1"}}) << 1 << 40 << 79u;
    // With operator 5, the camera text matches part of the name: 北门 matches every capture and
    // "camera 2" matches half of them. The same text with operator 0 is refused in
    // refusedConditions_data.
    QTest::newRow("part of a camera name") << cond({{0, 5, "北门"}}) << 0 << 100 << 100u;
    QTest::newRow("second camera") << cond({{0, 5, "camera 2"}}) << 0 << 50 << 100u;
    // The %, _ and backslash rows expect no match, so these characters are compared as written
    // rather than as wildcards or an escape.
    QTest::newRow("literal %") << cond({{15, 5, "%"}}) << 0 << 0 << 0u;
    QTest::newRow("literal _") << cond({{0, 5, "_"}}) << 0 << 0 << 0u;
    QTest::newRow("literal backslash") << cond({{0, 5, "\\"}}) << 0 << 0 << 0u;
    // A cause item of 5 gives the same 45 alarms as no cause item at all, while cause 2 narrows
    // the set to 40 and cause 65535 to 5.
    QTest::newRow("cause 5 is every cause") << cond({cause5}) << 1 << 45 << 79u;
    QTest::newRow("cause 2") << cond({{19, 0, "2"}}) << 1 << 40 << 79u;
    QTest::newRow("cause 65535") << cond({{19, 0, "65535"}}) << 1 << 5 << 10u;
    QTest::newRow("plate colour") << cond({{17, 0, "13"}}) << 0 << 1 << 95u;
    QTest::newRow("start after end")
        << cond({{1, 3, std::to_string(kMarch1 + 3600)}, {1, 4, std::to_string(kMarch1)}},
                false)
        << 0 << 0 << 0u;
    // Both bounds count. Capture 1 at kMarch1 and capture 2 an hour later both fall within
    // [kMarch1, kMarch1 + 3600], giving 2 rows with newest id 2.
    QTest::newRow("first hour") << cond({{1, 3, std::to_string(kMarch1)},
                                          {1, 4, std::to_string(kMarch1 + 3600)}},
                                         false)
                                << 0 << 2 << 2u;
    // An end of 4294967295, beyond a signed 32-bit value, is accepted and covers all 100 captures.
    QTest::newRow("unsigned end") << cond({{1, 3, "0"}, {1, 4, "4294967295"}}, false) << 0
                                  << 100 << 100u;
}

void TstVehicleRecords::conditions()
{
    QFETCH(CAlarmQueryCond, condition);
    QFETCH(int, kind);
    QFETCH(int, total);
    QFETCH(unsigned, first);
    // counted starts at -1, so a query that never writes the count fails even the rows that expect
    // 0.
    int counted = -1;
    QCOMPARE(Svc()->VehicleRecordQueryElement(condition, tagVehicleRecordType(kind), counted), 0);
    QCOMPARE(counted, total);
    QCOMPARE(firstId(tagVehicleRecordType(kind)), first);
}

void TstVehicleRecords::refusedConditions_data()
{
    QTest::addColumn<CAlarmQueryCond>("condition");
    QTest::newRow("unknown key") << cond({{2, 0, "1"}});
    QTest::newRow("camera compared equal") << cond({{0, 0, "北门"}});
    QTest::newRow("time not a number") << cond({{1, 3, "yesterday"}}, false);
    QTest::newRow("negative time") << cond({{1, 3, "-5"}}, false);
    // cond already ends with the closing item, so the plate item pushed here leaves the closing
    // item second to last.
    CAlarmQueryCond early = cond({});
    early.items.push_back({15, 5, "A"});
    QTest::newRow("closing item not last") << early;
}

void TstVehicleRecords::refusedConditions()
{
    QFETCH(CAlarmQueryCond, condition);
    int total = -1;
    QCOMPARE(Svc()->VehicleRecordQueryElement(condition, VEHICLE_RECORD_PASSING, total), 2);
}

// A query replaces only its own kind's set. After the alarm and passing queries, each kind still
// reads its own newest id (79 and 100), and a second alarm query for 粤 plates swaps in 5 rows
// headed by id 10.
void TstVehicleRecords::nextCountReplacesTheSet()
{
    int total = 0;
    QCOMPARE(Svc()->VehicleRecordQueryElement(cond({}), VEHICLE_RECORD_ALARM, total), 0);
    QCOMPARE(Svc()->VehicleRecordQueryElement(cond({{0, 5, "camera 2"}}), VEHICLE_RECORD_PASSING,
                                              total),
             0);
    // Each kind keeps its own set.
    QCOMPARE(firstId(VEHICLE_RECORD_ALARM), 79u);
    QCOMPARE(firstId(VEHICLE_RECORD_PASSING), 100u);
    QCOMPARE(Svc()->VehicleRecordQueryElement(cond({{15, 5, "粤"}}), VEHICLE_RECORD_ALARM, total),
             0);
    QCOMPARE(total, 5);
    QCOMPARE(firstId(VEHICLE_RECORD_ALARM), 10u);
}

void TstVehicleRecords::slicesAndPlatePictures()
{
    int total = 0;
    QCOMPARE(Svc()->VehicleRecordQueryElement(cond({}), VEHICLE_RECORD_PASSING, total), 0);
    // The list starts with one default row, so the size of 5 also shows that the call replaces the
    // list rather than appending to it.
    std::list<CVehicleRecordLogInfo> out{CVehicleRecordLogInfo()};
    // The rows hold ids 100 down to 1, so index i is id 100 - i. Offset 95 with a count of 10 gets
    // the 5 rows that are left, ids 5 down to 1.
    QCOMPARE(Svc()->VehicleRecordGetElement(95, 10, VEHICLE_RECORD_PASSING, out), 0);
    QCOMPARE(int(out.size()), 5);
    QCOMPARE(out.back().recordId, 1u);
    // An offset at the end of the set is no error and returns an empty list.
    QCOMPARE(Svc()->VehicleRecordGetElement(100, 10, VEHICLE_RECORD_PASSING, out), 0);
    QVERIFY(out.empty());
    QCOMPARE(Svc()->VehicleRecordGetElement(0, 12, VEHICLE_RECORD_PASSING, out), 0);
    std::vector<CVehicleRecordLogInfo> rows(out.begin(), out.end());
    // Newest first: the withheld plate picture, then the spoiled one, then whole ones.
    QCOMPARE(rows[0].recordId, 100u);
    QVERIFY(rows[0].platePic.isNull());
    QVERIFY(rows[0].platePicName.empty());
    QVERIFY(!rows[1].platePic.isEmpty());
    QVERIFY(QImage::fromData(rows[1].platePic).isNull());
    QVERIFY(!QImage::fromData(rows[2].platePic).isNull());
    // rows[3] is id 97. Its speed of 3000000000 exceeds a signed 32-bit int and still comes
    // through whole.
    QCOMPARE(rows[3].speed, 3000000000u);
    QCOMPARE(rows[4].speedUnit, 2);
    // rows[2] is id 98, captured 97 hours after capture 1. Its picture name is the plate, an
    // underscore, that time as yyyyMMddhhmmss, and .jpg.
    QCOMPARE(rows[2].platePicName, std::string("苏E13579_") + QDateTime::fromSecsSinceEpoch(
                                           kMarch1 + 97 * 3600).toString("yyyyMMddhhmmss").toStdString()
                                       + ".jpg");
    // The list rows carry neither the big picture nor the task photo; pictures() fetches those one
    // record at a time.
    QVERIFY(rows[0].bigPic.isEmpty() && rows[2].conPic.isEmpty());
    QCOMPARE(rows[2].channelId, (1LL << 32) | kPlateCamera);
    // The same record gives the same picture bytes.
    std::list<CVehicleRecordLogInfo> again;
    QCOMPARE(Svc()->VehicleRecordGetElement(2, 1, VEHICLE_RECORD_PASSING, again), 0);
    QCOMPARE(again.front().platePic, rows[2].platePic);
}

void TstVehicleRecords::pictures()
{
    int total = 0;
    QCOMPARE(Svc()->VehicleRecordQueryElement(cond({}), VEHICLE_RECORD_PASSING, total), 0);
    std::list<CVehicleRecordLogInfo> out;
    QCOMPARE(Svc()->VehicleRecordGetElement(0, 100, VEHICLE_RECORD_PASSING, out), 0);
    // All 100 rows are read, so rows[3] is id 97, rows[2] is id 98, rows[21] is id 79 and rows[90]
    // is id 10.
    std::vector<CVehicleRecordLogInfo> rows(out.begin(), out.end());
    CVehicleRecordLogInfo whole = rows[3];
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(whole), 0);
    QCOMPARE(QImage::fromData(whole.bigPic).size(), QSize(1280, 720));
    CVehicleRecordLogInfo noSnapshot = rows[2];
    // id 98 has no big picture and returns 5009, while an id beyond the fixture returns 8.
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(noSnapshot), 5009);
    CVehicleRecordLogInfo unknown;
    unknown.recordId = 100000;
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(unknown), 8);
    // The photo of the task an alarm matched; none for a capture that is no alarm.
    CVehicleRecordLogInfo alarm = rows[100 - 79];
    QCOMPARE(alarm.recordId, 79u);
    QCOMPARE(Svc()->VehicleGetConPicSingle(alarm), 0);
    QVERIFY(!QImage::fromData(alarm.conPic).isNull());
    CVehicleRecordLogInfo withoutPhoto = rows[100 - 10];
    // id 10 is an alarm too, since it heads the 粤 alarm set above. So 5009 here marks an alarm
    // without a task photo, while id 98, which is not an alarm, returns 8 like an unknown id.
    QCOMPARE(Svc()->VehicleGetConPicSingle(withoutPhoto), 5009);
    QCOMPARE(Svc()->VehicleGetConPicSingle(noSnapshot), 8);
}

void TstVehicleRecords::taskPlateRaisesAlarm_data()
{
    QTest::addColumn<QByteArray>("plate");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<bool>("alarm");
    // The row names set the terms for the fixture's task on 京A12345. Five days after kMarch1 falls
    // inside its period and sixty days falls outside it, and a lower-case a still matches. 鲁K00001
    // has only the disabled task added below, and 鲁K00002 has no task.
    QTest::newRow("in period, other case") << QByteArray("京a12345") << kMarch1 + 5 * 86400 << true;
    QTest::newRow("out of period") << QByteArray("京A12345") << kMarch1 + 60 * 86400 << false;
    QTest::newRow("disabled task") << QByteArray("鲁K00001") << kMarch1 << false;
    QTest::newRow("no task") << QByteArray("鲁K00002") << kMarch1 << false;
}

void TstVehicleRecords::taskPlateRaisesAlarm()
{
    QFETCH(QByteArray, plate);
    QFETCH(qint64, time);
    QFETCH(bool, alarm);
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    CVehicleTaskInfo disabled;
    disabled.state = 0;
    disabled.plateNo = "鲁K00001";
    // The disabled task spans a day on either side of kMarch1 and has a photo, so only its state
    // of 0 keeps its row from raising an alarm.
    disabled.startTime = int32_t(kMarch1 - 86400);
    disabled.endTime = int32_t(kMarch1 + 86400);
    disabled.photo = "photo";
    QVERIFY(SvcTest::AddVehicleTask(disabled) > 0);
    // A capture on channel id 1 returns 0 and makes no record. The plate camera's id returns 101,
    // the id after the fixture's 100.
    QCOMPARE(SvcTest::RaisePlateCapture(1, time, plate.toStdString()), 0u);
    const unsigned id = SvcTest::RaisePlateCapture((1LL << 32) | kPlateCamera, time,
                                                   plate.toStdString());
    QCOMPARE(id, 101u);
    int total = 0;
    // range is false, so the query has no time bounds; the sixty-day capture lies far outside the
    // fixture's 100 hours.
    QCOMPARE(Svc()->VehicleRecordQueryElement(cond({{15, 5, plate.toStdString()}}, false),
                                              VEHICLE_RECORD_ALARM, total),
             0);
    std::list<CVehicleRecordLogInfo> out;
    QCOMPARE(Svc()->VehicleRecordGetElement(0, 200, VEHICLE_RECORD_ALARM, out), 0);
    const bool found = std::any_of(out.begin(), out.end(),
                                   [id](const CVehicleRecordLogInfo& r) { return r.recordId == id; });
    QCOMPARE(found, alarm);
    CVehicleRecordLogInfo record;
    record.recordId = id;
    QCOMPARE(Svc()->VehicleGetConPicSingle(record), alarm ? 0 : 8);
    QCOMPARE(record.conPic.isEmpty(), !alarm);
    if (alarm) {
        // Five days is 120 hours, later than every fixture capture, so the new alarm heads the
        // newest-first list.
        QCOMPARE(out.front().cause, 2);
        QCOMPARE(QString::fromStdString(out.front().cameraName),
                 QStringLiteral("Gate, North 北门-Camera 2"));
    }
}

void TstVehicleRecords::provincesAndLogin()
{
    std::list<std::string> provinces;
    QCOMPARE(Svc()->VehicleGetPlateProvince(provinces), 0);
    // The default list has 31 entries from 京 to 琼. SetPlateProvinces replaces that list until
    // ClearOverrides is called.
    QCOMPARE(int(provinces.size()), 31);
    QCOMPARE(provinces.front(), std::string("京"));
    QCOMPARE(provinces.back(), std::string("琼"));
    SvcTest::SetPlateProvinces({"粤"});
    QCOMPARE(Svc()->VehicleGetPlateProvince(provinces), 0);
    QCOMPARE(provinces, std::list<std::string>{"粤"});
    SvcTest::SetPermission(27, false);
    int total = 0;
    // With permission 27 off, only the alarm kind is refused, with 5070; the passing query still
    // returns 0.
    QCOMPARE(Svc()->VehicleRecordQueryElement(cond({}), VEHICLE_RECORD_ALARM, total), 5070);
    QCOMPARE(Svc()->VehicleRecordQueryElement(cond({}), VEHICLE_RECORD_PASSING, total), 0);
    SvcTest::ClearOverrides();
    QCOMPARE(Svc()->SessionLogout(), 0);
    // After logout, the query, the row read and the province list all return 2023.
    QCOMPARE(Svc()->VehicleRecordQueryElement(cond({}), VEHICLE_RECORD_PASSING, total), 2023);
    std::list<CVehicleRecordLogInfo> out;
    QCOMPARE(Svc()->VehicleRecordGetElement(0, 1, VEHICLE_RECORD_PASSING, out), 2023);
    QCOMPARE(Svc()->VehicleGetPlateProvince(provinces), 2023);
}

} // namespace svc_tst_vehicle_records

OMNILO_TEST_MAIN(svc_tst_vehicle_records::TstVehicleRecords)
#include "tst_vehicle_records.moc"
