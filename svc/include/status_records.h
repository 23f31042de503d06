#pragma once

#include <QMetaType>

#include <list>
#include <string>

// A camera of a device as the device status map lists it.
struct CCameraInfo
{
    std::string code; // UTF-8; the key of its recording state
    std::string name; // UTF-8
    int status = 0;   // 1 online
};

// One disk of a recorder.
struct CDiskInfo
{
    int diskNo = 0;
    int reserved1 = 0;
    int reserved2 = 0;
    int state = 0; // 0 no disk, 1 not formatted, 2 formatting, 3 running, 4 sleeping, 5 abnormal
};

// The disks of a recorder.
struct CDiskListInfo
{
    int state = 0;      // 0 no disk, 1 abnormal, 2 normal, -1 not available
    int totalSize = 0;  // MB
    int usedSize = 0;   // MB
    int reserved = 0;
    std::list<CDiskInfo> disks;
};

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(CDiskListInfo)
