#pragma once

#include "svc_types.h"

#include <QMetaType>

#include <list>
#include <string>

// A time template as the alarm plans name it: its id, name and a description of its hours.
struct CPlanTemplateInfo
{
    long long templateId = -1;
    std::string name;        // UTF-8
    std::string description; // UTF-8

    bool operator==(const CPlanTemplateInfo& o) const
    {
        return templateId == o.templateId && name == o.name && description == o.description;
    }
};

// The source of an alarm: its type, the sub type for types 701 and 801 (else 0), and a
// device id for device alarms, else a channel id.
struct CAlarmSrcBean
{
    int alarmType = 0;
    int subType = 0;
    long long sourceId = 0;

    bool operator==(const CAlarmSrcBean& o) const
    {
        return alarmType == o.alarmType && subType == o.subType && sourceId == o.sourceId;
    }
    bool operator!=(const CAlarmSrcBean& o) const { return !(*this == o); }
};

// The base of an alarm's link actions. The library owns the four fields: an action whose
// svcId1 is -1 is new, and the library fills them when the plan is stored.
struct CLinkActBean
{
    long long svcId1 = -1;
    long long svcId2 = -1;
    long long svcId3 = -1;
    int svcValue = 0;

    virtual ~CLinkActBean() = default;

    bool operator==(const CLinkActBean& o) const
    {
        return svcId1 == o.svcId1 && svcId2 == o.svcId2 && svcId3 == o.svcId3 &&
               svcValue == o.svcValue;
    }
};

// Live view of a channel for playTime seconds.
struct CLinkLiveBean : CLinkActBean
{
    CHN_ID chnId = 0;
    int playTime = 30;
    std::string text1; // the library's

    bool operator==(const CLinkLiveBean& o) const
    {
        return CLinkActBean::operator==(o) && chnId == o.chnId && playTime == o.playTime &&
               text1 == o.text1;
    }
};

// A channel sent to a preset; presetNo 0 is none.
struct CLinkPresetBean : CLinkActBean
{
    CHN_ID chnId = 0;
    int presetNo = 0;
    std::string text1; // the library's
    std::string text2; // the library's

    bool operator==(const CLinkPresetBean& o) const
    {
        return CLinkActBean::operator==(o) && chnId == o.chnId && presetNo == o.presetNo &&
               text1 == o.text1 && text2 == o.text2;
    }
};

// An alarm output switched.
struct CLinkSwitchBean : CLinkActBean
{
    CHN_ID chnId = 0;
    int param = -1;    // the library's
    std::string text1; // the library's
    std::string text2; // the library's

    bool operator==(const CLinkSwitchBean& o) const
    {
        return CLinkActBean::operator==(o) && chnId == o.chnId && param == o.param &&
               text1 == o.text1 && text2 == o.text2;
    }
};

// The kinds below only the library fills; the client carries them unchanged.
struct CLinkTvwallBean : CLinkActBean
{
    long long tvwallRef = 0;

    bool operator==(const CLinkTvwallBean& o) const
    {
        return CLinkActBean::operator==(o) && tvwallRef == o.tvwallRef;
    }
};

struct CLinkDXTvwallBean : CLinkActBean
{
    long long dxRef1 = 0;
    long long dxRef2 = 0;
    int dxValue = 0;

    bool operator==(const CLinkDXTvwallBean& o) const
    {
        return CLinkActBean::operator==(o) && dxRef1 == o.dxRef1 && dxRef2 == o.dxRef2 &&
               dxValue == o.dxValue;
    }
};

struct CLinkStoreBean : CLinkActBean
{
    bool operator==(const CLinkStoreBean& o) const { return CLinkActBean::operator==(o); }
};

// An alarm-to-wall task put on its wall for playTime seconds.
struct CLinkWallBean
{
    int taskId = 0; // the task id's low 32 bits
    int playTime = 0;

    bool operator==(const CLinkWallBean& o) const
    {
        return taskId == o.taskId && playTime == o.playTime;
    }
};

// What an alarm of one source triggers.
struct CAlarmLinkRule
{
    long long ruleId = -1;
    CAlarmSrcBean src;
    std::list<CLinkWallBean> wallList;
    std::list<CLinkPresetBean> presetList;
    std::list<CLinkLiveBean> liveList;
    std::list<CLinkSwitchBean> switchList;
    std::list<CLinkTvwallBean> tvwallList;
    std::list<CLinkDXTvwallBean> dxTvwallList;
    std::list<CLinkStoreBean> storeList;
    std::list<std::string> textList; // UTF-8, the library's

    bool operator==(const CAlarmLinkRule& o) const
    {
        return ruleId == o.ruleId && src == o.src && wallList == o.wallList &&
               presetList == o.presetList && liveList == o.liveList &&
               switchList == o.switchList && tvwallList == o.tvwallList &&
               dxTvwallList == o.dxTvwallList && storeList == o.storeList &&
               textList == o.textList;
    }
};

// The summary of an alarm plan.
struct CAlarmPlanInfo
{
    long long id = -1;
    long long templateId = -1; // -1 none
    int enable = 1;
    int soundEnable = 0;
    std::string soundText; // UTF-8, expressions written "${0}" to "${4}"
    std::string name;      // UTF-8
    std::string remarks;   // UTF-8

    bool operator==(const CAlarmPlanInfo& o) const
    {
        return id == o.id && templateId == o.templateId && enable == o.enable &&
               soundEnable == o.soundEnable && soundText == o.soundText && name == o.name &&
               remarks == o.remarks;
    }
};

// A plan with one rule per alarm source, in the order of the sources.
struct CAlarmPlanBean : CAlarmPlanInfo
{
    std::list<CAlarmLinkRule> rules;

    bool operator==(const CAlarmPlanBean& o) const
    {
        return CAlarmPlanInfo::operator==(o) && rules == o.rules;
    }
};

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(CAlarmPlanBean)
