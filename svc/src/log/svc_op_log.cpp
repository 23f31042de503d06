// The public forms of the logged operations: each runs its body and writes one
// operation-log entry, failed or not (the table in docs/service-operations.md, "The
// operation log"). Names are read before a body that deletes them.
#include "service_manager.h"

#include "alarm/alarm_link_store.h"
#include "audio/voice_manager.h"
#include "common_util.h"
#include "core/op_log.h"
#include "core/svc_core.h"
#include "log/op_log_names.h"
#include "stream/stream_engine.h"

#include <QDateTime>

#include <QSqlQuery>
#include <QVariant>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace omnilo::svc;

namespace {

// Types and modules of the entries.
enum OpLogType { kLogLogin = 0, kLogConfig = 1, kLogOperation = 2 };
// Module numbers as written into entries; 6 has no name here.
enum OpLogModule {
    kModPlay = 0,
    kModDevice = 1,
    kModStorage = 2,
    kModAlarm = 3,
    kModUser = 4,
    kModSystem = 5,
    kModLogin = 7,
    kModPtz = 8,
    kModWall = 9,
    kModEmap = 10,
};

// The template of a configuration record's change; 0 for a record without one.
int configTextId(int recordId)
{
    // Any record id not listed returns 0.
    switch (recordId) {
    case 0: return 102;
    case 1: return 103;
    case 2: return 104;
    case 3: return 105;
    case 100: return 106;
    case 101: return 107;
    case 102: return 108;
    case 200: return 109;
    case 201: return 110;
    case 202: return 111;
    case 901: return 113;
    default: return 0;
    }
}

// The body has already run by the time this is called, since its result is an argument. A record
// with no template returns that result and writes no entry.
int loggedConfig(SvcCore& core, int recordId, int result)
{
    const int textId = configTextId(recordId);
    if (textId == 0)
        return result;
    return OpLogDone(core, OpLogStart(core, textId, kLogConfig, kModSystem), result);
}

int loggedLogin(SvcCore& core, const char* user, int result)
{
    // Text id 0 marks a successful login and 1 a failed one. The user comes from the argument, so
    // a failed attempt still names who tried.
    OpLogEntry e = OpLogStart(core, result == 0 ? 0 : 1, kLogLogin, kModLogin);
    e.user = user ? user : "";
    e.param1 = e.user;
    // The error code becomes text: a result of 5013 is stored as "5013".
    if (result != 0)
        e.param2 = std::to_string(result);
    return OpLogDone(core, std::move(e), result);
}

// param1 holds the channel's name and devName the name of the device found from the same id; both
// are empty when the store has no row for them.
OpLogEntry channelEntry(SvcCore& core, int textId, int type, int module, long long channel)
{
    OpLogEntry e = OpLogStart(core, textId, type, module);
    e.param1 = OpLogChannelName(core, channel);
    e.devName = OpLogDeviceName(core, channel);
    return e;
}

// The entry of an operation on what a handle plays: the camera, when it plays one.
OpLogEntry handleEntry(SvcCore& core, int textId, int module, N_HWND handle)
{
    // A null handle, or a handle that plays no camera, gives an entry with no names.
    const CPlayStatusBean status = handle ? core.streams().status(handle) : CPlayStatusBean();
    if (status.channel > 0)
        return channelEntry(core, textId, kLogOperation, module, status.channel);
    return OpLogStart(core, textId, kLogOperation, module);
}

// "name/s<start>/e<end>": the log page splits it into the name and the span.
OpLogEntry playbackEntry(SvcCore& core, int module, long long channel, long long begin,
                         long long end)
{
    // param1 becomes, for example, "Lobby Camera/s1000/e4600" for a window from 1000 to 4600.
    OpLogEntry e = channelEntry(core, 45, kLogOperation, module, channel);
    e.param1 += "/s" + std::to_string(begin) + "/e" + std::to_string(end);
    return e;
}

OpLogEntry ptzEntry(SvcCore& core, int textId, long long channel, int number)
{
    // param2 carries the preset, cruise or target number as text.
    OpLogEntry e = channelEntry(core, textId, kLogOperation, kModPtz, channel);
    e.param2 = std::to_string(number);
    return e;
}

// The add, delete and modify templates of one linked action.
struct LinkTexts
{
    int add, del, mod;
};

// The entry's template depends on presence before and after: absent to present is an add, present
// to absent a delete, present on both sides with a change a modify. Any other case writes nothing.
void linkChange(const OpLogEntry& base, bool had, bool has, bool changed, const LinkTexts& texts,
                std::vector<OpLogEntry>& out)
{
    int textId = -1;
    if (!had && has)
        textId = texts.add;
    else if (had && !has)
        textId = texts.del;
    else if (had && has && changed)
        textId = texts.mod;
    if (textId < 0)
        return;
    OpLogEntry e = base;
    e.textId = textId;
    out.push_back(std::move(e));
}

// An entry for each linked action that a new linkage of the source adds, removes or
// changes; a linkage stored again unchanged changes no configuration and writes none.
void linkEntries(SvcCore& core, long long source, int alarmType, const std::string& inputName,
                 const CAlarmLinkActCfg& after, std::vector<OpLogEntry>& out)
{
    // The stored linkage is read before the body replaces it, so it is the state before the
    // change.
    CAlarmLinkActCfg before;
    LoadAlarmLink(core.store(), source, alarmType, inputName, before);
    OpLogEntry base = OpLogStart(core, 0, kLogConfig, kModAlarm);
    // An alarm input's own name is used when one is given; otherwise the source is named by its
    // device or camera.
    base.param1 = inputName.empty() ? OpLogSourceName(core, source) : inputName;
    base.devName = OpLogDeviceName(core, source);
    // The union of the targets from both sides, so an action that was added or removed is still
    // compared.
    std::set<long long> targets;
    for (const auto& [id, act] : before.m_mapLinkAct)
        targets.insert(id);
    for (const auto& [id, act] : after.m_mapLinkAct)
        targets.insert(id);
    for (long long target : targets) {
        const auto b = before.m_mapLinkAct.find(target);
        const auto a = after.m_mapLinkAct.find(target);
        // A target missing on one side is compared with a default-constructed bean.
        const CAlarmLinkActBean none;
        const CAlarmLinkActBean& was = b == before.m_mapLinkAct.end() ? none : b->second;
        const CAlarmLinkActBean& is = a == after.m_mapLinkAct.end() ? none : a->second;
        OpLogEntry e = base;
        e.param2 = OpLogDeviceName(core, target);
        // A value of 0 or more means the action is there; a move from one value to another, for
        // example preset 2 to preset 5, is a modify.
        linkChange(e, was.m_nLiveSeconds >= 0, is.m_nLiveSeconds >= 0,
                   was.m_nLiveSeconds != is.m_nLiveSeconds, {21, 22, 23}, out);
        linkChange(e, was.m_nPresetNo >= 0, is.m_nPresetNo >= 0,
                   was.m_nPresetNo != is.m_nPresetNo, {24, 25, 26}, out);
        linkChange(e, was.m_nOutputNo >= 0, is.m_nOutputNo >= 0,
                   was.m_nOutputNo != is.m_nOutputNo, {30, 31, 32}, out);
        // Only adding or removing the wall action is logged, since changed is always false.
        linkChange(e, was.m_nToWall != 0, is.m_nToWall != 0, false, {114, 115, 116}, out);
    }
    // Mail belongs to the source as a whole, so it gets one entry per source, with no target in
    // param2.
    linkChange(base, before.m_nSendMail != 0, after.m_nSendMail != 0, false, {33, 34, 35},
               out);
}

// Every entry gets the same result.
int doneAll(SvcCore& core, std::vector<OpLogEntry>& entries, int result)
{
    for (OpLogEntry& e : entries)
        OpLogDone(core, std::move(e), result);
    return result;
}

// An entry a listed item, named before the body deletes it, each with its item's result
// when the call as a whole went through.
int doneItems(SvcCore& core, std::vector<OpLogEntry>& entries,
              const std::list<CBatchTaskResult>& items, int rc)
{
    // Entries and items are paired by position, since both were built from the same list in the
    // same order.
    auto item = items.begin();
    for (OpLogEntry& e : entries) {
        // When the whole call failed, every entry gets rc. Otherwise each entry gets its item's
        // result, and an entry left over with no item gets rc, which is then 0.
        const int result = rc != 0 || item == items.end() ? rc : item->m_nResult;
        if (item != items.end())
            ++item;
        OpLogDone(core, std::move(e), result);
    }
    return rc;
}

} // namespace

