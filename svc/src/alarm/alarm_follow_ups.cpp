#include "alarm/alarm_follow_ups.h"

#include "alarm/alarm_link_store.h"
#include "core/dispatcher.h"
#include "service_manager.h"

#include <memory>

namespace omnilo::svc {

namespace {
constexpr int kLiveViewAct = 1;
}

std::vector<std::pair<int, CEventBean>> AlarmFollowUps(const CAlarmBean& alarm,
                                                       const CAlarmLinkActCfg& cfg)
{
    std::vector<std::pair<int, CEventBean>> out;
    CEventBean live;
    live.eventType = EVT_ALARM_LIVE_VIEW;
    live.alarm = alarm;
    for (const auto& entry : cfg.m_mapLinkAct) {
        const CAlarmLinkActBean& act = entry.second;
        if (act.m_nLiveSeconds <= 0)
            continue;
        CLinkLiveBean link;
        link.m_llSourceId = alarm.sourceId;
        link.m_llTargetId = act.m_llDevId;
        link.m_nActType = kLiveViewAct;
        link.m_llChnId = act.m_llDevId;
        link.m_nPlayTime = act.m_nLiveSeconds;
        link.m_strText = act.m_strDevKey;
        live.liveLinks.push_back(link);
    }
    if (!live.liveLinks.empty())
        out.emplace_back(EVT_GROUP_ALARM_VIEW, live);
    if (cfg.m_nSendMail == 1) {
        CEventBean mail;
        mail.eventType = EVT_ALARM_MAIL;
        mail.alarmTrap.m_llTrapId = alarm.alarmId;
        mail.alarmTrap.m_llDevId = alarm.sourceId;
        mail.alarmTrap.m_nAlarmType = alarm.alarmType;
        mail.alarmTrap.m_nAlarmLevel = alarm.level;
        mail.alarmTrap.m_strText[0] = alarm.sourceName;
        mail.alarmTrap.m_strText[3] = alarm.alarmTime;
        out.emplace_back(EVT_GROUP_ALARM, mail);
    }
    return out;
}

void RaiseAlarmFollowUps(Store& store, Dispatcher& dispatcher,
                         const std::vector<CAlarmBean>& alarms)
{
    for (const CAlarmBean& alarm : alarms) {
        CAlarmLinkActCfg cfg;
        if (!LoadAlarmLink(store, alarm.sourceId, alarm.alarmType, std::string(), cfg))
            continue;
        for (auto& event : AlarmFollowUps(alarm, cfg))
            dispatcher.post(event.first, std::make_shared<const CEventBean>(std::move(event.second)));
    }
}

} // namespace omnilo::svc
