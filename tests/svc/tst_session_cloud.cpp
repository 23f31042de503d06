// The session beyond the plain login: unlock, push subscription, callbacks, server version,
// the cloud account with its devices, the NAT check and the favourites root.
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_session_cloud {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The cloud account the tests here log in with.
const char kAccount[] = "demo@omnilo.cloud";

// Builds a cloud device bean with only its key set. cloudDeviceLogin shows that the login goes by
// this key and not by fields the caller fills.
CCloudDevBean Device(const char* key)
{
    CCloudDevBean d;
    d.devKey = key;
    return d;
}

} // namespace

class TstSessionCloud : public QObject
{
    Q_OBJECT
private slots:
    // Each test function and row starts from a fresh, logged-out site.
    void init() { TestSupport::FreshSite(); }

    void unlock();
    void needsLogin_data();
    void needsLogin();
    void userInfoAfterLogout();
    void cloudAccountLogin_data();
    void cloudAccountLogin();
    void cloudDevices();
    void cloudDeviceLogin_data();
    void cloudDeviceLogin();
    void deviceSwitchKeepsAccount();
    void natType();
    void collectRoot();
};

void TstSessionCloud::unlock()
{
    // Before any login, SessionUnlock reports SVC_ERR_USER_OFFLINE. Once logged in, a wrong or
    // empty password gives SVC_ERR_WRONG_PASSWORD, a null one SVC_ERR_INVALID_PARAM, and the right
    // one 0 with the status still 1.
    QCOMPARE(Svc()->SessionUnlock("admin123"), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    QCOMPARE(Svc()->SessionUnlock("operator123"), int(SVC_ERR_WRONG_PASSWORD));
    QCOMPARE(Svc()->SessionUnlock(""), int(SVC_ERR_WRONG_PASSWORD));
    QCOMPARE(Svc()->SessionUnlock(nullptr), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(Svc()->SessionUnlock("admin123"), 0);
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    // The password stays out of the call log.
    for (const SvcTest::Call& c : SvcTest::Calls())
        QVERIFY(c.op != "SessionUnlock" || c.args.empty());

    // Through the cloud, the account's password unlocks.
    QCOMPARE(Svc()->SessionLoginCloud(1, kAccount, "Cloud1234"), 0);
    CCloudDevBean device = Device("OMNVMS7K2Q9A");
    QCOMPARE(Svc()->SessionLoginCloudDev(device), 0);
    // After the cloud device login, the server administrator's password no longer unlocks.
    QCOMPARE(Svc()->SessionUnlock("admin123"), int(SVC_ERR_WRONG_PASSWORD));
    QCOMPARE(Svc()->SessionUnlock("Cloud1234"), 0);
}

void TstSessionCloud::needsLogin_data()
{
    QTest::addColumn<QString>("op");
    QTest::newRow("SubscribePushInfo") << "SubscribePushInfo";
    QTest::newRow("SessionSetCallBack") << "SessionSetCallBack";
    QTest::newRow("GetDevVersion") << "GetDevVersion";
}

void TstSessionCloud::needsLogin()
{
    QFETCH(QString, op);
    // Dispatches on the row name. Any name other than the first two falls through to
    // GetDevVersion.
    const auto call = [&op]() {
        if (op == QLatin1String("SubscribePushInfo"))
            return Svc()->SubscribePushInfo();
        if (op == QLatin1String("SessionSetCallBack"))
            return Svc()->SessionSetCallBack();
        CDeviceVerInfo info;
        return Svc()->GetDevVersion(info);
    };
    // Expected cycle: offline before login, 0 once logged in, a forced code returned unchanged,
    // then offline again after logout.
    QCOMPARE(call(), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "operator", "operator123"), 0);
    QCOMPARE(call(), 0);
    // FailNext is keyed by operation name, so each row's name must equal the library's name for
    // that call.
    SvcTest::FailNext(op.toStdString(), 5021);
    QCOMPARE(call(), 5021);
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(call(), int(SVC_ERR_USER_OFFLINE));
}

void TstSessionCloud::userInfoAfterLogout()
{
    CUserBean user;
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "operator", "operator123"), 0);
    QCOMPARE(Svc()->SessionLogout(), 0);
    // The user info outlives the session: after logout it still names the last user while the
    // status reads 0.
    QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.userName, std::string("operator"));
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
}

void TstSessionCloud::cloudAccountLogin_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    // Areas 0 and 1 are accepted and 2 is not. The wrong-password row differs from the right one
    // only in letter case.
    QTest::newRow("international") << 1 << kAccount << "Cloud1234" << 0;
    QTest::newRow("china") << 0 << kAccount << "Cloud1234" << 0;
    QTest::newRow("wrong password") << 1 << kAccount << "cloud1234" << int(SVC_ERR_WRONG_PASSWORD);
    QTest::newRow("unknown account") << 1 << "nobody@omnilo.cloud" << "Cloud1234"
                                     << int(SVC_ERR_USER_NOT_EXIST);
    QTest::newRow("bad area") << 2 << kAccount << "Cloud1234" << int(SVC_ERR_INVALID_PARAM);
}

void TstSessionCloud::cloudAccountLogin()
{
    QFETCH(int, area);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, result);
    QCOMPARE(Svc()->SessionLoginCloud(area, user.toUtf8().constData(),
                                      password.toUtf8().constData()),
             result);
    // The account alone opens no VMS session.
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
    std::list<CCloudDevBean> devices;
    // The cloud device list depends on the account login alone: 0 after a successful one,
    // SVC_ERR_USER_OFFLINE after any failed row.
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), result == 0 ? 0 : int(SVC_ERR_USER_OFFLINE));
}

