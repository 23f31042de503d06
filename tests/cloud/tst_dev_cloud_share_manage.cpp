// Every device shared with the cloud account, in the details dialog: cancelling one share,
// the state filter, the menu and the managed limit with the own devices.
#include "cloud/cloud_share_dev_manage_model_ex.h"
#include "cloud/dev_cloud_detail.h"
#include "cloud/dev_cloud_share_manage.h"
#include "common/txt_err_code.h"

#include "dialog_driver.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace cloud_tst_dev_cloud_share_manage {

namespace {

// Returns the service manager singleton used for the login and the shared device list.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The partner shares five devices with the demo account in init.
const char kDemo[] = "demo@omnilo.cloud";
const char kPartner[] = "partner@omnilo.cloud";

} // namespace

// Each test starts with five devices shared to the logged-in demo account, already loaded into the
// details dialog's share list.
class TstDevCloudShareManage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
        m_messages.reset(new MessageProbe);
        QVERIFY(SvcTest::SetCloudSharedDevices(kPartner, kDemo, 5));
        QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
        m_detail.reset(new DevCloudDetail(nullptr));
        m_detail->RefreshDevList();
    }
    void cleanup()
    {
        m_detail.reset();
        m_messages.reset();
    }

    void cancelSharingNeedsOneDevice();
    void cancelSharingReloadsOrReports();
    void onlineFilterSurvivesRefreshes();
    void menuOnlyForAnOnlineStatus_data();
    void menuOnlyForAnOnlineStatus();
    void managedLimitCountsOwnAndShared();

private:
    // Both helpers rely on m_detail, which init creates; label() reads the count label of the
    // share list.
    DevCloudShareManage* list() { return m_detail->shareList(); }
    QString label() { return list()->findChild<QLabel*>(QStringLiteral("lblNum"))->text(); }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevCloudDetail> m_detail;
};

// With two devices ticked, cancelling is refused with a prompt and no unshare call is made, so
// exactly one tick is required.
void TstDevCloudShareManage::cancelSharingNeedsOneDevice()
{
    list()->model()->ticks().tick(900001);
    list()->model()->ticks().tick(900002);
    SvcTest::ClearCalls();
    list()->on_oCancelShareBtn_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select a device.")});
    QCOMPARE(SvcTest::CountCalls("MyCloudUnShareDevice"), 0);
}

void TstDevCloudShareManage::cancelSharingReloadsOrReports()
{
    list()->model()->ticks().tick(900002);
    // The first unshare fails with code 1001: its error text is shown, the tick stays and all five
    // devices remain. The retry succeeds, the list and label drop to four, and the ticks are
    // cleared.
    SvcTest::FailNext("MyCloudUnShareDevice", 1001);
    DialogDriver::Answer(true);
    list()->on_oCancelShareBtn_clicked();
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(1001)});
    QVERIFY(list()->model()->ticks().contains(900002));
    QCOMPARE(list()->devices().size(), 5);
    DialogDriver::Answer(true);
    list()->on_oCancelShareBtn_clicked();
    QVERIFY(m_messages->Take().isEmpty());
    QCOMPARE(list()->devices().size(), 4);
    QCOMPARE(label(), QStringLiteral("Shared Cloud Device(4)"));
    QCOMPARE(list()->model()->ticks().size(), 0);
}

void TstDevCloudShareManage::onlineFilterSurvivesRefreshes()
{
    // Device 900003 (row 2) gets status 4; filter index 1 then hides row 2 and shows row 0.
    QVERIFY(SvcTest::SetCloudDeviceStatus(900003, 4));
    list()->RefreshDevList();
    auto* filter = list()->findChild<QComboBox*>(QStringLiteral("filterBox"));
    auto* view = list()->findChild<QTableView*>(QStringLiteral("oTableView"));
    filter->setCurrentIndex(1);
    QVERIFY(!view->isRowHidden(0) && view->isRowHidden(2));
    list()->RefreshDevList();
    QVERIFY(!view->isRowHidden(0) && view->isRowHidden(2));
    std::list<CDeviceBean> shared;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED, shared), 0);
    // The filter must still apply after both a refresh and a direct update, while the label keeps
    // counting all five, because the filter only hides rows.
    list()->UpdateDevList(shared, 0, false);
    QVERIFY(!view->isRowHidden(0) && view->isRowHidden(2));
    QCOMPARE(label(), QStringLiteral("Shared Cloud Device(5)"));
    filter->setCurrentIndex(0);
    QVERIFY(!view->isRowHidden(2));
}

// Both rows set the online flag and both show "Online" in column 7, yet only status 5095 opens the
// menu; 5023 does not.
void TstDevCloudShareManage::menuOnlyForAnOnlineStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("online");
    QTest::addColumn<bool>("menu");
    QTest::newRow("5095") << 5095 << 1 << true;
    QTest::newRow("only the flag online") << 5023 << 1 << false;
}

void TstDevCloudShareManage::menuOnlyForAnOnlineStatus()
{
    QFETCH(int, status);
    QFETCH(int, online);
    QFETCH(bool, menu);
    CDeviceBean d;
    d.id = 900001;
    d.status = status;
    d.online = online;
    list()->UpdateDevList({d}, 0, false);
    auto* view = list()->findChild<QTableView*>(QStringLiteral("oTableView"));
    view->setCurrentIndex(list()->model()->index(0, 2));
    QCOMPARE(list()->model()->data(list()->model()->index(0, 7), Qt::DisplayRole).toString(),
             QStringLiteral("Online"));
    // The flag lives in a shared_ptr captured by value, so the handler holds no reference into
    // this stack frame.
    auto opened = std::make_shared<bool>(false);
    DialogDriver::OnNext<QMenu>([opened](QMenu* m) {
        *opened = true;
        m->close();
    });
    // The menu runs modally: when none opens, the call returns at once.
    list()->show_ViewContextMenu(QPoint(5, 5));
    QCOMPARE(*opened, menu);
}

// With 60 passed to UpdateDevList, ticking five shared devices is refused and ticking four is
// accepted, the same trace as for own devices; the four ids are emitted in tick order and the
// ticks are cleared.
void TstDevCloudShareManage::managedLimitCountsOwnAndShared()
{
    QList<QList<qint64>> emitted;
    connect(list(), &DevCloudShareManage::devManage_sig, this,
            [&emitted](const std::list<DEV_ID>& ids, bool) {
                emitted << QList<qint64>(ids.begin(), ids.end());
            });
    std::list<CDeviceBean> shared;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED, shared), 0);
    list()->UpdateDevList(shared, 60, false);
    for (qint64 id = 900001; id <= 900005; ++id)
        list()->model()->ticks().tick(id);
    list()->on_oBatchManageBtn_clicked();
    QCOMPARE(m_messages->Take(),
             QStringList{QStringLiteral("The number of managed cloud devices reached the upper limit.")});
    QCOMPARE(list()->model()->ticks().size(), 5);
    QVERIFY(emitted.isEmpty());
    list()->model()->ticks().untick(900005);
    list()->on_oBatchManageBtn_clicked();
    QCOMPARE(emitted, (QList<QList<qint64>>{{900001, 900002, 900003, 900004}}));
    QCOMPARE(list()->model()->ticks().size(), 0);
    // The manage request finishes asynchronously, so the test waits until the dialog is no longer
    // busy before it ends.
    QTRY_VERIFY(!m_detail->IsBusy());
}

} // namespace cloud_tst_dev_cloud_share_manage

OMNILO_TEST_MAIN(cloud_tst_dev_cloud_share_manage::TstDevCloudShareManage)
#include "tst_dev_cloud_share_manage.moc"