// ---- login ----

int CServiceManager::SessionLogin(const char* user, const char* password, int flag)
{
    // Both login forms run the login first and then log its result.
    return loggedLogin(*m_core, user, doSessionLogin(user, password, flag));
}

int CServiceManager::SessionLogin(const char* server, int port, const char* user,
                                  const char* password)
{
    return loggedLogin(*m_core, user, doSessionLogin(server, port, user, password));
}

int CServiceManager::SessionLogout()
{
    // The entry is started before the logout, while the session still holds the user; started
    // afterwards, it would find nobody logged in and nothing would be logged.
    OpLogEntry e = OpLogStart(*m_core, 2, kLogLogin, kModLogin);
    const int rc = doSessionLogout();
    if (e.user.empty()) // nobody was logged in
        return rc;
    e.param1 = e.user;
    return OpLogDone(*m_core, std::move(e), rc);
}

// ---- users ----

int CServiceManager::UserAddElement(CUserBean& user)
{
    // The name and level are taken from the bean before the body runs; param2 is the level as
    // text.
    OpLogEntry e = OpLogStart(*m_core, 9, kLogConfig, kModUser);
    e.param1 = user.userName;
    e.param2 = std::to_string(user.userLevel);
    return OpLogDone(*m_core, std::move(e), doUserAddElement(user));
}

int CServiceManager::UserModifyElement(CUserBean& user)
{
    OpLogEntry e = OpLogStart(*m_core, 11, kLogConfig, kModUser);
    e.param1 = user.userName;
    e.param2 = std::to_string(user.userLevel);
    return OpLogDone(*m_core, std::move(e), doUserModifyElement(user));
}

