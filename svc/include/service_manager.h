#pragma once

#include "access_records.h"
#include "alarm_link_records.h"
#include "alarm_plan_records.h"
#include "alarm_query_records.h"
#include "batch_records.h"
#include "channel_cfg_records.h"
#include "config_records.h"
#include "device_records.h"
#include "discovery_records.h"
#include "emap_records.h"
#include "face_records.h"
#include "log_records.h"
#include "netkb_records.h"
#include "event_records.h"
#include "observer.h"
#include "patrol_records.h"
#include "view_records.h"
#include "play_records.h"
#include "ptz_records.h"
#include "rec_plan_records.h"
#include "record_records.h"
#include "svc_errors.h"
#include "svc_types.h"
#include "session_records.h"
#include "status_records.h"
#include "traffic_records.h"
#include "user_records.h"
#include "vehicle_records.h"
#include "wall_records.h"

#include <list>
#include <set>
#include <map>
#include <string>

class QPoint;
class QPointF;
class QRect;
class QRectF;
class QString;

namespace omnilo::svc {
class SvcCore;
}

// Event groups of AttachServiceEvent.
enum EventGroup {
    EVT_GROUP_DEVICE = 0,     // device, organisation and channel changes
    EVT_GROUP_AUDIO = 1,      // broadcast members: 39
    EVT_GROUP_DECODER = 2,    // decoders and their decoding outputs
    EVT_GROUP_SERVICE = 3,
    EVT_GROUP_ALARM_VIEW = 4, // alarms with live-view linkage: 42
    EVT_GROUP_PRESET = 5,
    EVT_GROUP_ALARM = 6,
    EVT_GROUP_WALL = 7,       // wall scenes, windows and LEDs: 45 to 48, 50
    EVT_GROUP_SESSION = 8,
    EVT_GROUP_EMAP = 9,       // maps: 53 changed, 54 alarms, 58 map list
    EVT_GROUP_VIEW = 10,      // saved views: 59
    EVT_GROUP_SEQUENCE = 11,  // sequence resources: 60
    EVT_GROUP_ALARM_PLAN = 12, // alarm plans 70 and 71, alarm-to-wall tasks 72
    EVT_GROUP_PLAY = 13,      // play events of window handles: 62 to 65
    EVT_GROUP_RECORD = 14,    // local recordings saved: 67; central recordings ended: 68
    EVT_GROUP_TASK = 15,      // batch tasks: downloads, batch configuration
    EVT_GROUP_PTZ = 16,       // PTZ patrols: 75 patrol state, 76 track recording
    EVT_GROUP_ACCESS = 17,    // access control persons 77 and their cards 78
    EVT_GROUP_FACE_LIB = 19,  // face libraries 79, custom attributes 80, members 81
    EVT_GROUP_FACE_LIVE = 20, // face captures 83 and alarms 84
    EVT_GROUP_FACE_TASK = 21, // face libraries 79, monitoring tasks 82
    EVT_GROUP_LINKAGE = 22,
    EVT_GROUP_PUSH = 23,
    EVT_GROUP_VEHICLE_LIVE = 24, // plate captures and vehicle alarms 85
    EVT_GROUP_VEHICLE_TASK = 25, // vehicle monitoring tasks 86
    EVT_GROUP_LOG = 26,       // operation log: 32 entries past the keep removed
};

// The facade of the service library. Every operation is safe to call from any thread
// and returns 0 on success or an error code, unless it answers a yes/no question.
class CServiceManager
{
public:
    static CServiceManager* GetInstance();
    static void DelInstance();

    // ---- life cycle ----
    // Opens the store, then puts a pending imported configuration into force in one
    // transaction (the passwords stored here stay) and deletes it; one that no longer reads
    // is logged and dropped, the store untouched.
    int TakeImportCfgEffect();
    int StartupService();
    int CleanupService();

    // ---- log ----
    void SysLog(long long pid, void* tid, int level, const char* file, int line,
                const char* format, ...) __attribute__((format(printf, 7, 8)));
    void SysLog(long long pid, void* tid, int level, const char* file, int line,
                const QString& text);

    // ---- configuration records ----
    // SetSysConfig refuses with 2 a record holding a value its page does not offer: a choice
    // outside its list, a number outside its range, a text over its length or, in the mail
    // account, a line break; an imported archive's records pass the same checks.
    int GetSysConfig(int id, CVideoParam& param);
    int SetSysConfig(int id, const CVideoParam& param);
    int GetSysConfig(int id, CStartupParam& param);
    int SetSysConfig(int id, const CStartupParam& param);
    int GetSysConfig(int id, CAlarmParam& param);
    int SetSysConfig(int id, const CAlarmParam& param);
    int GetSysConfig(int id, CEmailParam& param);
    int SetSysConfig(int id, const CEmailParam& param);
    int GetSysConfig(int id, CSnapshotParam& param);
    int SetSysConfig(int id, const CSnapshotParam& param);
    int GetSysConfig(int id, CRecordParam& param);
    int SetSysConfig(int id, const CRecordParam& param);
    int GetSysConfig(int id, CCustomizedInfo& info);
    int GetSysConfig(int id, std::string& text);
    int SetSysConfig(int id, const std::string& text);
    int GetSysConfig(int id, CAudioParam& param);
    int SetSysConfig(int id, const CAudioParam& param);
    int GetSysConfig(int id, CCommParam& param);
    int SetSysConfig(int id, const CCommParam& param);
    // A changed alarm keep removes the alarms past it at once.
    int GetSysConfig(int id, CLogParam& param);
    int SetSysConfig(int id, const CLogParam& param);
    int GetSysConfig(int id, CServiceParam& param);
    int SetSysConfig(int id, const CServiceParam& param);
    // Stores the defaults of a record (ids 0-3, 100-102, 200-202); a changed alarm sound
    // switch reaches the sound observers, as with SetSysConfig.
    int ResetSysConfig(int id);
    // 1 switches GPU decoding on and tells what the GPU decodes; 0 switches it off.
    int SetGpuMode(int mode, tagGpuAbleState& ability);
    // Writes the records 0-3, 100-102, 200-202 and 901, without passwords, into a zip
    // archive at path (UTF-8); 6 when it cannot be written, leaving no file behind.
    int ExportSysConfig(const std::string& path) const;
    // Checks an archive written by ExportSysConfig and keeps a copy in the data folder, put
    // into force by TakeImportCfgEffect at the next start; 2 for an archive that does not
    // read or check, 6 when the copy cannot be kept. Nothing is staged on failure.
    int ImportSysConfig(const std::string& path) const;

    // ---- mail ----
    // Sends the letter over SMTP with the stored account (record 202): 2040 when the server
    // cannot be reached (or none is set), 2041 when it refuses the login, 2042 when it
    // refuses the sender or the recipients. Blocks for at most about a minute.
    int SendMail(const CEmailLetter& letter);
    // Sends the letters in order over one connection to the server; stops at the first
    // failure and returns its code. sent counts the letters the server took.
    int SendMails(const std::list<CEmailLetter>& letters, int& sent);
    // The same with the given account in place of the stored one (a test mail).
    int SendMail(CEmailParam& account, CEmailLetter& letter) const;

    // ---- events ----
    int AttachServiceEvent(IObserver<CEventBean>* observer, int group);
    int DetachServiceEvent(IObserver<CEventBean>* observer, int group);
    int AttachServiceEvent(IObserver<CEventBean>* observer, const std::list<int>& groups);
    int DetachServiceEvent(IObserver<CEventBean>* observer, const std::list<int>& groups);
    int AlarmSoundAttachEvent(IObserver<int>* observer);
    int AlarmSoundDetachEvent(IObserver<int>* observer);

    // ---- session ----
    int SessionLogin(const char* user, const char* password, int flag);
    int SessionLogin(const char* server, int port, const char* user, const char* password);
    int SessionLogout();
    int SessionGetLoginStatus();
    int SessionQueryUserInfo(CUserBean& user);
    int SessionQueryUserPermission(int permission);
    // Every user of the site by id, each with its password marker and rights; needs a login.
    int UserQueryElement(std::list<CUserBean>& users);
    int UserGetElement(long long id, CUserBean& user);
    // Stores a new user (its id written back) or changes one; the password is an Encrypt
    // output, or on a modify the record's marker to keep it.
    int UserAddElement(CUserBean& user);
    int UserModifyElement(CUserBean& user);
    int UserDelElements(std::list<long long>& ids);
    int GetUiCapability(int capability);

    // ---- session: lock, push subscription, callbacks, server version ----
    // Checks the password of the logged-in user without ending the session.
    int SessionUnlock(const char* password);
    int SubscribePushInfo();
    int SessionSetCallBack();
    int GetDevVersion(CDeviceVerInfo& info);

    // ---- alarm sub types ----
    // Rebuilds the names of the alarm sub types in the stored interface language.
    int AlarmInitSubType();

    // ---- alarm linkage: sources of an alarm ----
    // Non-zero when an alarm of this type comes from a device as a whole (disks, arrays,
    // device state, temperature, network); its source id's low 32 bits are then the device.
    int IsDeviceAlarm(int alarmType, long long sourceId);
    // One organisation or device group by id.
    int OrgGetOrgBean(long long orgId, COrgBean& org);

    // ---- alarm types of a group ----
    // The alarm types of an alarm group 5000 to 5008, in the order to show; for the detector
    // group (5005) and the access-control group (5006) the sub types chosen with
    // InitAlarmSubType. The list is emptied first; an unknown group gives an empty list.
    int GetAlarmType(int group, std::list<long long>& types);
    // 1 for a type that reports the end of an alarm ("Ended", "Cleared", "Back to Normal",
    // "Online"), else 0.
    int IsRecoverAlarm(int type);
    // Replaces the chosen sub types of the detector and access-control groups.
    int InitAlarmSubType(const std::list<long long>& detector,
                         const std::list<long long>& accessCtrl);

