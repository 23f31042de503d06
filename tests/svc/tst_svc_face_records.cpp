// The face record searches of the library: the conditions' keys and operators, the kept
// result a record type, the pages and the pictures they carry, the demo history.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QtTest>

#include <set>

namespace svc_tst_svc_face_records {

using Items = QList<CAlarmQueryCondItem>;

namespace {

// Same single manager for every call, so the result kept by one query is what later fetches in the
// same test read.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// 09:00 on 2 March 2026, local time. Every stored record's time is an offset in seconds from it.
const int kT0 = int(QDateTime(QDate(2026, 3, 2), QTime(9, 0)).toSecsSinceEpoch());

// The rows below use key 1 for time, 2 for alarm type (909 blacklist, 911 whitelist), 3 for
// source, and 11 to 14 for name, ID number, gender and birth date. Operator 0 is equality, 3 and 4
// are the inclusive bounds, 5 is "contains", and key 1 with operator 7 orders newest first.
CAlarmQueryCondItem item(int key, int op, const std::string& value)
{
    return {key, op, value};
}

// For example, at(100) gives kT0 + 100 written in decimal, the form the time conditions take.
std::string at(int seconds)
{
    return std::to_string(kT0 + seconds);
}

// Every alarm gets similarity 91 and the same three pictures. The picture tests can then compare
// exact bytes whichever alarm they find.
void storeAlarm(int seconds, int libType, const char* src, const char* name, int gender,
                const char* birth, const char* idNo)
{
    CFaceAlarmLogInfo a;
    a.nTime = kT0 + seconds;
    a.nLibType = tagFaceLibType(libType);
    a.strAlarmSrc = src;
    a.nSimilarity = 91;
    a.faceInfo.strName = name;
    a.faceInfo.nGender = gender;
    a.faceInfo.strBirth = birth;
    a.faceInfo.strIdNo = idNo;
    a.faceInfo.strLibPicName = "lib.jpg";
    a.faceInfo.byLibPic = QByteArrayLiteral("lib bytes");
    a.bySnapPic = QByteArrayLiteral("scene bytes");
    a.byFacePic = QByteArrayLiteral("face bytes");
    QVERIFY(SvcTest::StoreFaceRecord(a, FACE_RECORD_ALARM) > 0);
}

// A pass-through record carries only a time, a source and a scene picture: no member and no face
// picture.
void storePass(int seconds, const char* src)
{
    CFaceAlarmLogInfo p;
    p.nTime = kT0 + seconds;
    p.strAlarmSrc = src;
    p.bySnapPic = QByteArrayLiteral("scene");
    QVERIFY(SvcTest::StoreFaceRecord(p, FACE_RECORD_PASS) > 0);
}

// The items are copied in the order given, so an ordering item goes wherever the caller puts it.
CAlarmQueryCond condOf(const Items& items)
{
    CAlarmQueryCond cond;
    cond.count = 16;
    cond.items.assign(items.begin(), items.end());
    return cond;
}

// The names (alarms) or times from kT0 (pass-through) of the whole result, in its order.
QStringList found(int type, int expectedCount)
{
    // Reads up to 100 records from the start of the kept result. If the fetch fails, the result is
    // the one word "failed", so the comparison shows the failure.
    std::list<CFaceAlarmLogInfo> list;
    if (svc()->FaceAlarmGetElement(0, 100, tagFaceRecordType(type), list) != 0)
        return {QStringLiteral("failed")};
    QStringList out;
    for (const CFaceAlarmLogInfo& r : list)
        out << (type == 1 ? QString::fromStdString(r.faceInfo.strName) : QString::number(r.nTime - kT0));
    // The expected count is appended only on a mismatch. A short or long fetch then fails the
    // comparison with the count in view.
    if (int(list.size()) != expectedCount)
        out << QStringLiteral("count %1").arg(expectedCount);
    return out;
}

} // namespace

class TstSvcFaceRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void conditions_data();
    void conditions();
    void refusedKeys();
    void pagesReadTheLastCountOfTheirType();
    void fetchBeforeAnyCount();
    void loggedOut();
    void picturesAndTheBigPicture();
    void demoHistory();
};

