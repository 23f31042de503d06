#include "tree/decoder_panel.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"
#include "svc_errors.h"
#include "test_support.h"
#include "test_main.h"
#include "panel_probe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace tree_tst_decoder_panel {

namespace {

// Decoders of the demo site.
const DEV_ID kAduD1 = 8;     // ADU (129), four outputs, carries as many walls as it can
const DEV_ID kAdu01 = 9;     // ADU (128), eight outputs, the last without output modes
const DEV_ID kAdu02 = 24;    // decoding card (512), offline
const DEV_ID kDc = 31;       // type 4, six outputs with various output modes, one with none
const DEV_ID kDc8 = 32;      // type 8, offline
const DEV_ID kCard = 33;     // decoding card (512) feeding a card wall (kind 2)
const DEV_ID kCardB = 34;    // decoding card (512) feeding a DC wall (kind 0)

CHN_ID out(DEV_ID dev, int index)
{
    return MakeChannelId(dev, index);
}

} // namespace

// The wall area of the wall configuration dialog as far as the panel sees it.
class WallProbe : public QObject
{
    Q_OBJECT

public:
    QSet<CHN_ID> bound;
    int asked = 0;

public slots:
    void GetChannelStatus(CHN_ID output, qint32& status)
    {
        ++asked;
        if (bound.contains(output))
            status = 1;
    }

signals:
    void bind_status_changed();
};

// The decoder panel over the demo site's decoders and walls.
class TestDecoderPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void modesListTheirDecoders_data();
    void modesListTheirDecoders();
    void nodeRecordsAndIcons();
    void aduModeLeavesFullAdusOut();
    void aduChoiceAcrossRebuilds();
    void boundOutputsMarked();
    void eventsRebuildKeepingTheKeyword();
    void failuresLeaveTheirPartOut();
    void onlyOutputsAreDragged();

private:
    // The ids of the top-level decoders, ascending.
    QList<qlonglong> decoders() const;
    // The output ids under a decoder, in tree order; empty when the decoder has no node.
    QList<qlonglong> outputs(DEV_ID dev) const;
    // An output's id may equal its decoder's: the first output has the device's own id.
    TreeItem* node(qlonglong id, int type = TREE_NODE_DECODE) const;
    TreeItem* decoder(DEV_ID id) const { return node(id, TREE_NODE_DEVICE); }
    QList<qlonglong> visibleOutputs() const;
    QComboBox* combo() const { return m_panel->findChild<QComboBox*>(QStringLiteral("cbxDevType")); }
    QList<qlonglong> comboIds() const;
    void pickAdu(DEV_ID id);
    void typeKeyword(const QString& text);

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DecoderPanel> m_panel;
    std::unique_ptr<WallProbe> m_wall;
};

void TestDecoderPanel::initTestCase()
{
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

void TestDecoderPanel::init()
{
    TestSupport::FreshSite();
    m_messages.reset(new MessageProbe);
    m_wall.reset(new WallProbe);
    m_panel.reset(new DecoderPanel);
    connect(m_panel.get(), &DecoderPanel::get_decchn_status, m_wall.get(),
            &WallProbe::GetChannelStatus, Qt::DirectConnection);
    connect(m_wall.get(), &WallProbe::bind_status_changed, m_panel.get(),
            &DecoderPanel::OnChnStatusChanged);
}

void TestDecoderPanel::cleanup()
{
    m_panel.reset();
    m_wall.reset();
    QVERIFY(m_messages->Take().isEmpty()); // the panel reports nothing to the operator
    m_messages.reset();
    SvcTest::ClearFaults();
}

QList<qlonglong> TestDecoderPanel::decoders() const
{
    QList<qlonglong> ids;
    TreeModel* model = m_panel->GetModel();
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->ItemOf(model->index(row, 0))->bean.IdValue();
    std::sort(ids.begin(), ids.end());
    return ids;
}

TreeItem* TestDecoderPanel::node(qlonglong id, int type) const
{
    QList<TreeItem*> all;
    m_panel->GetModel()->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id && item->bean.nodeType == type)
            return item;
    }
    return nullptr;
}

