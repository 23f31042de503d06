// The playback channel tree: which devices and channels it offers, the use type of its
// lists, its signs and stars, and the channel pick of smart search.
#include "playback/playback_video_chn_panel.h"

#include "service_manager.h"

#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include "../tree/panel_probe.h"
#include "test_support.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QtTest>

namespace playback_tst_playback_video_chn_panel {

namespace {

// Exposes the panel's protected filters and adds lookup and click helpers that work on the built
// tree model.
class ExposedPlaybackPanel : public PlaybackVideoChnPanel
{
public:
    using PlaybackVideoChnPanel::FilterChannel;
    using PlaybackVideoChnPanel::FilterDevice;
    using PlaybackVideoChnPanel::GetChannelButtons;

    // Walks every item of the model and returns the first whose id and node type both match, or
    // null.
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
    // A null item becomes an invalid index. Button -1 is a click on the row itself, and 0 is the
    // star button, as smartPick uses it.
    void Click(const TreeItem* item, long button = -1)
    {
        QModelIndex index = item ? GetModel()->IndexOfItem(item) : QModelIndex();
        onTreeItemLeftClicked(button, index);
    }
};

// Id of a video node in the fixture site. smartPick waits for it to appear.
constexpr CHN_ID kPbCamera = 1;

} // namespace

class TestPlaybackVideoChnPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void devicesOffered_data();
    void devicesOffered();
    void useTypeFollowsSource();
    void signsAndStars();
    void smartPick();
};

void TestPlaybackVideoChnPanel::init()
{
    // Every test starts from a fresh fixture site and an empty log.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    SvcTest::ClearLog();
}

void TestPlaybackVideoChnPanel::devicesOffered_data()
{
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<bool>("offered");
    // Device classes 0, 4 and 5 are offered, and 1, 2 and 3 are not.
    for (int c : {0, 4, 5})
        QTest::addRow("class %d", c) << c << true;
    for (int c : {1, 2, 3})
        QTest::addRow("class %d", c) << c << false;
}

void TestPlaybackVideoChnPanel::devicesOffered()
{
    QFETCH(int, deviceClass);
    QFETCH(bool, offered);
    ExposedPlaybackPanel panel;
    CDeviceBean device;
    device.deviceClass = deviceClass;
    bool keep = true;
    QCOMPARE(panel.FilterDevice(device, keep), offered);
}

void TestPlaybackVideoChnPanel::useTypeFollowsSource()
{
    const struct
    {
        int source;
        const char* useType;
    } cases[] = {{8, "2048"}, {2, "6"}};
    for (const auto& c : cases) {
        ExposedPlaybackPanel panel;
        panel.setRecordSource(c.source);
        SvcTest::ClearCalls();
        panel.OnRefreshTree();
        // Reading the model starts the build, and the calls it makes are waited for, not assumed
        // to be done already.
        panel.GetModel(); // built as it is read
        QTRY_VERIFY(SvcTest::CountCalls("DevGetChannelList") > 0);
        for (const SvcTest::Call& call : SvcTest::Calls()) {
            if (call.op == "DevGetChannelList" || call.op == "DevGetLogicChannelList") {
                const QString args = QString::fromStdString(call.args);
                QVERIFY2(args.endsWith(QLatin1Char(',') + QLatin1String(c.useType)),
                         qPrintable(args));
            }
        }
    }

    // A failing list shows its error.
    MessageProbe messages;
    ExposedPlaybackPanel panel;
    // From here on, every channel-list call fails, so the refresh has to show a message.
    SvcTest::FailAlways("DevGetChannelList", 8);
    SvcTest::ClearCalls();
    panel.OnRefreshTree();
    panel.GetModel();
    QTRY_VERIFY(SvcTest::CountCalls("DevGetChannelList") > 0);
    QVERIFY(!messages.Take().isEmpty());
    // Turns off the failure injection so later calls go through normally again.
    SvcTest::ClearFaults();
}

