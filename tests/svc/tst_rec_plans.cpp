// Recording plans, their templates, and recordings that follow the plans.
#include "common_util.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QtTest>

namespace svc_tst_rec_plans {

namespace {

// Checks the service's local recording plans: the HH:MM:SS texts plans are made of, writing and
// reading back a camera's plan, the plan a camera starts with, the writes the service refuses, and
// plan templates. The last four tests search the simulated recordings while moving the schedule
// start with SvcTest::SetScheduleStart and pinning the clock with SvcTest::SetCurTime. They show
// that days before the start keep their recordings and days from it follow the camera's plan. init
// gives each test a fresh site with login status 1.
const CHN_ID kLobby = MakeChannelId(1, 0);      // holiday support, three holidays
const CHN_ID kNvrHigh = MakeChannelId(2, 3);    // an ordinary camera, id above 2^32
const CHN_ID kReadOnly = MakeChannelId(2, 2);
const CHN_ID kCapacity = MakeChannelId(2, 1);
const CHN_ID kOffline = MakeChannelId(2, 4);    // every fifth camera of the NVR is offline
const CHN_ID kUnplanned = MakeChannelId(2, 28);
const CHN_ID kBeijing = MakeChannelId(3, 0);    // "Work Day"
// A Monday, used as the schedule start in the search tests and, at noon, as the pinned clock time
// in clockIsPinned.
const QDate kMonday(2024, 1, 8);

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Builds a period from two time texts and leaves its other fields default; nothing is checked
// here, so refusedWrites also uses it to build malformed periods.
CTimePeriodBean period(const char* start, const char* end)
{
    CTimePeriodBean p;
    p.startTime = start;
    p.endTime = end;
    return p;
}

// The non-default plan the plan tests start from: enabled, a storage id above 32 bits, non-ASCII
// plan text and two periods on day index 2. The second period is a four-field initializer that
// also sets the period's last two fields, so a read-back comparison covers fields that period()
// leaves at their defaults.
CLocalRecordPlanBean somePlan()
{
    CLocalRecordPlanBean p;
    p.planEnabled = 1;
    p.storeSource.storeType = 2;
    p.storeSource.storeId = 1LL << 40;
    p.plan.planText = "周 plan";
    p.plan.dayPlans[2].dayValue = 5;
    p.plan.dayPlans[2].periods[0] = period("07:15:00", "09:00:00");
    p.plan.dayPlans[2].periods[1] = {"20:00:00", "24:00:00", 3, 12};
    return p;
}

// Local time on a day as seconds since the epoch; at(day.addDays(1), 0) is the next midnight,
// which search and onDay use as the end of a day.
qint64 at(const QDate& day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute)).toSecsSinceEpoch();
}

// Searches a camera's centre normal recordings from the first day's midnight to one second before
// the midnight after the last day, so both ends are whole days. A failed search gives an empty
// list, which the tests read the same as no recordings.
RECORD_LIST search(CHN_ID camera, const QDate& from, const QDate& to)
{
    RECORD_LIST list;
    const int rc = svc()->AvSearchRecord(camera, REC_SRC_CENTER, REC_TYPE_NORMAL,
                                         N_TIME_T(at(from, 0)), N_TIME_T(at(to.addDays(1), 0) - 1),
                                         list);
    return rc == 0 ? list : RECORD_LIST();
}

// The records of one day, of those listed.
RECORD_LIST onDay(const RECORD_LIST& list, const QDate& day)
{
    // A record belongs to the day if it ends at or after the day's midnight and begins before the
    // next one. A recording running over midnight is therefore in both days, and one ending
    // exactly at midnight also counts for the day it ends on.
    RECORD_LIST found;
    for (const CRecordBean& r : list) {
        if (r.endTime >= at(day, 0) && r.beginTime < at(day.addDays(1), 0))
            found.push_back(r);
    }
    return found;
}

} // namespace

