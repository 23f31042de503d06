/*
 * Checks the pure decisions of the live view's ViewRules: which drag type and tree node type a
 * drop accepts, a pane's style sheet, how a requested stream is limited to the streams a channel
 * has, which panes a channel list fills and how panes are kept for storage, and which panel and
 * group nodes, icons and buttons the view tree shows. Each slot calls a static ViewRules function
 * with plain values, so no widget or service is needed. Data slots feed their rows to the matching
 * slot through QFETCH, or through QTEST where a column is compared by name.
 */
#include "live/view_rules.h"
#include "tree/tree_node_type.h"
#include "test_main.h"

#include <QtTest>

namespace live_tst_view_rules {

namespace {

// Reduces a node to its button ids in order, so a row can give the expected buttons as a plain
// integer list.
QList<int> buttonIds(const ViewRules::PanelNode& node)
{
    QList<int> ids;
    for (const TreeItemButton& b : node.buttons)
        ids << b.id;
    return ids;
}

// Makes a view record with only id, kind and name set, leaving every other field at its default.
CViewBean viewOf(long long id, int kind, const char* name)
{
    CViewBean v;
    v.id = id;
    v.kind = kind;
    v.name = name;
    return v;
}

} // namespace

class TestViewRules : public QObject
{
    Q_OBJECT

private slots:
    void dropTable_data();
    void dropTable();
    void paneStyle();
    void clampStream_data();
    void clampStream();
    void fillPanes();
    void collectPanes();
    void panelNodes_data();
    void panelNodes();
    void groupNodes();
};

// Type 1004 is accepted whatever the node type, even 0. Type 1002 is accepted only for video and
// sequence nodes, not for device or alarm-input ones. Types 1001, 1003 and 0 are refused.
void TestViewRules::dropTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("checked channels, any") << 1004 << int(TREE_NODE_ANY) << true;
    QTest::newRow("checked channels, 0") << 1004 << 0 << true;
    QTest::newRow("channel node") << 1002 << int(TREE_NODE_VIDEO) << true;
    QTest::newRow("sequence node") << 1002 << int(TREE_NODE_SEQUENCE) << true;
    QTest::newRow("device node") << 1002 << int(TREE_NODE_DEVICE) << false;
    QTest::newRow("alarm input node") << 1002 << int(TREE_NODE_ALARM_IN) << false;
    QTest::newRow("pane move") << 1001 << int(TREE_NODE_VIDEO) << false;
    QTest::newRow("main tab") << 1003 << int(TREE_NODE_VIDEO) << false;
    QTest::newRow("file list") << 0 << 0 << false;
}

void TestViewRules::dropTable()
{
    QFETCH(int, type);
    QFETCH(int, nodeType);
    QFETCH(bool, accepted);
    QCOMPARE(ViewRules::DropAccepted(type, nodeType), accepted);
}

// The whole style sheets are compared character for character: (true, false) gives the 2px orange
// border on the darker background, and (false, true) gives the 1px black border on the lighter
// one.
void TestViewRules::paneStyle()
{
    QCOMPARE(ViewRules::PaneStyle(true, false),
             QStringLiteral("WallGrid{border: 2px solid #ff9933; background-color: #18212e;}"));
    QCOMPARE(ViewRules::PaneStyle(false, true),
             QStringLiteral("WallGrid{border: 1px solid #000000; background-color: #1b2738;}"));
}

// Stream 255 passes through even with no streams. Any other request is cut to count - 1 and not
// below 0, so 2 on 2 streams gives 1, 2 on 3 stays 2, 1 on 1 gives 0 and 2 on 0 gives 0.
void TestViewRules::clampStream_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stream");

    QTest::newRow("auto stays on none") << 255 << 0 << 255;
    QTest::newRow("third on two") << 2 << 2 << 1;
    QTest::newRow("third on three") << 2 << 3 << 2;
    QTest::newRow("sub on one") << 1 << 1 << 0;
    QTest::newRow("main on none") << 0 << 0 << 0;
    QTest::newRow("third on none") << 2 << 0 << 0;
}

