#pragma once

#include "device_records.h"
#include "status_records.h"

#include <string>

// One row of the device status window: a recorder or camera device, or a camera below it.
class CDevStatusBean
{
public:
    CDevStatusBean() = default;
    CDevStatusBean(const CDevStatusBean&) = default;
    CDevStatusBean& operator=(const CDevStatusBean&) = default;
    virtual ~CDevStatusBean() = default;

    bool operator==(const CDevStatusBean& o) const
    {
        return nKind == o.nKind && strChnCode == o.strChnCode && device == o.device;
    }

    bool IsDevice() const { return nKind == 1; }
    // The device of the row: its own for a device row, its parent's for a channel row.
    long long DeviceId() const { return IsDevice() ? device.id : nDevOfChn; }
    // The key of the row's recording query.
    const std::string& RecordingKey() const { return IsDevice() ? device.serial : strChnCode; }
    // Device rows use the online states, channel rows 1.
    bool IsOnline() const { return IsDevice() ? IsOnlineState(device.status) : nChnState == 1; }
    // Recorders are the devices with disks.
    static bool IsRecorderType(int deviceType) { return deviceType == 1 || deviceType == 36869; }
    static bool IsCameraType(int deviceType) { return deviceType == 2 || deviceType == 36868; }

    int nKind = 1;          // 1 device row, 0 channel row
    int bRecording = 0;
    CDiskListInfo disks;
    bool bHasChannels = false;
    bool bExpanded = false;
    int nDevOfChn = -1;
    std::string strChnCode; // UTF-8
    std::string strChnName; // UTF-8
    int nChnState = 0;      // 1 online
    CDeviceBean device;     // device rows only; its serial is the device's code text
};
