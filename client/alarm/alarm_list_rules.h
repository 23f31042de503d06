#pragma once

#include "event_records.h"

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QSize>

// Seconds since 1970 of an alarm time "yyyy-MM-dd HH:mm:ss" in local time; -1 when it does
// not parse.
qint64 AlarmTimeSecs(const std::string& time);

// The row of a full pop-up list to drop, given the alarm times in seconds (-1: did not
// parse): the earliest time before now (the upper one of equal times); when no time
// qualifies (device clocks ahead, times that do not parse), the alarm received longest ago,
// so the list never grows. -1 for an empty list.
int PopAlarmTrimIndex(const QList<qint64>& times, qint64 now);

// Whether the pointer is on the play icon of a row whose preview cell is `cell`.
bool AlarmPlayIconHit(const QRect& cell, const QPoint& pos);

// The digital zoom of a linked picture: 1.0 to 5.0 in steps of 0.5.
double AlarmZoomIn(double zoom);
double AlarmZoomOut(double zoom);
// The part of the picture scaled by the zoom that fills the panel: its centre, at the
// picture's own size.
QRect AlarmZoomSource(const QSize& picture, double zoom);

// The pages of three linked pictures; `last` is the index of the lowest picture shown.
class AlarmPicturePager
{
public:
    void reset(int count);
    int count() const { return m_count; }
    int last() const { return m_last; }
    // The page shown, from 1.
    int page() const;
    // False when there is no page after (before) the one shown.
    bool next();
    bool prev();
    // The picture of panel 0 to 2 on the page shown; -1 for an empty panel.
    int pictureAt(int panel) const;

private:
    int m_count = 0;
    int m_last = 0;
};
