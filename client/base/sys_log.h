#pragma once

#include "service_manager.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <string>

// The source a log line names, as the system records it: "code/UI/" and the source's base
// name, whatever folder the compiler saw it in ("client/video/video_manager.cpp" gives
// "code/UI/video_manager").
inline std::string OmniloLogSource(const char* file)
{
    std::string name(file ? file : "");
    const std::string::size_type slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::string::size_type dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return "code/UI/" + name;
}

// Writes a line to the service library's system log with the caller's source and line.
#define OMNILO_LOG(level, text)                                                              \
    CServiceManager::GetInstance()->SysLog(QCoreApplication::applicationPid(),               \
                                           QThread::currentThreadId(), (level),              \
                                           OmniloLogSource(__FILE__).c_str(), __LINE__,      \
                                           QString(text))

// A soft check of data from outside: logs the failed condition and runs the action.
#define OMNILO_CHECK(cond, action)                                                           \
    if (Q_LIKELY(cond)) {                                                                    \
    } else {                                                                                 \
        OMNILO_LOG(4, QStringLiteral("check failed: " #cond));                               \
        action;                                                                              \
    }                                                                                        \
    do {                                                                                     \
    } while (false)