// Qt test object; its slots run in declaration order, each after init.
class TstRecPlans : public QObject
{
    Q_OBJECT
private slots:
    // Qt calls this before every test function, so each test starts from a fresh site with login
    // status 1.
    void init()
    {
        TestSupport::FreshSite();
        SvcTest::SetLoginStatus(1);
    }

    void timeTexts_data();
    void timeTexts();
    void planReadBackWhole();
    void storedAndDefaultPlans();
    void refusedWrites_data();
    void refusedWrites();
    void readOnlyPlanIsShownWith4();
    void templates();
    void clockIsPinned();

    void workDayCameraRecordsInItsHours();
    void cameraWithoutPlanStopsAtTheStart();
    void changeAtNoonRulesOnlyTheAfternoon();
    void monthMarksAgreeWithSearches();
};

// Rows of a time text and its seconds since midnight, with -1 for a text TimeStringToSecCount2
// must reject. 24:00:00 is accepted as 86400, but one second more is not; each field needs two
// digits, and all three fields are required. Example: 08:15:30 is 8*3600 + 15*60 + 30 = 29730.
void TstRecPlans::timeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::newRow("midnight") << "00:00:00" << 0;
    QTest::newRow("end of day") << "24:00:00" << 86400;
    QTest::newRow("ordinary") << "08:15:30" << 29730;
    QTest::newRow("past the end") << "24:00:01" << -1;
    QTest::newRow("hour 25") << "25:00:00" << -1;
    QTest::newRow("minute 60") << "10:60:00" << -1;
    QTest::newRow("one digit") << "8:00:00" << -1;
    QTest::newRow("no seconds") << "08:00" << -1;
    QTest::newRow("letters") << "ab:cd:ef" << -1;
    QTest::newRow("empty") << "" << -1;
}

// Each accepted text is also converted back, so SecCountToString2 must write two-digit fields and
// give 86400 as 24:00:00 rather than 00:00:00.
void TstRecPlans::timeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, seconds);
    QCOMPARE(CCommonUtil::TimeStringToSecCount2(text.toUtf8().constData()), seconds);
    if (seconds >= 0)
        QCOMPARE(QString::fromStdString(CCommonUtil::SecCountToString2(seconds)), text);
}

// A written plan reads back equal field for field. hasStorageCapacity is set to 1 before the
// write, yet the read-back must equal somePlan(), so that field is not taken from the request.
void TstRecPlans::planReadBackWhole()
{
    CLocalRecordPlanBean p = somePlan();
    p.hasStorageCapacity = 1; // the camera's own bits win
    QCOMPARE(svc()->CameraSetLocalRecordPlan(kNvrHigh, p), 0);
    CLocalRecordPlanBean read;
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kNvrHigh, read), 0);
    CLocalRecordPlanBean expected = somePlan();
    QVERIFY(read == expected);
    // The recorder's first camera is another camera.
    QCOMPARE(svc()->CameraGetLocalRecordPlan(DevIdOfChannel(kNvrHigh), read), 0);
    // The plan read through the recorder's own id must differ, which shows that the write to
    // kNvrHigh did not land on that camera.
    QVERIFY(read != expected);
}

