/*
 * Holds the process's single SvcCore behind a lazily made instance. StartupService opens the store
 * and, only if that succeeds, starts the demo activity, the screen-power clock and the log keeper;
 * CleanupService stops them again. Log lines and observer registrations are passed on to the core
 * and its dispatcher. DelInstance stops the dispatcher before freeing the object, so the event
 * thread winds down while its callbacks can still reach the instance.
 */
#include "service_manager.h"

#include "core/svc_core.h"
#include "core/op_args.h"
#include "wall/screen_power.h"
#include <QDate>

#include <QCoreApplication>
#include <QString>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

using omnilo::svc::AttachObserver;
using omnilo::svc::Dispatcher;
using omnilo::svc::SvcCore;

namespace {
std::mutex g_instanceMutex;
CServiceManager* g_instance = nullptr;
// Set while DelInstance runs, so a second concurrent call returns at once instead of deleting the
// same object twice.
bool g_deleting = false; // guarded by g_instanceMutex
} // namespace

// A call after DelInstance has finished makes a new instance with a new core.
CServiceManager* CServiceManager::GetInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance)
        g_instance = new CServiceManager;
    return g_instance;
}

void CServiceManager::DelInstance()
{
    std::unique_lock<std::mutex> lock(g_instanceMutex);
    CServiceManager* doomed = g_instance;
    if (!doomed || g_deleting)
        return;
    g_deleting = true;
    lock.unlock();
    // Unlocked while the event thread winds down: a callback still running may ask for the
    // instance, and gets this one.
    doomed->m_core->dispatcher().stop();
    // g_instance is cleared only after the dispatcher has stopped, so a callback asking for the
    // instance meanwhile gets the old one instead of creating a second.
    lock.lock();
    g_instance = nullptr;
    g_deleting = false;
    lock.unlock();
    // Deleted outside the lock; the destructor frees the core.
    delete doomed;
}

CServiceManager::CServiceManager()
    : m_core(new SvcCore)
{}

CServiceManager::~CServiceManager()
{
    delete m_core;
}

int CServiceManager::StartupService()
{
    SVC_ENTER("StartupService");
    // A non-zero integer in OMNILO_SVC_STARTUP_RESULT is returned as it is and the store is not
    // opened: "5" gives 5, while "0" or a non-number is ignored.
    const QByteArray forced = qgetenv("OMNILO_SVC_STARTUP_RESULT");
    if (!forced.isEmpty()) {
        bool ok = false;
        const int code = forced.toInt(&ok);
        if (ok && code != 0)
            return code;
    }
    // A non-zero code leaves every background part unstarted.
    const int rc = m_core->openStore();
    // The demo site's own activity; OMNILO_DEMO_ACTIVITY=0 keeps it quiet (tests).
    if (rc == 0 && qgetenv("OMNILO_DEMO_ACTIVITY") != "0")
        m_core->activity().start();
    // The walls' daily screen switching follows the real clock; ResetStore stops it.
    if (rc == 0)
        m_core->screenPower().startClock();
    if (rc == 0) {
        // Old logs are pruned before the keeper starts.
        m_core->logKeeper().prune(omnilo::svc::LogKeeper::Today());
        m_core->logKeeper().start();
    }
    return rc;
}

// Returns 0 whatever each stop does.
int CServiceManager::CleanupService()
{
    SVC_ENTER("CleanupService");
    m_core->activity().stop();
    m_core->logKeeper().stop();
    m_core->alarms().flush();
    m_core->stopScreenPower();
    m_core->dispatcher().stop();
    m_core->setSession({});
    return 0;
}

void CServiceManager::SysLog(long long pid, void* tid, int level, const char* file, int line,
                             const char* format, ...)
{
    Q_UNUSED(pid)
    Q_UNUSED(tid)
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measured first with a null buffer on a copy of the list, since a vsnprintf call consumes its
    // list; e.g. "%d items" with 12 measures 8 and allocates 9. A negative size, from a bad
    // format, logs an empty text.
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> buffer(size > 0 ? size + 1 : 1, '\0');
    if (size > 0)
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    m_core->log(level, file, line, QString::fromUtf8(buffer.data()));
}

void CServiceManager::SysLog(long long pid, void* tid, int level, const char* file, int line,
                             const QString& text)
{
    Q_UNUSED(pid)
    Q_UNUSED(tid)
    m_core->log(level, file, line, text);
}

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* observer, int group)
{
    SVC_ENTER("AttachServiceEvent", group);
    // Only groups from 0 up to, but not including, TopicAlarm are accepted here; the alarm-sound
    // topic has its own pair of methods.
    if (!observer || group < 0 || group >= Dispatcher::TopicAlarm)
        return SVC_ERR_INVALID_PARAM;
    AttachObserver(m_core->dispatcher(), group, observer);
    return 0;
}

int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* observer, int group)
{
    SVC_ENTER("DetachServiceEvent", group);
    // Unlike attaching, any group number is passed on to the dispatcher.
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    m_core->dispatcher().detach(group, observer);
    return 0;
}

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* observer,
                                        const std::list<int>& groups)
{
    // Stops at the first failing group; groups attached before it stay attached.
    for (int group : groups) {
        if (const int rc = AttachServiceEvent(observer, group))
            return rc;
    }
    return 0;
}

int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* observer,
                                        const std::list<int>& groups)
{
    for (int group : groups) {
        if (const int rc = DetachServiceEvent(observer, group))
            return rc;
    }
    return 0;
}

int CServiceManager::AlarmSoundAttachEvent(IObserver<int>* observer)
{
    SVC_ENTER("AlarmSoundAttachEvent");
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    AttachObserver(m_core->dispatcher(), Dispatcher::TopicAlarmSound, observer);
    return 0;
}

int CServiceManager::AlarmSoundDetachEvent(IObserver<int>* observer)
{
    SVC_ENTER("AlarmSoundDetachEvent");
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    m_core->dispatcher().detach(Dispatcher::TopicAlarmSound, observer);
    return 0;
}