// Sorted, since the decoders stand in the order of their names.
QList<qlonglong> TestDecoderPanel::visibleOutputs() const
{
    std::list<qlonglong> visible;
    m_panel->GetVisibleDecodeChannels(visible);
    QList<qlonglong> ids(visible.cbegin(), visible.cend());
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<qlonglong> TestDecoderPanel::outputs(DEV_ID dev) const
{
    QList<qlonglong> ids;
    if (const TreeItem* parent = decoder(dev)) {
        for (const TreeItem* child : parent->children())
            ids << child->bean.IdValue();
    }
    return ids;
}

QList<qlonglong> TestDecoderPanel::comboIds() const
{
    QList<qlonglong> ids;
    for (int i = 0; i < combo()->count(); ++i)
        ids << combo()->itemData(i).toLongLong();
    return ids;
}

// As the user picks an ADU in the combo box.
void TestDecoderPanel::pickAdu(DEV_ID id)
{
    const int index = combo()->findData(QVariant(qlonglong(id)));
    QVERIFY(index >= 0);
    combo()->setCurrentIndex(index);
    emit combo()->activated(index);
}

void TestDecoderPanel::typeKeyword(const QString& text)
{
    // The keyword box shows its prompt until it has the focus.
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    auto* edit = m_panel->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->setFocus();
    edit->setText(text);
}

void TestDecoderPanel::modesListTheirDecoders_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("outputMode");
    QTest::addColumn<QList<qlonglong>>("decoders");
    QTest::addColumn<QList<qlonglong>>("dcOutputs");
    QTest::addColumn<QList<qlonglong>>("cardOutputs"); // of kCardB in mode 0, kCard in mode 2

    // Mode 0: types with bit 4, 8 or 512; the card feeding a card wall and the ADUs are
    // missing; offline decoders show empty. An output without output modes never shows.
    QTest::newRow("DC, every output mode")
        << 0 << 27 << QList<qlonglong>{kAdu02, kDc, kDc8, kCardB}
        << QList<qlonglong>{out(kDc, 0), out(kDc, 1), out(kDc, 3), out(kDc, 4), out(kDc, 5)}
        << QList<qlonglong>{out(kCardB, 0), out(kCardB, 1)};
    QTest::newRow("DC, output mode 0")
        << 0 << 0 << QList<qlonglong>{kAdu02, kDc, kDc8, kCardB}
        << QList<qlonglong>{out(kDc, 0), out(kDc, 4), out(kDc, 5)} << QList<qlonglong>{out(kCardB, 0)};
    QTest::newRow("DC, output mode 3")
        << 0 << 3 << QList<qlonglong>{kAdu02, kDc, kDc8, kCardB} << QList<qlonglong>{out(kDc, 1)}
        << QList<qlonglong>{out(kCardB, 1)};
    QTest::newRow("DC, a mode no output offers")
        << 0 << 26 << QList<qlonglong>{kAdu02, kDc, kDc8, kCardB} << QList<qlonglong>{}
        << QList<qlonglong>{};
    // Mode 2: decoding cards without a DC wall.
    QTest::newRow("cards, every output mode")
        << 2 << 27 << QList<qlonglong>{kAdu02, kCard} << QList<qlonglong>{}
        << QList<qlonglong>{out(kCard, 0), out(kCard, 1), out(kCard, 2), out(kCard, 3)};
    QTest::newRow("cards, output mode 3")
        << 2 << 3 << QList<qlonglong>{kAdu02, kCard} << QList<qlonglong>{} << QList<qlonglong>{};
}

