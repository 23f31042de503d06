// The shared cloud devices the client manages, on the cloud device page: status texts, the
// count texts, folding by the tool bar, rename and the cancelling of shares.
#include "cloud/cloud_share_dev_model_ex.h"
#include "cloud/dev_cloud_info.h"
#include "cloud/dev_cloud_share.h"
#include "common/decode_manager_view_ex.h"
#include "common/txt_err_code.h"

#include "dialog_driver.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace cloud_tst_dev_cloud_share {

namespace {

// Returns the service manager singleton used for the cloud login and the device queries.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// kPartner shares devices to kDemo, and the client logs in as kDemo.
const char kDemo[] = "demo@omnilo.cloud";
const char kPartner[] = "partner@omnilo.cloud";

// Builds a device shared by kPartner with the given status and expiry; every such device has the
// name "Shared".
CDeviceBean sharedDevice(qint64 id, int status, int expiry)
{
    CDeviceBean d;
    d.id = id;
    d.name = "Shared";
    d.status = status;
    d.owner = kPartner;
    d.expiry = expiry;
    return d;
}

// Collects the arguments of each recorded MyCloudUnShareDevice call, in the order the calls were
// made.
QStringList unshareCalls()
{
    QStringList calls;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "MyCloudUnShareDevice")
            calls << QString::fromStdString(call.args);
    }
    return calls;
}

} // namespace

// init shares three devices from the partner to the demo account, marks 900001 to 900003 as
// managed, and shows the widget; tests then read cells through the model or drive the widget's
// slots.
class TstDevCloudShare : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
        m_messages.reset(new MessageProbe);
        QVERIFY(SvcTest::SetCloudSharedDevices(kPartner, kDemo, 3));
        QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
        std::list<long long> ids{900001, 900002, 900003};
        // Manage state 1 is applied to all three ids, so they count as added devices.
        QCOMPARE(svc()->DevUpdateManageState(ids, 1), 0);
        m_list.reset(new DevCloudShare(nullptr));
        // The fixed width leaves room for toolBarPressFolds, which presses 300 pixels right of the
        // count label; waiting for the window to be exposed gives the widgets real geometry.
        m_list->resize(900, 300);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    }
    void cleanup()
    {
        m_list.reset();
        m_messages.reset();
    }

    void statusTextsAndColours();
    void sortByValidUntilOrdersTheTexts();
    void countTexts();
    void toolBarPressFolds();
    void editButtonAndDoubleClickRename();
    void cancelSharesOfTickedDevices();

private:
    // For ForegroundRole the colour comes back as its "#rrggbb" name; every other role is
    // converted to a string.
    QString text(int row, int column, int role = Qt::DisplayRole) const
    {
        const QVariant v = m_list->model()->data(m_list->model()->index(row, column), role);
        return role == Qt::ForegroundRole ? v.value<QColor>().name() : v.toString();
    }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevCloudShare> m_list;
};

void TstDevCloudShare::statusTextsAndColours()
{
    // Status 4 is shown as Offline in grey, followed by the error text for code 4, while 5095 is
    // shown as Online with an alarm-binding note in white; column 6 holds the owner.
    m_list->UpdateDevList({sharedDevice(1, 4, 0), sharedDevice(2, 5095, 0)}, false);
    QCOMPARE(text(0, 5),
             QStringLiteral("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrTextNoStop(4)));
    QCOMPARE(text(0, 5, Qt::ForegroundRole), QStringLiteral("#939fb1"));
    QCOMPARE(text(1, 5), QStringLiteral("Online(bind alarm fail)"));
    QCOMPARE(text(1, 5, Qt::ForegroundRole), QStringLiteral("#ffffff"));
    QCOMPARE(text(1, 6), QString::fromLatin1(kPartner));
}

void TstDevCloudShare::sortByValidUntilOrdersTheTexts()
{
    // 2001-09-09 and 2033-05-18: the later time has the smaller text only by value.
    m_list->UpdateDevList({sharedDevice(1, 0, 2000000000), sharedDevice(2, 0, 1000000000),
                           sharedDevice(3, 0, 1500000000)},
                          false);
    // Sorts column 7 ascending with expiries 2000000000, 1000000000 and 1500000000, then requires
    // the displayed strings to be in lexical order, which means the model sorts by the text it
    // shows.
    m_list->model()->sort(7, Qt::AscendingOrder);
    QStringList shown;
    for (int row = 0; row < 3; ++row)
        shown << text(row, 7);
    QStringList sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(shown, sorted);
}

void TstDevCloudShare::countTexts()
{
    // A refresh gives the plain count "(3)"; with the table hidden and the managed list loaded,
    // the label changes to "(Added 3)".
    m_list->RefreshDevList();
    QCOMPARE(m_list->findChild<QLabel*>(QStringLiteral("lblNum"))->text(),
             QStringLiteral("Shared Cloud Device(3)"));
    std::list<CDeviceBean> devices;
    QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED_MANAGED, devices), 0);
    m_list->SetTableVisible(false);
    m_list->UpdateDevList(devices, false);
    QCOMPARE(m_list->findChild<QLabel*>(QStringLiteral("lblNum"))->text(),
             QStringLiteral("Shared Cloud Device(Added 3)"));
}

