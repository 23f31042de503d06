// The cloud device choice: the list of the account's devices, which rows can be chosen,
// the device login, when a choice is dropped, and the NAT check.
#include "login_helpers.h"
#include "shell/cloud_dev_list_item.h"
#include "shell/login_cloud_device.h"
#include "shell/login_dlg.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace shell_tst_login_cloud_device {

using namespace LoginHelpers;

namespace {

// The fake service lists this account's devices after the cloud login that init performs.
const QString kAccount = QStringLiteral("demo@omnilo.cloud");

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The arguments of the last call of an operation.
std::string LastArgs(const std::string& op)
{
    // Walks the calls from newest to oldest, so the most recent match wins; a missing call yields
    // a readable value that fails any comparison with real arguments.
    const std::vector<SvcTest::Call> calls = SvcTest::Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->op == op)
            return it->args;
    }
    return "(not called)";
}

} // namespace

class TstLoginCloudDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void deviceList();
    void whichRowsCanBeChosen();
    void accountWithoutDevices();
    void failedFetch();
    void okLogsInAndRemembers();
    void failedDeviceLoginClearsChoice();
    void doubleClickLogsIn();
    void closingGivesMinusOne();
    void choiceDroppedWithAccount();
    void choiceDroppedWhenNoLongerListed();
    void natTexts_data();
    void natTexts();
    void natDetection_data();
    void natDetection();

private:
    QListWidget* list() const
    {
        return m_dlg->findChild<QListWidget*>(QStringLiteral("cloudDevList"));
    }
    QLabel* natLine() const { return m_dlg->findChild<QLabel*>(QStringLiteral("label_mess")); }
    // The button's object name is "delect" as it stands.
    QPushButton* detectButton() const
    {
        return m_dlg->findChild<QPushButton*>(QStringLiteral("delect"));
    }
    // exec() with the given action run once the dialog shows.
    int Run(const std::function<void()>& action);

    // Created in init and deleted in cleanup, so no choice or list carries over between tests.
    LoginCloudDevice* m_dlg = nullptr;
};

void TstLoginCloudDevice::init()
{
    TestSupport::FreshSite();
    UseOwnAppFolder();
    // The cloud login has to succeed first, because SetCloudAccount fetches the device list
    // through the session.
    QCOMPARE(Svc()->SessionLoginCloud(1, "demo@omnilo.cloud", "Cloud1234"), 0);
    m_dlg = new LoginCloudDevice(nullptr);
}

void TstLoginCloudDevice::cleanup()
{
    delete m_dlg;
    m_dlg = nullptr;
}

int TstLoginCloudDevice::Run(const std::function<void()>& action)
{
    // A zero-delay single shot is queued until exec's event loop runs, so the action acts on the
    // shown dialog, and exec returns the code with which the dialog finished.
    QTimer::singleShot(0, m_dlg, action);
    return m_dlg->exec();
}

