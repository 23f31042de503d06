#pragma once

#include <list>
#include <string>

// What DoorSetCommand does with the doors.
enum tagDoorAction : int {
    DOOR_ACTION_OPEN = 0,
    DOOR_ACTION_CLOSE = 1,
};

// What AlarmPointSetCommand does with the alarm points: arm and disarm act on partitions,
// bypass and unbypass on zones.
enum tagAlarmPointAction : int {
    ALARM_POINT_ARM = 0,
    ALARM_POINT_DISARM = 1,
    ALARM_POINT_BYPASS = 2,
    ALARM_POINT_UNBYPASS = 3,
};

// CChannelBean::doorState of a door.
enum tagDoorState : int {
    DOOR_STATE_OPEN = 0,
    DOOR_STATE_CLOSED = 1,
};

// CChannelBean::alarmPointState of an alarm point.
enum tagAlarmPointState : int {
    ALARM_POINT_ARMED = 0,
    ALARM_POINT_DISARMED = 1,
    ALARM_POINT_BYPASSED = 2,
    ALARM_POINT_UNBYPASSED = 3,
};

// A person of the access control system. Texts are UTF-8; the edits of the person dialog
// bound them (kAcsPersonTextMax, kAcsPersonRemarksMax characters).
struct CAcsPerson
{
    long long id = -1;
    std::string name;
    int gender = 1; // 0 female, any other value male
    std::string idNumber;
    std::string phoneNumber;
    std::string company;
    std::string department;
    std::string remarks;

    bool operator==(const CAcsPerson& o) const
    {
        return id == o.id && name == o.name && gender == o.gender && idNumber == o.idNumber
               && phoneNumber == o.phoneNumber && company == o.company
               && department == o.department && remarks == o.remarks;
    }
    bool operator!=(const CAcsPerson& o) const { return !(*this == o); }
};

// A card of a person; its number is unique on the site.
struct CAcsPersonCard
{
    long long id = -1;
    std::string cardNumber; // UTF-8

    bool operator==(const CAcsPersonCard& o) const
    {
        return id == o.id && cardNumber == o.cardNumber;
    }
};

// What ACSPersonCtrl does with the record.
enum tagACSPersonType : int {
    ACS_PERSON_QUERY = 0,
    ACS_PERSON_ADD = 1,
    ACS_PERSON_MODIFY = 2,
};

constexpr int kAcsPersonTextMax = 20;    // name, ID number, phone, company, department, card
constexpr int kAcsPersonRemarksMax = 40;

// One condition of a door event search: field 0 person name, 1 door name, 2 event time,
// 3 card number; operator 3 the event time at least, 4 at most (decimal seconds since the
// epoch), 5 the text contains the value, ignoring case (UTF-8, taken literally).
struct CAcsLogQueryCond
{
    int field = 0;
    int op = 0;
    std::string value;

    bool operator==(const CAcsLogQueryCond& o) const
    {
        return field == o.field && op == o.op && value == o.value;
    }
};

// A door event search: at most count records from the index start (0 the newest match),
// the conditions in the order added, condCount of them.
struct CAcsLogQueryInfo
{
    int count = 0;
    int start = 0;
    int condCount = 0;
    std::list<CAcsLogQueryCond> conds;
};

// One door event. Texts are UTF-8.
struct CAcsLog
{
    unsigned int eventCode = 0; // the door's alarm sub type (100400 to 100999)
    int eventTime = 0;          // seconds since the epoch
    std::string doorName;
    std::string doorNo;
    std::string cardNo;
    std::string personName;
    std::string telephone;
    std::string department;
    std::string company;
    std::string authPeriod;
    std::string authLocks;

    bool operator==(const CAcsLog& o) const
    {
        return eventCode == o.eventCode && eventTime == o.eventTime && doorName == o.doorName
               && doorNo == o.doorNo && cardNo == o.cardNo && personName == o.personName
               && telephone == o.telephone && department == o.department
               && company == o.company && authPeriod == o.authPeriod
               && authLocks == o.authLocks;
    }
};