int CServiceManager::UserDelElements(std::list<long long>& ids)
{
    std::vector<OpLogEntry> entries;
    for (long long id : ids) {
        // One entry per id, each with the user's name and stored level. A missing row leaves both
        // empty, and all entries get the same rc.
        OpLogEntry e = OpLogStart(*m_core, 10, kLogConfig, kModUser);
        e.param1 = OpLogName(*m_core, "usr", id);
        e.param2 = OpLogColumn(*m_core, "usr", "level", id);
        entries.push_back(std::move(e));
    }
    const int rc = doUserDelElements(ids);
    for (OpLogEntry& e : entries)
        OpLogDone(*m_core, std::move(e), rc);
    return rc;
}

// ---- configuration records ----

int CServiceManager::SetSysConfig(int id, const CVideoParam& param)
{
    // Every SetSysConfig form goes through loggedConfig, so the record id alone decides whether an
    // entry is written.
    return loggedConfig(*m_core, id, doSetSysConfig(id, param));
}

int CServiceManager::SetSysConfig(int id, const CStartupParam& param)
{
    return loggedConfig(*m_core, id, doSetSysConfig(id, param));
}

int CServiceManager::SetSysConfig(int id, const CAlarmParam& param)
{
    return loggedConfig(*m_core, id, doSetSysConfig(id, param));
}

int CServiceManager::SetSysConfig(int id, const CEmailParam& param)
{
    return loggedConfig(*m_core, id, doSetSysConfig(id, param));
}

int CServiceManager::SetSysConfig(int id, const CSnapshotParam& param)
{
    return loggedConfig(*m_core, id, doSetSysConfig(id, param));
}

int CServiceManager::SetSysConfig(int id, const CRecordParam& param)
{
    return loggedConfig(*m_core, id, doSetSysConfig(id, param));
}

int CServiceManager::SetSysConfig(int id, const std::string& text)
{
    return loggedConfig(*m_core, id, doSetSysConfig(id, text));
}

int CServiceManager::SetSysConfig(int id, const CAudioParam& param)
{
    return loggedConfig(*m_core, id, doSetSysConfig(id, param));
}

int CServiceManager::SetSysConfig(int id, const CCommParam& param)
{
    return loggedConfig(*m_core, id, doSetSysConfig(id, param));
}

int CServiceManager::SetSysConfig(int id, const CLogParam& param)
{
    return loggedConfig(*m_core, id, doSetSysConfig(id, param));
}

int CServiceManager::SetSysConfig(int id, const CServiceParam& param)
{
    return loggedConfig(*m_core, id, doSetSysConfig(id, param));
}

int CServiceManager::ResetSysConfig(int id)
{
    // A reset is logged with the same template as setting the same record.
    return loggedConfig(*m_core, id, doResetSysConfig(id));
}

// ---- recording plans ----

int CServiceManager::CameraSetLocalRecordPlan(CHN_ID camera, CLocalRecordPlanBean& plan)
{
    // param1 records whether the plan is on; param2 is the camera's name.
    OpLogEntry e = OpLogStart(*m_core, 79, kLogConfig, kModStorage);
    e.param1 = plan.planEnabled ? "on" : "off";
    e.param2 = OpLogChannelName(*m_core, camera);
    e.devName = OpLogDeviceName(*m_core, camera);
    return OpLogDone(*m_core, std::move(e), doCameraSetLocalRecordPlan(camera, plan));
}

int CServiceManager::TempModifyElement(CPlanTemplateBean& plan)
{
    OpLogEntry e = OpLogStart(*m_core, 82, kLogConfig, kModStorage);
    e.param1 = plan.templateName;
    return OpLogDone(*m_core, std::move(e), doTempModifyElement(plan));
}

// ---- playing ----

int CServiceManager::AvPlayLive(long long channel, N_HWND handle, int stream)
{
    // The names are read before the body starts playing.
    OpLogEntry e = channelEntry(*m_core, 42, kLogOperation, kModPlay, channel);
    return OpLogDone(*m_core, std::move(e), doAvPlayLive(channel, handle, stream));
}

int CServiceManager::AvRecordPlay(N_HWND handle, CVideoRecordParam& param)
{
    // The entry covers the window the playback asks for.
    OpLogEntry e = playbackEntry(*m_core, kModPlay, param.channel, param.windowBegin,
                                 param.windowEnd);
    return OpLogDone(*m_core, std::move(e), doAvRecordPlay(handle, param));
}

int CServiceManager::AvPlayTransByTime(N_HWND handle, long long channel, N_TIME_T begin,
                                       N_TIME_T end, unsigned int source, unsigned int transcode)
{
    OpLogEntry e = playbackEntry(*m_core, kModPlay, channel, begin, end);
    return OpLogDone(*m_core, std::move(e),
                     doAvPlayTransByTime(handle, channel, begin, end, source, transcode));
}

// ---- devices and groups ----

int CServiceManager::DevAddElement(CDeviceBean& device, long long group)
{
    // The name comes from the bean, since the device is not in the store until the body adds it.
    OpLogEntry e = OpLogStart(*m_core, 3, kLogConfig, kModDevice);
    e.param1 = device.name;
    e.param2 = device.address;
    e.devName = device.name;
    return OpLogDone(*m_core, std::move(e), doDevAddElement(device, group));
}

