// The arithmetic of a pane's searches and playback controller: which storage a day plays
// from, how answers and month marks merge, sorted insertion, calendar days and the seek bar.
#include "playback_fixture.h"

#include "video/playback_rules.h"
#include "test_main.h"

#include <QtTest>

namespace video_tst_playback_rules {

using namespace PlaybackFixture;

namespace {

// The one-hour jump that night makes the Berlin calendar day 3600 s shorter, which
// calendarDays_data expects.
const QDate kDay(2024, 3, 31); // summer time begins in Europe/Berlin

} // namespace

class TestPlaybackRules : public QObject
{
    Q_OBJECT
private slots:
    // Restores UTC after each row, so a zone set by calendarDays does not carry into later tests.
    void cleanup() { UseZone("UTC"); }
    void firstSource_data();
    void firstSource();
    void failedStoragesAreLeftOut();
    void dayEmptyIgnoresBareEnds();
    void laterSearchJoinsTheCachedDay();
    void monthStates_data();
    void monthStates();
    void monthWithoutStorageIsZeroed();
    void equalKeysKeepArrivalOrder();
    void calendarDays_data();
    void calendarDays();
    void slider();
};

void TestPlaybackRules::firstSource_data()
{
    QTest::addColumn<QList<int>>("sources"); // storages holding the record
    QTest::addColumn<int>("begin");          // seconds from the day's 00:00:00
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("first");
    // The day's last second: a span beginning at dayEnd still counts, one beginning at dayEnd + 1
    // does not.
    const int dayEnd = 86399;
    // Storages 1, 2 and 4 hold the record. 1 wins when present; without it, 2 beats 4.
    QTest::newRow("centre wins") << QList<int>{4, 2, 1} << 3600 << 7200 << 1;
    QTest::newRow("device before backup") << QList<int>{4, 2} << 3600 << 7200 << 2;
    // A span ending exactly at 00:00:00 touches the day. One ending a second earlier does not, and
    // the result is 0.
    QTest::newRow("ends at 00:00:00") << QList<int>{2} << -600 << 0 << 2;
    QTest::newRow("begins at 23:59:59") << QList<int>{4} << dayEnd << dayEnd + 30 << 4;
    QTest::newRow("ended the day before") << QList<int>{1} << -600 << -1 << 0;
    QTest::newRow("begins the next day") << QList<int>{1} << dayEnd + 1 << dayEnd + 60 << 0;
    // Storage 8 added as an extra key still yields 0.
    QTest::newRow("local storage is no source") << QList<int>{8} << 3600 << 7200 << 0;
}

void TestPlaybackRules::firstSource()
{
    QFETCH(QList<int>, sources);
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, first);
    const auto day = RecordPlayRules::DayOfDate(QDate(2024, 5, 15));
    PlaybackRules::DayRecordMap map;
    // Keys 1, 2 and 4 are always present and empty unless a row fills them, so FirstSource has to
    // pass over empty lists.
    for (int source : {1, 2, 4})
        map.insert(RECORD_SRC_E(source), {});
    for (int source : sources)
        map[RECORD_SRC_E(source)].push_back(Rec(day.begin + begin, day.begin + end));
    QCOMPARE(int(PlaybackRules::FirstSource(map, day)), first);
}

void TestPlaybackRules::failedStoragesAreLeftOut()
{
    const auto day = RecordPlayRules::DayOfDate(QDate(2024, 5, 15));
    QList<PlaybackRules::SourceResult> results;
    // The centre answer has a nonzero code, so it is left out of the map and failed is set. The
    // device and backup answers with code 0 stay, even the empty backup one.
    results.append({REC_SRC_CENTER, 2005, {Rec(day.begin + 10, day.begin + 20)}});
    results.append({REC_SRC_DEVICE, 0, {Rec(day.begin + 30, day.begin + 40)}});
    results.append({REC_SRC_BACKUP, 0, {}});
    bool failed = false;
    const auto map = PlaybackRules::MergeSourceResults(results, failed);
    QVERIFY(failed);
    QCOMPARE(map.keys(), (QList<RECORD_SRC_E>{REC_SRC_DEVICE, REC_SRC_BACKUP}));
    QCOMPARE(PlaybackRules::FirstSource(map, day), REC_SRC_DEVICE);

    // Without the failing answer the same call clears failed, so failed is assigned each time, not
    // only raised.
    results.removeFirst();
    PlaybackRules::MergeSourceResults(results, failed);
    QVERIFY(!failed);
    // The mask bits map in order to centre, device and backup. Bit 8 adds nothing.
    QCOMPARE(PlaybackRules::SourcesOfMask(7),
             (QList<RECORD_SRC_E>{REC_SRC_CENTER, REC_SRC_DEVICE, REC_SRC_BACKUP}));
    QCOMPARE(PlaybackRules::SourcesOfMask(8 | 4), QList<RECORD_SRC_E>{REC_SRC_BACKUP});
}

