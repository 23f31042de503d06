/*
 * Checks the two alarm source tree panels built over the demo site: the device panel keeps only
 * devices that pass the device alarm predicate, and the camera panel keeps only cameras that pass
 * the camera predicate, under organisations, groups and devices. Each test starts from a fresh
 * site with new panels made in init, while a message probe records the messages shown. The helpers
 * walk every item of a panel's TreeModel and pick nodes by id and node type, so ids shared by an
 * organisation and a device stay apart. Further tests cover id lists, filters with check boxes,
 * click signals, a failed channel query and the two free predicates.
 */
#include "alarm/alarm_cfg_camera_panel.h"
#include "alarm/alarm_cfg_device_panel.h"
#include "common/txt_err_code.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include "../tree/panel_probe.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "test_support.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace alarm_tst_alarm_cfg_panels {

namespace {

// Device ids from the demo site that several tests share; kNvr owns the channels most camera
// checks use.
const DEV_ID kNvr = 2;
const DEV_ID kThermal = 30; // cameras without alarm linkage
const DEV_ID kCloudCamera = 27;

// Walks every item GetAllItems returns and keeps the id of each one whose node type shares a bit
// with typeMask, in walk order, so a node that appears twice gives its id twice.
QList<qlonglong> nodeIds(const TreeModel* model, int typeMask)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    QList<qlonglong> ids;
    for (const TreeItem* item : qAsConst(all)) {
        if (item->bean.nodeType & typeMask)
            ids << item->bean.IdValue();
    }
    return ids;
}

// Returns the first item whose id and exact node type both match, or nullptr; the type must match
// because an organisation and a device can share an id, as 2 and 4 do below.
const TreeItem* node(const TreeModel* model, qlonglong id, int type)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    for (const TreeItem* item : qAsConst(all)) {
        if (item->bean.IdValue() == id && item->bean.nodeType == type)
            return item;
    }
    return nullptr;
}

// The result code of DevGetElement is not checked, so the bean holds whatever the call left in it.
CDeviceBean device(DEV_ID id)
{
    CDeviceBean d;
    CServiceManager::GetInstance()->DevGetElement(id, d);
    return d;
}

} // namespace

// The alarm source panels over the demo site.
class TestAlarmCfgPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deviceTreeListsAlarmCapableDevicesOnly();
    void cameraTreeListsAlarmCapableCamerasOnly();
    void idListsCoverTheWholeTree();
    void filterAndCheckBoxes();
    void clicksReportTheSource_data();
    void clicksReportTheSource();
    void failedChannelQueryShowsItsError();
    void freePredicates_data();
    void freePredicates();

private:
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<AlarmCfgDevicePanel> m_devices;
    std::unique_ptr<AlarmCfgCameraPanel> m_cameras;
};

