/*
 * Tests the view editor dialog, its panes and its channel tree against a fixture site. Panes are
 * filled by simulated tree drags (drop with nodeDrag or TreeDragData::ForChannels), by batch add
 * from ticked tree channels through a stream picker that pickStream answers, or from a stored view
 * given to the constructor. Each binding change is announced through the pane's del_res and
 * bind_res signals, and the tree marks channels that some pane holds. Layout changes decide which
 * panes are visible and which one is selected, and OK stores the view through the service, where
 * storedView or ViewGetElement reads it back.
 */
#include "common/custom_edit.h"
#include "common/txt_err_code.h"
#include "common/pinyin_manager.h"
#include "live/view_config_dlg.h"
#include "live/view_config_pane.h"
#include "live/view_config_panel.h"
#include "live/view_layout.h"
#include "common/play_select_stream.h"
#include "tree/tree_drag_data.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"
#include "common/wall_pane_status.h"

#include "event_helpers.h"
#include "patrol_fixture.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

// After the library's records, which it uses.
#include "../tree/panel_probe.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace live_tst_view_config_dlg {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Channel 0 of device 1; the tests expect it to have three streams.
const CHN_ID kCamera = MakeChannelId(1, 0);

// Channel by index on device 2; recorder(1) is checked to have two streams.
CHN_ID recorder(int index)
{
    return MakeChannelId(2, index);
}

// Drops data on a pane as a drag from a tree would; a drop reaches only the widget that
// accepted the drag's entry.
void drop(ViewConfigPane* pane, QMimeData* data)
{
    // The pane does not take the data, so it is freed when drop returns, whether or not the entry
    // was accepted.
    std::unique_ptr<QMimeData> owned(data);
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent event(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane, &event);
}

// Describes one tree node as a drag through dynamic properties: type marks a tree-node drag, id
// carries the node's id and lNodeType tells a channel from a sequence. The caller owns the result,
// which drop frees.
QMimeData* nodeDrag(qlonglong id, int nodeType)
{
    auto* data = new QMimeData;
    data->setProperty("type", int(TreeDragData::kTreeNode));
    data->setProperty("id", id);
    data->setProperty("lNodeType", nodeType);
    return data;
}

// Picks a stream in the next stream picker and confirms it.
void pickStream(int stream)
{
    // The handler is registered before the picker opens; it makes current the item whose data
    // equals stream and presses OK by invoking the slot by name.
    PatrolFixture::OnModal<PlaySelectStream>([stream](PlaySelectStream* picker) {
        auto* box = picker->findChild<QComboBox*>(QStringLiteral("cbxStream"));
        box->setCurrentIndex(box->findData(stream));
        QMetaObject::invokeMethod(picker, "on_btnOK_clicked");
    });
}

// Looks through the views ViewQueryElement returns for 1 and gives the first with that name, or a
// default-constructed CViewBean when none matches.
CViewBean storedView(const std::string& name)
{
    std::list<CViewBean> views;
    svc()->ViewQueryElement(views, 1);
    for (const CViewBean& v : views) {
        if (v.name == name)
            return v;
    }
    return CViewBean();
}

} // namespace

class TestViewConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The pane
    void sequenceDropReplacesBinding();
    void channelDropKeepsFullId();
    void channelDropWithUnknownDevice();
    void closeEmptiesPane();
    void captionElidedWithTooltip();
    void closeOverlayOnlyOverBoundPane();

    // The editor
    void newViewStoresEmptyPanes();
    void hiddenPanesStoredEmpty();
    void layoutChangeMovesSelection();
    void invalidLayoutLogged();
    void layoutBar();
    void batchAddFillsFromSelectedPane();
    void batchAddClampsStream();
    void batchAddNeedsChannelsAndPane();
    void droppedChannelsFillFromPane();
    void markStaysWhileBoundTwice();
    void loadsAndSavesEditedView();
    void nameRequiredAndFailedSaveStaysOpen_data();
    void nameRequiredAndFailedSaveStaysOpen();

