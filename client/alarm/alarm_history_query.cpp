/*
 * Alarm history search filters are turned into a query condition, one key, operator and value item
 * per active filter. Filters that are off or empty add nothing.
 */
#include "alarm_history_query.h"


#include <QStringList>

#include <algorithm>

namespace {

template<class T> std::string AlarmHistoryJoined(const QList<T>& values)
{
    QStringList parts;
    for (const T& v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(',')).toStdString();
}

} // namespace

CAlarmQueryCond AlarmHistoryQuery::BuildCond(const AlarmHistoryFilter& f, int count)
{
    CAlarmQueryCond cond;
    auto add = [&cond](int key, int op, const std::string& value) {
        cond.items.push_back({key, op, value});
    };
    if (f.sourceOn && !f.source.isEmpty())
        add(3, 5, f.source.toUtf8().toStdString());
    if (f.typeOn && f.typeData >= 0) {
        // A type below kFirstGroupData is sent alone; a larger value stands for a group, whose
        // type list is sent instead.
        add(2, 9, f.typeData < kFirstGroupData ? std::to_string(f.typeData)
                                               : AlarmHistoryJoined(f.groupTypes));
    }
    if (f.subTypeOn && !f.subTypes.isEmpty())
        add(10, 9, AlarmHistoryJoined(f.subTypes));
    if (f.stateOn && f.state >= 0)
        add(5, 0, std::to_string(f.state));
    if (!f.allLevels) {
        QList<int> levels = f.levels;
        // Sorting then removing duplicates sends each level once in ascending order: {2, 1, 2}
        // becomes "1,2".
        std::sort(levels.begin(), levels.end());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        add(4, 9, AlarmHistoryJoined(levels));
    }
    if (f.timeOn) {
        add(1, 3, std::to_string(f.start.toSecsSinceEpoch()));
        add(1, 4, std::to_string(f.end.toSecsSinceEpoch()));
    }
    if (f.userOn && !f.user.isEmpty())
        add(6, 0, f.user.toUtf8().toStdString());
    // This item, with key 1 and an empty value, is added on every call, whatever the filter.
    add(1, 7, std::string());
    cond.count = count;
    // Every condition starts at the first record, and count comes from the caller.
    cond.offset = 0;
    return cond;
}

