/*
 * Holds the ruler's visible window: a double centre in epoch seconds, a span and a tick count
 * picked by zoom step from two parallel tables, and the local date being shown. Every move goes
 * through shift. shift clamps the window into the day with keepInDay when cross-day is off, then
 * lets followDay step the date. ticks and instantX map times to pixels with a local offset, so
 * tick times are multiples of the tick interval on the local clock.
 */
#include "playback/time_window.h"

#include <QDateTime>

namespace {

// Entry i of both tables forms one zoom step: step 3 is 3600 s over 6 ticks, 600 s apart; step 10
// is a whole day over 12 ticks, 7200 s apart.
const int kWindowSpans[TimeWindow::kStepCount] = {300,   600,   1200,  3600,  7200, 14400,
                                                  28800, 43200, 57600, 72000, 86400};
const int kWindowTicks[TimeWindow::kStepCount] = {5, 10, 10, 6, 4, 8, 8, 12, 8, 10, 12};

// QDateTime built from a date and a time defaults to local time, so day bounds follow the local
// zone.
qint64 localSeconds(const QDate& date, const QTime& time)
{
    return QDateTime(date, time).toSecsSinceEpoch();
}

} // namespace

int TimeWindow::SpanOf(int step)
{
    return step >= 0 && step < kStepCount ? kWindowSpans[step] : 0;
}

int TimeWindow::TicksOf(int step)
{
    return step >= 0 && step < kStepCount ? kWindowTicks[step] : 0;
}

TimeWindow::TimeWindow()
    : m_date(QDate::currentDate())
{
    m_centre = double(localSeconds(m_date, QTime(12, 0, 0)));
}

int TimeWindow::startTime() const
{
    return int(m_centre - m_span / 2);
}

int TimeWindow::timeAt(double x, int width) const
{
    if (width <= 0)
        return startTime();
    // A ruler 1000 px wide showing 3600 s, at x = 250, gives centre - 1800 + 900 = centre - 900.
    return int(m_centre - m_span / 2 + m_span * (x / width));
}

bool TimeWindow::setZoomStep(int step, double tip, int width, bool* tipMoved)
{
    if (tipMoved)
        *tipMoved = false;
    if (step < 0 || step >= kStepCount)
        return false;
    const int before = m_span;
    m_span = kWindowSpans[step];
    m_ticks = kWindowTicks[step];
    if (tip > 0 && tip < width) {
        // d is the tip's offset from the middle in pixels. Before the zoom the tip showed centre +
        // d * before / width; moving the centre by d * (before - span) / width keeps that time.
        // For width 1000, tip 750 and 3600 to 1200 s: d = 250, so the centre moves 600 s.
        const double d = tip - width / 2.0;
        setCentre(int(m_centre + d * (before - m_span) / width));
        if (tipMoved)
            *tipMoved = true;
        return true;
    }
    // Without a tip the centre stays where it is, only clamped into the day.
    keepInDay();
    return true;
}

void TimeWindow::setCentre(int t)
{
    m_date = QDateTime::fromSecsSinceEpoch(t).date();
    m_centre = t;
    keepInDay();
}

int TimeWindow::shift(double seconds)
{
    m_centre += seconds;
    keepInDay();
    // keepInDay runs first. With cross-day off it pulls the centre inside the day, so followDay
    // then usually reports 0.
    return followDay();
}

int TimeWindow::drag(int dx, int width)
{
    if (width <= 0)
        return 0;
    // Dragging 100 px right on a 1000 px ruler showing 3600 s moves the centre 360 s earlier.
    return shift(-double(m_span) * dx / width);
}

qint64 TimeWindow::dayStart() const
{
    return localSeconds(m_date, QTime(0, 0, 0));
}

qint64 TimeWindow::dayEnd() const
{
    return localSeconds(m_date, QTime(23, 59, 59));
}

void TimeWindow::keepInDay()
{
    if (m_crossDay)
        return;
    const int half = m_span / 2;
    // Whichever window edge sticks out of the day is pulled back to that day's bound.
    if (dayStart() > m_centre - half)
        m_centre = double(dayStart() + half);
    else if (m_centre + half > dayEnd())
        m_centre = double(dayEnd() - half);
}

int TimeWindow::followDay()
{
    // The date moves by one day per call, even when the centre lies further away.
    if (m_centre < dayStart()) {
        m_date = m_date.addDays(-1);
        return -1;
    }
    if (m_centre > dayEnd()) {
        m_date = m_date.addDays(1);
        return 1;
    }
    return 0;
}

QVector<TimeWindow::Tick> TimeWindow::ticks(int left, int width, int offset) const
{
    QVector<Tick> out;
    // Both divisions are integer, so ticks stand a whole number of pixels apart.
    const int pixelsPerTick = width / m_ticks;
    const int secondsPerTick = m_span / m_ticks;
    if (width <= 0 || secondsPerTick <= 0)
        return out;
    const int half = m_span / 2;
    const double leftTime = m_centre - half + offset;
    const double rightTime = m_centre + half + offset;
    // Tick indices are counted in local seconds. Tick i marks local time i * secondsPerTick, and
    // one extra index past the right edge ensures the last tick.
    const long long first = (long long)(leftTime / secondsPerTick);
    const long long last = (long long)(rightTime / secondsPerTick + 1);
    const double centreTicks = (m_centre + offset) / secondsPerTick;
    const int right = left + width - 1;
    for (long long i = first; i <= last; ++i) {
        // Tick i's position is measured from the ruler's middle, which shows the centre time:
        // pixelsPerTick * (i - centreTicks).
        const int x = int(left + width / 2 + pixelsPerTick * (i - centreTicks));
        if (x >= left && x <= right)
            out.append({x, i * secondsPerTick - offset});
    }
    return out;
}

int TimeWindow::instantX(long long t, int left, int width, int offset) const
{
    if (width <= 0 || m_span <= 0)
        return -1;
    const int half = m_span / 2;
    const double leftTime = m_centre - half + offset;
    const double rightTime = m_centre + half + offset;
    const double at = double(t) + offset;
    if (at < leftTime || at > rightTime)
        return -1;
    // The mark is drawn one pixel right of the proportional position, and the last column counts
    // as outside.
    const int x = int(left + width * (at - leftTime) / m_span + 1);
    return x >= left && x < left + width - 1 ? x : -1;
}
