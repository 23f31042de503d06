// Device groups: the logic groups below the logic root -1 with their cameras, as the device
// management pages read and change them, and the event each change raises.
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_device_groups {

namespace {

// Tests the service facade's device groups on a freshly reset site: listing groups in tree order,
// reading a group's cameras, adding, renaming and deleting groups, importing cameras by code,
// renaming and removing members, and the events each change raises. TreeEvents is attached to the
// device event group in init and detached in cleanup. Each test calls Take to drain what was
// delivered since the last call, so an event count only sees that test's own changes. groupIds and
// memberIds flatten facade results into id lists, and cameraCode and camera build the code-only
// records a group import takes.
class TreeEvents : public IObserver<CEventBean>
{
public:
    // May run on another thread than the test's, so the copy into events is made under the mutex;
    // the event is copied so the record outlives the callback.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        events.append(*e);
    }
    // FlushEvents first, so events raised by calls already made have arrived; swapping with an
    // empty list returns them all and empties events, so two Takes never report one event twice.
    QList<CEventBean> Take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&mutex);
        QList<CEventBean> out;
        out.swap(events);
        return out;
    }
    QMutex mutex;
    QList<CEventBean> events;
};

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// A nonzero result collapses to {-1}, which no expected list of group ids equals, so a failed
// query shows up as a mismatch rather than as an empty tree.
QList<long long> groupIds()
{
    std::list<CGroupBean> groups;
    if (svc()->GroupQueryElement(groups, 1) != 0)
        return {-1};
    QList<long long> ids;
    for (const CGroupBean& g : groups)
        ids << g.id;
    return ids;
}

// Returns {-1} for a group that can't be read and {} for one that exists with no cameras; the
// tests rely on telling these apart.
QList<long long> memberIds(long long group)
{
    CGroupBean g;
    if (svc()->GroupGetElement(group, g) != 0)
        return {-1};
    QList<long long> ids;
    for (const CGroupCamera& c : g.cameras)
        ids << c.id;
    return ids;
}

// The code DevGetAllDevAndCameraMap gives a camera.
std::string cameraCode(CHN_ID chn)
{
    CChannelBean channel;
    // On failure "?" is returned, so a failed lookup surfaces as a mismatching name or an unknown
    // code instead of an empty string.
    return svc()->GetChnInfo(chn, channel) == 0 ? channel.name : std::string("?");
}

// Only code is set; every import in this file names its cameras by code alone.
CCameraInfo camera(const std::string& code)
{
    CCameraInfo c;
    c.code = code;
    return c;
}

} // namespace

// init rebuilds the site before each slot, so groups 1 and 11 to 18 and group 1's five members are
// the starting state of every test.
class TestDeviceGroups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void groupsInTreeOrderWithTheirCameras();
    void addRenameDeleteWithTheirCodes();
    void importIsAllOrNothing();
    void importMovesACameraAndKeepsAMember();
    void renamedMemberIsWhatTheTreeLists();
    void membersAreTakenOutByTheirChannelIds();
    void deviceStateRaisesItsEvent();

private:
    TreeEvents m_events;
};

void TestDeviceGroups::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    // Attach before draining: the Take that follows discards anything raised before the test body,
    // so each test starts counting events at zero.
    QCOMPARE(svc()->AttachServiceEvent(&m_events, EVT_GROUP_DEVICE), 0);
    m_events.Take();
}

void TestDeviceGroups::cleanup()
{
    // Detaching here keeps the next test's site reset from delivering into m_events before its own
    // init drains it.
    svc()->DetachServiceEvent(&m_events, EVT_GROUP_DEVICE);
}

void TestDeviceGroups::groupsInTreeOrderWithTheirCameras()
{
    // The default group first, nested groups right after their parent; the second logic
    // root (20) and the favourites hold no device groups.
    QCOMPARE(groupIds(), (QList<long long>{1, 11, 12, 13, 14, 15, 16, 17, 18}));
    // Members are listed in the order the fixture holds them; later tests index into this order.
    QCOMPARE(memberIds(1), (QList<long long>{MakeChannelId(1, 0), MakeChannelId(2, 0),
                                             MakeChannelId(2, 1), MakeChannelId(2, 2),
                                             MakeChannelId(2, 3)}));
    CGroupBean group;
    QCOMPARE(svc()->GroupGetElement(1, group), 0);
    // A member with no group-local name is listed under its channel name; index 2 has its own name
    // within the group, which differs from its channel's.
    QCOMPARE(group.cameras.at(0).name, cameraCode(MakeChannelId(1, 0)));
    QCOMPARE(group.cameras.at(2).name, std::string("Main Entrance 主入口"));
    // Group 14 exists but is empty, so memberIds gives {} rather than {-1}.
    QCOMPARE(memberIds(14), QList<long long>());
    // 20 is a logic root, not a device group, so it is reported the same as an id that doesn't
    // exist.
    QCOMPARE(svc()->GroupGetElement(20, group), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->GroupGetElement(99, group), int(SVC_ERR_NOT_FOUND));
}