int CServiceManager::DevModifyElement(CDeviceBean& device)
{
    OpLogEntry e = OpLogStart(*m_core, 4, kLogConfig, kModDevice);
    e.param1 = device.name;
    e.param2 = device.address;
    e.devName = device.name;
    return OpLogDone(*m_core, std::move(e), doDevModifyElement(device));
}

int CServiceManager::DevDelElements(std::list<long long>& ids)
{
    std::vector<OpLogEntry> entries;
    for (long long id : ids) {
        OpLogEntry e = OpLogStart(*m_core, 5, kLogConfig, kModDevice);
        // The name and the stored ip are read for each id before the body deletes them; devName
        // repeats the name.
        e.param1 = OpLogDeviceName(*m_core, id);
        e.param2 = OpLogColumn(*m_core, "device", "ip", id);
        e.devName = e.param1;
        entries.push_back(std::move(e));
    }
    const int rc = doDevDelElements(ids);
    for (OpLogEntry& e : entries)
        OpLogDone(*m_core, std::move(e), rc);
    return rc;
}

int CServiceManager::GroupAddElement(CGroupBean& group)
{
    OpLogEntry e = OpLogStart(*m_core, 6, kLogConfig, kModDevice);
    e.param1 = group.name;
    return OpLogDone(*m_core, std::move(e), doGroupAddElement(group));
}

int CServiceManager::GroupModifyElement(const CGroupBean& group)
{
    OpLogEntry e = OpLogStart(*m_core, 7, kLogConfig, kModDevice);
    e.param1 = group.name;
    return OpLogDone(*m_core, std::move(e), doGroupModifyElement(group));
}

int CServiceManager::GroupDelElement(long long groupId)
{
    OpLogEntry e = OpLogStart(*m_core, 8, kLogConfig, kModDevice);
    // The group's name is read from the logic_group table before the body deletes it.
    e.param1 = OpLogName(*m_core, "logic_group", groupId);
    return OpLogDone(*m_core, std::move(e), doGroupDelElement(groupId));
}

// ---- walls ----

int CServiceManager::VideoWallAddWall(CVideoWallInfo& wall)
{
    OpLogEntry e = OpLogStart(*m_core, 84, kLogConfig, kModWall);
    e.param1 = wall.name;
    return OpLogDone(*m_core, std::move(e), doVideoWallAddWall(wall));
}

int CServiceManager::VideoWallEditWall(const CVideoWallInfo& wall)
{
    OpLogEntry e = OpLogStart(*m_core, 86, kLogConfig, kModWall);
    e.param1 = wall.name;
    return OpLogDone(*m_core, std::move(e), doVideoWallEditWall(wall));
}

int CServiceManager::VideoWallDelWall(std::list<CBatchTaskResult>& walls)
{
    std::vector<OpLogEntry> entries;
    for (const CBatchTaskResult& item : walls) {
        // One entry per listed wall, whose results later come item by item through doneItems.
        OpLogEntry e = OpLogStart(*m_core, 85, kLogConfig, kModWall);
        e.param1 = OpLogName(*m_core, "video_wall", item.m_llId);
        entries.push_back(std::move(e));
    }
    const int rc = doVideoWallDelWall(walls);
    return doneItems(*m_core, entries, walls, rc);
}

// ---- maps ----

namespace {

// A hot zone on the pseudo-map 0 is a map of its own.
int emapTextId(const CEmapPointBean& element, int spot, int zone, int map)
{
    // Kind 0 is a spot. Any other kind is a map when its parent is 0 and a zone otherwise; adding
    // a kind-1 element with parent 0 logs text id 92.
    if (element.kind == 0)
        return spot;
    return element.parentId == 0 ? map : zone;
}

} // namespace

int CServiceManager::EmapAddElement(CEmapPointBean& element)
{
    OpLogEntry e = OpLogStart(*m_core, emapTextId(element, 95, 99, 92), kLogConfig, kModEmap);
    e.param1 = element.name;
    return OpLogDone(*m_core, std::move(e), doEmapAddElement(element));
}

int CServiceManager::EmapModifyElement(CEmapPointBean& element)
{
    OpLogEntry e = OpLogStart(*m_core, emapTextId(element, 97, 101, 94), kLogConfig, kModEmap);
    e.param1 = element.name;
    return OpLogDone(*m_core, std::move(e), doEmapModifyElement(element));
}

// ---- PTZ ----

int CServiceManager::PtzSetPreset(CHN_ID channel, const CResourceBean& preset)
{
    // The preset number goes into param2 next to the channel's name.
    OpLogEntry e = channelEntry(*m_core, 61, kLogOperation, kModPtz, channel);
    e.param2 = std::to_string(preset.m_nNo);
    return OpLogDone(*m_core, std::move(e), doPtzSetPreset(channel, preset));
}

int CServiceManager::PtzDelPreset(CHN_ID channel, int preset)
{
    OpLogEntry e = channelEntry(*m_core, 62, kLogOperation, kModPtz, channel);
    e.param2 = std::to_string(preset);
    return OpLogDone(*m_core, std::move(e), doPtzDelPreset(channel, preset));
}

