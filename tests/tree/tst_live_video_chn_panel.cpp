// The live channel tree: which devices and channels it shows, its signs and node buttons,
// its menus and renames, and what a double click plays.
#include "tree/live_video_chn_panel.h"

#include "service_manager.h"

#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "common/playing_registry.h"

#include "dialog_driver.h"
#include "../tree/panel_probe.h"
#include "common/txt_err_code.h"
#include "test_support.h"
#include "test_main.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace tree_tst_live_video_chn_panel {

namespace {

// Exposes the panel's protected filter, node and button hooks so tests can call them directly. It
// also adds helpers that find a node and double-click it.
class ExposedPanel : public LiveVideoChnPanel
{
public:
    using LiveVideoChnPanel::FilterChannel;
    using LiveVideoChnPanel::FilterDevice;
    using LiveVideoChnPanel::GetChannelButtons;
    using LiveVideoChnPanel::GetDeviceButtons;
    using LiveVideoChnPanel::PruneDeviceNode;
    using LiveVideoChnPanel::ShowDeviceNode;

    // Searches every model item linearly and matches on both id and node type, since ids such as 1
    // serve here for a camera and an organisation alike. Returns nullptr when nothing matches.
    TreeItem* Node(qlonglong id, int type) const
    {
        QList<TreeItem*> all;
        GetModel()->GetAllItems(nullptr, all);
        for (TreeItem* item : all) {
            if (item->bean.IdValue() == id && item->bean.nodeType == type)
                return item;
        }
        return nullptr;
    }
    // Goes through the model's index for the item, so an item no longer in the model gives an
    // invalid index, which doubleClicks relies on after filtering.
    void DoubleClick(const TreeItem* item)
    {
        QModelIndex index = GetModel()->IndexOfItem(item);
        onTreeItemDoubleClicked(index);
    }
};

// Returns the action texts in menu order. A null menu gives an empty list, so a refused menu
// simply compares as empty.
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    if (menu) {
        for (QAction* action : menu->actions())
            texts << action->text();
    }
    return texts;
}

constexpr CHN_ID kCamera = 1;

} // namespace

class TestLiveVideoChnPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void devicesShown_data();
    void devicesShown();
    void deviceNodes_data();
    void deviceNodes();
    void signsAndButtons();
    void menus_data();
    void menus();
    void menusOnTheSite();
    void renames();
    void renameFailures_data();
    void renameFailures();
    void doubleClicks();
};

// Each test starts from a fresh fixture site with a successful login and an emptied log, so
// HasLogLine only sees lines written by the current test.
void TestLiveVideoChnPanel::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    SvcTest::ClearLog();
}

void TestLiveVideoChnPanel::devicesShown_data()
{
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<bool>("shown");
    // Classes 0, 4 and 5 pass the device filter; 1, 2 and 3 are rejected.
    for (int c : {0, 4, 5})
        QTest::addRow("class %d", c) << c << true;
    for (int c : {1, 2, 3})
        QTest::addRow("class %d", c) << c << false;
}

void TestLiveVideoChnPanel::devicesShown()
{
    QFETCH(int, deviceClass);
    QFETCH(bool, shown);
    ExposedPanel panel;
    CDeviceBean device;
    device.deviceClass = deviceClass;
    // keep starts true; only FilterDevice's return value is checked.
    bool keep = true;
    QCOMPARE(panel.FilterDevice(device, keep), shown);
}

void TestLiveVideoChnPanel::deviceNodes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("pruned");
    QTest::newRow("recorder without channels") << 1 << 0 << true << false;
    QTest::newRow("camera with one channel") << 2 << 1 << false << false;
    QTest::newRow("encoder with two") << 0 << 2 << true << false;
    QTest::newRow("encoder left empty") << 0 << 0 << false << true;
}

void TestLiveVideoChnPanel::deviceNodes()
{
    QFETCH(int, type);
    QFETCH(int, channels);
    QFETCH(bool, shown);
    QFETCH(bool, pruned);
    ExposedPanel panel;
    // With false as the first argument, visibility follows the row; with true, the node is shown
    // for every row. Only the encoder left empty (type 0, no channels) is pruned.
    QCOMPARE(panel.ShowDeviceNode(false, channels, type), shown);
    QCOMPARE(panel.ShowDeviceNode(true, channels, type), true);
    QCOMPARE(panel.PruneDeviceNode(channels, type, CDeviceBean()), pruned);
}

