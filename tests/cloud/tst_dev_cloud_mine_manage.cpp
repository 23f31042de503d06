// Every own cloud device in the details dialog: the add limit, the managed limit and a
// failing manage request.
#include "cloud/cloud_dev_manage_model_ex.h"
#include "cloud/dev_cloud_detail.h"
#include "cloud/dev_cloud_info.h"
#include "cloud/dev_cloud_mine_manage.h"
#include "cloud/dev_cloud_share_info.h"
#include "cloud/dev_cloud_share_list.h"
#include "common/txt_err_code.h"

#include "dialog_driver.h"
#include "event_helpers.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace cloud_tst_dev_cloud_mine_manage {

namespace {

// Returns the service manager singleton, which every test here uses for the cloud login and for
// reading device lists back.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The account whose own device count open() sets before logging in to the cloud with it.
const char kAccount[] = "demo@omnilo.cloud";

} // namespace

// Each test starts on a fresh fixture site with the client logged in and a new MessageProbe;
// list() dereferences m_detail, so a test must call open() before touching the list.
class TstDevCloudMineManage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The site is reset before the login, so every test begins from the same fixture data.
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
        m_messages.reset(new MessageProbe);
    }
    // The dialog is destroyed before the probe, the reverse of the order in which init and open
    // create them.
    void cleanup()
    {
        m_detail.reset();
        m_messages.reset();
    }

    void addStopsAtTheAccountLimit_data();
    void addStopsAtTheAccountLimit();
    void manageStopsAtTheManagedLimit();
    void failingManageShowsItsText();
    void stateFilterSurvivesUpdates();
    void shareIsStoredAndListed();

private:
    // The own device count is set before the cloud login and before the dialog is built, so the
    // first RefreshDevList already reads that many devices.
    void open(int devices)
    {
        QVERIFY(SvcTest::SetCloudOwnDevices(kAccount, devices));
        QCOMPARE(svc()->MyCloudLogin(kAccount, "Cloud1234"), 0);
        m_detail.reset(new DevCloudDetail(nullptr));
        m_detail->RefreshDevList();
    }
    DevCloudMineManage* list() { return m_detail->mineList(); }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevCloudDetail> m_detail;
};

// Rows on each side of the add limit: with 1023 own devices the add dialog still opens, and with
// 1024 it is refused with a message.
void TstDevCloudMineManage::addStopsAtTheAccountLimit_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("opens");
    QTest::newRow("1,023") << 1023 << true;
    QTest::newRow("1,024") << 1024 << false;
}

void TstDevCloudMineManage::addStopsAtTheAccountLimit()
{
    QFETCH(int, devices);
    QFETCH(bool, opens);
    open(devices);
    bool opened = false;
    // The handler rejects the dialog so that the modal add call returns; opened becomes true only
    // if a DevCloudInfo was actually shown.
    DialogDriver::OnNext<DevCloudInfo>([&opened](DevCloudInfo* d) {
        opened = true;
        d->reject();
    }, opens ? 200 : 0);
    list()->on_oAddBtn_clicked();
    QCOMPARE(opened, opens);
    // When the add is refused, exactly one message is shown; when it opens, none is.
    QCOMPARE(m_messages->Take(),
             opens ? QStringList()
                   : QStringList{QStringLiteral("The number of cloud devices reached the upper limit.")});
}

// After UpdateDevList is given 60, five ticked devices are refused and four are accepted.
void TstDevCloudMineManage::manageStopsAtTheManagedLimit()
{
    open(70);
    std::list<CDeviceBean> own;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, own), 0);
    list()->UpdateDevList(own, 60, false);
    QList<QList<qint64>> emitted;
    connect(list(), &DevCloudMineManage::devManage_sig, this,
            [&emitted](const std::list<DEV_ID>& ids, bool) {
                emitted << QList<qint64>(ids.begin(), ids.end());
            });
    // Ticks the five ids 800001 to 800005.
    for (qint64 id = 800001; id <= 800005; ++id)
        list()->model()->ticks().tick(id);
    list()->on_oBatchManageBtn_clicked();
    // The refused attempt leaves all five ticks in place and emits nothing.
    QCOMPARE(m_messages->Take(),
             QStringList{QStringLiteral("The number of managed cloud devices reached the upper limit.")});
    QCOMPARE(list()->model()->ticks().size(), 5);
    QVERIFY(emitted.isEmpty());
    // Removing one tick leaves four, which passes the same check.
    list()->model()->ticks().untick(800005);
    list()->on_oBatchManageBtn_clicked();
    // The signal carries the four ids in tick order, and the ticks are cleared once the signal is
    // sent.
    QCOMPARE(emitted, (QList<QList<qint64>>{{800001, 800002, 800003, 800004}}));
    QCOMPARE(list()->model()->ticks().size(), 0);
    // The manage request finishes asynchronously, so the test waits for the dialog to leave its
    // busy state before it counts the managed own devices.
    QTRY_VERIFY(!m_detail->IsBusy());
    std::list<CDeviceBean> managed;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN_MANAGED, managed), 0);
    QCOMPARE(int(managed.size()), 4);
}

