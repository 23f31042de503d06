// The two-way audio channel tree: which audio channels it lists, the talking channel's mark,
// what a double click starts and what may be dragged out of it.
#include "audio/intercom_panel.h"
#include "tree/tree_node_type.h"
#include "tree/treeviewex.h"

#include "../tree/panel_probe.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <set>

namespace audio_tst_intercom_panel {

namespace {

const CHN_ID kLobbyAudio = MakeChannelId(1, 1);
const CHN_ID kIntercomAudio = MakeChannelId(6, 2);
const CHN_ID kNvrOwnAudio = MakeChannelId(2, 38); // above 2^32
const CHN_ID kNvrCameraAudio = MakeChannelId(2, 39);
// A decoder's audio, which the tree leaves out even when it can take two-way audio.
const CHN_ID kDecoderAudio = MakeChannelId(8, 4);
// The overlay placed on the talking channel's node.
const QString kSign = QStringLiteral(":/pic/status/intercom_sign.png");

class IntercomProbe : public PanelProbe<IntercomPanel>
{
public:
    // A null item becomes an invalid index, which takes the double-click handler down its logging
    // path.
    void DoubleClick(const TreeItem* item)
    {
        QModelIndex index = item ? GetModel()->IndexOfItem(item) : QModelIndex();
        onTreeItemDoubleClicked(index);
    }
    // The audio channels shown, each once.
    std::set<qlonglong> AudioIds() const
    {
        QList<TreeItem*> all;
        // A null parent collects every item in the model.
        GetModel()->GetAllItems(nullptr, all);
        std::set<qlonglong> ids;
        for (const TreeItem* item : all) {
            if (item->bean.nodeType & (TREE_NODE_AUDIO | TREE_NODE_AUDIO_OTHER))
                ids.insert(item->bean.IdValue());
        }
        return ids;
    }
    TreeItem* Audio(qlonglong id) const
    {
        // Looks for the AUDIO node type first, then for AUDIO_OTHER.
        TreeItem* item = Node(id, TREE_NODE_AUDIO);
        return item ? item : Node(id, TREE_NODE_AUDIO_OTHER);
    }
    bool Marked(qlonglong id) const
    {
        const TreeItem* item = Audio(id);
        return item && item->overlays.contains(kSign);
    }
};

} // namespace

class TstIntercomPanel : public QObject
{
    Q_OBJECT
private slots:
    // Registers CHN_ID so QSignalSpy can store the argument of play_audio.
    void initTestCase() { qRegisterMetaType<CHN_ID>("CHN_ID"); }
    void init();
    void listsOnlyTwoWayAudioOfItsDeviceClasses();
    void talkingChannelIsMarkedOnceABurst();
    void doubleClickStartsOnlineAudioOnly();
    void offlineAudioIsNotDragged();

private:
    std::unique_ptr<IntercomProbe> m_panel;
};

void TstIntercomPanel::init()
{
    // The previous panel is destroyed before the site is reset.
    m_panel.reset();
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_panel = std::make_unique<IntercomProbe>();
    m_panel->show();
    // The rebuild that follows the show, so that no later one is taken for it.
    QTRY_COMPARE(m_panel->buildTimes.size(), 1);
    QVERIFY(m_panel->Audio(kLobbyAudio));
}

void TstIntercomPanel::listsOnlyTwoWayAudioOfItsDeviceClasses()
{
    // The decoder's audio takes two-way audio here too: its device class still leaves it out.
    QVERIFY(SvcTest::SetChannelFlags(kDecoderAudio, CHN_CAP_TWO_WAY_AUDIO));
    m_panel->ResetTree();
    const std::set<qlonglong> expected{kLobbyAudio, kIntercomAudio, kNvrOwnAudio, kNvrCameraAudio};
    QCOMPARE(m_panel->AudioIds(), expected);
    // The video channels of a listed device do not appear.
    QVERIFY(m_panel->Node(MakeChannelId(1, 0), TREE_NODE_VIDEO) == nullptr);
}

void TstIntercomPanel::talkingChannelIsMarkedOnceABurst()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QVERIFY(!m_panel->Marked(kNvrOwnAudio));
    const int builds = m_panel->buildTimes.size();
    const qint64 stateAt = m_panel->clock.elapsed();
    // Three states in a row: the start, the microphone and the speaker.
    QCOMPARE(svc->AvStartIntercom(kNvrOwnAudio), 0);
    QCOMPARE(svc->AvMicClose(), 0);
    QCOMPARE(svc->AvSpeakerClose(), 0);
    // Once events are delivered and posted work has run, the panel knows the talk channel. The
    // mark still waits for the delayed rebuild.
    SvcTest::FlushEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_panel->TalkChannel(), kNvrOwnAudio);
    QVERIFY(!m_panel->Marked(kNvrOwnAudio)); // not before the delayed rebuild
    QTRY_VERIFY(m_panel->Marked(kNvrOwnAudio));
    // The three states caused one rebuild, at least 450 ms after the first of them.
    QCOMPARE(m_panel->buildTimes.size(), builds + 1);
    QVERIFY(m_panel->buildTimes.last() - stateAt >= 450);
    QCOMPARE(m_panel->Audio(kNvrOwnAudio)->bean.IdValue(), kNvrOwnAudio);
    QVERIFY(!m_panel->Marked(kLobbyAudio));

    // Stopping clears the talk channel and the mark with one further rebuild.
    QCOMPARE(svc->AvStopIntercom(), 0);
    SvcTest::FlushEvents();
    QTRY_VERIFY(!m_panel->Marked(kNvrOwnAudio));
    QCOMPARE(m_panel->TalkChannel(), -1);
    QCOMPARE(m_panel->buildTimes.size(), builds + 2);
}