int CServiceManager::PtzGotoPreset(CHN_ID channel, int preset)
{
    OpLogEntry e = channelEntry(*m_core, 63, kLogOperation, kModPtz, channel);
    e.param2 = std::to_string(preset);
    return OpLogDone(*m_core, std::move(e), doPtzGotoPreset(channel, preset));
}

int CServiceManager::EmapDelHotZones(std::list<CBatchTaskResult>& zones)
{
    std::vector<OpLogEntry> entries;
    for (const CBatchTaskResult& item : zones) {
        // parent_id is read as text. "0" selects text id 93, any other value selects 100, and a
        // missing row gives empty text, which also selects 100.
        const std::string parent = OpLogColumn(*m_core, "emap_element", "parent_id", item.m_llId);
        OpLogEntry e = OpLogStart(*m_core, parent == "0" ? 93 : 100, kLogConfig, kModEmap);
        e.param1 = OpLogName(*m_core, "emap_element", item.m_llId);
        entries.push_back(std::move(e));
    }
    const int rc = doEmapDelHotZones(zones);
    return doneItems(*m_core, entries, zones, rc);
}

int CServiceManager::EmapDelHotPoints(std::list<CBatchTaskResult>& spots)
{
    std::vector<OpLogEntry> entries;
    for (const CBatchTaskResult& item : spots) {
        OpLogEntry e = OpLogStart(*m_core, 96, kLogConfig, kModEmap);
        e.param1 = OpLogName(*m_core, "emap_element", item.m_llId);
        entries.push_back(std::move(e));
    }
    const int rc = doEmapDelHotPoints(spots);
    return doneItems(*m_core, entries, spots, rc);
}

int CServiceManager::EmapClearAlarm(long long elementId)
{
    OpLogEntry e = OpLogStart(*m_core, 98, kLogOperation, kModEmap);
    // The element is named before the body runs.
    e.param1 = OpLogName(*m_core, "emap_element", elementId);
    return OpLogDone(*m_core, std::move(e), doEmapClearAlarm(elementId));
}

// ---- alarm linkage ----

int CServiceManager::AlarmSetLink(long long id, std::string text, int alarmType,
                                  std::string alarmInputName, CAlarmLinkActCfg& cfg)
{
    std::vector<long long> sources;
    // The sources are resolved from the id and text before the body runs. Each one is then
    // compared with its own stored linkage.
    AlarmLinkSources(m_core->store(), id, text, sources);
    std::vector<OpLogEntry> entries;
    for (long long source : sources)
        linkEntries(*m_core, source, alarmType, alarmInputName, cfg, entries);
    const int rc = doAlarmSetLink(id, std::move(text), alarmType, alarmInputName, cfg);
    return doneAll(*m_core, entries, rc);
}

int CServiceManager::CopyAlarmCfg(std::list<long long>& ids, int alarmType,
                                  std::string alarmInputName, CAlarmLinkActCfg& cfg)
{
    std::vector<OpLogEntry> entries;
    for (long long source : ids)
        linkEntries(*m_core, source, alarmType, alarmInputName, cfg, entries);
    const int rc = doCopyAlarmCfg(ids, alarmType, alarmInputName, cfg);
    return doneAll(*m_core, entries, rc);
}

int CServiceManager::AlarmCheck(std::list<long long>& ids, const char* remark)
{
    // One identical entry per id, all copies of a single OpLogStart with no names; each gets the
    // body's result.
    std::vector<OpLogEntry> entries(ids.size(), OpLogStart(*m_core, 20, kLogOperation, kModAlarm));
    return doneAll(*m_core, entries, doAlarmCheck(ids, remark));
}

// ---- storage ----

int CServiceManager::CopyRecplan(std::list<long long>& ids, CLocalRecordPlanBean& plan, int flag)
{
    std::vector<OpLogEntry> entries;
    for (long long camera : ids) {
        // One entry per camera, all with the same plan state.
        OpLogEntry e = OpLogStart(*m_core, 79, kLogConfig, kModStorage);
        e.param1 = plan.planEnabled ? "on" : "off";
        e.param2 = OpLogChannelName(*m_core, camera);
        e.devName = OpLogDeviceName(*m_core, camera);
        entries.push_back(std::move(e));
    }
    return doneAll(*m_core, entries, doCopyRecplan(ids, plan, flag));
}

int CServiceManager::AvRecordStartDownload(long long channel, tagRecordSrc source,
                                           tagRecordType type, int start, int end,
                                           tagDownloadSpeed speed)
{
    OpLogEntry e = channelEntry(*m_core, 50, kLogOperation, kModStorage, channel);
    return OpLogDone(*m_core, std::move(e),
                     doAvRecordStartDownload(channel, source, type, start, end, speed));
}

int CServiceManager::AvRecordReDownload(CDownloadTaskBean& task)
{
    // The channel stored for the task is preferred. When no row is found, the bean's channelId is
    // used; the stored text is read as base-10.
    const std::string stored = OpLogColumn(*m_core, "download_task", "chn_id", task.taskId);
    const long long channel = stored.empty() ? task.channelId : std::strtoll(stored.c_str(), nullptr, 10);
    OpLogEntry e = channelEntry(*m_core, 50, kLogOperation, kModStorage, channel);
    return OpLogDone(*m_core, std::move(e), doAvRecordReDownload(task));
}