void TstSvcFaceRecords::init()
{
    // Ann and Bob share second 200, and Bob is stored later; the first data row expects Bob before
    // Ann. The two pass records at 50 and 400 make six records of all kinds.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    storeAlarm(100, 0, "Cam 1", "Li Lei", 1, "1985/3/7", "110112");
    storeAlarm(200, 0, "Gate 100%", "Ann", 0, "1990/1/1", "9912");
    storeAlarm(300, 1, "Cam 2", "Li Na", 0, "1992/4/5", "3344");
    storeAlarm(200, 0, "Cam 1", "Bob", 1, "1985/3/17", "X12");
    storePass(50, "Cam 1");
    storePass(400, "Lobby");
}

void TstSvcFaceRecords::conditions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Items>("items");
    QTest::addColumn<QStringList>("result");
    // The order item is placed last in the rows, after the filters.
    const auto order = item(1, 7, "");
    const auto black = item(2, 0, "909");
    QTest::newRow("blacklist, newest first, one second by id")
        << 1 << Items{black, order} << QStringList{"Bob", "Ann", "Li Lei"};
    QTest::newRow("whitelist") << 1 << Items{item(2, 0, "911"), order} << QStringList{"Li Na"};
    QTest::newRow("unknown alarm type") << 1 << Items{item(2, 0, "910"), order} << QStringList{};
    // Both bounds match records exactly at 100 and 200, so the bounds are inclusive. Moving them
    // to 101 and 199 in the next row leaves nothing.
    QTest::newRow("bounds inclusive")
        << 1 << Items{item(1, 3, at(100)), item(1, 4, at(200)), black, order}
        << QStringList{"Bob", "Ann", "Li Lei"};
    QTest::newRow("bounds exclusive of both")
        << 1 << Items{item(1, 3, at(101)), item(1, 4, at(199)), black, order} << QStringList{};
    QTest::newRow("name contains, both kinds")
        << 1 << Items{item(11, 5, "Li"), order} << QStringList{"Li Na", "Li Lei"};
    // Only "Gate 100%" contains a percent sign. If % worked as a wildcard, every source would
    // match.
    QTest::newRow("'%' taken literally") << 1 << Items{item(3, 5, "%"), order} << QStringList{"Ann"};
    QTest::newRow("ID number contains") << 1 << Items{item(12, 5, "991"), order} << QStringList{"Ann"};
    // "1985/3/7" is not a substring of Bob's "1985/3/17", so only Li Lei matches.
    QTest::newRow("birth date contains")
        << 1 << Items{item(14, 5, "1985/3/7"), order} << QStringList{"Li Lei"};
    QTest::newRow("gender female, blacklist")
        << 1 << Items{item(13, 0, "0"), black, order} << QStringList{"Ann"};
    // Type 0 reads every capture, so the four alarms appear beside the two pass records, newest
    // first.
    QTest::newRow("every capture, alarms' included")
        << 0 << Items{order} << QStringList{"400", "300", "200", "200", "100", "50"};
    // "Cam" matches Cam 1 and Cam 2, and the time bound drops the pass at 50. That leaves 300,
    // Bob's 200 and Li Lei's 100.
    QTest::newRow("captures by source")
        << 0 << Items{item(3, 5, "Cam"), item(1, 3, at(100)), order}
        << QStringList{"300", "200", "100"};
}

void TstSvcFaceRecords::conditions()
{
    QFETCH(int, type);
    QFETCH(Items, items);
    QFETCH(QStringList, result);
    // Starting at -1 shows that the query writes the count itself.
    int count = -1;
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf(items), tagFaceRecordType(type), count), 0);
    QCOMPARE(count, result.size());
    // found reads back the result this query just kept, so order and content are checked against
    // the same data.
    QCOMPARE(found(type, count), result);
}

// Each refusal returns 2: key 4 on alarms, the name key on pass records, "contains" on the time
// key, and record type 2.
void TstSvcFaceRecords::refusedKeys()
{
    int count = 0;
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(4, 0, "1")}), FACE_RECORD_ALARM, count), 2);
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(11, 5, "Li")}), FACE_RECORD_PASS, count), 2);
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(1, 5, "1")}), FACE_RECORD_PASS, count), 2);
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({}), tagFaceRecordType(2), count), 2);
}

