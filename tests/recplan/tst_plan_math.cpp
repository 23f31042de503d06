// The week plan's maths: quarter hours, ranges, rows and the typed periods.
#include "recplan/plan_math.h"
#include "test_main.h"

#include <QtTest>

namespace recplan_tst_plan_math {

using namespace PlanMath;

namespace {

// "08:00-12:00 13:00-14:00", the used periods in order, then the count of empty ones.
QString describe(const CTimePeriods& periods)
{
    // Used periods are printed from the first five characters of their stored times, and empty
    // entries only add to the trailing count, so their positions are lost; a day with no used
    // period prints " /8", because joining an empty list gives an empty string.
    QStringList used;
    int empty = 0;
    for (const CTimePeriodBean& p : periods) {
        if (isEmpty(p))
            ++empty;
        else
            used << QString::fromStdString(p.startTime.substr(0, 5) + "-" + p.endTime.substr(0, 5));
    }
    return used.join(QLatin1Char(' ')) + QStringLiteral(" /%1").arg(empty);
}

// Fills entries from index 0 in the order given, without sorting. Each range is "HH:MM-HH:MM": the
// start is taken from characters 0 to 4 and the end from characters 6 to 10, and ":00" seconds are
// appended to each. Entries past the given ranges keep their default value.
CTimePeriods periodsOf(const QStringList& ranges)
{
    CTimePeriods periods;
    int k = 0;
    for (const QString& r : ranges) {
        periods[size_t(k)].startTime = QString(r.left(5) + QStringLiteral(":00")).toStdString();
        periods[size_t(k)].endTime = QString(r.mid(6, 5) + QStringLiteral(":00")).toStdString();
        ++k;
    }
    return periods;
}

// h * 2 + 1 gives the odd hours 01 to 15, so h = 7 yields "15:00-15:15". The eight quarter hours
// have gaps between them, so no two of them merge and every entry is in use.
QStringList eightSeparate()
{
    QStringList ranges;
    for (int h = 0; h < 8; ++h)
        ranges << QStringLiteral("%1:00-%1:15").arg(h * 2 + 1, 2, 10, QLatin1Char('0'));
    return ranges;
}

} // namespace

class TestPlanMath : public QObject
{
    Q_OBJECT

private slots:
    void slotAndSecondOfX_data();
    void slotAndSecondOfX();
    void mouseEdits_data();
    void mouseEdits();
    void dragPaintsWholeQuarterHours();
    void ninthPeriodIsRefused();
    void splitWithoutFreePeriodKeepsItWhole();
    void rowsAndCopyTargets_data();
    void rowsAndCopyTargets();
    void typedPeriodChecks_data();
    void typedPeriodChecks();
    void typedTimes();
    void templateLabels();
    void holidaysInDateOrder();
};

void TestPlanMath::slotAndSecondOfX_data()
{
    // x is a pixel position and slot and second are the results expected for it. With the bar
    // starting at x = 100 and 960 px wide, a quarter hour (900 s) spans 10 px, which is 90 s per
    // pixel.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("second");
    // Column 0 is 100 px, the bar 960 px: 10 px a quarter hour.
    QTest::newRow("bar start") << 100 << 0 << 0;
    // 109 - 100 = 9 px, which is still slot 0; 9 * 90 = 810 s.
    QTest::newRow("first slot end") << 109 << 0 << 810;
    // (420 - 100) / 10 = slot 32, and 320 * 90 = 28800 s, which is 08:00.
    QTest::newRow("08:00") << 420 << 32 << 28800;
    QTest::newRow("last slot") << 1059 << 95 << 86310;
    // -5 px is half a slot, and the division truncates toward zero, so the slot is 0 while the
    // second stays negative at -5 * 90.
    QTest::newRow("left of bar, truncated to 0") << 95 << 0 << -450;
    // -15 px is -1.5 slots, which truncates to -1; the second is -15 * 90 = -1350.
    QTest::newRow("a slot left of the bar") << 85 << -1 << -1350;
    // The pixel just past the bar, 960 px in, gives slot 96 and the end of the day.
    QTest::newRow("right of bar") << 1060 << 96 << 86400;
}

void TestPlanMath::slotAndSecondOfX()
{
    QFETCH(int, x);
    QFETCH(int, slot);
    QFETCH(int, second);
    QCOMPARE(slotAt(x, 100, 960), slot);
    QCOMPARE(secondAt(x, 100, 960), second);
    // A width of 0 must not divide; any x then yields -1.
    QCOMPARE(slotAt(x, 100, 0), -1); // an empty bar maps nothing
}

void TestPlanMath::mouseEdits_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("add");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("after");
    QTest::newRow("add to empty day") << QStringList() << true << 40 << "10:00-10:15 /7";
    QTest::newRow("first quarter hour") << QStringList() << true << 0 << "00:00-00:15 /7";
    QTest::newRow("last quarter hour ends at 86400")
        << QStringList() << true << 95 << "23:45-24:00 /7";
    QTest::newRow("extends a period forward")
        << QStringList{"08:00-09:00"} << true << 36 << "08:00-09:15 /7";
    QTest::newRow("extends a period backward")
        << QStringList{"08:00-09:00"} << true << 31 << "07:45-09:00 /7";
    QTest::newRow("bridging quarter hour merges two")
        << QStringList{"08:00-09:00", "09:15-10:00"} << true << 36 << "08:00-10:00 /7";
    QTest::newRow("already covered") << QStringList{"08:00-09:00"} << true << 33
                                     << "08:00-09:00 /7";
    QTest::newRow("sorted on add") << QStringList{"12:00-13:00", "08:00-09:00"} << true << 80
                                   << "08:00-09:00 12:00-13:00 20:00-20:15 /5";
    QTest::newRow("erase the only quarter hour")
        << QStringList{"10:00-10:15"} << false << 40 << " /8";
    QTest::newRow("erase the start") << QStringList{"08:00-09:00"} << false << 32
                                     << "08:15-09:00 /7";
    QTest::newRow("erase the end") << QStringList{"08:00-09:00"} << false << 35
                                   << "08:00-08:45 /7";
    QTest::newRow("erase inside splits") << QStringList{"08:00-09:00"} << false << 33
                                         << "08:00-08:15 08:30-09:00 /6";
    QTest::newRow("erase slot 0 of a later period leaves the others")
        << QStringList{"08:00-09:00"} << false << 0 << "08:00-09:00 /7";
}

