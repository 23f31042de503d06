<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>ALarmHistoryModelEx</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ALarmRecordHistoryDetailInfoDlg</name>
    <message>
        <source>Alarm Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ALarmRecordModelEx</name>
    <message>
        <source>√</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device is offline.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No recording found within the specified period of time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is disconnected from the network.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mobile APP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Built on %2 %3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AccessCtrlCardDlg</name>
    <message>
        <source>Add Card</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Card Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the card number.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AccessCtrlChnForm</name>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Door</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close Door</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AccessCtrlForm</name>
    <message>
        <source>Manual Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Entry/Exit Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Personnel Management</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AccessCtrlPersonDlg</name>
    <message>
        <source>Personal Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Phone Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AccessCtrlPersonForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Assign Access Cards</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Assign</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Card Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AccessCtrlRcdForm</name>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 3 months</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Card Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Per Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Record(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>/ %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Period:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Locks:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Person Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Telephone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Authorization</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AcsLogExport</name>
    <message>
        <source>No record(s).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Log File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Entry/exit records exported successfully.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AcsPersonModelEx</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Phone Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ActionManager</name>
    <message>
        <source>Stretch</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Ratio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continuous Snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Local Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Central Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Window Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fisheye Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instant Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Client Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Clipping</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Clipping</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play To Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VCA Rule</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play Local Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manual Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sub</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AddAlarmSourceDlg</name>
    <message>
        <source>Select Camera/Device to Link</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AddChannelDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Channels</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up to %1 channels are allowed.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AddHolidayDlg</name>
    <message>
        <source>Holiday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Current Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigDialog</name>
    <message>
        <source>Alarm Plan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Basic Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Trigger Actions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please add at least one alarm source.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one time template.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The time template has been deleted.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigForm</name>
    <message>
        <source>Alarm Plan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm to Video Wall Task</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigLinkAction</name>
    <message>
        <source>Trigger Actions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Goto Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm to Video Wall</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigLinkCfg</name>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Input No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Parameters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Trigger Actions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Email Parameters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy To</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>√</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Triggered Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Goto Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>To DX Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings of the current alarm-triggered action have changed. Save the settings?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Second(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Minute</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Minute(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select the alarm-triggered action in row %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Online/Offline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VCA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigLinkInfo</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time Template</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Content</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Expression</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter text or select expression</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Alarm Plan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter alarm plan name.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigLinkLive</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Second(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Minute(s)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigLinkPreset</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigLinkSwitch</name>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigLinkTab</name>
    <message>
        <source>Up to %1 triggered actions are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in one alarm plan.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigLinkWall</name>
    <message>
        <source>Alarm to Video Wall Task</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play Time(s)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigPlan</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleting the plan(s) may affect existing services. Continue?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigPlanModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time Template</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigSource</name>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of selected alarm sources reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigSrcList</name>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigSubType</name>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Alarm Type</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigWall</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleting the task(s) may affect existing services. Continue?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigWallDlg</name>
    <message>
        <source>Alarm to Video Wall Task Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play on Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play on Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a window.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the task name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a video wall.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmConfigWallModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmHostChnForm</name>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unbypass</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmHostForm</name>
    <message>
        <source>Partition</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmHostGroupForm</name>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Arm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disarm</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmInput</name>
    <message>
        <source>Select Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Alarm Input</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>N.O.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>N.C.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Input %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmLevelComboBox</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmLinkDevModelEx</name>
    <message>
        <source>Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmOutCtrlDlg</name>
    <message>
        <source>Alarm Output Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Trigger All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Triggered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cleared</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmRecordConfirmDlg</name>
    <message>
        <source>Acknowledge Alarm </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmRecordForm</name>
    <message>
        <source>Disk Offline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disk Abnormal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Array Back to Normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Array Damaged</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Array Degraded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disk Online</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Online</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Offline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>High Temperature</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Low Temperature</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temperature Alarm Cleared</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Illegal Access</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Network Disconnection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Network Disconnection Cleared</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Conflict</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Motion Detection Started</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Motion Detection Ended</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tampering Detection Started</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tampering Detection Ended</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Lost Started</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Lost Ended</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IPC Online</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IPC Offline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Input Started</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Input Ended</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Access Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Audio Detection Started</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Audio Detection Ended</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Defocus Detection Started</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Defocus Detection Ended</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scene Change Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Recognition Blacklist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Recognition Blacklist Cleared</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Recognition Whitelist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Recognition Whitelist Cleared</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People Gathering</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Object Left Behind</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Tracking</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Tracking Alarm Cleared</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loitering Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Recognition Blacklist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Recognition Blacklist Cleared</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter Area</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leave Area</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Object Removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manual Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Latest Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VCA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>External Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acknowledged</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not Acknowledged</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Seho Emergency Bell</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hitec Emergency Bell</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmRecordHistory</name>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Types</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acknowledge</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Per Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Sub Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one record.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The selected alarm record(s) have been acknowledged.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to acknowledge alarm (the No. %1 alarm record has been acknowledged).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to export alarm record(s).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm record(s) exported successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmRecordLatest</name>
    <message>
        <source>Acknowledge</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmRecordLinkAction</name>
    <message>
        <source>Image</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmRecordLinkPicture</name>
    <message>
        <source>Total 0 image(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Page 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total %1 image(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No image.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmRecordLinkPicturePanel</name>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to save the image.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image saved successfully (%1).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmSrcDevModelEx</name>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmSrcModel</name>
    <message>
        <source>No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmSubType</name>
    <message>
        <source>Alarm Sub Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: Up to %1 alarm sub types are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Access Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of selected alarm sub types reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmSubTypeModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Access Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmTaskPanel</name>
    <message>
        <source>The alarm-to-wall tasks could not be read: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmTypeComboBox</name>
    <message>
        <source>All</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AlarmViewWidget</name>
    <message>
        <source>Alarm Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Linked Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lock Current Live View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lock Layout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Locate on Map</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Triggered Live Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm-triggered View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot locate device on map.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AudioForm</name>
    <message>
        <source>Two-way Audio</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BroadcastForm</name>
    <message>
        <source>Audio Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Broadcast List</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up to %1 channels are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Still processing the request to start audio from %1. Please wait.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Still processing the request to close audio from %1. Please wait.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Stop now?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one audio channel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Broadcast in use</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CDevEncodeCfg</name>
    <message>
        <source>Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2D Noise Reduction</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3D Noise Reduction</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image Rotation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bit Rate(Kbps)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bit Rate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image Quality</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>GOP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Smoothing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kavrel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Third Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OSD</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Overlay Area</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Style</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date Format</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time Format</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count People</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Smart Encoding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Third Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to obtain channel info.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to obtain configurations.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>180%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>90%1 Clockwise</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>90%1 Anti-clockwise</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Media stream not ready.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration Failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IBP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IBBP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Basic Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CBR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VBR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This operation will also disable the third stream. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>X-large</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Overlay OSD Content</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Area%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Overlay Area%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CFisheyeEx</name>
    <message>
        <source>Fisheye Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mount</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ceiling</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Original Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>360° Panoramic + 1PTZ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>180° Panoramic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fisheye + 3PTZ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fisheye + 4PTZ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>360° Panoramic + 6PTZ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fisheye + 8PTZ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Panoramic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Panoramic + 3PTZ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Panoramic + 4PTZ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Panoramic + 8PTZ</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CPassengerModelEx</name>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Statistics Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People Entered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CStatusWindow</name>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh every</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No disk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not formatted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Formatting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sleeping</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Abnormal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disk</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CVideoWidget</name>
    <message>
        <source>Media stream not ready.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CameraInfoModelEx</name>
    <message>
        <source>Keyboard No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ChannelCollectDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Favorites</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ClientStartup</name>
    <message>
        <source>The database in the data folder cannot be opened or created.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The database in the data folder cannot be written: the file or the folder is read-only, or the disk is full.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The database in the data folder is damaged or is not a database.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The data folder was written by a newer version of the client and has been left as it is. Use that version, or another data folder.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The client cannot start. %1
Data folder: %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CloudDevManageModelEx</name>
    <message>
        <source>Added</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cloud Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Local Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CloudDevModelEx</name>
    <message>
        <source>Cloud Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Local Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CloudListActions</name>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to restart the device now?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device is offline.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CollectPanel</name>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>My Favorites</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The level of folders reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The folder already exists. Please try another one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one folder.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The organization contains other organization(s) and cannot be deleted.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CopyAlarmCfgDlg</name>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CopyToDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy To</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CustomCalendar</name>
    <message>
        <source>CustomCalendar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CustomEdit</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+) and dots (.).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+), dots (.) and spaces.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+), dots (.) and at signs (@).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CustomForm</name>
    <message>
        <source>Common</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The Common area is full.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CustomPlotEx</name>
    <message>
        <source>People</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total People Entered: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total People Left: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CustomWall</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The row or column cannot be empty.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CustomerServiceDlg</name>
    <message>
        <source>Customer Service</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Customer Service Hot Line</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Official Account (QQ)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Dealer Official Account</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WeChat</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Technical Support</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tel: 400-000-0001  (workday)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DecoderChnConfig</name>
    <message>
        <source>Video Wall Resolution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Decoder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DecoderDevModelEx</name>
    <message>
        <source>Device Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevBatchResult</name>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevCapacity</name>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevCloud</name>
    <message>
        <source>Login</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cloud Account:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch Account</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevCloudDetail</name>
    <message>
        <source>Device Details</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevCloudInfo</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Register Code</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sync to Cloud</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device name too long.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the register code.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevCloudLogin</name>
    <message>
        <source>Cloud Login</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply for a new account</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Login</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevCloudMine</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TimeSync</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sharing Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>My Cloud Device(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>My Cloud Device(Added %1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device time will sync with your PC. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevCloudMineManage</name>
    <message>
        <source>Add Manage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sharing Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>My Cloud Device(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of cloud devices reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of managed cloud devices reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevCloudShareList</name>
    <message>
        <source>Shared Cloud Device(%1)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevDecoder</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of decoding devices reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevDecoderInfo</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevEncode</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TimeSync</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of encoding devices reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device is offline.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to restart the device now?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device time will sync with your PC. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevEncodeInfo</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adding Mode:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Segment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VornelixDDNS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start IP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End IP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add to Group...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start IP is not a valid host address.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End IP is not a valid host address.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start IP should be less than end IP.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of encoding devices reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevEncodeManageEditDlg</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device name too long.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevManageForm</name>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encoding Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Decoding Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cloud Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Network Keyboard</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevManageGroup</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevModifyIpAddressDlg</name>
    <message>
        <source>Edit Network Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default Gateway</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a valid host IP.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a valid subnet mask address.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The default gateway should be a valid host IP.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevSearchConfig</name>
    <message>
        <source>Device Discovery Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Segment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start IP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End IP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start IP should be less than end IP.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevSearchForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search Config</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Access Web Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add to Group...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Online Device </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select the desired device to add.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevSelectGroupDlg</name>
    <message>
        <source>Select Group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a group.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevStatusText</name>
    <message>
        <source>Online</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Online(server mode)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Online(bind alarm fail)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevStatusViewDelegate</name>
    <message>
        <source>Online</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Dev_AddEncodeInfo</name>
    <message>
        <source>Device Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Please select at least one device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Favorite</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refreshing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>root</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DownloadStart</name>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EncodeDevModelEx</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Version Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EncodeDevStatusModelEx</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disk Status(Free/Total)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No disk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Abnormal(</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Normal(</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ExitDialog</name>
    <message>
        <source>The program has been running!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ExportAlarmRecordThread</name>
    <message>
        <source>Plate Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ExportBRecordThread</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Library Photo</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ExportPassingRecordThread</name>
    <message>
        <source>Plate Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceBlackAlarmRecordModel</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Similarity</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceConfigDlg</name>
    <message>
        <source>Monitoring Task</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Task Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Library</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Valid Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Threshold(%) </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Monitoring Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: Each camera can be used in one monitoring task only, and the camera will restart.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a task name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a library.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm reports when similarity is below the threshold</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm reports when similarity exceeds the threshold</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceConfigForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Task Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one monitoring task.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceCustomProperty</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceCustomPropertyDlg</name>
    <message>
        <source>Custom Attribute</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attribute Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceForm</name>
    <message>
        <source>Attribute1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attribute2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attribute3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attribute4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attribute5</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceImportDlg</name>
    <message>
        <source>Import Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: Make sure each photo is less than 512K, and the file to import complies with the template.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download Template</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Importing data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed Items</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Native Place</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import File(*.csv)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select the file to import.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Closing the page will stop face data import. Continue?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceLibDlg</name>
    <message>
        <source>Face Library</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceLibForm</name>
    <message>
        <source>Blacklist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Whitelist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Custom Attribute</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download Template</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Per Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Passport</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Native Place</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This face library is in use and cannot be edited.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one image.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender (0-Male 1-Female)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of Birth (yyyy/M/d)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID Type (0-ID 1-Passport 2-Driver&apos;s License)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Template File(*.csv)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Template downloaded successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a library.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceLibList</name>
    <message>
        <source>In Use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not In Use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a library.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceLibMemberDlg</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Province</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Passport</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter an ID number.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceLibMemberViewEx</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceLibMemeberModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Native Place</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceLiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshots</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blacklist Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Whitelist Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All Cameras</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Current Camera(s)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceLiveRecordDetail</name>
    <message>
        <source>Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Library Photo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Personal Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Native Place</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceLiveSnapDetail</name>
    <message>
        <source>Snapshot Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FacePicShow</name>
    <message>
        <source>Comparison</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Details</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceRecordBlack</name>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Per Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Alarm Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Records(Blacklist)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Records(*.csv)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceRecordBlackDetail</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Native Place</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ID No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Similarity</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceRecordExportThread</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Image</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceRecordForm</name>
    <message>
        <source>Blacklist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Whitelist</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceRecordPage</name>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export finished.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceRecordPassing</name>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Per Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Pass-Thru Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pass-Thru Records(*.csv)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total 0</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceRecordPassingDetial</name>
    <message>
        <source>Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceRecordWhite</name>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Per Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Alarm Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Records(Whitelist)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Records(*.csv)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceRecordWhiteDetail</name>
    <message>
        <source>Snapshot Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceShowPictrueWdt</name>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FaceWhiteAlarmRecordModel</name>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileTreeModel</name>
    <message>
        <source>Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileTreeViewEx</name>
    <message>
        <source>Download</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileTreeViewHeader</name>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time Span</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording Type</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>All current recording download task(s) will stop. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All current recording download task(s) will be stopped. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to trigger alarm output of %1(%2).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to go to the alarm-triggered preset of %1(%2).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FramePop</name>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Link Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Latest Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FrameStatue</name>
    <message>
        <source>Latest Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Task Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FrameTitle</name>
    <message>
        <source>System Menu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch User</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User Manual</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Video Management Software</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open user manual. Please check PDF tools.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GroupDevModelEx</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GroupImport</name>
    <message>
        <source>Import Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encoding Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import Selected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a group.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Imported successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GroupInfo</name>
    <message>
        <source>Group Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The name too long.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GroupShowDev</name>
    <message>
        <source>Import Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a record.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleting a device may affect existing services. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to restart the device now?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>Clear History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>IdTablePage</name>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ImageEnhance</name>
    <message>
        <source>Video Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ImportBackground</name>
    <message>
        <source>Please select a valid file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import finished.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to parse image.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>IntercomForm</name>
    <message>
        <source>Audio Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Broadcast is in use. Stop now?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-way audio in use</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>IntercomPlayCtrl</name>
    <message>
        <source>Stop Two-way Audio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Voice Broadcast</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Voice Broadcast</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn MIC On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn MIC Off</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>KeyboardCamModifyDlg</name>
    <message>
        <source>Keyboard No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit Item</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a keyboard number.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The keyboard number already exists. Please try again.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>KeyboardCameraCfg</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Relation</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>KeyboardStreams</name>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Third Stream</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>KeyboardTableCfg</name>
    <message>
        <source>Please select an item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>KeyboardXWWallCfg</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DX Video Wall Relation</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>KeyboardXWWallModDlg</name>
    <message>
        <source>Keyboard No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DX Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit Item</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please input a keyboard number.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The keyboard number already exists. Please try again.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Keyboard_Device_Dlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Item</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select a camera.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Keyboard_XWWall_Dlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Item</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a DX video wall.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LiveAddPreset</name>
    <message>
        <source>Add Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preset number ranges from 1 to 255.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the preset name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The preset name already exists. Please try another one.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View saved successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Central recording stopped.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording succeeded (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no video arrived before it ended.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording failed: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LivePatrolRoute</name>
    <message>
        <source>Add Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Route Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Route Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tip: When the mouse pointer has changed the shape, you may click or hold down the button to rotate the camera.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Go to Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pause(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up to 32 presets are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The preset cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot preview or save settings during a patrol or when a patrol route is being recorded.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the route number.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The route number already exists. Please try another one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the route name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The route name already exists. Please try another one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A patrol route must include at least two presets.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Preview</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LivePlayCtrl</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LiveVideoChnPanel</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Info</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LiveWatchDlg</name>
    <message>
        <source>Auto Guard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Idle State(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recorded Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please set preset(s) first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please set preset patrol or recorded patrol first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the idle state time.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LogDetailInfoDlg</name>
    <message>
        <source>Log Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Log Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LogForm</name>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Per Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Login/Logout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Playing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Log Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-map</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Succeeded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a record.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Logs exported successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to export logs.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Log Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Log Description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User %1 %2, operation result: succeeded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User %1 %2, operation result: failed, reason:%3(%4)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LogicDevicePanel</name>
    <message>
        <source>Group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LoginCloudDevice</name>
    <message>
        <source>Select Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one VMS device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Network Detect</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NAT Type: Unidentified</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, no firewall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NAT Type: UDP blocked</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NAT Type: Full cone NAT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NAT Type: Restricted cone NAT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NAT Type: Port restricted cone NAT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NAT Type: Symmetric NAT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, symmetric UDP firewall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cloud Account</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detecting... Please wait.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Current Server:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your permission has been changed. Please log in again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User information changed. Please log in again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Server is restarting. Please log in again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disconnected from server. Please log in again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User role has been changed. Please log in again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The relevant organization(s) assigned to your role(s) has changed. Please log in again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>An alarm subscription exception has occurred. Please log in again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Login</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LoginLowerVerDlg</name>
    <message>
        <source>Version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Click Continue to ignore and continue to log in.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Click Cancel to quit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Click Download to get a lower version of client software that matches the current VMS device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A new VMS version (%1) is available. Please upgrade.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LoginVerDlg</name>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download To</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A new version (%1) of client software is available. Please download and install.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You have no write permission to the directory. Please choose a different path.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to download.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ManualSnap</name>
    <message>
        <source>Manual Snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save Selected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ManualSnapItem</name>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to save the picture to %1.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapForm</name>
    <message>
        <source>Map</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit Map</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Picture Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Hot Zone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Access Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The channel is not added on any map.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapGraphicsItem</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Alarm Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up to %1 channels of live video are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is disconnected from the network.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapPicAdd</name>
    <message>
        <source>Add Picture</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapPicDlg</name>
    <message>
        <source>Picture Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one picture.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleting the picture will remove all related maps. Continue?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapPicManage</name>
    <message>
        <source>Choose Map</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Oversize file. Please use image under 20 M.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to load the image (insufficient memory).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The picture is too large. Please use an image of at most 64 megapixels.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapPlaybackDlg</name>
    <message>
        <source>Playback</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapPointEdit</name>
    <message>
        <source>Green</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Link Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hot Spot Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the hot spot name.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapRelation</name>
    <message>
        <source>Map Resources</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Locate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a map first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleting the map will remove all items on it. Continue?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapSelList</name>
    <message>
        <source>Live View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapTreeWdt</name>
    <message>
        <source>Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Access Control</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Add Map</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to load the image (insufficient memory).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No parent map.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select the hot spot(s) where an alarm is being reported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm cleared successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The channel is not added on any map.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up to %1 channels of live video are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up to seven layers of maps are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one hot zone or spot.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at lease one hot zone or spot.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The channel already exists on the map.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MapZoneEdit</name>
    <message>
        <source>Map Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Icon Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Map</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the map name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a picture.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to load the image (insufficient memory).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ModuleBtn</name>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View live video and manage live view.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search for and play back recordings.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-map</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add, edit and delete e-maps.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DX Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use and configure the video wall.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add, edit and delete views.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configure arming schedules and actions to trigger.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View alarms in real time when any exception occurs.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Client Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configure PC client system parameters.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add, edit and delete sequence resource.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-way audio and broadcast.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People Counting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count people that entered/left during a certain period.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add, edit, delete and configure devices.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add, edit, delete and configure PC client user rights.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configure recording schedules.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View and export user operation logs.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live View(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Access Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Host</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Plan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Recognition</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MsgModel</name>
    <message>
        <source>Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Msg</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MulitLineEdit</name>
    <message>
        <source>%1 to %2 characters</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MultiDownloadWindow</name>
    <message>
        <source>Recording Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording Type:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Tag</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Lock</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download Speed:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Top Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>High Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Normal Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remaining disk space:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total Length</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tag Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up to %1 video channels are allowed at a time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select video channels.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No recording.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switching the source will clear current search results. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please search first.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MultiSeqEditDlg</name>
    <message>
        <source>Sequence Display Interval(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MyMessagBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NotAvailableLabel</name>
    <message>
        <source>This page is not available yet.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>OnLineDevModelEx</name>
    <message>
        <source>IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Version Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PassengerForm</name>
    <message>
        <source>Realtime Statistics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report Statistics</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PassengerProgress</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PassengerReal</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto refresh frequency</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People Remaining</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People Entered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PassengerRealPlayCtrl</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PassengerReport</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Counting Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch to line chart</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch to bar chart</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People Entered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Minute</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Hour</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Day</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Month</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one video channel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The counting time should not exceed 60 time units (min/hour/day/month).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Succeeded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People counting statistics exported successfully.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PatrolDlg</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interval(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sequence Resource Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Sequence Resource</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of selected video channels reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter sequence resource name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please add at least one video channel.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PatrolForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PatrolList</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sub</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a stream type.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PatrolModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PatrolPanel</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play on Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play on Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one sequence resource.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PlayBackForm</name>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter Keywords</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switching the source will clear current search results. Continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select video channels.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Up to %1 video channels are allowed at a time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PlayBackTimelineForm</name>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VCA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Smart</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PlaySelectStream</name>
    <message>
        <source>Select Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a stream.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PlaybackCustomTag</name>
    <message>
        <source>Tag time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Tag</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the tag name.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PlaybackLockDetail</name>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A maximum of 24 hours is allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The minimum recording length is 10 seconds.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PlaybackLockFile</name>
    <message>
        <source>Unlock</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PlaybackPlayctrl</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Locking</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default Tag</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Custom Tag</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Motion Detection: Draw Area</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Motion Detection: Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Normal Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rewind by Frame</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Forward by Frame</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Motion Detection: Finish Drawing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Locking</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PlaybackRightPanel</name>
    <message>
        <source>Recordings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Locked Recordings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PlaybackTagView</name>
    <message>
        <source>Please select a tag.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PointCtrlForm</name>
    <message>
        <source>Open</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Door</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close Door</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bypassed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unbypassed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unbypass</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Armed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disarmed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Arm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PopAlarmList</name>
    <message>
        <source>Alarm Time: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Source: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Type: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Level: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PopInfo</name>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View Task</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PrivilegeModel</name>
    <message>
        <source>User Permissions</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Center</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RcdModelEx</name>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Door No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Card Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Phone Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Authorization</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RcdTypeComboBox</name>
    <message>
        <source>Normal Recording Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Smart Recording Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event Recording Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VCA Recording Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Audio Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Face Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Defocus Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scene Change</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Tracking</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecPlanCopyTo</name>
    <message>
        <source>Please select a record.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecPlanEdit</name>
    <message>
        <source>Template</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit Template</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Plan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All Day</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Work Day</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Template %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The date already exists.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecPlanForm</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy To</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecPlanTableViewEx</name>
    <message>
        <source>Monday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A maximum of 8 time periods is allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select related patrol resource for %1.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecPlanTemplateRename</name>
    <message>
        <source>Rename Template</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecPlanTimeSection</name>
    <message>
        <source>Copy To:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time of the %1 time period should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The %1 time period and the %2 time period overlap.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecordCut</name>
    <message>
        <source>Clip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecordDownload</name>
    <message>
        <source>Download Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Tag</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>By Lock</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Top Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>High Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Normal Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remaining disk space</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total Length</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tag Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RecordDownloadDelegate</name>
    <message>
        <source>Downloading</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SearchEdit</name>
    <message>
        <source>Enter Keywords</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SearchEditBox</name>
    <message>
        <source>Enter Keywords</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Enter Keywords</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SoundTextEdit</name>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigAlarm</name>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TTS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Local Sound</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Playback After(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Playback Before(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tampering Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Offline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Other Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Repeat Times</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Alarm Sound</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Audio File</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigAudio</name>
    <message>
        <source>Audio Compression</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sampling Rate(KHz)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>G.711U</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>G.711A</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>AAC-LC</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigDlg</name>
    <message>
        <source>Client Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigFolder</name>
    <message>
        <source>The path is too long. Please select a valid one.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigLog</name>
    <message>
        <source>Save Operation Log For</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save Alarm Log For</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>10 Days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>30 Days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>60 Days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Permanent</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigMail</name>
    <message>
        <source>SMTP Server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipient1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipient2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipient3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Send Test Email</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable TLS/SSL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Server Authentication</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the SMTP server address.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the recipient&apos;s address.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This is a test mail.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to send mail to [%1].(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Successfully sent mail to [%1].</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigPage</name>
    <message>
        <source>System configurations saved successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Client configurations saved successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to save system configurations.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to save client configurations.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigPic</name>
    <message>
        <source>Snapshot Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continuous Snapshot Interval</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continuous Snapshots</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot Format</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>BMP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image Save Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 pcs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigRec</name>
    <message>
        <source>Local Recording Format</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Downloaded Recording Format</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Local Recording Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Downloaded Recording Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigSerial</name>
    <message>
        <source>Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Baud Rate(bit/s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keyboard Protocol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>COM1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>COM2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>COM3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pelco-P</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LC-K</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigService</name>
    <message>
        <source>Interval</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Auto Time Sync</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>5 Minutes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>15 Minutes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>30 Minutes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 Hour</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2 Hours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>4 Hours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>8 Hours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>12 Hours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>24 Hours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device time will sync with your PC. Continue?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigStart</name>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Auto Login to %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Auto Login to Windows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SysConfigVideo</name>
    <message>
        <source>Processing Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream Transmission Protocol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream Transmission Policy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: The changed Display Mode takes effect after the program restarts.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Short PTZ Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable VCA Rule</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable GPU Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Short Delay</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fluent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ultra-low Delay</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>High Quality</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Normal Quality</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Forwarding First</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Direct Connection First</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>GPU mode will take effect after software restart.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>GPU mode is not supported by the computer.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TableRowDataOsd</name>
    <message>
        <source>&lt;Custom&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Date &amp; Time&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;PTZ Controller&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;PTZ Coordinates&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Patrol&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Zoom&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Preset&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Alarm&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Encode&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Serial Port&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Direction&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Name&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Debug&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;People Counting&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Network Port&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Time&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Date&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Smart Content&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Battery&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Scroll OSD&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Picture Overlay&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Vehicle Flow&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Non-Vehicle Flow&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;Pedestrian Flow&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Area%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TaskTreeModel</name>
    <message>
        <source>Recording Schedule Configuration(</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Configuration(</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Items)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> succeeded, </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> failed.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Task Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Batch Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear Finished Tasks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start and End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download Progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Decoder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encoder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording download(%1) stopped.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording download(%1) completed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A recording download task is created(%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Started to configure recording schedules.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Succeeded.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TemplateDlg</name>
    <message>
        <source>Template Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TxtErrCode</name>
    <message>
        <source>Failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid parameter.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Function not supported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>I/O failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The name already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Object not found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Timeout.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not match.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The task is being processed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Each process allows only one user to log in.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Server busy.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Range exceeded.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Storage in MJPEG and JPEG format is not supported. Please check the video compression format.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one video channel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more decoding channels are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more devices are allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to connect to database.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to operate database.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto submitting mode.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Database operation exception.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SDK initialization failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to call SOAP.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid device capability format.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disconnected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid device serial code.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device serial code expired.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incorrect device password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device IP conflict.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration not modified.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Server mode.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The content of the protocol is invalid.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The preset does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera offline.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The camera is not a PTZ camera and you cannot add a preset.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bandwidth not enough.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The user is offline.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encoding capability not supported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You do not have device or operate permission.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The view name already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The emap name already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The hot spot name already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The hot zone name already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device name already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The IP address already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device has been deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device name has already been registered.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The register code does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device has already been registered.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device has not been registered.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to connect to the SMTP server. Please check server settings.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to authenticate on the SMTP server. Please check the username or password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to send the email. Please check the recipient&apos;s address.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The decoding channel is already in use.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel occupied.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to set layout.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel is not bound.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cascade splice not supported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to set splice.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot share with yourself.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid keyboard number for the camera.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid keyboard number for the decoder.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid keyboard number for the window.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid window number. </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No match found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Decoding device offline.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video lost.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User has been locked.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not within valid period.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Login failed. Please change the password into a strong one locally and try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Login failed. Please contact admin to set a strong password and then try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your IP address is on the blacklist. Please contact admin.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of images reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The root map already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Register code already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The channel has already been bound.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to export.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The cache queue is full.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording already opened.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The snapshot format is not supported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Single snapshot failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Playback ended abnormally.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Playback ended.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more playback/download allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device does not support smart playback.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The person does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The person already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The card already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The card does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of cards reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm-triggered video is playing on video wall.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switching video wall scene.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more scenes allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sequence resource is playing on video wall.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please open window(s) first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failure. Too may windows overlap.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You are using a temporary password. Please change it on the Web client first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temporary password is usable on LAN only.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The image size exceeded the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No member in this face library.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more face libraries allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more monitoring tasks allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more members allowed in this face library.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty ID number.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The ID number already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The versions of face recognition algorithm do not match.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The face library is in use by a monitoring task.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The camera is in use by a monitoring task.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device stream full.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more stream is allowed or the stream type is not enabled in the device.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device stream terminated.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device stream does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User password has been modified.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User has been deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User mode changed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to obtain file/folder status.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User has not been authorized.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of users reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The user does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User failed to keep alive.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SDK not initialized.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SDK has been initialized.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to create thread.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Buffer for receiving data is too small.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to create listening socket.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot subscribe more.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to send request.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Request timed out.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Only admin can upgrade.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Upgrade has not been started yet.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Upgrade in process.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient memory for upgrade.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error occurred when opening image file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FLASH upgrade error.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot load multiple upgrade processes simultaneously.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Upgrade timed out.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP address conflict.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid configuration file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more audio service allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The route is in use and cannot be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The serial port mode does not match.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The route does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of actions in mode route reached the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Network error.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User already logged in.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Authorization failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid IP.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Task full.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop when storage is full.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read/write failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service unavailable.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service stopped.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Service running.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Port conflict.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The code already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device upgrade failed because the version number does not match.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device upgrade failed because device type does not match.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device upgrade failed possibly because memory application failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live video established.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Media stream not ready.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resource required by live video has been occupied.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to set the preset.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to query presets.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid preset.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to operate the PTZ.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No write permission for the network disk.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Network Disconnected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more broadcast service allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Audio channel occupied.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The preset is in use by auto guard. Please disable auto guard first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The patrol route is in use by auto guard. Please disable auto guard first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to start recording route.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to end recording route.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to search the patrol route.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to set the patrol route.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The set presets are not continuous.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The preset is in use by a route and cannot be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The PTZ is in use.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The system administrator cannot be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The function is not supported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient bandwidth to receive streams.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient bandwidth to send streams.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Login timed out.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>P2P access failed. Please contact technical support.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to initialize player.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to allocate player channel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The player channel does not exist.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Player start stream failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to start playing.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remaining disk space lower than the threshold.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient free disk space.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No decoded images can be captured.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot failed in a continuous snapshot process.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File corrupted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Media encoding format does not support recording.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Media data processing failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream resolution changed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>An error occurred during two-way audio or broadcast.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Audio device not ready.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop manually.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Slip by rule.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Capacity is full.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The storage stopped abnormally.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The array already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Non-array mode.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No recording schedule for the channel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No disk or disk abnormal.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Slot 1 disk is abnormal.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The system detected that slot 1 disk has been removed. Please insert the disk first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown error(%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TxtLogStr</name>
    <message>
        <source>User %1 login, result: succeeded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User %1 login, result: failed, cause: incorrect password (%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User %1 logout, result: succeeded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add device(%1)(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>edit device(%1)(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete device(%1)(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add group(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify group(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete group(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add user(%1)(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete user(%1)(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>edit user(%1)(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>alarm-triggered storage(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>alarm-triggered live view</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>alarm-triggered preset(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>alarm-triggered alarm output(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>alarm-triggered sending email(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add alarm-triggered recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete alarm-triggered recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add alarm record</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>acknowledge alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add %1 alarm-triggered %2 live view configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 live view configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 live view configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add %1 alarm-triggered %2 preset configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 preset configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 preset configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add %1 alarm-triggered %2 record configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 record configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 record configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add %1 alarm-triggered %2 alarm output configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 alarm output configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 alarm output configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add %1 alarm-triggered sending email configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete %1 alarm-triggered sending email configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify %1 alarm-triggered sending email configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add Storage Device(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete Storage Device(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify Storage Device(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration items(%1)(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>save system configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add video records(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start live view(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start reqMode(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop live view</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start playback(%1)(start time:%2 %3, end time:%4 %5)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>play file(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop playing file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>pause play</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start downloading recording(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop downloading recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>snapshot(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start local recording(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop local recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start remote recording(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop remote recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start voice broadcast(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop voice broadcast(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start two-way audio(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop two-way audio(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>set preset(%2) for device[%1]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete preset(%2) for device[%1]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>activate preset (%2) for device [%1]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>set home position(%2) for device[%1] </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cancel home position</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>set patrol route(%2) for device[%1]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete patrol route(%2) for device[%1]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start recording patrol route(%2) for device[%1] </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop recording patrol route(%2) for device[%1] </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start patrol route(%2) for device[%1] </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop patrol route(%2) for device[%1] </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>set patrol plan of device[%1]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>start patrol plan of device[%1]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop patrol plan of device[%1]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>set System Time(%2) for device[%1]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>set NTP Server(%2) for device[%1] </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>configure storage resource(%1) for camera(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete storage resource(%1) of camera(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>configure recording plan(%1) of camera(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete recording schedule(%1) of camera(%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add schedule template(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify schedule template(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete schedule template(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add video wall(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete video wall(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify video wall(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>bind video wall(%1) channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>unbind video wall(%1) channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>set layout of video wall(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>stop live view(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add e-map(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete e-map(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify e-map(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add hot spot (%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete hot spot(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify hot spot(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>clear hot spot(%1) alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add hot zone(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete hot zone(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify hot zone(%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Video)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Audio)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Picture)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Recording)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Startup)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Serial Port)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Log)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Alarm)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Service)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Email)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (File Management)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify the system configuration (Language)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>add %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>alarm triggered playing on video wall(%1)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TxtRc</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VCA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Rights</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UpgradeDelegate</name>
    <message>
        <source>Current Version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New Version</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UserForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one user.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one or more users.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skip deleting user(%1), cause: users cannot delete themselves.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User Level</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Super Administrator</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Local Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play Local Recordings &amp; Snapshots</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play Remote Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download Remote Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit E-map</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DX Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Group Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encoding Device Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Decoding Device Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Storage Device Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Time Synchronization</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Acknowledgement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User Management</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Client Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>People Counting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a username.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The passwords entered are not the same. Please try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The admin password must be set.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>User Level</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VehicleForm</name>
    <message>
        <source>Black</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Large Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Small Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Embassy Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Consulate Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Common Motorcycle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Light Motorcycle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Embassy Motorcycle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Consulate Motorcycle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Low Speed Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tractor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Trailer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Coach Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Coach Motorcycle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temporary Entry Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temporary Entry Motorcycle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temporary Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Police Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Police Motorcycle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Border Crossing Vehicle (Hong Kong)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Border Crossing Vehicle (Macau)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Armed Police</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Military</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tricycle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Robbed Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stolen Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Suspect Vehicle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Traffic Violation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Emergency Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ALL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>mph</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Monitoring</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VehicleRecordAlarm</name>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Per Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Alarm Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Records(*.csv)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VehicleRecordAlarmDetail</name>
    <message>
        <source>Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Vehicle Photo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VehicleRecordPage</name>
    <message>
        <source>Total 0</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export finished.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VehicleRecordPassing</name>
    <message>
        <source>Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Per Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Passing Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Passing Records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Passing Records(*.csv)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VehicleRecordPassingDetail</name>
    <message>
        <source>Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plate Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VideoCameraInfo</name>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bit Rate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Compression</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Packet Loss Rate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mbps</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1kbps</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1fps</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Window %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VideoPlay</name>
    <message>
        <source>Window%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instant playback failed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot succeeded (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to start local recording due to insufficient CPU resources.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Central recording stopped.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Central recording started.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Still processing the request to start audio from %1. Please wait.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Still processing the request to close audio from %1. Please wait.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Please stop it first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Stop now?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Broadcast is in use. Stop now?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: the file cannot be played.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VideoPlayCtrl</name>
    <message>
        <source>Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fisheye Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Clipping</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instant Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Instant Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Setting</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VideoPlayStatus</name>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Instant Playback</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VideoPlayStatusBean</name>
    <message>
        <source>Stop Local Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Clipping</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Clipping</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Two-way Audio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable Digital Zoom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VideoPlaybackMgr</name>
    <message>
        <source>Failed to get playing time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid parameters.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VideoPtz</name>
    <message>
        <source>Focus +</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Focus -</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom +</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom -</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3D Positioning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Guard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit Preset Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Go to Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete Preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete Patrol Route</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finish Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Light Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Light On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wiper Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wiper On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IR Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IR On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Heater Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Heater On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snow Removal Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snow Removal On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a preset.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recorded Patrol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a valid patrol route.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The patrol route number should not be greater than %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Patrol route recorded successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VideoVolume</name>
    <message>
        <source>Volume</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn MIC Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn MIC On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ViewConfigDlg</name>
    <message>
        <source>View Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Batch Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a window.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the view name.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ViewConfigForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ViewConfigModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ViewConfigPane</name>
    <message>
        <source>Sequence: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ViewLayout</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ViewPanel</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select one item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot edit or delete a default view.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit View Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View modified successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1-Split</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>4-Split</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>9-Split</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>16-Split</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>25-Split</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Custom View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sequence Display</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ViewSaveDlg</name>
    <message>
        <source>Save View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save (%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallAddWallBtn</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deleting the video wall may affect existing services. Continue?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallArea</name>
    <message>
        <source>Please select a window.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallCfgPane</name>
    <message>
        <source>Not Bound</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Channel Offline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select resolution.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This channel has been bound to a screen.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallChnPanel</name>
    <message>
        <source>Play on Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play on Wall</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallConfigDlg</name>
    <message>
        <source>Video Wall %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Wall  Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resolution </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto-Bind Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Decoding Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select resolution.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter the video wall name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please bind decoding channel(s).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallContral</name>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn On/Off Screen Automatically</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn On At</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn Off At</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn On Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn Off Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>min(s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A timer has been set.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn Off In</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The turn on/off times must be different.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please set a timer to turn off the screen.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallCtrlLed</name>
    <message>
        <source>Virtual LED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallCtrlPanel</name>
    <message>
        <source>Save Scene</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Window by Coordinates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close All Windows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Splice Screens</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable All LEDs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disable All LEDs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lock All Windows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unlock All Windows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start All Decoding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop All Decoding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Renumber Windows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Virtual LED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Base Map</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete All LEDs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Window opening is not allowed on areas that are not bound to any decoding channel.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallCtrlWindow</name>
    <message>
        <source>More Layout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Decoding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallCustomMenu</name>
    <message>
        <source>Add DC Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add DX Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Decoding Card Video Wall</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallForm</name>
    <message>
        <source>Operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screen Control</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallInfo</name>
    <message>
        <source>Video Wall Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Small Pixel Pitch LED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LED Width</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LED Height</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Special LED Width</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Special LED Height</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The row or column cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Special LED width and height cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter an even number.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallLayout</name>
    <message>
        <source>Unbind All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bind All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Splice</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unsplice</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallLedInfo</name>
    <message>
        <source>LED Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>X Coordinate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Y Coordinate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Font Spacing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Font Alignment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Moving Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Moving Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align Center</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>From Left to Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>From Right to Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>From Top to Bottom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>From Bottom to Top</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1x</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please complete the settings.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The content cannot be empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Width/height exceeds the range.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The content may have at most %1 lines.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallOperateForm</name>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Signal Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more video walls allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more decoding card video walls allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>When the video wall is modified, all current settings of the video wall will be lost. Click OK to continue, or click Cancel to return.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a window.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please open window(s) first.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallPane</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set Alarming Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel Alarming Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resume Previous Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Window Info</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallPatrolProgress</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallQueryRecord</name>
    <message>
        <source>Search Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Playback Start Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallScene</name>
    <message>
        <source>Channel Offline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not Bound</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Window opening is not supported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Overlapping windows is not supported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more LEDs allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Window opening is not allowed on areas that are not bound to any decoding channel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more windows allowed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The number of windows exceeds the upper limit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right-click and drag to open a window.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot create LED on areas not bound to a decoding channel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot overlap LEDs.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a window.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallSceneEdit</name>
    <message>
        <source>Scene Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The scene name cannot be empty.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallScenePanel</name>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a scene.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallScreen</name>
    <message>
        <source>Bottom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallScreenInfo</name>
    <message>
        <source>Window Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>X Coordinate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Y Coordinate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please complete the settings.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Width/height exceeds the range.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallSelectDlg</name>
    <message>
        <source>Select Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a window that is bound to a decoding channel.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallSplitDlg</name>
    <message>
        <source>Splice Screens</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: Press Ctrl or drag your mouse to select.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallVideoWall</name>
    <message>
        <source>Save Scene</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This scene name is already in use. Overwrite the scene?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No more scenes allowed.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallWnd</name>
    <message>
        <source>Please select one screen.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select more than one screen to splice.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select screen which is not spliced.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select screens bound to channels of same DC.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select matrix of screen to splice.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WallWndInfo</name>
    <message>
        <source>Window Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Window ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Split ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Task ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream Source</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Source Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encoding Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encoding Channel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Decoding Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Packet Loss Rate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Established</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Establishing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ReEstablishing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insufficient decoding capacity</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>XWWallInfoModelEx</name>
    <message>
        <source>Keyboard No.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DX Video Wall</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ZevAlarmConfigForm</name>
    <message>
        <source>Camera Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device Alarm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>devManage_widgetGroup</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>sysConfig_Maintenance</name>
    <message>
        <source>Import Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to export configuration files.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration files exported successfully.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to import configuration files.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration files imported successfully. The new configuration will take effect after your next login.</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
