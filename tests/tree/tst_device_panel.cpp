/*
 * Qt Test cases that drive the device panel over the demo site set up by TestSupport and check the
 * tree it builds: organisation and device names with online/total counts, where channels sit,
 * icons and overlays, device and channel filters, keyword filtering, ticks and node buttons. Each
 * test starts from a fresh site and a panel that has asked for a build with ReloadTree(true), so a
 * hidden panel builds only when it is shown or read. Service failures and library events are
 * injected through SvcTest, and the operator messages caught by MessageProbe are compared. Timing
 * tests count and time rebuilds through the probe's buildTimes and clock.
 */
#include "common/search_edit.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "tree/device_panel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"
#include "svc_errors.h"
#include "test_support.h"
#include "test_main.h"
#include "panel_probe.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace tree_tst_device_panel {

using Probe = PanelProbe<DevicePanel>;

// The device panel over the demo site.
class TestDevicePanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void organisationsWithCounts();
    void devicesAndChannels();
    void statusIcons();
    void plainNamesWithoutCounts();
    void filteredOutDevicesPruneTheirOrganisation();
    void keptDeviceNodes();
    void failuresLeaveTheirPartOut();
    void buildsWhenShownOrRead();
    void shownOrReadTheTreeIsTheSame();
    void hiddenTreeFollowsEvents();
    void burstOfEventsGivesOneRebuild();
    void libraryChangeUpdatesCounts();
    void keywordSurvivesRebuildsUntilReset();
    void nodeButtons();
    void checkedChannelsVideoFirst();
    void selectionLookups();

private:
    void showPanel();

    // Collects what the panel reports to the operator; tests call Take() to compare and clear it.
    std::unique_ptr<MessageProbe> m_messages;
    // The panel under test, wrapped so tests can look nodes up by id and type, set filters, and
    // see when each build ran.
    std::unique_ptr<Probe> m_panel;
};

namespace {
const DEV_ID kNvr = 2;        // 32 cameras, alarm in and out, audio, one reserved channel
const DEV_ID kGateCamera = 4; // one camera, offline
const DEV_ID kDoors = 5;      // four doors
const DEV_ID kAdu = 9;        // eight outputs and two encoder channels
const DEV_ID kMiniNvr = 13;   // a recorder with one camera
// Has no channels, so it gets no node unless the probe is told to keep channel-less devices.
const DEV_ID kNoChannels = 29;
// Its channels carry the cloud overlay checked in statusIcons.
const DEV_ID kCloudCamera = 27;
} // namespace

void TestDevicePanel::init()
{
    // Restores the demo site so each test sees the same devices, states and counts, whatever
    // earlier tests changed.
    TestSupport::FreshSite();
    m_messages.reset(new MessageProbe);
    m_panel.reset(new Probe);
    m_panel->resize(300, 600);
    // Hidden, this only marks the tree as due; the first show or read builds it.
    m_panel->ReloadTree(true);
}

void TestDevicePanel::cleanup()
{
    // The panel goes first, while the message probe it reports to still exists.
    m_panel.reset();
    m_messages.reset();
}

// Shown, and the rebuilds of its show events (a top-level window gets two) done.
void TestDevicePanel::showPanel()
{
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    // Waits for the first show build, then gives the second one time to land.
    QTRY_VERIFY(!m_panel->buildTimes.isEmpty());
    QTest::qWait(100);
    // Cleared so each test counts only the builds its own steps cause.
    m_panel->buildTimes.clear();
}