int CServiceManager::BatchTaskStop(unsigned int taskId)
{
    // The entry names nothing; only the template and the result are recorded.
    OpLogEntry e = OpLogStart(*m_core, 51, kLogOperation, kModStorage);
    return OpLogDone(*m_core, std::move(e), doBatchTaskStop(taskId));
}

int CServiceManager::AvStartManualRec(N_HWND handle)
{
    OpLogEntry e = handleEntry(*m_core, 55, kModStorage, handle);
    return OpLogDone(*m_core, std::move(e), doAvStartManualRec(handle));
}

int CServiceManager::AvStopManualRec(N_HWND handle)
{
    OpLogEntry e = handleEntry(*m_core, 56, kModStorage, handle);
    // The channel name is dropped from param1, while devName keeps the device.
    e.param1.clear();
    return OpLogDone(*m_core, std::move(e), doAvStopManualRec(handle));
}

// ---- what a handle plays ----

int CServiceManager::AvStopPlay(N_HWND handle)
{
    const CPlayStatusBean status = handle ? m_core->streams().status(handle) : CPlayStatusBean();
    int textId = 0;
    // The play type is read before the stop and picks the template: retry and live share 44,
    // record and instant share 46, and file gets 48.
    switch (status.playType) {
    case PLAY_TYPE_RETRY:
    case PLAY_TYPE_LIVE: textId = 44; break;
    case PLAY_TYPE_RECORD:
    case PLAY_TYPE_INSTANT: textId = 46; break;
    case PLAY_TYPE_FILE: textId = 48; break;
    default: return doAvStopPlay(handle); // an idle handle stops nothing
    }
    OpLogEntry e = handleEntry(*m_core, textId, kModPlay, handle);
    e.param1.clear();
    return OpLogDone(*m_core, std::move(e), doAvStopPlay(handle));
}

int CServiceManager::AvFilePlay(N_HWND handle, const char* path)
{
    OpLogEntry e = OpLogStart(*m_core, 47, kLogOperation, kModPlay);
    // The path is read as local 8-bit text and kept as UTF-8; a null path gives empty text.
    e.param1 = QString::fromLocal8Bit(path ? path : "").toStdString();
    return OpLogDone(*m_core, std::move(e), doAvFilePlay(handle, path));
}

int CServiceManager::AvPausePlay(N_HWND handle, int pause)
{
    if (pause != 1) // no template tells of resuming: "pause play" would say the opposite
        return doAvPausePlay(handle, pause);
    // Only a pause is logged, and the channel name is dropped from param1.
    OpLogEntry e = handleEntry(*m_core, 49, kModPlay, handle);
    e.param1.clear();
    return OpLogDone(*m_core, std::move(e), doAvPausePlay(handle, pause));
}

int CServiceManager::AvSnapshot(N_HWND handle, int manual, std::string& path)
{
    // The entry names the camera the handle plays, when it plays one.
    OpLogEntry e = handleEntry(*m_core, 52, kModPlay, handle);
    return OpLogDone(*m_core, std::move(e), doAvSnapshot(handle, manual, path));
}

int CServiceManager::AvStartRecord(N_HWND handle)
{
    OpLogEntry e = handleEntry(*m_core, 53, kModPlay, handle);
    return OpLogDone(*m_core, std::move(e), doAvStartRecord(handle));
}

int CServiceManager::AvStopRecord(N_HWND handle)
{
    OpLogEntry e = handleEntry(*m_core, 54, kModPlay, handle);
    e.param1.clear();
    // As with the other stop templates, param1 is cleared after naming.
    return OpLogDone(*m_core, std::move(e), doAvStopRecord(handle));
}

// ---- broadcast and two-way audio ----

int CServiceManager::AvStartBroadcast(const std::list<long long>& channels)
{
    std::vector<OpLogEntry> entries;
    // One start entry per listed channel, all with the broadcast's single result.
    for (long long channel : channels)
        entries.push_back(channelEntry(*m_core, 57, kLogOperation, kModPlay, channel));
    return doneAll(*m_core, entries, doAvStartBroadcast(channels));
}

int CServiceManager::AvStopBroadcast()
{
    // The broadcast's members are read before the body ends it; an inactive broadcast logs
    // nothing.
    const CVoiceStateInfo voice = m_core->voice().state();
    std::vector<OpLogEntry> entries;
    if (voice.broadcastActive) {
        for (const CBroadcastMember& member : voice.broadcastChannels)
            entries.push_back(channelEntry(*m_core, 58, kLogOperation, kModPlay, member.first));
    }
    return doneAll(*m_core, entries, doAvStopBroadcast());
}

