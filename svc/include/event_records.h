#pragma once

#include "alarm_plan_records.h"
#include "batch_records.h"
#include "face_records.h"
#include "svc_types.h"
#include "vehicle_records.h"

#include <list>
#include <string>
#include <vector>

// Event type of group 0: a device's status changed; lParam1 the device, lParam2 the status.
constexpr int EVT_DEVICE_STATUS = 0;
// Event type of group 0: devices were added, changed or deleted; a device that left the site
// is told by one event each, lParam1 the device and lParam2 1.
constexpr int EVT_DEVICE_LIST_CHANGED = 34;
// Event type of group 0: the lists of the cloud account (MyCloudLogin) changed.
constexpr int EVT_CLOUD_LISTS_CHANGED = 2;
// Event type of group 0: no further channel may be bound.
constexpr int EVT_CHANNELS_FULL = 94;
// Event type of group 0: organisations, devices, channels or logic groups changed.
constexpr int EVT_DEVICE_TREE_CHANGED = 35;
// Event type of group 0: the channels of a favourites folder changed.
constexpr int EVT_FAVORITES_CHANGED = 36;
// Event type of group 1: the device of a broadcast member changed state; lParam1 the member
// channel, lParam2 its result now (0, 2005, 2020).
constexpr int EVT_BROADCAST_MEMBER_CHANGED = 39;
// Event type of group 0: the alarm linkage of the source lParam1 changed.
constexpr int EVT_ALARM_LINK_CHANGED = 38;
// Alarm linkage failures (group 5): lParam1 the device id, lParam2 the error code.
constexpr int EVT_LINK_PRESET_FAILED = 13;
constexpr int EVT_LINK_ALARM_OUT_FAILED = 14;
// An alarm with linked sound (group 22): alarm, and texts the sound texts in linkage order.
constexpr int EVT_LINK_SOUND = 43;
// An alarm with live-view linkage (group 4): alarm, and liveLinks in linkage order.
constexpr int EVT_ALARM_LIVE_VIEW = 42;
// An alarm to be mailed (group 6): alarmTrap.
constexpr int EVT_ALARM_MAIL = 9;
// A service error to show (group 3): lParam2 the error code.
constexpr int EVT_SERVICE_ERROR = 91;
// Event type of group 2: decoding devices were added, removed or changed (state, the walls
// they can carry).
constexpr int EVT_DECODER_CHANGED = 40;
// Event type of group 2: the decoding outputs of a decoder changed (their output modes).
constexpr int EVT_DECODE_OUTPUT_CHANGED = 41;
// Play events of a window handle (group 13). 62 and 63 carry the handle in lParam1, 64 and 65
// in lParam3.
constexpr int EVT_PLAY_STATUS = 62;          // the handle's play status changed
constexpr int EVT_PLAY_ERROR = 63;           // a play failed; lParam2 the error code
constexpr int EVT_PLAY_CHANNEL_CHANGED = 64; // the played channel changed; lParam1 the channel
constexpr int EVT_PLAY_EVENT = 65;           // lParam1 the kind (PLAY_EVENT_...)
constexpr long long PLAY_EVENT_END = 1;      // the recordings or the file ended; play stopped
// PTZ patrol events (group 16), the channel in lParam1: 75 a patrol started or stopped, 76 a
// track recording started or stopped.
constexpr int EVT_PTZ_CRUISE = 75;
constexpr int EVT_PTZ_TRACK_RECORD = 76;
// Wall events. Group 2: 24 a channel for the alarm window (the channel's low 32 bits in
// lParam1, its high 32 bits in lParam2); 44 a wall changed (lParam1 the wall id, lParam2 the
// WALL_OP_...). Group 7: 45 the scene list of the wall lParam1 changed; 46 scenes switched,
// 47 windows and 48 LED text windows changed (items, lParam2 the operation); 50 the alarm
// window gives back what it showed.
constexpr int EVT_WALL_ALARM_CHANNEL = 24;
constexpr int EVT_WALL_CHANGED = 44;
constexpr int EVT_WALL_SCENE_LIST_CHANGED = 45;
constexpr int EVT_WALL_SCENE_SWITCHED = 46;
constexpr int EVT_WALL_WND_CHANGED = 47;
constexpr int EVT_WALL_LED_CHANGED = 48;
constexpr int EVT_WALL_ALARM_RESTORE = 50;
constexpr long long WALL_OP_ADDED = 0;
constexpr long long WALL_OP_DELETED = 1;
constexpr long long WALL_OP_MODIFIED = 2;
// Map events, group 9: 53 a map's elements changed (lParam1 the map, 0 for the root maps;
// lParam2 1 when the map is to be loaded anew from its fit); 54 the alarms of placed channels
// changed; 58 the list of maps changed.
constexpr int EVT_EMAP_CHANGED = 53;
constexpr int EVT_EMAP_ALARM = 54;
constexpr int EVT_EMAP_LIST_CHANGED = 58;
// Event type of group 10: views were added, changed or deleted.
constexpr int EVT_VIEW_CHANGED = 59;
// Event type of group 11: sequence resources were added, changed, enabled or deleted.
constexpr int EVT_SEQUENCE_CHANGED = 60;
// Event types of group 12: alarm plans added or deleted (70), changed or enabled (71);
// alarm-to-wall tasks changed (72).
constexpr int EVT_ALARM_PLAN_ADDED = 70;
constexpr int EVT_ALARM_PLAN_CHANGED = 71;
constexpr int EVT_ALARM_TASK_CHANGED = 72;
// A local recording was saved (group 14): strParam the path, lParam1 the handle, lParam2 0,
// or the code of a recording that failed (20: it ended before its first frame, no file is
// left), lParam3 the kind (0 a local recording).
constexpr int EVT_LOCAL_RECORD_SAVED = 67;
// A central recording ended (group 14), by a stop or the camera going offline: lParam1 the
// handle, lParam2 the channel.
constexpr int EVT_CENTRAL_RECORD_STOPPED = 68;
// Event type of group 15: a batch task changed; lParam2 is the kind, lParam1 the task id.
constexpr int EVT_BATCH_TASK = 69;
constexpr long long TASK_KIND_DOWNLOAD = 1;      // payload downloadTask
constexpr long long TASK_KIND_RECPLAN_BATCH = 2; // lParam1 the batch; payload deviceIds
constexpr long long TASK_KIND_SUB_RECPLAN = 3;   // payload subRecplan