void TestViewRules::clampStream()
{
    QFETCH(int, requested);
    QFETCH(int, count);
    QFETCH(int, stream);
    QCOMPARE(ViewRules::ClampStream(requested, count), stream);
}

void TestViewRules::fillPanes()
{
    const CHN_ID camera = MakeChannelId(1, 0);
    const CHN_ID recorder3 = MakeChannelId(2, 3);
    const CHN_ID gone = MakeChannelId(9, 0);
    // Gives the camera 3 streams and device code CAM, channel 3 of device 2 gets 2 streams and
    // REC, and any other channel gets the default facts.
    const auto facts = [&](CHN_ID channel) {
        ViewRules::ChannelFacts f;
        if (channel == camera)
            f = {3, "CAM"};
        else if (channel == recorder3)
            f = {2, "REC"};
        return f; // gone: unread, no streams, no device
    };

    // From pane 2 of 4: two channels fit, the rest are left out.
    const auto fills =
        ViewRules::FillPanes({camera, recorder3, gone, camera}, 2, 2, 4, facts);
    // Panes 2 and 3 are the only ones left of 4, so the camera and the recorder channel are placed
    // and the rest of the list is dropped. Stream 2 stays 2 on the camera's 3 streams but becomes
    // 1 on the recorder's 2.
    QCOMPARE(fills.size(), 2);
    QCOMPARE(fills.at(0).first, 2);
    QCOMPARE(fills.at(1).first, 3);
    const CViewRes& a = fills.at(0).second;
    QCOMPARE(a.channel, camera);
    QCOMPARE(a.stream, 2);
    QCOMPARE(a.seqId, -1);
    QCOMPARE(a.resType, 0);
    QCOMPARE(a.preset, 0);
    QCOMPARE(a.devKey, std::string("CAM")); // the device's own channel keeps its code
    const CViewRes& b = fills.at(1).second;
    // All 64 bits, and no device code: the code would name the recorder's first channel.
    QCOMPARE(b.channel, recorder3);
    QCOMPARE(b.stream, 1);
    QVERIFY(b.devKey.empty());

    // A channel with no facts is still placed; its 0 streams cut the requested 2 to 0.
    const auto unread = ViewRules::FillPanes({gone}, 2, 0, 1, facts);
    QCOMPARE(unread.size(), 1);
    QCOMPARE(unread.at(0).second.stream, 0);
    // Starting at pane 4 of 4 leaves no pane, so nothing is filled.
    QVERIFY(ViewRules::FillPanes({camera}, 255, 4, 4, facts).isEmpty());
}

void TestViewRules::collectPanes()
{
    QList<CViewRes> panes;
    for (int i = 0; i < ViewRules::kPaneCount; ++i) {
        CViewRes r;
        r.channel = MakeChannelId(2, i);
        panes << r;
    }
    // Only the first 4 panes keep their channel. The result has 64 entries, and entries 4 to 63
    // equal a default CViewRes.
    const auto stored = ViewRules::CollectPanes(panes, 4);
    QCOMPARE(int(stored.size()), 64);
    QCOMPARE(stored.at(3).channel, MakeChannelId(2, 3));
    QVERIFY(stored.at(4) == CViewRes());
    QVERIFY(stored.at(63) == CViewRes());
}