void TstLoginCloudDevice::deviceList()
{
    m_dlg->SetCloudAccount(kAccount);
    QCOMPARE(m_dlg->objectName(), QStringLiteral("DialogBK"));
    QVERIFY(m_dlg->findChild<QPushButton*>(QStringLiteral("btnOk")));
    QVERIFY(m_dlg->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Refresh")));
    QVERIFY(natLine()->isHidden());

    QListWidget* rows = list();
    // Five rows: the header plus four devices.
    QCOMPARE(rows->count(), 5);
    QCOMPARE(rows->item(0)->text(), QStringLiteral("Cloud Account  demo@omnilo.cloud"));
    // The header row can be neither selected nor enabled.
    QCOMPARE(rows->item(0)->flags(), Qt::NoItemFlags);
    QCOMPARE(rows->item(0)->sizeHint(), QSize(100, 30));
    const QStringList names = {QStringLiteral("Head Office VMS"), QString::fromUtf8("分部 VMS"),
                               QStringLiteral("Warehouse VMS"),
                               QString::fromUtf8("Shop VMS 商店")};
    // Rows 1 and 4 are selectable; rows 2 (offline) and 3 (state 2) carry no flags.
    const QList<Qt::ItemFlags> flags = {Qt::ItemIsSelectable | Qt::ItemIsEnabled,
                                        Qt::NoItemFlags, Qt::NoItemFlags,
                                        Qt::ItemIsSelectable | Qt::ItemIsEnabled};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(rows->item(i + 1)->text(), names.at(i));
        QCOMPARE(rows->item(i + 1)->flags(), flags.at(i));
        // textAlignment returns an int, so the flags are compared as an int.
        QCOMPARE(rows->item(i + 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    }
    // Online rows get the online icon; offline and state 2 the offline one.
    QCOMPARE(LoginCloudDevice::StateIcon(1), QStringLiteral(":/pic/tree_node/vms_online.png"));
    QCOMPARE(LoginCloudDevice::StateIcon(0), QStringLiteral(":/pic/tree_node/vms_offline.png"));
    QCOMPARE(LoginCloudDevice::StateIcon(2), QStringLiteral(":/pic/tree_node/vms_offline.png"));
}

void TstLoginCloudDevice::whichRowsCanBeChosen()
{
    m_dlg->SetCloudAccount(kAccount);
    QListWidget* rows = list();
    // Clicking the header or an offline row while nothing is chosen leaves the choice empty.
    m_dlg->onItemClicked(rows->item(0));
    QVERIFY(m_dlg->ChosenDevice().devKey.empty());
    m_dlg->onItemClicked(rows->item(2)); // offline
    QVERIFY(m_dlg->ChosenDevice().devKey.empty());
    m_dlg->onItemClicked(rows->item(1));
    QCOMPARE(m_dlg->ChosenDevice().devKey, std::string("OMNVMS7K2Q9A"));
    QCOMPARE(m_dlg->ChosenDevice().devName, std::string("Head Office VMS"));
    // The header and offline rows keep the choice.
    m_dlg->onItemClicked(rows->item(0));
    m_dlg->onItemClicked(rows->item(2));
    QCOMPARE(m_dlg->ChosenDevice().devKey, std::string("OMNVMS7K2Q9A"));
    // A device in state 2 shows offline, yet a click chooses it.
    m_dlg->onItemClicked(rows->item(3));
    QCOMPARE(m_dlg->ChosenDevice().devKey, std::string("OMNVMS9P3L6C"));
}

void TstLoginCloudDevice::accountWithoutDevices()
{
    QCOMPARE(Svc()->SessionLoginCloud(1, "empty@omnilo.cloud", "Cloud1234"), 0);
    m_dlg->SetCloudAccount(QStringLiteral("empty@omnilo.cloud"));
    // With no devices, only the header row remains.
    QCOMPARE(list()->count(), 1);
    MessageAnswerer answers;
    // The calls are cleared after the fetch, so the counts below cover only the OK click.
    SvcTest::ClearCalls();
    m_dlg->onBtnOkClicked();
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Please select one device.")});
    QCOMPARE(SvcTest::CountCalls("SessionLogout"), 0);
    QCOMPARE(SvcTest::CountCalls("SessionLoginCloudDev"), 0);
}

void TstLoginCloudDevice::failedFetch()
{
    // The next device fetch fails with 2023; the dialog reports it as a message and keeps only the
    // header row.
    SvcTest::FailNext("SessiongGetCloudDeviceInfo", 2023);
    MessageAnswerer answers;
    m_dlg->SetCloudAccount(kAccount);
    QCOMPARE(answers.texts, QStringList{QStringLiteral("The user is offline.")});
    QCOMPARE(list()->count(), 1);
}

void TstLoginCloudDevice::okLogsInAndRemembers()
{
    FakeMainWindow frame;
    frame.show();
    // LoginDlg is placed at (40, 60) with a shown fake main window, so the test can check where
    // the dialog opens and what happens to that window.
    LoginDlg::GetInstance()->SetMainWindow(&frame);
    LoginDlg::GetInstance()->move(40, 60);
    m_dlg->SetCloudAccount(kAccount);
    SvcTest::ClearCalls();
    QPoint shownAt;
    const int code = Run([this, &shownAt] {
        shownAt = m_dlg->pos();
        m_dlg->onItemClicked(list()->item(4));
        m_dlg->onBtnOkClicked();
    });
    // The fake window is unset before it is destroyed at the end of the scope.
    LoginDlg::GetInstance()->SetMainWindow(nullptr);

    QCOMPARE(code, 0);
    // The dialog opened 100 pixels to the right of the login dialog: 40 + 100 gives x 140 at the
    // same y 60.
    QCOMPARE(shownAt, QPoint(140, 60));
    // The main window went away and the old session ended before the device login.
    QCOMPARE(frame.calls, QList<bool>{false});
    const std::vector<SvcTest::Call> calls = SvcTest::Calls();
    const auto logout = std::find_if(calls.begin(), calls.end(),
                                     [](const SvcTest::Call& c) { return c.op == "SessionLogout"; });
    const auto login = std::find_if(calls.begin(), calls.end(), [](const SvcTest::Call& c) {
        return c.op == "SessionLoginCloudDev";
    });
    // Both calls must be found, and the iterator order shows that the logout was recorded before
    // the device login.
    QVERIFY(logout != calls.end() && login != calls.end() && logout < login);
    QCOMPARE(login->args, std::string("OMNVMS2M5N8D"));
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);

    CStartupParam p;
    Svc()->GetSysConfig(CFG_STARTUP, p);
    // A successful OK stores the device key and the user name "operator" in the start-up
    // parameters, then clears the dialog's choice.
    QCOMPARE(p.cloudDeviceKey, std::string("OMNVMS2M5N8D"));
    QCOMPARE(p.userName, std::string("operator"));
    QVERIFY(m_dlg->ChosenDevice().devKey.empty());
}

void TstLoginCloudDevice::failedDeviceLoginClearsChoice()
{
    m_dlg->SetCloudAccount(kAccount);
    const int code = Run([this] {
        m_dlg->onItemClicked(list()->item(3)); // state 2
        m_dlg->onBtnOkClicked();
    });
    // The device login in state 2 fails with 5023, exec returns that code, and no device key is
    // stored.
    QCOMPARE(code, 5023);
    CStartupParam p;
    Svc()->GetSysConfig(CFG_STARTUP, p);
    QVERIFY(p.cloudDeviceKey.empty());
    // The next OK needs a new click.
    MessageAnswerer answers;
    m_dlg->onBtnOkClicked();
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Please select one device.")});
}

void TstLoginCloudDevice::doubleClickLogsIn()
{
    m_dlg->SetCloudAccount(kAccount);
    // A double click on a choosable row both chooses it and logs in, so exec returns 0.
    const int code = Run([this] { m_dlg->onItemDoubleClicked(list()->item(1)); });
    QCOMPARE(code, 0);
    QCOMPARE(LastArgs("SessionLoginCloudDev"), std::string("OMNVMS7K2Q9A"));
}

void TstLoginCloudDevice::closingGivesMinusOne()
{
    m_dlg->SetCloudAccount(kAccount);
    m_dlg->onItemClicked(list()->item(1));
    SvcTest::ClearCalls();
    // Escape, a close request and the title bar's close button all give -1, log nothing out
    // and hide the detection line.
    QCOMPARE(Run([this] { QTest::keyClick(m_dlg, Qt::Key_Escape); }), -1);
    QCOMPARE(Run([this] { m_dlg->close(); }), -1);
    QCOMPARE(Run([this] {
                 // A NAT result is set and the line is shown, so that the close has something
                 // visible to hide.
                 m_dlg->OnSetNatType(4);
                 natLine()->show();
                 m_dlg->OnCloseWindow();
             }),
             -1);
    QVERIFY(natLine()->isHidden());
    QCOMPARE(SvcTest::CountCalls("SessionLogout"), 0);
    QCOMPARE(SvcTest::CountCalls("SessionLoginCloudDev"), 0);
    // A run ended without OK hands its choice on.
    QCOMPARE(m_dlg->ChosenDevice().devKey, std::string("OMNVMS7K2Q9A"));
}

void TstLoginCloudDevice::choiceDroppedWithAccount()
{
    m_dlg->SetCloudAccount(kAccount);
    m_dlg->onItemClicked(list()->item(1));
    m_dlg->SetCloudAccount(kAccount); // the same account again keeps it
    QCOMPARE(m_dlg->ChosenDevice().devKey, std::string("OMNVMS7K2Q9A"));

    QCOMPARE(Svc()->SessionLoginCloud(1, "empty@omnilo.cloud", "Cloud1234"), 0);
    // A different account drops the choice, so OK then only asks for a device.
    m_dlg->SetCloudAccount(QStringLiteral("empty@omnilo.cloud"));
    QVERIFY(m_dlg->ChosenDevice().devKey.empty());
    MessageAnswerer answers;
    m_dlg->onBtnOkClicked();
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Please select one device.")});
    QCOMPARE(SvcTest::CountCalls("SessionLoginCloudDev"), 0);
}

void TstLoginCloudDevice::choiceDroppedWhenNoLongerListed()
{
    m_dlg->SetCloudAccount(kAccount);
    m_dlg->onItemClicked(list()->item(4));
    // A refresh that still lists the chosen device keeps the choice.
    m_dlg->onRefreshDevList();
    QCOMPARE(m_dlg->ChosenDevice().devKey, std::string("OMNVMS2M5N8D"));

    std::list<CCloudDevBean> devices;
    // The current list is read back from the service, its last device (the shop) is dropped, and
    // the shortened list is installed for the account.
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), 0);
    devices.pop_back(); // the shop device leaves the account
    QVERIFY(SvcTest::SetCloudDevices("demo@omnilo.cloud", devices));
    m_dlg->onRefreshDevList();
    // Four rows remain: the header plus three devices; the chosen shop device is gone, so the
    // choice is dropped.
    QCOMPARE(list()->count(), 4);
    QVERIFY(m_dlg->ChosenDevice().devKey.empty());
}

