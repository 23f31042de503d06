// Shares of cloud devices between accounts: made, listed, withdrawn, ended by expiry, and the
// shared devices the site manages.
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_my_cloud_share {

namespace {

// Looked up on each call, so the restarts below reach whatever instance GetInstance returns after
// DelInstance.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

const char kDemo[] = "demo@omnilo.cloud";
// The partner owns 900001 and shares it with kDemo, as endedShareTakesManagedDeviceOffSite shows.
const char kPartner[] = "partner@omnilo.cloud";
// 2024-03-10 12:00 UTC: the clock the expiry checks read.
constexpr long long kNow = 1710072000;
// Keeps a share valid through every test; it fits both the uint32_t share expiry and the int
// expiry of a device bean (below 2147483647).
constexpr long long kFar = 2100000000;

// Same recorder as in the other cloud test: entries are {type, lParam1, lParam2}, and take()
// flushes, then empties the list.
class CloudEvents : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        seen << QList<long long>{e->eventType, e->lParam1, e->lParam2};
    }
    QList<QList<long long>> take()
    {
        SvcTest::FlushEvents();
        QMutexLocker lock(&mutex);
        QList<QList<long long>> out;
        out.swap(seen);
        return out;
    }
    QMutex mutex;
    QList<QList<long long>> seen;
};

// A failed call gives {-1}, so a refusal cannot equal an expected empty list.
QList<long long> listed(tagDevCloudType kind)
{
    std::list<CDeviceBean> devices;
    if (svc()->DevGetCloudDeviceList(kind, devices) != 0)
        return {-1};
    QList<long long> ids;
    for (const CDeviceBean& d : devices)
        ids << d.id;
    return ids;
}

// Builds a share request; expiry is narrowed to uint32_t, and every value used here, from kNow -
// 60 up to kFar, fits it. The non-ASCII description lets tests check that text survives storage.
CShareDevInfo share(const char* to, const char* permission, long long expiry,
                    const char* name = "Cloud Cam B")
{
    CShareDevInfo s;
    s.deviceName = name;
    s.sharedTo = to;
    s.permission = permission;
    s.expiry = static_cast<std::uint32_t>(expiry);
    s.description = "说明";
    return s;
}

// The account's shares as "device name>shared to:permission".
QStringList shares(std::list<CShareDevInfo>* records = nullptr)
{
    std::list<CShareDevInfo> list;
    // A failed query gives {"failed"}, which no expected list equals; records, when given,
    // receives the full entries in the same order.
    if (svc()->MyCloudGetShareList(list) != 0)
        return {QStringLiteral("failed")};
    QStringList out;
    for (const CShareDevInfo& s : list)
        out << QString::fromUtf8((s.deviceName + ">" + s.sharedTo + ":" + s.permission).c_str());
    if (records)
        *records = list;
    return out;
}

} // namespace

// init pins the service clock to kNow so that expiry checks repeat exactly; cleanup sets 0, the
// value demoShares sets before comparing expiries with the real time.
class TstMyCloudShare : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
        SvcTest::SetCurTime(kNow);
        svc()->AttachServiceEvent(&m_events, EVT_GROUP_DEVICE);
    }
    void cleanup()
    {
        svc()->DetachServiceEvent(&m_events, EVT_GROUP_DEVICE);
        SvcTest::SetCurTime(0);
    }

    void shareListAndWithdrawSurviveRestart();
    void sharedToAccountListsItAtLogin();
    void refusals_data();
    void refusals();
    void endedShareTakesManagedDeviceOffSite_data();
    void endedShareTakesManagedDeviceOffSite();
    void sharedCountTowardManagedLimit();
    void renameOfSharedDeviceKeepsOwnersName();
    void demoShares();

private:
    CloudEvents m_events;
};

