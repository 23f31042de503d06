// The public forms of the logged operations: each runs its body and writes one
// operation-log entry, failed or not (the table in docs/service-operations.md, "The
// operation log"). Names are read before a body that deletes them.
#include "service_manager.h"

#include "core/op_log.h"
#include "core/svc_core.h"
#include "log/op_log_names.h"

#include <QSqlQuery>
#include <QVariant>

#include <string>

using namespace omnilo::svc;

namespace {

// Types and modules of the entries.
enum OpLogType { kLogLogin = 0, kLogConfig = 1, kLogOperation = 2 };
enum OpLogModule {
    kModPlay = 0,
    kModDevice = 1,
    kModStorage = 2,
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

int loggedConfig(SvcCore& core, int recordId, int result)
{
    const int textId = configTextId(recordId);
    if (textId == 0)
        return result;
    return OpLogDone(core, OpLogStart(core, textId, kLogConfig, kModSystem), result);
}

int loggedLogin(SvcCore& core, const char* user, int result)
{
    OpLogEntry e = OpLogStart(core, result == 0 ? 0 : 1, kLogLogin, kModLogin);
    e.user = user ? user : "";
    e.param1 = e.user;
    if (result != 0)
        e.param2 = std::to_string(result);
    return OpLogDone(core, std::move(e), result);
}

OpLogEntry channelEntry(SvcCore& core, int textId, int type, int module, long long channel)
{
    OpLogEntry e = OpLogStart(core, textId, type, module);
    e.param1 = OpLogChannelName(core, channel);
    e.devName = OpLogDeviceName(core, channel);
    return e;
}

} // namespace

// ---- login ----

int CServiceManager::SessionLogin(const char* user, const char* password, int flag)
{
    return loggedLogin(*m_core, user, doSessionLogin(user, password, flag));
}

int CServiceManager::SessionLogin(const char* server, int port, const char* user,
                                  const char* password)
{
    return loggedLogin(*m_core, user, doSessionLogin(server, port, user, password));
}

int CServiceManager::SessionLogout()
{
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
    return loggedConfig(*m_core, id, doResetSysConfig(id));
}

// ---- recording plans ----

int CServiceManager::CameraSetLocalRecordPlan(CHN_ID camera, CLocalRecordPlanBean& plan)
{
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
    OpLogEntry e = channelEntry(*m_core, 42, kLogOperation, kModPlay, channel);
    return OpLogDone(*m_core, std::move(e), doAvPlayLive(channel, handle, stream));
}

int CServiceManager::AvRecordPlay(N_HWND handle, CVideoRecordParam& param)
{
    OpLogEntry e = channelEntry(*m_core, 45, kLogOperation, kModPlay, param.channel);
    // "name/s<start>/e<end>": the log page splits it into the name and the span.
    e.param1 += "/s" + std::to_string(param.windowBegin) + "/e" + std::to_string(param.windowEnd);
    return OpLogDone(*m_core, std::move(e), doAvRecordPlay(handle, param));
}

// ---- devices and groups ----

int CServiceManager::DevAddElement(CDeviceBean& device, long long group)
{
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
        OpLogEntry e = OpLogStart(*m_core, 85, kLogConfig, kModWall);
        e.param1 = OpLogName(*m_core, "video_wall", item.m_llId);
        entries.push_back(std::move(e));
    }
    const int rc = doVideoWallDelWall(walls);
    auto item = walls.begin();
    for (OpLogEntry& e : entries) {
        // Each wall with its own result, when the call as a whole went through.
        const int result = rc != 0 || item == walls.end() ? rc : item->m_nResult;
        if (item != walls.end())
            ++item;
        OpLogDone(*m_core, std::move(e), result);
    }
    return rc;
}

// ---- maps ----

int CServiceManager::EmapAddElement(CEmapPointBean& element)
{
    OpLogEntry e = OpLogStart(*m_core, element.kind == 0 ? 95 : 99, kLogConfig, kModEmap);
    e.param1 = element.name;
    return OpLogDone(*m_core, std::move(e), doEmapAddElement(element));
}

int CServiceManager::EmapModifyElement(CEmapPointBean& element)
{
    OpLogEntry e = OpLogStart(*m_core, element.kind == 0 ? 97 : 101, kLogConfig, kModEmap);
    e.param1 = element.name;
    return OpLogDone(*m_core, std::move(e), doEmapModifyElement(element));
}

// ---- PTZ ----

int CServiceManager::PtzSetPreset(CHN_ID channel, const CResourceBean& preset)
{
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