// A camera without a stored plan reads back a default-constructed plan. read starts as somePlan(),
// so a call that left its output untouched would fail the comparison.
void TstRecPlans::storedAndDefaultPlans()
{
    CLocalRecordPlanBean read = somePlan();
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kUnplanned, read), 0);
    QVERIFY(read == CLocalRecordPlanBean());

    // The default plan of kCapacity records all day on day indexes 1 to 7 and leaves index 0
    // empty. It reports storage capacity and no holiday support.
    QCOMPARE(svc()->CameraGetDefaultLocalRecordPlan(kCapacity, read), 0);
    QCOMPARE(read.planEnabled, 1);
    QCOMPARE(read.hasStorageCapacity, 1);
    QCOMPARE(read.holidaySupported, 0);
    for (int day = 1; day <= 7; ++day) {
        QCOMPARE(read.plan.dayPlans[day].periods[0].startTime, std::string("00:00:00"));
        QCOMPARE(read.plan.dayPlans[day].periods[0].endTime, std::string("24:00:00"));
        QCOMPARE(read.plan.dayPlans[day].periods[1], CTimePeriodBean());
    }
    QCOMPARE(read.plan.dayPlans[0], CDayPlanBean());

    // kLobby's stored plan comes with holiday support and three holiday entries.
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kLobby, read), 0);
    QCOMPARE(read.holidaySupported, 1);
    QCOMPARE(int(read.plan.holidayPlans.size()), 3);

    // A camera without holiday support stores a plan without its holiday entries.
    CLocalRecordPlanBean withHoliday = somePlan();
    CExPlanBean holiday;
    holiday.holidayNo = 1;
    holiday.holidayDate = "2024-10-01";
    withHoliday.plan.holidayPlans.push_back(holiday);
    // The write to a camera without holiday support still returns 0; the holiday entry is dropped
    // rather than refused.
    QCOMPARE(svc()->CameraSetLocalRecordPlan(kNvrHigh, withHoliday), 0);
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kNvrHigh, read), 0);
    QVERIFY(read.plan.holidayPlans.empty());
}

// Rows of a camera, the capability bits to take away and to add before the write, a named fault to
// build into the plan, and the code the write must return. The capability rows make kNvrHigh
// read-only or take away its record-plan bit; the fault rows put a bad period or a bad holiday
// list into kLobby's plan.
void TstRecPlans::refusedWrites_data()
{
    QTest::addColumn<qlonglong>("camera");
    QTest::addColumn<int>("dropFlags"); // capability bits taken from the camera first
    QTest::addColumn<int>("addFlags");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::newRow("no camera") << qlonglong(MakeChannelId(2, 90)) << 0 << 0 << "" << 2019;
    QTest::newRow("alarm input") << qlonglong(MakeChannelId(2, 32)) << 0 << 0 << "" << 2019;
    QTest::newRow("offline") << qlonglong(kOffline) << 0 << 0 << "" << 2020;
    QTest::newRow("read-only") << qlonglong(kNvrHigh) << 0 << int(CHN_CAP_PLAN_READ_ONLY) << ""
                               << 4;
    QTest::newRow("records by no plan")
        << qlonglong(kNvrHigh) << int(CHN_CAP_RECORD_PLAN) << 0 << "" << 4;
    QTest::newRow("malformed time") << qlonglong(kLobby) << 0 << 0 << "malformed" << 2;
    QTest::newRow("end before start") << qlonglong(kLobby) << 0 << 0 << "reversed" << 2;
    QTest::newRow("end past the day") << qlonglong(kLobby) << 0 << 0 << "past" << 2;
    QTest::newRow("overlap") << qlonglong(kLobby) << 0 << 0 << "overlap" << 2;
    QTest::newRow("17 holidays") << qlonglong(kLobby) << 0 << 0 << "17 holidays" << 2;
    QTest::newRow("repeated date") << qlonglong(kLobby) << 0 << 0 << "repeated" << 2;
}

