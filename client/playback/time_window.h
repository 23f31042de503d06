#pragma once

#include <QDate>
#include <QVector>

// The visible time window of the playback ruler: centre, span, ticks and the day shown.
// Widget-free, so that the header only paints and forwards.
class TimeWindow
{
public:
    static constexpr int kStepCount = 11;
    static int SpanOf(int step);
    static int TicksOf(int step);

    // One tick of the ruler: where it stands and the instant it marks (seconds since 1970).
    struct Tick
    {
        int x = 0;
        long long time = 0;
    };

    // A 24 h window centred on today at 12:00:00 local time, cross-day on.
    TimeWindow();

    double centre() const { return m_centre; }
    int span() const { return m_span; }
    int tickCount() const { return m_ticks; }
    QDate date() const { return m_date; }
    bool crossDay() const { return m_crossDay; }
    void setCrossDay(bool on) { m_crossDay = on; }

    // Seconds from one tick to the next.
    int stepSeconds() const { return m_span / m_ticks; }
    // The time at the left edge.
    int startTime() const;
    // The time under x pixels from the left of a ruler `width` wide; the start time when the
    // ruler has no width yet.
    int timeAt(double x, int width) const;

    // Takes the span and ticks of a step; false for a step that is not one (nothing changes).
    // With 0 < tip < width the time under the tip stays where it is, and the date follows
    // the new centre; tipMoved says so.
    bool setZoomStep(int step, double tip, int width, bool* tipMoved = nullptr);
    // Centres on t: the date becomes t's local date, then the window is kept in that day.
    void setCentre(int t);
    // Moves the centre by seconds; keeps in day; the returned day change (-1, 0, 1) follows.
    int shift(double seconds);
    // A drag of dx pixels over a ruler `width` wide moves the content with the mouse; with no
    // width nothing moves. Returns the day change as shift does.
    int drag(int dx, int width);

    // Keeps the window inside the date's 00:00:00 to 23:59:59 when cross-day is off.
    void keepInDay();
    // The date follows the centre by one day at most: -1, 0 or 1.
    int followDay();

    // Ticks on a ruler from `left`, `width` px wide, with the local offset in seconds.
    QVector<Tick> ticks(int left, int width, int offset) const;
    // x of an instant on that ruler, or -1 when it lies outside the window or the ruler.
    int instantX(long long t, int left, int width, int offset) const;

private:
    qint64 dayStart() const;
    qint64 dayEnd() const;

    double m_centre = 0;
    int m_span = 86400;
    int m_ticks = 12;
    QDate m_date;
    bool m_crossDay = true;
};
