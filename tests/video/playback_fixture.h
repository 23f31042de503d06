#pragma once

// Times, records and time zones for the tests of pane playback.
#include "record_records.h"

#include <QByteArray>
#include <QDateTime>

#include <ctime>

namespace PlaybackFixture {

inline N_TIME_T At(const QDate& day, int hour, int minute = 0, int second = 0)
{
    return N_TIME_T(QDateTime(day, QTime(hour, minute, second)).toSecsSinceEpoch());
}

inline CRecordBean
Rec(N_TIME_T begin, N_TIME_T end, CHN_ID channel = 0, int source = REC_SRC_CENTER)
{
    CRecordBean r;
    r.chnId = channel;
    r.beginTime = begin;
    r.endTime = end;
    r.recordSrc = source;
    return r;
}

inline CPlaybackTagInfo Tag(const char* id, N_TIME_T time, CHN_ID channel = 0)
{
    CPlaybackTagInfo t;
    t.chnId = channel;
    t.tagId = id;
    t.tagTime = time;
    return t;
}

// Local time follows TZ from here on (the tests start in UTC).
inline void UseZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace PlaybackFixture
