// The cloud device page: the automatic login, the coalesced status refresh from device
// events, the ticks dropped for removed devices and one task at a time.
#include "cloud/cloud_dev_model_ex.h"
#include "cloud/cloud_refresh_coalescer.h"
#include "cloud/dev_cloud.h"
#include "cloud/dev_cloud_mine.h"
#include "common/cloud_user_settings.h"

#include "event_helpers.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace cloud_tst_dev_cloud {

namespace {

// Used both for the stored login settings and for direct MyCloudLogin calls; the account label
// must show it exactly.
const char kAccount[] = "demo@omnilo.cloud";

// Counts the recorded DevGetCloudDeviceList calls whose argument text is empty. Calls made with
// arguments are not counted, so the refresh tests measure only that form of fetch.
int fourListFetches()
{
    int n = 0;
    for (const SvcTest::Call& c : SvcTest::Calls())
        n += c.op == "DevGetCloudDeviceList" && c.args.empty() ? 1 : 0;
    return n;
}

// Writes the account with the fixture password. The remember flag decides whether constructing
// DevCloud logs in on its own.
void rememberAccount(bool remember)
{
    CloudUserSettings s;
    s.user = QString::fromLatin1(kAccount);
    s.password = QStringLiteral("Cloud1234");
    s.rememberPassword = remember;
    CloudUserSettings::Write(s);
}

} // namespace

class TstDevCloud : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from the fixture site with a local login and a new MessageProbe, so message
    // boxes from an earlier test are not seen.
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
        m_messages.reset(new MessageProbe);
    }
    void cleanup()
    {
        // The page is destroyed first, while the probe it may report to still exists.
        m_page.reset();
        m_messages.reset();
    }

    void rememberedAccountLogsInByItself();
    void forgottenAccountStaysLoggedOut();
    void burstOfEventsFetchesOnce();
    void otherEventsFetchNothing();
    void removedDeviceLeavesTheTicks();
    void secondTaskIsDropped();

private:
    // Waits for the automatic login and then for the page to go idle. It then delivers queued
    // events, so the login's own events are handled before the test continues.
    void makeLoggedIn()
    {
        rememberAccount(true);
        m_page.reset(new DevCloud(nullptr));
        QTRY_VERIFY(m_page->loggedIn());
        QTRY_VERIFY(!m_page->IsBusy());
        EventHelpers::Deliver();
    }
    // The login's own event has armed a refresh: wait until it has fired and its fetch ended.
    void waitForLoginRefresh()
    {
        EventHelpers::Deliver();
        // findChild without a name returns the first coalescer found; the test fails here if the
        // page has none.
        auto* refresh = m_page->findChild<CloudRefreshCoalescer*>();
        QVERIFY(refresh);
        // Both conditions must hold together; otherwise a fetch started by the login could be
        // counted by the next check.
        QTRY_VERIFY(!refresh->pending() && !m_page->IsBusy());
    }
    // Returns the child named oMine, or null if the page has no such child.
    DevCloudMine* mine() { return m_page->findChild<DevCloudMine*>(QStringLiteral("oMine")); }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevCloud> m_page;
};