private:
    ViewConfigPanel* tree() const { return m_dlg->findChild<ViewConfigPanel*>(QStringLiteral("oChn")); }
    void setName(const QString& name)
    {
        m_dlg->findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(name);
    }
    // Ticks channel nodes in the tree by id, as a user would before batch add.
    void checkChannels(const QList<qlonglong>& ids)
    {
        tree()->GetModel()->SetCheckedIds(ids, TREE_NODE_VIDEO, true);
    }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<ViewConfigDlg> m_dlg;
};

void TestViewConfigDlg::initTestCase()
{
    QVERIFY(PinyinManager::GetInstance()->LoadReadings(
        TestSupport::TestData(QStringLiteral("common/unihan_readings.txt"))));
}

void TestViewConfigDlg::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    m_messages = std::make_unique<MessageProbe>();
    m_dlg = std::make_unique<ViewConfigDlg>(nullptr, nullptr);
}

void TestViewConfigDlg::cleanup()
{
    m_dlg.reset();
    m_messages.reset();
}

void TestViewConfigDlg::sequenceDropReplacesBinding()
{
    ViewConfigPane* pane = m_dlg->Pane(0);
    QSignalSpy binds(pane, &ViewConfigPane::bind_res);
    QSignalSpy dels(pane, &ViewConfigPane::del_res);

    // A sequence dropped on an empty pane binds without a del_res first; the pane then holds
    // resType 1 with the sequence id, and its caption names the sequence.
    drop(pane, nodeDrag(1, TREE_NODE_SEQUENCE));
    QCOMPARE(dels.count(), 0);
    QCOMPARE(binds.count(), 1);
    QCOMPARE(pane->GetViewRes().resType, 1);
    QCOMPARE(pane->GetViewRes().seqId, 1);
    QCOMPARE(pane->Caption(), QStringLiteral("Sequence: Tour"));

    // A channel pane lets its channel go before it takes the sequence.
    ViewConfigPane* other = m_dlg->Pane(1);
    drop(other, nodeDrag(kCamera, TREE_NODE_VIDEO));
    // The spies are made after the channel drop, so they count only the switch to the sequence:
    // one del_res carrying the camera, one bind_res, and the camera loses its bound mark.
    QSignalSpy order(other, &ViewConfigPane::del_res);
    QSignalSpy orderBind(other, &ViewConfigPane::bind_res);
    drop(other, nodeDrag(1, TREE_NODE_SEQUENCE));
    QCOMPARE(order.count(), 1);
    QCOMPARE(order.first().first().value<CViewRes>().channel, kCamera);
    QCOMPARE(orderBind.count(), 1);
    QVERIFY(!tree()->IsBoundChannel(kCamera));
}

void TestViewConfigDlg::channelDropKeepsFullId()
{
    ViewConfigPane* pane = m_dlg->Pane(0);
    CViewRes start;
    start.stream = 1;
    start.preset = 4;
    // The pane starts with stream 1 and preset 4, so the checks below show that a channel drop
    // resets both.
    pane->SetViewRes(start);

    drop(pane, nodeDrag(recorder(3), TREE_NODE_VIDEO));
    const CViewRes& res = pane->GetViewRes();
    QCOMPARE(res.channel, recorder(3));
    // A dropped channel gets stream 255 and preset 0 whatever the pane held, and the drop also
    // selects the pane.
    QCOMPARE(res.stream, 255);
    QCOMPARE(res.preset, 0);
    QVERIFY(res.devKey.empty());
    QVERIFY(pane->IsSelected());
    QCOMPARE(m_dlg->SelectedPane(), pane);
    QVERIFY(tree()->IsBoundChannel(recorder(3)));
    // Masking the id to its low 32 bits gives another channel, which must not be marked, so the
    // mark is kept on the full id.
    QVERIFY(!tree()->IsBoundChannel(recorder(3) & 0xffffffffLL));
}

