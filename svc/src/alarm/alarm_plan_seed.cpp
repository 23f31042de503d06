/*
 * Fills an empty store with the demo's or the fixture's alarm plans and the tasks that put cameras
 * on video walls, using channels already stored. Tasks go row by row into alarm_task,
 * alarm_task_wnd and alarm_task_pane. Plans go into alarm_plan and then hand their rules to
 * WriteAlarmPlanRules under the new row's id. Each seeding function stops at the first failing
 * statement and returns false, keeping the rows written before it.
 */
#include "alarm/alarm_plan_seed.h"

#include "alarm/alarm_plan_rows.h"
#include "core/store_transaction.h"

#include "device_records.h"
#include "wall_records.h"

#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace omnilo::svc {

namespace {

// Returns at most limit ids of the type, lowest first. A failed query gives an empty list, so
// callers see a failure only as too few ids.
std::vector<long long> seedChannelsOfType(QSqlDatabase& db, int type, int limit)
{
    std::vector<long long> ids;
    QSqlQuery q(db);
    if (RunStatement(q, QStringLiteral("SELECT id FROM channel WHERE chn_type = ? ORDER BY id LIMIT ?"),
                     {type, limit})) {
        while (q.next())
            ids.push_back(q.value(0).toLongLong());
    }
    return ids;
}

// The plan is taken by value, so the id read back is set on a copy, and WriteAlarmPlanRules keys
// the rules and actions by that id.
bool seedPlan(QSqlDatabase& db, CAlarmPlanBean plan)
{
    QSqlQuery q(db);
    if (!RunStatement(q,
                      QStringLiteral("INSERT INTO alarm_plan(template_id, enable, sound_enable,"
                                     " sound_text, name, remarks) VALUES(?, ?, ?, ?, ?, ?)"),
                      {plan.templateId, plan.enable, plan.soundEnable,
                       QString::fromStdString(plan.soundText), QString::fromStdString(plan.name),
                       QString::fromStdString(plan.remarks)}))
        return false;
    // Read here because the rule writes reuse q, and each insert replaces its last insert id.
    plan.id = q.lastInsertId().toLongLong();
    return WriteAlarmPlanRules(q, plan);
}

CAlarmLinkRule seedRule(int alarmType, int subType, long long source)
{
    CAlarmLinkRule rule;
    rule.src.alarmType = alarmType;
    rule.src.subType = subType;
    rule.src.sourceId = source;
    return rule;
}

CLinkLiveBean seedLive(long long chn, int seconds)
{
    CLinkLiveBean live;
    live.chnId = chn;
    live.playTime = seconds;
    return live;
}

// Builds one window whose panes hold the channels in order, keyed by pane index from 0, with
// streams alternating 0, 1, 0, 1. Its layer is 10 above its number, so window 1 gets layer 11.
CVideoWallSceneWndBean seedTaskWnd(int id, int no, int layout, const QRect& area,
                                   std::vector<long long> channels)
{
    CVideoWallSceneWndBean w;
    w.wndId = id;
    w.wndNo = no;
    w.layout = layout;
    w.layer = 10 + no;
    w.area = area;
    w.name = "Window " + std::to_string(no);
    int pane = 0;
    for (long long chn : channels) {
        CVideoWallSceneSubWndInfo p;
        p.paneIndex = pane;
        p.chnId = chn;
        p.stream = pane % 2;
        p.playState = WALL_PANE_LIVE;
        w.panes[pane++] = p;
    }
    return w;
}

// Writes the task row, then one row per window with order_no counting from 0, then one row per
// pane keyed by task id and window id. Columns the scene does not carry are written as 0.
bool seedTask(QSqlDatabase& db, const CVideoWallScene& task)
{
    QSqlQuery q(db);
    if (!RunStatement(q,
                      QStringLiteral("INSERT INTO alarm_task(wall_id, name, remarks) VALUES(?, ?, ?)"),
                      {task.wallId, QString::fromStdString(task.name),
                       QString::fromStdString(task.remarks)}))
        return false;
    // Taken before the window inserts, which reuse q and change its last insert id.
    const long long id = q.lastInsertId().toLongLong();
    int order = 0;
    for (const CVideoWallSceneWndBean& w : task.wnds) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO alarm_task_wnd(task_id, order_no, wnd_id,"
                                         " marker, wnd_no, locked, name, layout, layer, x1, y1,"
                                         " x2, y2, output, full_screen, seq_id, seq_paused)"
                                         " VALUES(?, ?, ?, 0, ?, 0, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0)"),
                          {id, order++, w.wndId, w.wndNo, QString::fromStdString(w.name), w.layout,
                           w.layer, w.area.left(), w.area.top(), w.area.right(), w.area.bottom()}))
            return false;
        for (const auto& p : w.panes) {
            if (!RunStatement(q,
                              QStringLiteral("INSERT INTO alarm_task_pane(task_id, wnd_id, pane_idx,"
                                             " chn_id, chn_type, stream, state, task_ref, preset)"
                                             " VALUES(?, ?, ?, ?, 0, ?, ?, 0, 0)"),
                              {id, w.wndId, p.first, p.second.chnId, p.second.stream,
                               p.second.playState}))
                return false;
        }
    }
    return true;
}

// One screen's area. The second D1 window is shifted one width to the right, and the overview
// window is twice as wide.
const QRect kSeedScreen(0, 0, 10080, 10080);

} // namespace