    // ---- live play history ----
    // The channels played live, oldest first; the list is emptied first.
    int HisGetHistoryList(std::list<long long>& channels);
    // Appends channels in this order; a channel already listed keeps its place. The history
    // keeps the newest kHistoryLimit channels.
    int HisAddHistoryItems(const std::list<long long>& channels);
    // Takes the channels out of the history; ids not in it are passed over.
    int HisDelHistoryItem(std::set<long long>& channels);
    int HisDelHistoryAllItems();
    static constexpr int kHistoryLimit = 1000;

    // ---- favourites ----
    // The id of the favourites root (a top-level logic group of the favourites kind).
    int GetCollectRoot(long long& rootId);

    // ---- favourites: folders and their channels ----
    // Folders are logic groups; each change raises event 35 (folders) or 36 (members).
    // Adds a group below org.parentId and writes its new id into org.id.
    int AddOrgInfo(COrgBean& org);
    // Renames a group.
    int ModifyOrgInfo(const COrgBean& org);
    // Deletes the groups with their channel lists; refused whole when one has sub-groups.
    int BatchDeleteOrgInfo(const std::list<long long>& orgIds);
    // Appends channels to a folder in this order; channels already in it stay where they are.
    int AvAddChnsByOrg(long long orgId, const std::list<long long>& channelIds);
    int AvDelChnsByOrg(long long orgId, const std::list<long long>& channelIds);
    // Takes a channel out of every favourites folder.
    int AvDelOneChn(long long channelId);