// The channels a new member list adds start their broadcast, those it leaves out stop it.
int CServiceManager::AvModifyBroadcast(const std::list<long long>& channels)
{
    // Before {1, 2} and a new list {2, 3} log a start for 3 and a stop for 1. Channel 2 is on both
    // sides and gets no entry.
    const CVoiceStateInfo voice = m_core->voice().state();
    std::set<long long> before;
    if (voice.broadcastActive) {
        for (const CBroadcastMember& member : voice.broadcastChannels)
            before.insert(member.first);
    }
    const std::set<long long> after(channels.begin(), channels.end());
    std::vector<OpLogEntry> entries;
    for (long long channel : channels) {
        if (!before.count(channel))
            entries.push_back(channelEntry(*m_core, 57, kLogOperation, kModPlay, channel));
    }
    for (const CBroadcastMember& member : voice.broadcastChannels) {
        // Members of an inactive broadcast are never logged as stopped.
        if (voice.broadcastActive && !after.count(member.first))
            entries.push_back(channelEntry(*m_core, 58, kLogOperation, kModPlay, member.first));
    }
    return doneAll(*m_core, entries, doAvModifyBroadcast(channels));
}

int CServiceManager::AvStartIntercom(N_HWND handle)
{
    OpLogEntry e = handleEntry(*m_core, 59, kModPlay, handle);
    return OpLogDone(*m_core, std::move(e), doAvStartIntercom(handle));
}

int CServiceManager::AvStartIntercom(CHN_ID channel)
{
    OpLogEntry e = channelEntry(*m_core, 59, kLogOperation, kModPlay, channel);
    return OpLogDone(*m_core, std::move(e), doAvStartIntercom(channel));
}

int CServiceManager::AvStopIntercom()
{
    const CVoiceStateInfo voice = m_core->voice().state();
    if (!voice.talkActive) // no two-way audio to stop
        return doAvStopIntercom();
    // The talking channel is read before the body ends the talk.
    OpLogEntry e = channelEntry(*m_core, 60, kLogOperation, kModPlay, voice.talkChannel);
    return OpLogDone(*m_core, std::move(e), doAvStopIntercom());
}

// ---- patrols and guards ----

int CServiceManager::PtzSetGuard(CHN_ID channel, CWatchBean& guard)
{
    // Enabling logs text id 64 with the target number; disabling logs 65 with no number.
    OpLogEntry e = guard.m_nEnable ? ptzEntry(*m_core, 64, channel, guard.m_nTarget)
                                   : channelEntry(*m_core, 65, kLogOperation, kModPtz, channel);
    return OpLogDone(*m_core, std::move(e), doPtzSetGuard(channel, guard));
}

int CServiceManager::PtzAddCruise(CHN_ID channel, CCruiseBean& cruise)
{
    // Adding and modifying a cruise share text id 66.
    OpLogEntry e = ptzEntry(*m_core, 66, channel, cruise.m_nId);
    return OpLogDone(*m_core, std::move(e), doPtzAddCruise(channel, cruise));
}

int CServiceManager::PtzModifyCruise(CHN_ID channel, CCruiseBean& cruise)
{
    OpLogEntry e = ptzEntry(*m_core, 66, channel, cruise.m_nId);
    return OpLogDone(*m_core, std::move(e), doPtzModifyCruise(channel, cruise));
}

int CServiceManager::PtzDelCruise(CHN_ID channel, int cruise)
{
    OpLogEntry e = ptzEntry(*m_core, 67, channel, cruise);
    return OpLogDone(*m_core, std::move(e), doPtzDelCruise(channel, cruise));
}

int CServiceManager::PtzStartCruise(CHN_ID channel, int cruise)
{
    OpLogEntry e = ptzEntry(*m_core, 70, channel, cruise);
    return OpLogDone(*m_core, std::move(e), doPtzStartCruise(channel, cruise));
}

int CServiceManager::PtzStopCruise(CHN_ID channel, int cruise)
{
    OpLogEntry e = ptzEntry(*m_core, 71, channel, cruise);
    return OpLogDone(*m_core, std::move(e), doPtzStopCruise(channel, cruise));
}

// The recorded track is route 0 of the camera's route list.
int CServiceManager::PtzRecordCruiseTrackRec(CHN_ID channel, CTrackCruiseBean& track)
{
    OpLogEntry e = ptzEntry(*m_core, 68, channel, 0);
    return OpLogDone(*m_core, std::move(e), doPtzRecordCruiseTrackRec(channel, track));
}

int CServiceManager::PtzRecordCruiseTrackRecStop(CHN_ID channel, CTrackCruiseBean& track)
{
    OpLogEntry e = ptzEntry(*m_core, 69, channel, 0);
    return OpLogDone(*m_core, std::move(e), doPtzRecordCruiseTrackRecStop(channel, track));
}

int CServiceManager::PtzRecordCruiseTrackStart(CHN_ID channel, CTrackCruiseBean& track)
{
    // Starting and stopping the track reuse the cruise start and stop templates, 70 and 71, and
    // deleting it uses 67.
    OpLogEntry e = ptzEntry(*m_core, 70, channel, 0);
    return OpLogDone(*m_core, std::move(e), doPtzRecordCruiseTrackStart(channel, track));
}

int CServiceManager::PtzRecordCruiseTrackStop(CHN_ID channel, CTrackCruiseBean& track)
{
    OpLogEntry e = ptzEntry(*m_core, 71, channel, 0);
    return OpLogDone(*m_core, std::move(e), doPtzRecordCruiseTrackStop(channel, track));
}

