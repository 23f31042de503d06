/*
 * Tests the alarm configuration's Copy To dialog, which shows either a device tree or a camera
 * tree, both with check boxes. Each test gets a fresh site and dialog, finds both panels by object
 * name, ticks ids through SetCheckedIds, and reads the outcome through GetSelectedIds or the
 * dialog's OK button. The checks require that only the tree the mode shows counts, that the id
 * given to SetSourceId is left out, and that OK with nothing left to copy keeps the dialog open
 * with a message while one real pick accepts it.
 */
#include "alarm/alarm_cfg_camera_panel.h"
#include "alarm/alarm_cfg_device_panel.h"
#include "alarm/copy_alarm_cfg_dlg.h"
#include "tree/treemodel.h"

#include "../tree/panel_probe.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

namespace alarm_tst_copy_alarm_cfg_dlg {

namespace {
// Device id 2, used both as the source in device mode and as the device part of channel ids.
const DEV_ID kNvr = 2;
// The message expected whenever OK finds no target to copy to.
const QString kNoPick = QStringLiteral("0: Please select at least one record.");
} // namespace

// The alarm configuration's "Copy To": check boxes pick the targets of the shown tree.
class TestCopyAlarmCfgDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void cameraModeReturnsCheckedCamerasWithoutTheSource();
    void deviceModeReturnsCheckedDevicesWithoutTheSource();
    void okWithoutAPickStaysOpen_data();
    void okWithoutAPickStaysOpen();
    void okWithAPickAccepts();

private:
    void check(DevicePanel* panel, const QList<qlonglong>& ids, int type);
    void clickOk();

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<CopyAlarmCfgDlg> m_dlg;
    // Both panels belong to the dialog and are looked up in init; they are invalid once cleanup
    // resets m_dlg.
    AlarmCfgDevicePanel* m_devices = nullptr;
    AlarmCfgCameraPanel* m_cameras = nullptr;
};

void TestCopyAlarmCfgDlg::init()
{
    TestSupport::FreshSite();
    m_messages.reset(new MessageProbe);
    m_dlg.reset(new CopyAlarmCfgDlg);
    m_devices = m_dlg->findChild<AlarmCfgDevicePanel*>(QStringLiteral("oDevicePanel"));
    // The camera tree is found under the name oGroupPanel.
    m_cameras = m_dlg->findChild<AlarmCfgCameraPanel*>(QStringLiteral("oGroupPanel"));
    // A missing panel fails the test function before any test body runs.
    QVERIFY(m_devices && m_cameras);
}

void TestCopyAlarmCfgDlg::cleanup()
{
    m_dlg.reset();
    m_messages.reset();
}

void TestCopyAlarmCfgDlg::check(DevicePanel* panel, const QList<qlonglong>& ids, int type)
{
    // Ticks every node of the given type whose id is in ids.
    panel->SetCheckedIds(ids, type, true);
}

void TestCopyAlarmCfgDlg::clickOk()
{
    // OK is the button named btnPublic; form() checks that no btnOk exists.
    QPushButton* ok = m_dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"));
    QVERIFY(ok);
    ok->click();
}

void TestCopyAlarmCfgDlg::form()
{
    QCOMPARE(m_dlg->objectName(), QStringLiteral("CopyAlarmCfgDlg"));
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Copy To"));
    QVERIFY(m_dlg->findChild<QPushButton*>(QStringLiteral("btnCancel")));
    QVERIFY(!m_dlg->findChild<QPushButton*>(QStringLiteral("btnOk")));
    // The dialog's trees have check boxes; the alarm page's own panels do not.
    QVERIFY(m_devices->GetModel()->IsCheckable());
    QVERIFY(m_cameras->GetModel()->IsCheckable());
    // A stand-alone panel of the same class has no check boxes, so the dialog adds them to its own
    // trees.
    QVERIFY(!AlarmCfgDevicePanel().GetModel()->IsCheckable());
    // Device mode shows the device tree and hides the camera tree; camera mode does the reverse.
    m_dlg->SetDeviceMode(true);
    QVERIFY(!m_devices->isHidden());
    QVERIFY(m_cameras->isHidden());
    m_dlg->SetDeviceMode(false);
    QVERIFY(m_devices->isHidden());
    QVERIFY(!m_cameras->isHidden());
}

