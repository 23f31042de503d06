// The import of cameras into device groups.
#include "devices/group_import.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "dialog_driver.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace devices_tst_group_import {

namespace {

// Tests the camera import dialog, which has two trees: the encoder tree of importable devices and
// cameras, and the group tree of groups and their members. Helpers walk every item of a TreeModel
// to find a node, to count nodes that carry an id, or to flatten a tree into text lines, so trees
// built in different ways can be compared. Import runs asynchronously: a test starts it through
// the slot, waits until importing() turns false, then reads the service call log for the arguments
// of the last GroupImportCamera call. Each test starts from a fresh logged-in site with a message
// probe, a new dialog and an empty call log.
TreeItem* findNode(TreeModel* model, const std::function<bool(const TreeItem*)>& match)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    for (TreeItem* item : qAsConst(all)) {
        if (match(item))
            return item;
    }
    return nullptr;
}

// Returns the first node whose name matches exactly, or nullptr when there is none.
TreeItem* named(TreeModel* model, const QString& name)
{
    return findNode(model, [&name](const TreeItem* i) { return i->bean.name == name; });
}

// Folders such as the "IPC" node have an empty id and are skipped; every other node counts, device
// nodes included.
int cameraNodes(TreeModel* model)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    int count = 0;
    for (const TreeItem* item : qAsConst(all))
        count += item->bean.id.toString().isEmpty() ? 0 : 1;
    return count;
}

// Every node of a tree as the operator sees it: where it stands, what it shows, whether it
// is open and ticked.
QStringList snapshot(TreeModel* model)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    QStringList lines;
    for (const TreeItem* node : qAsConst(all)) {
        const QModelIndex index = model->IndexOfItem(node);
        // Counts ancestors below the root, so a top-level node has depth 0 and its children depth
        // 1.
        int depth = 0;
        for (const TreeItem* n = node->parent(); n && !model->IsRoot(n); n = n->parent())
            ++depth;
        // Each line reads "depth row|id|name|type|icon|overlays|expanded|check", e.g. "0
        // 1||IPC|…|0|0" for a folder, with the check state as Qt's integer.
        lines << QStringLiteral("%1 %2|%3|%4|%5|%6|%7|%8|%9")
                     .arg(depth)
                     .arg(index.row())
                     .arg(node->bean.id.toString(), node->bean.name)
                     .arg(node->bean.nodeType)
                     // A folder's icon follows its opening when painted.
                     .arg(node->bean.nodeType == TREE_NODE_FOLDER ? QString() : node->icon,
                          node->overlays.join(QLatin1Char(',')))
                     .arg(int(model->View()->isExpanded(index)))
                     .arg(model->data(index, Qt::CheckStateRole).toInt());
    }
    return lines;
}

// Runs the event loop until the condition holds, a pass at a time.
bool runUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // The wait is capped at 10 s; WaitForMoreEvents blocks until something arrives, so the loop
    // does not spin. The last check is returned, so a timeout yields false.
    while (!done() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

QString channelName(CHN_ID chn)
{
    CChannelBean channel;
    // Names are read from the service, so tests find channel nodes by whatever name the seeded
    // site gives them.
    CServiceManager::GetInstance()->GetChnInfo(chn, channel);
    return QString::fromStdString(channel.name);
}

} // namespace

class TestGroupImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void encoderTree();
    void encoderTreeGrowsAfterShowing_data();
    void encoderTreeGrowsAfterShowing();
    void groupTree();
    void importAllTakesHiddenCameras();
    void importSelectedClearsEveryMark();
    void memberNodeImportsIntoItsGroup();
    void importFailure();
    void memberButtons();

private:
    TreeModel* enc() const { return m_dialog->encoderModel(); }
    TreeModel* groups() const { return m_dialog->groupModel(); }
    void check(TreeItem* node)
    {
        // Ticks the node through the model's check role, as a user's tick would.
        enc()->SetCheck(enc()->IndexOfItem(node), Qt::Checked, Qt::CheckStateRole);
    }
    QString importArgs() const
    {
        QString args;
        // A later matching call overwrites an earlier one, so this yields the last import's
        // arguments, or an empty string if there was none.
        for (const SvcTest::Call& call : SvcTest::Calls()) {
            if (call.op == "GroupImportCamera")
                args = QString::fromStdString(call.args);
        }
        return args;
    }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<GroupImport> m_dialog;
};

void TestGroupImport::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.reset(new MessageProbe);
    m_dialog.reset(new GroupImport(nullptr));
    // The log is cleared after the dialog is built, so calls made during construction are not
    // counted.
    SvcTest::ClearCalls();
}

void TestGroupImport::cleanup()
{
    m_dialog.reset();
    m_messages.reset();
}