void TestViewConfigDlg::channelDropWithUnknownDevice()
{
    ViewConfigPane* pane = m_dlg->Pane(0);
    const QString style = pane->styleSheet();
    QSignalSpy binds(pane, &ViewConfigPane::bind_res);
    // With the device lookup failing (code 2005), the drop is logged and changes nothing: no
    // bind_res, no binding, no selection and the style sheet as before.
    SvcTest::FailNext("DevGetElement", 2005);

    drop(pane, nodeDrag(kCamera, TREE_NODE_VIDEO));
    QVERIFY(SvcTest::HasLogLine(4, "Get DeviceBean fail."));
    QCOMPARE(binds.count(), 0);
    QVERIFY(pane->GetViewRes() == CViewRes());
    QVERIFY(!pane->IsSelected());
    QCOMPARE(pane->styleSheet(), style);
}

void TestViewConfigDlg::closeEmptiesPane()
{
    ViewConfigPane* pane = m_dlg->Pane(2);
    drop(pane, nodeDrag(kCamera, TREE_NODE_VIDEO));
    QSignalSpy dels(pane, &ViewConfigPane::del_res);
    QSignalSpy binds(pane, &ViewConfigPane::bind_res);
    QList<QString> order;
    connect(pane, &ViewConfigPane::del_res, this, [&] { order << QStringLiteral("del"); });
    connect(pane, &ViewConfigPane::bind_res, this, [&] { order << QStringLiteral("bind"); });

    // Close must emit del_res, carrying the camera, before bind_res, whose second argument is the
    // emptied resource with resType 0 and channel 0; the caption clears and the camera loses its
    // mark.
    pane->OnClose();
    QCOMPARE(order, (QList<QString>{QStringLiteral("del"), QStringLiteral("bind")}));
    QCOMPARE(dels.first().first().value<CViewRes>().channel, kCamera);
    const CViewRes emptied = binds.first().at(1).value<CViewRes>();
    QCOMPARE(emptied.resType, 0);
    QCOMPARE(emptied.channel, 0LL);
    QVERIFY(!pane->IsBound());
    QVERIFY(pane->Caption().isEmpty());
    QCOMPARE(pane->styleSheet(),
             QStringLiteral("WallGrid{border: 2px solid #ff9933; background-color: #18212e;}"));
    QVERIFY(!tree()->IsBoundChannel(kCamera));
}

void TestViewConfigDlg::captionElidedWithTooltip()
{
    CPatrolBean patrol;
    QCOMPARE(svc()->PatrolGetElement(1, patrol), 0);
    patrol.name = "A very long sequence name that cannot fit into a small pane";
    QVERIFY(SvcTest::SetPatrol(patrol));

    ViewConfigPane pane(nullptr);
    // At 120 pixels wide the caption cannot fit, so the label elides its middle with an ellipsis,
    // U+2026, keeping Seq at the start and pane at the end, and the full caption goes into the
    // tooltip.
    pane.resize(120, 80);
    pane.show();
    CViewRes res;
    res.resType = 1;
    res.seqId = 1;
    pane.SetViewRes(res);
    auto* label = pane.findChild<QLabel*>(QStringLiteral("label_textcolor"));
    const QString full = QStringLiteral("Sequence: ") + QString::fromStdString(patrol.name);
    QCOMPARE(label->toolTip(), full);
    QVERIFY(label->text().contains(QChar(0x2026)));
    QVERIFY(label->text().startsWith(QStringLiteral("Seq")));
    QVERIFY(label->text().endsWith(QStringLiteral("pane")));

    const int shortLength = label->text().size();
    // Widening to 600 pixels re-elides the caption and shows more of it.
    pane.resize(600, 80);
    QVERIFY(label->text().size() > shortLength);
}

void TestViewConfigDlg::closeOverlayOnlyOverBoundPane()
{
    ViewConfigPane pane(nullptr);
    pane.resize(100, 80);
    pane.show();
    auto* strip = pane.findChild<WallPaneStatus*>();
    QVERIFY(strip);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    // Entering an unbound pane leaves the close strip hidden.
    QCoreApplication::sendEvent(&pane, &enter);
    QVERIFY(!strip->isVisible());

    CViewRes res;
    res.channel = kCamera;
    pane.SetViewRes(res);
    QCoreApplication::sendEvent(&pane, &enter);
    // Bound, the strip appears on enter at x = width - 17, y 1 and 16x16, which for this 100-pixel
    // pane is x 83, and hides again on leave.
    QVERIFY(strip->isVisible());
    QCOMPARE(strip->geometry(), QRect(100 - 17, 1, 16, 16));
    QCoreApplication::sendEvent(&pane, &leave);
    QVERIFY(!strip->isVisible());
}