// Face events. Groups 19 and 21: 79 libraries changed (lParam1 the library, lParam2
// FACE_LIB_REMOVED when it was removed). Group 19: 80 custom attributes changed; 81 members
// changed (faceLibIds the libraries, lParam2 their count). Group 21: 82 monitoring tasks
// changed. Group 20: 83 a capture (faceSnap), 84 an alarm (faceAlarm).
constexpr int EVT_FACE_LIB_CHANGED = 79;
constexpr int EVT_FACE_PROPERTY_CHANGED = 80;
constexpr int EVT_FACE_MEMBERS_CHANGED = 81;
constexpr int EVT_FACE_TASK_CHANGED = 82;
constexpr int EVT_FACE_CAPTURE = 83;
constexpr int EVT_FACE_ALARM = 84;
constexpr long long FACE_LIB_CHANGED = 0;
constexpr long long FACE_LIB_REMOVED = 1;

// Vehicle events. Group 24: 85 a plate capture or vehicle alarm of a channel subscribed for
// vehicles (vehicleRecord). Group 25: 86 the monitoring tasks changed.
constexpr int EVT_VEHICLE_CAPTURE = 85;
constexpr int EVT_VEHICLE_TASK_CHANGED = 86;

// Access control persons, group 17: 77 persons changed (lParam2 the WALL_OP_... operation,
// items one per person, its id the person id); 78 the cards of the person lParam1 changed
// (the person also as the one item).
constexpr int EVT_ACS_PERSON_CHANGED = 77;
constexpr int EVT_ACS_PERSON_CARD_CHANGED = 78;
// Doors and alarm points, group 17: a command changed their state; lParam1 the channel type
// (CHN_DOOR or CHN_ALARM_POINT), lParam2 the state they now have, one item per channel, its
// id the channel id.
constexpr int EVT_ACCESS_POINT_STATE = 87;

// An alarm as the library reports it.
// The alarm type of a manual alarm an operator raises on a channel.
constexpr int kManualAlarmType = 1200;