void TestCopyAlarmCfgDlg::cameraModeReturnsCheckedCamerasWithoutTheSource()
{
    const qlonglong source = MakeChannelId(kNvr, 0);
    const qlonglong high = MakeChannelId(kNvr, 1); // above 2^32, also in a logic group
    const qlonglong other = MakeChannelId(1, 0);
    m_dlg->SetDeviceMode(false);
    m_dlg->SetSourceId(source);
    check(m_cameras, {source, high, other}, TREE_NODE_VIDEO);
    check(m_devices, {1, 3}, TREE_NODE_DEVICE); // the hidden tree does not count
    // Starts with 42 to show that GetSelectedIds replaces the list rather than appending to it.
    // The source is dropped, and the expected order differs from the ticking order.
    QList<qlonglong> ids{42};
    m_dlg->GetSelectedIds(ids);
    QCOMPARE(ids, (QList<qlonglong>{other, high}));
    // high exceeds 2^32, so selected ids keep all 64 bits.
    QVERIFY(high > (1LL << 32));
}

void TestCopyAlarmCfgDlg::deviceModeReturnsCheckedDevicesWithoutTheSource()
{
    m_dlg->SetDeviceMode(true);
    m_dlg->SetSourceId(kNvr);
    // Ticking {3, kNvr, 1} yields {1, 3}: the source is removed and the camera ticked in the
    // hidden tree is ignored.
    check(m_devices, {3, kNvr, 1}, TREE_NODE_DEVICE);
    check(m_cameras, {MakeChannelId(1, 0)}, TREE_NODE_VIDEO);
    QList<qlonglong> ids;
    m_dlg->GetSelectedIds(ids);
    QCOMPARE(ids, (QList<qlonglong>{1, 3}));
}

void TestCopyAlarmCfgDlg::okWithoutAPickStaysOpen_data()
{
    QTest::addColumn<bool>("deviceMode");
    QTest::addColumn<QList<qlonglong>>("devices");
    QTest::addColumn<QList<qlonglong>>("cameras");
    QTest::newRow("nothing checked") << false << QList<qlonglong>{} << QList<qlonglong>{};
    // In camera mode, the only ticked camera has the id given as source.
    QTest::newRow("only the source") << false << QList<qlonglong>{} << QList<qlonglong>{kNvr};
    QTest::newRow("only the other tree, camera mode")
        << false << QList<qlonglong>{1} << QList<qlonglong>{};
    // In device mode, only the hidden camera tree has a tick.
    QTest::newRow("only the other tree, device mode")
        << true << QList<qlonglong>{} << QList<qlonglong>{MakeChannelId(1, 0)};
}

void TestCopyAlarmCfgDlg::okWithoutAPickStaysOpen()
{
    QFETCH(bool, deviceMode);
    QFETCH(QList<qlonglong>, devices);
    QFETCH(QList<qlonglong>, cameras);
    m_dlg->SetDeviceMode(deviceMode);
    m_dlg->SetSourceId(kNvr);
    check(m_devices, devices, TREE_NODE_DEVICE);
    check(m_cameras, cameras, TREE_NODE_VIDEO);
    // Drains earlier messages, so exactly one new message is compared.
    m_messages->Take();
    // Shown first, so isVisible tells whether OK closed it.
    m_dlg->show();
    clickOk();
    QVERIFY(m_dlg->isVisible());
    // Result stays 0 because the dialog was neither accepted nor rejected.
    QCOMPARE(m_dlg->result(), 0);
    QCOMPARE(m_messages->TakeTyped(), QStringList{kNoPick});
}

void TestCopyAlarmCfgDlg::okWithAPickAccepts()
{
    m_dlg->SetDeviceMode(true);
    m_dlg->SetSourceId(kNvr);
    check(m_devices, {1}, TREE_NODE_DEVICE);
    m_messages->Take();
    m_dlg->show();
    clickOk();
    // A real pick closes the dialog as Accepted without any message.
    QVERIFY(!m_dlg->isVisible());
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    QVERIFY(m_messages->Take().isEmpty());

    // Reopened after the accept, Cancel leaves Rejected as the result.
    m_dlg->show();
    QPushButton* cancel = m_dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"));
    cancel->click();
    QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
}

} // namespace alarm_tst_copy_alarm_cfg_dlg

OMNILO_TEST_MAIN(alarm_tst_copy_alarm_cfg_dlg::TestCopyAlarmCfgDlg)
#include "tst_copy_alarm_cfg_dlg.moc"
