// Alarm plans, their time templates and sub types, alarm-to-wall tasks, and what an enabled
// plan does when its source raises an alarm.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QtTest>

#include <mutex>
#include <vector>

namespace svc_tst_svc_alarm_plan {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Collects the events of one group.
class PlanEventSink : public IObserver<CEventBean>
{
public:
    // The sink attaches for its lifetime as GroupSink does. take and events both flush first, so
    // each sees every event queued so far.
    explicit PlanEventSink(int group)
        : m_group(group)
    {
        Svc()->AttachServiceEvent(this, group);
    }
    ~PlanEventSink() override { Svc()->DetachServiceEvent(this, m_group); }
    void Update(CEventBean* event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(*event);
    }
    // The event types so far, emptied.
    std::vector<int> take()
    {
        SvcTest::FlushEvents();
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<int> types;
        for (const CEventBean& e : m_events)
            types.push_back(e.eventType);
        m_events.clear();
        return types;
    }
    std::vector<CEventBean> events()
    {
        SvcTest::FlushEvents();
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    int m_group;
    std::mutex m_mutex;
    std::vector<CEventBean> m_events;
};

// The device part is 3 shifted past bit 31, so ids wider than 32 bits go through the plan's
// source, presets, lives and panes.
const CHN_ID kFarCamera = (3LL << 32) | 2; // a recorder camera above bit 31

CLinkLiveBean Live(CHN_ID chn, int seconds)
{
    CLinkLiveBean l;
    l.chnId = chn;
    l.playTime = seconds;
    return l;
}

// A plan with every list of its one rule filled, the library's kinds as read from a store.
CAlarmPlanBean FullPlan(const char* name)
{
    // Template 2 is "Work Day". The first rule's source matches the alarm in followUpsOnlyInHours,
    // and storeList holds two equal entries, so a store that dropped duplicates would fail the
    // round trip.
    CAlarmPlanBean plan;
    plan.name = name;
    plan.templateId = 2;
    plan.enable = 0;
    plan.soundEnable = 1;
    plan.soundText = "${1} 报警 ${3}";
    plan.remarks = "remarks 备注";
    CAlarmLinkRule rule;
    rule.src = {701, 200104, kFarCamera};
    rule.wallList = {{1, 60}, {2, 30}};
    CLinkPresetBean preset;
    preset.chnId = kFarCamera;
    preset.presetNo = 3;
    rule.presetList = {preset};
    rule.liveList = {Live(kFarCamera, 45), Live(1, 30)};
    CLinkSwitchBean output;
    output.chnId = 1;
    rule.switchList = {output};
    CLinkTvwallBean tv;
    tv.svcId1 = 11;
    tv.svcId2 = 12;
    tv.svcId3 = 13;
    tv.svcValue = 14;
    tv.tvwallRef = 15;
    rule.tvwallList = {tv};
    CLinkDXTvwallBean dx;
    dx.svcId1 = 21;
    dx.dxRef1 = 22;
    dx.dxRef2 = 23;
    dx.dxValue = 24;
    rule.dxTvwallList = {dx};
    CLinkStoreBean store;
    store.svcId1 = 31;
    store.svcValue = 2;
    rule.storeList = {store, store};
    rule.textList = {"first", "第二"};
    CAlarmLinkRule second;
    second.src = {501, 0, 1};
    plan.rules = {rule, second};
    return plan;
}

CVideoWallSceneWndBean Wnd(int id, int no, std::vector<std::pair<int, CHN_ID>> panes)
{
    CVideoWallSceneWndBean w;
    w.wndId = id;
    w.wndNo = no;
    w.layout = 4;
    w.layer = 10 + no;
    // The x origin is no * 100, so Wnd(-1, 2, ...) gets area (200, 0, 10080, 10080), as
    // tasksRoundTrip checks. Panes are keyed by pane index.
    w.area = QRect(no * 100, 0, 10080, 10080);
    w.name = "w" + std::to_string(no);
    for (const auto& p : panes) {
        CVideoWallSceneSubWndInfo pane;
        pane.paneIndex = p.first;
        pane.chnId = p.second;
        pane.stream = 1;
        pane.playState = WALL_PANE_LIVE;
        w.panes[p.first] = pane;
    }
    return w;
}

// Each item keeps its default result until a batch call writes it, and Results returns the results
// in list order.
std::list<CBatchTaskResult> Items(std::initializer_list<long long> ids)
{
    std::list<CBatchTaskResult> items;
    for (long long id : ids) {
        CBatchTaskResult item;
        item.m_llId = id;
        items.push_back(item);
    }
    return items;
}

std::vector<int> Results(const std::list<CBatchTaskResult>& items)
{
    std::vector<int> codes;
    for (const CBatchTaskResult& item : items)
        codes.push_back(item.m_nResult);
    return codes;
}

long long PlanIdOf(const char* name)
{
    std::list<CAlarmPlanInfo> plans;
    // The listing's return code is not checked, so a failed listing also gives -1.
    Svc()->AlarmGetAllPlans(plans);
    for (const CAlarmPlanInfo& p : plans) {
        if (p.name == name)
            return p.id;
    }
    return -1;
}

// A local time on a known weekday, far from any change of clocks.
N_TIME_T At(int dayOfWeek, int hour)
{
    // With the base day a Monday, day 1 is Monday and day 7 is Sunday: At(7, 10) is six days later
    // at 10:00 local time.
    QDate day(2024, 3, 4); // a Monday
    day = day.addDays(dayOfWeek - 1);
    return N_TIME_T(QDateTime(day, QTime(hour, 0)).toSecsSinceEpoch());
}

} // namespace

class TstSvcAlarmPlan : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordDefaultsAndCopies();
    void everyListRoundTrips();
    void refusals_data();
    void refusals();
    void nameCheck();
    void onePlanEventPerCall();
    void batchItems();
    void templates();
    void subTypeRegistration();
    void tasksRoundTrip();
    void taskRefusals();
    void followUpsOnlyInHours_data();
    void followUpsOnlyInHours();
    void rights();
    void demoCatalogue();
};

