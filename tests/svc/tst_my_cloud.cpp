// The cloud device page's account: login, its own devices, their management by the site,
// local names and the devices that join by register code.
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_my_cloud {

namespace {

// Looked up on each call rather than cached, so the restart in survivesRestart reaches whatever
// instance GetInstance returns after DelInstance.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The account the cloud accepts with password Cloud1234, as the "right" row of loginCodes shows;
// most tests log in with it first, since init only logs into the site.
const char kAccount[] = "demo@omnilo.cloud";

// Events of group 0 as (type, lParam1, lParam2).
class CloudEvents : public IObserver<CEventBean>
{
public:
    // Keeps each event as the three-element list {type, lParam1, lParam2}, so tests can match it
    // with contains(), count() or == against literals such as {EVT_CLOUD_LISTS_CHANGED, 0, 0}. The
    // mutex guards seen because take() reads it too.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        seen << QList<long long>{e->eventType, e->lParam1, e->lParam2};
    }
    // Flushes before locking: if the flush delivers events through Update on this thread, holding
    // the non-recursive mutex would deadlock. The swap empties seen, so each take() returns only
    // what arrived since the previous take(), and tests call it once to drop older events before
    // the step they check.
    QList<QList<long long>> take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&mutex);
        QList<QList<long long>> out;
        out.swap(seen);
        return out;
    }
    // Guards seen between Update and take().
    QMutex mutex;
    // Events in arrival order; emptied by each take().
    QList<QList<long long>> seen;
};

// Keeps the service's list order, because the tests compare ordered lists.
QList<long long> idsOf(const std::list<CDeviceBean>& devices)
{
    QList<long long> ids;
    for (const CDeviceBean& d : devices)
        ids << d.id;
    return ids;
}

// A failed call gives {-1} rather than an empty list, so a refusal cannot pass a check that
// expects no devices.
QList<long long> listed(tagDevCloudType kind)
{
    std::list<CDeviceBean> devices;
    if (svc()->DevGetCloudDeviceList(kind, devices) != 0)
        return {-1};
    return idsOf(devices);
}

// Builds the request for joining a device by register code: only type, name and code are set, and
// DevAddElement fills in d.id when the join succeeds.
CDeviceBean joining(const char* name, const char* code)
{
    CDeviceBean d;
    d.deviceType = 36867;
    d.name = name;
    d.registerCode = code;
    return d;
}

} // namespace

// Each test starts from a fresh Fixture site with the site user logged in and m_events attached to
// the device event group. cleanup detaches it again, so the service never keeps a pointer to an
// observer from a finished test.
class TstMyCloud : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
        svc()->AttachServiceEvent(&m_events, EVT_GROUP_DEVICE);
    }
    void cleanup() { svc()->DetachServiceEvent(&m_events, EVT_GROUP_DEVICE); }

    void loginCodes_data();
    void loginCodes();
    void listsNeedTheAccount();
    void demoAccount();
    void manageJoinsAndLeavesTheSite();
    void managedLimit();
    void unknownIdChangesNothing();
    void operatorMayNotManage();
    void joinByRegisterCode();
    void joinLimit();
    void renameWithAndWithoutSync();
    void deleteLeavesAccountAndSite();
    void cloudOnlyDevicesAnswer();
    void survivesRestart();

private:
    // One observer for all tests; a take() before a step clears what init and earlier steps
    // raised.
    CloudEvents m_events;
};

// The rows separate the check for empty fields (2) from the unknown account (5012) and the wrong
// password (5013).
void TstMyCloud::loginCodes_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("code");
    QTest::newRow("empty user") << QByteArray() << QByteArray("Cloud1234") << 2;
    QTest::newRow("empty password") << QByteArray(kAccount) << QByteArray() << 2;
    QTest::newRow("unknown") << QByteArray("nobody@omnilo.cloud") << QByteArray("x") << 5012;
    QTest::newRow("wrong password") << QByteArray(kAccount) << QByteArray("Cloud") << 5013;
    QTest::newRow("right") << QByteArray(kAccount) << QByteArray("Cloud1234") << 0;
}