// A refused write must leave the stored plan as it was, and CameraSetLocalRecordPlan and
// CopyRecplan must return the same code. The plan is read before and after the writes, and the two
// reads' return codes are compared too, so a camera whose read fails counts as unchanged only when
// both reads fail alike.
void TstRecPlans::refusedWrites()
{
    QFETCH(qlonglong, camera);
    QFETCH(int, dropFlags);
    QFETCH(int, addFlags);
    QFETCH(QString, fault);
    QFETCH(int, code);
    // The new flags are built from the channel's current flags as (flags & ~drop) | add, so only
    // the named bits change.
    if (dropFlags || addFlags) {
        CChannelBean channel;
        QCOMPARE(svc()->GetChnInfo(camera, channel), 0);
        QVERIFY(SvcTest::SetChannelFlags(camera, (channel.capFlags & ~dropFlags) | addFlags));
    }
    CLocalRecordPlanBean p = somePlan();
    // Every fault goes into day index 4, which somePlan leaves empty, so only the faulty periods
    // are on that day.
    auto& day = p.plan.dayPlans[4].periods;
    if (fault == QLatin1String("malformed"))
        day[0] = period("8:00", "09:00:00");
    else if (fault == QLatin1String("reversed"))
        day[0] = period("10:00:00", "09:00:00");
    else if (fault == QLatin1String("past"))
        day[0] = period("10:00:00", "24:00:01");
    else if (fault == QLatin1String("overlap"))
        day[0] = period("08:00:00", "12:00:00"), day[3] = period("11:00:00", "13:00:00");
    // Seventeen holidays on distinct consecutive dates, so only their count can be at fault; the
    // loop runs zero times for every other fault.
    for (int i = 0; i < (fault == QLatin1String("17 holidays") ? 17 : 0); ++i) {
        CExPlanBean h;
        h.holidayDate = QDate(2024, 1, 1).addDays(i).toString(Qt::ISODate).toStdString();
        p.plan.holidayPlans.push_back(h);
    }
    // Two holidays with one date, so only the repeat can be at fault.
    if (fault == QLatin1String("repeated")) {
        CExPlanBean h;
        h.holidayDate = "2024-05-01";
        p.plan.holidayPlans = {h, h};
    }
    CLocalRecordPlanBean before;
    const int readCode = svc()->CameraGetLocalRecordPlan(camera, before);
    QCOMPARE(svc()->CameraSetLocalRecordPlan(camera, p), code);
    std::list<long long> ids{camera};
    QCOMPARE(svc()->CopyRecplan(ids, p, 0), code);
    CLocalRecordPlanBean after;
    QCOMPARE(svc()->CameraGetLocalRecordPlan(camera, after), readCode);
    QVERIFY(after == before);
}

// A read-only camera's plan is still read in full: the read returns 4 rather than 0, yet the
// output holds the enabled plan, with day index 1 running to 24:00:00.
void TstRecPlans::readOnlyPlanIsShownWith4()
{
    CLocalRecordPlanBean read;
    QCOMPARE(svc()->CameraGetLocalRecordPlan(kReadOnly, read), 4);
    QCOMPARE(read.planEnabled, 1);
    QCOMPARE(read.plan.dayPlans[1].periods[0].endTime, std::string("24:00:00"));
}

// The template store starts with ids 1 to 4, and id 9 gives 8 on both read and modify. Template 3
// can be renamed and given a third period, and it then reads back equal. Template 1 refuses any
// change with 4. A period overlapping one already on the day gives 2, the same code as a bad plan
// write.
void TstRecPlans::templates()
{
    std::list<long long> ids;
    QCOMPARE(svc()->TempQueryElement(ids), 0);
    QCOMPARE(ids, (std::list<long long>{1, 2, 3, 4}));
    CPlanTemplateBean t;
    QCOMPARE(svc()->TempGetElement(2, t), 0);
    QCOMPARE(t.plan.dayPlans[5].periods[0].startTime, std::string("08:00:00"));
    QCOMPARE(t.plan.dayPlans[6].periods[0], CTimePeriodBean());
    QCOMPARE(svc()->TempGetElement(9, t), 8);

    QCOMPARE(svc()->TempGetElement(3, t), 0);
    QCOMPARE(t.templateName, std::string("Night 夜间"));
    t.templateName = "夜 2";
    t.plan.dayPlans[1].periods[2] = period("12:00:00", "13:00:00");
    QCOMPARE(svc()->TempModifyElement(t), 0);
    CPlanTemplateBean read;
    QCOMPARE(svc()->TempGetElement(3, read), 0);
    QVERIFY(read == t);

    CPlanTemplateBean fixed;
    QCOMPARE(svc()->TempGetElement(1, fixed), 0);
    fixed.templateName = "Mine";
    QCOMPARE(svc()->TempModifyElement(fixed), 4);
    t.templateId = 9;
    QCOMPARE(svc()->TempModifyElement(t), 8);
    t.templateId = 4;
    t.plan.dayPlans[1].periods[3] = period("12:30:00", "12:45:00");
    QCOMPARE(svc()->TempModifyElement(t), 2);
    // Resetting the store to the fixture site gives a different template set, with ids 1, 2, 5 and
    // 21.
    QVERIFY(SvcTest::ResetStore(SvcTest::Site::Fixture));
    QCOMPARE(svc()->TempQueryElement(ids), 0);
    QCOMPARE(ids, (std::list<long long>{1, 2, 5, 21}));
}

