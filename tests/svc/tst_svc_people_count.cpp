// People counting in the library: the search's refusals, its progress and rows, and the count
// model's sums over minutes, hours, calendar days and months, in a zone with daylight saving.
#include "service_manager.h"
#include "svc_test_control.h"

#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QtTest>

#include <ctime>

namespace svc_tst_svc_people_count {

namespace {

// Sets the process time zone through TZ and tzset, so local times computed by localAt follow it;
// cleanupTestCase returns the process to UTC.
void useCountZone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Seconds since the epoch of a local date and time in the current zone; midnight before and after
// a spring-forward day in Berlin are 23 hours apart.
unsigned localAt(const QDate& date, const QTime& time = QTime(0, 0))
{
    return unsigned(QDateTime(date, time).toSecsSinceEpoch());
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The one place a test logs in.
void logIn()
{
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
}

// Builds a people-count condition; as the tests use it, period 0 gives minute slots, 1 hours, 2
// days and 3 months.
CTrafficStatisticsCond
condition(std::list<CHN_ID> channels, int period, unsigned begin, unsigned end)
{
    CTrafficStatisticsCond cond;
    cond.chnList = std::move(channels);
    cond.kind = TRAFFIC_KIND_PEOPLE;
    cond.periodType = period;
    cond.beginTime = begin;
    cond.endTime = end;
    return cond;
}

// Runs a search to its end and stops it; the rows, or an empty list when it failed.
std::list<CTrafficStatisticsData> search(CTrafficStatisticsCond cond)
{
    long long handle = 0;
    if (Svc()->AvSearchPassengerFlow(cond, handle) != 0)
        return {};
    unsigned percent = 0;
    // Polls until progress reaches 100 or a poll fails; after a failed poll, the rows fetched are
    // whatever the search holds by then.
    while (percent < 100 && Svc()->AvGetTreafficSearchPro(handle, percent) == 0) {
    }
    std::list<CTrafficStatisticsData> rows;
    Svc()->AvGetTrafficData(handle, rows);
    // Each search is stopped so no handle stays open between calls.
    Svc()->AvStopTrafficSearch(handle);
    return rows;
}

// Row for a single channel, or a default row when the search failed or returned nothing.
CTrafficStatisticsData one(CHN_ID channel, int period, unsigned begin, unsigned end)
{
    const auto rows = search(condition({channel}, period, begin, end));
    return rows.empty() ? CTrafficStatisticsData() : rows.front();
}

// Sums the first count slots only, e.g. 24 for the hours of a day; later slots are ignored.
quint64 sum(const unsigned (&counts)[TRAFFIC_MAX_SLOTS], int count)
{
    quint64 total = 0;
    for (int i = 0; i < count; ++i)
        total += counts[i];
    return total;
}

} // namespace

class TstSvcPeopleCount : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase() { useCountZone("UTC"); }

    void refusals_data();
    void refusals();
    void progressAndRowsByChannel();
    void channelsThatCannotCount();
    void testControls();
    void hoursSumToTheirDay();
    void minutesSumToTheirHour();
    void monthsSumToTheirDays();
    void daylightSavingDaysKeepTheirHours_data();
    void daylightSavingDaysKeepTheirHours();
    void nothingCountsAfterNow();
    void subDevicesOfTheTopLevel();
};

void TstSvcPeopleCount::init()
{
    // Every test runs in Berlin time with the clock at 15:30 on 20 March 2026, which fixes which
    // slots lie in the future.
    useCountZone("Europe/Berlin");
    TestSupport::FreshSite();
    SvcTest::SetCurTime(int(localAt(QDate(2026, 3, 20), QTime(15, 30))));
    logIn();
}

void TstSvcPeopleCount::cleanup()
{
    SvcTest::SetCurTime(0);
}

void TstSvcPeopleCount::refusals_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("beginDays"); // from 2026-03-01
    QTest::addColumn<int>("endDays");
    QTest::addColumn<bool>("noChannel");
    QTest::addColumn<int>("code");
    // Offsets are days from 1 March; a search needs a channel, a period of 0 to 3, begin before
    // end, and at most 60 days for day rows, while the month row reaching back more than five
    // years is refused.
    QTest::newRow("no channel") << 2 << 0 << 1 << true << 2;
    QTest::newRow("period below 0") << -1 << 0 << 1 << false << 2;
    QTest::newRow("period above 3") << 4 << 0 << 1 << false << 2;
    QTest::newRow("begin equals end") << 2 << 1 << 1 << false << 2;
    QTest::newRow("begin after end") << 2 << 2 << 1 << false << 2;
    QTest::newRow("61 days") << 2 << 0 << 61 << false << 2;
    QTest::newRow("60 days") << 2 << 0 << 60 << false << 0;
    QTest::newRow("a day by hour") << 1 << 0 << 1 << false << 0;
    QTest::newRow("61 months") << 3 << -1900 << 0 << false << 2;
}