void TstMyCloud::loginCodes()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(int, code);
    // Drops events from init, so only those of the login are checked.
    m_events.take();
    QCOMPARE(svc()->MyCloudLogin(user.constData(), password.constData()), code);
    std::string name;
    // The login user can be read only after a successful login; every failing row expects 2023,
    // the same code other cloud calls give without an account.
    QCOMPARE(svc()->MyCloudGetLoginUser(name), code == 0 ? 0 : 2023);
    const QList<QList<long long>> events = m_events.take();
    // The cloud lists change exactly when the login succeeded.
    QCOMPARE(events.contains({EVT_CLOUD_LISTS_CHANGED, 0, 0}), code == 0);
    if (code == 0)
        QCOMPARE(QByteArray::fromStdString(name), user);
    // No password reaches the call log.
    for (const SvcTest::Call& c : SvcTest::Calls())
        QVERIFY2(password.isEmpty() || c.args.find(password.toStdString()) == std::string::npos,
                 c.args.c_str());
    // As with the call log above, the isEmpty() guard is needed because find with an empty string
    // returns 0, which would fail the empty-password row.
    for (const SvcTest::LogLine& l : SvcTest::LogLines())
        QVERIFY(password.isEmpty() || l.text.find(password.toStdString()) == std::string::npos);
}

void TstMyCloud::listsNeedTheAccount()
{
    std::list<CDeviceBean> devices;
    // Without a cloud login, listing, refreshing and logging out each return 2023.
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, devices), 2023);
    QCOMPARE(svc()->MyCloudRefresh(), 2023);
    QCOMPARE(svc()->MyCloudLogout(), 2023);
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    // The fixture account owns 800001 to 800003 and has 900001 shared with it; the site manages
    // none of them yet.
    QCOMPARE(listed(DEV_CLOUD_OWN), (QList<long long>{800001, 800002, 800003}));
    QCOMPARE(listed(DEV_CLOUD_SHARED), QList<long long>{900001});
    QCOMPARE(listed(DEV_CLOUD_OWN_MANAGED), QList<long long>());
    QCOMPARE(listed(DEV_CLOUD_SHARED_MANAGED), QList<long long>());
    // Web URL kinds 0 and 1 are accepted; 2 is refused with 2.
    QCOMPARE(svc()->MyCloudGotoWebUrl(0), 0);
    QCOMPARE(svc()->MyCloudGotoWebUrl(1), 0);
    QCOMPARE(svc()->MyCloudGotoWebUrl(2), 2);
    // After logout the lists are refused again, and the alias of an own device reads as an empty
    // string.
    QCOMPARE(svc()->MyCloudLogout(), 0);
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, devices), 2023);
    QCOMPARE(svc()->MyCloudGetAlias(800001), std::string());
}

