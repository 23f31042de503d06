/*
 * Pure helpers of the alarm lists: parse alarm times, choose which pop-up row to drop, hit-test
 * the play icon, step and crop the picture zoom, and page linked pictures three at a time.
 * AlarmPicturePager keeps only the count and the index of the last picture shown; its page and
 * panel pictures are derived from those two.
 */
#include "alarm/alarm_list_rules.h"

#include <algorithm>
#include <cmath>

qint64 AlarmTimeSecs(const std::string& time)
{
    // Read by hand: every arrival of a flood parses one, and a format parse costs more.
    if (time.size() != 19 || time[4] != '-' || time[7] != '-' || time[10] != ' '
        || time[13] != ':' || time[16] != ':')
        return -1;
    bool ok = true;
    auto number = [&time, &ok](int pos, int len) {
        int value = 0;
        for (int i = pos; i < pos + len; ++i) {
            const char c = time[size_t(i)];
            // ok is only ever cleared, so one non-digit anywhere fails the whole time even though
            // the value is still summed.
            ok = ok && c >= '0' && c <= '9';
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime clock(number(11, 2), number(14, 2), number(17, 2));
    // The calendar checks reject values the digit scan lets through, such as hour 24 or day 31 in
    // a 30-day month.
    if (!ok || !date.isValid() || !clock.isValid())
        return -1;
    return QDateTime(date, clock).toSecsSinceEpoch();
}

int PopAlarmTrimIndex(const QList<qint64>& times, qint64 now)
{
    if (times.isEmpty())
        return -1;
    qint64 earliest = now;
    int found = -1;
    for (int i = 0; i < times.size(); ++i) {
        const qint64 t = times.at(i);
        // Strict comparisons skip times at or after now and keep the first of equal times: times
        // {50, -1, 30, 30} with now 100 give index 2.
        if (t >= 0 && t < earliest) {
            earliest = t;
            found = i;
        }
    }
    // With no qualifying time the last row is chosen.
    return found >= 0 ? found : times.size() - 1;
}

bool AlarmPlayIconHit(const QRect& cell, const QPoint& pos)
{
    if (cell.isNull())
        return false;
    // An open 16-pixel band from 26 to 42 pixels right of the cell's left edge.
    return pos.x() > cell.left() + 26 && pos.x() < cell.left() + 42 && pos.y() > cell.top()
           && pos.y() < cell.bottom();
}

double AlarmZoomIn(double zoom)
{
    const double z = zoom + 0.5;
    // Steps of 0.5 capped at 5.0: 4.5 gives 5.0, and so would any value above 4.5.
    return z > 4.5 ? 5.0 : z;
}

double AlarmZoomOut(double zoom)
{
    const double z = zoom - 0.5;
    return z < 1.5 ? 1.0 : z;
}

QRect AlarmZoomSource(const QSize& picture, double zoom)
{
    const int w = picture.width();
    const int h = picture.height();
    const int scaledW = static_cast<int>(w * zoom);
    const int scaledH = static_cast<int>(h * zoom);
    // Centres a picture-sized window in the scaled picture: 400x300 at zoom 2.0 scales to 800x600,
    // giving source (200, 150, 400, 300).
    return {static_cast<int>((scaledW - w) * 0.5), static_cast<int>((scaledH - h) * 0.5), w, h};
}

void AlarmPicturePager::reset(int count)
{
    m_count = std::max(0, count);
    // A count of 7 shows pictures 0 to 2 first; 2 gives last 1; 0 gives last 0 with no pictures.
    m_last = m_count > 0 ? std::min(m_count, 3) - 1 : 0;
}

int AlarmPicturePager::page() const
{
    return static_cast<int>(std::ceil((m_last + 1) / 3.0));
}

bool AlarmPicturePager::next()
{
    if (m_count < 4)
        return false;
    // lastStart is the first index of the final page: a count of 7 gives 6, a count of 9 also 6.
    const int lastStart = m_count % 3 == 0 ? m_count - 3 : m_count - m_count % 3;
    if (m_last >= lastStart)
        return false;
    // With count 7, last goes 2 to 5, then 5 to 6, where it stops on a partial page 3.
    m_last += std::min(m_count - 1 - m_last, 3);
    return true;
}

bool AlarmPicturePager::prev()
{
    if (m_count == 0 || m_last < 3)
        return false;
    const int r = (m_last + 1) % 3;
    // Steps back to the previous page's last index: from 6, r is 1 giving 5; from 5, r is 0 giving
    // 2.
    m_last -= r != 0 ? r : 3;
    return true;
}

int AlarmPicturePager::pictureAt(int panel) const
{
    if (m_count == 0 || panel < 0 || panel > 2)
        return -1;
    // With count 7 on page 3, first is 6, so panels 1 and 2 map to 7 and 8, beyond last, and are
    // empty.
    const int first = (page() - 1) * 3;
    const int index = first + panel;
    return index <= m_last ? index : -1;
}
