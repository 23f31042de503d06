#pragma once

#include "base/svc.h"
#include "base/task_thread.h"

#include <QString>

// Logs in to the cloud account on a worker thread.
class DevCloudLoginThread : public TaskThread
{
public:
    DevCloudLoginThread(const QString& user, const QString& password)
        : m_user(user)
        , m_password(password)
    {
    }

    int DoTask() override
    {
        return Svc()->MyCloudLogin(m_user.toUtf8().constData(), m_password.toUtf8().constData());
    }

private:
    const QString m_user;
    const QString m_password;
};