void TestDecoderPanel::modesListTheirDecoders()
{
    QFETCH(int, mode);
    QFETCH(int, outputMode);
    QFETCH(QList<qlonglong>, decoders);
    QFETCH(QList<qlonglong>, dcOutputs);
    QFETCH(QList<qlonglong>, cardOutputs);

    QCOMPARE(m_panel->GetModel()->rowCount(), 0); // empty until the owner picks a mode
    m_panel->SetMode(mode, true);
    m_panel->SetOutputMode(outputMode);
    QCOMPARE(this->decoders(), decoders);
    QCOMPARE(outputs(kDc), dcOutputs);
    QCOMPARE(outputs(mode == 0 ? kCardB : kCard), cardOutputs);
    QVERIFY(outputs(kAdu02).isEmpty());
    QVERIFY(combo()->isHidden());
    QCOMPARE(visibleOutputs().size(), dcOutputs.size() + cardOutputs.size());
}

void TestDecoderPanel::nodeRecordsAndIcons()
{
    m_panel->SetMode(0, true);
    const TreeItem* dc = decoder(kDc);
    QCOMPARE(dc->bean.nodeType, int(TREE_NODE_DEVICE));
    QCOMPARE(dc->bean.name, QStringLiteral("DC Decoder 解码器"));
    QCOMPARE(dc->icon, QStringLiteral(":/pic/tree_node/dev_dc.png"));
    QCOMPARE(decoder(kDc8)->icon, QStringLiteral(":/pic/tree_node/dev_dc_offline.png"));
    QCOMPARE(decoder(kDc8)->bean.status, 2005);
    const TreeItem* output = node(out(kDc, 3));
    QCOMPARE(output->bean.nodeType, int(TREE_NODE_DECODE));
    QCOMPARE(output->bean.name, QStringLiteral("DC Decoder 解码器-Output 4"));
    QCOMPARE(output->bean.sortKey, 3);
    QCOMPARE(output->bean.status, 0);
    QCOMPARE(output->icon, QStringLiteral(":/pic/tree_node/chn_dc.png"));
    QVERIFY(output->overlays.isEmpty());

    m_panel->SetMode(2, true);
    QCOMPARE(decoder(kCard)->icon, QStringLiteral(":/pic/tree_node/dev_decard.png"));
    QCOMPARE(decoder(kAdu02)->icon, QStringLiteral(":/pic/tree_node/dev_decard_offline.png"));
    m_panel->SetMode(1, true);
    QCOMPARE(decoder(kAdu01)->icon, QStringLiteral(":/pic/tree_node/dev_ADU.png"));
}

