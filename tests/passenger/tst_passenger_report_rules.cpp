// The counting report's rules in a zone with daylight-saving changes: ranges and their
// periods, quick and default ranges, slot texts, totals, table rows, the export title and
// the chart's geometry.
#include "passenger/passenger_report_rules.h"
#include "test_main.h"

#include <QtTest>

#include <ctime>

namespace passenger_tst_passenger_report_rules {

using namespace PassengerReportRules;

namespace {

// Spring forward on 2024-03-31, fall back on 2024-10-27.
void pinZone()
{
    // Setting TZ and calling tzset makes local-time conversion follow the Berlin rules, so the
    // expected 23-hour and 25-hour days below hold; initTestCase runs it once before any test.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

// Builds a local wall-clock time in the pinned zone; every expected bound in this file is written
// through it.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// The report rules take bounds as unsigned epoch seconds, so expected values are narrowed the same
// way before comparing.
unsigned secs(const QDateTime& t)
{
    return unsigned(t.toSecsSinceEpoch());
}

// Fills all TRAFFIC_MAX_SLOTS slots whatever count says: enter[i] is base + i and leave[i] is base
// + i / 2 with integer division, so base 100 gives enter[3] = 103 and leave[4] = 102, and a test
// can tell exactly which slots a rule read.
CTrafficStatisticsData record(CHN_ID id, const char* name, int count, int result, unsigned base)
{
    CTrafficStatisticsData r;
    r.chnId = id;
    r.chnName = name;
    r.count = count;
    r.result = result;
    for (int i = 0; i < TRAFFIC_MAX_SLOTS; ++i) {
        r.enter[i] = base + unsigned(i);
        r.leave[i] = base + unsigned(i) / 2;
    }
    return r;
}

} // namespace

class TstPassengerReportRules : public QObject
{
    Q_OBJECT
private slots:
    // The zone must be pinned before any row builds a QDateTime, or the daylight-saving cases
    // would shift.
    void initTestCase() { pinZone(); }

    void checkRange_data();
    void checkRange();
    void quickRanges();
    void defaultRanges();
    void slotTexts_data();
    void slotTexts();
    void totalsSumEachRecordOverItsOwnSlots();
    void rowsByChannelAndByTime();
    void exportTitles_data();
    void exportTitles();
    void chartGeometry();
    void pointerAndNote();
};

// Type 0 is minutes, 1 hours, 2 days and 3 months here; an invalid from/to (none) means no bounds
// are expected, and checkRange then skips them.
void TstPassengerReportRules::checkRange_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("periods");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");