void TestDevicePanel::organisationsWithCounts()
{
    // Building A: Lobby Camera 4/4, NVR-32 34/40 (the reserved channel has no node), the
    // security panel 9/12, the emergency bells 2/2. Parking: the offline gate camera 0/1, the
    // plate cameras of the north gate 1/1, the toll station 4/4 and the offline south gate 0/1.
    QCOMPARE(m_panel->Name(5, TREE_NODE_ORG), QStringLiteral("Parking(5/7)"));
    QCOMPARE(m_panel->Name(2, TREE_NODE_ORG), QStringLiteral("Building A(54/65)"));
    QVERIFY(m_panel->Name(1, TREE_NODE_ORG).startsWith(QStringLiteral("root(")));
    // An organisation with neither devices nor sub-organisations is pruned rather than shown
    // empty.
    QVERIFY(!m_panel->Node(7, TREE_NODE_ORG)); // no devices, no sub-organisations
    // Groups hang under the organisation that holds them, here the root.
    QCOMPARE(m_panel->Node(9, TREE_NODE_GROUP)->parent(), m_panel->Node(1, TREE_NODE_ORG));
    // Sub-organisations come before devices, in the library's order.
    const TreeItem* root = m_panel->Node(1, TREE_NODE_ORG);
    // Sub-organisations come first, so the first child is organisation 2 and the last a device,
    // kAdu.
    QCOMPARE(root->child(0)->bean.IdValue(), 2LL);
    QCOMPARE(root->child(root->childCount() - 1)->bean.IdValue(), kAdu);
    // The root organisation is the only top-level row.
    QCOMPARE(m_panel->GetModel()->rowCount(), 1);
}

void TestDevicePanel::devicesAndChannels()
{
    QCOMPARE(m_panel->Name(kNvr, TREE_NODE_DEVICE), QStringLiteral("NVR-32 主楼(34/40)"));
    const TreeItem* nvr = m_panel->Node(kNvr, TREE_NODE_DEVICE);
    // The child count matches the 40 in the name: the reserved channel neither shows nor counts.
    QCOMPARE(nvr->childCount(), 40);
    // TREE_NODE_ANY makes this a check for a node of any type with that id.
    QVERIFY(!m_panel->Node(MakeChannelId(kNvr, 40), TREE_NODE_ANY)); // channel type 8
    // The recorder's own audio, then a camera's.
    QCOMPARE(m_panel->Node(MakeChannelId(kNvr, 38), TREE_NODE_AUDIO)->parent(), nvr);
    QCOMPARE(m_panel->Node(MakeChannelId(kNvr, 39), TREE_NODE_AUDIO_OTHER)->parent(), nvr);
    // Types 5 neither show nor count.
    QCOMPARE(m_panel->Name(kAdu, TREE_NODE_DEVICE), QStringLiteral("ADU-01(8/8)"));
    // One channel: the channel alone, straight under the organisation...
    QVERIFY(!m_panel->Node(kGateCamera, TREE_NODE_DEVICE));
    // A device with exactly one channel gets no device node; its channel moves up to the
    // organisation.
    QCOMPARE(m_panel->Node(MakeChannelId(kGateCamera, 0), TREE_NODE_VIDEO)->parent(),
             m_panel->Node(5, TREE_NODE_ORG));
    // ...except for a recorder; no channels: nothing.
    QCOMPARE(m_panel->Name(kMiniNvr, TREE_NODE_DEVICE), QStringLiteral("Mini NVR 迷你(1/1)"));
    // A device without channels leaves no trace in the default tree.
    QVERIFY(!m_panel->Node(kNoChannels, TREE_NODE_DEVICE));
    QCOMPARE(m_panel->Node(kDoors, TREE_NODE_DEVICE)->child(3)->bean.nodeType, int(TREE_NODE_DOOR));
    const TreeItem* camera = m_panel->Node(MakeChannelId(kNvr, 4), TREE_NODE_VIDEO);
    QCOMPARE(camera->bean.status, 2005);
    // sortKey is the channel's index on its device, which orders the children.
    QCOMPARE(camera->bean.sortKey, 4);
    QCOMPARE(camera->bean.name, QStringLiteral("NVR-32 主楼-Camera 5"));
}