void TstIntercomPanel::doubleClickStartsOnlineAudioOnly()
{
    QSignalSpy played(m_panel.get(), &IntercomPanel::play_audio);
    m_panel->DoubleClick(m_panel->Audio(kNvrOwnAudio));
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.takeFirst().at(0).value<CHN_ID>(), kNvrOwnAudio);

    // Device and organisation nodes, and a node of a video channel, start nothing.
    m_panel->DoubleClick(m_panel->Node(2, TREE_NODE_DEVICE));
    m_panel->DoubleClick(m_panel->Node(1, TREE_NODE_ORG));
    TreeItem* lobby = m_panel->Audio(kLobbyAudio);
    // Retyping the lobby item as a video node makes its double click start nothing.
    lobby->bean.nodeType = TREE_NODE_VIDEO;
    m_panel->DoubleClick(lobby);
    QCOMPARE(played.count(), 0);

    // A null item logs "Invalid index" at level 3.
    m_panel->DoubleClick(nullptr);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid index"));

    // After device 6's state is set to 2005, the rebuilt tree still lists its audio with that
    // status. A double click then logs the node as offline and emits nothing.
    QVERIFY(SvcTest::SetDeviceState(6, 2005));
    m_panel->ResetTree();
    QVERIFY(m_panel->Audio(kIntercomAudio));
    QCOMPARE(m_panel->Audio(kIntercomAudio)->bean.status, 2005);
    const TreeItem* offline = m_panel->Audio(kIntercomAudio);
    m_panel->DoubleClick(offline);
    QVERIFY(SvcTest::HasLogLine(
        2, QStringLiteral("Node [%1] status is offline ").arg(offline->bean.name).toStdString()));
    QCOMPARE(played.count(), 0);
}

void TstIntercomPanel::offlineAudioIsNotDragged()
{
    QVERIFY(SvcTest::SetDeviceState(6, 2005));
    m_panel->ResetTree();
    QVERIFY(m_panel->Audio(kIntercomAudio));
    QCOMPARE(m_panel->Audio(kIntercomAudio)->bean.status, 2005);
    // CreateDragData builds the drag from the view's current index and reports through checked.
    TreeViewEx* view = m_panel->GetTreeView();
    bool checked = false;
    view->setCurrentIndex(m_panel->GetModel()->IndexOfItem(m_panel->Audio(kIntercomAudio)));
    // The offline node yields no drag data.
    QVERIFY(!std::unique_ptr<QMimeData>(view->CreateDragData(checked)));

    view->setCurrentIndex(m_panel->GetModel()->IndexOfItem(m_panel->Audio(kNvrOwnAudio)));
    std::unique_ptr<QMimeData> data(view->CreateDragData(checked));
    QVERIFY(data);
    // An online audio node yields drag type 1002, the full id and an audio node type.
    QCOMPARE(data->property("type").toInt(), 1002);
    QCOMPARE(data->property("id").toLongLong(), kNvrOwnAudio);
    QVERIFY(data->property("lNodeType").toInt() & (TREE_NODE_AUDIO | TREE_NODE_AUDIO_OTHER));

    // A device node yields no drag data.
    view->setCurrentIndex(m_panel->GetModel()->IndexOfItem(m_panel->Node(2, TREE_NODE_DEVICE)));
    QVERIFY(!std::unique_ptr<QMimeData>(view->CreateDragData(checked)));
}

} // namespace audio_tst_intercom_panel

OMNILO_TEST_MAIN(audio_tst_intercom_panel::TstIntercomPanel)
#include "tst_intercom_panel.moc"