    const int ok = int(RangeVerdict::Ok);
    const int many = int(RangeVerdict::TooMany);
    const int notEarlier = int(RangeVerdict::NotEarlier);
    const QDateTime none;
    // 1 March 00:00 to 3 March 12:00 is 48 + 12 = 60 hourly periods, the largest accepted; the
    // next row adds one hour and is refused.
    QTest::newRow("60 hours pass") << 1 << at(2024, 3, 1) << at(2024, 3, 3, 12) << ok << 60
                                   << at(2024, 3, 1) << at(2024, 3, 3, 12);
    QTest::newRow("61 hours are refused")
        << 1 << at(2024, 3, 1) << at(2024, 3, 3, 13) << many << 0 << none << none;
    // Seconds are dropped from both ends: 10:00:30 becomes 10:00 and 10:05:59 becomes 10:05,
    // giving 5 periods.
    QTest::newRow("minutes from whole minutes")
        << 0 << at(2024, 3, 7, 10, 0, 30) << at(2024, 3, 7, 10, 5, 59) << ok << 5
        << at(2024, 3, 7, 10) << at(2024, 3, 7, 10, 5);
    QTest::newRow("equal minutes") << 0 << at(2024, 3, 7, 10) << at(2024, 3, 7, 10) << notEarlier
                                   << 0 << none << none;
    // 10:10 and 10:50 fall in the same hour, so after truncation the ends are equal and the range
    // is refused.
    QTest::newRow("equal hours") << 1 << at(2024, 3, 7, 10, 10) << at(2024, 3, 7, 10, 50)
                                 << notEarlier << 0 << none << none;
    // For days only the dates count: the begin at 15:00 lies after the end at 09:00, yet one day
    // results, and the end moves to the next midnight.
    QTest::newRow("one date") << 2 << at(2024, 3, 7, 15) << at(2024, 3, 7, 9) << ok << 1
                              << at(2024, 3, 7) << at(2024, 3, 8);
    // 28 March to 3 April inclusive is 7 days although one of them has 23 hours; the stored end is
    // the exclusive midnight of 4 April.
    QTest::newRow("seven days over the spring change")
        << 2 << at(2024, 3, 28) << at(2024, 4, 3) << ok << 7 << at(2024, 3, 28) << at(2024, 4, 4);
    // 1 October to 29 November is 31 + 29 = 60 days; the 25-hour day adds no period.
    QTest::newRow("sixty days over the fall change")
        << 2 << at(2024, 10, 1) << at(2024, 11, 29) << ok << 60 << at(2024, 10, 1)
        << at(2024, 11, 30);
    QTest::newRow("61 days") << 2 << at(2024, 10, 1) << at(2024, 11, 30) << many << 0 << none
                             << none;
    QTest::newRow("end day before begin")
        << 2 << at(2024, 3, 7) << at(2024, 3, 6) << notEarlier << 0 << none << none;
    // Months snap the begin to the 1st and the end to the 1st of the following month: January to
    // December gives 12.
    QTest::newRow("January to December") << 3 << at(2024, 1, 15) << at(2024, 12, 3) << ok << 12
                                         << at(2024, 1, 1) << at(2025, 1, 1);
    // January 2020 to January 2025 inclusive is 5 × 12 + 1 = 61 months, one over the limit.
    QTest::newRow("61 months") << 3 << at(2020, 1, 1) << at(2025, 1, 1) << many << 0 << none
                               << none;
    QTest::newRow("unknown type") << 7 << at(2024, 1, 1) << at(2024, 2, 1)
                                  << int(RangeVerdict::BadType) << 0 << none << none;
}

// Bounds come back as epoch seconds and are turned back into local time to compare; they are
// checked only on rows that expect a range.
void TstPassengerReportRules::checkRange()
{
    QFETCH(int, type);
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(int, verdict);
    QFETCH(int, periods);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    const Range range = CheckRange(type, begin, end);
    QCOMPARE(int(range.verdict), verdict);
    QCOMPARE(range.periods, periods);
    if (from.isValid()) {
        QCOMPARE(QDateTime::fromSecsSinceEpoch(range.begin), from);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(range.end), to);
    }
}

void TstPassengerReportRules::quickRanges()
{
    // The spring change's day has 23 hours.
    const QDateTime now = at(2024, 3, 31, 15, 20);
    // Today at 15:20 spans local midnight to next midnight in hours; the spring day skips 02:00,
    // so it has 23 periods.
    const QuickRange today = QuickSpan(Quick::Today, now);
    QCOMPARE(today.periodType, 1);
    QCOMPARE(today.periods, 23);
    QCOMPARE(today.begin, secs(at(2024, 3, 31)));
    QCOMPARE(today.end, secs(at(2024, 4, 1)));
    QCOMPARE(today.endShown, at(2024, 4, 1));

    // The last seven days end with today, 25 to 31 March; the stored end is the exclusive 1 April
    // midnight while endShown is the last included day, unlike Today, whose endShown equals its
    // stored end.
    const QuickRange seven = QuickSpan(Quick::LastSeven, now);
    QCOMPARE(seven.periodType, 2);
    QCOMPARE(seven.periods, 7);
    QCOMPARE(seven.begin, secs(at(2024, 3, 25)));
    QCOMPARE(seven.end, secs(at(2024, 4, 1)));
    QCOMPARE(seven.beginShown, at(2024, 3, 25));
    QCOMPARE(seven.endShown, at(2024, 3, 31));

    // 28 to 30 September plus 1 to 27 October make 30 days; the query time of 01:00 on the fall
    // day does not move the bounds.
    const QuickRange thirty = QuickSpan(Quick::LastThirty, at(2024, 10, 27, 1));
    QCOMPARE(thirty.periods, 30);
    QCOMPARE(thirty.begin, secs(at(2024, 9, 28)));
    QCOMPARE(thirty.end, secs(at(2024, 10, 28)));
    QCOMPARE(thirty.endShown, at(2024, 10, 27));
    // The fall change's day has 25.
    QCOMPARE(QuickSpan(Quick::Today, at(2024, 10, 27, 12)).periods, 25);
}