void TstMyCloud::demoAccount()
{
    // The Demo site has more devices, statuses and managed entries than the Fixture site.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    std::list<CDeviceBean> own, shared, ownManaged, sharedManaged;
    // The four-list overload fills every category in one call.
    QCOMPARE(svc()->DevGetCloudDeviceList(own, shared, ownManaged, sharedManaged), 0);
    QCOMPARE(int(own.size()), 10);
    // Managed own devices are listed under their site ids, 25 to 27; DevGetElement(26) below finds
    // one of them on the site.
    QCOMPARE(idsOf(ownManaged), (QList<long long>{25, 26, 27}));
    QCOMPARE(int(shared.size()), 6);
    QCOMPARE(int(sharedManaged.size()), 1);
    QSet<int> statuses;
    int onlineWithTimeout = 0;
    for (const CDeviceBean& d : own) {
        statuses << d.status;
        // Counts devices that are online yet carry status 5023; the demo data has exactly one.
        onlineWithTimeout += d.online && d.status == 5023 ? 1 : 0;
        QVERIFY(!d.registerCode.empty());
    }
    // The own list covers each of these six statuses at least once.
    QVERIFY(statuses.contains(0) && statuses.contains(2014) && statuses.contains(5095)
            && statuses.contains(4) && statuses.contains(5023) && statuses.contains(2005));
    QCOMPARE(onlineWithTimeout, 1);
    // One name and status everywhere: the site's record of a managed device.
    CDeviceBean site;
    QCOMPARE(svc()->DevGetElement(26, site), 0);
    QCOMPARE(site.status, 2005);
    QCOMPARE(site.managed, 1);
    // For a managed device the alias is the site's name.
    QCOMPARE(svc()->MyCloudGetAlias(26), site.name);
    QCOMPARE(svc()->MyCloudGetAlias(800002), std::string("车库 Garage"));
    QCOMPARE(svc()->MyCloudGetAlias(800003), std::string("Gate Cloud Cam"));
    // Two devices do not let their clock be set.
    int withoutTimeSync = 0;
    for (const CDeviceBean& d : own) {
        CChannelBean c;
        QCOMPARE(svc()->GetChnInfo(d.id, c), 0);
        // A device counts when its channel lacks CHN_RIGHT_TIME_SYNC.
        withoutTimeSync += (c.capFlags & CHN_RIGHT_TIME_SYNC) ? 0 : 1;
    }
    QCOMPARE(withoutTimeSync, 2);
    CCustomizedInfo info;
    QCOMPARE(svc()->GetSysConfig(CFG_CUSTOMIZED, info), 0);
    QCOMPARE(info.cloudDevice, 1);
}

void TstMyCloud::manageJoinsAndLeavesTheSite()
{
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    m_events.take();
    // Passed out of order; the managed list still comes back as {800001, 800002}.
    std::list<long long> ids{800002, 800001};
    QCOMPARE(svc()->DevUpdateManageState(ids, 1), 0);
    QList<QList<long long>> events = m_events.take();
    // Managing raises EVT_DEVICE_LIST_CHANGED with lParam2 0 for the device, plus a tree change
    // and a cloud list change; a release raises lParam2 1.
    QVERIFY(events.contains({EVT_DEVICE_LIST_CHANGED, 800002, 0}));
    QVERIFY(events.contains({EVT_DEVICE_TREE_CHANGED, 0, 0}));
    QVERIFY(events.contains({EVT_CLOUD_LISTS_CHANGED, 0, 0}));
    QCOMPARE(listed(DEV_CLOUD_OWN_MANAGED), (QList<long long>{800001, 800002}));
    CDeviceBean site;
    QCOMPARE(svc()->DevGetElement(800002, site), 0);
    // Once managed, the device has a site record: org 9, status 2014, its cloud name and a lookup
    // key that DevGetElement also accepts.
    QCOMPARE(site.orgId, 9LL);
    QCOMPARE(site.status, 2014);
    QCOMPARE(site.name, std::string("Cloud Cam B"));
    QVERIFY(!site.lookupKey.empty());
    CDeviceBean byKey;
    QCOMPARE(svc()->DevGetElement(site.lookupKey, byKey), 0);
    QCOMPARE(byKey.id, 800002LL);
    std::list<CChannelBean> channels;
    QCOMPARE(svc()->DevGetChannelList(800002, CHN_VIDEO, 0, channels), 0);
    QCOMPARE(int(channels.size()), 1);

    std::list<long long> release{800002};
    QCOMPARE(svc()->DevUpdateManageState(release, 0), 0);
    events = m_events.take();
    QVERIFY(events.contains({EVT_DEVICE_LIST_CHANGED, 800002, 1}));
    QVERIFY(events.contains({EVT_DEVICE_TREE_CHANGED, 0, 0}));
    QCOMPARE(listed(DEV_CLOUD_OWN_MANAGED), (QList<long long>{800001}));
    // Released, it answers as the cloud's device, not the site's.
    QCOMPARE(svc()->DevGetElement(800002, site), 0);
    QCOMPARE(site.managed, 0);
    channels.clear();
    // A released device's channels either fail to list or list empty; both are accepted.
    QVERIFY(svc()->DevGetChannelList(800002, CHN_VIDEO, 0, channels) != 0 || channels.empty());
}