void TstSvcAlarmPlan::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TstSvcAlarmPlan::cleanup()
{
    // Setting the test clock back to 0 after every slot undoes the fixed time set by
    // followUpsOnlyInHours.
    SvcTest::SetCurTime(0);
}

void TstSvcAlarmPlan::recordDefaultsAndCopies()
{
    const CLinkLiveBean live;
    // -1 marks ids the library has not assigned yet, and a new live action plays for 30 seconds.
    QCOMPARE(live.svcId1, -1LL);
    QCOMPARE(live.svcId2, -1LL);
    QCOMPARE(live.svcId3, -1LL);
    QCOMPARE(live.svcValue, 0);
    QCOMPARE(live.chnId, 0LL);
    QCOMPARE(live.playTime, 30);
    QVERIFY(live.text1.empty());
    QCOMPARE(CLinkSwitchBean().param, -1);
    QCOMPARE(CLinkPresetBean().presetNo, 0);
    QCOMPARE(CAlarmLinkRule().ruleId, -1LL);
    QCOMPARE(CAlarmPlanInfo().id, -1LL);
    QCOMPARE(CAlarmPlanInfo().templateId, -1LL);

    const CAlarmPlanBean plan = FullPlan("p");
    CAlarmPlanBean copy = plan;
    QVERIFY(copy == plan);
    // Changing the copy's nested lists leaves plan unchanged, so copying is deep. The final check
    // shows that == compares the nested lists too.
    copy.rules.front().liveList.front().chnId = 99;
    copy.rules.front().textList.push_back("more");
    copy.rules.front().storeList.clear();
    QCOMPARE(plan.rules.front().liveList.front().chnId, kFarCamera);
    QCOMPARE(plan.rules.front().textList.size(), size_t(2));
    QCOMPARE(plan.rules.front().storeList.size(), size_t(2));
    QVERIFY(!(copy == plan));
}