void TestViewConfigDlg::newViewStoresEmptyPanes()
{
    setName(QStringLiteral("New"));
    // OK on a new dialog with just a name stores a view of kind 1 with the default layout and 64
    // empty panes; QVERIFY2 names the key of any pane that is not empty.
    m_dlg->on_btnOK_clicked();
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));

    const CViewBean stored = storedView("New");
    QVERIFY(stored.id > 0);
    QCOMPARE(stored.kind, 1);
    QCOMPARE(stored.layout, CViewBean().layout);
    QCOMPARE(int(stored.panes.size()), 64);
    for (const auto& pane : stored.panes)
        QVERIFY2(pane.second == CViewRes(), qPrintable(QString::number(pane.first)));
}

void TestViewConfigDlg::hiddenPanesStoredEmpty()
{
    m_dlg->OnSetLayout(LAYOUT_16);
    // Pane 3 is bound under LAYOUT_16 and keeps its binding while LAYOUT_1 hides it.
    drop(m_dlg->Pane(3), nodeDrag(recorder(2), TREE_NODE_VIDEO));
    m_dlg->OnSetLayout(LAYOUT_1);
    QVERIFY(m_dlg->Pane(3)->isHidden());
    QCOMPARE(m_dlg->Pane(3)->GetViewRes().channel, recorder(2));

    m_dlg->OnSetLayout(LAYOUT_16);
    QVERIFY(!m_dlg->Pane(3)->isHidden());
    // Shown again, the pane's caption is Live: followed by the channel's name as the service gives
    // it.
    QCOMPARE(m_dlg->Pane(3)->Caption(), QStringLiteral("Live: ") +
                                            [] {
                                                CChannelBean c;
                                                svc()->GetChnInfo(recorder(2), c);
                                                return QString::fromUtf8(c.name.c_str());
                                            }());

    // Saving under LAYOUT_1 stores the hidden pane 3 empty even though it still holds the channel.
    m_dlg->OnSetLayout(LAYOUT_1);
    setName(QStringLiteral("One"));
    m_dlg->on_btnOK_clicked();
    const CViewBean stored = storedView("One");
    QCOMPARE(stored.layout, int(LAYOUT_1));
    QVERIFY(stored.panes.at(3) == CViewRes());
}

void TestViewConfigDlg::layoutChangeMovesSelection()
{
    m_dlg->OnSetLayout(LAYOUT_9);
    m_dlg->OnSelPane(m_dlg->Pane(5));
    QCOMPARE(m_dlg->SelectedPane(), m_dlg->Pane(5));
    // LAYOUT_4 hides pane 5, so the selection moves to pane 0 and pane 5 loses its selected look.
    m_dlg->OnSetLayout(LAYOUT_4);
    QCOMPARE(m_dlg->SelectedPane(), m_dlg->Pane(0));
    QVERIFY(m_dlg->Pane(0)->IsSelected());
    QVERIFY(!m_dlg->Pane(5)->IsSelected());

    // A selected pane that stays visible stays selected.
    m_dlg->OnSelPane(m_dlg->Pane(2));
    m_dlg->OnSetLayout(LAYOUT_16);
    QCOMPARE(m_dlg->SelectedPane(), m_dlg->Pane(2));
}

void TestViewConfigDlg::invalidLayoutLogged()
{
    m_dlg->OnSetLayout(LAYOUT_9);
    m_dlg->OnSelPane(m_dlg->Pane(7));
    // 21 and -1 are not valid layouts; each is logged as Invalid layout followed by the value, and
    // the layout stays LAYOUT_9 with pane 7 still selected.
    for (int bad : {21, -1}) {
        m_dlg->OnSetLayout(VIDEO_LAYOUT_E(bad));
        QVERIFY(SvcTest::HasLogLine(3, QStringLiteral("Invalid layout [%1]").arg(bad).toStdString()));
        QCOMPARE(m_dlg->CurrentLayout(), int(LAYOUT_9));
        QCOMPARE(m_dlg->SelectedPane(), m_dlg->Pane(7));
    }
}

