#pragma once

#include "service_manager.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

// Writes a line to the system log under one of the wall sources ("wall_scene",
// "wall_panebase", ...), so the operator's log names the wall part that wrote it.
inline void WallLog(int level, const char* source, int line, const QString& text)
{
    CServiceManager::GetInstance()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, source, line, text);
}