void TestAlarmCfgPanels::initTestCase()
{
    // QSignalSpy can only store the select_chn arguments in clicksReportTheSource once these id
    // types are registered.
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

void TestAlarmCfgPanels::init()
{
    // The panels build their trees when they are constructed, as the tests read the models with no
    // further call, so the site is reset before they are created.
    TestSupport::FreshSite();
    m_messages.reset(new MessageProbe);
    m_devices.reset(new AlarmCfgDevicePanel);
    m_cameras.reset(new AlarmCfgCameraPanel);
}

void TestAlarmCfgPanels::cleanup()
{
    // Teardown runs in reverse order of creation, so the message probe goes last, after both
    // panels.
    m_devices.reset();
    m_cameras.reset();
    m_messages.reset();
}

void TestAlarmCfgPanels::deviceTreeListsAlarmCapableDevicesOnly()
{
    const TreeModel* model = m_devices->GetModel();
    QVERIFY(!model->IsCheckable());
    // Devices with device alarm linkage and class 0, in tree order; the door controller has
    // the capability but is no encoding device, the alarm host and decoders lack it.
    QCOMPARE(nodeIds(model, TREE_NODE_DEVICE), (QList<qlonglong>{4, 1, 2, 10, 3, 11, 13, 29, 27}));
    // The complement mask matches any node that is not an organisation, group or device, such as a
    // channel, and the device tree must have none.
    QCOMPARE(nodeIds(model, ~(TREE_NODE_ORG | TREE_NODE_GROUP | TREE_NODE_DEVICE)),
             QList<qlonglong>{});
    // A device without channels is a leaf; an organisation of incapable devices is gone.
    QCOMPARE(node(model, 29, TREE_NODE_DEVICE)->childCount(), 0);
    // Ids overlap across node types: 4 is a listed device, yet no organisation 4 is left.
    QVERIFY(!node(model, 4, TREE_NODE_ORG));
    // No counts.
    QCOMPARE(node(model, 2, TREE_NODE_ORG)->bean.name, QStringLiteral("Building A"));
    QCOMPARE(node(model, kNvr, TREE_NODE_DEVICE)->bean.name, QStringLiteral("NVR-32 主楼"));
}

void TestAlarmCfgPanels::cameraTreeListsAlarmCapableCamerasOnly()
{
    const TreeModel* model = m_cameras->GetModel();
    QVERIFY(!model->IsCheckable());
    // Cameras only: the NVR's alarm inputs, outputs and audio are not listed.
    const QList<qlonglong> cameras = nodeIds(model, TREE_NODE_VIDEO);
    // MakeChannelId takes a device id and a zero-based channel index, so index 30 is the 31st
    // channel of kNvr and index 31 is the 32nd.
    QVERIFY(cameras.contains(MakeChannelId(kNvr, 30)));
    QVERIFY(!cameras.contains(MakeChannelId(kNvr, 31))); // lacks the capability
    QCOMPARE(
        nodeIds(model, ~(TREE_NODE_ORG | TREE_NODE_GROUP | TREE_NODE_DEVICE | TREE_NODE_VIDEO)),
        QList<qlonglong>{});
    // The thermal camera's device has no camera left and disappears.
    for (qlonglong id : cameras)
        QVERIFY(DevIdOfChannel(id) != kThermal);
    QVERIFY(!node(model, kThermal, TREE_NODE_DEVICE));
    // The NVR counts the cameras it shows: 31 of 32, 25 of them online.
    QCOMPARE(node(model, kNvr, TREE_NODE_DEVICE)->bean.name, QStringLiteral("NVR-32 主楼(25/31)"));
    // The camera of kCloudCamera carries the cloud overlay icon, and an ordinary channel of kNvr
    // carries no overlay.
    QCOMPARE(node(model, MakeChannelId(kCloudCamera, 1), TREE_NODE_VIDEO)->overlays,
             QStringList{QStringLiteral(":/pic/status/cloud_sign.png")});
    QVERIFY(node(model, MakeChannelId(kNvr, 1), TREE_NODE_VIDEO)->overlays.isEmpty());
}

void TestAlarmCfgPanels::idListsCoverTheWholeTree()
{
    // The list starts with -7, so the check shows that getDeviceIdList appends and does not clear.
    // The "Lobby" filter does not narrow the result, which still holds every device in tree order.
    std::list<qlonglong> devices{-7};
    m_devices->on_Filter(QStringLiteral("Lobby"));
    m_devices->getDeviceIdList(devices);
    QCOMPARE(QList<qlonglong>(devices.begin(), devices.end()),
             (QList<qlonglong>{-7, 4, 1, 2, 10, 3, 11, 13, 29, 27}));

    std::list<qlonglong> cameras;
    m_cameras->on_Filter(QStringLiteral("Lobby"));
    // The camera ids also ignore the filter and come back in the order the model walk gives.
    m_cameras->getChannelIdList(cameras);
    // Every camera node, also one shown twice (the physical tree and a logic group).
    QCOMPARE(QList<qlonglong>(cameras.begin(), cameras.end()),
             nodeIds(m_cameras->GetModel(), TREE_NODE_VIDEO));
    // Channel index 1 of kNvr sits in two places in the tree, so its id is listed twice.
    QCOMPARE(std::count(cameras.begin(), cameras.end(), MakeChannelId(kNvr, 1)), 2L);
}

void TestAlarmCfgPanels::filterAndCheckBoxes()
{
    int filtered = 0;
    // The filter counts its calls, so the test can prove SetTreeModeAndFilter used it. It rejects
    // only kNvr.
    const AlarmDeviceFilter notTheNvr = [&filtered](const CDeviceBean& d) {
        ++filtered;
        return d.id != kNvr;
    };
    // With the first argument true the model becomes checkable; the filter drops kNvr while device
    // 1 stays.
    m_devices->SetTreeModeAndFilter(true, false, false, false, notTheNvr);
    QVERIFY(m_devices->GetModel()->IsCheckable());
    QVERIFY(!node(m_devices->GetModel(), kNvr, TREE_NODE_DEVICE));
    QVERIFY(node(m_devices->GetModel(), 1, TREE_NODE_DEVICE));
    QVERIFY(filtered > 0);

    // The same filter on the camera panel removes every channel whose device is kNvr.
    m_cameras->SetTreeModeAndFilter(true, false, false, false, notTheNvr);
    for (qlonglong id : nodeIds(m_cameras->GetModel(), TREE_NODE_VIDEO))
        QVERIFY(DevIdOfChannel(id) != kNvr);

    // Ticking a box also reports a selection change.
    QSignalSpy selection(m_cameras.get(), &DevicePanel::sel_changed);
    // Channel 0 of device 1 is ticked first, so the setData below is a real change from checked to
    // unchecked, and that change must emit sel_changed.
    m_cameras->SetCheckedIds({MakeChannelId(1, 0)}, TREE_NODE_VIDEO, true);
    const QModelIndex camera = m_cameras->GetModel()->IndexOfItem(
        node(m_cameras->GetModel(), MakeChannelId(1, 0), TREE_NODE_VIDEO));
    m_cameras->GetModel()->setData(camera, Qt::Unchecked, Qt::CheckStateRole);
    QVERIFY(!selection.isEmpty());
}

void TestAlarmCfgPanels::clicksReportTheSource_data()
{
    // Each row names the panel, the node to click and the id select_chn must carry; -1 marks a
    // node that is no source for that panel.
    QTest::addColumn<bool>("cameraPanel");
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<qlonglong>("reported");
    QTest::newRow("device") << false << qlonglong(kNvr) << int(TREE_NODE_DEVICE) << qlonglong(kNvr);
    QTest::newRow("organisation in the device tree") << false << 2LL << int(TREE_NODE_ORG) << -1LL;
    const qlonglong camera = MakeChannelId(kNvr, 3);
    QTest::newRow("camera") << true << camera << int(TREE_NODE_VIDEO) << camera;
    QTest::newRow("device in the camera tree")
        << true << qlonglong(kNvr) << int(TREE_NODE_DEVICE) << -1LL;
    QTest::newRow("group") << true << 11LL << int(TREE_NODE_GROUP) << -1LL;
}

void TestAlarmCfgPanels::clicksReportTheSource()
{
    QFETCH(bool, cameraPanel);
    QFETCH(qlonglong, id);
    QFETCH(int, type);
    QFETCH(qlonglong, reported);
    DevicePanel* panel = cameraPanel ? static_cast<DevicePanel*>(m_cameras.get()) : m_devices.get();
    // The string-based SIGNAL form picks the select_chn signature each panel emits: CHN_ID on the
    // camera panel, DEV_ID on the device panel.
    QSignalSpy spy(panel, cameraPanel ? SIGNAL(select_chn(CHN_ID)) : SIGNAL(select_chn(DEV_ID)));
    QModelIndex index = panel->GetModel()->IndexOfItem(node(panel->GetModel(), id, type));
    QVERIFY(index.isValid());
    panel->onTreeItemLeftClicked(-1, index);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toLongLong(), reported);
    QModelIndex invalid;
    // A click on an invalid index must emit nothing, so the count stays at one.
    panel->onTreeItemLeftClicked(-1, invalid);
    QCOMPARE(spy.size(), 1);
}

