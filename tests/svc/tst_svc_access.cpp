// Door and alarm-point commands: per-item results, rights, forced item failures and the states
// they leave in the store.
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_svc_access {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// One place for the login, so that it can follow the users' rights when they come.
void LogIn()
{
    // A failed comparison marks the test failed but returns only from this helper, so init carries
    // on.
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
}

// The checks below show the demo starting states these names go with: kDoorOpen 0, kZoneBypassed
// 2, kZoneUnbypassed and kZoneOffline 3, kPartitionArmed 0.
const long long kPanel = 51;
const CHN_ID kDoorOpen = MakeChannelId(kPanel, 0);
const CHN_ID kDoorClosed = MakeChannelId(kPanel, 1);
const CHN_ID kDoorOther = MakeChannelId(kPanel, 2);
const CHN_ID kDoorOffline = MakeChannelId(kPanel, 3);
const CHN_ID kZoneBypassed = MakeChannelId(kPanel, 4);
const CHN_ID kZoneUnbypassed = MakeChannelId(kPanel, 5);
const CHN_ID kZoneOffline = MakeChannelId(kPanel, 7);
const CHN_ID kPartitionArmed = MakeChannelId(kPanel, 8);
const CHN_ID kPartitionDisarmed = MakeChannelId(kPanel, 9);
// kControllerDoor lies on device 5, which doorItems takes offline; kCamera is on device 2.
const CHN_ID kControllerDoor = MakeChannelId(5, 1);
const CHN_ID kCamera = MakeChannelId(2, 5);
const CHN_ID kUnknown = MakeChannelId(kPanel, 40);

// Every item starts at -1, a result no command writes in these tests, so refusedWhole can see that
// a refused call left the items alone.
std::list<CBatchTaskResult> Items(std::initializer_list<CHN_ID> ids)
{
    std::list<CBatchTaskResult> items;
    for (CHN_ID id : ids)
        items.push_back({id, -1});
    return items;
}

QList<int> Results(const std::list<CBatchTaskResult>& items)
{
    QList<int> codes;
    for (const CBatchTaskResult& item : items)
        codes << item.m_nResult;
    return codes;
}

// The channel as the device's channel list gives it.
CChannelBean Channel(CHN_ID id)
{
    // Door lists are searched before the alarm-point lists of the channel's device, with mask 0,
    // and any list result is ignored; a channel in neither list yields a default bean.
    std::list<CChannelBean> channels;
    for (int type : {CHN_DOOR, CHN_ALARM_POINT}) {
        svc()->DevGetChannelList(DevIdOfChannel(id), tagChannelType(type), 0, channels);
        for (const CChannelBean& c : channels) {
            if (c.id == id)
                return c;
        }
    }
    return CChannelBean();
}

} // namespace

class TstSvcAccess : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void demoStatesAndMasks();
    void doorItems();
    void alarmPointItems_data();
    void alarmPointItems();
    void refusedWhole_data();
    void refusedWhole();
    void forcedItemFailure();
    void statesSurviveRestart();
};

void TstSvcAccess::init()
{
    // Each test starts from a fresh site, so states changed by a command do not carry over to the
    // next one.
    TestSupport::FreshSite();
    LogIn();
}

void TstSvcAccess::demoStatesAndMasks()
{
    // The masks of the pages narrow nothing: every door and alarm point, offline ones too.
    std::list<CChannelBean> doors;
    QCOMPARE(svc()->DevGetChannelList(kPanel, CHN_DOOR, 128, doors), 0);
    QList<int> states;
    for (const CChannelBean& c : doors)
        states << c.doorState;
    QCOMPARE(states, (QList<int>{0, 1, 2, 1}));
    QVERIFY(!IsOnlineState(doors.back().state));
    std::list<CChannelBean> points;
    QCOMPARE(svc()->DevGetChannelList(kPanel, CHN_ALARM_POINT, 64, points), 0);
    QList<int> kinds;
    states.clear();
    for (const CChannelBean& c : points) {
        kinds << c.alarmPointKind;
        states << c.alarmPointState;
    }
    QCOMPARE(kinds, (QList<int>{0, 0, 0, 0, 1, 1, 1, 1}));
    QCOMPARE(states, (QList<int>{2, 3, 5, 3, 0, 1, 4, 0}));
    // fromStdString reads the bytes as UTF-8, so the non-ASCII part of the name is compared too.
    QCOMPARE(QString::fromStdString(points.back().name),
             QStringLiteral("Security Panel 安防主机-Partition 8"));

    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(5, device), 0);
    QCOMPARE(device.deviceClass, 7);
    QCOMPARE(svc()->DevGetElement(7, device), 0);
    QCOMPARE(device.deviceClass, 6);
}

