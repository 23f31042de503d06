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