void TstSvcPeopleCount::refusals()
{
    QFETCH(int, period);
    QFETCH(int, beginDays);
    QFETCH(int, endDays);
    QFETCH(bool, noChannel);
    QFETCH(int, code);
    const QDate first(2026, 3, 1);
    CTrafficStatisticsCond cond = condition(noChannel ? std::list<CHN_ID>{} : std::list<CHN_ID>{1},
                                            period,
                                            localAt(first.addDays(beginDays)),
                                            localAt(first.addDays(endDays)));
    long long handle = 0;
    QCOMPARE(Svc()->AvSearchPassengerFlow(cond, handle), code);
    // Only an accepted search sets a handle; a refused one leaves it 0.
    QCOMPARE(handle > 0, code == 0);
    if (handle)
        QCOMPARE(Svc()->AvStopTrafficSearch(handle), 0);

    // After logout even a valid condition is refused with its own code and no handle.
    QCOMPARE(Svc()->SessionLogout(), 0);
    handle = 0;
    QCOMPARE(Svc()->AvSearchPassengerFlow(cond, handle), 2023);
    QCOMPARE(handle, 0LL);
}

void TstSvcPeopleCount::progressAndRowsByChannel()
{
    const QDate day(2026, 3, 19);
    // Three channels for one day by hour; each poll finishes one more channel, 34, 68 then 100
    // percent, and adds that channel's row.
    CTrafficStatisticsCond cond = condition({1, 10, 35}, 1, localAt(day), localAt(day.addDays(1)));
    long long handle = 0;
    QCOMPARE(Svc()->AvSearchPassengerFlow(cond, handle), 0);
    QVERIFY(handle > 0);
    std::list<CTrafficStatisticsData> rows;
    unsigned percent = 0;
    const unsigned steps[] = {34, 68, 100};
    const size_t done[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Svc()->AvGetTreafficSearchPro(handle, percent), 0);
        QCOMPARE(percent, steps[i]);
        QCOMPARE(Svc()->AvGetTrafficData(handle, rows), 0);
        QCOMPARE(rows.size(), done[i]);
    }
    // Rows follow the order the channels were given; channel 35 is named after its sub-device and
    // camera.
    QCOMPARE(rows.front().chnId, 1LL);
    QCOMPARE(rows.back().chnId, 35LL);
    QCOMPARE(QString::fromStdString(rows.back().chnName),
             QStringLiteral("Hall Sub-device 大厅-Camera 1"));
    for (const CTrafficStatisticsData& row : rows) {
        QCOMPARE(row.result, 1);
        // A day by hour fills 24 slots; slot 24 stays 0.
        QCOMPARE(row.count, 24);
        QCOMPARE(row.enter[24], 0u);
        QVERIFY(sum(row.enter, 24) > 0);
    }
    // After stopping, progress and data calls on the handle return 8 and clear the row list, while
    // stopping it again, or stopping a handle never issued, still returns 0.
    QCOMPARE(Svc()->AvStopTrafficSearch(handle), 0);
    const std::list<CTrafficStatisticsData> fetched = rows;
    QCOMPARE(Svc()->AvGetTreafficSearchPro(handle, percent), 8);
    QCOMPARE(Svc()->AvGetTrafficData(handle, rows), 8);
    QVERIFY(rows.empty());
    QCOMPARE(Svc()->AvStopTrafficSearch(handle), 0);
    QCOMPARE(Svc()->AvStopTrafficSearch(987654), 0);

    // The same question, the same answer; a second search has a handle of its own.
    long long second = 0;
    QCOMPARE(Svc()->AvSearchPassengerFlow(cond, second), 0);
    QVERIFY(second != handle);
    Svc()->AvStopTrafficSearch(second);
    // A repeat search gives identical rows, so counts do not vary for a fixed clock.
    QCOMPARE(search(cond), fetched);
}