struct CAlarmBean
{
    long long alarmId = 0;
    int alarmType = 0;
    int alarmSubType = -1;
    long long sourceId = 0;   // a channel id, or a value whose low 32 bits are the device id
    std::string sourceName;   // UTF-8
    std::string alarmTime;    // "yyyy-MM-dd hh:mm:ss"
    int level = 0;
    int state = 0;            // non-zero: acknowledged
    std::string ackUser;      // UTF-8, who acknowledged
    std::string ackTime;      // "yyyy-MM-dd HH:mm:ss"
    std::string remarks;      // UTF-8, given when acknowledging

    bool operator==(const CAlarmBean& o) const
    {
        return alarmId == o.alarmId && alarmType == o.alarmType && alarmSubType == o.alarmSubType
               && sourceId == o.sourceId && sourceName == o.sourceName
               && alarmTime == o.alarmTime && level == o.level && state == o.state
               && ackUser == o.ackUser && ackTime == o.ackTime && remarks == o.remarks;
    }
};

// An alarm as the mail of its linkage needs it; texts[3] is the alarm time.
struct CAlarmTrapBean
{
    long long m_llTrapId = 0;
    long long m_llDevId = 0;
    int m_nAlarmType = 0;
    int m_nAlarmLevel = 0;
    std::string m_strText[5];

    bool operator==(const CAlarmTrapBean& o) const
    {
        bool same = m_llTrapId == o.m_llTrapId && m_llDevId == o.m_llDevId
                    && m_nAlarmType == o.m_nAlarmType && m_nAlarmLevel == o.m_nAlarmLevel;
        for (int i = 0; same && i < 5; ++i)
            same = m_strText[i] == o.m_strText[i];
        return same;
    }
};

// One item of an event's value list: for the wall events 46 to 48 the wall id (46), window id
// (47) or LED id (48), then the wall id (47, 48; 0 matches every wall).
struct CEventValueItem
{
    long long id = 0;
    long long wallId = 0;
    long long value = 0;

    bool operator==(const CEventValueItem& o) const
    {
        return id == o.id && wallId == o.wallId && value == o.value;
    }
};

// One picture that an alarm's linkage captured: its address for AlarmSaveSnapshotFile.
struct CAlarmSnapshotPic
{
    std::string url;
};

// An event of the library: its type and payload. The whole payload is held by value,
// so a copy of the record is a copy of everything it carries.
struct CEventBean
{
    int eventType = 0;
    long long lParam1 = 0;           // first payload field (an id, a reason, ...)
    long long lParam2 = 0;           // second payload field (an error code, ...)
    long long lParam3 = 0;           // third payload field (a window handle, a kind, ...)
    std::string strParam;            // a text payload (UTF-8)
    std::vector<std::string> texts;  // a list payload (UTF-8)
    CAlarmBean alarm;                // an alarm payload
    CDownloadTaskBean downloadTask;  // a download task payload
    std::vector<CEventValueItem> items; // a value list payload
    std::list<CLinkLiveBean> liveLinks; // live-view actions of an alarm
    CAlarmTrapBean alarmTrap;           // an alarm to mail
    std::list<long long> deviceIds;  // a device list payload
    CNewSubRecplanBean subRecplan;   // one device's result of a batch
    std::list<long long> faceLibIds; // the face libraries whose members changed (81)
    CFaceSnapLogInfo faceSnap;       // a face capture (83)
    CFaceAlarmLogInfo faceAlarm;     // a face alarm (84)
    CVehicleRecordLogInfo vehicleRecord; // a plate capture or vehicle alarm (85)

    bool operator==(const CEventBean& o) const
    {
        return eventType == o.eventType && lParam1 == o.lParam1 && lParam2 == o.lParam2
               && lParam3 == o.lParam3 && strParam == o.strParam && texts == o.texts && alarm == o.alarm
               && downloadTask == o.downloadTask && items == o.items
               && liveLinks == o.liveLinks && alarmTrap == o.alarmTrap && deviceIds == o.deviceIds
               && subRecplan == o.subRecplan && faceLibIds == o.faceLibIds
               && faceSnap == o.faceSnap && faceAlarm == o.faceAlarm
               && vehicleRecord == o.vehicleRecord;
    }
};