// SetCurTime pins the clock that CCommonUtil::GetCurTime reads, and 0 unpins it; the search tests
// below rely on this to date a plan change to a chosen moment.
void TstRecPlans::clockIsPinned()
{
    const N_TIME_T pinned = N_TIME_T(at(kMonday, 12));
    SvcTest::SetCurTime(pinned);
    QCOMPARE(CCommonUtil::GetCurTime(), pinned);
    SvcTest::SetCurTime(0);
    QVERIFY(CCommonUtil::GetCurTime() > pinned);
}

// The same span is searched twice: once with the schedule start far in the future, so the old rule
// governs every day, and once with the start at kMonday. Days before the Sunday before kMonday
// must match the old rule. Weekend days from the start on must be empty, and each weekday record
// must lie within 08:00 to 18:00 of its day.
void TstRecPlans::workDayCameraRecordsInItsHours()
{
    const QDate from = kMonday.addDays(-7);
    const QDate to = kMonday.addDays(13);
    QVERIFY(SvcTest::SetScheduleStart(QDate(2100, 1, 1)));
    const RECORD_LIST oldRule = search(kBeijing, from, to);
    QVERIFY(SvcTest::SetScheduleStart(kMonday));
    const RECORD_LIST list = search(kBeijing, from, to);
    int weekdayRecords = 0;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        const RECORD_LIST records = onDay(list, day);
        if (day < kMonday.addDays(-1)) {
            QCOMPARE(records, onDay(oldRule, day));
            continue;
        }
        if (day < kMonday)
            continue; // the Sunday before may run into Monday
        // dayOfWeek counts Monday as 1, so above 5 means Saturday or Sunday.
        if (day.dayOfWeek() > 5)
            QVERIFY2(records.empty(), qPrintable(day.toString()));
        for (const CRecordBean& r : records) {
            QVERIFY(r.beginTime >= at(day, 8));
            QVERIFY(r.endTime <= at(day, 18));
            ++weekdayRecords;
        }
    }
    // At least one weekday record must be found, so an empty search cannot pass the loop by
    // default.
    QVERIFY(weekdayRecords > 0);
}

// kUnplanned has recordings in the two weeks before the schedule start but none in the 21 days
// from it, so a camera without a plan records nothing once the plan rule applies.
void TstRecPlans::cameraWithoutPlanStopsAtTheStart()
{
    QVERIFY(SvcTest::SetScheduleStart(kMonday));
    QVERIFY(!search(kUnplanned, kMonday.addDays(-14), kMonday.addDays(-1)).empty());
    const RECORD_LIST after = search(kUnplanned, kMonday, kMonday.addDays(20));
    QVERIFY(after.empty());
    // Switched off counts as no plan; a change before the start rules from the start.
    SvcTest::SetCurTime(N_TIME_T(at(kMonday.addDays(-3), 9)));
    CLocalRecordPlanBean off;
    QCOMPARE(svc()->CameraSetLocalRecordPlan(kNvrHigh, off), 0);
    SvcTest::SetCurTime(0);
    QVERIFY(search(kNvrHigh, kMonday, kMonday.addDays(20)).empty());
}