bool SeedDemoAlarmPlans(QSqlDatabase& db)
{
    // The tasks and plans index cameras 0 to 15 and use the first output and the first input. With
    // fewer, nothing is written.
    const std::vector<long long> cameras = seedChannelsOfType(db, CHN_VIDEO, 16);
    const std::vector<long long> outputs = seedChannelsOfType(db, CHN_ALARM_OUT, 1);
    const std::vector<long long> inputs = seedChannelsOfType(db, CHN_ALARM_IN, 1);
    if (cameras.size() < 16 || outputs.empty() || inputs.empty())
        return false;

    // Tasks first: the lobby plan puts the first one on its wall.
    CVideoWallScene d1;
    d1.wallId = 3; // "DX Wall D1"
    d1.name = "Lobby on D1";
    d1.remarks = "Lobby cameras in four panes";
    d1.wnds = {seedTaskWnd(1, 1, 4, kSeedScreen, {1, cameras[1], cameras[2], cameras[3]}),
               seedTaskWnd(2, 2, 0, kSeedScreen.translated(10080, 0), {cameras[4]})};
    CVideoWallScene dc;
    dc.wallId = 1; // "DC Wall 大屏"
    dc.name = "大屏 Overview";
    dc.wnds = {seedTaskWnd(1, 1, 9, QRect(0, 0, 20160, 10080),
                           {cameras[0], cameras[5], cameras[6], cameras[7], cameras[8]})};
    CVideoWallScene gone;
    gone.wallId = 99; // a wall deleted since
    gone.name = "Old Wall Task";
    gone.wnds = {seedTaskWnd(1, 1, 0, kSeedScreen, {1})};
    if (!seedTask(db, d1) || !seedTask(db, dc) || !seedTask(db, gone))
        return false;

    CAlarmPlanBean lobby;
    lobby.name = "大堂 Lobby Intrusion";
    lobby.templateId = 1; // "All Day"
    lobby.enable = 1;
    lobby.soundEnable = 1;
    lobby.soundText = "${1} ${2}: ${4} ${3}";
    lobby.remarks = "Lobby camera intrusion and motion";
    // Two rules from source 1 that differ only in alarm type. Each has two live views, a preset,
    // the first alarm output and one wall entry.
    for (int type : {904, 501}) {
        CAlarmLinkRule rule = seedRule(type, 0, 1);
        rule.liveList = {seedLive(1, 30), seedLive(cameras[1], 20)};
        CLinkPresetBean preset;
        preset.chnId = 1;
        preset.presetNo = 1;
        rule.presetList = {preset};
        CLinkSwitchBean output;
        output.chnId = outputs.front();
        rule.switchList = {output};
        rule.wallList = {{1, 60}};
        lobby.rules.push_back(rule);
    }

    CAlarmPlanBean doors;
    doors.name = "Night Doors 夜间";
    doors.templateId = 3; // "Night 夜间"
    doors.enable = 0;
    CAlarmLinkRule forced = seedRule(801, 100501, MakeChannelId(51, 0));
    forced.liveList = {seedLive(1, 15)};
    CAlarmLinkRule tailgating = seedRule(801, 100508, MakeChannelId(51, 1));
    tailgating.liveList = {seedLive(cameras[2], 15)};
    doors.rules = {forced, tailgating};

    CAlarmPlanBean legacy;
    legacy.name = "Legacy";
    legacy.templateId = 99; // a template deleted since
    legacy.enable = 0;
    legacy.remarks = "Kept from an earlier version";
    // One rule that carries a tvwall, a DX wall, a store and two text actions, under a template id
    // marked as deleted.
    CAlarmLinkRule old = seedRule(601, 0, inputs.front());
    CLinkTvwallBean tvwall;
    tvwall.svcId1 = 7001;
    tvwall.tvwallRef = 12;
    CLinkDXTvwallBean dx;
    dx.svcId1 = 7002;
    dx.dxRef1 = 3;
    dx.dxRef2 = 4;
    dx.dxValue = 2;
    CLinkStoreBean store;
    store.svcId1 = 7003;
    store.svcValue = 1;
    old.tvwallList = {tvwall};
    old.dxTvwallList = {dx};
    old.storeList = {store};
    old.textList = {"record 30 s", "录像"};
    legacy.rules = {old};

    CAlarmPlanBean busy;
    busy.name = "Busy";
    busy.templateId = 2; // "Work Day"
    busy.enable = 0;
    // Keeps the plan at 250 live actions, below kAlarmPlanActsMax. Each of the 16 rules takes up
    // to kAlarmRuleActsMax, so the first 15 get 16 each (240) and the last gets the remaining 10.
    // In each rule, action i shows cameras[i] for 10 + i seconds.
    int left = 250;
    for (long long source : cameras) {
        CAlarmLinkRule rule = seedRule(505, 0, source);
        for (int i = 0; i < kAlarmRuleActsMax && left > 0; ++i, --left)
            rule.liveList.push_back(seedLive(cameras[size_t(i)], 10 + i));
        busy.rules.push_back(rule);
    }
    // The plans are written in this order, and a failure skips those after it.
    return seedPlan(db, lobby) && seedPlan(db, doors) && seedPlan(db, legacy) &&
           seedPlan(db, busy);
}

// The smallest set: one task with channel 1 in one window on wall 1, and one enabled plan whose
// single rule shows channel 1 for 30 seconds when source 1 raises type 501.
bool SeedFixtureAlarmPlans(QSqlDatabase& db)
{
    CVideoWallScene task;
    task.wallId = 1; // "DC Wall"
    task.name = "Task";
    task.wnds = {seedTaskWnd(1, 1, 0, kSeedScreen, {1})};
    CAlarmPlanBean plan;
    plan.name = "Plan";
    plan.templateId = 1;
    plan.enable = 1;
    CAlarmLinkRule rule = seedRule(501, 0, 1);
    rule.liveList = {seedLive(1, 30)};
    plan.rules = {rule};
    return seedTask(db, task) && seedPlan(db, plan);
}

} // namespace omnilo::svc