void TestViewConfigDlg::layoutBar()
{
    auto* bar = m_dlg->findChild<ViewLayout*>(QStringLiteral("oLayoutCtrl"));
    QSignalSpy chosen(bar, &ViewLayout::OnClickLayout);
    const struct
    {
        const char* button;
        int layout;
    } quick[] = {{"Screen1", 0}, {"Screen4_1", 3}, {"Screen9", 11}, {"Screen16", 15}};
    for (const auto& q : quick) {
        bar->findChild<QPushButton*>(QLatin1String(q.button))->click();
        QCOMPARE(chosen.takeFirst().first().value<VIDEO_LAYOUT_E>(), VIDEO_LAYOUT_E(q.layout));
        QCOMPARE(m_dlg->CurrentLayout(), q.layout);
    }
    // The same layout again is emitted again and leaves the panes as they are.
    bar->findChild<QPushButton*>(QStringLiteral("Screen16"))->click();
    // takeFirst emptied the spy during the loop, so a count of one shows the repeat click was
    // emitted.
    QCOMPARE(chosen.count(), 1);

    m_dlg->show();
    auto* button = bar->findChild<QPushButton*>(QStringLiteral("btnLayout"));
    // btnLayout toggles the layout pop-up: the first click shows it, the second hides it.
    button->click();
    QVERIFY(bar->Popup()->isVisible());
    const QPoint at = bar->mapToGlobal(button->pos());
    // The pop-up opens with its left edge 115 pixels to the left of the button.
    QCOMPARE(bar->Popup()->mapToGlobal(QPoint(0, 0)).x(), at.x() - 115);
    button->click();
    QVERIFY(!bar->Popup()->isVisible());

    // A layout from the pop-up reaches the editor.
    emit bar->Popup()->OnClickLayout(LAYOUT_25);
    QCOMPARE(m_dlg->CurrentLayout(), int(LAYOUT_25));
}

void TestViewConfigDlg::batchAddFillsFromSelectedPane()
{
    // With LAYOUT_4 and pane 2 selected, five ticked channels fill panes from pane 2 in the tree's
    // order and stop at pane 3, the last visible one.
    m_dlg->OnSetLayout(LAYOUT_4);
    m_dlg->OnSelPane(m_dlg->Pane(2));
    checkChannels({kCamera, recorder(0), recorder(1), recorder(2), recorder(3)});
    QList<qlonglong> order; // the tree's
    QVERIFY(tree()->GetCheckedChannels(order, false));
    QCOMPARE(order.size(), 5);
    pickStream(0);
    m_dlg->OnBatchAdd();

    QCOMPARE(m_dlg->Pane(2)->GetViewRes().channel, order.at(0));
    QCOMPARE(m_dlg->Pane(3)->GetViewRes().channel, order.at(1));
    // A channel binding carries seqId -1.
    QCOMPARE(m_dlg->Pane(3)->GetViewRes().seqId, -1);
    QVERIFY(m_dlg->Pane(0)->GetViewRes() == CViewRes());
    QVERIFY(m_dlg->Pane(4)->GetViewRes() == CViewRes());
    // Channels beyond the last visible pane stay unbound, the selection stays on pane 2, and the
    // ticks are cleared, so GetCheckedChannels then returns false.
    QVERIFY(!tree()->IsBoundChannel(order.at(2)));
    QCOMPARE(m_dlg->SelectedPane(), m_dlg->Pane(2));
    QList<qlonglong> still;
    QVERIFY(!tree()->GetCheckedChannels(still, false));
}

