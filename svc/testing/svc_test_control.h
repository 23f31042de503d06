#pragma once

#include "access_records.h"
#include "alarm_link_records.h"
#include "batch_records.h"
#include "channel_cfg_records.h"
#include "config_records.h"
#include "device_records.h"
#include "discovery_records.h"
#include "event_records.h"
#include "face_records.h"
#include "vehicle_records.h"
#include "log_records.h"
#include "patrol_records.h"
#include "play_records.h"
#include "ptz_records.h"
#include "rec_plan_records.h"
#include "session_records.h"
#include "svc_types.h"
#include "view_records.h"
#include "wall_records.h"

#include <QDate>
#include <QString>

#include <list>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

// Test controls of the service library. Linked by the tests, never by the client.
namespace SvcTest {

struct Call
{
    std::string op;
    std::string args; // the values joined by commas
};

struct LogLine
{
    int level = 0;
    std::string file;
    int line = 0;
    std::string text;
};

enum class Site { Demo, Fixture };

// A fresh store in the data folder (OMNILO_DATA_DIR), seeded with the demo site or a
// small fixture; faults, overrides, latencies, the call log and the session are cleared;
// every handle is stopped without events and the video clock stands still.
bool ResetStore(Site site = Site::Demo);
// ResetStore on an emptied data folder, as a test's fresh site wants. The first call seeds
// and keeps the files the seeding left; a later call within a minute of it puts those files
// back instead of seeding again: the same site, in a fraction of the time. After a minute, or
// once the date has changed, the site is seeded again, so that its times stay near the clock.
bool ResetSite(Site site = Site::Demo);
// The version of the store's tables this library writes.
int LatestStoreVersion();
// How often the store's write-ahead log was copied into the file off the writing threads.
int StoreCheckpoints();

// Make an operation fail with a code: always, for the next n calls, or only when its
// arguments (the values joined by commas, as Calls() shows them) are exactly args.
void FailAlways(const std::string& op, int code);
void FailNext(const std::string& op, int code, int times = 1);
void FailFor(const std::string& op, const std::string& args, int code);
void ClearFaults();
// One item of a batch call (its window or LED id) gets the code while the others go on:
// VideoWallDelSceneWnd, VideoWallDelLED, FaceDelete, DoorSetCommand,
// AlarmPointSetCommand, BatchDeleteACSPerson (its person id) and VehicleDeleteTaskInfoList.
void FailItem(const std::string& op, long long itemId, int code);
// Makes every call of an operation take at least ms milliseconds (0 clears it).
void SetCallLatency(const std::string& op, int ms);
// The most calls of an operation that were inside their latency at the same time, since
// the last ClearCalls().
int MaxConcurrentCalls(const std::string& op);

// Events, delivered on the dispatcher thread like the library's own.
void InjectEvent(int group, const CEventBean& event);
void InjectAlarmSound(int on);
// An alarm of the site, raised as the demo timer raises one: stored (an id of 0 gets one),
// then reported to the alarm observers. FlushEvents waits for both.
void InjectAlarm(const CAlarmBean& alarm);
// One alarm of the demo timer now, chosen by the seed; false when no source is online.
bool RaiseDemoAlarm(unsigned int seed);
// The demo timer's other kind of alarm: one whose source and type have a linkage.
bool RaiseLinkedDemoAlarm(unsigned int seed);
// One device change of the demo timer now: the device it took offline comes back, or an
// online encoding device chosen by the seed goes offline; false when there is none.
bool ToggleDemoDevice(unsigned int seed);
// Brings the devices that DevRebootSystem is restarting back online now, with their events;
// how many came back.
int EndDeviceRestarts();
// The demo timer (off after ResetStore).
void SetDemoActivity(bool on);
bool DemoActivityRunning();
// The stored alarm of this id, with its acknowledgement; false when none is stored.
bool StoredAlarm(long long id, CAlarmBean& alarm);
long long StoredAlarmCount();
// The largest stored alarm id, 0 when none.
long long StoredAlarmMaxId();
// Alarms raised but not yet stored and reported; waits for nothing.
long long PendingAlarms();
// Alarms reported but held because the store refused them.
long long UnstoredAlarms();
// Every write of the store fails as on a read-only or full disk (until ResetStore).
void SetStoreWritable(bool writable);
// Writes the alarms straight into the store, without reporting them; an id of 0 gets the
// next free one.
void StoreAlarms(std::vector<CAlarmBean> alarms);
// Stores n alarms spread over the 30 days before now, chosen by the seed: types of the
// camera and device groups, five levels, a third acknowledged.
void FillAlarms(int n, unsigned int seed);
// Waits until every event injected or raised so far has reached its observers.
void FlushEvents();
// How many observers are attached to an event group.
int ObserverCount(int group);

std::vector<Call> Calls();
int CountCalls(const std::string& op);
void ClearCalls();
std::vector<LogLine> LogLines();
bool HasLogLine(int level, const std::string& text);
void ClearLog();

// Session and rights.
void SetLoginStatus(int status);
void SetPermission(int permission, bool granted);
void SetUiCapability(int capability, bool on);
void ClearOverrides();
void SetCustomizedInfo(const CCustomizedInfo& info);
// Writes a configuration record's stored form (its JSON, keys as the store keeps them) as it
// is, unchecked, as an older version may have left it; false when it is no JSON object or
// cannot be written.
bool StoreConfigJson(int id, const QString& json);
// Overlays the given fields (stored form) on the stored record, unchecked, the rest kept: a value
// an older version may have left that today's checks refuse.
bool OverlayConfigJson(int id, const QString& json);
// What the simulated GPU decodes (SetGpuMode); the demo's decodes H.264 only.
void SetGpuAbility(int h264Able, int h265Able);
// Adds a user of the server with every right; false when the name is taken.
bool AddAdministrator(const std::string& name, const std::string& password);

// Cloud accounts: replaces the devices an account lists, in this order.
bool SetCloudDevices(const std::string& account, const std::list<CCloudDevBean>& devices);
// The cloud device page's accounts: replaces the account's own devices by n devices outside
// the site (ids from 800001, online, status 0, with the time-sync flag), named "Cloud %1".
bool SetCloudOwnDevices(const std::string& account, int n);
// Sets an own cloud device's status (and its online flag from it); a managed one changes on
// the site too. Event 0 of group 0 with lParam1 the device and lParam2 the status.
bool SetCloudDeviceStatus(long long deviceId, int status);
// Replaces the own devices of owner by n devices outside the site (ids from 900001, online,
// named "Shared %1"), each shared with sharedTo until 2036.
bool SetCloudSharedDevices(const std::string& owner, const std::string& sharedTo, int n);
// Sets the expiry (seconds since 1970) of the shares of a device with an account.
bool SetCloudShareExpiry(long long deviceId, const std::string& sharedTo, long long expiry);

// Organisations, devices and logic groups. Each change raises event 35 of group 0, as the
// library's own changes do.
// A fresh store whose site is `devices` devices with `channelsPerDevice` video channels
// each (with the live, playback and download rights), in organisations of 50 devices below
// one root; users as in the fixture.
bool SeedLargeSite(int devices, int channelsPerDevice);
// Sets the state of a device and of all its channels and raises event 0 of group 0 (lParam1
// the device, lParam2 the state); for a decoder also event 40 of group 2.
bool SetDeviceState(long long deviceId, int state);
// Makes a device the sub-device of another (GetSubDevList), 0 a device of its own.
bool SetDeviceParent(long long deviceId, long long parentId);
// Renames a device, without an event.
bool SetDeviceName(long long deviceId, const std::string& name);
// Sets a device's face capability bits (nFaceCapability), without an event.
bool SetFaceCapability(long long deviceId, int bits);
// Sets a device's class (deviceClass: 5 a plate recognition device).
bool SetDeviceClass(long long deviceId, int deviceClass);
// Adds or replaces a logic group (parentId 0 for a root; roots are ordered by orderNo, the
// physical tree standing at 0) with its channels in this order.
bool SetLogicGroup(const COrgBean& group, const std::vector<long long>& channelIds);
bool ClearLogicGroups();

// The simulated network that discovery probes reach: replaces its devices (ResetStore
// brings back the demo network). Answers of a probe follow each other without a gap in
// tests; FlushEvents waits until every answer queued so far has been delivered.
void SetNetworkDevices(const std::vector<CDiscoveryBean>& devices);
std::vector<CDiscoveryBean> NetworkDevices();

// Decoders. Replaces the output modes of a decoding output and raises event 41 of group 2.
bool SetOutputModes(long long outputId, const std::vector<int>& modes);
// Sets how many walls an ADU can carry and raises event 40 of group 2.
bool SetAduMaxWalls(long long deviceId, int maxWalls);

// Walls. Replaces the limits VideoWallGetCap answers for the wall (for a DX wall those of its
// ADU, shared by the ADU's walls) and raises event 44 of group 2 (modified) for the wall.
bool SetWallCapability(long long wallId, const CADUCapability& capability);
// The wall-wide sequence state of the wall's current scene, as another client would leave
// it; no event. False for an unknown wall.
bool SetWallGroupPatrol(long long wallId, int running, int paused);
// Screen power. Binds a port id to a serial line's device path (empty: frames only logged).
void BindScreenPort(unsigned int portId, const std::string& path);
// Ends the wall's pending delay now, switching its screens off; false when none was pending.
bool EndScreenDelay(long long wallId);
// Runs the daily switching for the minute of "hh:mm" (the real clock's stops at ResetStore).
void RunScreenDaily(const std::string& time);
// 1 the wall's screens are on (also before any switch), 0 off.
int ScreenPowerState(long long wallId);
// Whether the thread that ends the delays and watches the clock runs.
bool ScreenPowerRunning();
// How long that thread rests, in ms, with a delay ending in toDelayMs (none: nullopt), the
// clock on or off, at msecsOfDay of the wall clock; nullopt when it rests until woken.
std::optional<long long> ScreenPowerRestMs(std::optional<long long> toDelayMs, bool clock,
                                           int msecsOfDay);
// Ends the live seconds of the last alarm sent to the wall now: raises event 50 of group 7
// at once instead of at its time; false when none is pending.
bool EndWallAlarmLive();

// Video. The frame clock ticks every 40 ms while it runs (the library's default); tests
// start with it stopped and step it.
void SetVideoClock(bool running);
// Runs n ticks of the stopped clock at once: play clocks advance 40 ms each, every stream
// gets its frames, and the frames are rendered and handed to the presenter before it
// returns (the presenter shows them when the GUI thread handles its events).
void StepVideo(int n = 1);
// Replaces a channel's rights and capability bits (CChannelBean::capFlags); event 64
// reaches every handle that plays the channel.
bool SetChannelFlags(long long channelId, int capFlags);
// Overrides the capability word of a handle until ClearPlayCapability or ResetStore; a
// change raises event 62 for the handle.
void SetPlayCapability(N_HWND handle, unsigned int capability);
void ClearPlayCapability(N_HWND handle);
// The statistics a handle reports while it plays (AvVideoGetStatistics), until
// ClearStreamStatistics or ResetStore.
void SetStreamStatistics(N_HWND handle, const CStreamStatBean& statistics);
void ClearStreamStatistics(N_HWND handle);

// PTZ by mouse: the cruise state PtzGetCruiseStatus reports for a channel (0 none runs),
// and the area-zoom state AvGetAreaZoomStatus reports for a handle (0 until set).
void SetCruiseState(long long channelId, int state);
void SetAreaZoomStatus(N_HWND handle, int state);
// PTZ cameras move by a clock that tests hold and advance; ResetStore lets it run again.
void HoldPtzClock(bool hold);
void AdvancePtzClock(int ms);
// Where the camera looks now.
bool PtzPosition(long long channelId, double& pan, double& tilt, double& zoom);
// The device ends a running patrol by itself (event 75).
void StopPtzPatrol(long long channelId);
// Stores a channel's PTZ speed or guard as a device might report it, unchecked.
bool SetStoredPtzSpeed(long long channelId, int speed);
bool SetStoredPtzGuard(long long channelId, const CWatchBean& guard);
bool SetStoredPtzCruise(long long channelId, const CCruiseBean& cruise);

// The client's CPU load QueryCpuUtilization reports (20 until set, and after ResetStore).
void SetCpuUtilization(int rate);
// The audio request QueryVoiceStatus reports: 1 a pending start, 3 a pending close, 0 none;
// the voice observers hear the state again.
void SetVoiceRequest(int request, long long channelId);
// A broadcast running on these channels (each taking part), reported to the voice observers.
void SetBroadcast(bool active, const std::list<long long>& channelIds);
// The processing time of voice requests (300 ms in the application, 0 after ResetStore).
void SetVoiceDelay(int ms);
// The keep-running mark of the voice state, reported to the voice observers.
void SetVoiceKeepRunning(long long mark);
// Where the voice sound goes and where the microphone reads from, in place of the audio
// devices (null gives the devices back). Both are used on the library's sound thread.
void SetVoiceSink(QIODevice* sink);
void SetVoiceSource(QIODevice* source);
// The peak of the last captured block after the microphone volume (0 to 32767).
int CapturedVoiceLevel();
// Writes a ".ts" file of one colour (0xRRGGBB) as an operator might drop onto a pane.
bool WriteVideoFile(const std::string& path, int width, int height, int frames,
                    unsigned int rgb);

// Frames since the last ResetFrameStats (or ResetStore). A frame is due for every stream
// whose area is shown at each tick; it is shown when its area paints it.
struct FrameStats
{
    long long due = 0;
    long long rendered = 0;
    long long shown = 0;
    long long dropped = 0;              // due but never shown: replaced, or not rendered
    std::vector<double> latenessMs;     // per shown frame: painted minus due
};
FrameStats VideoFrameStats();
void ResetFrameStats();

// Sequence resources: adds the sequence or replaces the one with its id.
bool SetPatrol(const CPatrolBean& patrol);
// Deletes a sequence without an event, as another client would before its event arrives.
bool RemovePatrol(long long id);
// Adds or replaces a view with its bindings, or deletes one, without an event.
bool SetView(const CViewBean& view);
bool RemoveView(long long id);

// Download tasks: adds the task or replaces the one with its id, then raises event 69 of
// group 15 with it, as the library does when a task changes.
bool SetDownloadTask(const CDownloadTaskBean& task);
// The stored record of a download task; false when none is stored.
bool StoredDownloadTask(int taskId, CDownloadTaskBean& task);
// Normal and high speed downloads are paced (on after ResetStore); off lets them run at
// once, also those already running.
void SetDownloadPacing(bool on);
// The next download to write fails with the code (a full disk, a lost storage) after
// writing that many seconds.
void FailNextDownload(int code, int afterSeconds);
// Ends the downloads as the library's end does, then starts them as a new library does.
void RestartDownloads();

// What CopyAlarmCfg and CopyRecplan stored; false when nothing is stored.
bool StoredAlarmLink(long long sourceId, int alarmType, const std::string& inputName,
                     CAlarmLinkActCfg& cfg);
bool StoredRecPlan(long long channelId, CLocalRecordPlanBean& plan);
// Replaces every door event of the store with these, in this order of row ids.
bool SetAcsLogs(const std::vector<CAcsLog>& logs);
// Pins the library's clock (CCommonUtil::GetCurTime) at an instant; 0 lets it run again.
// ResetStore lets it run.
void SetCurTime(N_TIME_T at);
// Removes a time template as if another client had deleted it; alarm plans keep naming it.
bool RemovePlanTemplate(long long templateId);
// The first local day on which the cameras record only by their plans (in the store).
bool SetScheduleStart(const QDate& day);

// People counting (all cleared by ResetStore). While held, a search's progress climbs to
// 68 and stays there.
void HoldTrafficProgress(bool hold);
// The next search that starts has no rows.
void EmptyNextTrafficResult();
// The searches started and not yet stopped.
int OpenTrafficSearches();

// Maps. A new root map on a drawn picture of the size, with `spots` hot spots on the site's
// video channels in turn, spread over the picture; its id, or -1.
long long AddEmapMap(int spots, int width = 3000, int height = 2000);
// Raises event 58 of group 9: the list of maps changed.
void RaiseEmapListChanged();

// Face libraries. Adds n members with photos to the library in one transaction, without an
// event (a few photos drawn, then shared); how many were added.
int SeedFaceMembers(long long libId, int n);
// A library of 17 members of the type named "Fixture 17": the 7th without a photo, the 8th
// with bytes that are no picture, every third without attribute values; its id, or -1.
long long AddFixtureFaceLibrary(int type = FACE_LIB_BLACK);
// Adds a monitoring task (its id written into it) and raises event 82 of group 21; the id,
// or -1.
long long AddFaceTask(CFaceTaskInfo& task);
// Removes a monitoring task and raises event 82.
bool RemoveFaceTask(long long taskId);
// Whether the member's photo file is in the data folder.
bool FacePhotoExists(long long libId, long long memberId);
// The folder of a library's photo files, ending with a separator.
QString FaceLibraryFolder(long long libId);

// Face monitoring. One capture now on the channel at the time (seconds), of the member or,
// with memberId 0, of a stranger: stored, compared by the camera's running tasks and
// reported to the face subscribers, as the demo timer does; the pass record's id, or -1.
long long RaiseFaceCapture(long long channel, int time, long long memberId);
// Stores the record as given, an alarm (recordType 1) or a pass-through record (0), with its
// pictures as files and no event; its id, or -1.
long long StoreFaceRecord(const CFaceAlarmLogInfo& record, int recordType);
// Adds the face history the demo site has (face/face_history.h) with these numbers of
// captures and alarms, in one transaction; false when it could not be stored.
bool SeedFaceRecords(int captures, int alarms);
// Whether the camera captures in that second, subscribed or not (the demo timer's rule).
bool FaceCaptureDue(long long channel, long long second, bool subscribed);
// Runs the demo timer's face detection for the second, as the running timer would.
void RunFaceDetection(long long second);
// What the detection's matching gives: two members' photos against each other, and a
// capture of the member drawn with the seed against photoOf's photo; -1 without a photo.
int FacePhotoSimilarity(long long memberId, long long otherId);
int FaceCaptureSimilarity(long long memberId, unsigned seed, long long photoOf);
// Removes the face records older than 30 days before the time, with their files.
void PruneFaceRecords(long long now);

// Vehicle records. One capture of the plate on the channel at the time (seconds), as the
// demo timer makes it: stored, an alarm when an enabled task watches the plate then; the
// record's id, or 0 when the channel is no plate camera's.
unsigned RaisePlateCapture(long long channel, long long time, const std::string& plate);
// Runs the demo timer's plate cameras for the second (and the seconds since the last run, at
// most a minute back), as the running timer would.
void RunPlateCameras(long long second);
// Replaces the provinces VehicleGetPlateProvince answers (until ResetStore).
void SetPlateProvinces(const std::list<std::string>& provinces);
// Adds n captures over the 30 days before now on the site's plate cameras, in one
// transaction, as a busy site has them; the number stored.
int SeedVehicleRecords(int n);
// Stores a monitoring task as given (its id when positive); its id, or 0.
int AddVehicleTask(const CVehicleTaskInfo& task);

// Network keyboard. Gives the camera the number and stream as the keyboard's own programming
// does (the camera's entry and the number's entry replaced, no range checked) and raises
// update kind 2.
bool ProgramKeyboardCamera(int keyboardNo, long long chnId, int streamType);
// Gives the wall the number as the keyboard's own programming does (no wall or range
// checked) and raises update kind 128.
bool ProgramKeyboardWall(int keyboardNo, long long wallId);
// Numbers the first n video channels by id from 1, with stream 0, without an event.
int NumberKeyboardCameras(int n);

// Channel settings. Sets a channel's state (0 online, any other value offline) without an
// event, as a recorder reports its cameras.
bool SetChannelState(long long channelId, int state);
// Writes a channel's record as its device would keep it, unchecked (out-of-range values and
// counts included).
bool WriteChannelRecord(long long channelId, const CImageBean& image);
bool WriteChannelRecord(long long channelId, const tagVideoStreamInfoList& streams);
bool WriteChannelRecord(long long channelId, const tagOsdContent& content);
bool WriteChannelRecord(long long channelId, const tagOsdContentStyle& style);
// Operation log. Posts n entries through the log's queue, as n operations would (times
// spread over the last 20 days, users admin, mgr1, op1, op2 and guard, all six columns
// varied by seed); FlushEvents waits until they are stored. With deviceNames, the entries
// name that many devices, "Device 0", "Device 1", ..., instead of four.
void PostOperationLog(int n, int seed, int deviceNames = 0);
// Entries stored in the log, all users.
int StoredOperationLogCount();
// The newest n entries stored, newest first, all users; fl_log_devname in texts.
std::vector<CLogBean> NewestOperationLog(int n, std::vector<std::string>* devNames = nullptr);
// Runs the keep of record 102 on the operation log and the alarms as of the day.
bool PruneLogs(const QDate& today);

} // namespace SvcTest
