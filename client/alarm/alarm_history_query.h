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

// The search condition and the page arithmetic of the alarm history.
class AlarmHistoryQuery
{
public:
    static const int kFirstGroupData = 1203;

    static CAlarmQueryCond BuildCond(const AlarmHistoryFilter& filter, int count);

    // At least one page, so an empty result still shows "/1".
    static int PageCount(int total, int perPage);
    // The page the typed text asks for: below 1 or no number gives 1, above the last the last.
    static int ClampPage(const QString& text, int pageCount);
    // The records of a page: start = perPage * (page - 1); the last page takes the rest.
    static void PageSpan(int total, int perPage, int page, int& start, int& count);
};