void TstMyCloudShare::shareListAndWithdrawSurviveRestart()
{
    QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
    m_events.take();
    // The new share follows the fixture's share of Cloud Cam A; each share gets its own non-empty
    // key.
    QCOMPARE(svc()->MyCloudShareDevice(800002, share(kPartner, "Live View", kFar)), 0);
    QVERIFY(m_events.take().contains({EVT_CLOUD_LISTS_CHANGED, 0, 0}));
    std::list<CShareDevInfo> records;
    QCOMPARE(shares(&records), (QStringList{"Cloud Cam A>partner@omnilo.cloud:Playback",
                                            "Cloud Cam B>partner@omnilo.cloud:Live View"}));
    QCOMPARE(records.back().expiry, std::uint32_t(kFar));
    QCOMPARE(records.back().description, std::string("说明"));
    QVERIFY(!records.front().shareKey.empty() && records.front().shareKey != records.back().shareKey);

    svc()->CleanupService();
    CServiceManager::DelInstance();
    QCOMPARE(svc()->StartupService(), 0);
    QCOMPARE(TestSupport::LogIn(), 0);
    // Attached again because the observer init attached belonged to the instance just deleted.
    svc()->AttachServiceEvent(&m_events, EVT_GROUP_DEVICE);
    QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
    std::list<CShareDevInfo> kept;
    QCOMPARE(shares(&kept), shares());
    // The restored entries equal the earlier ones field by field, keys and expiry included.
    QVERIFY(kept == records);

    // Sharing again with the same account replaces the share.
    QCOMPARE(svc()->MyCloudShareDevice(800001, share(kPartner, "Configuration", kFar, "A")), 0);
    // The replaced share now carries name A and Configuration, and it moves to the end, after
    // Cloud Cam B's.
    QCOMPARE(shares(&records), (QStringList{"Cloud Cam B>partner@omnilo.cloud:Live View",
                                            "A>partner@omnilo.cloud:Configuration"}));
    m_events.take();
    // Withdrawing by record removes Cloud Cam B's share; the same record a second time returns 8.
    QCOMPARE(svc()->MyCloudUnShareDevice(records.front()), 0);
    QVERIFY(m_events.take().contains({EVT_CLOUD_LISTS_CHANGED, 0, 0}));
    QCOMPARE(svc()->MyCloudUnShareDevice(records.front()), 8);
    QCOMPARE(shares(), (QStringList{"A>partner@omnilo.cloud:Configuration"}));
    // What is shared with the account ends by device.
    QCOMPARE(listed(DEV_CLOUD_SHARED), (QList<long long>{900001}));
    // The device-id overload ends a share made to this account: 900001 once, then 8. 800001 also
    // gives 8, since it is the account's own device shared outward.
    QCOMPARE(svc()->MyCloudUnShareDevice(900001LL), 0);
    QCOMPARE(svc()->MyCloudUnShareDevice(900001LL), 8);
    QCOMPARE(svc()->MyCloudUnShareDevice(800001LL), 8); // its own share with another account
    QCOMPARE(listed(DEV_CLOUD_SHARED), QList<long long>());

    svc()->DetachServiceEvent(&m_events, EVT_GROUP_DEVICE);
    // The second restart checks that both withdrawals were stored.
    svc()->CleanupService();
    CServiceManager::DelInstance();
    QCOMPARE(svc()->StartupService(), 0);
    QCOMPARE(TestSupport::LogIn(), 0);
    svc()->AttachServiceEvent(&m_events, EVT_GROUP_DEVICE);
    QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
    QCOMPARE(shares(), (QStringList{"A>partner@omnilo.cloud:Configuration"}));
    QCOMPARE(listed(DEV_CLOUD_SHARED), QList<long long>());
}

void TstMyCloudShare::sharedToAccountListsItAtLogin()
{
    QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
    QCOMPARE(svc()->MyCloudShareDevice(800003, share(kPartner, "Playback", kFar)), 0);
    QCOMPARE(svc()->MyCloudLogout(), 0);
    QCOMPARE(svc()->MyCloudLogin(kPartner, "Cloud1234"), 0);
    std::list<CDeviceBean> devices;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED, devices), 0);
    // The share made by demo shows in the partner's shared list after its login, last, with owner,
    // expiry and unmanaged state; the partner's own list holds 900001.
    QCOMPARE(int(devices.size()), 2);
    QCOMPARE(devices.back().id, 800003LL);
    QCOMPARE(devices.back().owner, std::string(kDemo));
    QCOMPARE(devices.back().expiry, int(kFar));
    QCOMPARE(devices.back().managed, 0);
    QCOMPARE(listed(DEV_CLOUD_SHARED_MANAGED), QList<long long>());
    QCOMPARE(listed(DEV_CLOUD_OWN), (QList<long long>{900001}));
}