void TestDevicePanel::statusIcons()
{
    QCOMPARE(m_panel->Node(kNvr, TREE_NODE_DEVICE)->icon, QStringLiteral(":/pic/tree_node/dev_nvr.png"));
    QCOMPARE(m_panel->Node(11, TREE_NODE_DEVICE)->icon, QStringLiteral(":/pic/tree_node/dev_nvr_offline.png"));
    // These two devices show their state through their icon rather than the plain online/offline
    // pair.
    QCOMPARE(m_panel->Node(12, TREE_NODE_DEVICE)->icon,
             QStringLiteral(":/picomnilo/tree_node/refresh_dev_notify.png"));
    QCOMPARE(m_panel->Node(25, TREE_NODE_DEVICE)->icon,
             QStringLiteral(":/picomnilo/tree_node/cloud_dev_update.png"));
    QCOMPARE(m_panel->Node(1, TREE_NODE_ORG)->icon, QStringLiteral(":/pic/widget/org_normal.png"));
    CChannelBean channel;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(MakeChannelId(kNvr, 4), channel), 0);
    // The panel picks channel icons the same way as TxtRc::GetChannelIcon with its second argument
    // false.
    QCOMPARE(m_panel->Node(channel.id, TREE_NODE_VIDEO)->icon, TxtRc::GetChannelIcon(channel, false));
    // Channels of the cloud camera carry the cloud mark; others none.
    QCOMPARE(m_panel->Node(MakeChannelId(kCloudCamera, 1), TREE_NODE_VIDEO)->overlays,
             QStringList{QStringLiteral(":/pic/status/cloud_sign.png")});
    // Device 25 has no cloud mark, so its channels get no overlay.
    QVERIFY(m_panel->Node(MakeChannelId(25, 1), TREE_NODE_VIDEO)->overlays.isEmpty());
}

void TestDevicePanel::plainNamesWithoutCounts()
{
    // The setting only shows in names once the tree is rebuilt, hence the reload.
    m_panel->SetShowCounts(false);
    m_panel->ReloadTree(true);
    QCOMPARE(m_panel->Name(2, TREE_NODE_ORG), QStringLiteral("Building A"));
    QCOMPARE(m_panel->Name(1, TREE_NODE_ORG), QStringLiteral("root"));
    QCOMPARE(m_panel->Name(kNvr, TREE_NODE_DEVICE), QStringLiteral("NVR-32 主楼"));
}

void TestDevicePanel::filteredOutDevicesPruneTheirOrganisation()
{
    // Organisation 6 holds the alarm hosts (7, 53) and the warehouse PTZ (10) only.
    m_panel->deviceFilter = [](const CDeviceBean& d, bool& keep) {
        keep = false;
        return d.id != 7 && d.id != 10 && d.id != 53;
    };
    m_panel->ReloadTree(true);
    // With all three of its devices rejected, organisation 6 has nothing left and is pruned.
    QVERIFY(!m_panel->Node(6, TREE_NODE_ORG));
    QCOMPARE(m_panel->Name(3, TREE_NODE_ORG), QStringLiteral("北京分公司(63/72)"));
    // A device whose channels are all rejected is pruned again.
    m_panel->deviceFilter = nullptr;
    // Every door channel is rejected, so kDoors ends up channel-less and is pruned like an empty
    // organisation.
    m_panel->channelFilter = [](const CChannelBean& c) { return c.devId() != kDoors; };
    m_panel->ReloadTree(true);
    QVERIFY(!m_panel->Node(kDoors, TREE_NODE_DEVICE));
}

void TestDevicePanel::keptDeviceNodes()
{
    // With noChannels and keep both true, devices stand as bare nodes: kNoChannels shows with 0/0,
    // and the one-channel gate camera keeps a device node with no children.
    m_panel->noChannels = true;
    m_panel->deviceFilter = [](const CDeviceBean&, bool& keep) {
        keep = true;
        return true;
    };
    m_panel->ReloadTree(true);
    QCOMPARE(m_panel->Name(kNoChannels, TREE_NODE_DEVICE), QStringLiteral("Spare IPC 无通道(0/0)"));
    QCOMPARE(m_panel->Node(kGateCamera, TREE_NODE_DEVICE)->childCount(), 0);
}