void TstSvcFaceRecords::pagesReadTheLastCountOfTheirType()
{
    int blacks = 0;
    int captures = 0;
    // Each record type keeps its own result. The pass query below does not replace the blacklist
    // result.
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(2, 0, "909")}), FACE_RECORD_ALARM, blacks), 0);
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({}), FACE_RECORD_PASS, captures), 0);
    QCOMPARE(blacks, 3);
    QCOMPARE(captures, 6);
    // Records stored after the count never shift its pages.
    storeAlarm(900, 0, "Cam 9", "Newest", 1, "", "");
    std::list<CFaceAlarmLogInfo> list;
    // Start 1 with length 1 reads the second record of Bob, Ann, Li Lei, which is Ann. Start is
    // counted from 0.
    QCOMPARE(svc()->FaceAlarmGetElement(1, 1, FACE_RECORD_ALARM, list), 0);
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list.front().faceInfo.strName, std::string("Ann"));
    QCOMPARE(found(1, 3), (QStringList{"Bob", "Ann", "Li Lei"}));
    QCOMPARE(found(0, 6).first(), QStringLiteral("400"));
    // A window past the end is empty; a new count takes the new record in.
    QCOMPARE(svc()->FaceAlarmGetElement(3, 16, FACE_RECORD_ALARM, list), 0);
    QVERIFY(list.empty());
    // Querying again picks up Newest at kT0 + 900, which sorts first.
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(2, 0, "909")}), FACE_RECORD_ALARM, blacks), 0);
    QCOMPARE(found(1, 4).first(), QStringLiteral("Newest"));
}

void TstSvcFaceRecords::fetchBeforeAnyCount()
{
    // The list starts with two elements, so the check below shows that a fetch with nothing kept
    // clears the list rather than leaving it alone.
    std::list<CFaceAlarmLogInfo> list(2);
    QCOMPARE(svc()->FaceAlarmGetElement(0, 16, FACE_RECORD_ALARM, list), 0);
    QVERIFY(list.empty());
    // A negative start is refused with 2.
    QCOMPARE(svc()->FaceAlarmGetElement(-1, 16, FACE_RECORD_PASS, list), 2);
}

void TstSvcFaceRecords::loggedOut()
{
    int count = 0;
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({}), FACE_RECORD_PASS, count), 0);
    svc()->SessionLogout();
    std::list<CFaceAlarmLogInfo> list;
    CFaceAlarmLogInfo r;
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({}), FACE_RECORD_PASS, count), 2023);
    QCOMPARE(svc()->FaceAlarmGetElement(0, 1, FACE_RECORD_PASS, list), 2023);
    // After logout, query, fetch and big picture all return 2023.
    QCOMPARE(svc()->FaceGetBigPicSingle(r), 2023);
    // The next user starts without a kept result.
    QCOMPARE(TestSupport::LogIn(), 0);
    // Logging in again starts with no kept result, so a fetch is empty rather than showing the
    // earlier pass count.
    QCOMPARE(svc()->FaceAlarmGetElement(0, 1, FACE_RECORD_PASS, list), 0);
    QVERIFY(list.empty());
}

void TstSvcFaceRecords::picturesAndTheBigPicture()
{
    int count = 0;
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(11, 5, "Ann")}), FACE_RECORD_ALARM, count), 0);
    std::list<CFaceAlarmLogInfo> list;
    QCOMPARE(svc()->FaceAlarmGetElement(0, 1, FACE_RECORD_ALARM, list), 0);
    QCOMPARE(list.size(), size_t(1));
    const CFaceAlarmLogInfo& a = list.front();
    // The pictures and the "%" in the source come back byte for byte.
    QCOMPARE(a.bySnapPic, QByteArrayLiteral("scene bytes"));
    QCOMPARE(a.byFacePic, QByteArrayLiteral("face bytes"));
    QCOMPARE(a.faceInfo.byLibPic, QByteArrayLiteral("lib bytes"));
    QCOMPARE(a.strAlarmSrc, std::string("Gate 100%"));

    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(3, 5, "Lobby")}), FACE_RECORD_PASS, count), 0);
    QCOMPARE(svc()->FaceAlarmGetElement(0, 1, FACE_RECORD_PASS, list), 0);
    CFaceAlarmLogInfo pass = list.front();
    // The scene picture is cleared first, so FaceGetBigPicSingle must fill it in again from the
    // store by the record's id.
    pass.bySnapPic.clear();
    QCOMPARE(svc()->FaceGetBigPicSingle(pass), 0);
    QCOMPARE(pass.bySnapPic, QByteArrayLiteral("scene"));
    pass.nId = 999999;
    // An id with no record returns 8.
    QCOMPARE(svc()->FaceGetBigPicSingle(pass), 8);
}