void TestPlaybackRules::dayEmptyIgnoresBareEnds()
{
    const auto day = RecordPlayRules::DayOfDate(QDate(2024, 5, 15));
    PlaybackRules::DayRecordMap map;
    QVERIFY(PlaybackRules::DayEmpty(map, day));
    // Spans that only touch the day at its edges, ending at begin or starting at end, do not
    // count.
    map[REC_SRC_CENTER] = {Rec(day.begin - 60, day.begin), Rec(day.end, day.end + 60)};
    QVERIFY(PlaybackRules::DayEmpty(map, day));
    // Records held only in local storage do not make the day non-empty.
    map[REC_SRC_LOCAL] = {Rec(day.begin + 60, day.begin + 120)};
    QVERIFY(PlaybackRules::DayEmpty(map, day));
    // One second inside the day is enough.
    map[REC_SRC_BACKUP] = {Rec(day.begin - 60, day.begin + 1)};
    QVERIFY(!PlaybackRules::DayEmpty(map, day));
}

void TestPlaybackRules::laterSearchJoinsTheCachedDay()
{
    PlaybackRules::DayRecordMap cached;
    cached[REC_SRC_CENTER] = {Rec(1, 2)};
    cached[REC_SRC_DEVICE] = {Rec(3, 4)};
    PlaybackRules::DayRecordMap fresh;
    fresh[REC_SRC_DEVICE] = {Rec(5, 6)};
    fresh[REC_SRC_BACKUP] = {};
    // Each source in fresh replaces the cached list for that source, even with an empty list,
    // which adds backup. Sources missing from fresh keep their cached lists.
    PlaybackRules::MergeDay(cached, fresh);
    QCOMPARE(cached.size(), 3);
    QCOMPARE(cached[REC_SRC_CENTER], RECORD_LIST{Rec(1, 2)});
    QCOMPARE(cached[REC_SRC_DEVICE], RECORD_LIST{Rec(5, 6)});
}

void TestPlaybackRules::monthStates_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("merged");
    // 1 beats 2, and any nonzero beats 0. An unknown 7 merged with 0 gives 0.
    QTest::newRow("2 and 1") << 2 << 1 << 1;
    QTest::newRow("1 and 2") << 1 << 2 << 1;
    QTest::newRow("2 and 0") << 2 << 0 << 2;
    QTest::newRow("0 and 0") << 0 << 0 << 0;
    QTest::newRow("unknown and 0") << 7 << 0 << 0;
}

void TestPlaybackRules::monthStates()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, merged);
    QCOMPARE(PlaybackRules::MergeMonthState(a, b), merged);

    CRecMonthInfo query;
    CRecMonthResult centre, device;
    centre.recordSrc = REC_SRC_CENTER;
    centre.year = 2024;
    // dayStatus is 0-based while DayStatus takes 1-based days: index 4 is day 5, and index 31 is
    // day 32.
    centre.dayStatus[4] = a;
    device.recordSrc = REC_SRC_DEVICE;
    device.dayStatus[4] = b;
    device.dayStatus[31] = 2;
    const auto result = PlaybackRules::MergeMonthResults({centre, device}, query);
    QCOMPARE(result.DayStatus(5), merged);
    QCOMPARE(result.DayStatus(32), 2);
    QCOMPARE(result.recordSrc, REC_SRC_CENTER); // the first answer's
    QCOMPARE(result.year, 2024);
}

void TestPlaybackRules::monthWithoutStorageIsZeroed()
{
    CRecMonthInfo query;
    query.chnIds = {MakeChannelId(7, 3), 9};
    query.recordSrc = REC_SRC_LOCAL;
    query.year = 2023;
    query.month = 11;
    query.requester = 42;
    // With no answers, the result copies the query's channels, year, month and requester, reports
    // REC_SRC_NONE instead of the query's storage, and zeros all 32 days.
    const auto result = PlaybackRules::MergeMonthResults({}, query);
    QCOMPARE(result.chnIds, query.chnIds);
    QCOMPARE(result.year, 2023);
    QCOMPARE(result.month, 11);
    QCOMPARE(result.requester, 42);
    QCOMPARE(result.recordSrc, REC_SRC_NONE);
    for (int d = 1; d <= 32; ++d)
        QCOMPARE(result.DayStatus(d), 0);
}

