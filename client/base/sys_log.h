#pragma once

#include "service_manager.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

// Writes a line to the service library's system log with the caller's file and line.
#define OMNILO_LOG(level, text)                                                              \
    CServiceManager::GetInstance()->SysLog(QCoreApplication::applicationPid(),               \
                                           QThread::currentThreadId(), (level), __FILE__,    \
                                           __LINE__, QString(text))

// A soft check of data from outside: logs the failed condition and runs the action.
#define OMNILO_CHECK(cond, action)                                                           \
    if (Q_LIKELY(cond)) {                                                                    \
    } else {                                                                                 \
        OMNILO_LOG(4, QStringLiteral("check failed: " #cond));                               \
        action;                                                                              \
    }                                                                                        \
    do {                                                                                     \
    } while (false)