void TestLiveVideoChnPanel::signsAndButtons()
{
    ExposedPanel panel;
    CChannelBean channel;
    channel.id = MakeChannelId(2, 1);
    // The list starts with a stale entry to show that FilterChannel replaces the overlays rather
    // than appending to them.
    QStringList overlays{QStringLiteral("stale")};
    QVERIFY(panel.FilterChannel(channel, overlays));
    QVERIFY(overlays.isEmpty());
    // Registering the channel as playing on the Live page adds the playing sign. Removing it
    // afterwards keeps the shared registry from leaking into later tests.
    PlayingRegistry::Instance()->Add(PlayingPage::Live, channel.id, 77);
    QVERIFY(panel.FilterChannel(channel, overlays));
    QCOMPARE(overlays, QStringList{QStringLiteral(":/pic/status/playing_sign.png")});
    PlayingRegistry::Instance()->Remove(PlayingPage::Live, 77);

    QList<TreeItemButton> buttons;
    QStringList hover;
    // A favourite channel gets button 1, with the orange star as its hover image.
    channel.favorite = 1;
    panel.GetChannelButtons(channel, buttons, hover);
    QCOMPARE(buttons.value(0).id, 1);
    QCOMPARE(hover, QStringList{QStringLiteral(":/pic/button/star_orange.png")});
    // After OnShowColFlag(false), the same channel yields no buttons at all.
    panel.OnShowColFlag(false);
    buttons.clear();
    panel.GetChannelButtons(channel, buttons, hover);
    QVERIFY(buttons.isEmpty());

    const struct
    {
        int type;
        int refresh;
        int button; // -1 none
    } devices[] = {{1, 0, 2}, {36869, 1, 3}, {1, 1, 3}, {2, 0, -1}};
    for (const auto& d : devices) {
        CDeviceBean device;
        device.deviceType = d.type;
        device.refreshState = d.refresh;
        buttons.clear();
        panel.GetDeviceButtons(device, buttons, hover);
        QCOMPARE(buttons.isEmpty() ? -1 : buttons.first().id, d.button);
    }
}

void TestLiveVideoChnPanel::menus_data()
{
    QTest::addColumn<int>("rc");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("streams");
    QTest::addColumn<QList<int>>("offered");
    QTest::addColumn<bool>("menu");
    // When a menu is given, the offered streams are 0 up to streamCount minus one: three streams
    // give 0, 1, 2, and none give an empty list.
    QTest::newRow("three") << 0 << 0 << 3 << QList<int>{0, 1, 2} << true;
    QTest::newRow("one") << 0 << 2014 << 1 << QList<int>{0} << true;
    QTest::newRow("none") << 0 << 5095 << 0 << QList<int>{} << true;
    QTest::newRow("offline") << 0 << 8 << 3 << QList<int>{} << false;
    QTest::newRow("unknown") << 8 << 0 << 3 << QList<int>{} << false;
}

void TestLiveVideoChnPanel::menus()
{
    QFETCH(int, rc);
    QFETCH(int, state);
    QFETCH(int, streams);
    QFETCH(QList<int>, offered);
    QFETCH(bool, menu);
    CChannelBean channel;
    channel.state = state;
    channel.streamCount = streams;
    // got starts as {9}, so rows expecting nothing prove that MenuStreams clears the list even
    // when it refuses the menu, as with rc 8 or state 8.
    QList<int> got{9};
    QCOMPARE(LiveVideoChnPanel::MenuStreams(rc, channel, got), menu);
    QCOMPARE(got, offered);
}

