#pragma once

#include <QMetaType>

#include <string>

// Event type of group 26: entries past the operation log's keep were removed.
constexpr int EVT_LOG_PURGED = 32;

// One entry of the operation log. Texts are UTF-8.
struct CLogBean
{
    long long logId = 0;
    int logType = 0;   // 0 login or logout, 1 configuration, 2 operation
    int logModule = 0; // 0 to 10: playing, devices, storage, alarm, users, system
                       // configuration, log, login, PTZ, video wall, e-map
    int logResult = 0; // 0, or the operation's result code
    std::string logTime; // local "yyyy-MM-dd hh:mm:ss"
    std::string logUser;
    int logTextId = 0; // the entry's template in the log text table
    std::string logParam1;
    std::string logParam2;

    bool operator==(const CLogBean& o) const
    {
        return logId == o.logId && logType == o.logType && logModule == o.logModule
               && logResult == o.logResult && logTime == o.logTime && logUser == o.logUser
               && logTextId == o.logTextId && logParam1 == o.logParam1
               && logParam2 == o.logParam2;
    }
};

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(CLogBean)
