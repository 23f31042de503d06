#pragma once

#include <QMetaType>

#include <list>
#include <string>

// One filter of a stored-alarm search. Keys: 1 time (epoch seconds), 2 type, 3 source name,
// 4 level, 5 acknowledge state, 6 acknowledging user, 10 sub type. Ops: 0 "=", 3 ">=",
// 4 "<=", 5 "contains" (literally), 9 "in the comma list"; (1, 7, "") orders newest first.
struct CAlarmQueryCondItem
{
    int key = 0;
    int op = 0;
    std::string value; // UTF-8; numbers in decimal, lists joined with ","

    bool operator==(const CAlarmQueryCondItem& o) const
    {
        return key == o.key && op == o.op && value == o.value;
    }
};

struct CAlarmQueryCond
{
    int count = 0;  // records asked for
    int offset = 0; // index of the first of them
    std::list<CAlarmQueryCondItem> items;
};

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(CAlarmQueryCondItem)
Q_DECLARE_METATYPE(CAlarmQueryCond)