void TestDecoderPanel::aduModeLeavesFullAdusOut()
{
    QSignalSpy changed(m_panel.get(), &DecoderPanel::adu_changed);
    m_panel->SetMode(1, true);
    QVERIFY(!combo()->isHidden());
    QVERIFY(m_panel->findChild<QWidget*>(QStringLiteral("oSearchEdit"))->isHidden());
    QCOMPARE(comboIds(), (QList<qlonglong>{kAdu01}));
    QCOMPARE(combo()->currentText(), QStringLiteral("ADU-01"));
    QVERIFY(SvcTest::HasLogLine(1, "Adu 8 reach max wall 1"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<DEV_ID>(), kAdu01);
    // Every output of the ADU, the one without output modes too, whatever the output mode.
    m_panel->SetOutputMode(0);
    QCOMPARE(decoders(), (QList<qlonglong>{kAdu01}));
    QCOMPARE(outputs(kAdu01).size(), 8);
    QVERIFY(outputs(kAdu01).contains(out(kAdu01, 7)));

    // Editing a wall: full ADUs are offered; the chosen ADU stays, without a signal.
    m_panel->SetMode(1, false);
    QCOMPARE(comboIds(), (QList<qlonglong>{kAduD1, kAdu01}));
    QCOMPARE(combo()->currentData().toLongLong(), kAdu01);
    QCOMPARE(changed.count(), 1);

    // A capability that cannot be read says nothing about the limit.
    SvcTest::FailFor("DxDevGetCap", "8", SVC_ERR_DEVICE_OFFLINE);
    DecoderPanel fresh;
    fresh.SetMode(1, true);
    QCOMPARE(fresh.findChild<QComboBox*>()->count(), 2);
}

void TestDecoderPanel::aduChoiceAcrossRebuilds()
{
    QVERIFY(SvcTest::SetAduMaxWalls(kAduD1, 2));
    SvcTest::FlushEvents();
    QSignalSpy changed(m_panel.get(), &DecoderPanel::adu_changed);
    m_panel->SetMode(1, true);
    QCOMPARE(comboIds(), (QList<qlonglong>{kAduD1, kAdu01}));
    QCOMPARE(changed.takeFirst().at(0).value<DEV_ID>(), kAduD1);
    QCOMPARE(decoders(), (QList<qlonglong>{kAduD1}));

    pickAdu(kAdu01);
    QCOMPARE(changed.takeFirst().at(0).value<DEV_ID>(), kAdu01);
    QCOMPARE(decoders(), (QList<qlonglong>{kAdu01}));

    // A change elsewhere keeps the choice without a signal.
    QVERIFY(SvcTest::SetOutputModes(out(kAdu01, 0), {4}));
    SvcTest::FlushEvents();
    QTest::qWait(20);
    QCOMPARE(combo()->currentData().toLongLong(), kAdu01);
    QVERIFY(changed.isEmpty());

    // The chosen ADU reaches its limit: the first one left is chosen and announced.
    QVERIFY(SvcTest::SetAduMaxWalls(kAdu01, 1));
    SvcTest::FlushEvents();
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).value<DEV_ID>(), kAduD1);
    QCOMPARE(comboIds(), (QList<qlonglong>{kAduD1}));
    QCOMPARE(decoders(), (QList<qlonglong>{kAduD1}));

    // The ADU of an existing wall is locked; when it goes, nothing is chosen.
    m_panel->SelectAdu(kAduD1);
    QVERIFY(!combo()->isEnabled());
    QVERIFY(changed.isEmpty());
    QVERIFY(SvcTest::SetAduMaxWalls(kAduD1, 1));
    SvcTest::FlushEvents();
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).value<DEV_ID>(), DEV_ID(0));
    QCOMPARE(combo()->currentIndex(), -1);
    QCOMPARE(m_panel->GetModel()->rowCount(), 0);
}

void TestDecoderPanel::boundOutputsMarked()
{
    const QStringList mark{QStringLiteral(":/pic/status/res_bind.png")};
    m_wall->bound = {out(kDc, 1), out(kCardB, 0)};
    m_panel->SetMode(0, true);
    QCOMPARE(m_wall->asked, 7); // once per output shown
    QCOMPARE(node(out(kDc, 1))->overlays, mark);
    QCOMPARE(node(out(kCardB, 0))->overlays, mark);
    QVERIFY(node(out(kDc, 0))->overlays.isEmpty());

    // The owner's answers change: the marks follow; the current output stays current.
    m_panel->GetModel()->SelectItem(QVariant(qlonglong(out(kDc, 3))), TREE_NODE_DECODE);
    m_wall->bound = {out(kDc, 3)};
    emit m_wall->bind_status_changed();
    QCOMPARE(node(out(kDc, 3))->overlays, mark);
    QVERIFY(node(out(kDc, 1))->overlays.isEmpty());
    QVERIFY(node(out(kCardB, 0))->overlays.isEmpty());
    QCOMPARE(m_panel->GetModel()->GetCurrentId().toLongLong(), out(kDc, 3));

    // The same in ADU mode, for the chosen ADU.
    m_panel->SetMode(1, true);
    m_wall->bound = {out(kAdu01, 5)};
    emit m_wall->bind_status_changed();
    QCOMPARE(node(out(kAdu01, 5))->overlays, mark);
    QVERIFY(node(out(kAdu01, 4))->overlays.isEmpty());
}