void TestDevicePanel::failuresLeaveTheirPartOut()
{
    // Drops messages from the build in init, so only this test's failures are compared.
    m_messages->Take();
    // Organisation 5's device list fails, so Parking and everything under it disappear.
    SvcTest::FailFor("OrgGetDevList", "5", SVC_ERR_DB_OPERATE);
    SvcTest::FailFor("DevGetChannelList", "2,0,0", SVC_ERR_DEVICE_OFFLINE);
    m_panel->ReloadTree(true);
    QVERIFY(!m_panel->Node(5, TREE_NODE_ORG));
    // The failed channel list removes those channels from the NVR's count, leaving 8/8.
    QCOMPARE(m_panel->Name(kNvr, TREE_NODE_DEVICE), QStringLiteral("NVR-32 主楼(8/8)"));
    // Each failure is reported once, as its error text, in the order the build meets them.
    QCOMPARE(m_messages->Take(), (QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE),
                                              TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DEVICE_OFFLINE)}));
    // Without the organisation list nothing can be built; the tree is empty and one message is
    // reported even though the call fails every time.
    SvcTest::FailAlways("OrgGetOrgList", SVC_ERR_DB_CONNECT);
    m_panel->ReloadTree(true);
    QCOMPARE(m_panel->GetModel()->rowCount(), 0);
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestDevicePanel::buildsWhenShownOrRead()
{
    // Asked for while hidden, a build waits; the show builds once, before the first paint.
    Probe shown;
    shown.ReloadTree(true);
    // Hidden, the delayed refresh also only marks the tree as due.
    shown.DelayRefreshTree();
    QVERIFY(shown.TreeDue());
    // Processing events alone must not build while the panel is hidden.
    QCoreApplication::processEvents();
    QVERIFY(shown.buildTimes.isEmpty());
    shown.show();
    QTRY_COMPARE(shown.buildTimes.size(), 1);
    QVERIFY(!shown.TreeDue());
    // Shown, a rebuild runs at once; hidden and shown again without a change, none.
    shown.ReloadTree(false);
    QCOMPARE(shown.buildTimes.size(), 2);
    // Hiding and showing again with nothing due must not rebuild.
    shown.hide();
    shown.show();
    QCoreApplication::processEvents();
    QCOMPARE(shown.buildTimes.size(), 2);

    // Read before it ever shows, the tree is built for the reader.
    Probe read;
    QVERIFY(read.buildTimes.isEmpty());
    QList<qlonglong> ids;
    // Nothing is ticked, so this returns false; with false as second argument the empty result is
    // not reported to the operator, while the read still builds the tree.
    QVERIFY(!read.GetCheckedDevices(ids, false));
    QCOMPARE(read.buildTimes.size(), 1);
    QCOMPARE(read.Name(kMiniNvr, TREE_NODE_DEVICE), QStringLiteral("Mini NVR 迷你(1/1)"));
    // Later reads use the tree already built.
    QCOMPARE(read.buildTimes.size(), 1);
}

void TestDevicePanel::shownOrReadTheTreeIsTheSame()
{
    // Built as the panel shows or as it is read, with a keyword given before the build or
    // typed after it, the tree, its ticks and what the keyword shows come out the same.
    const QList<qlonglong> ticked{MakeChannelId(kNvr, 3), MakeChannelId(kMiniNvr, 0)};
    // Describes each item by name, type, whether the filter lets it through and its check state,
    // then appends the ticked channel ids.
    auto describe = [](Probe& panel) {
        QStringList out;
        QList<TreeItem*> all;
        panel.GetModel()->GetAllItems(nullptr, all);
        for (const TreeItem* item : qAsConst(all)) {
            const QModelIndex index = panel.GetModel()->IndexOfItem(item);
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(item->bean.name)
                       .arg(item->bean.nodeType)
                       .arg(index.isValid())
                       .arg(index.data(Qt::CheckStateRole).toInt());
        }
        QList<qlonglong> checked;
        panel.GetCheckedChannels(checked, false);
        for (qlonglong id : qAsConst(checked))
            out << QString::number(id);
        return out;
    };
    Probe read;
    read.SetTreeMode(true, false, false, false);
    // This panel gets its keyword and ticks before it is ever built; the shown one gets them
    // after.
    read.on_Filter(QStringLiteral("nvr"));
    read.SetCheckedIds(ticked, TREE_NODE_VIDEO, true);
    Probe shown;
    shown.resize(300, 600);
    shown.SetTreeMode(true, false, false, false);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    shown.SetCheckedIds(ticked, TREE_NODE_VIDEO, true);
    auto* edit = shown.GetSearchEdit()->findChild<QLineEdit*>();
    // The keyword box shows its prompt until it has the focus, so it is focused before typing.
    edit->setFocus();
    edit->setText(QStringLiteral("nvr"));
    const QStringList tree = describe(read);
    QVERIFY(tree.contains(QString::number(ticked.at(0))));
    QCOMPARE(shown.GetModel()->FilterText(), QStringLiteral("nvr"));
    QCOMPARE(describe(shown), tree);
    // Neither panel rebuilt while its keyword or ticks were being applied.
    QCOMPARE(read.buildTimes.size(), 1);
    QCOMPARE(shown.buildTimes.size(), 1);
}