// Of 70 own devices, 64 are managed. A batch of 800001 (already managed) and 800065 (new) is
// refused whole with 19: the count stays 64, 800065 stays out and no event is raised.
void TstMyCloud::managedLimit()
{
    QVERIFY(SvcTest::SetCloudOwnDevices(kAccount, 70));
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    std::list<long long> first;
    for (int i = 1; i <= 64; ++i)
        first.push_back(800000 + i);
    QCOMPARE(svc()->DevUpdateManageState(first, 1), 0);
    m_events.take();
    std::list<long long> more{800001, 800065};
    QCOMPARE(svc()->DevUpdateManageState(more, 1), 19);
    QCOMPARE(listed(DEV_CLOUD_OWN_MANAGED).size(), 64);
    QVERIFY(!listed(DEV_CLOUD_OWN_MANAGED).contains(800065));
    QCOMPARE(m_events.take(), QList<QList<long long>>());
    // Managing one already managed again stays within the limit.
    std::list<long long> again{800001};
    // Re-managing 800001 alone adds no device beyond 64, so it returns 0.
    QCOMPARE(svc()->DevUpdateManageState(again, 1), 0);
}

// One unknown id (1) makes the whole batch return 8, so 800001 stays unmanaged as well; an empty
// list returns 2.
void TstMyCloud::unknownIdChangesNothing()
{
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    std::list<long long> ids{800001, 1};
    QCOMPARE(svc()->DevUpdateManageState(ids, 1), 8);
    QCOMPARE(listed(DEV_CLOUD_OWN_MANAGED), QList<long long>());
    std::list<long long> none;
    QCOMPARE(svc()->DevUpdateManageState(none, 1), 2);
}

void TstMyCloud::operatorMayNotManage()
{
    // Logged into the site as operator, the cloud login still works, but managing, renaming with
    // sync and joining each return 5070, and nothing becomes managed.
    QCOMPARE(TestSupport::LogIn("operator"), 0);
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    std::list<long long> ids{800001};
    QCOMPARE(svc()->DevUpdateManageState(ids, 1), 5070);
    QCOMPARE(svc()->MyCloudRenameDevice(800001, "New", 1), 5070);
    CDeviceBean d = joining("Joined", "OMCFREE00001");
    QCOMPARE(svc()->DevAddElement(d, -1), 5070);
    QCOMPARE(listed(DEV_CLOUD_OWN_MANAGED), QList<long long>());
}

void TstMyCloud::joinByRegisterCode()
{
    CDeviceBean d = joining("Joined", "OMCFREE00002");
    // Joining needs a cloud login first, like the other cloud calls.
    QCOMPARE(svc()->DevAddElement(d, -1), 2023);
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    m_events.take();
    // An unknown code gives 2037; a code in use, even by one of the account's own devices, gives
    // 2038; a free code whose name an own device already has gives 2036; none raises an event.
    d = joining("Joined", "NOSUCHCODE");
    QCOMPARE(svc()->DevAddElement(d, -1), 2037);
    d = joining("Joined", "OMCTAKEN0001");
    QCOMPARE(svc()->DevAddElement(d, -1), 2038);
    d = joining("Joined", "OMCFIXA00001"); // the account's own
    QCOMPARE(svc()->DevAddElement(d, -1), 2038);
    d = joining("Cloud Cam B", "OMCFREE00002");
    QCOMPARE(svc()->DevAddElement(d, -1), 2036);
    QCOMPARE(m_events.take(), QList<QList<long long>>());
    // A free code with a new name joins: d.id is set above 800003 and the device is appended to
    // the end of the own list, unmanaged and with two channels.
    d = joining("Joined 加入", "OMCFREE00002");
    QCOMPARE(svc()->DevAddElement(d, -1), 0);
    QVERIFY(d.id > 800003);
    QCOMPARE(m_events.take(), (QList<QList<long long>>{{EVT_CLOUD_LISTS_CHANGED, 0, 0}}));
    std::list<CDeviceBean> own;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, own), 0);
    QCOMPARE(own.back().id, d.id);
    QCOMPARE(own.back().name, std::string("Joined 加入"));
    QCOMPARE(own.back().managed, 0);
    QCOMPARE(own.back().channelCount, 2);
    // The code is taken now.
    CDeviceBean again = joining("Other", "OMCFREE00002");
    QCOMPARE(svc()->DevAddElement(again, -1), 2038);
}

