#pragma once

#include <map>
#include <string>

// The actions an alarm triggers on one target device.
struct CAlarmLinkActBean
{
    long long m_llDevId = -1;
    int m_nToWall = 0;       // 1 show the device on the video wall
    int m_nPresetNo = -1;    // PTZ preset to go to, -1 none
    int m_nLiveSeconds = -1; // seconds of live view to open, -1 none
    int m_nOutputNo = -1;    // alarm output to trigger, -1 none
    std::string m_strDevKey;
    std::string m_strPresetName; // UTF-8
    std::string m_strOutputName; // UTF-8

    virtual ~CAlarmLinkActBean() = default;

    bool operator==(const CAlarmLinkActBean& o) const
    {
        return m_llDevId == o.m_llDevId && m_nToWall == o.m_nToWall &&
               m_nPresetNo == o.m_nPresetNo && m_nLiveSeconds == o.m_nLiveSeconds &&
               m_nOutputNo == o.m_nOutputNo && m_strDevKey == o.m_strDevKey &&
               m_strPresetName == o.m_strPresetName && m_strOutputName == o.m_strOutputName;
    }
    bool operator!=(const CAlarmLinkActBean& o) const { return !(*this == o); }
};

// The linkage of one alarm source and alarm type.
struct CAlarmLinkActCfg
{
    int m_nSendMail = 0;                                 // 1 send an e-mail on the alarm
    std::map<long long, CAlarmLinkActBean> m_mapLinkAct; // by target device id

    void Clear()
    {
        m_nSendMail = 0;
        m_mapLinkAct.clear();
    }
    bool operator==(const CAlarmLinkActCfg& o) const
    {
        return m_nSendMail == o.m_nSendMail && m_mapLinkAct == o.m_mapLinkAct;
    }
    bool operator!=(const CAlarmLinkActCfg& o) const { return !(*this == o); }
};

// The alarm types whose linkage can be configured, in the order of the type menus.
inline constexpr int ALARM_CAPABILITY_SET[] = {1,   9,   11,  12,  14,  16,  18,  19,  22,
                                               23,  24,  501, 502, 503, 504, 601, 602, 901,
                                               902, 903, 904, 905, 906, 908, 915, 916, 1200};
inline constexpr int ALARM_CAPABILITY_COUNT =
    int(sizeof(ALARM_CAPABILITY_SET) / sizeof(ALARM_CAPABILITY_SET[0]));

// The settings of one alarm input of a device.
struct tagAlarmInputParam
{
    int nEnable = 0;
    int nReserve = 0; // the device's own value for the input; sent back as it was read
    int nStatus = 0;  // contact state: 1 normally open, 2 normally closed
    std::string strName;    // UTF-8
    std::string strAlarmId; // UTF-8
    long long llSwitchId = 0; // the input's number (CResourceBean::m_nNo)

    bool operator==(const tagAlarmInputParam& o) const
    {
        return nEnable == o.nEnable && nReserve == o.nReserve && nStatus == o.nStatus &&
               strName == o.strName && strAlarmId == o.strAlarmId && llSwitchId == o.llSwitchId;
    }
};

// What AlarmOutTrigger does with the outputs.
enum tagAlarmOutAction : int {
    ALARM_OUT_TRIGGER = 0,
    ALARM_OUT_CLEAR = 1,
};