void TstSvcPeopleCount::channelsThatCannotCount()
{
    const QDate day(2026, 3, 19);
    // Unknown, the gate camera offline, a recorder's camera without the flag, an audio channel.
    const std::list<CHN_ID> channels{
        MakeChannelId(99, 0), 4, MakeChannelId(2, 3), MakeChannelId(1, 1)};
    // Each channel that cannot count still gets a row, with result 0 and all zeros, in the order
    // asked.
    const auto rows = search(condition(channels, 2, localAt(day), localAt(day.addDays(1))));
    QCOMPARE(rows.size(), size_t(4));
    for (const CTrafficStatisticsData& row : rows) {
        QCOMPARE(row.result, 0);
        QCOMPARE(sum(row.enter, 60) + sum(row.leave, 60), quint64(0));
    }
    QCOMPARE(rows.front().chnId, MakeChannelId(99, 0));

    // The cloud camera counts; the flag comes with the channel lists.
    QCOMPARE(one(27, 2, localAt(day), localAt(day.addDays(1))).result, 1);
    std::list<CChannelBean> list;
    // Listing id 27's video channels gives two, the first with peopleCount 1 and the second with
    // 0.
    QCOMPARE(Svc()->DevGetChannelList(27, CHN_VIDEO, 0xFFFFFFFF, list), 0);
    QCOMPARE(list.size(), size_t(2));
    QCOMPARE(list.front().peopleCount, 1);
    QCOMPARE(list.back().peopleCount, 0);
}

void TstSvcPeopleCount::testControls()
{
    const QDate day(2026, 3, 19);
    CTrafficStatisticsCond cond = condition({1}, 2, localAt(day), localAt(day.addDays(1)));
    // While progress is held, five polls leave it at 68 and the search stays open; once released,
    // the next poll reaches 100.
    SvcTest::HoldTrafficProgress(true);
    long long handle = 0;
    QCOMPARE(Svc()->AvSearchPassengerFlow(cond, handle), 0);
    unsigned percent = 0;
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Svc()->AvGetTreafficSearchPro(handle, percent), 0);
    QCOMPARE(percent, 68u);
    QCOMPARE(SvcTest::OpenTrafficSearches(), 1);
    SvcTest::HoldTrafficProgress(false);
    QCOMPARE(Svc()->AvGetTreafficSearchPro(handle, percent), 0);
    QCOMPARE(percent, 100u);
    Svc()->AvStopTrafficSearch(handle);
    QCOMPARE(SvcTest::OpenTrafficSearches(), 0);

    // Only the next search comes back empty; the one after returns its single row again.
    SvcTest::EmptyNextTrafficResult();
    QVERIFY(search(cond).empty());
    QCOMPARE(search(cond).size(), size_t(1));
}

void TstSvcPeopleCount::hoursSumToTheirDay()
{
    const QDate from(2026, 2, 1);
    // Thirty days by day from 1 February must match, day by day, the sum of that day's 24 hour
    // slots.
    const auto days = one(10, 2, localAt(from), localAt(from.addDays(30)));
    QCOMPARE(days.count, 30);
    for (int d = 0; d < 30; ++d) {
        const QDate date = from.addDays(d);
        const auto hours = one(10, 1, localAt(date), localAt(date.addDays(1)));
        QCOMPARE(hours.count, 24);
        QCOMPARE(sum(hours.enter, 24), quint64(days.enter[d]));
        QCOMPARE(sum(hours.leave, 24), quint64(days.leave[d]));
    }
    // Weekdays and hours shape the counts: night hours are quiet, the day is not flat.
    const auto monday = one(10, 1, localAt(QDate(2026, 2, 2)), localAt(QDate(2026, 2, 3)));
    QVERIFY2(monday.enter[2] < monday.enter[8],
             qPrintable(QStringLiteral("%1 %2").arg(monday.enter[2]).arg(monday.enter[8])));
}

void TstSvcPeopleCount::minutesSumToTheirHour()
{
    const QDate day(2026, 3, 18);
    // For three hours of the day, the 60 minute slots sum to that hour's slot.
    const auto hours = one(1, 1, localAt(day), localAt(day.addDays(1)));
    for (const int hour : {0, 8, 17}) {
        const unsigned begin = localAt(day, QTime(hour, 0));
        const auto minutes = one(1, 0, begin, begin + 3600);
        QCOMPARE(minutes.count, 60);
        QCOMPARE(sum(minutes.enter, 60), quint64(hours.enter[hour]));
        QCOMPARE(sum(minutes.leave, 60), quint64(hours.leave[hour]));
    }
}