    // ---- cloud login ----
    // Logs in to a cloud account of a service area (0 China, 1 International); the VMS
    // session itself starts with SessionLoginCloudDev.
    int SessionLoginCloud(int area, const char* user, const char* password);
    // Appends the devices of the logged-in cloud account, in the account's order.
    int SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& devices);
    int SessionLoginCloudDev(CCloudDevBean& device);
    // The NAT type of the client's network towards the service area's cloud, 0 to 8.
    int GetNatType(int area, int& natType);

    // ---- cloud devices: the cloud device page's own account ----
    // Logs in to a cloud account apart from the server session: 2 without a name or
    // password, 5012 unknown, 5013 a wrong password; then event 2 of group 0.
    int MyCloudLogin(const char* user, const char* password);
    int MyCloudLogout();
    // Reads the account's devices again; event 2 of group 0. 2023 without an account.
    int MyCloudRefresh();
    int MyCloudGetLoginUser(std::string& user);
    // Opens the sign-up (0) or password (1) page of the cloud; 2 for another page.
    int MyCloudGotoWebUrl(int page);
    // The cloud devices of a kind (tagDevCloudType), appended; 2023 without an account, 2 for
    // a kind outside 0-3. Shared devices carry their owner and the share's expiry. The second
    // form fills the four kinds in order from one reading.
    int DevGetCloudDeviceList(tagDevCloudType kind, std::list<CDeviceBean>& devices);
    int DevGetCloudDeviceList(std::list<CDeviceBean>& own, std::list<CDeviceBean>& shared,
                              std::list<CDeviceBean>& ownManaged,
                              std::list<CDeviceBean>& sharedManaged);
    // Takes devices of the account's lists into (1) or out of (0) the site, all or none:
    // 8 an id in no list, 19 past 64 managed devices (own and shared together).
    int DevUpdateManageState(std::list<long long>& ids, int manage);
    // The local name of a cloud device (its cloud name until renamed), from memory; empty
    // for an unknown device.
    std::string MyCloudGetAlias(long long deviceId);
    // Gives an own or shared device a local name; sync 1 renames an own one in the cloud too.
    // 2 for an empty name or one of 64 or more characters, 8 for a device the account lacks.
    int MyCloudRenameDevice(long long deviceId, const char* name, int sync);
    // Shares an own device with another account: 8 not an own device; 2 an empty user, a
    // permission the device does not offer, an expiry not after now; 5012 an unknown account,
    // 2052 the account itself. Sharing again with the same user replaces the share.
    int MyCloudShareDevice(long long deviceId, const CShareDevInfo& share);
    // The account's shares of its own devices in the order made.
    int MyCloudGetShareList(std::list<CShareDevInfo>& shares);
    // Withdraws one of the account's shares by its shareKey; 8 unknown or ended.
    int MyCloudUnShareDevice(const CShareDevInfo& share);
    // Ends the share of a device with the account; 8 when none.
    int MyCloudUnShareDevice(long long deviceId);

    // ---- recordings ----
    // The days of a month on which the query's channels have recordings in its storage.
    int AvQureryRecordMonthStatus(const CRecMonthInfo& query, CRecMonthResult& result);

    // ---- recordings, tags and locks of a channel ----
    // The recordings overlapping [begin, end] in one storage (1, 2, 4, or 8 for the local
    // ".ts" files), of one type (18 every type), in time order.
    int AvSearchRecord(CHN_ID channel, int source, int recordType, N_TIME_T begin, N_TIME_T end,
                       RECORD_LIST& list);
    // Motion hits (type 5) inside the recordings of [begin, end] in the marked cells (396).
    int AvSmartRecordSearch(CHN_ID channel, int source, N_TIME_T begin, N_TIME_T end,
                            const N_BOOL* cells, int sensitivity, RECORD_LIST& list);
    // The pictures AvSnapshot saved of each channel within [begin, end].
    int AvSearchSnap(const std::list<CHN_ID>& channels, N_TIME_T begin, N_TIME_T end,
                     std::map<CHN_ID, SNAP_LIST>& pictures);
    // Tags of [begin, end] whose name holds the keyword, by time and then as added.
    int AvSearchRecordTags(CHN_ID channel, int source, N_TIME_T begin, N_TIME_T end,
                           const std::string& keyword, RECORDTAG_LIST& tags);
    int AvSearchChnsRecTags(const std::list<CHN_ID>& channels, int source, N_TIME_T begin,
                            N_TIME_T end, const std::string& keyword,
                            std::map<CHN_ID, RECORDTAG_LIST>& tags);
    // Stores the tag and writes its new id into tagId and the tag (tagId may be tag.tagId).
    int AvAddChnTag(CPlaybackTagInfo& tag, int source, std::string& tagId);
    // The tag of this id gets the tag's name.
    int AvModifyTagName(const CPlaybackTagInfo& tag, int source);
    int AvDeleteTag(const CPlaybackTagInfo& tag, int source);
    // Locks overlapping [begin, end] in one storage, by begin time.
    int AvSearchLockedRecord(CHN_ID channel, N_TIME_T begin, N_TIME_T end, int source,
                             RECORDLOCK_LIST& locks);
    int AvSearchLockedRecord(const std::list<CHN_ID>& channels, N_TIME_T begin, N_TIME_T end,
                             int source, std::map<CHN_ID, RECORDLOCK_LIST>& locks);
    // Stores the lock, begin before end whatever order it came in, and writes its id.
    int AvAddRecordLock(CPlaybackLockInfo& lock);
    int AvDeleteReordLock(const CPlaybackLockInfo& lock);

    // ---- ptz ----
    // The presets of a PTZ camera by number; the list is emptied first.
    int PtzGetPresetList(CHN_ID channel, std::list<CResourceBean>& presets);

    // ---- organisations and logic groups ----
    // The organisations (and device groups) directly below parentId, 0 for the top level.
    int OrgGetOrgList(long long parentId, std::list<COrgBean>& orgs);
    // The devices of an organisation.
    int OrgGetDevList(long long orgId, std::list<CDeviceBean>& devices);
    // The roots of the channel trees: 1 for the physical tree, then the logic roots;
    // empty while there are no logic groups.
    int OrgGetRootOrgList(std::list<long long>& roots);
    int OrgGetLogicOrgBean(long long groupId, COrgBean& group);
    // The groups directly below a logic group; the third argument is kept for the callers.
    int OrgGetSubOrgList(long long groupId, std::list<COrgBean>& groups, int type);

    // ---- devices and channels ----
    // The channels of one type of a device; 0 with an empty list for a type it lacks.
    // Capability bits (CHN_CAP_...) in useType keep only the channels that have them all.
    int DevGetChannelList(long long deviceId, tagChannelType type, unsigned int useType,
                          std::list<CChannelBean>& channels);
    // The channels of one type of a logic group, in the group's order.
    int DevGetLogicChannelList(long long groupId, tagChannelType type, unsigned int useType,
                               std::list<CChannelBean>& channels);
    // One device; a channel id reads its device (the id's low 32 bits).
    int DevGetElement(long long deviceId, CDeviceBean& device);
    // The device with this lookupKey.
    int DevGetElement(const std::string& lookupKey, CDeviceBean& device);
    // Refreshes the channels of a recorder or cloud recorder (types 1, 36869): its refresh
    // state reads 1 for 2 s, with event 35 at the start and the end; 4 for other devices.
    int DevRefreshElements(long long deviceId);
    // The sub-devices whose parentId is the device, in their order; the list is emptied first.
    int GetSubDevList(long long deviceId, std::list<CDeviceBean>& devices);
    int GetChnInfo(long long channelId, CChannelBean& channel);

    // ---- device groups ----
    // Every device group with its cameras: the logic groups below the logic root -1, the
    // default group 1 first, nested ones flat in tree order. The second argument is kept for
    // the callers.
    int GroupQueryElement(std::list<CGroupBean>& groups, int type);
    int GroupGetElement(long long groupId, CGroupBean& group);
    // A new group below the root, last; its id is written back.
    int GroupAddElement(CGroupBean& group);
    // Renames the group; its cameras stay.
    int GroupModifyElement(const CGroupBean& group);
    // Deletes the group with its cameras.
    int GroupDelElement(long long groupId);
    // Puts the cameras (codes of DevGetAllDevAndCameraMap, or an IP camera device's
    // deviceCode) into the group, all or none; a camera in another group moves.
    int GroupImportCamera(long long groupId, std::list<CCameraInfo>& cameras);
    // Renames a camera within its group: memberId is its channel id as the group lists it.
    int GroupSetCamera(long long memberId, const CDeviceBean& device);
    // Takes the cameras, by their channel ids as listed, out of their groups; all or none.
    int GroupDeleteCamera(std::list<long long>& memberIds);
    // Opens the remote configuration of a device (the low 32 bits of the id).
    int DevGotoRemoteConfig(long long deviceId, int page);

    // ---- device registry: adding, changing and deleting devices ----
    // Adds a device to the top organisation with its channels and writes its id, type,
    // status and model back. group -1 is the default group 1, where its cameras become
    // members; another group must exist (8). 2 for an empty name or address, 2032 for an
    // address a managed device has. Events 34 and 35 of group 0, 40 of group 2 for a decoder.
    int DevAddElement(CDeviceBean& device, long long group);
    // Stores name, address, port, login and address kind of the device with the record's
    // id (8 unknown, 2032 an address another device has); the status is evaluated again.
    int DevModifyElement(CDeviceBean& device);
    // Deletes the devices with their channels, group members and favourites, all or none:
    // an unknown id gives 8. 2 for an empty list.
    int DevDelElements(std::list<long long>& ids);
    // 7 when a managed device has the record's address, else 0.
    int DevCheckExist(CDeviceBean& device);
    // Restarts the listed devices, all or none: each goes offline (2005) and comes back
    // online a few seconds later, each change raising events 35 and 0 of group 0. 2005 when
    // one of them is offline, 8 when one is unknown, 2 for an empty list.
    int DevRebootSystem(const std::list<long long>& ids);
    // Sets the device's clock to the computer's: 0 online, 2005 offline, 8 unknown.
    int DevSyncTime(long long deviceId);
    // A readable default name of a discovered device from its model and address.
    std::string MakeupDevCamName(int kind, const char* model, const char* address);

    // ---- discovery on the simulated network ----
    // Answers arrive one by one on the dispatcher thread until the observer is detached.
    int DevOnvifAttachEvent(IObserver<CDiscoveryBean>* observer);
    int DevOnvifDetachEvent(IObserver<CDiscoveryBean>* observer);
    // Probes without a range: every device answers.
    int DevOnvifDiscovery();
    // Probes the addresses from start to end (CCommonUtil::ToULongIp values).
    int DevOnvifDiscovery(unsigned int start, unsigned int end);
    // Gives the discovered device of the marker's serial number a new address.
    int DevOnvifModifyIpAddr(const CDeviceMarker& marker, const char* user, const char* password,
                             const CDeviceAddrBean& address);

    // ---- device status ----
    // Every device with its video channels as cameras, by device id.
    int DevGetAllDevAndCameraMap(std::map<long long, std::list<CCameraInfo>>& devices);
    // Whether the device or camera with this code records at the time (seconds since 1970).
    int AvIsRecording(const std::string& code, long long now, int& recording);
    int DevGetDiskStatus(long long deviceId, CDiskListInfo& disks);

    // ---- alarm events ----
    // Every alarm of the site is stored, then reported to the attached observers.
    int AlarmAttachEvent(IObserver<CAlarmBean>* observer);
    int AlarmDetachEvent(IObserver<CAlarmBean>* observer);

    // ---- stored alarms ----
    // Acknowledges the alarms for the logged-in user with the remark (UTF-8), all or none.
    int AlarmCheck(std::list<long long>& ids, const char* remark);
    // Every alarm sub type the library knows, named or not; the list is emptied first.
    int AlarmGetSubTypeList(std::list<long long>& subTypes);
    // The name of an alarm sub type in the language AlarmInitSubType last took.
    int AlarmGetSubTypeName(long long subType, std::string& name);
    // The addresses of the pictures the alarm's linkage captured; the list is emptied first.
    // Raises a manual alarm (type 1200) of the channel to the alarm observers.
    int AlarmTriggerEmergency(long long channel);
    int AlarmFindAlarmSnapShotURL(long long sourceId, int time, ALARM_TYPE_E type,
                                  std::list<CAlarmSnapshotPic>& pictures);
    // Writes the picture of the address to path + ".jpg" (path in UTF-8).
    int AlarmSaveSnapshotFile(std::string url, std::string path);
    // Counts the alarms the condition matches and keeps them as the session's last counted
    // result, newest first, for AlarmGetElement.
    int AlarmQueryElement(const CAlarmQueryCond& cond, int& total);
    // Records start to start + count - 1 of the last counted result; the list is emptied first.
    int AlarmGetElement(int start, unsigned int count, std::list<CAlarmBean>& alarms);
    // One stored alarm by its id.
    int AlarmGetElement(long long alarmId, CAlarmBean& alarm);
    // At most cond.count matching alarms from cond.offset, newest first; the list is emptied
    // first. Leaves the last counted result alone.
    int AlarmQueryElement(const CAlarmQueryCond& cond, std::list<CAlarmBean>& alarms);

    // ---- alarm plans, their time templates and sub types, alarm-to-wall tasks ----
    // Reads need a session (2023); writes the alarm configuration right (5070). Each write
    // that changes something raises one event of group 12: 70 plans added or deleted, 71 a
    // plan changed or enabled, 72 tasks changed.
    int AlarmGetAllPlans(std::list<CAlarmPlanInfo>& plans);
    // 8 for an unknown id.
    int AlarmGetPlan(long long id, CAlarmPlanBean& plan);
    // Writes the new id into the plan. 2 for an empty name or one over 64 characters, remarks
    // or a sound text over 128 characters, over 128 rules, over 16 actions of a kind in a rule or 256 in the plan; 2033 for another
    // plan's name; 8 for an unknown template (-1 is none). Actions with svcId1 -1 are new:
    // the library fills the fields it owns.
    int AlarmAddPlan(CAlarmPlanBean& plan);
    // As AlarmAddPlan, on the plan with the id; 8 for an unknown id.
    int AlarmModifyPlan(long long id, CAlarmPlanBean& plan);
    // Per item: 0, or 8 for an unknown id.
    int AlarmDelPlan(std::list<CBatchTaskResult>& items);
    int AlarmEnablePlan(int enable, std::list<CBatchTaskResult>& items);
    // 0 when the plan with the id may take the name; 2033 when another plan has it.
    int CheckAlarmNameExit(const CAlarmPlanInfo& plan);
    int TemplateGetAll(std::list<CPlanTemplateInfo>& templates);
    // 8 for an unknown id.
    int TempGetInfo(long long id, CPlanTemplateInfo& info);
    // Registers a catalogue sub type in its group when missing (100400-100999 the door
    // group 5006, others the alarm host group 5005); 8 outside the catalogue.
    int CheckAlarmSubType(long long subType);
    // 8 when the sub type is registered in neither group.
    int RemoveAlarmSubType(long long subType);
    int AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& tasks);
    // 8 for an unknown id.
    int AlarmGetTask(long long id, CVideoWallScene& task);
    // Writes the new id into the task, and turns negative window ids into free positive
    // ones. 2 for an empty name or one over 64 characters, remarks over 128; 8 for an
    // unknown wall; 2033 for another task's name.
    int AlarmAddTask(CVideoWallScene& task);
    // As AlarmAddTask, on the task with task.id; 8 for an unknown id.
    int AlarmModifyTask(CVideoWallScene& task);
    // Per item: 0, or 8 for an unknown id.
    int AlarmDelTask(std::list<CBatchTaskResult>& items);

    // ---- batch tasks ----
    // Stops a download task that is running or waiting; its new state arrives as event 69.
    int BatchTaskStop(unsigned int taskId);
    // Downloads a stopped or ended task's span again, under the record's file name (made
    // free when taken), with the same task id.
    int AvRecordReDownload(CDownloadTaskBean& task);
    // Forgets a download task, ending it without further events; its file stays.
    int AvRecordDownloadTaskClear(unsigned int taskId);

    // ---- e-maps ----
    // The elements of a map (0: the root maps) that are maps themselves, in their order.
    int EmapGetHotZone(long long mapId, std::list<CEmapPointBean>& zones);
    int EmapGetElement(long long id, CEmapPointBean& element);
    // The map with its stored view state and the elements lying on it.
    int EmapGetElement(long long id, CEmapBean& map);
    // Stores the whole record; a change raises event 53 for its parent map (and for itself
    // when it is a map).
    int EmapModifyElement(CEmapPointBean& element);
    // Stores the view state of a map; raises no event.
    int EmapModifyMapPos(long long mapId, int hPos, int vPos, int zoom);
    // The current alarms of an element, newest first.
    int EmapGetRelatedAlarm(long long elementId, std::list<long long>& alarmIds);
    // Ends the element's current alarms (the alarm records stay); raises event 54.
    int EmapClearAlarm(long long elementId);
    int PicGetElement(long long picId, CEmapPic& picture);
    // A new element: its id (and order) assigned and written back; a second root map 2069,
    // an unknown parent map 8. Raises event 53 for the parent (0: the roots).
    int EmapAddElement(CEmapPointBean& element);
    // Hot zones with every element below them; per item 0 or 8 (no such zone).
    int EmapDelHotZones(std::list<CBatchTaskResult>& zones);
    // Hot spots; per item 0 or 8 (no such spot).
    int EmapDelHotPoints(std::list<CBatchTaskResult>& spots);
    // The first hot spot (lowest id) of the channel; 8 when it lies on no map.
    int EmapGetRelatedPoint(long long channelId, CEmapPointBean& element);
    // Every picture of the library by id, with its stored file as the local file name.
    int PicQueryElement(std::list<CEmapPic>& pictures);
    // Copies the image of picture.localFileName into the picture folder and stores it, all
    // or nothing; id and file name written back. 5009 no file, 2097 over 20 MiB, 5028 no
    // readable image, 8010 the copy failed.
    int PicAddElement(CEmapPic& picture);
    // Per item 0 or 8; the maps using a picture go with everything below them (event 58).
    int PicDelElements(std::list<CBatchTaskResult>& pictures);
    // The video channels of the devices directly in an organisation (kind 1) or of a logic
    // group (kind 2), in tree order; 8 for an unknown one.
    int GroupGetCameraList(long long id, std::list<CCameraBean>& cameras, int kind);

    // ---- decoders and video walls ----
    // The ids of the devices of one kind, ascending.
    int DevGetDeviceList(tagDeviceType kind, std::list<long long>& ids);
    // The capabilities of an ADU (device type 128 or 129).
    int DxDevGetCap(long long deviceId, CADUCapability& capability);
    // How many walls use the device: a number, not a result code.
    int VideoWallGetDevWallNum(long long deviceId);
    // Non-zero when a wall of this kind uses the device.
    int CheckDecDevWallExist(long long deviceId, int wallKind);

    // ---- video walls: walls, scenes, windows, LEDs ----
    // Every wall by id; the list is emptied first.
    int VideoWallGetList(std::list<CVideoWallInfo>& walls);
    int VideoWallGetWall(WALL_ID wallId, CVideoWallInfo& wall);
    // The limits of the wall's decoder, by the record's kind and decoder: an ADU's for a DX
    // wall, the wall's own otherwise; a record never saved gets those of its kind.
    int VideoWallGetCap(const CVideoWallInfo& wall, CADUCapability& capability);
    int VideoWallGetCurScene(WALL_ID wallId, tagVideoWallType kind, CVideoWallScene& scene);
    // The windows of the wall's current scene by layer, then id.
    int VideoWallGetSceneWndList(WALL_ID wallId, std::list<CVideoWallSceneWndBean>& wnds);
    int VideoWallGetSceneWnd(WALL_ID wallId, int wndId, CVideoWallSceneWndBean& wnd);
    // The LED text windows of the wall's current scene by id.
    int VideoWallGetLEDList(WALL_ID wallId, std::list<CVideoWallLEDBean>& leds);
    // Adds a wall and writes its id into the record; 7 for a name any wall has, 2071 for an
    // output bound on another wall. Event 44 (added) of group 2.
    int VideoWallAddWall(CVideoWallInfo& wall);
    // 0 when the record's wall may be edited: 8 for an unknown wall, 7 for a name another
    // wall has.
    int VideoWallCheckWallExist(const CVideoWallInfo& wall);
    // Stores the record over its wall, bindings and output modes included; the checks of
    // VideoWallCheckWallExist and 2071 as for an add. Event 44 (modified) of group 2.
    int VideoWallEditWall(const CVideoWallInfo& wall);
    // Deletes each listed wall with its scenes, windows and LEDs; an unknown wall's item gets
    // 8. Event 44 (deleted) of group 2 per wall deleted.
    int VideoWallDelWall(std::list<CBatchTaskResult>& walls);
    // Deletes windows of the wall's current scene; an unknown window's item gets 8. Event 47
    // (deleted) of group 7.
    int VideoWallDelSceneWnd(WALL_ID wallId, std::list<CBatchTaskResult>& wnds);
    // Adds windows to the wall's current scene and writes their new ids into the records.
    // Event 47 (added) of group 7.
    int VideoWallAddSceneWnds(WALL_ID wallId, std::list<CVideoWallSceneWndInfo>& wnds);
    // One window added as by VideoWallAddSceneWnds, its id written into the record. Both
    // refuse with 2094 windows beyond a DX wall's pane limit, or overlapping another window
    // where the decoder does not allow it (a shared edge is no overlap).
    int VideoWallAddSceneWnd(WALL_ID wallId, CVideoWallSceneWndInfo& wnd);
    // Stores the window's number, area and output; 2094 as for an add, 8 for an unknown
    // window. Event 47 (modified).
    int VideoWallEditSceneWnd(WALL_ID wallId, const CVideoWallSceneWndInfo& wnd);
    // The window's stacking layer; event 47 (modified).
    int VideoWallSetLayer(WALL_ID wallId, int wndId, int layer);
    // Marks the wall's current scene (its group id) as run by a sequence or not; 8 for
    // another scene, 2093 for a scene without windows. Event 46 (modified) for the wall.
    int VideoWallSetGroupPatrolStatus(WALL_ID wallId, long long groupId, int on);
    // Deletes LED text windows of the wall; an unknown LED's item gets 8. Event 48 (deleted)
    // of group 7.
    int VideoWallDelLED(WALL_ID wallId, std::list<CBatchTaskResult>& leds);
    // Adds an LED text window to the wall's current scene; an id of -1 gets the next one,
    // written into the record. 1 beyond the limit of LEDs of the wall's capability. Event 48
    // (added) of group 7.
    int VideoWallAddLED(WALL_ID wallId, CVideoWallLEDBean& led);
    // Stores every field of the record over its LED; 8 for an LED the wall lacks. Event 48
    // (modified).
    int VideoWallEditLED(WALL_ID wallId, const CVideoWallLEDBean& led);
    // Event 48 (modified); 8 for an LED the wall lacks.
    int VideoWallLEDSetEnable(WALL_ID wallId, COMMON_ID ledId, bool enable);

    // ---- video walls: saved scenes ----
    // The wall's current scene as a list entry: id 0 and no name when it was never saved.
    int VideoWallGetCurSceneInfo(WALL_ID wallId, CVideoWallSceneInfo& scene);
    // The wall's saved scenes by id; the list is replaced, and left empty for the wall -1.
    int VideoWallGetSceneList(WALL_ID wallId, std::list<CVideoWallSceneInfo>& scenes);
    int VideoWallGetSceneInfo(WALL_ID wallId, COMMON_ID sceneId, CVideoWallSceneInfo& scene);
    // Adds an empty scene and writes its id: 2091 at the wall's scene limit, 7 for a name
    // (byte for byte) another scene of the wall has. Event 45 of group 7.
    int VideoWallAddScene(WALL_ID wallId, CVideoWallSceneInfo& scene);
    // Stores the current windows, panes and LEDs under the scene, which becomes the current
    // one. Event 45.
    int VideoWallSaveScene(WALL_ID wallId, COMMON_ID sceneId);
    // 7 for a name another scene of the wall has. Event 45.
    int VideoWallEditSceneName(WALL_ID wallId, const CVideoWallSceneInfo& scene);
    // Each listed scene with its windows and LEDs; an unknown scene's item gets 8. Event 45.
    int VideoWallDelScene(WALL_ID wallId, std::list<CBatchTaskResult>& scenes);
    // The scene's windows and LEDs become current with new ids: 2092 while a wall-wide
    // sequence runs. Event 46 (modified) of group 7 with the wall.
    int VideoWallEnableScene(WALL_ID wallId, COMMON_ID sceneId);
    // The wall-wide sequence: running 1 while one runs; status 1 playing, 0 paused. Both are
    // written only on success.
    int GetPatrolStatus(WALL_ID wallId, int& running, int& status);
    // How many decoding card walls there are: a number, not a result code.
    int GetCardVideoWallCount();

    // ---- video walls: screen power over the wall's serial line ----
    // The serial ports the wall can use, in order.
    int VideoWallGetComInfoList(WALL_ID wallId, std::list<CVideoWallComCfgInfo>& ports);
    int VideoWallGetScreenCtrlInfo(WALL_ID wallId, CVideoWallScreenCtrlInfo& info);
    // Stores the protocol and the port; the other fields stay as stored.
    int VideoWallSetScreenCtrlInfo(WALL_ID wallId, CVideoWallScreenCtrlInfo& info);
    int VideoWallGetTimingSwitchInfo(WALL_ID wallId, CVideoWallTimingSwitchInfo& info);
    // 2 for an enabled entry whose time is no "hh:mm:ss"; a disabled entry keeps no time.
    int VideoWallSetTimingSwitchInfo(WALL_ID wallId, CVideoWallTimingSwitchInfo& info);
    // Switches every screen now: 6 when the port's line cannot be opened, 4 for a protocol
    // other than 0 to 2 (nothing changes).
    int VideoWallManualSwitchPower(WALL_ID wallId, tagScreenSwitchType type);
    // Switches off after 1 to 720 minutes (else 2), replacing a pending delay.
    int VideoWallDelaySwitchPower(WALL_ID wallId, CVideoWallDelaySwitchInfo& info);
    // 8 when no delay is pending.
    int VideoWallDelDelaySwitchPower(WALL_ID wallId);
    // Status 1 when the decoding output is bound to a screen of a wall other than wallId,
    // else 0.
    int DevGetChannelStatus(CHN_ID channel, WALL_ID wallId, int& status);

    // ---- alarm linkage, alarm inputs and alarm outputs ----
    // The linkage of a source (a device id or a camera's channel id; a non-empty text names
    // the device by its lookupKey, or by the lookupKey's prefix for type 36870), alarm type
    // and alarm input name (UTF-8). A linkage never set reads empty; 8 for an unknown source.
    int AlarmGetLink(long long id, std::string text, int alarmType, std::string alarmInputName,
                     CAlarmLinkActCfg& cfg);
    // Stores it; event 38 of group 0 follows with the source id.
    int AlarmSetLink(long long id, std::string text, int alarmType, std::string alarmInputName,
                     CAlarmLinkActCfg& cfg);
    // The alarm inputs and outputs of the device of the id's low 32 bits, by number; the list
    // is emptied first.
    int DevGetSwitchInList(long long deviceId, std::list<CResourceBean>& inputs);
    int DevGetSwitchOutList(long long deviceId, std::list<CResourceBean>& outputs);
    // The stored settings of the device's alarm inputs by switch id; the list is emptied
    // first. The set stores one input's settings under its switch id.
    int DevGetAlarmInputConfig(long long deviceId, std::list<tagAlarmInputParam>& params);
    int DevSetAlarmInputConfig(long long deviceId, tagAlarmInputParam& param);
    // The channels of one type (3: alarm outputs, with their output state) of the channel's
    // device, by index; the list is emptied first.
    int GetRelatedChnList(long long channelId, int chnType, std::list<CChannelBean>& channels);
    // Triggers (0) or clears (1) each listed alarm output: each item gets its own result, 8
    // for no such output, the output's state for an offline one.
    int AlarmOutTrigger(tagAlarmOutAction action, std::list<CBatchTaskResult>& items);

    // ---- doors and alarm points ----
    // Opens or closes each listed door (right 17): each item gets its own result, 8 for no
    // such channel, 2019 for no door, 2005 for an offline device, 2020 for an offline door.
    // 2 for an empty list or another action. Each door set adds its event (100505 opened,
    // 100506 closed) in the logged-in user's name.
    int DoorSetCommand(tagDoorAction action, std::list<CBatchTaskResult>& items);
    // Arms or disarms partitions (right 14), bypasses or unbypasses zones (right 15), with
    // the codes of DoorSetCommand and 4 for an alarm point of the other kind.
    int AlarmPointSetCommand(tagAlarmPointAction action, std::list<CBatchTaskResult>& items);

    // ---- access control persons and their cards ----
    // All need permission 18 (5070 without it, 2023 logged out). Changes raise event 77 or
    // 78 of group 17.
    // Every person, by id; the list is emptied first.
    int GetACSPersonlist(std::list<CAcsPerson>& persons);
    // 0 fills the record by its id, 1 adds it under a new id written back, 2 modifies it:
    // 8 for an unknown id; 2 for a name empty after trimming or a text beyond its edit.
    int ACSPersonCtrl(tagACSPersonType type, CAcsPerson& person);
    // Deletes each listed person with its cards: each item its own result, 8 unknown.
    int BatchDeleteACSPerson(std::list<CBatchTaskResult>& items);
    // A person's cards by id; 8 for an unknown person.
    int GetACSPersonCardList(long long personId, std::list<CAcsPersonCard>& cards);
    // Adds the card under a new id written back: 2 an empty number (or one beyond its
    // edit), 2033 a number another card has, 8 an unknown person.
    int AddACSPersonCardInfo(long long personId, CAcsPersonCard& card);
    // 8 for an unknown card.
    int DeleteACSPersonCardInfo(long long cardId);

    // ---- door events ----
    // The door events that match every condition (CAcsLogQueryCond), newest first, from the
    // query's start, at most its count; *total all that match. Permission 16 (5070 without
    // it, 2023 logged out); 2 for a count below 1, a start below 0, an unknown field, an
    // operator the field does not take, a time that is no number or a condCount other than
    // the list's size. A failure writes neither the list nor the total.
    int FindACSLogs(CAcsLogQueryInfo& query, std::list<CAcsLog>& records, int* total);

    // ---- video walls: decoding on windows and panes ----
    // Every change below raises event 47 (modified) of group 7 for the window.
    // The pane decodes the channel live (state 2; 10 for play kind 10): 2019 an unknown
    // channel, 2026 no live right, 2020 an offline camera, 2059 an offline decoder.
    int VideoWallRealPlay(CVideoWallLiveParam& param);
    // As VideoWallRealPlay, writing the pane's new task id into the record.
    int VideoWallStartLive(CVideoWallLiveParam& param);
    // Stop the pane's live, alarm-linked live or playback; the channel stays bound.
    int VideoWallStopPlay(WALL_ID wallId, int wndId, int paneIndex);
    int VideoWallStopLinkLive(WALL_ID wallId, int wndId, int paneIndex, unsigned int taskId);
    int VideoWallStopPlayback(WALL_ID wallId, int wndId, int paneIndex, unsigned int taskId);
    // flag 1 binds the channel to the idle pane, 0 takes the pane's channel away.
    int VideoWallSubWndBindChn(WALL_ID wallId, int wndId, int paneIndex, CHN_ID channel,
                               int stream, int flag);
    // The pane plays the recordings from the begin time (state 4) and gets a task id; 8 when
    // no recording holds the begin time.
    int VideoWallPlaybackByTime(CVideoWallPlaybackParam& param);
    // A new pane layout (0 to 20); the window's panes are emptied.
    int VideoWallSetLayout(WALL_ID wallId, int wndId, int layout);
    int VideoWallSetLocked(WALL_ID wallId, int wndId, int locked);
    // The window, or one of its panes, full screen on the wall (1) or back (0).
    int VideoWallMaxWnd(WALL_ID wallId, int wndId, int on);
    int VideoWallMaxSubWnd(WALL_ID wallId, int wndId, int paneIndex, int on);
    // A sequence in a window (resource type 0, resource id the window id), or over the wall's
    // current scene (resource type 1, resource id the scene's group id: 8 for another scene,
    // 2093 for one without windows; the group fields read 1 running, 2 paused; event 46).
    int VideoWallStartSeqDisplay(WALL_ID wallId, long long resId, COMMON_ID seqId, int resType);
    int VideoWallPauseSeqDisplay(WALL_ID wallId, long long resId, int resType);
    int VideoWallResumeSeqDisplay(WALL_ID wallId, long long resId, int resType);
    int VideoWallStopSeqDisplay(WALL_ID wallId, long long resId, int resType);
    // How the decoder decodes one pane; texts UTF-8.
    int VideoWallGetWndDeCodeInfo(WALL_ID wallId, int wndId, int paneIndex,
                                  CVideoWallWndDeCodeInfo& info);
    // The pane layouts an ADU's windows may take.
    int AduGetLayoutItems(long long deviceId, std::list<tagVideoLayout>& layouts);
    // The pane goes live on the channel that the local handle plays; 2 when it plays none.
    int AvPlayTransByWnd(N_HWND handle, WALL_ID wallId, int wndId, int paneIndex,
                         unsigned int& taskId);

    // ---- copying settings to other sources and cameras ----
    // Stores the linkage of an alarm type (and alarm input) for each listed device or
    // camera; the whole batch is refused when one id is no alarm source. Event 38 of
    // group 0 follows for each id.
    int CopyAlarmCfg(std::list<long long>& ids, int alarmType, std::string alarmInputName,
                     CAlarmLinkActCfg& cfg);
    // Stores the plan on each listed camera; refused whole when one is no online camera
    // that records by a plan.
    int CopyRecplan(std::list<long long>& ids, CLocalRecordPlanBean& plan, int flag);

    // ---- recording plans and their templates ----
    // A camera's stored plan (switched off and empty when none is stored); 4, with the plan
    // filled, for a read-only plan or a camera that records by no plan.
    int CameraGetLocalRecordPlan(CHN_ID camera, CLocalRecordPlanBean& plan);
    int CameraSetLocalRecordPlan(CHN_ID camera, CLocalRecordPlanBean& plan);
    // On, all day, Monday to Sunday, with the camera's own flags.
    int CameraGetDefaultLocalRecordPlan(CHN_ID camera, CLocalRecordPlanBean& plan);
    int TempQueryElement(std::list<long long>& ids);
    int TempGetElement(long long id, CPlanTemplateBean& plan);
    int TempModifyElement(CPlanTemplateBean& plan);

    // ---- screens of pane grids ----
    // The 64 pane handles of a grid (0 for a pane that has none).
    int AvSetScreenWnd(int screen, const N_HWND* handles);
    int AvSetLayout(int screen, tagVideoLayout layout);
    // A screen's last layout and view of the logged-in user, kept across logins.
    int SetLastScreenState(int screen, tagVideoLayout layout, long long view);
    // The picture settings of a channel, 128 each until set; 2 for a value outside 0-255.
    int GetImageEnhanceInfo(long long channel, CImageEnhanceInfo& info);
    int SetImageEnhanceInfo(long long channel, CImageEnhanceInfo& info);
    int GetLastScreenState(int screen, tagVideoLayout& layout, long long& view);

    // ---- streams into window handles ----
    // The library draws into the widget with the handle's window id. Every change of a
    // handle's status raises event 62 of group 13; failures raise 63 with the code.
    // Binds a channel to the handle; stream 0 main, 1 sub, 2 third, 255 automatic.
    int AvPlayLive(long long channel, N_HWND handle, int stream);
    // Another stream of the live channel; -1 chooses again for the area's size.
    int AvRealPlayChangeStream(N_HWND handle, int stream);
    // Unbinds the handle: nothing is drawn into it once this returns.
    int AvStopPlay(N_HWND handle);
    int AvPlayGetStatus(N_HWND handle, CPlayStatusBean& status);
    int AvPlayGetCapability(N_HWND handle, unsigned int* capability);
    // The pane's rectangle, and how much of the picture its overlays cover.
    int AvSetPlayAreaRect(N_HWND handle, const QRect& rect);
    int AvSetCtrlPanel(N_HWND handle, float bottom, float stripHeight, float stripWidth);
    int AvStopDigital(N_HWND handle);
    // Hands an event 64 or 65 of the handle back to the library.
    int AvOnReportEvent(N_HWND handle, CEventBean* event);

    // ---- playback into window handles ----
    int AvRecordPlay(N_HWND handle, CVideoRecordParam& param);
    // Plays the channel's recordings from begin to end; transcode is passed through.
    int AvPlayTransByTime(N_HWND handle, long long channel, N_TIME_T begin, N_TIME_T end,
                          unsigned int source, unsigned int transcode);
    // Plays a local ".ts" or ".mp4" file (path in the local 8-bit encoding).
    int AvFilePlay(N_HWND handle, const char* path);
    // The length in seconds of the file the handle plays.
    int AvGetFileTime(N_HWND handle, int* length);
    int AvSetPlayTime(N_HWND handle, N_TIME_T time);
    int AvGetPlayTime(N_HWND handle, N_TIME_T& time);
    int AvGetPlaySrc(N_HWND handle, tagRecordSrc& source);
    // 1 pauses, 0 resumes.
    int AvPausePlay(N_HWND handle, int pause);
    // A tagPlaybackSpeed code.
    int AvSpeedPlay(N_HWND handle, int speed);
    int AvGetPlaySpeed(N_HWND handle, int& speed);
    // One frame forward or back; the play pauses.
    int AvStepForward(N_HWND handle);
    int AvStepBack(N_HWND handle);

    // ---- smart (motion) search area of a window handle ----
    // The area is drawn over the handle's picture while its smart-area status and the draw
    // mode are both on; cells are kSmartGridRows rows of kSmartGridColumns, non-zero marked.
    int AvSetSmartAreaStatus(N_HWND handle, int on);
    int AvSetSmartPaneStatus(N_HWND handle, const int (&cells)[kSmartGridRows * kSmartGridColumns]);
    int AvSetSmartArea(N_HWND handle, int drawMode, int* cells);
    // The pane's rectangle the cells divide.
    int AvCirSmartPaneCoord(N_HWND handle, const QRect& rect);
    // The rectangle being dragged; the second is kept for the callers and not read.
    int AvSetDrawWndSize(N_HWND handle, const QRect& rect, QRect& unused);

    // ---- snapshots and local recordings ----
    // Saves the handle's picture at the stream's size (CSnapshotParam); manual (1) ones go
    // to a temporary folder. path receives the file's path.
    int AvSnapshot(N_HWND handle, int manual, std::string& path);
    // The handle's picture now as I420 at its stream's size; 8 for an idle handle.
    int AvGetVideoData(N_HWND handle, CVideoData& data);
    // MPEG-TS files in the CRecordParam folder; the stop raises event 67 of group 14.
    int AvStartRecord(N_HWND handle);
    int AvStopRecord(N_HWND handle);
    // Downloads the recorded parts of [start, end) of one storage and type as an MPEG-TS
    // file in the CRecordParam download folder; a new download task reports through event
    // 69 of group 15.
    int AvRecordStartDownload(long long channel, tagRecordSrc source, tagRecordType type,
                              int start, int end, tagDownloadSpeed speed);

    // ---- sound of a handle ----
    int AvStartSound(N_HWND handle);
    int AvStopSound();

    // ---- two-way audio and broadcast: the one voice activity ----
    // A request is answered at once and carried out after a processing time, during which
    // QueryVoiceStatus reports it; every change reaches the voice observers. A start
    // replaces the other activity.
    // Two-way audio on the audio channel of the handle's camera, or on a channel.
    int AvStartIntercom(N_HWND handle);
    int AvStartIntercom(CHN_ID channel);
    int AvStopIntercom();
    int AvGetVoiceStatus(CVoiceStateInfo& voice);
    int AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer);
    int AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer);
    // 1 to 128 audio channels; each member carries its result in the voice state.
    int AvStartBroadcast(const std::list<long long>& channels);
    // Replaces the list of the running broadcast; 8 when none runs.
    int AvModifyBroadcast(const std::list<long long>& channels);
    int AvStopBroadcast();
    // Switches a member's audio (1 on, 0 off); 8 for a channel that is no member.
    int AvCtrlBroadcastVoice(long long channel, int on);
    // Reads the members' results again and reports the state.
    int AvRefreshBroadcastStatus();
    // The client's speaker and microphone; volumes 0 to 255.
    int AvSpeakerOpen();
    int AvSpeakerClose();
    int AvMicOpen();
    int AvMicClose();
    int AvSetSpeakerVolume(int volume);
    int AvSetMicVolume(int volume);

    // A start or close of audio that the library still handles, and for which channel.
    int QueryVoiceStatus(CVoiceOpenState& state);

    // ---- central recording, display and the client's load ----
    // The client's CPU load in percent.
    int QueryCpuUtilization(int* rate);
    // Records a live handle's channel on the central storage; event 62 follows. A central
    // recording that ends, by a stop or the camera going offline, raises event 68 of group 14.
    int AvStartManualRec(N_HWND handle);
    int AvStopManualRec(N_HWND handle);
    // 1 keeps the stream's proportions inside the area, 0 stretches it over the area.
    int AvSetRenderScale(N_HWND handle, int scale);
    // Whether the analytics rules are drawn over the handle's picture.
    int AvSetIvaState(N_HWND handle, int on);
    // Remarks kept with a snapshot file (both texts in the local 8-bit encoding).
    int SetImageMarks(const char* marks, const char* path);

    // ---- stream statistics of window handles ----
    int AvVideoGetStatistics(N_HWND handle, CStreamStatBean& statistics);
    int AvVideoGetPictureSize(N_HWND handle, int& width, int& height);
    int AvVideoGetEncodeType(N_HWND handle, tagVideoEnc& type);
    // The packet loss of the handle's stream counts again from 0.
    int AvVideoResetLostPacketRate(N_HWND handle);

    // ---- sequences and presets ----
    // Every sequence by id; withElements 0 leaves the entries out.
    int PatrolQueryElement(std::list<CPatrolBean>& patrols, int withElements);
    int PatrolGetElement(long long id, CPatrolBean& patrol);
    // The changes raise event 60 of group 11; the new id is written into the record.
    int PatrolAddElement(CPatrolBean& patrol);
    int PatrolModifyElement(CPatrolBean& patrol);
    int PatrolDelElements(std::list<CBatchTaskResult>& items);
    int PatrolEnable(int enable, std::list<CBatchTaskResult>& items);
    int PtzGotoPreset(CHN_ID channel, int preset);

    // ---- views ----
    // The built-in views (ids 1 to 5) first, then the others by id; withPanes 0 leaves the
    // bindings out.
    int ViewQueryElement(std::list<CViewBean>& views, int withPanes);
    int ViewGetElement(long long id, CViewBean& view);
    // The changes raise event 59 of group 10; a new view is stored with kind 1 and its id
    // written into the record. The built-in views cannot be changed (4).
    int ViewAddElement(CViewBean& view);
    int ViewModifyElement(CViewBean& view);
    int ViewDelElements(std::list<CBatchTaskResult>& items);

    // ---- ptz and zoom by mouse ----
    // A tagPtzCmd code to a PTZ camera; the call log keeps each one. Direction and zoom codes
    // start a motion at the channel's speed, 2312 and 2313 stop it; none moves a patrolling camera.
    int PtzSetCommand(CHN_ID channel, int command);
    int PtzGetCruiseStatus(CHN_ID channel, CIpcCruiseStatus& status);
    // The channel's PTZ speed, 1 to 9, kept in CChannelBean::ptzSpeed.
    int PtzSetSpeed(CHN_ID channel, int speed);
    // Stores number (1 to 255), name and the camera's pose now; an existing number is replaced.
    int PtzSetPreset(CHN_ID channel, const CResourceBean& preset);
    int PtzDelPreset(CHN_ID channel, int preset);
    // Patrol routes by number; a recorded track is listed as route 0 "Recorded Patrol".
    int PtzGetCruiseList(CHN_ID channel, std::list<CCruiseBean>& cruises);
    // The route numbered cruise.m_nId with its points; 5040 for no such route.
    int PtzGetCruise(CHN_ID channel, CCruiseBean& cruise);
    int PtzAddCruise(CHN_ID channel, CCruiseBean& cruise);
    int PtzModifyCruise(CHN_ID channel, CCruiseBean& cruise);
    int PtzDelCruise(CHN_ID channel, int cruise);
    // A route runs its presets in order at their dwell times, looping, until stopped. Each
    // change of the patrol state raises event 75 of group 16, the channel in lParam1.
    int PtzStartCruise(CHN_ID channel, int cruise);
    int PtzStopCruise(CHN_ID channel, int cruise);
    // The recorded track: recording the motions (event 76 at start and stop), replaying them
    // in a loop, deleting them.
    int PtzRecordCruiseTrackRec(CHN_ID channel, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackRecStop(CHN_ID channel, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackStart(CHN_ID channel, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackStop(CHN_ID channel, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackDel(CHN_ID channel, CTrackCruiseBean& track);
    // The patrol state; the two read the same state.
    int GetCruiseStatus(CHN_ID channel, CCruiseStatus& status);
    int UpdateCruiseStatus(CHN_ID channel, CCruiseStatus& status);
    // The automatic guard; an unset guard reads as all 0.
    int PtzGetGuard(CHN_ID channel, CWatchBean& guard);
    int PtzSetGuard(CHN_ID channel, CWatchBean& guard);
    // Digital zoom and the 3D positioning (optics) mode of a handle; each change of the
    // status raises event 62.
    int AvGetDigitalStatus(N_HWND handle, int& on);
    int AvSetDigitalStatus(N_HWND handle); // toggles
    int AvSetDigitalZoom(N_HWND handle, int on);
    // Shows the part `shown` of the picture (in the coordinates of `whole`) scaled to the area.
    int AvDigitalZoom(N_HWND handle, const QRectF& shown, const QRectF& whole);
    int AvSetOpticsStatus(N_HWND handle); // toggles
    int AvGetOpticsStatus(N_HWND handle, int& on);
    // 3D positioning by mouse on the handle's picture, 1 on, 0 off.
    int AvSet3DPosition(N_HWND handle, int on);
    // Whether the handle draws with the GPU; 1 until switched off.
    int AvGetGpuDraw(N_HWND handle, int& on);
    int AvSetGpuDraw(N_HWND handle, int on);
    int AvRefreshDisplay(N_HWND handle, int width, int height);
    // The rectangle being drawn on a picture, in video-area pixels.
    int AvMouseLBtnDown(N_HWND handle, const QPointF& point);
    int AvMouseMove(N_HWND handle, const QPointF& point);
    int AvMouseLBtnUp(N_HWND handle, const QPointF& point);
    // 3D positioning onto a drawn area; direction 1 zooms out.
    int AvAreaZoom(N_HWND handle, int direction, const CZoomAreaBean& area);
    int AvGetAreaZoomStatus(N_HWND handle, int& state);
    // The pointer in a fisheye view; the point in units of 0 to 10000 across the pane.
    int AvFishEyeOnMouseEvent(N_HWND handle, tagFisheyeMouseMoveMode mode, int reserved,
                              int delta, QPoint& point);

    // The dewarping of a handle that plays a fisheye camera (both 0 at the start of a play);
    // 4 for a handle that plays another camera.
    int AvGetFishEyePtzFixMode(N_HWND handle, tagFisheyePlayerPtzMode& ptz,
                               tagFisheyePlayerfFixMode& fix);
    int AvSetFishEyePtzFixMode(N_HWND handle, tagFisheyePlayerPtzMode ptz,
                               tagFisheyePlayerfFixMode fix);

    // ---- face libraries, members and custom attributes ----
    // Each needs a login (2023). Libraries of one type in id order.
    int FaceGetLib(int type, std::list<CFaceLibInfo>& libs);
    int FaceGetLibInfo(long long id, CFaceLibInfo& lib);
    // A new library gets its id written into the record; 2 a name not of 1 to kFaceLibNameMax
    // characters or an unknown type, 7 a name taken within its type, 2100 beyond kFaceLibLimit
    // libraries.
    int FaceAddLib(CFaceLibInfo& lib);
    int FaceEditLib(CFaceLibInfo& lib);
    // Removes the library with its members and their photo files; 2106 while a task uses it.
    int FaceDeleteLib(long long id);
    // Non-zero while a monitoring task, enabled or not, names the library or the channel.
    int isFaceLibMonitor(long long id);
    int isFaceChnMonitor(long long chnId);
    // The library's member count and the members of the window, by member id.
    int FaceQueryLib(long long libId, const CFaceMemberQueryCond& cond, int& total,
                     std::list<CFaceInfo>& members);
    // Stores the member's texts and attributes; the stored photo stays. 2 a text over
    // kFaceMemberTextMax characters or holding a NUL.
    int FaceEditInfo(long long libId, const CFaceInfo& member);
    // Deletes the listed members; each item gets its own result.
    int FaceDelete(long long libId, std::list<CBatchTaskResult>& items);
    // The five attribute definitions, indexes 1 to 5.
    int GetAllCustomProperty(std::list<CCustomProperty>& props);
    int FaceGetPropertyInfo(long long index, CCustomProperty& prop);
    int FaceEditProperty(CCustomProperty& prop);
    // The default names: given to the attributes the operator never renamed.
    int InitCustomProperty(const std::list<CCustomProperty>& props);

    // ---- member import and monitoring tasks ----
    // 0 when the photo decodes as a picture of at least 32 x 32 pixels, else 5028.
    int FaceProcessPic(CFaceInfo& member);
    // Adds one member with its photo file, both or neither: 8 unknown library, 2 empty name
    // or a text FaceEditInfo refuses, 5028 a photo that is no picture, 2103 empty ID number,
    // 2104 an ID number the library has, 2102 beyond kFaceMemberLimit members (the count read
    // once for a run of imports). Its id is written into the record.
    int FaceImport(long long libId, CFaceInfo& member);
    // Adds the members in one transaction, each with the checks and results of FaceImport
    // (the ID numbers of those before it in the list included): results gets one code per
    // member in order, and each member added its id. A failure of the store stores none of
    // them and gives each member that would have been added its code. 2023 while nobody is
    // logged in, with no results.
    int FaceImportList(long long libId, std::list<CFaceInfo>& members, std::list<int>& results);
    // The tasks of a library type in id order.
    int FaceGetTaskList(int type, std::list<CFaceTaskInfo>& tasks);
    int FaceGetTaskInfo(long long id, CFaceTaskInfo& task);
    // 2 a name not of 1 to kFaceTaskNameMax characters, a library of the other type, a
    // threshold outside 1 to 100, begin not before end or no channel; 8 unknown library (or
    // task, on modify); 2107 a channel another task watches; 2101 beyond kFaceTaskLimit tasks.
    int FaceAddTaskInfo(CFaceTaskInfo& task);
    int FaceModifyTaskInfo(CFaceTaskInfo& task);
    // Deletes the listed tasks; each item gets its own result (8 unknown).
    int FaceDeleteTaskInfoList(std::list<CBatchTaskResult>& items);

    // ---- smart subscriptions and face monitoring ----
    // Subscribes the window handle to the smart events of the channel (kind 0 faces, 1
    // vehicles; a handle holds one channel a kind). 1 when the kind's set of channels changed,
    // else 0; 0 too for an unknown kind, a null handle or a channel the user may not watch.
    int SmartSubscribe(int kind, CHN_ID channel, N_HWND handle);
    int SmartUnsubscribe(int kind, N_HWND handle);
    // The kind's channels, each once, in subscribing order.
    int SmartSubscribeGetList(int kind, std::list<long long>& channels);
    int SmartSubscribeClear();
    int SmartSubscribeClear(int kind);
    // The face alarm of the id and list kind with its pictures and member; 8 when there is
    // none of that kind.
    int FaceGetAlarmDetial(long long id, int type, CFaceAlarmLogInfo& info);

    // ---- face records ----
    // Counts the records of the type (0 pass-through, 1 alarms) that match the condition and
    // keeps the result, one a type, fixed at the newest record now. Keys: 1 time (3, 4 inclusive
    // bounds), 3 source (5 contains, literally); for alarms also 2 type (0: 909 blacklist, 911
    // whitelist), 11 name, 12 ID number, 14 birth date (5), 13 gender (0); (1, 7, "") orders
    // newest first. 2 for a key or operator the type cannot take.
    int FaceAlarmQueryElement(const CAlarmQueryCond& cond, const tagFaceRecordType& type,
                              int& count);
    // The records offset to offset + count - 1 of the type's last count, with their
    // pictures; the list is replaced. Before any count: 0 and an empty list.
    int FaceAlarmGetElement(int offset, int count, const tagFaceRecordType& type,
                            std::list<CFaceAlarmLogInfo>& list);
    // Fills the pass-through record's snapshot by its id; 8 when there is no such record.
    int FaceGetBigPicSingle(CFaceAlarmLogInfo& record);

    // ---- vehicle records ----
    // Counts the kind's records (tagVehicleRecordType) that match and keeps them, newest
    // first, for the kind's fetches until its next count. 2 for an item of no vehicle key.
    int VehicleRecordQueryElement(const CAlarmQueryCond& cond, tagVehicleRecordType kind,
                                  int& total);
    // Replaces out by up to count kept records from start, plate pictures filled; nothing
    // past the end or before a count.
    int VehicleRecordGetElement(int start, int count, tagVehicleRecordType kind,
                                std::list<CVehicleRecordLogInfo>& out);
    // Fills the record's bigPic (8 unknown record, 5009 no snapshot).
    int VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record);
    // Fills an alarm's conPic, the matched task's photo (8 no alarm, 5009 none or task gone).
    int VehicleGetConPicSingle(CVehicleRecordLogInfo& record);
    // The plate provinces' abbreviations, UTF-8, in display order.
    int VehicleGetPlateProvince(std::list<std::string>& provinces);
    // The monitoring tasks in id order; 8 for an unknown id.
    int VehicleGetTaskList(std::list<CVehicleTaskInfo>& tasks);
    int VehicleGetTaskInfo(int id, CVehicleTaskInfo& task);
    // 2 an id other than -1, a name not of 1 to kVehicleTaskNameMax characters, a plate not of
    // 1 to kVehicleTaskPlateMax, start not before end; 2097 a photo over kVehicleTaskPhotoMax
    // bytes. The new id is written into the record.
    int VehicleAddTaskInfo(CVehicleTaskInfo& task);
    // The checks of add, then 8 for an unknown id.
    int VehicleModifyTaskInfo(CVehicleTaskInfo& task);
    // Deletes the listed tasks; each item gets its own result (8 unknown).
    int VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& items);

    // ---- people counting ----
    // Starts a search of the channels' counts over the condition's span and writes its handle.
    int AvSearchPassengerFlow(CTrafficStatisticsCond& cond, long long& handle);
    // The search's progress; 100 when its rows are complete.
    int AvGetTreafficSearchPro(long long handle, unsigned int& percent);
    // The rows of the channels counted so far.
    int AvGetTrafficData(long long handle, std::list<CTrafficStatisticsData>& rows);
    // Ends the search; 0 also for a handle that is not running.
    int AvStopTrafficSearch(long long handle);

    // ---- network keyboard numbering ----
    // Every entry, in the order added; 2023 logged out. Writes need the device management
    // right (28): 5070 without. Each change raises EVT_NETKB_UPDATE to the keyboard
    // observers, its kind in lParam2 (NETKB_UPDATE_...).
    int NetKBGetCamera(std::list<CNetKBCameraInfo>& cameras);
    // Numbers the video channels without a number, each the lowest free number from 1 with
    // stream 0; all or nothing: 2019 for an id that is no video channel.
    int NetKBSetCamera(std::list<long long>& cameraIds);
    // The entry of the camera id takes the number and stream: 8 no entry, 2053 a number
    // outside 1-99999999 or another entry's, 2 a stream outside 0-2.
    int NetKBModifyCamera(const CNetKBCameraInfo& camera);
    int NetKBRemoveCamera(int keyboardNo);
    int NetKBGetXWWall(std::list<CNetKBXWWallInfo>& walls);
    // Numbers the walls without a number, each the lowest free number in 1-254; all or
    // nothing: 8 an unknown wall, 2054 no number left.
    int NetKBSetXWWall(std::list<long long>& wallIds);
    // 8 no entry for the wall, 2054 a number outside 1-254 or another entry's.
    int NetKBModifyXWWall(const CNetKBXWWallInfo& wall);
    int NetKBRemoveXWWall(int keyboardNo);
    // Observers of the numbering, called on the dispatcher thread; the detach waits.
    int NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* observer);
    int NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* observer);
    // The most streams of the device's video channels (0 without video channels); 8 an
    // unknown device.
    int DevGetMaxStreamNum(long long deviceId, int* count);
    // The camera's name within its device group, else the channel's; 2019 for no video
    // channel.
    int GroupGetCamera(long long chnId, CCameraBean& camera);
    // The DX walls the device drives, by id; 8 an unknown device.
    int VideoWallGetListOfDev(long long deviceId, std::list<CVideoWallInfo>& walls);

    // ---- a video channel's settings on its device (remote configuration) ----
    // By the channel's 64-bit id: 2019 no video channel, 2005 its device offline, 2020 the
    // channel offline, 5070 without right 700 on its device. A channel never written reads
    // defaults that fit its capability. A set is checked whole and stored whole, or refused
    // with nothing stored: 2 a value out of range, 2025 a choice the channel does not offer.
    int DevGetImageInfo(long long channel, CImageBean& info);
    int DevSetImageInfo(long long channel, CImageBean& info);
    int DecGetEncodeCapability(long long channel, tagVideoCapabilityInfo& caps);
    int DevGetEncodeInfo(long long channel, tagVideoStreamInfoList& streams);
    int DevSetEncodeInfo(long long channel, tagVideoStreamInfoList& streams);
    int DecGetOsdCapability(long long channel, tagOsdCapabilities& caps);
    int DevGetOsdContentInfo(long long channel, tagOsdContent& content);
    int DevSetOsdContentInfo(long long channel, tagOsdContent& content);
    int DevGetOsdContentStyleInfo(long long channel, tagOsdContentStyle& style);
    int DevSetOsdContentStyleInfo(long long channel, tagOsdContentStyle& style);
    // Registers the handle's eight overlay areas, drawn over its picture on the GUI thread
    // until AvStopPlay; null forgets them. The array stays its owner's and is changed only
    // on the GUI thread.
    int AvSetOSDAreaRect(N_HWND handle, COSDArea* areas);
    // ---- operation log ----
    // Counts the entries the filter text matches (docs/service-operations.md, "Log-store
    // filter texts"), within the session user's level, and keeps them, fixed at the entries
    // present, as the session's result: 2 for any other text, 2023 logged out.
    int LogQueryElement(const char* condition, unsigned int* count);
    // Entries start to start + count - 1 of that result, newest first; count 0 all from
    // start. 2 before any count of the session.
    int LogGetElement(int start, unsigned int count, std::list<CLogBean>& logs);

    omnilo::svc::SvcCore& core() { return *m_core; }