void TstSvcFaceRecords::demoHistory()
{
    int captures = 0;
    // Ten more pass records on top of the fixture's six, giving 16.
    QVERIFY(SvcTest::SeedFaceRecords(10, 4));
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({}), FACE_RECORD_PASS, captures), 0);
    QCOMPARE(captures, 6 + 10);
    // The demo site replaces the fixture, so the counts below come only from its seeded history.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    int blacks = 0;
    int whites = 0;
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(2, 0, "911")}), FACE_RECORD_ALARM, whites), 0);
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(2, 0, "909")}), FACE_RECORD_ALARM, blacks), 0);
    // 600 alarms in all, with more blacklist than whitelist alarms and some of each.
    QCOMPARE(blacks + whites, 600);
    QVERIFY(whites > 0 && blacks > whites);
    int females = 0;
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(13, 0, "0")}), FACE_RECORD_ALARM, females), 0);
    // The gender filter must split the alarms, neither matching all nor none.
    QVERIFY(females > 0 && females < 600);
    // Every record lies within the 30 calendar days that end with the newest one's; read from
    // the records, so a midnight between the seeding and this line changes nothing.
    std::list<CFaceAlarmLogInfo> newest;
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(1, 7, "")}), FACE_RECORD_PASS, captures), 0);
    QCOMPARE(svc()->FaceAlarmGetElement(0, 1, FACE_RECORD_PASS, newest), 0);
    QCOMPARE(newest.size(), size_t(1));
    const QDate last = QDateTime::fromSecsSinceEpoch(newest.front().nTime).date();
    // Midnight 29 days before the newest record's day. With that day included, this spans 30
    // calendar days: for example, a last day of 31 March gives 2 March 00:00.
    const std::string first = std::to_string(QDateTime(last.addDays(-29), QTime(0, 0)).toSecsSinceEpoch());
    QCOMPARE(svc()->FaceAlarmQueryElement(condOf({item(1, 3, first)}), FACE_RECORD_PASS, captures), 0);
    // All 2000 demo captures fall inside the window.
    QCOMPARE(captures, 2000);
    std::list<CFaceAlarmLogInfo> list;
    // The whole result is read in one window, so every record is counted.
    QCOMPARE(svc()->FaceAlarmGetElement(0, captures, FACE_RECORD_PASS, list), 0);
    int withoutFace = 0;
    int withoutAny = 0;
    int withComma = 0;
    std::set<std::string> names;
    int shared = 0;
    for (const CFaceAlarmLogInfo& r : list) {
        // isNull separates a record with no picture at all from one with a picture. The seeded
        // history must contain scene-only records and records with neither picture.
        withoutFace += r.byFacePic.isNull() && !r.bySnapPic.isNull();
        withoutAny += r.byFacePic.isNull() && r.bySnapPic.isNull();
        withComma += r.strAlarmSrc.find(',') != std::string::npos;
        // Counts snap picture names already seen. Empty names are never counted, and exactly one
        // name must repeat.
        if (!r.strSnapPicName.empty() && names.count(r.strSnapPicName) != 0)
            ++shared;
        names.insert(r.strSnapPicName);
    }
    QVERIFY(withoutFace > 0);
    QVERIFY(withoutAny > 0);
    QVERIFY(withComma > 0);
    QCOMPARE(shared, 1);
}

} // namespace svc_tst_svc_face_records

// Expands the test entry point for this class. The moc include supplies the meta-object code for
// the Q_OBJECT class defined here.
OMNILO_TEST_MAIN(svc_tst_svc_face_records::TstSvcFaceRecords)
#include "tst_svc_face_records.moc"