void TstSvcAccess::doorItems()
{
    // Device 5 is set offline before the command, which is what gives kControllerDoor
    // SVC_ERR_DEVICE_OFFLINE.
    QVERIFY(SvcTest::SetDeviceState(5, int(SVC_ERR_DEVICE_OFFLINE)));
    auto items = Items({kDoorOpen, kUnknown, kCamera, kDoorOffline, kControllerDoor, kDoorOther});
    // The command as a whole returns 0 while each item gets its own code, in input order: an
    // unknown channel, a non-door, an offline door and a door of an offline device each fail
    // differently.
    QCOMPARE(svc()->DoorSetCommand(DOOR_ACTION_CLOSE, items), 0);
    QCOMPARE(Results(items),
             (QList<int>{0,
                         SVC_ERR_NOT_FOUND,
                         SVC_ERR_CAMERA_NOT_EXIST,
                         SVC_ERR_CAMERA_OFFLINE,
                         SVC_ERR_DEVICE_OFFLINE,
                         0}));
    QCOMPARE(Channel(kDoorOpen).doorState, 1);
    QCOMPARE(Channel(kDoorOther).doorState, 1);
    // The offline door already had state 1 in the demo list, so this shows its failed item left it
    // as it was.
    QCOMPARE(Channel(kDoorOffline).doorState, 1);

    // Reassigning from Items resets every result to -1 before the next command.
    items = Items({kDoorClosed});
    QCOMPARE(svc()->DoorSetCommand(DOOR_ACTION_OPEN, items), 0);
    QCOMPARE(Results(items), QList<int>{0});
    QCOMPARE(Channel(kDoorClosed).doorState, 0);
    // A door is no alarm point.
    items = Items({kDoorClosed});
    // Sent to the alarm-point command, a door gets the same code as a camera got from the door
    // command.
    QCOMPARE(svc()->AlarmPointSetCommand(ALARM_POINT_ARM, items), 0);
    QCOMPARE(Results(items), QList<int>{SVC_ERR_CAMERA_NOT_EXIST});
}

void TstSvcAccess::alarmPointItems_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("results");
    // Items: a bypassed zone, an unbypassed zone, an offline zone, an armed and a disarmed
    // partition.
    const int kind = SVC_ERR_NOT_SUPPORTED;
    const int offline = SVC_ERR_CAMERA_OFFLINE;
    // Zone actions fail on partitions and partition actions fail on zones with
    // SVC_ERR_NOT_SUPPORTED; the offline zone fails with SVC_ERR_CAMERA_OFFLINE in every row.
    QTest::newRow("bypass") << int(ALARM_POINT_BYPASS) << 2
                            << QList<int>{0, 0, offline, kind, kind};
    QTest::newRow("unbypass") << int(ALARM_POINT_UNBYPASS) << 3
                              << QList<int>{0, 0, offline, kind, kind};
    QTest::newRow("arm") << int(ALARM_POINT_ARM) << 0 << QList<int>{kind, kind, offline, 0, 0};
    QTest::newRow("disarm") << int(ALARM_POINT_DISARM) << 1
                            << QList<int>{kind, kind, offline, 0, 0};
}

void TstSvcAccess::alarmPointItems()
{
    QFETCH(int, action);
    QFETCH(int, state);
    QFETCH(QList<int>, results);
    // ids lists the items in the same order, so index i pairs result i with its channel.
    const QList<CHN_ID> ids{
        kZoneBypassed, kZoneUnbypassed, kZoneOffline, kPartitionArmed, kPartitionDisarmed};
    auto items =
        Items({kZoneBypassed, kZoneUnbypassed, kZoneOffline, kPartitionArmed, kPartitionDisarmed});
    QCOMPARE(svc()->AlarmPointSetCommand(tagAlarmPointAction(action), items), 0);
    QCOMPARE(Results(items), results);
    // Only items that succeeded must show the row's state; in the bypass row both zones end at 2,
    // while the partitions, which failed, are not checked.
    for (int i = 0; i < ids.size(); ++i) {
        if (results.at(i) == 0)
            QCOMPARE(Channel(ids.at(i)).alarmPointState, state);
    }
    QCOMPARE(Channel(kZoneOffline).alarmPointState, 3); // untouched
}

