#pragma once

#include "base/task_thread.h"

#include <string>

// The manual login on a worker thread: a cloud account, or the server of the last session.
class LoginThread : public TaskThread
{
    Q_OBJECT

public:
    // Texts are UTF-8.
    LoginThread(const std::string& user, const std::string& password, int serviceArea,
                bool cloud);

    int DoTask() override;
    bool IsCloud() const { return m_cloud; }

private:
    std::string m_user;
    std::string m_password;
    int m_serviceArea;
    bool m_cloud;
};