void TestPlaybackVideoChnPanel::signsAndStars()
{
    ExposedPlaybackPanel panel;
    CChannelBean channel;
    channel.id = MakeChannelId(2, 1);
    // A stale entry shows that FilterChannel clears the overlays before filling them.
    QStringList overlays{QStringLiteral("stale")};
    QVERIFY(panel.FilterChannel(channel, overlays));
    QVERIFY(overlays.isEmpty());
    // A playing channel gets the bind icon as its only overlay.
    panel.setPlayingChannels({channel.id});
    QVERIFY(panel.FilterChannel(channel, overlays));
    QCOMPARE(overlays, QStringList{QStringLiteral(":/pic/status/res_bind.png")});

    // Smart search offers only channels that can search motion.
    panel.setPlaybackType(300);
    QVERIFY(!panel.FilterChannel(channel, overlays));
    channel.smartSearch = 1;
    QVERIFY(panel.FilterChannel(channel, overlays));

    // Favourite 1 gives button 1 with the orange star, and favourite 0 gives button 0 with the
    // white star. Each has exactly one button and one hover icon.
    const struct
    {
        int favorite;
        int button;
        const char* icon;
    } stars[] = {{1, 1, ":/pic/button/star_orange.png"}, {0, 0, ":/pic/button/star_white.png"}};
    for (const auto& s : stars) {
        channel.favorite = s.favorite;
        QList<TreeItemButton> buttons;
        QStringList hover;
        panel.GetChannelButtons(channel, buttons, hover);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first().id, s.button);
        QCOMPARE(hover, QStringList{QLatin1String(s.icon)});
    }
    // With the flag column hidden, the channel has no buttons and no hover icons.
    panel.OnShowColFlag(false);
    QList<TreeItemButton> buttons;
    QStringList hover;
    panel.GetChannelButtons(channel, buttons, hover);
    QVERIFY(buttons.isEmpty());
    QVERIFY(hover.isEmpty());
}

void TestPlaybackVideoChnPanel::smartPick()
{
    ExposedPlaybackPanel panel;
    // Showing the panel builds the tree, and the camera node is waited for before anything is
    // clicked.
    panel.show();
    QTRY_VERIFY(panel.Node(kPbCamera, TREE_NODE_VIDEO));
    QList<CHN_ID> picks;
    connect(&panel, &PlaybackVideoChnPanel::select_chn, this,
            [&picks](CHN_ID id) { picks.append(id); });

    // Outside smart search a click picks nothing.
    panel.Click(panel.Node(kPbCamera, TREE_NODE_VIDEO));
    QVERIFY(picks.isEmpty());

    // Under type 300 a click on a video node picks that channel. A click on a device node picks -1
    // and clears the selected channel.
    panel.setPlaybackType(300);
    panel.Click(panel.Node(kPbCamera, TREE_NODE_VIDEO));
    QCOMPARE(picks.takeFirst(), kPbCamera);
    QCOMPARE(panel.selectedChannel(), kPbCamera);
    panel.Click(panel.Node(2, TREE_NODE_DEVICE));
    QCOMPARE(picks.takeFirst(), CHN_ID(-1));
    QCOMPARE(panel.selectedChannel(), CHN_ID(-1));

    // The star runs the favourites action first, then the pick.
    QSignalSpy favourites(&panel, &DevicePanel::open_collect_dialog);
    // Button 0 of the video node runs the favourites action once and still makes a single pick.
    panel.Click(panel.Node(kPbCamera, TREE_NODE_VIDEO), 0);
    QCOMPARE(favourites.size(), 1);
    QCOMPARE(picks.size(), 1);

    // An invalid index picks nothing.
    picks.clear();
    panel.Click(nullptr);
    QVERIFY(picks.isEmpty());
}

} // namespace playback_tst_playback_video_chn_panel

OMNILO_TEST_MAIN(playback_tst_playback_video_chn_panel::TestPlaybackVideoChnPanel)
#include "tst_playback_video_chn_panel.moc"