// Constructing the page is enough to log in and show the account. The stored password is rewritten
// so that the raw file no longer contains the plain text, yet Read still returns the original.
void TstDevCloud::rememberedAccountLogsInByItself()
{
    rememberAccount(true);
    {
        // The page writes the password back enciphered, whatever form it found.
        QSettings ini(CloudUserSettings::File(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("DevCloudUser/Marker"), 1);
    }
    const QDateTime before = QFileInfo(CloudUserSettings::File()).lastModified();
    m_page.reset(new DevCloud(nullptr));
    QTRY_VERIFY(m_page->loggedIn());
    QCOMPARE(m_page->findChild<QLabel*>(QStringLiteral("lblAccount"))->text(),
             QString::fromLatin1(kAccount));
    QSettings ini(CloudUserSettings::File(), QSettings::IniFormat);
    const QString stored = ini.value(QStringLiteral("DevCloudUser/Password")).toString();
    QVERIFY(!stored.isEmpty() && !stored.contains(QStringLiteral("Cloud1234")));
    QCOMPARE(CloudUserSettings::Read().password, QStringLiteral("Cloud1234"));
    // The check uses >= because a rewrite within the file system's timestamp resolution can leave
    // the time unchanged.
    QVERIFY(QFileInfo(CloudUserSettings::File()).lastModified() >= before);
    QVERIFY(m_messages->Take().isEmpty());
}

void TstDevCloud::forgottenAccountStaysLoggedOut()
{
    rememberAccount(false);
    m_page.reset(new DevCloud(nullptr));
    QVERIFY(!m_page->IsBusy());
    QVERIFY(!m_page->loggedIn());
    std::string user;
    // With remember off the page makes no cloud login, so the login-user query returns 2023 rather
    // than 0.
    QCOMPARE(CServiceManager::GetInstance()->MyCloudGetLoginUser(user), 2023);
}

void TstDevCloud::burstOfEventsFetchesOnce()
{
    // Ten events arriving close together trigger no fetch right away. Exactly one fetch follows,
    // no sooner than 450 ms after the clock starts. No second fetch comes in the next 600 ms.
    makeLoggedIn();
    QTRY_COMPARE(m_page->detail() != nullptr, true);
    waitForLoginRefresh();
    SvcTest::ClearCalls();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i) {
        CEventBean e;
        // Alternates types 0 and 2, so both kinds feed the same deferred refresh.
        e.eventType = i % 2 == 0 ? 0 : 2;
        SvcTest::InjectEvent(0, e);
    }
    EventHelpers::Deliver();
    QCOMPARE(fourListFetches(), 0);
    QTRY_COMPARE(fourListFetches(), 1);
    QVERIFY(clock.elapsed() >= 450);
    QTest::qWait(600);
    QCOMPARE(fourListFetches(), 1);
    // An event after that fetch arms a new wait.
    SvcTest::InjectEvent(0, CEventBean());
    QTRY_COMPARE(fourListFetches(), 2);
}

void TstDevCloud::otherEventsFetchNothing()
{
    makeLoggedIn();
    waitForLoginRefresh();
    SvcTest::ClearCalls();
    CEventBean e;
    // Type 5 arms no refresh. After 600 ms, longer than the 450 ms wait measured in the burst
    // test, there is still no fetch.
    e.eventType = 5;
    SvcTest::InjectEvent(0, e);
    EventHelpers::Deliver();
    QTest::qWait(600);
    QCOMPARE(fourListFetches(), 0);
}

void TstDevCloud::removedDeviceLeavesTheTicks()
{
    std::list<long long> ids{800001, 800002};
    // Both devices are logged in and marked managed before the page exists, so both rows can be
    // ticked.
    QCOMPARE(CServiceManager::GetInstance()->MyCloudLogin(kAccount, "Cloud1234"), 0);
    QCOMPARE(CServiceManager::GetInstance()->DevUpdateManageState(ids, 1), 0);
    makeLoggedIn();
    CloudTickList& ticks = mine()->model()->ticks();
    ticks.tick(800001);
    ticks.tick(800002);
    CEventBean kept;
    kept.eventType = 34;
    kept.lParam1 = 800002;
    SvcTest::InjectEvent(0, kept);
    // The copy differs only in lParam1 and lParam2. Of the two type-34 events, only the one with
    // lParam2 set to 1 drops its device's tick, leaving 800002.
    CEventBean gone = kept;
    gone.lParam1 = 800001;
    gone.lParam2 = 1;
    SvcTest::InjectEvent(0, gone);
    EventHelpers::Deliver();
    QTRY_COMPARE(ticks.ids(), QList<qint64>{800002});
}

void TstDevCloud::secondTaskIsDropped()
{
    makeLoggedIn();
    // The latency keeps the refresh running long enough for the logout request to arrive while the
    // page is busy.
    SvcTest::SetCallLatency("MyCloudRefresh", 300);
    SvcTest::ClearCalls();
    QMetaObject::invokeMethod(m_page.get(), "on_btnRefresh_clicked");
    QVERIFY(m_page->IsBusy());
    // The logout asked for during the refresh is dropped, not queued. No MyCloudLogout call is
    // recorded, and the page is still logged in once it is idle again.
    QMetaObject::invokeMethod(m_page.get(), "on_btnLogout_clicked");
    QTRY_VERIFY(!m_page->IsBusy());
    SvcTest::SetCallLatency("MyCloudRefresh", 0);
    int logouts = 0;
    for (const SvcTest::Call& c : SvcTest::Calls())
        logouts += c.op == "MyCloudLogout" ? 1 : 0;
    QCOMPARE(logouts, 0);
    QVERIFY(m_page->loggedIn());
}

} // namespace cloud_tst_dev_cloud

OMNILO_TEST_MAIN(cloud_tst_dev_cloud::TstDevCloud)
#include "tst_dev_cloud.moc"