void TestViewConfigDlg::batchAddClampsStream()
{
    CChannelBean camera;
    CChannelBean rec;
    QCOMPARE(svc()->GetChnInfo(kCamera, camera), 0);
    QCOMPARE(svc()->GetChnInfo(recorder(1), rec), 0);
    QCOMPARE(rec.streamCount, 2);
    QCOMPARE(camera.streamCount, 3);

    // Pane 0 is selected before the layout change; LAYOUT_4 keeps it visible, so batch add starts
    // from it.
    m_dlg->OnSelPane(m_dlg->Pane(0));
    m_dlg->OnSetLayout(LAYOUT_4);
    checkChannels({recorder(1), kCamera});
    pickStream(2); // "Third"
    m_dlg->OnBatchAdd();
    for (int pane : {0, 1}) {
        const CViewRes& res = m_dlg->Pane(pane)->GetViewRes();
        // Stream 2 is limited to what each channel has: the three-stream camera keeps 2, and the
        // two-stream recorder gets 1, its last stream.
        QCOMPARE(res.stream, res.channel == kCamera ? 2 : 1);
    }

    // A channel that cannot be read counts as one without streams, and is filled all the same.
    checkChannels({recorder(2)});
    SvcTest::FailNext("GetChnInfo", 2005);
    pickStream(2);
    m_dlg->OnBatchAdd();
    QCOMPARE(m_dlg->Pane(0)->GetViewRes().channel, recorder(2));
    // With GetChnInfo failing, the channel counts as having no streams, so the stream falls to 0
    // while the pane is still filled.
    QCOMPARE(m_dlg->Pane(0)->GetViewRes().stream, 0);
}

void TestViewConfigDlg::batchAddNeedsChannelsAndPane()
{
    // Batch add checks for ticked channels first and then for a selected pane, each with its own
    // message.
    m_dlg->OnBatchAdd();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select at least one channel.")});

    checkChannels({kCamera});
    m_dlg->OnBatchAdd();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select a window.")});

    // Cancelling the stream picker changes nothing.
    m_dlg->OnSelPane(m_dlg->Pane(0));
    PatrolFixture::OnModal<PlaySelectStream>([](PlaySelectStream* picker) { picker->reject(); });
    m_dlg->OnBatchAdd();
    QVERIFY(m_dlg->Pane(0)->GetViewRes() == CViewRes());
}

void TestViewConfigDlg::droppedChannelsFillFromPane()
{
    m_dlg->OnSetLayout(LAYOUT_4);
    m_dlg->OnSelPane(m_dlg->Pane(3));
    // Three channels dropped on pane 0 fill panes 0, 1 and 2 in drag order, each with stream 255,
    // and the selection moves from pane 3 to pane 0.
    drop(m_dlg->Pane(0), TreeDragData::ForChannels({recorder(3), kCamera, recorder(1)}));
    QCOMPARE(m_dlg->Pane(0)->GetViewRes().channel, recorder(3));
    QCOMPARE(m_dlg->Pane(1)->GetViewRes().channel, kCamera);
    QCOMPARE(m_dlg->Pane(2)->GetViewRes().channel, recorder(1));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_dlg->Pane(i)->GetViewRes().stream, 255);
    QCOMPARE(m_dlg->SelectedPane(), m_dlg->Pane(0));
    QVERIFY(!m_dlg->Pane(3)->IsSelected());
}

void TestViewConfigDlg::markStaysWhileBoundTwice()
{
    // The tree keeps a channel marked while any pane holds it: closing one of the two panes leaves
    // the mark, and closing both clears it.
    drop(m_dlg->Pane(0), nodeDrag(recorder(1), TREE_NODE_VIDEO));
    drop(m_dlg->Pane(1), nodeDrag(recorder(1), TREE_NODE_VIDEO));
    m_dlg->Pane(0)->OnClose();
    QVERIFY(tree()->IsBoundChannel(recorder(1)));
    m_dlg->Pane(1)->OnClose();
    QVERIFY(!tree()->IsBoundChannel(recorder(1)));

    // The tree draws the mark after its delayed rebuild.
    drop(m_dlg->Pane(0), nodeDrag(recorder(1), TREE_NODE_VIDEO));
    tree()->OnRefreshTree();
    QList<TreeItem*> items;
    tree()->GetModel()->GetAllItems(nullptr, items);
    bool marked = false;
    for (const TreeItem* item : items) {
        // Only the video node with recorder(1)'s id decides the result; its overlays must include
        // the bind mark after the rebuild.
        if (item->bean.nodeType == TREE_NODE_VIDEO && item->bean.IdValue() == recorder(1))
            marked = item->overlays.contains(QStringLiteral(":/pic/status/res_bind.png"));
    }
    QVERIFY(marked);
}