// Finds the first day, from two days after kMonday on, on which a kLobby recording runs across
// noon, then writes an empty plan with the clock pinned at that noon. Earlier days must be
// unchanged, the change day must keep only its morning part, and later days must be empty.
void TstRecPlans::changeAtNoonRulesOnlyTheAfternoon()
{
    QVERIFY(SvcTest::SetScheduleStart(kMonday));
    const QDate from = kMonday.addDays(1);
    const QDate to = kMonday.addDays(20);
    const RECORD_LIST allDay = search(kLobby, from, to);
    QDate changed;
    for (QDate day = from.addDays(1); day <= to && !changed.isValid(); day = day.addDays(1)) {
        for (const CRecordBean& r : onDay(allDay, day)) {
            if (r.beginTime < at(day, 12) && r.endTime > at(day, 12))
                changed = day; // a recording runs across noon
        }
    }
    QVERIFY(changed.isValid());
    SvcTest::SetCurTime(N_TIME_T(at(changed, 12)));
    CLocalRecordPlanBean off;
    QCOMPARE(svc()->CameraSetLocalRecordPlan(kLobby, off), 0);
    SvcTest::SetCurTime(0);

    const RECORD_LIST list = search(kLobby, from, to);
    for (QDate day = from; day < changed; day = day.addDays(1))
        QCOMPARE(onDay(list, day), onDay(allDay, day));
    RECORD_LIST morning;
    // The expected morning is each record of the change day that begins before noon, clipped to
    // start no earlier than midnight and to end at 11:59:59, one second before the change.
    // Example: 11:30 to 12:40 becomes 11:30 to 11:59:59.
    for (CRecordBean r : onDay(allDay, changed)) {
        if (r.beginTime >= at(changed, 12) || r.endTime < at(changed, 0))
            continue;
        r.beginTime = std::max<N_TIME_T>(r.beginTime, N_TIME_T(at(changed, 0)));
        r.endTime = std::min<N_TIME_T>(r.endTime, N_TIME_T(at(changed, 12) - 1));
        morning.push_back(r);
    }
    // The day before's recording running past midnight is cut at the start of the day only
    // in this comparison: compare the day's own part.
    RECORD_LIST got;
    for (CRecordBean r : onDay(list, changed)) {
        r.beginTime = std::max<N_TIME_T>(r.beginTime, N_TIME_T(at(changed, 0)));
        got.push_back(r);
    }
    QCOMPARE(got, morning);
    // The empty plan holds on every day after the change.
    QVERIFY(search(kLobby, changed.addDays(1), to).empty());
}

// For a camera with a plan, one without and one with holidays, each day of the queried month must
// be marked in the month status exactly when a whole-day centre search of that day finds
// recordings.
void TstRecPlans::monthMarksAgreeWithSearches()
{
    QVERIFY(SvcTest::SetScheduleStart(kMonday));
    for (CHN_ID camera : {kBeijing, kUnplanned, kLobby}) {
        CRecMonthInfo q;
        q.chnIds = {camera};
        q.recordSrc = REC_SRC_CENTER;
        q.year = 2024;
        q.month = 1;
        CRecMonthResult r;
        QCOMPARE(svc()->AvQureryRecordMonthStatus(q, r), 0);
        for (int day = 1; day <= 31; ++day) {
            const QDate date(2024, 1, day);
            // Any non-zero status counts as marked, whatever its kind.
            const bool marked = r.DayStatus(day) != 0;
            QVERIFY2(marked == !search(camera, date, date).empty(),
                     qPrintable(date.toString(Qt::ISODate)));
        }
    }
}

} // namespace svc_tst_rec_plans

OMNILO_TEST_MAIN(svc_tst_rec_plans::TstRecPlans)
#include "tst_rec_plans.moc"