void TestPlanMath::mouseEdits()
{
    QFETCH(QStringList, before);
    QFETCH(bool, add);
    QFETCH(int, slot);
    QFETCH(QString, after);
    CTimePeriods periods = periodsOf(before);
    int limits = 0;
    const auto onLimit = [&limits] { ++limits; };
    // This is the slot's first second: slot 40 × 900 = 36000, which is 10:00.
    const int start = slot * kSlotSeconds;
    // Both functions must return true on every row, including the no-op "already covered" and
    // "erase slot 0" rows, and the limit callback must never fire.
    QVERIFY(add ? addRange(start, start + kSlotSeconds, periods, onLimit)
                : eraseRange(start, start + kSlotSeconds, periods, onLimit));
    QCOMPARE(describe(periods), after);
    QCOMPARE(limits, 0);
    // The last quarter hour must be stored as an end that parses to exactly kDaySeconds, not
    // wrapped round to 0.
    if (slot == 95 && add)
        QCOMPARE(seconds(periods[0].endTime), kDaySeconds);
}

void TestPlanMath::dragPaintsWholeQuarterHours()
{
    CTimePeriods periods;
    // Sixteen adjacent adds, each with a null callback, must merge into one entry. Slot 47 ends at
    // 48 × 900 = 43200, which is 12:00.
    for (int slot = 32; slot <= 47; ++slot) // 08:00 to the slot of 11:45
        addRange(slot * kSlotSeconds, slot * kSlotSeconds + kSlotSeconds, periods, nullptr);
    QCOMPARE(describe(periods), QStringLiteral("08:00-12:00 /7"));
    QCOMPARE(periods[0].startTime, std::string("08:00:00"));
    QCOMPARE(periods[0].endTime, std::string("12:00:00"));
}

void TestPlanMath::ninthPeriodIsRefused()
{
    CTimePeriods periods = periodsOf(eightSeparate());
    const CTimePeriods before = periods;
    int limits = 0;
    // 20:00 touches none of the eight periods, so it would need a ninth entry. It is refused, the
    // callback fires once and the periods are left untouched.
    QVERIFY(!addRange(20 * 3600, 20 * 3600 + 900, periods, [&limits] { ++limits; }));
    QCOMPARE(limits, 1);
    QVERIFY(periods == before);
    // A quarter hour next to one of them still extends it.
    QVERIFY(addRange(3600 + 900, 3600 + 1800, periods, [&limits] { ++limits; }));
    QCOMPARE(limits, 1);
}

void TestPlanMath::splitWithoutFreePeriodKeepsItWhole()
{
    QStringList ranges = eightSeparate();
    // The first period is widened to 00:00-00:45, so erasing 00:15-00:30 from its middle would
    // split it into two and need a ninth entry.
    ranges[0] = QStringLiteral("00:00-00:45");
    CTimePeriods periods = periodsOf(ranges);
    const CTimePeriods before = periods;
    int limits = 0;
    for (int time = 0; time < 2; ++time)
        eraseRange(900, 1800, periods, [&limits] { ++limits; });
    QCOMPARE(limits, 2); // every time, without a pause
    QVERIFY(periods == before);
}

