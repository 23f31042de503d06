#pragma once

#include "alarm_query_records.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What the History tab's filter controls hold, read once per search.
struct AlarmHistoryFilter
{
    bool sourceOn = false;
    QString source;
    bool typeOn = false;
    qint64 typeData = -1;         // -1: no entry chosen; from 1203 on a group id
    QList<long long> groupTypes;  // the group's types when typeData is a group
    bool subTypeOn = false;
    QList<long long> subTypes;
    bool stateOn = false;
    int state = -1;               // -1: no entry chosen
    bool allLevels = true;
    QList<int> levels;            // the checked levels 0 to 4
    bool timeOn = false;
    QDateTime start;
    QDateTime end;
    bool userOn = false;
    QString user;                 // empty: no entry chosen
};

// The search condition of the alarm history; its pages follow PageMath.
class AlarmHistoryQuery
{
public:
    static const int kFirstGroupData = 1203;

    static CAlarmQueryCond BuildCond(const AlarmHistoryFilter& filter, int count);
};
