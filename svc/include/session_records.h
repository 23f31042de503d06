#pragma once

#include <string>

// A VMS device of a cloud account, as SessiongGetCloudDeviceInfo lists it. Texts are UTF-8.
struct CCloudDevBean
{
    std::string cloudId;     // the cloud's own id of the device
    std::string devKey;      // identifies the device for SessionLoginCloudDev
    std::string devName;
    std::string address;     // the address the cloud reaches the device at
    std::string version;
    long long addTime = 0;   // seconds since 1970: added to the account
    long long lastSeen = 0;  // seconds since 1970: last report to the cloud
    int onlineState = 0;     // 1 online, 0 offline, 2 registered but not reachable yet
    std::string userName;    // the VMS user the account logs in as

    bool operator==(const CCloudDevBean& o) const
    {
        return cloudId == o.cloudId && devKey == o.devKey && devName == o.devName
               && address == o.address && version == o.version && addTime == o.addTime
               && lastSeen == o.lastSeen && onlineState == o.onlineState
               && userName == o.userName;
    }
};

// The version information of the server the client is logged in to.
struct CDeviceVerInfo
{
    int overseas = 0;    // non-zero: the international edition of the server
    std::string version; // UTF-8

    bool operator==(const CDeviceVerInfo& o) const
    {
        return overseas == o.overseas && version == o.version;
    }
};
