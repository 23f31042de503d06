/*
 * Turns one alarm's stored linkage and its matching alarm plans into follow-up events, then posts
 * them. AlarmFollowUps builds at most one live-view event and one mail event from a linkage.
 * RaiseAlarmFollowUps loads each alarm's linkage and asks the plans for their follow-ups.
 * addPlanFollowUps merges the plans' live links into the live-view event and appends one sound
 * event. RaiseAlarmFollowUps logs what the plans ask for beyond that and posts every event to the
 * dispatcher in list order.
 */
#include "alarm/alarm_follow_ups.h"

#include "alarm/alarm_link_store.h"
#include "alarm/alarm_plan_rows.h"
#include "core/dispatcher.h"
#include "service_manager.h"

#include "common_util.h"

#include <algorithm>
#include <memory>

namespace omnilo::svc {

// The live-view event, when there is one, always comes before the mail event. A linkage with no
// live actions and mail off yields an empty vector.
std::vector<std::pair<int, CEventBean>> AlarmFollowUps(const CAlarmBean& alarm,
                                                       const CAlarmLinkActCfg& cfg)
{
    std::vector<std::pair<int, CEventBean>> out;
    CEventBean live;
    live.eventType = EVT_ALARM_LIVE_VIEW;
    live.alarm = alarm;
    for (const auto& entry : cfg.m_mapLinkAct) {
        const CAlarmLinkActBean& act = entry.second;
        // Actions with zero or negative live seconds add no link. If none qualify, no live-view
        // event is emitted at all.
        if (act.m_nLiveSeconds <= 0)
            continue;
        CLinkLiveBean link;
        // The same device id fills both svcId3 and chnId of the link.
        link.svcId3 = act.m_llDevId;
        link.chnId = act.m_llDevId;
        link.playTime = act.m_nLiveSeconds;
        link.text1 = act.m_strDevKey;
        live.liveLinks.push_back(link);
    }
    if (!live.liveLinks.empty())
        out.emplace_back(EVT_GROUP_ALARM_VIEW, live);
    // Only the value 1 turns mail on; any other value, zero or not, sends none.
    if (cfg.m_nSendMail == 1) {
        CEventBean mail;
        mail.eventType = EVT_ALARM_MAIL;
        mail.alarmTrap.m_llTrapId = alarm.alarmId;
        mail.alarmTrap.m_llDevId = alarm.sourceId;
        mail.alarmTrap.m_nAlarmType = alarm.alarmType;
        mail.alarmTrap.m_nAlarmLevel = alarm.level;
        // Only text slots 0 and 3 are filled, with the source name and the alarm time; the rest
        // keep their defaults.
        mail.alarmTrap.m_strText[0] = alarm.sourceName;
        mail.alarmTrap.m_strText[3] = alarm.alarmTime;
        out.emplace_back(EVT_GROUP_ALARM, mail);
    }
    return out;
}

namespace {

// The plans' live actions join the linkage's one event; their sounds come as one more.
void addPlanFollowUps(const CAlarmBean& alarm, const PlanFollowUps& plans,
                      std::vector<std::pair<int, CEventBean>>& events)
{
    // When the linkage gave no live-view event, one is created and put at the front, so live view
    // keeps the first place that AlarmFollowUps gives it.
    if (!plans.live.empty()) {
        auto live = std::find_if(events.begin(), events.end(), [](const auto& e) {
            return e.second.eventType == EVT_ALARM_LIVE_VIEW;
        });
        if (live == events.end()) {
            CEventBean event;
            event.eventType = EVT_ALARM_LIVE_VIEW;
            event.alarm = alarm;
            events.emplace(events.begin(), EVT_GROUP_ALARM_VIEW, event);
            live = events.begin();
        }
        auto& links = live->second.liveLinks;
        // Plan links go after the linkage's own links, and duplicates are kept.
        links.insert(links.end(), plans.live.begin(), plans.live.end());
    }
    if (!plans.soundTexts.empty()) {
        CEventBean sound;
        sound.eventType = EVT_LINK_SOUND;
        sound.alarm = alarm;
        // All matching plans' texts travel in this single sound event.
        sound.texts = plans.soundTexts;
        events.emplace_back(EVT_GROUP_LINKAGE, sound);
    }
}

} // namespace

void RaiseAlarmFollowUps(Store& store, Dispatcher& dispatcher,
                         const std::vector<CAlarmBean>& alarms,
                         const std::function<void(int level, const QString& text)>& log)
{
    // Taken once, so every alarm in the batch judges plan hours at the same second.
    const long long now = CCommonUtil::GetCurTime();
    for (const CAlarmBean& alarm : alarms) {
        CAlarmLinkActCfg cfg;
        std::vector<std::pair<int, CEventBean>> events;
        // A missing or unreadable linkage leaves events empty, but the plans still apply. Only
        // linkages stored with an empty input name are looked up here.
        if (LoadAlarmLink(store, alarm.sourceId, alarm.alarmType, std::string(), cfg))
            events = AlarmFollowUps(alarm, cfg);
        const PlanFollowUps plans = AlarmPlanFollowUps(store, alarm, now);
        addPlanFollowUps(alarm, plans, events);
        // Without a log callback the plans' other actions are dropped unreported; they are logged
        // at level 2.
        if (log) {
            for (const std::string& line : plans.otherActions)
                log(2, QString::fromUtf8(line.c_str()));
        }
        // Each event is moved into a shared const pointer, so events must not be read after this
        // loop.
        for (auto& event : events)
            dispatcher.post(event.first, std::make_shared<const CEventBean>(std::move(event.second)));
    }
}

} // namespace omnilo::svc