void TstMyCloudShare::refusals_data()
{
    QTest::addColumn<qlonglong>("device");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("permission");
    QTest::addColumn<qlonglong>("expiry");
    QTest::addColumn<int>("code");
    // Each row is first tried without a cloud login, expecting 2023, and then after login
    // expecting its own code.
    QTest::newRow("the account itself") << 800002LL << kDemo << "Live View" << kFar << 2052;
    QTest::newRow("unknown account") << 800002LL << "nobody@omnilo.cloud" << "Live View" << kFar
                                     << 5012;
    QTest::newRow("empty user") << 800002LL << "" << "Live View" << kFar << 2;
    QTest::newRow("permission not offered") << 800002LL << kPartner << "Delete" << kFar << 2;
    QTest::newRow("empty permission") << 800002LL << kPartner << "" << kFar << 2;
    QTest::newRow("expiry in the past") << 800002LL << kPartner << "Live View" << kNow - 60 << 2;
    // An expiry equal to the clock is refused like one in the past, so an expiry must lie strictly
    // after kNow.
    QTest::newRow("expiry now") << 800002LL << kPartner << "Live View" << kNow << 2;
    // Devices merely shared with the account cannot be shared on, and give 8 like an unknown id.
    QTest::newRow("shared with it, not its own") << 900001LL << kPartner << "Live View" << kFar
                                                 << 8;
    QTest::newRow("no such device") << 12345LL << kPartner << "Live View" << kFar << 8;
}

void TstMyCloudShare::refusals()
{
    QFETCH(qlonglong, device);
    QFETCH(QString, to);
    QFETCH(QString, permission);
    QFETCH(qlonglong, expiry);
    QFETCH(int, code);
    const CShareDevInfo s =
        share(to.toUtf8().constData(), permission.toUtf8().constData(), expiry);
    QCOMPARE(svc()->MyCloudShareDevice(device, s), 2023);
    QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
    const QStringList before = shares();
    QCOMPARE(svc()->MyCloudShareDevice(device, s), code);
    // A refused share leaves the list exactly as it was.
    QCOMPARE(shares(), before);
}

void TstMyCloudShare::endedShareTakesManagedDeviceOffSite_data()
{
    QTest::addColumn<bool>("expire");
    QTest::newRow("expired") << true;
    QTest::newRow("cancelled") << false;
}

void TstMyCloudShare::endedShareTakesManagedDeviceOffSite()
{
    QFETCH(bool, expire);
    QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
    std::list<long long> ids{900001};
    // The partner's 900001, shared with demo, is put on the site, whose record names the partner
    // as owner.
    QCOMPARE(svc()->DevUpdateManageState(ids, 1), 0);
    QCOMPARE(listed(DEV_CLOUD_SHARED_MANAGED), (QList<long long>{900001}));
    CDeviceBean site;
    QCOMPARE(svc()->DevGetElement(900001, site), 0);
    QCOMPARE(site.owner, std::string(kPartner));
    m_events.take();
    if (expire) {
        // The share still lists before the clock moves, so it is the clock reaching the expiry,
        // and no call, that ends it.
        QVERIFY(SvcTest::SetCloudShareExpiry(900001, kDemo, kNow + 60));
        QCOMPARE(listed(DEV_CLOUD_SHARED), (QList<long long>{900001}));
        SvcTest::SetCurTime(kNow + 60);
    } else {
        QCOMPARE(svc()->MyCloudUnShareDevice(900001LL), 0);
    }
    // Either ending removes the device from both shared lists, raises EVT_DEVICE_LIST_CHANGED with
    // lParam2 1 and leaves no site record (8).
    QCOMPARE(listed(DEV_CLOUD_SHARED), QList<long long>());
    QCOMPARE(listed(DEV_CLOUD_SHARED_MANAGED), QList<long long>());
    const QList<QList<long long>> events = m_events.take();
    QVERIFY(events.contains({EVT_DEVICE_LIST_CHANGED, 900001, 1}));
    QVERIFY(events.contains({EVT_CLOUD_LISTS_CHANGED, 0, 0}));
    QCOMPARE(svc()->DevGetElement(900001, site), 8);
    // The owner's device itself stays the owner's.
    QCOMPARE(svc()->MyCloudLogout(), 0);
    QCOMPARE(svc()->MyCloudLogin(kPartner, "Cloud1234"), 0);
    QCOMPARE(listed(DEV_CLOUD_OWN), (QList<long long>{900001}));
}