// Unknown type 5 returns both bounds as now; the day default ends on the last included day, and
// the month default runs from 1 January to 1 December.
void TstPassengerReportRules::defaultRanges()
{
    const QDateTime now = at(2024, 3, 31, 15, 20);
    const struct
    {
        int type;
        QDateTime begin;
        QDateTime end;
    } cases[] = {{0, at(2024, 3, 31), at(2024, 3, 31, 1)},
                 {1, at(2024, 3, 31), at(2024, 4, 1)},
                 {2, at(2024, 3, 25), at(2024, 3, 31)},
                 {3, at(2024, 1, 1), at(2024, 12, 1)},
                 {5, now, now}};
    for (const auto& c : cases) {
        QDateTime begin;
        QDateTime end;
        DefaultRange(c.type, now, begin, end);
        QCOMPARE(begin, c.begin);
        QCOMPARE(end, c.end);
    }
}

// Minute and hour slot i is begin plus i units, while day slot 1 is the begin day itself, so day
// slot i is begin plus i − 1 days.
void TstPassengerReportRules::slotTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("longText");

    QTest::newRow("hour 1 from midnight") << 1 << at(2024, 3, 7) << 1 << "01" << "2024/03/07 01";
    QTest::newRow("hour 24 is the next midnight")
        << 1 << at(2024, 3, 7) << 24 << "00" << "2024/03/08 00";
    // Two real hours after midnight on the spring day land on 03:00, as 02:00 does not exist.
    QTest::newRow("hours skip the spring gap")
        << 1 << at(2024, 3, 31) << 2 << "03" << "2024/03/31 03";
    QTest::newRow("minute 1") << 0 << at(2024, 3, 7, 10) << 1 << "10:01" << "2024/03/07 10:01";
    QTest::newRow("day 1 is the begin day") << 2 << at(2024, 3, 7) << 1 << "03/07" << "2024/03/07";
    // Days are counted by calendar, not 24-hour steps: 26, 27, 28 October, across the 25-hour day.
    QTest::newRow("days after the fall change")
        << 2 << at(2024, 10, 26) << 3 << "10/28" << "2024/10/28";
    // November, December, January; month texts are the same in short and long form.
    QTest::newRow("month 3 from November")
        << 3 << at(2024, 11, 1) << 3 << "2025/01" << "2025/01";
    QTest::newRow("type 7") << 7 << at(2024, 11, 1) << 3 << "" << "";
}

void TstPassengerReportRules::slotTexts()
{
    QFETCH(int, type);
    QFETCH(QDateTime, begin);
    QFETCH(int, index);
    QFETCH(QString, shortText);
    QFETCH(QString, longText);
    // The last argument picks the short text when true.
    QCOMPARE(SlotText(type, secs(begin), index, true), shortText);
    QCOMPARE(SlotText(type, secs(begin), index, false), longText);
}