void TstLoginCloudDevice::natTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // Values 0 to 8 each replace the line's text, with 1 meaning failure; values outside that
    // range leave the detecting text in place.
    QTest::newRow("0") << 0 << "NAT Type: Unidentified";
    QTest::newRow("1") << 1 << "Failed";
    QTest::newRow("2") << 2 << "NAT Type: No NAT, public IP, no firewall";
    QTest::newRow("3") << 3 << "NAT Type: UDP blocked";
    QTest::newRow("4") << 4 << "NAT Type: Full cone NAT";
    QTest::newRow("5") << 5 << "NAT Type: Restricted cone NAT";
    QTest::newRow("6") << 6 << "NAT Type: Port restricted cone NAT";
    QTest::newRow("7") << 7 << "NAT Type: Symmetric NAT";
    QTest::newRow("8") << 8 << "NAT Type: No NAT, public IP, symmetric UDP firewall";
    QTest::newRow("9 stays") << 9 << "Detecting... Please wait.";
    QTest::newRow("-1 stays") << -1 << "Detecting... Please wait.";
}

void TstLoginCloudDevice::natTexts()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    // Puts the line and the button in the state a running detection leaves them in.
    natLine()->setText(QStringLiteral("Detecting... Please wait."));
    detectButton()->setEnabled(false);
    m_dlg->OnSetNatType(value);
    QCOMPARE(natLine()->text(), text);
    // Every value, including those that leave the text unchanged, enables the button again.
    QVERIFY(detectButton()->isEnabled());
}