void TestGroupImport::encoderTree()
{
    const TreeItem* ipc = enc()->ItemOf(enc()->index(0, 0));
    QCOMPARE(ipc->bean.name, QStringLiteral("IPC"));
    QVERIFY(ipc->bean.id.toString().isEmpty());
    // The online IP camera devices with a code: the alarm host, the cloud recorder, which
    // carries the cloud sign, and the north gate's plate camera; the spare camera has no code,
    // the corridor camera and the south gate's plate camera are offline.
    QStringList ipcNames;
    for (const TreeItem* child : ipc->children())
        ipcNames << child->bean.name;
    QCOMPARE(ipcNames, (QStringList{QStringLiteral("Alarm Host 报警主机"),
                                    QStringLiteral("Cloud NVR 云录像机"),
                                    QStringLiteral("Gate, North 北门")}));
    // The second child of the IPC folder carries the cloud sign, has four channels, and passes its
    // overlay on to them.
    const TreeItem* cloudNvr = ipc->child(1);
    QCOMPARE(cloudNvr->bean.id.toString(), QStringLiteral("IPC000025"));
    QCOMPARE(cloudNvr->overlays, QStringList{QStringLiteral(":/pic/status/cloud_sign.png")});
    QCOMPARE(cloudNvr->childCount(), 4);
    QCOMPARE(cloudNvr->child(0)->overlays, cloudNvr->overlays);
    QVERIFY(!named(enc(), QStringLiteral("Spare IPC 无通道")));
    QVERIFY(!named(enc(), QStringLiteral("Corridor IPC 走廊")));
    QVERIFY(!named(enc(), QStringLiteral("NVR-16 备用")));
    // The recorder sits beside the IPC folder rather than under it, with an empty id, no overlay,
    // and a video icon on its channel.
    const TreeItem* nvr = named(enc(), QStringLiteral("NVR-32 主楼"));
    QVERIFY(nvr && nvr->parent() == ipc->parent());
    QVERIFY(nvr->bean.id.toString().isEmpty());
    QVERIFY(nvr->overlays.isEmpty());
    QCOMPARE(nvr->child(0)->icon, QStringLiteral(":/pic/tree_node/chn_video.png"));
}

void TestGroupImport::encoderTreeGrowsAfterShowing_data()
{
    QTest::addColumn<int>("devices");
    QTest::newRow("demo site") << 0;
    QTest::newRow("100 recorders, built in several slices") << 100;
}

// The encoder tree built a slice a turn is the tree built at once; a tick given while it
// grows stays, and a keyword finishes the build first.
void TestGroupImport::encoderTreeGrowsAfterShowing()
{
    QFETCH(int, devices);
    if (devices > 0)
        QVERIFY(SvcTest::SeedLargeSite(devices, 32));
    // A dialog that is never shown builds its encoder tree at once; its snapshot is the reference.
    GroupImport whole(nullptr);
    const QStringList expected = snapshot(whole.encoderModel());
    QVERIFY(!whole.buildingEncoderTree());

    GroupImport grown(nullptr);
    // Showing starts the sliced build, which must finish and match the reference line for line.
    grown.show();
    QVERIFY(grown.buildingEncoderTree());
    QVERIFY(runUntil([&grown] { return !grown.buildingEncoderTree(); }));
    QCOMPARE(snapshot(grown.encoderModel()), expected);
    if (devices == 0)
        return;

    GroupImport ticked(nullptr);
    ticked.show();
    QAbstractItemModel* shown = ticked.findChild<TreeViewEx*>(QStringLiteral("oEncTree"))->model();
    // More than two top rows means the build is under way; the recorder in row 1 is ticked and its
    // camera count taken mid-build.
    QVERIFY(runUntil([shown] { return shown->rowCount() > 2; }));
    QVERIFY(ticked.buildingEncoderTree());
    const QModelIndex recorder = shown->index(1, 0);
    QVERIFY(shown->setData(recorder, Qt::Checked, Qt::CheckStateRole));
    const int cameras = shown->rowCount(recorder);
    // An empty keyword forces the build to finish. Every camera under the ticked recorder must
    // still be checked, and once unticked the tree must equal the reference.
    ticked.onFilterEnc(QString());
    QVERIFY(!ticked.buildingEncoderTree());
    QList<TreeItem*> checked;
    ticked.encoderModel()->GetCheckedItems(checked, TREE_NODE_VIDEO);
    QCOMPARE(checked.size(), cameras);
    ticked.encoderModel()->UncheckAll();
    QCOMPARE(snapshot(ticked.encoderModel()), expected);
}

void TestGroupImport::groupTree()
{
    const TreeItem* first = groups()->ItemOf(groups()->index(0, 0));
    QCOMPARE(first->bean.name, QStringLiteral("Default Group"));
    // The default group has five members. Member 2 was renamed and keeps a channel id stored as
    // ULongLong. Members carry two buttons, the first with id 100, while groups carry none.
    QCOMPARE(first->childCount(), 5);
    const TreeItem* renamed = first->child(2);
    QCOMPARE(renamed->bean.name, QStringLiteral("Main Entrance 主入口"));
    QCOMPARE(renamed->bean.id.userType(), int(QMetaType::ULongLong));
    QCOMPARE(renamed->bean.id.toLongLong(), MakeChannelId(2, 1));
    QCOMPARE(renamed->Buttons().size(), 2);
    QCOMPARE(renamed->Buttons().at(0).id, 100);
    QVERIFY(first->Buttons().isEmpty());
    m_dialog->SelectGroup(13);
    QCOMPARE(groups()->GetCurrentId().toInt(), 13);
}