void TstSvcAccess::refusedWhole_data()
{
    QTest::addColumn<bool>("door");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("deniedRight");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("code");
    // Codes are compared as plain numbers: an action outside the command's set and an empty list
    // share code 2, a withdrawn right gives 5070 and a logged-out session gives 2023.
    QTest::newRow("door, another action") << true << 2 << -1 << true << false << 2;
    QTest::newRow("door, empty list") << true << 0 << -1 << true << true << 2;
    QTest::newRow("door, no right 17") << true << 0 << 17 << true << false << 5070;
    QTest::newRow("door, logged out") << true << 1 << -1 << false << false << 2023;
    QTest::newRow("point, another action") << false << 4 << -1 << true << false << 2;
    QTest::newRow("point, empty list") << false << 2 << -1 << true << true << 2;
    QTest::newRow("arm without right 14") << false << 0 << 14 << true << false << 5070;
    QTest::newRow("disarm without right 14") << false << 1 << 14 << true << false << 5070;
    QTest::newRow("bypass without right 15") << false << 2 << 15 << true << false << 5070;
    QTest::newRow("unbypass without right 15") << false << 3 << 15 << true << false << 5070;
    QTest::newRow("point, logged out") << false << 3 << -1 << false << false << 2023;
}

void TstSvcAccess::refusedWhole()
{
    QFETCH(bool, door);
    QFETCH(int, action);
    QFETCH(int, deniedRight);
    QFETCH(bool, loggedIn);
    QFETCH(bool, empty);
    QFETCH(int, code);
    // -1 means no right is withdrawn; otherwise the right is withdrawn before the command.
    if (deniedRight >= 0)
        SvcTest::SetPermission(deniedRight, false);
    if (!loggedIn)
        QCOMPARE(svc()->SessionLogout(), 0);
    // The same mixed list goes to either command; a refused call must write no result, as the loop
    // below checks.
    auto items = empty ? Items({}) : Items({kDoorOpen, kZoneUnbypassed, kPartitionArmed});
    const int rc = door ? svc()->DoorSetCommand(tagDoorAction(action), items)
                        : svc()->AlarmPointSetCommand(tagAlarmPointAction(action), items);
    QCOMPARE(rc, code);
    for (const CBatchTaskResult& item : items)
        QCOMPARE(item.m_nResult, -1);
    // The demo states stay as they were: door 0, unbypassed zone 3, armed partition 0.
    QCOMPARE(Channel(kDoorOpen).doorState, 0);
    QCOMPARE(Channel(kZoneUnbypassed).alarmPointState, 3);
    QCOMPARE(Channel(kPartitionArmed).alarmPointState, 0);
}

void TstSvcAccess::forcedItemFailure()
{
    // FailItem makes only the named command fail for that channel with the given code; the other
    // items of the same call still succeed.
    SvcTest::FailItem("DoorSetCommand", kDoorClosed, SVC_ERR_TIMEOUT);
    SvcTest::FailItem("AlarmPointSetCommand", kZoneUnbypassed, SVC_ERR_DEVICE_OFFLINE);
    auto doors = Items({kDoorOpen, kDoorClosed});
    QCOMPARE(svc()->DoorSetCommand(DOOR_ACTION_OPEN, doors), 0);
    QCOMPARE(Results(doors), (QList<int>{0, SVC_ERR_TIMEOUT}));
    // The door that failed to open keeps its demo state 1, and below, the zone that failed to
    // bypass keeps 3.
    QCOMPARE(Channel(kDoorClosed).doorState, 1);
    auto zones = Items({kZoneBypassed, kZoneUnbypassed});
    QCOMPARE(svc()->AlarmPointSetCommand(ALARM_POINT_BYPASS, zones), 0);
    QCOMPARE(Results(zones), (QList<int>{0, SVC_ERR_DEVICE_OFFLINE}));
    QCOMPARE(Channel(kZoneUnbypassed).alarmPointState, 3);
}

void TstSvcAccess::statesSurviveRestart()
{
    auto doors = Items({kDoorOpen});
    QCOMPARE(svc()->DoorSetCommand(DOOR_ACTION_CLOSE, doors), 0);
    auto partitions = Items({kPartitionArmed});
    QCOMPARE(svc()->AlarmPointSetCommand(ALARM_POINT_DISARM, partitions), 0);
    // The service is shut down and its instance deleted before StartupService runs on the instance
    // svc() returns next; the states set before are read back afterwards, and the untouched zone
    // keeps 2.
    svc()->CleanupService();
    CServiceManager::DelInstance();
    QCOMPARE(svc()->StartupService(), 0);
    QCOMPARE(Channel(kDoorOpen).doorState, 1);
    QCOMPARE(Channel(kPartitionArmed).alarmPointState, 1);
    QCOMPARE(Channel(kZoneBypassed).alarmPointState, 2);
}

} // namespace svc_tst_svc_access

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_access::TstSvcAccess)
#include "tst_svc_access.moc"