// Kind 0 ids 1 to 5 are listed under parent -1 in live mode only, with N-Split text. Kinds 1 and 2
// are listed under -2 with the view name, but kind 2 is not listed in playback. Editable custom
// nodes get buttons 0 and 1, only 1 without the edit right, and none in playback; a current node
// takes the _sel icon.
void TestViewRules::panelNodes_data()
{
    QTest::addColumn<CViewBean>("view");
    QTest::addColumn<bool>("playback");
    QTest::addColumn<bool>("canEdit");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QList<int>>("buttons");

    const QString cv = QStringLiteral(":/pic/custom_view/");
    QTest::newRow("1-split") << viewOf(1, 0, "x") << false << true << false << true << -1
                             << "1-Split" << cv + "view_1.png" << QList<int>{3, 1};
    QTest::newRow("25-split current") << viewOf(5, 0, "x") << false << true << true << true << -1
                                      << "25-Split" << cv + "default_view_25_sel.png"
                                      << QList<int>{3, 1};
    // Unlisted rows fill parent, text, icon and buttons with values panelNodes never reads, since
    // it returns after the listed check.
    QTest::newRow("kind 0 beyond 5") << viewOf(6, 0, "x") << false << true << false << false
                                     << 0 << "" << "" << QList<int>{};
    QTest::newRow("split in playback") << viewOf(2, 0, "x") << true << true << false << false
                                       << 0 << "" << "" << QList<int>{};
    QTest::newRow("custom") << viewOf(7, 1, "大堂 Lobby") << false << true << false << true << -2
                            << "大堂 Lobby" << cv + "custom_view_item.png" << QList<int>{0, 1};
    QTest::newRow("custom current, no right")
        << viewOf(7, 1, "A") << false << false << true << true << -2 << "A"
        << cv + "custom_view_sel.png" << QList<int>{1};
    QTest::newRow("kind 2 live") << viewOf(11, 2, "Imported") << false << true << false << true
                                 << -2 << "Imported" << cv + "custom_view_item.png"
                                 << QList<int>{0, 1};
    QTest::newRow("kind 2 playback") << viewOf(11, 2, "Imported") << true << true << false
                                     << false << 0 << "" << "" << QList<int>{};
    QTest::newRow("custom playback") << viewOf(7, 1, "A") << true << true << false << true << -2
                                     << "A" << cv + "custom_view_item.png" << QList<int>{};
}

void TestViewRules::panelNodes()
{
    QFETCH(CViewBean, view);
    QFETCH(bool, playback);
    QFETCH(bool, canEdit);
    QFETCH(bool, current);
    QFETCH(bool, listed);

    ViewRules::PanelNode node;
    // ViewNodeOf reports whether the view is listed; the node's fields are checked only when it
    // is.
    QCOMPARE(ViewRules::ViewNodeOf(view, playback, canEdit, current, node), listed);
    if (!listed)
        return;
    QTEST(node.parentId, "parent");
    QTEST(node.text, "text");
    QTEST(node.icon, "icon");
    QTEST(buttonIds(node), "buttons");
    // Each button must come with its own hover icon, whatever the row.
    QCOMPARE(node.hoverIcons.size(), node.buttons.size());
}

// Group -2 is Custom View, with buttons 3 and 2 when editable, 3 alone without the right, and none
// in playback. Group -1 is Default View, with no buttons and the plain custom view icon. A tool
// tip exists for button 3 but not for 4.
void TestViewRules::groupNodes()
{
    const auto custom = ViewRules::GroupNodeOf(-2, false, true);
    QCOMPARE(custom.text, QStringLiteral("Custom View"));
    QCOMPARE(buttonIds(custom), (QList<int>{3, 2}));
    QCOMPARE(buttonIds(ViewRules::GroupNodeOf(-2, false, false)), QList<int>{3});
    QVERIFY(ViewRules::GroupNodeOf(-2, true, true).buttons.isEmpty());
    const auto defaults = ViewRules::GroupNodeOf(-1, false, true);
    QCOMPARE(defaults.text, QStringLiteral("Default View"));
    QVERIFY(defaults.buttons.isEmpty());
    QCOMPARE(defaults.icon, QStringLiteral(":/pic/custom_view/custom_view.png"));
    QCOMPARE(ViewRules::ButtonToolTip(3), QStringLiteral("Sequence Display"));
    QVERIFY(ViewRules::ButtonToolTip(4).isEmpty());
}

} // namespace live_tst_view_rules

OMNILO_TEST_GUILESS_MAIN(live_tst_view_rules::TestViewRules)
#include "tst_view_rules.moc"
