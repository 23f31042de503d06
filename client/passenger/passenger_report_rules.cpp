/*
 * Pure functions behind the counting report. CheckRange aligns the two edited times into a begin,
 * an exclusive end and a period count, or returns a verdict refusing them. DefaultRange and
 * QuickSpan build ranges from now. SlotText and ExportTitle turn a range back into labels, and
 * SumTotals and the two row builders turn per-channel records into chart sums and table rows. The
 * remaining functions place the chart's axes, bars and notes. No state is shared; begin and end
 * pass between the functions as unsigned seconds since the epoch.
 */
#include "passenger/passenger_report_rules.h"

#include <algorithm>

namespace PassengerReportRules {

namespace {

unsigned secsOf(const QDateTime& t)
{
    // Seconds since the epoch cut to unsigned, the form every Range and QuickRange carries.
    return unsigned(t.toSecsSinceEpoch());
}

QDateTime startOfDate(const QDate& date)
{
    // Local midnight of the date; days and months step by date through this, never by a fixed
    // number of seconds.
    return QDateTime(date, QTime(0, 0));
}

int clampSlots(int periods)
{
    // Bounds a period count to 0 through kMaxSlots before it is used to index enter and leave: a
    // negative count gives 0.
    return std::clamp(periods, 0, kMaxSlots);
}

QString resultText(const CTrafficStatisticsData& row, const ResultTexts& results)
{
    // Only a result of exactly 1 counts as succeeded; any other value takes the failed text.
    return row.result == 1 ? results.succeeded : results.failed;
}

CPassengerInfo reportRow(const CTrafficStatisticsData& record,
                         int index,
                         const PeriodText& periodText,
                         const QString& result)
{
    CPassengerInfo info;
    info.chnName = record.chnName;
    // The period text is asked for with the same 0-based index that picks the counts.
    info.time = periodText(index).toUtf8().toStdString();
    info.enter = std::to_string(record.enter[index]);
    info.leave = std::to_string(record.leave[index]);
    info.result = result.toUtf8().toStdString();
    return info;
}

} // namespace

Range CheckRange(int periodType, const QDateTime& begin, const QDateTime& end)
{
    Range range;
    QDateTime b;
    QDateTime e;
    switch (periodType) {
    case TRAFFIC_BY_MINUTE:
        // Seconds are dropped from both ends, so 10:05:40 to 10:08:10 becomes 10:05 to 10:08,
        // which is 3 periods.
        b = QDateTime(begin.date(), QTime(begin.time().hour(), begin.time().minute()));
        e = QDateTime(end.date(), QTime(end.time().hour(), end.time().minute()));
        range.periods = int((e.toSecsSinceEpoch() - b.toSecsSinceEpoch()) / 60);
        break;
    case TRAFFIC_BY_HOUR:
        // Minutes are dropped as well: 09:59 to 12:01 aligns to 09:00 and 12:00, which is 3
        // periods.
        b = QDateTime(begin.date(), QTime(begin.time().hour(), 0));
        e = QDateTime(end.date(), QTime(end.time().hour(), 0));
        range.periods = int((e.toSecsSinceEpoch() - b.toSecsSinceEpoch()) / 3600);
        break;
    case TRAFFIC_BY_DAY:
        b = startOfDate(begin.date());
        // The end day is included: the range ends at the following date's midnight, and the 1st to
        // the 3rd of a month gives 3 periods.
        e = startOfDate(end.date().addDays(1));
        range.periods = int(begin.date().daysTo(end.date()) + 1);
        break;
    case TRAFFIC_BY_MONTH: {
        const QDate first(begin.date().year(), begin.date().month(), 1);
        const QDate last(end.date().year(), end.date().month(), 1);
        // Months are counted inclusively: November of one year to February of the next gives 12 +
        // 2 - 11 + 1 = 4.
        range.periods = (last.year() - first.year()) * 12 + last.month() - first.month() + 1;
        b = startOfDate(first);
        e = startOfDate(last.addMonths(1));
        break;
    }
    default:
        // An unknown period type keeps the BadType verdict that a Range starts with.
        range.periods = 0;
        return range;
    }
    // A refused range always resets periods to 0, so callers can test periods alone.
    if (range.periods > kMaxSlots) {
        range.verdict = RangeVerdict::TooMany;
        range.periods = 0;
        return range;
    }
    // Equal aligned times fail too: by minute, 10:05:10 and 10:05:50 both align to 10:05. By day,
    // an end one day before the begin gives e equal to b.
    if (!(b < e)) {
        range.verdict = RangeVerdict::NotEarlier;
        range.periods = 0;
        return range;
    }
    range.verdict = RangeVerdict::Ok;
    range.begin = secsOf(b);
    range.end = secsOf(e);
    return range;
}

void DefaultRange(int periodType, const QDateTime& now, QDateTime& begin, QDateTime& end)
{
    const QDate today = now.date();
    switch (periodType) {
    case TRAFFIC_BY_MINUTE:
        begin = startOfDate(today);
        // A minute search defaults to the first hour of today.
        end = QDateTime(today, QTime(1, 0));
        break;
    case TRAFFIC_BY_HOUR:
        begin = startOfDate(today);
        end = startOfDate(today.addDays(1));
        break;
    case TRAFFIC_BY_DAY:
        end = startOfDate(today);
        // A day search defaults to seven days ending today, both ends shown as midnights.
        begin = startOfDate(today.addDays(-6));
        break;
    case TRAFFIC_BY_MONTH:
        begin = startOfDate(QDate(today.year(), 1, 1));
        // A month search defaults to January through December of this year; CheckRange counts the
        // December month whole.
        end = startOfDate(QDate(today.year(), 12, 1));
        break;
    default:
        // Any other type leaves both edits at now.
        begin = now;
        end = now;
        break;
    }
}

QuickRange QuickSpan(Quick which, const QDateTime& now)
{
    const QDate today = now.date();
    QuickRange span;
    // Every quick span is searched up to tomorrow's midnight, so today's counts are included.
    const QDateTime tomorrow = startOfDate(today.addDays(1));
    if (which == Quick::Today) {
        span.periodType = TRAFFIC_BY_HOUR;
        span.beginShown = startOfDate(today);
        span.endShown = tomorrow;
        // Hours are derived from seconds, giving 24 on most days and 23 or 25 on a daylight-saving
        // day.
        span.periods = int((tomorrow.toSecsSinceEpoch() - span.beginShown.toSecsSinceEpoch()) / 3600);
    } else {
        span.periodType = TRAFFIC_BY_DAY;
        span.periods = which == Quick::LastSeven ? 7 : 30;
        // Today plus the periods - 1 days before it: seven days back includes today and six
        // earlier days.
        span.beginShown = startOfDate(today.addDays(1 - span.periods));
        // The shown end is today's midnight, the last day the day edit names; the searched end
        // below is still tomorrow.
        span.endShown = startOfDate(today);
    }
    span.begin = secsOf(span.beginShown);
    span.end = secsOf(tomorrow);
    return span;
}

QString SlotText(int periodType, unsigned begin, int index, bool shortForm)
{
    // begin is the aligned start that CheckRange or QuickSpan produced.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(begin);
    switch (periodType) {
    case TRAFFIC_BY_MINUTE:
        // Minute and hour slots add index whole steps to begin: index 2 from 10:00 reads 10:02,
        // with the date in the long form.
        return start.addSecs(qint64(index) * 60).toString(
            shortForm ? QStringLiteral("HH:mm") : QStringLiteral("yyyy/MM/dd HH:mm"));
    case TRAFFIC_BY_HOUR:
        return start.addSecs(qint64(index) * 3600)
            .toString(shortForm ? QStringLiteral("HH") : QStringLiteral("yyyy/MM/dd HH"));
    case TRAFFIC_BY_DAY:
        // Days and months count index 1 as begin's own date or month.
        return start.date().addDays(index - 1).toString(shortForm ? QStringLiteral("MM/dd")
                                                                  : QStringLiteral("yyyy/MM/dd"));
    case TRAFFIC_BY_MONTH: {
        // Stepping from the 1st keeps addMonths from clipping a 31st into shorter months.
        const QDate month(start.date().year(), start.date().month(), 1);
        return month.addMonths(index - 1).toString(QStringLiteral("yyyy/MM"));
    }
    default:
        return QString();
    }
}

CTrafficStatisticsData SumTotals(const std::list<CTrafficStatisticsData>& rows, int periods)
{
    CTrafficStatisticsData totals;
    // The totals span the searched periods, but each row adds only as many slots as its own count,
    // so a short row leaves the later periods untouched.
    totals.count = clampSlots(periods);
    for (const CTrafficStatisticsData& row : rows) {
        const int n = clampSlots(row.count);
        for (int j = 0; j < n; ++j) {
            totals.enter[j] += row.enter[j];
            totals.leave[j] += row.leave[j];
        }
    }
    return totals;
}

QList<CPassengerInfo> RowsByChannel(const std::list<CTrafficStatisticsData>& rows,
                                    int periods,
                                    const PeriodText& periodText,
                                    const ResultTexts& results)
{
    const int n = clampSlots(periods);
    QList<CPassengerInfo> out;
    // One row per record and period: 3 channels over 24 hours give 72 rows, all of one channel
    // before the next.
    out.reserve(int(rows.size()) * n);
    for (const CTrafficStatisticsData& record : rows) {
        // The result text is picked once per record and reused for all its periods.
        const QString result = resultText(record, results);
        for (int i = 0; i < n; ++i)
            out.append(reportRow(record, i, periodText, result));
    }
    return out;
}

QList<CPassengerInfo> RowsByTime(const std::list<CTrafficStatisticsData>& rows,
                                 int periods,
                                 const PeriodText& periodText,
                                 const ResultTexts& results)
{
    const int n = clampSlots(periods);
    QList<CPassengerInfo> out;
    out.reserve(int(rows.size()) * n);
    // These are the same rows as RowsByChannel, in period order: every record's row for period 0
    // first, then period 1.
    for (int i = 0; i < n; ++i) {
        for (const CTrafficStatisticsData& record : rows)
            out.append(reportRow(record, i, periodText, resultText(record, results)));
    }
    return out;
}

QString ExportTitle(int periodType, unsigned begin, unsigned end, const QString& typeName)
{
    const QDateTime b = QDateTime::fromSecsSinceEpoch(begin);
    // Days and months name the last period, which ends just before the exclusive end.
    const QDateTime lastDay = QDateTime::fromSecsSinceEpoch(qint64(end) - 1);
    QString first;
    QString second;
    switch (periodType) {
    case TRAFFIC_BY_MINUTE:
        first = b.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
        // Minutes and hours print the exclusive end itself, so 10:00 to 13:00 by hour reads 10 and
        // 13.
        second = QDateTime::fromSecsSinceEpoch(end).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
        break;
    case TRAFFIC_BY_HOUR:
        first = b.toString(QStringLiteral("yyyy/MM/dd HH"));
        second = QDateTime::fromSecsSinceEpoch(end).toString(QStringLiteral("yyyy/MM/dd HH"));
        break;
    case TRAFFIC_BY_DAY:
        first = b.toString(QStringLiteral("yyyy/MM/dd"));
        // One second before the exclusive end falls on the last included day, not the following
        // midnight.
        second = lastDay.toString(QStringLiteral("yyyy/MM/dd"));
        break;
    case TRAFFIC_BY_MONTH:
        first = b.toString(QStringLiteral("yyyy/MM"));
        second = lastDay.toString(QStringLiteral("yyyy/MM"));
        break;
    default:
        return QString();
    }
    QString title = typeName + QLatin1Char('_') + first + QLatin1Char('_') + second;
    // Both separators become '-', so a time like 10:05 reads 10-05 and the date's slashes turn
    // into dashes.
    title.replace(QLatin1Char('/'), QLatin1Char('-'));
    title.replace(QLatin1Char(':'), QLatin1Char('-'));
    return title;
}

double XUpper(unsigned count)
{
    // Fewer than 8 periods still span up to 7.6; 12 periods give 12.6; 45 give 30.6, since only
    // kVisibleSlots are shown at once.
    return count < 8 ? 7.6 : std::min(count, unsigned(kVisibleSlots)) + 0.6;
}

unsigned YTop(unsigned maximum)
{
    // A largest value of 50 gives 60, while 0 gives the floor of 10.
    return unsigned(std::max(10.0, maximum * 1.2));
}

void ScrollWindow(int value, double& lower, double& upper, int& first, int& last)
{
    // A value of 0 or less shows slots 1 through kVisibleSlots, starting from 0.5.
    if (value <= 0) {
        lower = 0.5;
        upper = kVisibleSlots + 0.6;
        first = 1;
        last = kVisibleSlots;
        return;
    }
    // A value of 5 shows 4.5 to 35.6 and labels slots 5 to 35.
    lower = value - 0.5;
    upper = value + kVisibleSlots + 0.6;
    first = value;
    last = value + kVisibleSlots;
}

double BarKey(int slot, bool entered, bool bothShown)
{
    // With both series shown, the entered bar sits 0.2 left of the slot and the left bar 0.2
    // right; at width 0.3 they leave a 0.1 gap.
    if (!bothShown)
        return slot;
    return entered ? slot - 0.2 : slot + 0.2;
}

double BarWidth(bool bothShown)
{
    return bothShown ? 0.3 : 0.5;
}

double MinBarPixel(double valuePixel, double zeroPixel)
{
    // Smaller pixel rows are higher: with zero at 200, a value at 199 is drawn from 195, and a
    // value at 120 stays at 120.
    return std::min(valuePixel, zeroPixel - 5);
}

int TipSlot(double x)
{
    // Rounds to the nearest slot for positive x: 3.49 gives 3, and 3.5 gives 4.
    return int(x + 0.5);
}

bool TipOnEntered(int slot, double x, bool enteredShown, bool leftShown)
{
    // With one series shown, the tip belongs to that series. With both or neither, the half test
    // applies: for slot 4, x 3.8 is entered and x 4.2 is left.
    if (enteredShown != leftShown)
        return enteredShown;
    return slot - 0.5 < x && x <= slot;
}

QPoint NotePlace(double anchorX, double pointerY, QSize note, QSize chart)
{
    double x = anchorX;
    // The note starts 10 pixels below the pointer and is pushed left or up to fit; a note larger
    // than the chart gets a negative coordinate.
    double y = pointerY + 10;
    if (x + note.width() > chart.width())
        x = chart.width() - note.width();
    if (y + note.height() > chart.height())
        y = chart.height() - note.height();
    return QPoint(int(x), int(y));
}

} // namespace PassengerReportRules