void TestLiveVideoChnPanel::menusOnTheSite()
{
    // On the fixture: the online camera's menu, the offline one has none; only groups
    // above the default group can be renamed.
    ExposedPanel panel;
    // BuildMenu hands back a QMenu, deleted here by the unique_ptr, or null when there is no menu.
    // It also records the node as MenuTarget for the later rename slots.
    std::unique_ptr<QMenu> camera(panel.BuildMenu(qlonglong(kCamera), TREE_NODE_VIDEO));
    QCOMPARE(MenuTexts(camera.get()),
             (QStringList{"Main", "Sub", "Third", LiveVideoChnPanel::tr("Rename")}));
    QCOMPARE(panel.MenuTarget(), qlonglong(kCamera));
    // The offline channel 3 of device 2 gets no menu, and group 1 gets none, while group 2 offers
    // only Rename.
    QVERIFY(!panel.BuildMenu(qlonglong(MakeChannelId(2, 3)), TREE_NODE_VIDEO));
    QVERIFY(!panel.BuildMenu(qlonglong(1), TREE_NODE_GROUP));
    std::unique_ptr<QMenu> group(panel.BuildMenu(qlonglong(2), TREE_NODE_GROUP));
    QCOMPARE(MenuTexts(group.get()), QStringList{LiveVideoChnPanel::tr("Rename")});
    QList<QPair<CHN_ID, int>> played;
    connect(&panel, &LiveVideoChnPanel::play_stream, this,
            [&played](CHN_ID id, int stream) { played.append({id, stream}); });
    // The menu is rebuilt after connecting. Triggering its second action emits stream 1, so an
    // action's position matches its stream index.
    camera.reset(panel.BuildMenu(qlonglong(kCamera), TREE_NODE_VIDEO));
    camera->actions().at(1)->trigger();
    QCOMPARE(played, (QList<QPair<CHN_ID, int>>{{kCamera, 1}}));
}

void TestLiveVideoChnPanel::renames()
{
    // MessageProbe collects the messages the panel shows; Take returns and clears them.
    MessageProbe messages;
    const CHN_ID member = MakeChannelId(2, 2);
    COrgBean group;
    // Logical group 20, with no parent, holds channel 2 of device 2, so this camera's rename goes
    // through the group.
    group.id = 20;
    group.parentId = -1;
    group.kind = ORG_LOGIC_GROUP;
    group.name = "Hall";
    QVERIFY(SvcTest::SetLogicGroup(group, {member}));
    ExposedPanel panel;

    // A recorder's camera is renamed as itself, not as its recorder.
    std::unique_ptr<QMenu> menu(panel.BuildMenu(qlonglong(member), TREE_NODE_VIDEO));
    CChannelBean channel;
    CServiceManager::GetInstance()->GetChnInfo(member, channel);
    QString seen;
    // The next name dialog answers Door and reports its starting text in seen, which must be the
    // channel's own name, not the recorder's.
    DialogDriver::Name(QStringLiteral("Door"), &seen);
    panel.OnModifyCamera();
    QCOMPARE(seen, QString::fromUtf8(channel.name.c_str()));
    CGroupBean stored;
    QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(20, stored), 0);
    // The new name is stored on the camera entry in group 20, while recorder device 2 keeps its
    // name.
    QCOMPARE(stored.cameras.at(0).name, std::string("Door"));
    CDeviceBean recorder;
    CServiceManager::GetInstance()->DevGetElement(2, recorder);
    QCOMPARE(recorder.name, std::string("Recorder"));

    // A camera in no group cannot be renamed there: the failure shows.
    menu.reset(panel.BuildMenu(qlonglong(kCamera), TREE_NODE_VIDEO));
    DialogDriver::Name(QStringLiteral("Gate"));
    panel.OnModifyCamera();
    // The rename fails and exactly one message is shown.
    QCOMPARE(messages.Take().size(), 1);

    // The default group's name in any case is refused.
    menu.reset(panel.BuildMenu(qlonglong(20), TREE_NODE_GROUP));
    // The call counts are reset so the check below covers only this refused rename.
    SvcTest::ClearCalls();
    DialogDriver::Name(QStringLiteral("default group"));
    panel.OnModifyGroup();
    // The refusal happens before any GroupModifyElement call, so the store is never asked.
    QCOMPARE(messages.Take(), QStringList{QStringLiteral("The name already exists.")});
    QCOMPARE(SvcTest::CountCalls("GroupModifyElement"), 0);
    DialogDriver::Name(QStringLiteral("Lobby"));
    panel.OnModifyGroup();
    QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(20, stored), 0);
    QCOMPARE(stored.name, std::string("Lobby"));
}

void TestLiveVideoChnPanel::renameFailures_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("nodeType");
    QTest::newRow("camera") << QStringLiteral("GroupSetCamera") << int(TREE_NODE_VIDEO);
    QTest::newRow("group") << QStringLiteral("GroupModifyElement") << int(TREE_NODE_GROUP);
}

