#pragma once

#include "svc_types.h"

#include <list>
#include <string>

// People counting: the search condition, one channel's counts, a real-time sample and a
// report row.

// Counting kind 2 is the one every search uses; a cleared condition holds 3.
constexpr int TRAFFIC_KIND_PEOPLE = 2;
constexpr int TRAFFIC_MAX_SLOTS = 60;

// Period types of a search.
enum tagTrafficPeriod {
    TRAFFIC_BY_MINUTE = 0,
    TRAFFIC_BY_HOUR = 1,
    TRAFFIC_BY_DAY = 2,
    TRAFFIC_BY_MONTH = 3,
};

struct CTrafficStatisticsCond
{
    std::list<CHN_ID> chnList;
    int kind = 3;                        // 2 for every search; 3 cleared
    int periodType = 4;                  // tagTrafficPeriod; 4 cleared
    unsigned int beginTime = 0xFFFFFFFF; // seconds since 1970
    unsigned int endTime = 0xFFFFFFFF;   // exclusive

    void Clear() { *this = CTrafficStatisticsCond(); }
    bool operator==(const CTrafficStatisticsCond& o) const
    {
        return chnList == o.chnList && kind == o.kind && periodType == o.periodType &&
               beginTime == o.beginTime && endTime == o.endTime;
    }
};

struct CTrafficStatisticsData
{
    CHN_ID chnId = 0;
    std::string chnName; // UTF-8
    int count = 0;       // the slots the span holds, at most 60; the rest stay 0
    int result = 0;      // 1 counted; 0 for a channel that cannot count
    unsigned int enter[TRAFFIC_MAX_SLOTS] = {};
    unsigned int leave[TRAFFIC_MAX_SLOTS] = {};

    bool operator==(const CTrafficStatisticsData& o) const
    {
        if (chnId != o.chnId || chnName != o.chnName || count != o.count || result != o.result)
            return false;
        for (int i = 0; i < TRAFFIC_MAX_SLOTS; ++i) {
            if (enter[i] != o.enter[i] || leave[i] != o.leave[i])
                return false;
        }
        return true;
    }
};

// One real-time sample: people entered, left and remaining, and the local time it was taken.
struct CPassengerRealData
{
    unsigned int enter = 0;
    unsigned int leave = 0;
    unsigned int remain = 0;
    std::string time; // UTF-8

    bool operator==(const CPassengerRealData& o) const
    {
        return enter == o.enter && leave == o.leave && remain == o.remain && time == o.time;
    }
};

// One row of a counting report, as the table shows it (UTF-8 texts).
struct CPassengerInfo
{
    std::string chnName;
    std::string time;
    std::string enter;
    std::string leave;
    std::string result;

    bool operator==(const CPassengerInfo& o) const
    {
        return chnName == o.chnName && time == o.time && enter == o.enter && leave == o.leave &&
               result == o.result;
    }
};