void TestDevicePanel::hiddenTreeFollowsEvents()
{
    m_panel->SetTreeMode(true, false, false, false);
    showPanel();
    TreeModel* model = m_panel->GetModel();
    m_panel->GetTreeView()->expand(model->IndexOfItem(m_panel->Node(5, TREE_NODE_ORG)));
    m_panel->SetCheckedIds({MakeChannelId(kNvr, 3)}, TREE_NODE_VIDEO, true);
    auto* edit = m_panel->GetSearchEdit()->findChild<QLineEdit*>();
    edit->setFocus();
    edit->setText(QStringLiteral("a"));
    m_panel->hide();

    // Hidden, a change builds nothing; it is shown at once when the panel shows again,
    // with the operator's ticks, keyword and open nodes kept.
    QVERIFY(SvcTest::SetDeviceState(kGateCamera, 0));
    SvcTest::FlushEvents();
    // The event only marks the hidden tree as due; buildTimes stays empty.
    QTRY_VERIFY(m_panel->TreeDue());
    QVERIFY(m_panel->buildTimes.isEmpty());
    m_panel->show();
    QTRY_COMPARE(m_panel->buildTimes.size(), 1);
    QCOMPARE(m_panel->Name(5, TREE_NODE_ORG), QStringLiteral("Parking(6/7)"));
    // The organisation expanded before hiding is open again after the rebuild.
    QVERIFY(m_panel->Node(5, TREE_NODE_ORG)->IsExpanded());
    QList<qlonglong> ids;
    QVERIFY(m_panel->GetCheckedChannels(ids, false));
    QCOMPARE(ids, QList<qlonglong>{MakeChannelId(kNvr, 3)});
    QCOMPARE(model->FilterText(), QStringLiteral("a"));

    // Read while hidden, it is rebuilt for the reader.
    m_panel->hide();
    QVERIFY(SvcTest::SetDeviceState(kGateCamera, SVC_ERR_DEVICE_OFFLINE));
    SvcTest::FlushEvents();
    QTRY_VERIFY(m_panel->TreeDue());
    // Reading a name of the due tree rebuilds it at once and the gate camera is back offline, 5/7.
    QCOMPARE(m_panel->Name(5, TREE_NODE_ORG), QStringLiteral("Parking(5/7)"));
    QCOMPARE(m_panel->buildTimes.size(), 2);
    QVERIFY(m_panel->GetCheckedChannels(ids, false));
    QCOMPARE(ids, QList<qlonglong>{MakeChannelId(kNvr, 3)});
}

void TestDevicePanel::burstOfEventsGivesOneRebuild()
{
    showPanel();
    CEventBean event;
    event.eventType = EVT_DEVICE_TREE_CHANGED;
    CEventBean other;
    // A device-group event of another type, which must not trigger a rebuild.
    other.eventType = 36;
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, other);
    SvcTest::FlushEvents();
    QTest::qWait(600);
    QVERIFY(m_panel->buildTimes.isEmpty()); // another type changes nothing
    const qint64 first = m_panel->clock.elapsed();
    // Ten tree-changed events about 10 ms apart must fold into a single rebuild.
    for (int i = 0; i < 10; ++i) {
        SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
        SvcTest::FlushEvents();
        QTest::qWait(10);
    }
    QTRY_COMPARE(m_panel->buildTimes.size(), 1);
    QTest::qWait(700);
    QCOMPARE(m_panel->buildTimes.size(), 1);
    const qint64 delay = m_panel->buildTimes.last() - first;
    // The build comes roughly half a second after the first event; the window leaves room for
    // timer jitter.
    QVERIFY2(delay >= 480 && delay < 1500, qPrintable(QString::number(delay)));
}