void TstMyCloud::joinLimit()
{
    QVERIFY(SvcTest::SetCloudOwnDevices(kAccount, 1024));
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    CDeviceBean d = joining("Joined", "OMCFREE00001");
    // The join is refused with 19 when the account already owns 1024 devices and succeeds at 1023,
    // which brings it to 1024.
    QCOMPARE(svc()->DevAddElement(d, -1), 19);
    QVERIFY(SvcTest::SetCloudOwnDevices(kAccount, 1023));
    QCOMPARE(svc()->DevAddElement(d, -1), 0);
}

void TstMyCloud::renameWithAndWithoutSync()
{
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    // An empty name and a 64-byte name are refused with 2 while a 63-byte name is accepted, so a
    // name has 1 to 63 bytes; an unknown id gives 8.
    QCOMPARE(svc()->MyCloudRenameDevice(800001, "", 1), 2);
    QCOMPARE(svc()->MyCloudRenameDevice(800001, QByteArray(64, 'n').constData(), 1), 2);
    QCOMPARE(svc()->MyCloudRenameDevice(800001, QByteArray(63, 'n').constData(), 0), 0);
    QCOMPARE(svc()->MyCloudRenameDevice(42, "Name", 1), 8);
    m_events.take();
    // Without sync only the local alias changes: the alias shows it, the cloud list keeps Cloud
    // Cam A, and one EVT_CLOUD_LISTS_CHANGED is raised.
    QCOMPARE(svc()->MyCloudRenameDevice(800001, "本地 Local", 0), 0);
    QCOMPARE(m_events.take(), (QList<QList<long long>>{{EVT_CLOUD_LISTS_CHANGED, 0, 0}}));
    QCOMPARE(svc()->MyCloudGetAlias(800001), std::string("本地 Local"));
    std::list<CDeviceBean> own;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, own), 0);
    QCOMPARE(own.front().name, std::string("Cloud Cam A"));

    // With sync the cloud name follows; a managed device's site name too.
    std::list<long long> ids{800002};
    QCOMPARE(svc()->DevUpdateManageState(ids, 1), 0);
    QCOMPARE(svc()->MyCloudRenameDevice(800002, "Both", 1), 0);
    own.clear();
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, own), 0);
    // 800002 is second in the own list.
    QCOMPARE(std::next(own.begin())->name, std::string("Both"));
    CDeviceBean site;
    QCOMPARE(svc()->DevGetElement(800002, site), 0);
    QCOMPARE(site.name, std::string("Both"));
}

