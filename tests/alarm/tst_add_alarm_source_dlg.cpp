// The sources a linkage may drive: ticked cameras stay cameras, sources in the table and
// devices that cannot be linked are not offered.
#include "alarm/add_alarm_source_dlg.h"
#include "alarm/alarm_cfg_camera_panel.h"
#include "alarm/alarm_cfg_device_panel.h"
#include "tree/tree_node_type.h"

#include "../tree/panel_probe.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace alarm_tst_add_alarm_source_dlg {

namespace {
// Recorder device whose channels 1 and 2 appear among the cameras.
const DEV_ID kNvr = 2;

// Linear search, because the panels return their ids as std::list.
bool holds(const std::list<long long>& ids, long long id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

class TestAddAlarmSourceDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tickedSourcesEachOnce_data();
    void tickedSourcesEachOnce();
    void offersOnlyLinkableSourcesNotInTheTable();
    void nothingTickedStaysOpen();

private:
    void open(QList<qlonglong> existing);

    // The dialog owns both panels. m_devices and m_cameras are child pointers found in open and
    // are valid only until m_dlg is reset.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<AddAlarmSourceDlg> m_dlg;
    AlarmCfgDevicePanel* m_devices = nullptr;
    AlarmCfgCameraPanel* m_cameras = nullptr;
};

void TestAddAlarmSourceDlg::init()
{
    TestSupport::FreshSite();
    m_messages.reset(new MessageProbe);
}

void TestAddAlarmSourceDlg::cleanup()
{
    m_dlg.reset();
    m_messages.reset();
}

void TestAddAlarmSourceDlg::open(QList<qlonglong> existing)
{
    // The ids already in the table go to the dialog, and the panels are then found by object name.
    m_dlg.reset(new AddAlarmSourceDlg(existing, nullptr));
    m_devices = m_dlg->findChild<AlarmCfgDevicePanel*>(QStringLiteral("oDevicePanel"));
    m_cameras = m_dlg->findChild<AlarmCfgCameraPanel*>(QStringLiteral("oGroupPanel"));
    QVERIFY(m_devices && m_cameras);
}

void TestAddAlarmSourceDlg::tickedSourcesEachOnce_data()
{
    QTest::addColumn<QList<qlonglong>>("cameras");
    QTest::addColumn<QList<qlonglong>>("devices");
    QTest::addColumn<QList<qlonglong>>("ids");
    // Device 1 ticked both as a camera and as a device yields id 1 only once. For the recorder,
    // the cameras come first and then the device.
    QTest::newRow("one-channel camera with its device")
        << QList<qlonglong>{1} << QList<qlonglong>{1} << QList<qlonglong>{1};
    const qlonglong a = MakeChannelId(kNvr, 1);
    const qlonglong b = MakeChannelId(kNvr, 2);
    QTest::newRow("two cameras of a recorder with the recorder")
        << QList<qlonglong>{a, b} << QList<qlonglong>{kNvr} << QList<qlonglong>{a, b, kNvr};
}

void TestAddAlarmSourceDlg::tickedSourcesEachOnce()
{
    QFETCH(QList<qlonglong>, cameras);
    QFETCH(QList<qlonglong>, devices);
    open({});
    m_cameras->SetCheckedIds(cameras, TREE_NODE_VIDEO, true);
    m_devices->SetCheckedIds(devices, TREE_NODE_DEVICE, true);
    // The list starts with 42, and none of the expected lists contain it, so GetSelectedIds
    // replaces the list's contents rather than appending to them.
    QList<qlonglong> ids{42};
    m_dlg->GetSelectedIds(ids);
    QTEST(ids, "ids");
}

void TestAddAlarmSourceDlg::offersOnlyLinkableSourcesNotInTheTable()
{
    const qlonglong tableCamera = MakeChannelId(3, 4);
    // Device 1 and camera (3,4) are already in the table, so neither panel offers them. Camera
    // (3,5) of the same device still appears.
    open({1, tableCamera});
    std::list<long long> devices;
    m_devices->getDeviceIdList(devices);
    std::list<long long> cameras;
    m_cameras->getChannelIdList(cameras);
    QVERIFY(holds(devices, kNvr));
    QVERIFY(holds(cameras, MakeChannelId(3, 5)));
    QVERIFY(!holds(cameras, tableCamera));
    QVERIFY(!holds(devices, 1)); // in the table, with its camera
    QVERIFY(!holds(cameras, 1));
    QVERIFY(!holds(devices, 11)); // offline
    QVERIFY(!holds(devices, 29)); // type 2
    // No camera of device 25 or device 4 is offered. A failure prints the offending channel id.
    for (long long id : cameras)
        QVERIFY2(DevIdOfChannel(id) != 25 && DevIdOfChannel(id) != 4, qPrintable(QString::number(id)));
}

void TestAddAlarmSourceDlg::nothingTickedStaysOpen()
{
    open({});
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Select Camera/Device to Link"));
    m_dlg->show();
    // Drops any messages raised while showing, so the next check sees only what OK causes.
    m_messages->Take();
    m_dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    // With nothing ticked, OK shows the typed prompt and the dialog stays open. Once the recorder
    // is ticked, the same click accepts the dialog.
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please select at least one record.")});
    QVERIFY(m_dlg->isVisible());
    m_devices->SetCheckedIds({kNvr}, TREE_NODE_DEVICE, true);
    m_dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
}

} // namespace alarm_tst_add_alarm_source_dlg

OMNILO_TEST_MAIN(alarm_tst_add_alarm_source_dlg::TestAddAlarmSourceDlg)
#include "tst_add_alarm_source_dlg.moc"
