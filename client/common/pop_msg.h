#pragma once

#include <QMetaType>
#include <QString>

#include <string>

// One message for the operator, queued by the message panel and kept in its history.
struct PopMsg
{
    // Texts arrive translated. The text is elided to 720 pixels and the time stamped
    // here, at construction.
    PopMsg(int nType,
           const QString& text,
           const std::string& strPath,
           int nTaskTab,
           const std::string& strExtra);
    PopMsg() = default;

    int nType = 1;        // 0 failure, 1 information, 2 "Open Folder", 3 "View Task"
    QString strMsg;       // elided to 720 pixels
    QString strTime;      // "hh:mm:ss" of construction
    std::string strPath;  // UTF-8; the folder of a saved file, empty otherwise
    int nTaskTab = -1;    // task window tab for "View Task", -1 when not used
    std::string strExtra; // UTF-8; the saved file for "Open Folder"
};

Q_DECLARE_METATYPE(PopMsg)