int CServiceManager::PtzRecordCruiseTrackDel(CHN_ID channel, CTrackCruiseBean& track)
{
    OpLogEntry e = ptzEntry(*m_core, 67, channel, 0);
    return OpLogDone(*m_core, std::move(e), doPtzRecordCruiseTrackDel(channel, track));
}

// ---- device time ----

int CServiceManager::DevSyncTime(long long deviceId)
{
    OpLogEntry e = OpLogStart(*m_core, 75, kLogConfig, kModDevice);
    e.param1 = OpLogDeviceName(*m_core, deviceId);
    // param2 is the entry's own time, written in local time as yyyy-MM-dd hh:mm:ss.
    e.param2 = QDateTime::fromSecsSinceEpoch(e.time)
                   .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                   .toStdString();
    e.devName = e.param1;
    return OpLogDone(*m_core, std::move(e), doDevSyncTime(deviceId));
}

// ---- wall panes ----

int CServiceManager::VideoWallSubWndBindChn(WALL_ID wallId, int wndId, int paneIndex,
                                            CHN_ID channel, int stream, int flag)
{
    // A nonzero flag selects text id 87 and zero selects 88; the entry names only the wall.
    OpLogEntry e = OpLogStart(*m_core, flag ? 87 : 88, kLogConfig, kModWall);
    e.param1 = OpLogName(*m_core, "video_wall", wallId);
    return OpLogDone(*m_core, std::move(e),
                     doVideoWallSubWndBindChn(wallId, wndId, paneIndex, channel, stream, flag));
}

int CServiceManager::VideoWallSetLayout(WALL_ID wallId, int wndId, int layout)
{
    OpLogEntry e = OpLogStart(*m_core, 89, kLogConfig, kModWall);
    // The layout change names only the wall.
    e.param1 = OpLogName(*m_core, "video_wall", wallId);
    return OpLogDone(*m_core, std::move(e), doVideoWallSetLayout(wallId, wndId, layout));
}

int CServiceManager::VideoWallRealPlay(CVideoWallLiveParam& param)
{
    // The real-play and start-live forms log the same template for the param's channel.
    OpLogEntry e = channelEntry(*m_core, 90, kLogOperation, kModWall, param.chnId);
    return OpLogDone(*m_core, std::move(e), doVideoWallRealPlay(param));
}

int CServiceManager::VideoWallStartLive(CVideoWallLiveParam& param)
{
    OpLogEntry e = channelEntry(*m_core, 90, kLogOperation, kModWall, param.chnId);
    return OpLogDone(*m_core, std::move(e), doVideoWallStartLive(param));
}

int CServiceManager::VideoWallStopPlay(WALL_ID wallId, int wndId, int paneIndex)
{
    // The bound channel is read before the body stops the pane. A pane with nothing bound gives 0,
    // and the names are then looked up for id 0.
    const long long channel = OpLogPaneChannel(*m_core, wallId, wndId, paneIndex);
    OpLogEntry e = channelEntry(*m_core, 91, kLogOperation, kModWall, channel);
    return OpLogDone(*m_core, std::move(e), doVideoWallStopPlay(wallId, wndId, paneIndex));
}

int CServiceManager::AvPlayTransByWnd(N_HWND handle, WALL_ID wallId, int wndId, int paneIndex,
                                      unsigned int& taskId)
{
    // A transfer from a handle names the camera that handle plays.
    OpLogEntry e = handleEntry(*m_core, 90, kModWall, handle);
    return OpLogDone(*m_core, std::move(e),
                     doAvPlayTransByWnd(handle, wallId, wndId, paneIndex, taskId));
}

int CServiceManager::VideoWallPlaybackByTime(CVideoWallPlaybackParam& param)
{
    OpLogEntry e =
        playbackEntry(*m_core, kModWall, param.chnId, param.beginTime, param.endTime);
    return OpLogDone(*m_core, std::move(e), doVideoWallPlaybackByTime(param));
}

int CServiceManager::VideoWallStopPlayback(WALL_ID wallId, int wndId, int paneIndex,
                                           unsigned int taskId)
{
    // The pane's channel is read before the body stops it, so devName still names the device.
    const long long channel = OpLogPaneChannel(*m_core, wallId, wndId, paneIndex);
    OpLogEntry e = channelEntry(*m_core, 46, kLogOperation, kModWall, channel);
    e.param1.clear(); // "stop playback" names nothing
    return OpLogDone(*m_core, std::move(e),
                     doVideoWallStopPlayback(wallId, wndId, paneIndex, taskId));
}

int CServiceManager::VideoWallStopLinkLive(WALL_ID wallId, int wndId, int paneIndex,
                                           unsigned int taskId)
{
    // Stopping a linked live feed uses the same template as stopping play.
    const long long channel = OpLogPaneChannel(*m_core, wallId, wndId, paneIndex);
    OpLogEntry e = channelEntry(*m_core, 91, kLogOperation, kModWall, channel);
    return OpLogDone(*m_core, std::move(e),
                     doVideoWallStopLinkLive(wallId, wndId, paneIndex, taskId));
}
