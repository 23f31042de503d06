/*
 * Performs one manual login as a worker task through the service manager, either a cloud account
 * or a server session, returning its result code.
 */
#include "shell/login_thread.h"

#include "service_manager.h"

LoginThread::LoginThread(const std::string& user, const std::string& password, int serviceArea,
                         bool cloud)
    : m_user(user)
    , m_password(password)
    , m_serviceArea(serviceArea)
    , m_cloud(cloud)
{}

// Runs on the worker thread; the code goes back to whoever started the task.
int LoginThread::DoTask()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_cloud)
        return svc->SessionLoginCloud(m_serviceArea, m_user.c_str(), m_password.c_str());
    return svc->SessionLogin(m_user.c_str(), m_password.c_str(), 0);
}