void TestPlanMath::rowsAndCopyTargets_data()
{
    QTest::addColumn<int>("index");
    // The index is copyTo's target numbering, not rowPeriods' row numbering: 0 means all, 1 to 7
    // are day entries 1 to 7, 8 is day entry 0 (the holiday day) and 9 onward are the holiday
    // entries.
    QTest::addColumn<QString>("targets"); // day entries 0 to 7, then the holidays
    QTest::newRow("all") << 0 << "11111111 111";
    QTest::newRow("Monday") << 1 << "01000000 000";
    QTest::newRow("Sunday") << 7 << "00000001 000";
    QTest::newRow("holiday day") << 8 << "10000000 000";
    QTest::newRow("first holiday entry") << 9 << "00000000 100";
    QTest::newRow("third holiday entry") << 11 << "00000000 001";
}

void TestPlanMath::rowsAndCopyTargets()
{
    QFETCH(int, index);
    QFETCH(QString, targets);
    CPlanBean plan;
    // Three holiday entries, numbered 1 to 3 and dated the 1st to the 3rd, make rows 8 to 10
    // exist.
    for (int k = 0; k < 3; ++k) {
        CExPlanBean h;
        h.holidayNo = k + 1;
        h.holidayDate = "2024-01-0" + std::to_string(k + 1);
        plan.holidayPlans.push_back(h);
    }
    // Row 0 is Monday (entry 1); row 7 the holiday day (entry 0); row 8 the first entry.
    QCOMPARE(rowPeriods(plan, 0), &plan.dayPlans[1].periods);
    QCOMPARE(rowPeriods(plan, 6), &plan.dayPlans[7].periods);
    QCOMPARE(rowPeriods(plan, 7), &plan.dayPlans[0].periods);
    QCOMPARE(rowPeriods(plan, 8), &plan.holidayPlans.front().periods);
    // Rows 0 to 10 exist (eight day rows and three holidays), so 11 and -1 both give null.
    QVERIFY(!rowPeriods(plan, 11));
    QVERIFY(!rowPeriods(plan, -1));

    // Row 2 is Wednesday, which is day entry 3; only entry 0 of its periods is marked.
    CTimePeriods* source = rowPeriods(plan, 2); // Wednesday
    source->at(0).startTime = "01:00:00";
    source->at(0).endTime = "02:00:00";
    copyTo(plan, 2, index);
    QString got;
    for (const CDayPlanBean& d : plan.dayPlans)
        got += d.periods[0].startTime == "01:00:00" ? QLatin1Char('1') : QLatin1Char('0');
    got += QLatin1Char(' ');
    for (const CExPlanBean& h : plan.holidayPlans)
        got += h.periods[0].startTime == "01:00:00" ? QLatin1Char('1') : QLatin1Char('0');
    // Entry 3 is the source and always carries the mark, so its character is forced to what the
    // expected string holds: '1' only when all entries or Wednesday itself is the target.
    got[3] = QLatin1Char(index == 0 || index == 3 ? '1' : '0'); // the source itself
    QCOMPARE(got, targets);

    // Here the numbering is rowPeriods': row 9 is the second holiday, so the 2024-01-02 entry goes
    // and 2024-01-03 ends up last.
    QVERIFY(deleteHolidayRow(plan, 9));
    QCOMPARE(plan.holidayPlans.size(), size_t(2));
    QCOMPARE(plan.holidayPlans.back().holidayDate, std::string("2024-01-03"));
    // Row 7 is the holiday day, not a holiday entry, so it cannot be deleted.
    QVERIFY(!deleteHolidayRow(plan, 7));
}

void TestPlanMath::typedPeriodChecks_data()
{
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<int>("failed");
    // failed is the index of the first period that fails; other is the index of the period it
    // overlaps, or -1.
    QTest::addColumn<int>("other");
    // "24:00" is accepted as an end, because typedMs maps it to one second short of the day.
    QTest::newRow("all pass") << QStringList{"08:00-12:00", "13:00-24:00"} << -1 << -1;
    QTest::newRow("start after end") << QStringList{"10:00-09:00"} << 0 << -1;
    QTest::newRow("start equals end") << QStringList{"08:00-08:00"} << 0 << -1;
    // An end equal to the next start already counts as an overlap.
    QTest::newRow("touching overlaps")
        << QStringList{"08:00-12:00", "12:00-13:00"} << 0 << 1;
    // Entries whose start and end are both 00:00 are skipped, whereas a nonzero start equal to its
    // end fails, as in the row above.
    QTest::newRow("empty period ignored")
        << QStringList{"00:00-00:00", "08:00-09:00", "00:00-00:00", "09:30-10:00"} << -1 << -1;
    // Periods 1 and 3 overlap although they are not neighbours in the array, and the pair is
    // reported as failed = 1, other = 3.
    QTest::newRow("overlap named by the first of the pair")
        << QStringList{"01:00-02:00", "08:00-12:00", "03:00-04:00", "11:00-13:00"} << 1 << 3;
}