void TstMyCloud::deleteLeavesAccountAndSite()
{
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    std::list<long long> manage{800002};
    QCOMPARE(svc()->DevUpdateManageState(manage, 1), 0);
    m_events.take();
    std::list<long long> ids{800001, 800002};
    // Both devices leave the account, but only the managed 800002 was on the site, so only it
    // raises EVT_DEVICE_LIST_CHANGED (lParam2 1), once, and its site lookup then returns 8.
    QCOMPARE(svc()->DevDelElements(ids), 0);
    const QList<QList<long long>> events = m_events.take();
    QCOMPARE(events.count({EVT_DEVICE_LIST_CHANGED, 800002, 1}), 1);
    QVERIFY(!events.contains({EVT_DEVICE_LIST_CHANGED, 800001, 1}));
    QVERIFY(events.contains({EVT_CLOUD_LISTS_CHANGED, 0, 0}));
    QCOMPARE(listed(DEV_CLOUD_OWN), (QList<long long>{800003}));
    CDeviceBean site;
    QCOMPARE(svc()->DevGetElement(800002, site), 8);
    // Its register code is free again.
    CDeviceBean d = joining("Back", "OMCFIXA00001");
    // OMCFIXA00001 is the code that joinByRegisterCode finds taken while its device is in the
    // account.
    QCOMPARE(svc()->DevAddElement(d, -1), 0);
}

void TstMyCloud::cloudOnlyDevicesAnswer()
{
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    CDeviceBean d;
    // Unmanaged own devices still answer device calls: 800003 reports status 4, and 800001 has
    // time sync and syncs, while 800003 refuses with 2005.
    QCOMPARE(svc()->DevGetElement(800003, d), 0);
    QCOMPARE(d.status, 4);
    QCOMPARE(d.managed, 0);
    CChannelBean c;
    QCOMPARE(svc()->GetChnInfo(800001, c), 0);
    QVERIFY(c.capFlags & CHN_RIGHT_TIME_SYNC);
    QCOMPARE(svc()->DevSyncTime(800001), 0);
    QCOMPARE(svc()->DevSyncTime(800003), 2005);
    QCOMPARE(svc()->DevRebootSystem({800002}), 0);
    QCOMPARE(svc()->DevGotoRemoteConfig(800001, 0), 0);
    // A status the test sets is seen by the lists and reported.
    m_events.take();
    // The new status reaches observers as EVT_DEVICE_STATUS with the status in lParam2, and after
    // it time sync on 800001 also returns 2005.
    QVERIFY(SvcTest::SetCloudDeviceStatus(800001, 5023));
    QVERIFY(m_events.take().contains({EVT_DEVICE_STATUS, 800001, 5023}));
    QCOMPARE(svc()->DevSyncTime(800001), 2005);
    // Logged out of the cloud, nothing of it answers.
    QCOMPARE(svc()->MyCloudLogout(), 0);
    // After cloud logout an unmanaged cloud id is unknown (8).
    QCOMPARE(svc()->DevGetElement(800002, d), 8);
}

void TstMyCloud::survivesRestart()
{
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    std::list<long long> ids{800003};
    // Manage state, local alias and a joined device must all outlast the full teardown below.
    QCOMPARE(svc()->DevUpdateManageState(ids, 1), 0);
    QCOMPARE(svc()->MyCloudRenameDevice(800001, "Kept", 0), 0);
    CDeviceBean d = joining("Joined", "OMCFREE00003");
    QCOMPARE(svc()->DevAddElement(d, -1), 0);

    // CleanupService runs before DelInstance, and after StartupService both the site and the cloud
    // login are made again before anything is listed.
    svc()->CleanupService();
    CServiceManager::DelInstance();
    QCOMPARE(svc()->StartupService(), 0);
    QCOMPARE(TestSupport::LogIn(), 0);
    QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    // The joined device keeps its id and stays last.
    QCOMPARE(listed(DEV_CLOUD_OWN), (QList<long long>{800001, 800002, 800003, d.id}));
    QCOMPARE(listed(DEV_CLOUD_OWN_MANAGED), (QList<long long>{800003}));
    QCOMPARE(svc()->MyCloudGetAlias(800001), std::string("Kept"));
}

} // namespace svc_tst_my_cloud

OMNILO_TEST_GUILESS_MAIN(svc_tst_my_cloud::TstMyCloud)
#include "tst_my_cloud.moc"
