#pragma once

#include "svc_types.h"

#include <string>
#include <vector>

// Event type of group 0: organisations, devices, channels or logic groups changed.
constexpr int EVT_DEVICE_TREE_CHANGED = 35;
// Event type of group 0: the channels of a favourites folder changed.
constexpr int EVT_FAVORITES_CHANGED = 36;

// An alarm as the library reports it.
struct CAlarmBean
{
    long long alarmId = 0;
    int alarmType = 0;
    int alarmSubType = -1;
    long long sourceId = 0;   // a channel id, or a value whose low 32 bits are the device id
    std::string sourceName;   // UTF-8
    std::string alarmTime;    // "yyyy-MM-dd hh:mm:ss"
    int level = 0;
    int state = 0;

    bool operator==(const CAlarmBean& o) const
    {
        return alarmId == o.alarmId && alarmType == o.alarmType && alarmSubType == o.alarmSubType
               && sourceId == o.sourceId && sourceName == o.sourceName
               && alarmTime == o.alarmTime && level == o.level && state == o.state;
    }
};

// An event of the library: its type and payload. The whole payload is held by value,
// so a copy of the record is a copy of everything it carries.
struct CEventBean
{
    int eventType = 0;
    long long lParam1 = 0;           // first payload field (an id, a reason, ...)
    long long lParam2 = 0;           // second payload field (an error code, ...)
    std::string strParam;            // a text payload (UTF-8)
    std::vector<std::string> texts;  // a list payload (UTF-8)
    CAlarmBean alarm;                // an alarm payload

    bool operator==(const CEventBean& o) const
    {
        return eventType == o.eventType && lParam1 == o.lParam1 && lParam2 == o.lParam2
               && strParam == o.strParam && texts == o.texts && alarm == o.alarm;
    }
};