void TestDeviceGroups::addRenameDeleteWithTheirCodes()
{
    CGroupBean added;
    added.name = "Lobby 大堂";
    QCOMPARE(svc()->GroupAddElement(added), 0);
    // The new group gets an id above 31 and is appended at the end of the tree order.
    QVERIFY(added.id > 31);
    QCOMPARE(groupIds().last(), added.id);
    // Exactly one event for the add; Take empties the list, so the final count covers only the
    // later changes.
    QCOMPARE(m_events.Take().size(), 1);

    CGroupBean twin;
    twin.name = "Entrances 出入口";
    // A name already in use and an empty name are refused with different codes, and neither raises
    // an event.
    QCOMPARE(svc()->GroupAddElement(twin), int(SVC_ERR_NAME_IN_USE));
    twin.name.clear();
    QCOMPARE(svc()->GroupAddElement(twin), int(SVC_ERR_INVALID_PARAM));

    added.name = "Lobby West";
    QCOMPARE(svc()->GroupModifyElement(added), 0);
    CGroupBean read;
    QCOMPARE(svc()->GroupGetElement(added.id, read), 0);
    QCOMPARE(read.name, std::string("Lobby West"));
    read.name = "Entrances 出入口";
    QCOMPARE(svc()->GroupModifyElement(read), int(SVC_ERR_NAME_IN_USE));
    // An unknown id and the default group 1 are refused with their own codes; the earlier rename
    // stays in place.
    read.id = 99;
    QCOMPARE(svc()->GroupModifyElement(read), int(SVC_ERR_NOT_FOUND));
    read.id = 1;
    QCOMPARE(svc()->GroupModifyElement(read), int(SVC_ERR_NOT_SUPPORTED));

    // Group 1 can never be deleted; 12 is refused while it has sub-groups, so a parent must be
    // emptied first.
    QCOMPARE(svc()->GroupDelElement(1), int(SVC_ERR_NOT_SUPPORTED));
    QCOMPARE(svc()->GroupDelElement(12), int(SVC_ERR_INVALID_PARAM)); // has sub-groups
    QCOMPARE(svc()->GroupDelElement(99), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->GroupDelElement(13), 0);
    QVERIFY(!groupIds().contains(13));
    // Its cameras left with it: they may join another group.
    std::list<CCameraInfo> again{camera(cameraCode(MakeChannelId(3, 0)))};
    QCOMPARE(svc()->GroupImportCamera(11, again), 0);
    // One event for each change that went through, none for the refused ones.
    const QList<CEventBean> events = m_events.Take();
    QCOMPARE(events.size(), 3);
    for (const CEventBean& e : events)
        QCOMPARE(e.eventType, EVT_DEVICE_TREE_CHANGED);
}

void TestDeviceGroups::importIsAllOrNothing()
{
    const QList<long long> before = memberIds(14);
    std::list<CCameraInfo> cameras{camera(cameraCode(MakeChannelId(2, 10))), camera("no such")};
    // One unknown code fails the whole import: the valid camera isn't added either, and no event
    // is raised.
    QCOMPARE(svc()->GroupImportCamera(14, cameras), int(SVC_ERR_CAMERA_NOT_EXIST));
    QCOMPARE(memberIds(14), before);
    QVERIFY(m_events.Take().isEmpty());

    // A camera code and an IP camera device's deviceCode (its channel 0).
    CDeviceBean ipc;
    // Device 25 is read only to get its deviceCode, which the next import uses as a camera code.
    QCOMPARE(svc()->DevGetElement(25, ipc), 0);
    QVERIFY(!ipc.deviceCode.empty());
    cameras = {camera(cameraCode(MakeChannelId(2, 10))), camera(ipc.deviceCode)};
    QCOMPARE(svc()->GroupImportCamera(14, cameras), 0);
    // The IP camera joins as member 25, the device id itself, alongside a member id made by
    // MakeChannelId.
    QCOMPARE(memberIds(14), (QList<long long>{MakeChannelId(2, 10), 25}));
    QCOMPARE(m_events.Take().size(), 1);

    // With an unknown target group, the same import is NOT_FOUND.
    QCOMPARE(svc()->GroupImportCamera(99, cameras), int(SVC_ERR_NOT_FOUND));
}