void TestPlaybackRules::equalKeysKeepArrivalOrder()
{
    // InsertTag keeps the list sorted by time and puts a tag with an equal key after those already
    // there: b, d at 10, then a, c at 50.
    RECORDTAG_LIST tags;
    for (const CPlaybackTagInfo& t : {Tag("a", 50), Tag("b", 10), Tag("c", 50), Tag("d", 10)})
        PlaybackRules::InsertTag(tags, t);
    QStringList order;
    for (const auto& t : tags)
        order << QString::fromStdString(t.tagId);
    QCOMPARE(order, QStringList({"b", "d", "a", "c"}));
    // SortedTags orders by the same key, so z at 1 comes first.
    QCOMPARE(PlaybackRules::SortedTags({Tag("x", 5), Tag("y", 5), Tag("z", 1)}).front().tagId,
             std::string("z"));

    CPlaybackLockInfo first, second;
    first.beginTime = second.beginTime = 100;
    first.lockId = "1";
    second.lockId = "2";
    // With equal begin times, the locks keep their input order.
    const auto locks = PlaybackRules::SortedLocks({first, second});
    QCOMPARE(locks.front().lockId, std::string("1"));
}

void TestPlaybackRules::calendarDays_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("length"); // seconds from 00:00:00 to 23:59:59 of kDay
    QTest::newRow("UTC") << QByteArray("UTC") << 86399;
    // Berlin skips an hour that day, so the span is 3600 s shorter than in UTC.
    QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin") << 86399 - 3600;
}

void TestPlaybackRules::calendarDays()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, length);
    UseZone(zone);
    const auto day = RecordPlayRules::DayOfDate(kDay);
    QCOMPARE(day.end - day.begin, length);
    QCOMPARE(RecordPlayRules::DateOf(day.end), kDay);
    // day.end is the day's last second, and one second later falls on the next date.
    QCOMPARE(RecordPlayRules::DateOf(day.end + 1), kDay.addDays(1));

    // A span over midnight touches both dates, earlier first, in whichever order it came.
    const N_TIME_T late = At(kDay.addDays(-1), 23);
    const N_TIME_T early = At(kDay, 1);
    const QList<QDate> both{kDay.addDays(-1), kDay};
    QCOMPARE(PlaybackRules::DatesOfSpan(late, early), both);
    QCOMPARE(PlaybackRules::DatesOfSpan(early, late), both);
    // A span inside one day touches only that day.
    QCOMPARE(PlaybackRules::DatesOfSpan(early, early), QList<QDate>{kDay});
}

void TestPlaybackRules::slider()
{
    // SliderTime maps a position from 0 to 1000 linearly onto the range: 500 over 1000..1100 is
    // 1000 + 100 * 500 / 1000 = 1050.
    QCOMPARE(PlaybackRules::SliderTime(500, 1000, 1100), N_TIME_T(1050));
    QCOMPARE(PlaybackRules::SliderTime(0, 1000, 1100), N_TIME_T(1000));
    QCOMPARE(PlaybackRules::SliderTime(1000, 1000, 1100), N_TIME_T(1100));
    // A position of 999 over a one-second range: 1 * 999 / 1000 truncates to 0.
    QCOMPARE(PlaybackRules::SliderTime(999, 0, 1), N_TIME_T(0)); // truncates
    QCOMPARE(PlaybackRules::SliderPosition(1050, 1000, 1100), 500);
    // An empty range yields -1 instead of dividing by zero.
    QCOMPARE(PlaybackRules::SliderPosition(1000, 1000, 1000), -1);
    // No overflow over the widest range of times.
    QCOMPARE(PlaybackRules::SliderPosition(2000000000, 0, 2000000000), 1000);
    QCOMPARE(PlaybackRules::SliderTime(1000, 0, 2000000000), N_TIME_T(2000000000));
}

} // namespace video_tst_playback_rules

// GUI-less main: only arithmetic is tested.
OMNILO_TEST_GUILESS_MAIN(video_tst_playback_rules::TestPlaybackRules)
#include "tst_playback_rules.moc"