void TstLoginCloudDevice::natDetection_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("forced");
    QTest::addColumn<QString>("text");
    // Area 0 yields the port restricted cone type (value 6) and area 1 the full cone type (value
    // 4); a forced 5042 error on area 1 shows "Failed".
    QTest::newRow("china") << 0 << 0 << "NAT Type: Port restricted cone NAT";
    QTest::newRow("international") << 1 << 0 << "NAT Type: Full cone NAT";
    QTest::newRow("failure") << 1 << 5042 << "Failed";
}

void TstLoginCloudDevice::natDetection()
{
    QFETCH(int, area);
    QFETCH(int, forced);
    QFETCH(QString, text);
    if (forced)
        SvcTest::FailNext("GetNatType", forced);
    m_dlg->SetServiceArea(area);
    detectButton()->click();
    // Right after the click, the line shows the detecting text and the button stays disabled until
    // the result arrives, which QTRY_COMPARE waits for.
    QCOMPARE(natLine()->text(), QStringLiteral("Detecting... Please wait."));
    QVERIFY(!natLine()->isHidden());
    QVERIFY(!detectButton()->isEnabled());
    QTRY_COMPARE(natLine()->text(), text);
    QVERIFY(detectButton()->isEnabled());
    // The service area reaches GetNatType as its decimal string, e.g. 1 as "1".
    QCOMPARE(LastArgs("GetNatType"), std::to_string(area));
}

} // namespace shell_tst_login_cloud_device

OMNILO_TEST_MAIN(shell_tst_login_cloud_device::TstLoginCloudDevice)
#include "tst_login_cloud_device.moc"