void TestDevicePanel::libraryChangeUpdatesCounts()
{
    showPanel();
    m_panel->GetTreeView()->expand(m_panel->GetModel()->IndexOfItem(m_panel->Node(5, TREE_NODE_ORG)));
    // No explicit flush here: QTRY keeps processing events until the rebuilt count appears.
    QVERIFY(SvcTest::SetDeviceState(kGateCamera, 0));
    QTRY_COMPARE(m_panel->Name(5, TREE_NODE_ORG), QStringLiteral("Parking(6/7)"));
    QVERIFY(m_panel->Node(5, TREE_NODE_ORG)->IsExpanded()); // the user's view is kept
}

void TestDevicePanel::keywordSurvivesRebuildsUntilReset()
{
    showPanel();
    auto* edit = m_panel->GetSearchEdit()->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->setFocus();
    edit->setText(QStringLiteral("mini"));
    QCOMPARE(m_panel->GetModel()->FilterText(), QStringLiteral("mini"));
    // Hidden: the filter leaves the node out of the tree the operator sees.
    auto rowHidden = [this](qlonglong id, int type) {
        const TreeItem* node = m_panel->Node(id, type);
        return node && !m_panel->GetModel()->IndexOfItem(node).isValid();
    };
    // The keyword "mini" matches only the mini NVR's branch, so organisation 2 is filtered out.
    QVERIFY(rowHidden(2, TREE_NODE_ORG));
    QVERIFY(!rowHidden(kMiniNvr, TREE_NODE_DEVICE));
    m_panel->DelayRefreshTree();
    // A delayed rebuild keeps the keyword and hides the same nodes.
    QTRY_COMPARE(m_panel->buildTimes.size(), 1);
    QVERIFY(rowHidden(2, TREE_NODE_ORG));
    QVERIFY(!rowHidden(kMiniNvr, TREE_NODE_DEVICE));

    // Counts are part of the names.
    m_panel->on_Filter(QStringLiteral("/"));
    QVERIFY(!rowHidden(2, TREE_NODE_ORG));
    QVERIFY(!rowHidden(kNvr, TREE_NODE_DEVICE));

    // Resetting the tree clears the keyword and shows every node again.
    m_panel->ResetTree();
    QVERIFY(!rowHidden(2, TREE_NODE_ORG));
    QVERIFY(!rowHidden(kDoors, TREE_NODE_DEVICE));
    QCOMPARE(m_panel->GetModel()->FilterText(), QString());
}

void TestDevicePanel::nodeButtons()
{
    // Maps button index to icon for channel nodes; clicking a button index picks the matching
    // action.
    m_panel->channelButtons = {{0, QStringLiteral(":/a.png")}, {1, QStringLiteral(":/b.png")},
                               {2, QStringLiteral(":/c.png")}};
    m_panel->ReloadTree(true);
    QStringList order;
    connect(m_panel.get(), &DevicePanel::open_collect_dialog, this,
            [&order](CHN_ID id) { order << QStringLiteral("open %1").arg(id); });
    connect(m_panel.get(), &DevicePanel::del_collect_chn, this,
            [&order](CHN_ID id) { order << QStringLiteral("del %1").arg(id); });
    connect(m_panel.get(), &DevicePanel::refresh_device_chn, this,
            [&order](DEV_ID id) { order << QStringLiteral("refresh %1").arg(id); });
    connect(m_panel.get(), &DevicePanel::sel_changed, this, [&order] { order << QStringLiteral("sel"); });
    const qlonglong camera = MakeChannelId(kNvr, 3);
    QModelIndex index = m_panel->GetModel()->IndexOfItem(m_panel->Node(camera, TREE_NODE_VIDEO));
    // Button -1 stands for a click outside any button, which only changes the selection.
    for (long button : {0L, 1L, 2L, -1L})
        m_panel->onTreeItemLeftClicked(button, index);
    const QString id = QString::number(camera);
    // Each button emits its action first and sel_changed after; refresh carries the clicked
    // channel's id as it stands.
    QCOMPARE(order, (QStringList{QStringLiteral("open ") + id, QStringLiteral("sel"),
                                 QStringLiteral("del ") + id, QStringLiteral("sel"),
                                 QStringLiteral("refresh ") + id, QStringLiteral("sel"),
                                 QStringLiteral("sel")}));
}