void TestDeviceGroups::importMovesACameraAndKeepsAMember()
{
    // (2, 1) is renamed in the default group; (2, 5) is in group 11.
    std::list<CCameraInfo> cameras{camera(cameraCode(MakeChannelId(2, 1))),
                                   camera(cameraCode(MakeChannelId(2, 5)))};
    // (2, 1) is already in group 1: it keeps its position and its group-local name. (2, 5) is
    // appended at the end.
    QCOMPARE(svc()->GroupImportCamera(1, cameras), 0);
    QCOMPARE(memberIds(1), (QList<long long>{MakeChannelId(1, 0), MakeChannelId(2, 0),
                                             MakeChannelId(2, 1), MakeChannelId(2, 2),
                                             MakeChannelId(2, 3), MakeChannelId(2, 5)}));
    // The camera moved from group 11 instead of being copied into group 1.
    QVERIFY(!memberIds(11).contains(MakeChannelId(2, 5)));
    CGroupBean group;
    QCOMPARE(svc()->GroupGetElement(1, group), 0);
    QCOMPARE(group.cameras.at(2).name, std::string("Main Entrance 主入口"));
}

void TestDeviceGroups::renamedMemberIsWhatTheTreeLists()
{
    std::list<CChannelBean> channels;
    QCOMPARE(svc()->DevGetLogicChannelList(1, CHN_VIDEO, 0, channels), 0);
    // DevGetLogicChannelList on group 1 lists members under their group-local names, so index 2
    // shows the renamed entry.
    QCOMPARE(std::next(channels.begin(), 2)->name, std::string("Main Entrance 主入口"));

    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(2, device), 0);
    device.name = "Stairs 楼梯";
    // The member id, not the device id: the recorder's other cameras keep their names.
    QCOMPARE(svc()->GroupSetCamera(MakeChannelId(2, 3), device), 0);
    // One event for the rename.
    QCOMPARE(m_events.Take().size(), 1);
    QCOMPARE(svc()->DevGetLogicChannelList(1, CHN_VIDEO, 0, channels), 0);
    QStringList names;
    for (const CChannelBean& c : channels)
        names << QString::fromStdString(c.name);
    // Index 4 is member (2, 3), now renamed; index 1 is (2, 0), another channel of the same device
    // 2, and still shows its channel name.
    QCOMPARE(names.at(4), QStringLiteral("Stairs 楼梯"));
    QCOMPARE(names.at(1), QString::fromStdString(cameraCode(MakeChannelId(2, 0))));
    CDeviceBean unchanged;
    QCOMPARE(svc()->DevGetElement(2, unchanged), 0);
    // GroupSetCamera takes only the name from device; the device record itself keeps its own name.
    QVERIFY(unchanged.name != device.name);

    // A channel that is not a member and an empty name are both refused, and neither raises an
    // event.
    QCOMPARE(svc()->GroupSetCamera(MakeChannelId(2, 30), device), int(SVC_ERR_NOT_FOUND));
    device.name.clear();
    QCOMPARE(svc()->GroupSetCamera(MakeChannelId(2, 3), device), int(SVC_ERR_INVALID_PARAM));
    QVERIFY(m_events.Take().isEmpty());
}

void TestDeviceGroups::membersAreTakenOutByTheirChannelIds()
{
    std::list<long long> members{MakeChannelId(2, 1), MakeChannelId(2, 30)};
    // One unknown id fails the whole delete, so all 5 members of group 1 remain.
    QCOMPARE(svc()->GroupDeleteCamera(members), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(memberIds(1).size(), 5);
    members = {MakeChannelId(2, 1), MakeChannelId(2, 3)};
    // With both ids valid, both members go in one call that raises a single event.
    QCOMPARE(svc()->GroupDeleteCamera(members), 0);
    QCOMPARE(memberIds(1), (QList<long long>{MakeChannelId(1, 0), MakeChannelId(2, 0),
                                             MakeChannelId(2, 2)}));
    QCOMPARE(m_events.Take().size(), 1);
}

void TestDeviceGroups::deviceStateRaisesItsEvent()
{
    // Other event types may come with the state change, so only EVT_DEVICE_STATUS events are kept:
    // one is expected, with the device id in lParam1 and the state in lParam2.
    QVERIFY(SvcTest::SetDeviceState(2, 2005));
    QList<CEventBean> status;
    for (const CEventBean& e : m_events.Take()) {
        if (e.eventType == EVT_DEVICE_STATUS)
            status << e;
    }
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().lParam1, 2LL);
    QCOMPARE(status.first().lParam2, 2005LL);
}

} // namespace svc_tst_device_groups

// Produces main for the test class; the moc include after it is needed because a Q_OBJECT class is
// defined in this .cpp.
OMNILO_TEST_GUILESS_MAIN(svc_tst_device_groups::TestDeviceGroups)
#include "tst_device_groups.moc"
