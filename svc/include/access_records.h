#pragma once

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