void TstSvcAlarmPlan::everyListRoundTrips()
{
    CAlarmPlanBean plan = FullPlan("Round 往返");
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    QVERIFY(plan.id > 0);
    CAlarmPlanBean read;
    QCOMPARE(Svc()->AlarmGetPlan(plan.id, read), 0);
    QVERIFY(read == plan);
    // The new actions got what the library owns; the carried ones kept theirs.
    const CAlarmLinkRule& rule = read.rules.front();
    QVERIFY(rule.ruleId > 0);
    // svcId1 of a new live action is set to the plan's own id.
    QCOMPARE(rule.liveList.front().svcId1, plan.id);
    QCOMPARE(rule.liveList.front().chnId, kFarCamera);
    QCOMPARE(rule.liveList.front().playTime, 45);
    QCOMPARE(rule.tvwallList.front().svcId2, 12LL);
    QCOMPARE(rule.dxTvwallList.front().dxValue, 24);
    QCOMPARE(rule.textList, (std::list<std::string>{"first", "第二"}));
    QCOMPARE(read.soundText, std::string("${1} 报警 ${3}"));

    // Modified with the lists changed and reordered: read back as written.
    read.rules.reverse();
    read.rules.back().liveList.reverse();
    read.rules.back().wallList.pop_front();
    read.rules.front().liveList = {Live(1, 5)};
    read.name = "Renamed";
    read.templateId = -1;
    QCOMPARE(Svc()->AlarmModifyPlan(plan.id, read), 0);
    CAlarmPlanBean again;
    QCOMPARE(Svc()->AlarmGetPlan(plan.id, again), 0);
    QVERIFY(again == read);
    QCOMPARE(again.rules.back().liveList.front().chnId, 1LL);
    QCOMPARE(again.rules.back().wallList.size(), size_t(1));
}

void TstSvcAlarmPlan::refusals_data()
{
    QTest::addColumn<CAlarmPlanBean>("plan");
    QTest::addColumn<int>("code");
    CAlarmPlanBean ok = FullPlan("ok");
    auto with = [&ok](auto change) {
        CAlarmPlanBean p = ok;
        change(p);
        return p;
    };
    // Code 2 is the field refusal. Names are counted in characters: 64 Chinese characters, 192
    // UTF-8 bytes, pass, while 65 ASCII characters fail.
    QTest::newRow("empty name") << with([](CAlarmPlanBean& p) { p.name.clear(); }) << 2;
    QTest::newRow("65 characters")
        << with([](CAlarmPlanBean& p) { p.name = std::string(65, 'n'); }) << 2;
    QTest::newRow("64 Chinese characters") << with([](CAlarmPlanBean& p) {
        p.name = QString(64, QChar(0x5927)).toUtf8().toStdString();
    }) << 0;
    QTest::newRow("remarks and sound text of 128") << with([](CAlarmPlanBean& p) {
        p.remarks = QString(128, QChar(0x5907)).toUtf8().toStdString();
        p.soundText = std::string(128, 's');
    }) << 0;
    QTest::newRow("remarks of 129")
        << with([](CAlarmPlanBean& p) { p.remarks = std::string(129, 'r'); }) << 2;
    QTest::newRow("sound text of 10,000")
        << with([](CAlarmPlanBean& p) { p.soundText = std::string(10000, 's'); }) << 2;
    // The limits shown are 128 rules per plan, 16 actions of one kind per rule and 256 per plan.
    // 16 rules of 16 switches pass, but 16 × 16 + 1 = 257 presets fail. The first rule's other
    // actions do not push the 256 switches over.
    QTest::newRow("129 rules") << with([](CAlarmPlanBean& p) {
        p.rules.resize(129);
    }) << 2;
    QTest::newRow("17 live actions in a rule") << with([](CAlarmPlanBean& p) {
        p.rules.front().liveList.resize(17);
    }) << 2;
    QTest::newRow("16 in a rule, 257 in the plan") << with([](CAlarmPlanBean& p) {
        p.rules.resize(17);
        for (CAlarmLinkRule& r : p.rules)
            r.presetList.resize(16);
        p.rules.back().presetList.resize(1);
    }) << 2;
    QTest::newRow("256 in the plan") << with([](CAlarmPlanBean& p) {
        p.rules.resize(16);
        for (CAlarmLinkRule& r : p.rules)
            r.switchList.resize(16);
    }) << 0;
    QTest::newRow("another plan's name") << with([](CAlarmPlanBean& p) { p.name = "Plan"; })
                                         << int(SVC_ERR_NAME_IN_USE);
    QTest::newRow("unknown template") << with([](CAlarmPlanBean& p) { p.templateId = 77; })
                                      << int(SVC_ERR_NOT_FOUND);
}