void TestPlanMath::typedPeriodChecks()
{
    QFETCH(QStringList, ranges);
    QFETCH(int, failed);
    QFETCH(int, other);
    // Zero-filled, so unused entries look like the 00:00-00:00 empty periods; checkPeriods takes
    // eight of each.
    int starts[8] = {};
    int ends[8] = {};
    for (int k = 0; k < ranges.size(); ++k) {
        const QString& r = ranges.at(k);
        // The hour text is at characters 0 to 1 and the minute text at 3 to 4; the end's hour and
        // minute are at 6 to 7 and 9 to 10.
        starts[k] = typedMs(r.left(2), r.mid(3, 2));
        ends[k] = typedMs(r.mid(6, 2), r.mid(9, 2));
    }
    const PeriodCheck check = checkPeriods(starts, ends);
    QCOMPARE(check.failed, failed);
    QCOMPARE(check.other, other);
}

void TestPlanMath::typedTimes()
{
    QCOMPARE(twoDigits(QStringLiteral("7")), QStringLiteral("07"));
    QCOMPARE(twoDigits(QStringLiteral("0")), QStringLiteral("00"));
    QCOMPARE(twoDigits(QString()), QStringLiteral("00"));
    QCOMPARE(twoDigits(QStringLiteral("45")), QStringLiteral("45"));
    // storedTime keeps 24:00 as "24:00:00" rather than wrapping it to midnight.
    QCOMPARE(storedTime(QStringLiteral("24"), QStringLiteral("00")), std::string("24:00:00"));
    QCOMPARE(storedTime(QStringLiteral("08"), QStringLiteral("05")), std::string("08:05:00"));
    QString h;
    QString m;
    // Both spellings of the day's end are shown as 24:00.
    for (const char* end : {"23:59:59", "24:00:00"}) {
        shownTime(end, h, m);
        QCOMPARE(h + QLatin1Char(':') + m, QStringLiteral("24:00"));
    }
    shownTime("07:30:00", h, m);
    QCOMPARE(h + QLatin1Char(':') + m, QStringLiteral("07:30"));
    // An empty stored time shows as 00:00, not as blank fields.
    shownTime("", h, m);
    QCOMPARE(h + QLatin1Char(':') + m, QStringLiteral("00:00"));
    // 24:00 typed is 86399000 ms, one second short of 86400 s; hours past 24 give -1.
    QCOMPARE(typedMs(QStringLiteral("24"), QStringLiteral("00")), 86399000);
    QCOMPARE(typedMs(QStringLiteral("25"), QStringLiteral("00")), -1);
}

void TestPlanMath::templateLabels()
{
    const QString all = QStringLiteral("All Day");
    const QString work = QStringLiteral("Work Day");
    const QString numbered = QStringLiteral("Template %1");
    // Ids 1 and 2 always get the fixed labels, even when a name is stored.
    QCOMPARE(templateLabel(1, "stored", all, work, numbered), all);
    QCOMPARE(templateLabel(2, "", all, work, numbered), work);
    // An unnamed template gets its id minus 2: 5 becomes "Template 3".
    QCOMPARE(templateLabel(5, "", all, work, numbered), QStringLiteral("Template 3"));
    // A stored name is used as is, non-Latin text included.
    QCOMPARE(templateLabel(3, "Night 夜间", all, work, numbered), QStringLiteral("Night 夜间"));
}

void TestPlanMath::holidaysInDateOrder()
{
    std::list<CExPlanBean> holidays;
    // insertHoliday keeps the list sorted by date text, wherever the new date falls.
    QVERIFY(insertHoliday(holidays, "2024-01-05"));
    QVERIFY(insertHoliday(holidays, "2024-02-01"));
    QVERIFY(insertHoliday(holidays, "2024-01-10"));
    // A duplicate date returns false and inserts nothing, so the list keeps three entries.
    QVERIFY(!insertHoliday(holidays, "2024-01-10"));
    QStringList dates;
    for (const CExPlanBean& h : holidays)
        dates << QString::fromStdString(h.holidayDate);
    QCOMPARE(dates, (QStringList{"2024-01-05", "2024-01-10", "2024-02-01"}));
    // The month and day are zero-padded to two digits.
    QCOMPARE(holidayDateText(2024, 3, 5), QStringLiteral("2024-03-05"));
}

} // namespace recplan_tst_plan_math

OMNILO_TEST_MAIN(recplan_tst_plan_math::TestPlanMath)
#include "tst_plan_math.moc"
