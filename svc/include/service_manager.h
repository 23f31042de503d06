#pragma once

#include "config_records.h"
#include "device_records.h"
#include "event_records.h"
#include "observer.h"
#include "svc_errors.h"
#include "svc_types.h"
#include "user_records.h"

#include <list>
#include <string>

class QString;

namespace omnilo::svc {
class SvcCore;
}

// Event groups of AttachServiceEvent.
enum EventGroup {
    EVT_GROUP_DEVICE = 0,     // device, organisation and channel changes
    EVT_GROUP_SERVICE = 3,
    EVT_GROUP_PRESET = 5,
    EVT_GROUP_ALARM = 6,
    EVT_GROUP_SESSION = 8,
    EVT_GROUP_PLAY = 13,
    EVT_GROUP_LINKAGE = 22,
    EVT_GROUP_PUSH = 23,
};

// The facade of the service library. Every operation is safe to call from any thread
// and returns 0 on success or an error code, unless it answers a yes/no question.
class CServiceManager
{
public:
    static CServiceManager* GetInstance();
    static void DelInstance();

    // ---- life cycle ----
    int TakeImportCfgEffect();
    int StartupService();
    int CleanupService();

    // ---- log ----
    void SysLog(long long pid, void* tid, int level, const char* file, int line,
                const char* format, ...) __attribute__((format(printf, 7, 8)));
    void SysLog(long long pid, void* tid, int level, const char* file, int line,
                const QString& text);

    // ---- configuration records ----
    int GetSysConfig(int id, CStartupParam& param);
    int SetSysConfig(int id, const CStartupParam& param);
    int GetSysConfig(int id, CAlarmParam& param);
    int SetSysConfig(int id, const CAlarmParam& param);
    int GetSysConfig(int id, CCustomizedInfo& info);
    int GetSysConfig(int id, std::string& text);
    int SetSysConfig(int id, const std::string& text);

    // ---- events ----
    int AttachServiceEvent(IObserver<CEventBean>* observer, int group);
    int DetachServiceEvent(IObserver<CEventBean>* observer, int group);
    int AlarmSoundAttachEvent(IObserver<int>* observer);
    int AlarmSoundDetachEvent(IObserver<int>* observer);

    // ---- session ----
    int SessionLogin(const char* user, const char* password, int flag);
    int SessionLogin(const char* server, int port, const char* user, const char* password);
    int SessionLogout();
    int SessionGetLoginStatus();
    int SessionQueryUserInfo(CUserBean& user);
    int SessionQueryUserPermission(int permission);
    int GetUiCapability(int capability);

    omnilo::svc::SvcCore& core() { return *m_core; }

private:
    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;

    omnilo::svc::SvcCore* m_core; // owned
};