void TstDevCloudMineManage::failingManageShowsItsText()
{
    open(3);
    // Makes the next DevUpdateManageState call fail with code 19; the shown text must be the one
    // TxtErrCode gives for that code.
    SvcTest::FailNext("DevUpdateManageState", 19);
    list()->model()->ticks().tick(800001);
    list()->on_oBatchManageBtn_clicked();
    QTRY_VERIFY(!m_detail->IsBusy());
    // The failure is reported after the busy state ends, so the test polls until a message
    // arrives.
    QTRY_VERIFY(!m_messages->texts.isEmpty());
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(19)});
}

void TstDevCloudMineManage::stateFilterSurvivesUpdates()
{
    open(3);
    // Device 800002 (row 1) gets status 4; filter index 2 then shows only that row and hides rows
    // 0 and 2.
    QVERIFY(SvcTest::SetCloudDeviceStatus(800002, 4));
    list()->RefreshDevList();
    auto* filter = list()->findChild<QComboBox*>(QStringLiteral("filterBox"));
    filter->setCurrentIndex(2);
    auto* view = list()->findChild<QTableView*>(QStringLiteral("oTableView"));
    QVERIFY(view->isRowHidden(0) && !view->isRowHidden(1) && view->isRowHidden(2));
    std::list<CDeviceBean> own;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, own), 0);
    // Feeding the list fresh data must keep the chosen filter applied, not reset it to showing
    // every row.
    list()->UpdateDevList(own, 0, false);
    QVERIFY(view->isRowHidden(0) && !view->isRowHidden(1));
    filter->setCurrentIndex(0);
    // Index 0 shows every row again.
    QVERIFY(!view->isRowHidden(0) && !view->isRowHidden(1) && !view->isRowHidden(2));
}

void TstDevCloudMineManage::shareIsStoredAndListed()
{
    // "Device Details", a ticked device, "Share", another account, OK.
    open(3);
    std::list<CDeviceBean> own;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, own), 0);
    list()->UpdateDevList(own, 0, false);
    list()->model()->ticks().tick(800002);
    bool accepted = false;
    // The handler types a partner account and clicks the visible OK; it rejects only when OK did
    // not accept, so the modal call always returns.
    DialogDriver::OnNext<DevCloudShareInfo>([&accepted](DevCloudShareInfo* d) {
        d->findChild<QLineEdit*>(QStringLiteral("oSharedToEdit"))
            ->setText(QStringLiteral("partner@omnilo.cloud"));
        // The visible OK, as the operator clicks it.
        d->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        accepted = d->result() == QDialog::Accepted;
        if (!accepted)
            d->reject();
    });
    list()->on_oShareBtn_clicked();
    // An empty message list means the share went through without an error.
    QCOMPARE(m_messages->Take(), QStringList());
    QVERIFY(accepted);
    std::list<CShareDevInfo> shares;
    QCOMPARE(svc()->MyCloudGetShareList(shares), 0);
    // The permission combo is left untouched, so the stored record must carry "Live View".
    QVERIFY(std::any_of(shares.begin(), shares.end(), [](const CShareDevInfo& s) {
        return s.sharedTo == "partner@omnilo.cloud" && s.permission == "Live View";
    }));
    // "Sharing Records" lists it.
    DevCloudShareList records(nullptr);
    records.loadShareList();
    // Every cell of the first table is searched, so the check does not depend on which column
    // holds the account.
    auto* table = records.findChild<QTableWidget*>();
    QStringList sharedTo;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->item(row, column))
                sharedTo << table->item(row, column)->text();
        }
    }
    QVERIFY(sharedTo.contains(QStringLiteral("partner@omnilo.cloud")));
}

} // namespace cloud_tst_dev_cloud_mine_manage

OMNILO_TEST_MAIN(cloud_tst_dev_cloud_mine_manage::TstDevCloudMineManage)
#include "tst_dev_cloud_mine_manage.moc"
