#pragma once

// Alarms for the alarm list tests, raised through the library as the site raises them.
#include "svc_test_control.h"

#include <QCoreApplication>
#include <QDateTime>

namespace AlarmFixture {

inline CAlarmBean Alarm(long long id, const QString& time, int level = 0, int type = 501)
{
    CAlarmBean a;
    a.alarmId = id;
    a.alarmType = type;
    a.sourceId = (4LL << 32) | 2;
    a.sourceName = "Lobby 大堂";
    a.alarmTime = time.toStdString();
    a.level = level;
    return a;
}

// "yyyy-MM-dd HH:mm:ss" of 2024-05-01 08:00:00 plus the seconds.
inline QString TimeAt(int secs)
{
    return QDateTime(QDate(2024, 5, 1), QTime(8, 0)).addSecs(secs).toString(
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Raised on the dispatcher thread; the queued copies reach the UI thread.
inline void Raise(const CAlarmBean& alarm)
{
    SvcTest::InjectAlarm(alarm);
}

inline void Deliver()
{
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
}

} // namespace AlarmFixture