// Counts are 3, 5 and 500, so a reads slots 0-2, b slots 0-4 and c slots 0-59.
void TstPassengerReportRules::totalsSumEachRecordOverItsOwnSlots()
{
    std::list<CTrafficStatisticsData> rows{record(1, "a", 3, 1, 10), record(2, "b", 5, 0, 100),
                                           record(3, "c", 500, 1, 1)};
    const CTrafficStatisticsData totals = SumTotals(rows, 5);
    QCOMPARE(totals.count, 5);
    // Slots 0-2 from all three, 3-4 from b and c; c is clamped to 60.
    QCOMPARE(totals.enter[0], 10u + 100u + 1u);
    // a has only 3 slots, so slot 3 takes b's 103 and c's 1 + 3.
    QCOMPARE(totals.enter[3], 103u + 4u);
    // b's leave[4] is 100 + 4 / 2 = 102 and c's is 1 + 2 = 3.
    QCOMPARE(totals.leave[4], 102u + 3u);
    // The totals still carry slots past the requested 5, summed from whichever records reach them.
    QCOMPARE(totals.enter[59], 1u + 59u);
    // The requested count is clamped into 0..60: 99 gives 60 and -1 gives 0.
    QCOMPARE(SumTotals(rows, 99).count, 60);
    QCOMPARE(SumTotals(rows, -1).count, 0);
}

void TstPassengerReportRules::rowsByChannelAndByTime()
{
    const std::list<CTrafficStatisticsData> rows{record(1, "Lobby", 60, 1, 10),
                                                 record(2, "大门", 60, 0, 20)};
    const PeriodText text = [](int i) { return QStringLiteral("t%1").arg(i); };
    const ResultTexts results{QStringLiteral("ok"), QStringLiteral("bad")};

    // Rows come channel by channel, 24 per channel, so row 24 is the second channel's first.
    const QList<CPassengerInfo> byChannel = RowsByChannel(rows, 24, text, results);
    QCOMPARE(byChannel.size(), 48);
    QCOMPARE(byChannel.at(0).chnName, std::string("Lobby"));
    // The period text gets the 0-based slot index.
    QCOMPARE(byChannel.at(23).time, std::string("t23"));
    QCOMPARE(byChannel.at(24).chnName, std::string("大门"));
    // A result of 0 takes the second of the two texts, 1 the first.
    QCOMPARE(byChannel.at(24).result, std::string("bad"));
    // Row 25 is the second channel's slot 1: enter 20 + 1, leave 20 + 1 / 2.
    QCOMPARE(byChannel.at(25).enter, std::string("21"));
    QCOMPARE(byChannel.at(25).leave, std::string("20"));

    // By time the channels alternate within each slot, so row 2 is the first channel's slot 1.
    const QList<CPassengerInfo> byTime = RowsByTime(rows, 24, text, results);
    QCOMPARE(byTime.size(), 48);
    QCOMPARE(byTime.at(0).chnName, std::string("Lobby"));
    QCOMPARE(byTime.at(1).chnName, std::string("大门"));
    QCOMPARE(byTime.at(2).time, std::string("t1"));
    QCOMPARE(byTime.at(3).result, std::string("bad"));
    // Sorted the same rows: regrouping moves, never changes, a row.
    auto key = [](const CPassengerInfo& r) { return r.chnName + r.time; };
    QStringList a, b;
    for (const auto& r : byChannel)
        a << QString::fromStdString(key(r) + r.enter + r.leave + r.result);
    for (const auto& r : byTime)
        b << QString::fromStdString(key(r) + r.enter + r.leave + r.result);
    a.sort();
    b.sort();
    QCOMPARE(a, b);
    // Zero periods give no rows.
    QVERIFY(RowsByChannel(rows, 0, text, results).isEmpty());
}

void TstPassengerReportRules::exportTitles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("title");

    // The day end is exclusive, so 8 March shows as 7 March; minute titles write colons as dashes,
    // and hour titles keep the end as given.
    QTest::newRow("days") << 2 << at(2024, 3, 1) << at(2024, 3, 8) << "By Day_2024-03-01_2024-03-07";
    QTest::newRow("minutes") << 0 << at(2024, 3, 7, 10) << at(2024, 3, 7, 11)
                             << "By Minute_2024-03-07 10-00_2024-03-07 11-00";
    QTest::newRow("hours") << 1 << at(2024, 3, 7) << at(2024, 3, 8)
                           << "By Hour_2024-03-07 00_2024-03-08 00";
    QTest::newRow("months") << 3 << at(2024, 1, 1) << at(2025, 1, 1)
                            << "By Month_2024-01_2024-12";
    QTest::newRow("none") << 4 << at(2024, 1, 1) << at(2025, 1, 1) << "";
}