void TestViewConfigDlg::loadsAndSavesEditedView()
{
    CViewBean view;
    QCOMPARE(svc()->ViewGetElement(6, view), 0);
    // Stored view 6 loads with LAYOUT_4, the camera in pane 0 and recorder(1) at stream 1 in pane
    // 1, and the tree marks recorder(1) from the start.
    ViewConfigDlg dlg(&view, nullptr);
    QCOMPARE(dlg.CurrentLayout(), int(LAYOUT_4));
    QCOMPARE(dlg.Pane(0)->GetViewRes().channel, kCamera);
    QCOMPARE(dlg.Pane(1)->GetViewRes().channel, recorder(1));
    QCOMPARE(dlg.Pane(1)->GetViewRes().stream, 1);
    QVERIFY(dlg.findChild<ViewConfigPanel*>()->IsBoundChannel(recorder(1)));

    // Closing pane 0 and pressing OK stores pane 0 empty under the same id, keeping pane 1 and the
    // name.
    dlg.Pane(0)->OnClose();
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    CViewBean stored;
    QCOMPARE(svc()->ViewGetElement(6, stored), 0);
    QCOMPARE(stored.panes.at(0).channel, 0LL);
    QCOMPARE(stored.panes.at(1).channel, recorder(1));
    QCOMPARE(stored.name, view.name);
}

void TestViewConfigDlg::nameRequiredAndFailedSaveStaysOpen_data()
{
    // Runs the same check on a new view, failing ViewAddElement, and on edited view 6, failing
    // ViewModifyElement.
    QTest::addColumn<QString>("op");
    QTest::newRow("new view") << QStringLiteral("ViewAddElement");
    QTest::newRow("edited view") << QStringLiteral("ViewModifyElement");
}

// A refused store shows its code's text and leaves the dialog open with what was typed.
void TestViewConfigDlg::nameRequiredAndFailedSaveStaysOpen()
{
    QFETCH(QString, op);
    // The shared new dialog has no name, so OK is refused with a message before any store call is
    // made.
    m_dlg->on_btnOK_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please enter the view name.")});
    QCOMPARE(SvcTest::CountCalls("ViewAddElement"), 0);

    CViewBean view;
    QCOMPARE(svc()->ViewGetElement(6, view), 0);
    std::unique_ptr<ViewConfigDlg> edited;
    ViewConfigDlg* dlg = m_dlg.get();
    if (op == QLatin1String("ViewModifyElement")) {
        edited = std::make_unique<ViewConfigDlg>(&view, nullptr);
        dlg = edited.get();
    }
    dlg->show();
    auto* name = dlg->findChild<CustomEdit*>(QStringLiteral("oNameEdit"));
    name->setText(QStringLiteral("Typed"));
    std::list<CViewBean> before;
    QCOMPARE(svc()->ViewQueryElement(before, 0), 0);
    // FailNext fails only the next call of that name, so the retry at the end succeeds.
    SvcTest::FailNext(op.toStdString(), 2005);
    dlg->on_btnOK_clicked();
    QVERIFY(dlg->isVisible());
    // The message is the text TxtErrCode gives for the code, and the typed name stays in the
    // field.
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(2005)});
    QCOMPARE(name->text(), QStringLiteral("Typed"));
    std::list<CViewBean> after;
    QCOMPARE(svc()->ViewQueryElement(after, 0), 0);
    // Equal view counts before and after show that the refused store added nothing.
    QCOMPARE(after.size(), before.size());
    // OK again stores it.
    dlg->on_btnOK_clicked();
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
}

} // namespace live_tst_view_config_dlg

// Runs TestViewConfigDlg as the test program; the moc output follows for the Q_OBJECT class
// declared here.
OMNILO_TEST_MAIN(live_tst_view_config_dlg::TestViewConfigDlg)
#include "tst_view_config_dlg.moc"