void TestDecoderPanel::eventsRebuildKeepingTheKeyword()
{
    m_panel->SetMode(0, true);
    typeKeyword(QStringLiteral("Output 2"));
    QCOMPARE(visibleOutputs(), (QList<qlonglong>{out(kDc, 1), out(kCardB, 1)}));

    // 41: an output drops its output modes.
    QVERIFY(SvcTest::SetOutputModes(out(kDc, 1), {}));
    SvcTest::FlushEvents();
    QTRY_VERIFY(!node(out(kDc, 1)));
    QCOMPARE(visibleOutputs(), (QList<qlonglong>{out(kCardB, 1)}));
    QCOMPARE(m_panel->GetModel()->FilterText(), QStringLiteral("Output 2"));

    // 40: a decoder goes offline and keeps its node without outputs.
    QVERIFY(SvcTest::SetDeviceState(kCardB, 2005));
    SvcTest::FlushEvents();
    QTRY_COMPARE(decoder(kCardB)->icon, QStringLiteral(":/pic/tree_node/dev_dc_offline.png"));
    QVERIFY(outputs(kCardB).isEmpty());
    QVERIFY(visibleOutputs().isEmpty());

    // A burst gives one rebuild; other events of the group none.
    QTest::qWait(20);
    SvcTest::ClearCalls();
    CEventBean event;
    for (int type : {40, 41, 41, 40, 39, 35}) {
        event.eventType = type;
        SvcTest::InjectEvent(EVT_GROUP_DECODER, event);
    }
    SvcTest::FlushEvents();
    QTest::qWait(20);
    QCOMPARE(SvcTest::CountCalls("DevGetDeviceList"), 1);
    event.eventType = 35;
    SvcTest::InjectEvent(EVT_GROUP_DECODER, event);
    SvcTest::FlushEvents();
    QTest::qWait(20);
    QCOMPARE(SvcTest::CountCalls("DevGetDeviceList"), 1);
}

void TestDecoderPanel::failuresLeaveTheirPartOut()
{
    // No decoder list: nothing to show.
    SvcTest::FailNext("DevGetDeviceList", SVC_ERR_DB_OPERATE);
    QTest::ignoreMessage(QtDebugMsg, "DevGetDCDeviceList failed! 1001");
    DecoderPanel empty;
    SvcTest::FailNext("DevGetDeviceList", SVC_ERR_DB_OPERATE);
    QTest::ignoreMessage(QtDebugMsg, "DevGetDCDeviceList failed! 1001");
    empty.SetMode(0, true);
    QCOMPARE(empty.GetModel()->rowCount(), 0);

    // A device record or an output list that cannot be read leaves that part out.
    SvcTest::FailFor("DevGetElement", "31", SVC_ERR_NOT_FOUND);
    SvcTest::FailFor("DevGetChannelList", "34,1,0", SVC_ERR_DEVICE_OFFLINE);
    m_panel->SetMode(0, true);
    QCOMPARE(decoders(), (QList<qlonglong>{kAdu02, kDc8, kCardB}));
    QVERIFY(outputs(kCardB).isEmpty());
}

void TestDecoderPanel::onlyOutputsAreDragged()
{
    m_panel->SetMode(0, true);
    TreeModel* model = m_panel->GetModel();
    auto* view = qobject_cast<TreeViewEx*>(model->View());
    bool checked = false;
    view->setCurrentIndex(model->IndexOfItem(node(out(kDc, 4))));
    std::unique_ptr<QMimeData> data(view->CreateDragData(checked));
    QVERIFY(data);
    QCOMPARE(data->property("id").toLongLong(), out(kDc, 4));
    QCOMPARE(data->property("lNodeType").toInt(), int(TREE_NODE_DECODE));
    for (DEV_ID parent : {kDc, kDc8}) { // a decoder with outputs; an offline one
        view->setCurrentIndex(model->IndexOfItem(decoder(parent)));
        QVERIFY(!std::unique_ptr<QMimeData>(view->CreateDragData(checked)));
    }
}

} // namespace tree_tst_decoder_panel

OMNILO_TEST_MAIN(tree_tst_decoder_panel::TestDecoderPanel)
#include "tst_decoder_panel.moc"