private:
    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;

    // Checks and queues a download task of the record's channel, span, storage, type,
    // speed, folder and id.
    int queueDownload(CDownloadTaskBean task);

    // ---- the bodies of the logged operations ----
    // Each public form (src/log/svc_op_log.cpp) runs its body and writes the operation-log
    // entry with the body's result.
    int doSessionLogin(const char* user, const char* password, int flag);
    int doSessionLogin(const char* server, int port, const char* user, const char* password);
    int doSessionLogout();
    int doUserAddElement(CUserBean& user);
    int doUserModifyElement(CUserBean& user);
    int doUserDelElements(std::list<long long>& ids);
    int doSetSysConfig(int id, const CVideoParam& param);
    int doSetSysConfig(int id, const CStartupParam& param);
    int doSetSysConfig(int id, const CAlarmParam& param);
    int doSetSysConfig(int id, const CEmailParam& param);
    int doSetSysConfig(int id, const CSnapshotParam& param);
    int doSetSysConfig(int id, const CRecordParam& param);
    int doSetSysConfig(int id, const std::string& text);
    int doSetSysConfig(int id, const CAudioParam& param);
    int doSetSysConfig(int id, const CCommParam& param);
    int doSetSysConfig(int id, const CLogParam& param);
    int doSetSysConfig(int id, const CServiceParam& param);
    int doResetSysConfig(int id);
    int doCameraSetLocalRecordPlan(CHN_ID camera, CLocalRecordPlanBean& plan);
    int doTempModifyElement(CPlanTemplateBean& plan);
    int doAvPlayLive(long long channel, N_HWND handle, int stream);
    int doAvRecordPlay(N_HWND handle, CVideoRecordParam& param);
    int doDevAddElement(CDeviceBean& device, long long group);
    int doDevModifyElement(CDeviceBean& device);
    int doDevDelElements(std::list<long long>& ids);
    int doGroupAddElement(CGroupBean& group);
    int doGroupModifyElement(const CGroupBean& group);
    int doGroupDelElement(long long groupId);
    int doVideoWallAddWall(CVideoWallInfo& wall);
    int doVideoWallEditWall(const CVideoWallInfo& wall);
    int doVideoWallDelWall(std::list<CBatchTaskResult>& walls);
    int doEmapAddElement(CEmapPointBean& element);
    int doEmapModifyElement(CEmapPointBean& element);
    int doPtzSetPreset(CHN_ID channel, const CResourceBean& preset);
    int doPtzDelPreset(CHN_ID channel, int preset);
    int doPtzGotoPreset(CHN_ID channel, int preset);
    int doAlarmSetLink(long long id, std::string text, int alarmType,
                       std::string alarmInputName, CAlarmLinkActCfg& cfg);
    int doCopyAlarmCfg(std::list<long long>& ids, int alarmType, std::string alarmInputName,
                       CAlarmLinkActCfg& cfg);
    int doAlarmCheck(std::list<long long>& ids, const char* remark);
    int doCopyRecplan(std::list<long long>& ids, CLocalRecordPlanBean& plan, int flag);
    int doAvStopPlay(N_HWND handle);
    int doAvFilePlay(N_HWND handle, const char* path);
    int doAvPausePlay(N_HWND handle, int pause);
    int doAvSnapshot(N_HWND handle, int manual, std::string& path);
    int doAvStartRecord(N_HWND handle);
    int doAvStopRecord(N_HWND handle);
    int doAvStartManualRec(N_HWND handle);
    int doAvStopManualRec(N_HWND handle);
    int doAvRecordStartDownload(long long channel, tagRecordSrc source, tagRecordType type,
                                int start, int end, tagDownloadSpeed speed);
    int doBatchTaskStop(unsigned int taskId);
    int doAvStartBroadcast(const std::list<long long>& channels);
    int doAvStopBroadcast();
    int doAvStartIntercom(N_HWND handle);
    int doAvStartIntercom(CHN_ID channel);
    int doAvStopIntercom();
    int doPtzSetGuard(CHN_ID channel, CWatchBean& guard);
    int doPtzAddCruise(CHN_ID channel, CCruiseBean& cruise);
    int doPtzModifyCruise(CHN_ID channel, CCruiseBean& cruise);
    int doPtzDelCruise(CHN_ID channel, int cruise);
    int doPtzStartCruise(CHN_ID channel, int cruise);
    int doPtzStopCruise(CHN_ID channel, int cruise);
    int doPtzRecordCruiseTrackRec(CHN_ID channel, CTrackCruiseBean& track);
    int doPtzRecordCruiseTrackRecStop(CHN_ID channel, CTrackCruiseBean& track);
    int doPtzRecordCruiseTrackStart(CHN_ID channel, CTrackCruiseBean& track);
    int doPtzRecordCruiseTrackStop(CHN_ID channel, CTrackCruiseBean& track);
    int doPtzRecordCruiseTrackDel(CHN_ID channel, CTrackCruiseBean& track);
    int doDevSyncTime(long long deviceId);
    int doVideoWallSubWndBindChn(WALL_ID wallId, int wndId, int paneIndex, CHN_ID channel,
                                 int stream, int flag);
    int doVideoWallSetLayout(WALL_ID wallId, int wndId, int layout);
    int doVideoWallRealPlay(CVideoWallLiveParam& param);
    int doVideoWallStartLive(CVideoWallLiveParam& param);
    int doVideoWallStopPlay(WALL_ID wallId, int wndId, int paneIndex);
    int doVideoWallStopLinkLive(WALL_ID wallId, int wndId, int paneIndex, unsigned int taskId);
    int doEmapDelHotZones(std::list<CBatchTaskResult>& zones);
    int doEmapDelHotPoints(std::list<CBatchTaskResult>& spots);
    int doEmapClearAlarm(long long elementId);
    int doAvModifyBroadcast(const std::list<long long>& channels);
    int doAvRecordReDownload(CDownloadTaskBean& task);
    int doAvPlayTransByTime(N_HWND handle, long long channel, N_TIME_T begin, N_TIME_T end,
                            unsigned int source, unsigned int transcode);
    int doAvPlayTransByWnd(N_HWND handle, WALL_ID wallId, int wndId, int paneIndex,
                           unsigned int& taskId);
    int doVideoWallPlaybackByTime(CVideoWallPlaybackParam& param);
    int doVideoWallStopPlayback(WALL_ID wallId, int wndId, int paneIndex, unsigned int taskId);

    omnilo::svc::SvcCore* m_core; // owned
};