void TstMyCloudShare::sharedCountTowardManagedLimit()
{
    // Own and shared managed devices count toward one limit: 60 own plus 5 shared would be 65 and
    // is refused whole with 19, while 4 shared make 64 and pass.
    QVERIFY(SvcTest::SetCloudOwnDevices(kDemo, 60));
    QVERIFY(SvcTest::SetCloudSharedDevices(kPartner, kDemo, 5));
    QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
    std::list<long long> own;
    for (int i = 1; i <= 60; ++i)
        own.push_back(800000 + i);
    QCOMPARE(svc()->DevUpdateManageState(own, 1), 0);
    std::list<long long> shared{900001, 900002, 900003, 900004, 900005};
    QCOMPARE(svc()->DevUpdateManageState(shared, 1), 19);
    QCOMPARE(listed(DEV_CLOUD_SHARED_MANAGED), QList<long long>());
    shared.pop_back();
    QCOMPARE(svc()->DevUpdateManageState(shared, 1), 0);
    QCOMPARE(listed(DEV_CLOUD_SHARED_MANAGED).size(), 4);
    std::list<long long> oneMore{900005};
    QCOMPARE(svc()->DevUpdateManageState(oneMore, 1), 19);
}

void TstMyCloudShare::renameOfSharedDeviceKeepsOwnersName()
{
    QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
    // Renaming a shared device with sync changes only the name demo sees; the partner's own list
    // keeps Partner Cam.
    QCOMPARE(svc()->MyCloudRenameDevice(900001, "Mine 我的", 1), 0);
    std::list<CDeviceBean> devices;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED, devices), 0);
    QCOMPARE(devices.front().name, std::string("Mine 我的"));
    QCOMPARE(svc()->MyCloudLogout(), 0);
    QCOMPARE(svc()->MyCloudLogin(kPartner, "Cloud1234"), 0);
    devices.clear();
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, devices), 0);
    QCOMPARE(devices.front().name, std::string("Partner Cam"));
}

void TstMyCloudShare::demoShares()
{
    // The clock is released before the Demo site loads, so its expiries are read against the real
    // time.
    SvcTest::SetCurTime(0);
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
    std::list<CDeviceBean> own, shared, ownManaged, sharedManaged;
    QCOMPARE(svc()->DevGetCloudDeviceList(own, shared, ownManaged, sharedManaged), 0);
    QCOMPARE(int(shared.size()), 6);
    QCOMPARE(int(sharedManaged.size()), 1);
    // The managed shared device is listed under its site id 28, with status 2005.
    QCOMPARE(sharedManaged.front().id, 28LL);
    QCOMPARE(sharedManaged.front().status, 2005);
    int withinDay = 0;
    const long long now = QDateTime::currentSecsSinceEpoch();
    for (const CDeviceBean& d : shared) {
        QCOMPARE(d.owner, std::string(kPartner));
        // Counts shares that expire less than a day from now; the demo data has one.
        withinDay += d.expiry - now < 86400 ? 1 : 0;
    }
    QCOMPARE(withinDay, 1);
    QStringList permissions;
    for (const CDeviceBean& d : own)
        permissions << QString::fromStdString(d.sharePermissions);
    // Eight own devices offer all three permissions; others offer none, or only Playback in the
    // ";Playback;" form.
    QCOMPARE(permissions.count(QStringLiteral("Live View;Playback;Configuration")), 8);
    QVERIFY(permissions.contains(QString()) && permissions.contains(QStringLiteral(";Playback;")));
    QCOMPARE(shares().size(), 2);
}

} // namespace svc_tst_my_cloud_share

OMNILO_TEST_GUILESS_MAIN(svc_tst_my_cloud_share::TstMyCloudShare)
#include "tst_my_cloud_share.moc"