void TestGroupImport::importAllTakesHiddenCameras()
{
    // The filter hides most cameras, yet Import All must send "group,count" using the count of
    // every camera node in the unfiltered model.
    m_dialog->onFilterEnc(QStringLiteral("Cloud"));
    m_dialog->SelectGroup(14);
    m_dialog->on_btnImportAll_clicked();
    QTRY_VERIFY(!m_dialog->importing());
    QCOMPARE(importArgs(), QStringLiteral("14,%1").arg(cameraNodes(enc())));
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Imported successfully.")});
    // The preselected group stays current after the rebuild.
    QCOMPARE(groups()->GetCurrentId().toInt(), 14);
    // The group is rebuilt after the import, and group 14 stays current with its new members.
    QVERIFY(groups()->GetCurrentItem()->childCount() > 20);
}

void TestGroupImport::importSelectedClearsEveryMark()
{
    // Without a current group, the click shows the prompt, clears every tick (device nodes too)
    // and sends nothing.
    check(named(enc(), channelName(MakeChannelId(2, 10))));
    check(named(enc(), QStringLiteral("Cloud NVR 云录像机")));
    m_dialog->on_btnImportSel_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Please select a group.")});
    QList<qlonglong> checked;
    enc()->GetCheckedIds(checked, TREE_NODE_ANY, false, false);
    QVERIFY(checked.isEmpty());
    QCOMPARE(SvcTest::CountCalls("GroupImportCamera"), 0);

    // A second click with nothing ticked shows no message at all.
    m_dialog->on_btnImportSel_clicked(); // nothing checked: nothing at all
    QVERIFY(m_messages->TakeTyped().isEmpty());

    m_dialog->SelectGroup(14);
    check(named(enc(), channelName(MakeChannelId(2, 10))));
    m_dialog->on_btnImportSel_clicked();
    QTRY_VERIFY(!m_dialog->importing());
    // One ticked channel into group 14 gives "14,1", and that channel becomes the group's first
    // member.
    QCOMPARE(importArgs(), QStringLiteral("14,1"));
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Imported successfully.")});
    QCOMPARE(groups()->GetCurrentItem()->child(0)->bean.id.toLongLong(), MakeChannelId(2, 10));
}

void TestGroupImport::memberNodeImportsIntoItsGroup()
{
    // With a member node current, the import targets its parent group, 11.
    groups()->SelectItem(QVariant::fromValue(static_cast<qulonglong>(MakeChannelId(2, 5))),
                         TREE_NODE_VIDEO);
    QVERIFY(groups()->GetCurrentItem());
    check(named(enc(), channelName(MakeChannelId(2, 10))));
    m_dialog->on_btnImportSel_clicked();
    QTRY_VERIFY(!m_dialog->importing());
    QCOMPARE(importArgs(), QStringLiteral("11,1"));
}

void TestGroupImport::importFailure()
{
    m_dialog->SelectGroup(14);
    SvcTest::FailNext("GroupImportCamera", SVC_ERR_DB_OPERATE);
    check(named(enc(), channelName(MakeChannelId(2, 10))));
    m_dialog->on_btnImportSel_clicked();
    // importing() is still true right after the click, so the failure arrives later; the failed
    // import leaves group 14 empty.
    QVERIFY(m_dialog->importing());
    QTRY_VERIFY(!m_dialog->importing());
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Import failed.")});
    QCOMPARE(groups()->GetCurrentItem()->childCount(), 0);
}

void TestGroupImport::memberButtons()
{
    const QVariant member = QVariant::fromValue(static_cast<qulonglong>(MakeChannelId(2, 2)));
    groups()->SelectItem(member, TREE_NODE_VIDEO);
    QModelIndex index = groups()->IndexOfItem(groups()->GetCurrentItem());
    DialogDriver::Name(QStringLiteral("Stairs 楼梯"));
    // Button 100 renames the member through the name prompt; its sibling at index 2 keeps its
    // name.
    m_dialog->on_pushTreeItemButton(100, index);
    QCOMPARE(groups()->GetCurrentItem()->bean.name, QStringLiteral("Stairs 楼梯"));
    QCOMPARE(groups()->GetCurrentItem()->parent()->child(2)->bean.name,
             QStringLiteral("Main Entrance 主入口"));

    // Button 101 asks for confirmation and deletes the member. The first attempt fails and raises
    // one message; the second removes the member from the tree.
    SvcTest::FailNext("GroupDeleteCamera", SVC_ERR_DB_OPERATE);
    DialogDriver::Answer(true);
    m_dialog->on_pushTreeItemButton(101, index);
    QCOMPARE(m_messages->TakeTyped().size(), 1);
    DialogDriver::Answer(true);
    m_dialog->on_pushTreeItemButton(101, index);
    QVERIFY(!findNode(groups(), [&member](const TreeItem* i) { return i->bean.id == member; }));
}

} // namespace devices_tst_group_import

OMNILO_TEST_MAIN(devices_tst_group_import::TestGroupImport)
#include "tst_group_import.moc"