void TstSvcAlarmPlan::refusals()
{
    QFETCH(CAlarmPlanBean, plan);
    QFETCH(int, code);
    QCOMPARE(Svc()->AlarmAddPlan(plan), code);
    // An id is assigned exactly when the add succeeds.
    QCOMPARE(plan.id > 0, code == 0);
    // The same refusals on a change of the fixture's plan.
    const long long id = PlanIdOf("Plan");
    // The fixture plan is called "Plan", so the name is changed to keep its own name from counting
    // as a clash. For the name row, "Other" is added and used so the change really clashes.
    plan.name = plan.name == "Plan" ? "Renamed" : plan.name;
    if (code == SVC_ERR_NAME_IN_USE) {
        CAlarmPlanBean other = FullPlan("Other");
        QCOMPARE(Svc()->AlarmAddPlan(other), 0);
        plan.name = "Other";
    }
    if (code != 0)
        QCOMPARE(Svc()->AlarmModifyPlan(id, plan), code);
    CAlarmPlanBean none;
    QCOMPARE(Svc()->AlarmGetPlan(9999, none), int(SVC_ERR_NOT_FOUND));
    // The fields are checked first, then whether the plan is there.
    QCOMPARE(Svc()->AlarmModifyPlan(9999, plan), code == 2 ? 2 : int(SVC_ERR_NOT_FOUND));
}

void TstSvcAlarmPlan::nameCheck()
{
    const long long id = PlanIdOf("Plan");
    CAlarmPlanInfo probe;
    probe.name = "Plan";
    probe.id = id;
    // A name is free when no plan has it or when the plan holding it is the probe's own id. Any
    // other id, -1 included, gets NAME_IN_USE.
    QCOMPARE(Svc()->CheckAlarmNameExit(probe), 0);
    probe.id = id + 1;
    QCOMPARE(Svc()->CheckAlarmNameExit(probe), int(SVC_ERR_NAME_IN_USE));
    probe.id = -1;
    QCOMPARE(Svc()->CheckAlarmNameExit(probe), int(SVC_ERR_NAME_IN_USE));
    probe.name = "Free";
    QCOMPARE(Svc()->CheckAlarmNameExit(probe), 0);
}

void TstSvcAlarmPlan::onePlanEventPerCall()
{
    PlanEventSink sink(EVT_GROUP_ALARM_PLAN);
    CAlarmPlanBean plan = FullPlan("Events");
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    QCOMPARE(sink.take(), std::vector<int>{EVT_ALARM_PLAN_ADDED});
    QCOMPARE(Svc()->AlarmModifyPlan(plan.id, plan), 0);
    QCOMPARE(sink.take(), std::vector<int>{EVT_ALARM_PLAN_CHANGED});
    auto items = Items({plan.id, PlanIdOf("Plan")});
    // A batch over two plans raises one event, not one per plan.
    QCOMPARE(Svc()->AlarmEnablePlan(1, items), 0);
    QCOMPARE(sink.take(), std::vector<int>{EVT_ALARM_PLAN_CHANGED});
    items = Items({plan.id});
    QCOMPARE(Svc()->AlarmDelPlan(items), 0);
    QCOMPARE(sink.take(), std::vector<int>{EVT_ALARM_PLAN_ADDED});

    // Nothing after a refusal, a forced failure or a batch that changed nothing.
    plan.name.clear();
    QCOMPARE(Svc()->AlarmAddPlan(plan), 2);
    SvcTest::FailNext("AlarmModifyPlan", SVC_ERR_DB_OPERATE);
    QCOMPARE(Svc()->AlarmModifyPlan(PlanIdOf("Plan"), plan), int(SVC_ERR_DB_OPERATE));
    items = Items({9999});
    QCOMPARE(Svc()->AlarmDelPlan(items), 0);
    QCOMPARE(Results(items), std::vector<int>{int(SVC_ERR_NOT_FOUND)});
    CVideoWallScene task;
    task.wallId = 1;
    task.name = "T";
    QCOMPARE(Svc()->AlarmAddTask(task), 0);
    // Only the task event arrives, so the refusal, the forced failure and the batch whose items
    // were all not found raised no plan event.
    QCOMPARE(sink.take(), std::vector<int>{EVT_ALARM_TASK_CHANGED});
}