void TstDevCloudShare::toolBarPressFolds()
{
    // Each click_title toggles the table, so this test can observe which mouse events emit the
    // signal.
    connect(m_list.get(), &DevCloudShare::click_title, this,
            [this] { m_list->SetTableVisible(!m_list->IsTableVisible()); });
    auto* toolBar = m_list->findChild<QFrame*>(QStringLiteral("ToolPanel"));
    auto* label = m_list->findChild<QLabel*>(QStringLiteral("lblNum"));
    // A point 300 pixels right of the label at half the tool bar height, checked to have no child
    // widget, so the press reaches the tool bar itself.
    const QPoint free(label->geometry().right() + 300, toolBar->height() / 2);
    QVERIFY(!toolBar->childAt(free));
    QVERIFY(m_list->IsTableVisible());
    // A press folds the table and the following release does not, so the fold happens on press
    // only.
    QTest::mousePress(toolBar, Qt::LeftButton, Qt::NoModifier, free);
    QVERIFY(!m_list->IsTableVisible());
    QTest::mouseRelease(toolBar, Qt::LeftButton, Qt::NoModifier, free);
    QVERIFY(!m_list->IsTableVisible());
    QTest::mousePress(toolBar, Qt::LeftButton, Qt::NoModifier, free);
    QVERIFY(m_list->IsTableVisible());
    auto* cancel = m_list->findChild<QPushButton*>(QStringLiteral("oCancelManageBtn"));
    // Clicking a button inside the tool bar must not fold the table; whatever message that click
    // shows is taken and thrown away.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(m_list->IsTableVisible());
    m_messages->Take();
}

void TstDevCloudShare::editButtonAndDoubleClickRename()
{
    m_list->RefreshDevList();
    auto* view = m_list->findChild<DecodeManagerViewEx*>(QStringLiteral("oTableView"));
    // Runs twice: pass 0 uses the view's edit signal, and pass 1 double-clicks row 1. Both must
    // open the edit dialog showing "Shared 2"; the ticks are reset before each pass.
    for (int pass = 0; pass < 2; ++pass) {
        m_list->model()->ticks().clear();
        m_list->model()->ticks().tick(900002);
        QString shown;
        DialogDriver::OnNext<DevCloudInfo>([&shown](DevCloudInfo* d) {
            shown = d->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text();
            d->reject();
        });
        if (pass == 0)
            emit view->sigDevEdit();
        else
            m_list->on_oTableView_doubleClicked(m_list->model()->index(1, 1));
        QCOMPARE(shown, QStringLiteral("Shared 2"));
    }
    QVERIFY(m_messages->Take().isEmpty());
}

void TstDevCloudShare::cancelSharesOfTickedDevices()
{
    m_list->RefreshDevList();
    // 900003 is ticked before 900001, and the unshare calls must follow that tick order.
    m_list->model()->ticks().tick(900003);
    m_list->model()->ticks().tick(900001);
    SvcTest::ClearCalls();
    // Only the first unshare fails (code 8) and the second succeeds; the dialog driver answers the
    // confirmation with true.
    SvcTest::FailNext("MyCloudUnShareDevice", 8);
    DialogDriver::Answer(true);
    m_list->on_oCancelShareBtn_clicked();
    QCOMPARE(unshareCalls(), (QStringList{"900003", "900001"}));
    // Both attempts lead to a single list reload, after which the ticks are cleared and one
    // summary message reports the result.
    QCOMPARE(SvcTest::CountCalls("DevGetCloudDeviceList"), 1);
    QCOMPARE(m_list->model()->ticks().size(), 0);
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Result: 1 succeeded, 1 failed.")});
    // The failed one is still shared and managed; the other is gone.
    QCOMPARE(m_list->devices().size(), 2);
}

} // namespace cloud_tst_dev_cloud_share

OMNILO_TEST_MAIN(cloud_tst_dev_cloud_share::TstDevCloudShare)
#include "tst_dev_cloud_share.moc"