// A refused rename shows its code's text and leaves the stored names as they were.
void TestLiveVideoChnPanel::renameFailures()
{
    QFETCH(QString, op);
    QFETCH(int, nodeType);
    MessageProbe messages;
    const CHN_ID member = MakeChannelId(2, 2);
    COrgBean org;
    org.id = 20;
    org.parentId = -1;
    org.kind = ORG_LOGIC_GROUP;
    org.name = "Hall";
    QVERIFY(SvcTest::SetLogicGroup(org, {member}));
    CGroupBean before;
    QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(20, before), 0);
    ExposedPanel panel;
    std::unique_ptr<QMenu> menu(
        panel.BuildMenu(nodeType == TREE_NODE_GROUP ? qlonglong(20) : qlonglong(member),
                        static_cast<TREE_NODE_TYPE_E>(nodeType)));
    // The next op call is made to fail with SVC_ERR_DB_OPERATE. The test then expects exactly one
    // such call and that code's text shown.
    SvcTest::FailNext(op.toStdString(), SVC_ERR_DB_OPERATE);
    DialogDriver::Name(QStringLiteral("Renamed"));
    if (nodeType == TREE_NODE_GROUP)
        panel.OnModifyGroup();
    else
        panel.OnModifyCamera();
    QCOMPARE(SvcTest::CountCalls(op.toStdString()), 1);
    QCOMPARE(messages.Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    // Reading group 20 again shows both the group name and the first camera's name unchanged.
    CGroupBean after;
    QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(20, after), 0);
    QCOMPARE(after.name, before.name);
    QCOMPARE(after.cameras.at(0).name, before.cameras.at(0).name);
}

void TestLiveVideoChnPanel::doubleClicks()
{
    ExposedPanel panel;
    panel.show();
    // QTRY_VERIFY polls until the model holds the camera node after the panel is shown.
    QTRY_VERIFY(panel.Node(kCamera, TREE_NODE_VIDEO));
    QList<QPair<CHN_ID, int>> streams;
    connect(&panel, &LiveVideoChnPanel::play_stream, this,
            [&streams](CHN_ID id, int stream) { streams.append({id, stream}); });

    panel.DoubleClick(panel.Node(kCamera, TREE_NODE_VIDEO));
    // Double-clicking the online camera emits play_stream with stream 255.
    QCOMPARE(streams.takeFirst(), (QPair<CHN_ID, int>{kCamera, 255}));

    const TreeItem* offline = panel.Node(MakeChannelId(2, 3), TREE_NODE_VIDEO);
    panel.DoubleClick(offline);
    // The offline channel leaves a log line naming it as offline and emits no stream.
    QVERIFY(SvcTest::HasLogLine(
        2, QStringLiteral("Node [%1] status is offline ").arg(offline->bean.name).toStdString()));
    QVERIFY(streams.isEmpty());

    // played starts as {42}, so the check proves play_group replaced it. A device double-click
    // plays its channels 0 to 3 in order.
    std::list<CHN_ID> played{42};
    connect(&panel, &LiveVideoChnPanel::play_group, this,
            [&played](std::list<CHN_ID>& ids) { played = ids; });
    panel.DoubleClick(panel.Node(2, TREE_NODE_DEVICE));
    QCOMPARE(played, (std::list<CHN_ID>{MakeChannelId(2, 0), MakeChannelId(2, 1),
                                        MakeChannelId(2, 2), MakeChannelId(2, 3)}));
    // An organisation whose channels are all filtered out leaves the tree: nothing plays.
    const std::list<CHN_ID> before = played;
    // A filter no channel matches removes organisation 1 from the model, so its index is invalid
    // and double-clicking it leaves played untouched.
    panel.on_Filter(QStringLiteral("no such name"));
    QVERIFY(!panel.GetModel()->IndexOfItem(panel.Node(1, TREE_NODE_ORG)).isValid());
    panel.DoubleClick(panel.Node(1, TREE_NODE_ORG));
    QCOMPARE(played, before);

    // A default QModelIndex is invalid; the handler logs Invalid index.
    QModelIndex invalid;
    panel.onTreeItemDoubleClicked(invalid);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid index"));
}

} // namespace tree_tst_live_video_chn_panel

OMNILO_TEST_MAIN(tree_tst_live_video_chn_panel::TestLiveVideoChnPanel)
#include "tst_live_video_chn_panel.moc"