void TstSvcAlarmPlan::batchItems()
{
    CAlarmPlanBean second = FullPlan("Second");
    QCOMPARE(Svc()->AlarmAddPlan(second), 0);
    const long long first = PlanIdOf("Plan");
    // FailItem fails only the named item. The call still returns 0 and the other items go through.
    SvcTest::FailItem("AlarmEnablePlan", second.id, SVC_ERR_DEVICE_OFFLINE);
    auto items = Items({first, second.id, 9999});
    QCOMPARE(Svc()->AlarmEnablePlan(0, items), 0);
    QCOMPARE(Results(items),
             (std::vector<int>{0, int(SVC_ERR_DEVICE_OFFLINE), int(SVC_ERR_NOT_FOUND)}));
    std::list<CAlarmPlanInfo> plans;
    QCOMPARE(Svc()->AlarmGetAllPlans(plans), 0);
    QCOMPARE(plans.front().enable, 0);
    QCOMPARE(plans.back().enable, 0); // as added: FullPlan is disabled

    // The forced failure keeps the first plan, and the second is deleted, leaving one plan.
    SvcTest::FailItem("AlarmDelPlan", first, SVC_ERR_DB_OPERATE);
    items = Items({first, second.id});
    QCOMPARE(Svc()->AlarmDelPlan(items), 0);
    QCOMPARE(Results(items), (std::vector<int>{int(SVC_ERR_DB_OPERATE), 0}));
    QCOMPARE(Svc()->AlarmGetAllPlans(plans), 0);
    QCOMPARE(plans.size(), size_t(1));
    CAlarmPlanBean gone;
    QCOMPARE(Svc()->AlarmGetPlan(second.id, gone), int(SVC_ERR_NOT_FOUND));
}

void TstSvcAlarmPlan::templates()
{
    std::list<CPlanTemplateInfo> all;
    QCOMPARE(Svc()->TemplateGetAll(all), 0);
    QVERIFY(all.size() >= 2);
    CPlanTemplateInfo work;
    QCOMPARE(Svc()->TempGetInfo(2, work), 0);
    QCOMPARE(work.name, std::string("Work Day"));
    QCOMPARE(work.description, std::string("Mon-Fri 08:00-18:00"));
    CPlanTemplateInfo allDay;
    QCOMPARE(Svc()->TempGetInfo(1, allDay), 0);
    QCOMPARE(allDay.templateId, 1LL);
    QVERIFY(QString::fromStdString(allDay.description).startsWith(QStringLiteral("Mon-Sun ")));
    // The template is removed behind the service, and the service then neither finds it by id nor
    // lists it.
    QVERIFY(SvcTest::RemovePlanTemplate(2));
    QCOMPARE(Svc()->TempGetInfo(2, work), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Svc()->TemplateGetAll(all), 0);
    for (const CPlanTemplateInfo& t : all)
        QVERIFY(t.templateId != 2);
}