void TstSessionCloud::cloudDevices()
{
    QCOMPARE(Svc()->SessionLoginCloud(1, kAccount, "Cloud1234"), 0);
    std::list<CCloudDevBean> devices{Device("kept")};
    // The call appends to the list. One kept entry plus the account's four devices makes five, and
    // pop_front drops the kept one before the states are compared in order.
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), 0);
    QCOMPARE(devices.size(), size_t(5)); // appended
    devices.pop_front();
    std::vector<int> states;
    for (const CCloudDevBean& d : devices)
        states.push_back(d.onlineState);
    QCOMPARE(states, (std::vector<int>{1, 0, 2, 1}));
    QCOMPARE(devices.back().devName, std::string("Shop VMS 商店"));
    QCOMPARE(devices.back().userName, std::string("operator"));

    // A second account login with a device-free account. The list is cleared first because the
    // call appends, and it stays empty.
    QCOMPARE(Svc()->SessionLoginCloud(1, "empty@omnilo.cloud", "Cloud1234"), 0);
    devices.clear();
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), 0);
    QVERIFY(devices.empty());
}

void TstSessionCloud::cloudDeviceLogin_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("user");
    QTest::newRow("online") << "OMNVMS7K2Q9A" << 0 << "admin";
    QTest::newRow("online, operator") << "OMNVMS2M5N8D" << 0 << "operator";
    // Failing rows pair a device kind with its code: offline gives SVC_ERR_DEVICE_OFFLINE, state 2
    // gives SVC_ERR_REQUEST_TIMEOUT, and an unknown or empty key gives SVC_ERR_NOT_FOUND.
    QTest::newRow("offline") << "OMNVMS4T8W1B" << int(SVC_ERR_DEVICE_OFFLINE) << "";
    QTest::newRow("state 2") << "OMNVMS9P3L6C" << int(SVC_ERR_REQUEST_TIMEOUT) << "";
    QTest::newRow("unknown key") << "OMNVMS000000" << int(SVC_ERR_NOT_FOUND) << "";
    QTest::newRow("empty key") << "" << int(SVC_ERR_NOT_FOUND) << "";
}

void TstSessionCloud::cloudDeviceLogin()
{
    QFETCH(QString, key);
    QFETCH(int, result);
    QFETCH(QString, user);
    CCloudDevBean device = Device(key.toUtf8().constData());
    // A device login needs the account login first.
    QCOMPARE(Svc()->SessionLoginCloudDev(device), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(Svc()->SessionLoginCloud(1, kAccount, "Cloud1234"), 0);
    device.onlineState = 1; // the caller's copy does not count
    QCOMPARE(Svc()->SessionLoginCloudDev(device), result);
    // Only a successful device login opens a VMS session.
    QCOMPARE(Svc()->SessionGetLoginStatus(), result == 0 ? 1 : 0);
    if (result != 0)
        return;
    CUserBean info;
    QCOMPARE(Svc()->SessionQueryUserInfo(info), 0);
    // The session's user is the one the row names, admin or operator, depending on the device.
    QCOMPARE(QString::fromStdString(info.userName), user);
    CDeviceVerInfo version;
    QCOMPARE(Svc()->GetDevVersion(version), 0);
    QCOMPARE(version.overseas, 1); // the International service area
}

void TstSessionCloud::deviceSwitchKeepsAccount()
{
    // The account is logged in with area 0 here, so the version reports overseas 0, against 1 for
    // area 1 in cloudDeviceLogin.
    QCOMPARE(Svc()->SessionLoginCloud(0, kAccount, "Cloud1234"), 0);
    CCloudDevBean first = Device("OMNVMS7K2Q9A");
    QCOMPARE(Svc()->SessionLoginCloudDev(first), 0);
    CDeviceVerInfo version;
    QCOMPARE(Svc()->GetDevVersion(version), 0);
    QCOMPARE(version.overseas, 0);
    // A logout ends the device's session; the account stays for the next device.
    QCOMPARE(Svc()->SessionLogout(), 0);
    CCloudDevBean next = Device("OMNVMS2M5N8D");
    QCOMPARE(Svc()->SessionLoginCloudDev(next), 0);
    // A server login leaves the cloud behind.
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    std::list<CCloudDevBean> devices;
    // After the server login, the cloud device list reports offline. The version, now from the
    // server session, still reads overseas 0.
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(Svc()->GetDevVersion(version), 0);
    QCOMPARE(version.overseas, 0);
}

void TstSessionCloud::natType()
{
    int nat = -1;
    // Each probe index yields its own type: 0 gives 6 and 1 gives 4. An out-of-range index such as
    // 5 is rejected and leaves nat untouched.
    QCOMPARE(Svc()->GetNatType(0, nat), 0);
    QCOMPARE(nat, 6);
    QCOMPARE(Svc()->GetNatType(1, nat), 0);
    QCOMPARE(nat, 4);
    nat = -1;
    QCOMPARE(Svc()->GetNatType(5, nat), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(nat, -1);
}

void TstSessionCloud::collectRoot()
{
    long long root = -1;
    // The favourites root needs a login, and the demo site has one with a positive id.
    QCOMPARE(Svc()->GetCollectRoot(root), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    QCOMPARE(Svc()->GetCollectRoot(root), 0);
    QVERIFY(root > 0);

    // On the Fixture site the lookup reports SVC_ERR_NOT_FOUND and leaves root at -1.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    root = -1;
    QCOMPARE(Svc()->GetCollectRoot(root), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(root, -1LL);
}

} // namespace svc_tst_session_cloud

OMNILO_TEST_MAIN(svc_tst_session_cloud::TstSessionCloud)
#include "tst_session_cloud.moc"
