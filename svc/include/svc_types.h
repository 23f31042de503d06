#pragma once

#include <cstdint>

// Identifier types shared by the service library and the client.
// A channel id is (channel index << 32) | device id; index 0 is the device itself.
using CHN_ID = long long;
using DEV_ID = long long;
using COMMON_ID = long long;
using ORG_ID = long long; // an organisation, logic group or favourites folder
using N_TIME_T = int;
using N_HWND = unsigned long long; // a widget's WId
using ALARM_TYPE_E = int;          // an alarm type code

inline DEV_ID DevIdOfChannel(CHN_ID chn)
{
    return static_cast<DEV_ID>(static_cast<unsigned long long>(chn) & 0xffffffffULL);
}

inline int ChannelIndexOf(CHN_ID chn)
{
    return static_cast<int>(static_cast<unsigned long long>(chn) >> 32);
}

inline CHN_ID MakeChannelId(DEV_ID dev, int index)
{
    return static_cast<CHN_ID>((static_cast<unsigned long long>(index) << 32)
                               | (static_cast<unsigned long long>(dev) & 0xffffffffULL));
}

// A device or channel state that counts as online.
inline bool IsOnlineState(int state)
{
    return state == 0 || state == 2014 || state == 5095;
}

// Configuration record ids of GetSysConfig / SetSysConfig.
enum SysConfigId {
    CFG_VIDEO = 0,
    CFG_AUDIO = 1,
    CFG_SNAPSHOT = 2,
    CFG_RECORD = 3,
    CFG_STARTUP = 100,
    CFG_COMM = 101,
    CFG_LOG = 102,
    CFG_ALARM = 200,
    CFG_SERVICE = 201,
    CFG_EMAIL = 202,
    CFG_CUSTOMIZED = 900,
    CFG_LANGUAGE = 901,
};

// Result codes the library itself raises; the client's error-text table names every code.
enum SvcResult {
    SVC_OK = 0,
};