void TstSvcAlarmPlan::subTypeRegistration()
{
    std::list<long long> panel;
    std::list<long long> doors;
    // The second argument is empty, and only 200101 is registered at first. CheckAlarmSubType adds
    // a known catalogue id to its group, and a repeat adds nothing.
    QCOMPARE(Svc()->InitAlarmSubType({200101}, {}), 0);
    QCOMPARE(Svc()->CheckAlarmSubType(200104), 0);
    QCOMPARE(Svc()->CheckAlarmSubType(200104), 0); // once only
    QCOMPARE(Svc()->CheckAlarmSubType(100507), 0);
    QCOMPARE(Svc()->CheckAlarmSubType(100999), 0); // listed without a name
    Svc()->GetAlarmType(5005, panel);
    Svc()->GetAlarmType(5006, doors);
    QCOMPARE(panel, (std::list<long long>{200101, 200104}));
    QCOMPARE(doors, (std::list<long long>{100507, 100999}));
    // Outside the catalogue: the zones' earlier numbers and unknown ids.
    QCOMPARE(Svc()->CheckAlarmSubType(100401), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Svc()->CheckAlarmSubType(5), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(Svc()->RemoveAlarmSubType(200104), 0);
    QCOMPARE(Svc()->RemoveAlarmSubType(200104), int(SVC_ERR_NOT_FOUND));
    Svc()->GetAlarmType(5005, panel);
    QCOMPARE(panel, std::list<long long>{200101});

    // The catalogue keeps door events in the door range and the zones and host types
    // outside it; the earlier numbers keep their names for stored alarms.
    std::list<long long> catalogue;
    QCOMPARE(Svc()->AlarmGetSubTypeList(catalogue), 0);
    std::list<long long> expected;
    for (long long id = 100501; id <= 100509; ++id)
        expected.push_back(id);
    expected.push_back(100999);
    for (long long id = 200101; id <= 200111; ++id)
        expected.push_back(id);
    // The expected catalogue is 100501 to 100509, then 100999, then 200101 to 200111: 21 ids in
    // this order.
    QCOMPARE(catalogue, expected);
    std::string name;
    QCOMPARE(Svc()->AlarmGetSubTypeName(100508, name), 0);
    QCOMPARE(name, std::string("Tailgating"));
    QCOMPARE(Svc()->AlarmGetSubTypeName(200202, name), 0);
    QCOMPARE(name, std::string("Tailgating"));
    std::list<long long> bells;
    QCOMPARE(Svc()->GetAlarmType(5007, bells), 0);
    QCOMPARE(bells, (std::list<long long>{0, 1}));
}

void TstSvcAlarmPlan::tasksRoundTrip()
{
    CVideoWallScene task;
    task.wallId = 2;
    task.name = "Lobby 大堂";
    task.remarks = std::string(128, 'r');
    task.groupId = 5;
    // New windows carry an id of 0 or less. On reading, the first gets 1 and the third gets 2,
    // while the given 3 is kept and list order is kept.
    task.wnds = {Wnd(-1, 2, {{0, kFarCamera}, {3, 1}}), Wnd(3, 1, {}), Wnd(-7, 3, {{1, 1}})};
    CVideoWallLEDBean led;
    task.leds = {led};
    QCOMPARE(Svc()->AlarmAddTask(task), 0);
    QVERIFY(task.id > 0);
    CVideoWallScene read;
    QCOMPARE(Svc()->AlarmGetTask(task.id, read), 0);
    // The LED list comes back empty.
    QVERIFY(read.leds.empty());
    std::vector<int> ids;
    for (const CVideoWallSceneWndBean& w : read.wnds)
        ids.push_back(w.wndId);
    QCOMPARE(ids, (std::vector<int>{1, 3, 2}));
    QVERIFY(read == task);
    const CVideoWallSceneWndBean& first = read.wnds.front();
    QCOMPARE(first.panes.size(), size_t(2));
    QCOMPARE(first.panes.at(0).chnId, kFarCamera);
    QCOMPARE(first.panes.at(0).stream, 1);
    QCOMPARE(first.panes.at(0).playState, int(WALL_PANE_LIVE));
    QCOMPARE(first.area, QRect(200, 0, 10080, 10080));

    read.wnds.pop_front();
    // After the modify, the new window gets id 1 again, the one freed by the removed window.
    read.wnds.push_back(Wnd(-1, 4, {}));
    QCOMPARE(Svc()->AlarmModifyTask(read), 0);
    CVideoWallScene again;
    QCOMPARE(Svc()->AlarmGetTask(task.id, again), 0);
    ids.clear();
    for (const CVideoWallSceneWndBean& w : again.wnds)
        ids.push_back(w.wndId);
    QCOMPARE(ids, (std::vector<int>{3, 2, 1}));

    std::list<CVideoWallSceneInfo> all;
    QCOMPARE(Svc()->AlarmGetAllTasks(all), 0);
    // Two tasks are listed: the fixture's task and this one, with this one last.
    QCOMPARE(all.size(), size_t(2));
    QCOMPARE(all.back().sceneId, task.id);
    QCOMPARE(all.back().wallId, 2LL);
    QCOMPARE(all.back().name, task.name);
}

void TstSvcAlarmPlan::taskRefusals()
{
    CVideoWallScene task;
    task.wallId = 1;
    task.name = "";
    // Task names are 1 to 64 characters and remarks at most 128 characters, each refused with code
    // 2. An unknown wall gives NOT_FOUND, and "Task" is the fixture task's name.
    QCOMPARE(Svc()->AlarmAddTask(task), 2);
    task.name = std::string(65, 'n');
    QCOMPARE(Svc()->AlarmAddTask(task), 2);
    task.name = "n";
    task.remarks = std::string(129, 'r');
    QCOMPARE(Svc()->AlarmAddTask(task), 2);
    task.remarks.clear();
    task.wallId = 99;
    QCOMPARE(Svc()->AlarmAddTask(task), int(SVC_ERR_NOT_FOUND));
    task.wallId = 1;
    task.name = "Task";
    QCOMPARE(Svc()->AlarmAddTask(task), int(SVC_ERR_NAME_IN_USE));
    task.id = 9999;
    task.name = "New";
    QCOMPARE(Svc()->AlarmModifyTask(task), int(SVC_ERR_NOT_FOUND));
    CVideoWallScene none;
    QCOMPARE(Svc()->AlarmGetTask(9999, none), int(SVC_ERR_NOT_FOUND));

    std::list<CVideoWallSceneInfo> all;
    QCOMPARE(Svc()->AlarmGetAllTasks(all), 0);
    const long long fixtureTask = all.front().sceneId;
    task.id = -1;
    QCOMPARE(Svc()->AlarmAddTask(task), 0);
    // The fixture task's delete is forced to fail and 9999 is not found, so only the task added
    // just above is removed.
    SvcTest::FailItem("AlarmDelTask", fixtureTask, SVC_ERR_DB_OPERATE);
    auto items = Items({fixtureTask, task.id, 9999});
    QCOMPARE(Svc()->AlarmDelTask(items), 0);
    QCOMPARE(Results(items),
             (std::vector<int>{int(SVC_ERR_DB_OPERATE), 0, int(SVC_ERR_NOT_FOUND)}));
    QCOMPARE(Svc()->AlarmGetAllTasks(all), 0);
    QCOMPARE(all.size(), size_t(1));
}

void TstSvcAlarmPlan::followUpsOnlyInHours_data()
{
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<bool>("raised");
    // "Work Day": Monday to Friday, 08:00 to 18:00.
    QTest::newRow("enabled, within its hours") << 1 << 1 << 10 << true;
    QTest::newRow("enabled, at night") << 1 << 2 << 20 << false;
    QTest::newRow("enabled, on a Sunday") << 1 << 7 << 10 << false;
    QTest::newRow("disabled, within its hours") << 0 << 1 << 10 << false;
}

void TstSvcAlarmPlan::followUpsOnlyInHours()
{
    QFETCH(int, enable);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(bool, raised);
    CAlarmPlanBean plan = FullPlan("Hours");
    plan.enable = enable;
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);
    // The clock is fixed before the alarms, so the plan's hours are checked against this time.
    SvcTest::SetCurTime(At(day, hour));
    PlanEventSink live(EVT_GROUP_ALARM_VIEW);
    PlanEventSink sound(EVT_GROUP_LINKAGE);

    CAlarmBean alarm;
    alarm.alarmType = 701;
    alarm.alarmSubType = 200104;
    alarm.sourceId = kFarCamera;
    alarm.sourceName = "Zone";
    SvcTest::InjectAlarm(alarm);
    // Another sub type of the same source is no source of the plan.
    alarm.alarmSubType = 200105;
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();

    const std::vector<CEventBean> views = live.events();
    const std::vector<CEventBean> sounds = sound.events();
    QCOMPARE(views.size(), size_t(raised ? 1 : 0));
    QCOMPARE(sounds.size(), size_t(raised ? 1 : 0));
    if (!raised)
        return;
    QCOMPARE(views.front().eventType, EVT_ALARM_LIVE_VIEW);
    QCOMPARE(views.front().alarm.alarmSubType, 200104);
    std::vector<std::pair<long long, int>> links;
    for (const CLinkLiveBean& l : views.front().liveLinks)
        links.emplace_back(l.chnId, l.playTime);
    // The live links keep the rule's stored order and play times.
    QCOMPARE(links, (std::vector<std::pair<long long, int>>{{kFarCamera, 45}, {1, 30}}));
    QCOMPARE(sounds.front().eventType, EVT_LINK_SOUND);
    // The sound event carries the plan's soundText exactly as stored, placeholders included.
    QCOMPARE(sounds.front().texts, std::vector<std::string>{"${1} 报警 ${3}"});
    // 8 equals the first rule's 2 wall, 1 preset, 1 switch, 1 TV wall, 1 DX wall and 2 store
    // entries.
    QVERIFY(SvcTest::HasLogLine(2, "Alarm plan [" + std::to_string(plan.id) +
                                       "]: 8 further actions of alarm [" +
                                       std::to_string(views.front().alarm.alarmId) + "]"));
}