void TstSvcPeopleCount::monthsSumToTheirDays()
{
    // The clock moves into 2027 so all of 2026 lies in the past and every month counts.
    SvcTest::SetCurTime(int(localAt(QDate(2027, 1, 5))));
    const QDate year(2026, 1, 1);
    const auto months = one(35, 3, localAt(year), localAt(year.addYears(1)));
    QCOMPARE(months.count, 12);
    quint64 fromDays = 0;
    // Day searches allow at most 60 days, so the year is walked in 60-day chunks; 365 days give
    // six full chunks and a last one of 5 days cut at the year's end.
    for (QDate from = year; from < year.addYears(1); from = from.addDays(60)) {
        const QDate to = std::min(from.addDays(60), year.addYears(1));
        const auto days = one(35, 2, localAt(from), localAt(to));
        fromDays += sum(days.enter, days.count);
    }
    QCOMPARE(sum(months.enter, 12), fromDays);
}

void TstSvcPeopleCount::daylightSavingDaysKeepTheirHours_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("hours");
    QTest::newRow("spring forward") << QDate(2026, 3, 29) << 23;
    QTest::newRow("fall back") << QDate(2026, 10, 25) << 25;
    QTest::newRow("plain day") << QDate(2026, 3, 28) << 24;
}

void TstSvcPeopleCount::daylightSavingDaysKeepTheirHours()
{
    QFETCH(QDate, day);
    QFETCH(int, hours);
    // The clock is set after all three test days so none of their hours is in the future.
    SvcTest::SetCurTime(int(localAt(QDate(2026, 12, 1))));
    const unsigned begin = localAt(day);
    const unsigned end = localAt(day.addDays(1));
    // Local midnight to midnight spans 23 hours on 29 March and 25 on 25 October, and the hour
    // search must return that many slots, summing to the single day slot.
    QCOMPARE(int(end - begin), hours * 3600);
    const auto byHour = one(1, 1, begin, end);
    QCOMPARE(byHour.count, hours);
    const auto byDay = one(1, 2, begin, end);
    QCOMPARE(byDay.count, 1);
    QCOMPARE(sum(byHour.enter, hours), quint64(byDay.enter[0]));
    QCOMPARE(sum(byHour.leave, hours), quint64(byDay.leave[0]));
}

void TstSvcPeopleCount::nothingCountsAfterNow()
{
    // Now is 15:30 on 20 March: today grows, tomorrow is empty.
    const QDate today(2026, 3, 20);
    // Hours 16 to 23 lie after now and stay empty.
    const auto hours = one(1, 1, localAt(today), localAt(today.addDays(1)));
    for (int h = 16; h < 24; ++h)
        QCOMPARE(hours.enter[h] + hours.leave[h], 0u);
    // In the 15:00 hour, minutes 30 to 59 lie after 15:30 and are empty, so hour 15 equals the sum
    // of its first 30 minutes.
    const auto halfHour = one(1, 0, localAt(today, QTime(15, 0)), localAt(today, QTime(16, 0)));
    for (int m = 30; m < 60; ++m)
        QCOMPARE(halfHour.enter[m], 0u);
    QCOMPARE(quint64(hours.enter[15]), sum(halfHour.enter, 30));
    // A two-day search returns two slots; tomorrow's is 0.
    const auto days = one(1, 2, localAt(today), localAt(today.addDays(2)));
    QCOMPARE(days.count, 2);
    QCOMPARE(days.enter[1], 0u);

    const quint64 before = days.enter[0];
    // Moving the clock to 18:00 can only add to today's total.
    SvcTest::SetCurTime(int(localAt(today, QTime(18, 0))));
    QVERIFY(one(1, 2, localAt(today), localAt(today.addDays(1))).enter[0] >= before);
}

void TstSvcPeopleCount::subDevicesOfTheTopLevel()
{
    std::list<CDeviceBean> devices;
    // Parent 0 lists top-level devices in increasing id order; device 1 is among them and
    // sub-device 35 is not.
    QCOMPARE(Svc()->GetSubDevList(0, devices), 0);
    QVERIFY(!devices.empty());
    long long last = 0;
    bool lobby = false;
    for (const CDeviceBean& d : devices) {
        QCOMPARE(d.parentId, 0LL);
        QVERIFY(d.id > last);
        last = d.id;
        lobby = lobby || d.id == 1;
        QVERIFY(d.id != 35);
    }
    QVERIFY(lobby);
    // Device 12 has two sub-devices; an unknown parent returns 8.
    QCOMPARE(Svc()->GetSubDevList(12, devices), 0);
    QCOMPARE(devices.size(), size_t(2));
    QCOMPARE(Svc()->GetSubDevList(999, devices), 8);
}

} // namespace svc_tst_svc_people_count

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_people_count::TstSvcPeopleCount)
#include "tst_svc_people_count.moc"