void TstPassengerReportRules::exportTitles()
{
    QFETCH(int, type);
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(QString, title);
    const QString names[] = {QStringLiteral("By Minute"), QStringLiteral("By Hour"),
                             QStringLiteral("By Day"), QStringLiteral("By Month"), QString()};
    // Types 4 and above take the empty name, which gives an empty title.
    QCOMPARE(ExportTitle(type, secs(begin), secs(end), names[std::min(type, 4)]), title);
}

void TstPassengerReportRules::chartGeometry()
{
    // The slot count is clamped into 7..30 before 0.6 is added.
    QCOMPARE(XUpper(0), 7.6);
    QCOMPARE(XUpper(5), 7.6);
    QCOMPARE(XUpper(24), 24.6);
    QCOMPARE(XUpper(60), 30.6);
    // These agree with 1.2 times the value rounded down, with a floor of 10.
    QCOMPARE(YTop(0), 10u);
    QCOMPARE(YTop(9), 10u);
    QCOMPARE(YTop(50), 60u);

    const struct
    {
        int value;
        double lower, upper;
        int first, last;
    } windows[] = {{0, 0.5, 30.6, 1, 30}, {1, 0.5, 31.6, 1, 31}, {30, 29.5, 60.6, 30, 60}};
    for (const auto& w : windows) {
        double lower = 0, upper = 0;
        int first = 0, last = 0;
        ScrollWindow(w.value, lower, upper, first, last);
        QCOMPARE(lower, w.lower);
        QCOMPARE(upper, w.upper);
        QCOMPARE(first, w.first);
        QCOMPARE(last, w.last);
    }

    // With the third argument true the two bars sit 0.2 on either side of the slot; with it false
    // the bar sits on the slot.
    QCOMPARE(BarKey(3, true, true), 2.8);
    QCOMPARE(BarKey(3, false, true), 3.2);
    QCOMPARE(BarKey(3, false, false), 3.0);
    QCOMPARE(BarWidth(true), 0.3);
    QCOMPARE(BarWidth(false), 0.5);
    // A value equal to the second argument is pulled 5 below it; smaller values pass through
    // unchanged.
    QCOMPARE(MinBarPixel(300, 300), 295.0);
    QCOMPARE(MinBarPixel(100, 300), 100.0);
}

void TstPassengerReportRules::pointerAndNote()
{
    // The pointer's x is rounded to the nearest slot: 0.49 gives 0, 2.6 gives 3.
    QCOMPARE(TipSlot(0.49), 0);
    QCOMPARE(TipSlot(2.6), 3);
    // Both shown: the left half of slot 3 is the entered bar's, the right half the left's.
    QVERIFY(TipOnEntered(3, 2.7, true, true));
    QVERIFY(TipOnEntered(3, 3.0, true, true));
    QVERIFY(!TipOnEntered(3, 3.1, true, true));
    QVERIFY(!TipOnEntered(3, 2.7, false, true));
    // With only one bar shown, x = 3.3 is still on it when the second argument is true.
    QVERIFY(TipOnEntered(3, 3.3, true, false));

    const QSize chart(400, 300);
    // The note sits 10 pixels below the point; when it would leave the 400 × 300 chart it is
    // pulled in to 400 − 90 = 310 and 300 − 52 = 248.
    QCOMPARE(NotePlace(100, 50, QSize(90, 52), chart), QPoint(100, 60));
    QCOMPARE(NotePlace(350.7, 280, QSize(90, 52), chart), QPoint(310, 248));
}

} // namespace passenger_tst_passenger_report_rules

OMNILO_TEST_GUILESS_MAIN(passenger_tst_passenger_report_rules::TstPassengerReportRules)
#include "tst_passenger_report_rules.moc"