void TstSvcAlarmPlan::rights()
{
    CAlarmPlanBean plan = FullPlan("Rights");
    CVideoWallScene task;
    task.wallId = 1;
    task.name = "Rights";
    auto items = Items({PlanIdOf("Plan")});
    // After the right is removed, each write fails as a whole with NO_PERMISSION, batch calls
    // included.
    SvcTest::SetPermission(2, false);
    QCOMPARE(Svc()->AlarmAddPlan(plan), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(Svc()->AlarmModifyPlan(PlanIdOf("Plan"), plan), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(Svc()->AlarmDelPlan(items), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(Svc()->AlarmEnablePlan(1, items), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(Svc()->AlarmAddTask(task), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(Svc()->AlarmDelTask(items), int(SVC_ERR_NO_PERMISSION));
    // Reading stays open to the logged-in user.
    std::list<CAlarmPlanInfo> plans;
    QCOMPARE(Svc()->AlarmGetAllPlans(plans), 0);

    // After ResetStore every call, reads included, returns USER_OFFLINE.
    SvcTest::ResetStore(SvcTest::Site::Fixture);
    QCOMPARE(Svc()->AlarmAddPlan(plan), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(Svc()->AlarmModifyTask(task), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(Svc()->AlarmGetAllPlans(plans), int(SVC_ERR_USER_OFFLINE));
    std::list<CVideoWallSceneInfo> tasks;
    QCOMPARE(Svc()->AlarmGetAllTasks(tasks), int(SVC_ERR_USER_OFFLINE));
    std::list<CPlanTemplateInfo> templates;
    QCOMPARE(Svc()->TemplateGetAll(templates), int(SVC_ERR_USER_OFFLINE));
}

void TstSvcAlarmPlan::demoCatalogue()
{
    // The default site replaces the Fixture site for this slot and holds a different catalogue.
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    std::list<CAlarmPlanInfo> plans;
    QCOMPARE(Svc()->AlarmGetAllPlans(plans), 0);
    QStringList names;
    for (const CAlarmPlanInfo& p : plans)
        names << QString::fromStdString(p.name);
    QCOMPARE(names, (QStringList{QStringLiteral("大堂 Lobby Intrusion"),
                                 QStringLiteral("Night Doors 夜间"), QStringLiteral("Legacy"),
                                 QStringLiteral("Busy")}));
    CAlarmPlanBean busy;
    QCOMPARE(Svc()->AlarmGetPlan(PlanIdOf("Busy"), busy), 0);
    size_t live = 0;
    for (const CAlarmLinkRule& r : busy.rules)
        live += r.liveList.size();
    // 250 live actions in one plan stays below the 256 per plan that refusals shows.
    QCOMPARE(live, size_t(250));
    // The legacy plan names a template that is gone: it saves once it names none.
    CAlarmPlanBean legacy;
    QCOMPARE(Svc()->AlarmGetPlan(PlanIdOf("Legacy"), legacy), 0);
    CPlanTemplateInfo tmpl;
    QCOMPARE(Svc()->TempGetInfo(legacy.templateId, tmpl), int(SVC_ERR_NOT_FOUND));
    // A stored template id that no longer exists is refused on change with NOT_FOUND, the same as
    // a new one.
    QCOMPARE(Svc()->AlarmModifyPlan(legacy.id, legacy), int(SVC_ERR_NOT_FOUND));
    legacy.templateId = -1;
    QCOMPARE(Svc()->AlarmModifyPlan(legacy.id, legacy), 0);
    CAlarmPlanBean read;
    QCOMPARE(Svc()->AlarmGetPlan(legacy.id, read), 0);
    QVERIFY(read == legacy);
    // The saved legacy plan keeps both of its texts.
    QCOMPARE(read.rules.front().textList.size(), size_t(2));
    std::list<CVideoWallSceneInfo> tasks;
    QCOMPARE(Svc()->AlarmGetAllTasks(tasks), 0);
    QCOMPARE(tasks.size(), size_t(3));
}

} // namespace svc_tst_svc_alarm_plan

OMNILO_TEST_MAIN(svc_tst_svc_alarm_plan::TstSvcAlarmPlan)
#include "tst_svc_alarm_plan.moc"