void TestAlarmCfgPanels::failedChannelQueryShowsItsError()
{
    // Clears the messages left from set-up, so only the failure's message is compared.
    m_messages->Take();
    // The fault is keyed on an argument string built from kNvr, 0 and CHN_CAP_CAMERA_ALARM, so
    // only that channel query is refused.
    SvcTest::FailFor("DevGetChannelList",
                     QStringLiteral("%1,0,%2").arg(kNvr).arg(CHN_CAP_CAMERA_ALARM).toStdString(),
                     SVC_ERR_DEVICE_OFFLINE);
    // Rebuilding the camera tree with no filter runs the channel query again, and this time it
    // fails for kNvr.
    m_cameras->SetTreeModeAndFilter(false, false, false, false, nullptr);
    QVERIFY(!node(m_cameras->GetModel(), kNvr, TREE_NODE_DEVICE));
    // The NVR's cameras in logic groups stay.
    QVERIFY(node(m_cameras->GetModel(), MakeChannelId(kNvr, 1), TREE_NODE_VIDEO));
    // The error appears exactly once, as a failure message typed 0, with the text TxtErrCode maps
    // to the code.
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: ") +
                         TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DEVICE_OFFLINE)});
}

void TestAlarmCfgPanels::freePredicates_data()
{
    QTest::addColumn<qlonglong>("deviceId");
    QTest::addColumn<int>("channelIndex");
    QTest::addColumn<bool>("deviceCapable");
    QTest::addColumn<bool>("cameraCapable");
    // Each row pairs a device and a zero-based channel index with the expected answer of each
    // predicate. Device 29 has no channels, so its index 0 names no camera.
    QTest::newRow("NVR, camera 1") << 2LL << 0 << true << true;
    QTest::newRow("NVR, camera 32") << 2LL << 31 << true << false;
    QTest::newRow("alarm host") << 7LL << 0 << false << false;
    QTest::newRow("thermal camera") << qlonglong(kThermal) << 0 << false << false;
    QTest::newRow("cloud camera") << qlonglong(kCloudCamera) << 0 << false << false;
    QTest::newRow("device without channels") << 29LL << 0 << true << false;
}

void TestAlarmCfgPanels::freePredicates()
{
    QFETCH(qlonglong, deviceId);
    QFETCH(int, channelIndex);
    QFETCH(bool, deviceCapable);
    QFETCH(bool, cameraCapable);
    // The bean comes from the fresh site, so the predicates see the stored capabilities.
    const CDeviceBean d = device(deviceId);
    QCOMPARE(IsDeviceAlarmCapable(d), deviceCapable);
    QCOMPARE(IsCameraAlarmCapable(channelIndex, d), cameraCapable);
}

} // namespace alarm_tst_alarm_cfg_panels

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
OMNILO_TEST_MAIN(alarm_tst_alarm_cfg_panels::TestAlarmCfgPanels)
#include "tst_alarm_cfg_panels.moc"