void TestDevicePanel::checkedChannelsVideoFirst()
{
    m_panel->SetTreeMode(true, false, false, false);
    QList<qlonglong> ids;
    // With nothing ticked the call fails, and true makes it tell the operator.
    QVERIFY(!m_panel->GetCheckedChannels(ids, true));
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select at least one channel.")});
    TreeModel* model = m_panel->GetModel();
    auto check = [&](qlonglong id, int type) {
        model->setData(model->IndexOfItem(m_panel->Node(id, type)), Qt::Checked, Qt::CheckStateRole);
    };
    // Ticking a device ticks all its door channels.
    check(kDoors, TREE_NODE_DEVICE);                          // four doors
    check(MakeChannelId(kNvr, 32), TREE_NODE_ALARM_IN);
    check(MakeChannelId(kCloudCamera, 1), TREE_NODE_VIDEO);
    check(MakeChannelId(kNvr, 7), TREE_NODE_VIDEO);
    QVERIFY(m_panel->GetCheckedChannels(ids, true));
    // Video channels come first, then the others, each in tree order.
    QCOMPARE(ids, (QList<qlonglong>{MakeChannelId(kNvr, 7), MakeChannelId(kCloudCamera, 1),
                                    MakeChannelId(kNvr, 32), MakeChannelId(kDoors, 0),
                                    MakeChannelId(kDoors, 1), MakeChannelId(kDoors, 2),
                                    MakeChannelId(kDoors, 3)}));
    // Only the fully ticked door device counts, not the NVR with one ticked camera.
    QVERIFY(m_panel->GetCheckedDevices(ids, false));
    QCOMPARE(ids, QList<qlonglong>{kDoors});
    // An owner over its limit takes the last change back.
    QSignalSpy changed(m_panel.get(), &DevicePanel::check_changed);
    // Ticking a whole device is reported once, so an owner over its limit can undo it in one step.
    check(kNvr, TREE_NODE_DEVICE);
    QCOMPARE(changed.count(), 1);
    // Undo restores the ticks as they were before the NVR was ticked.
    m_panel->UndoLastCheck();
    QVERIFY(m_panel->GetCheckedDevices(ids, false));
    QCOMPARE(ids, QList<qlonglong>{kDoors});
    m_panel->UncheckAll();
    // With nothing ticked, true makes the failure reach the operator with the device wording.
    QVERIFY(!m_panel->GetCheckedDevices(ids, true));
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select at least one device.")});
}

void TestDevicePanel::selectionLookups()
{
    const qlonglong camera = MakeChannelId(kNvr, 9);
    m_panel->OnSetSelectChn(camera);
    QCOMPARE(m_panel->GetCurrentId(TREE_NODE_VIDEO), camera);
    // The current node is a video channel, so asking for a device id gives -1.
    QCOMPARE(m_panel->GetCurrentId(TREE_NODE_DEVICE), -1LL);
    // An id with no node leaves the current selection unchanged.
    m_panel->OnSetSelectChn(-5);
    QCOMPARE(m_panel->GetCurrentId(TREE_NODE_VIDEO), camera);
}

} // namespace tree_tst_device_panel

OMNILO_TEST_MAIN(tree_tst_device_panel::TestDevicePanel)
#include "tst_device_panel.moc"
