/*
 * Exercises the sequence entry list widget, a table whose rows each hold a channel (id under
 * column 1), a stream box in column 2 and a preset box in column 3, plus Delete, Top, Up, Down and
 * Bottom buttons. Items go in through SetPatrolItems or SetViewRes and come back through
 * GetPatrolItems or GetViewRes, so most tests compare the values read back with what the cells
 * show. SetEditable and m_bWallMode switch between the sequence-entry, single-binding and wall
 * modes, which change the streams offered and which cells exist. Each test starts from a fresh
 * demo site, a new message probe and a new list; cleanup releases the list before the probe.
 */
#include "common/preset_combo_box.h"
#include "live/patrol_list.h"

#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

// After the library's records, which it uses.
#include "../tree/panel_probe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace live_tst_patrol_list {

namespace {

const CHN_ID kThreeStreams = MakeChannelId(1, 0); // Lobby Camera, PTZ with presets
const CHN_ID kTwoStreams = MakeChannelId(2, 1);   // a recorder's fixed camera
const CHN_ID kWide = MakeChannelId(3, 63);        // index in the high half

// Builds one entry with defaults: stream 255, which the list shows as Auto or turns into a real
// stream depending on mode, preset 0, shown as a blank preset entry, and an empty devKey, meaning
// no device code.
CPatrolRes entry(CHN_ID channel, int stream = 255, int preset = 0, const char* devKey = "")
{
    CPatrolRes res;
    res.channel = channel;
    res.stream = stream;
    res.preset = preset;
    res.devKey = devKey;
    return res;
}

} // namespace

class TestPatrolList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void streams_data();
    void streams();
    void missingStreamRefusesSave();
    void presets();
    void presetsInWallMode();
    void topMovesTheCheckedRow();
    void selectionMessages();
    void checkAll();
    void readOnlyLook();
    void channelIdsRoundTrip();

private:
    QTableWidget* table() const
    {
        return m_list->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    }
    // qobject_cast yields null when the cell has no widget or holds a widget of another kind, so
    // callers can test for a missing box.
    QComboBox* cell(int row, int column) const
    {
        return qobject_cast<QComboBox*>(table()->cellWidget(row, column));
    }
    // The channel id is stored under Qt::UserRole of the column 1 item; a row without that item
    // reads as 0.
    CHN_ID rowChannel(int row) const
    {
        QTableWidgetItem* item = table()->item(row, 1);
        return item ? item->data(Qt::UserRole).toLongLong() : 0;
    }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<PatrolList> m_list;
};

void TestPatrolList::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    m_messages = std::make_unique<MessageProbe>();
    m_list = std::make_unique<PatrolList>();
}

void TestPatrolList::cleanup()
{
    m_list.reset();
    m_messages.reset();
}

// Each row gives a channel, a mode (kind), the text the stream box shows and the value read back.
// Starting from stream 255, an entry shows Sub and returns 1, a single binding keeps Auto and 255,
// and wall mode falls to Main and 0, whether the channel has two or three streams.
void TestPatrolList::streams_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<int>("kind"); // 0 sequence entry, 1 single binding, 2 wall mode
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("readBack");

    QTest::newRow("entry, 2 streams") << qlonglong(kTwoStreams) << 0 << "Sub" << 1;
    QTest::newRow("entry, 3 streams") << qlonglong(kThreeStreams) << 0 << "Sub" << 1;
    QTest::newRow("single, 2 streams") << qlonglong(kTwoStreams) << 1 << "Auto" << 255;
    QTest::newRow("single, 3 streams") << qlonglong(kThreeStreams) << 1 << "Auto" << 255;
    QTest::newRow("wall, 2 streams") << qlonglong(kTwoStreams) << 2 << "Main" << 0;
    QTest::newRow("wall, 3 streams") << qlonglong(kThreeStreams) << 2 << "Main" << 0;
}

void TestPatrolList::streams()
{
    QFETCH(qlonglong, channel);
    QFETCH(int, kind);
    QFETCH(QString, shown);
    QFETCH(int, readBack);

    // Kind 0 goes through the sequence-entry path; kinds 1 and 2 go through SetViewRes with
    // editing off, and wall mode is set only for kind 2.
    if (kind == 0) {
        std::vector<CPatrolRes> items{entry(channel)};
        m_list->SetPatrolItems(items);
        std::vector<CPatrolRes> back;
        QVERIFY(m_list->GetPatrolItems(back));
        QCOMPARE(back.front().stream, readBack);
    } else {
        m_list->SetEditable(false);
        m_list->m_bWallMode = kind == 2;
        CViewRes res;
        res.channel = channel;
        res.stream = 255;
        m_list->SetViewRes(nullptr, res);
        CViewRes back;
        QVERIFY(m_list->GetViewRes(back));
        QCOMPARE(back.stream, readBack);
    }
    QCOMPARE(cell(0, 2)->currentText(), shown);
}

void TestPatrolList::missingStreamRefusesSave()
{
    // Thirty rows in a 600x200 list force scrolling, so the check at the end can tell whether the
    // list scrolled to the bad row.
    m_list->resize(600, 200);
    m_list->show();
    std::vector<CPatrolRes> items;
    for (int i = 0; i < 30; ++i)
        items.push_back(entry(kThreeStreams, 0));
    items[25] = entry(kTwoStreams, 2); // no third stream on a recorder
    m_list->SetPatrolItems(items);
    // Row 25 asks for stream 2 on a channel with two streams, so its stream box has no current
    // item.
    QCOMPARE(cell(25, 2)->currentIndex(), -1);

    // Scrolled to the top so that the visibility check below proves the refused save brings row 25
    // into view.
    table()->verticalScrollBar()->setValue(0);
    std::vector<CPatrolRes> back;
    QVERIFY(!m_list->GetPatrolItems(back));
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Please select a stream type.")});
    // The refused save must leave row 25 within the viewport, pointing the user at the row that
    // needs a stream.
    const QRect rowRect = table()->visualItemRect(table()->item(25, 1));
    QVERIFY(table()->viewport()->rect().intersects(rowRect));
}

void TestPatrolList::presets()
{
    // Preset 0 shows a blank entry, the stored preset 12 shows its number and name, preset 7 finds
    // no match, and a channel without PTZ gets no preset cell at all.
    std::vector<CPatrolRes> items{entry(kThreeStreams, 0, 0),
                                  entry(kThreeStreams, 0, 12),
                                  entry(kThreeStreams, 0, 7),
                                  entry(kTwoStreams, 0, 5)};
    m_list->SetPatrolItems(items);
    QCOMPARE(cell(0, 3)->currentText(), QStringLiteral(" "));
    QCOMPARE(cell(1, 3)->currentText(), QStringLiteral("12[Parking 停车场]"));
    QCOMPARE(cell(2, 3)->count(), 0);    // preset 7 is no longer stored
    QVERIFY(!table()->cellWidget(3, 3)); // no PTZ

    // Reading back keeps only 12: the unmatched 7 and the preset 5 on the cell-less channel both
    // come back as 0, giving {0, 12, 0, 0}.
    std::vector<CPatrolRes> back;
    QVERIFY(m_list->GetPatrolItems(back));
    QList<int> presets;
    for (const CPatrolRes& res : back)
        presets << res.preset;
    QCOMPARE(presets, (QList<int>{0, 12, 0, 0}));
}

void TestPatrolList::presetsInWallMode()
{
    // With editing off and wall mode on, a binding with preset 5 on the PTZ camera shows 5[Door]
    // in its preset box.
    m_list->SetEditable(false);
    m_list->m_bWallMode = true;
    CViewRes res;
    res.channel = kThreeStreams;
    res.preset = 5;
    m_list->SetViewRes(nullptr, res);
    QCOMPARE(cell(0, 3)->currentText(), QStringLiteral("5[Door]"));

    QVERIFY(SvcTest::SetChannelFlags(kThreeStreams, 0x7)); // no remote PTZ right
    m_list->SetViewRes(nullptr, res);
    // Once the channel flags drop the right, wall mode builds no preset cell, while the same
    // binding outside wall mode still gets one.
    QVERIFY(!table()->cellWidget(0, 3));
    m_list->m_bWallMode = false;
    m_list->SetViewRes(nullptr, res);
    QVERIFY(table()->cellWidget(0, 3));
}

void TestPatrolList::topMovesTheCheckedRow()
{
    // Four rows on channels of device 2 and the camera; only the last gets preset 12, so its
    // preset box shows whether widgets travel with the row.
    const QList<CHN_ID> channels{
        MakeChannelId(2, 1), MakeChannelId(2, 2), MakeChannelId(2, 3), kThreeStreams};
    std::vector<CPatrolRes> items;
    for (CHN_ID chn : channels)
        items.push_back(entry(chn, 0, 0));
    items.back().preset = 12;
    m_list->SetPatrolItems(items);
    // Ticking row 3 and pressing Top must carry the row, its tick and its preset box to row 0 and
    // shift the other rows down by one.
    m_list->SetRowChecked(3, true);
    m_list->on_btnTop_clicked();

    // Three exchanges of neighbours, not one of rows 3 and 0.
    QList<CHN_ID> order;
    for (int row = 0; row < 4; ++row)
        order << rowChannel(row);
    QCOMPARE(order, (QList<CHN_ID>{channels[3], channels[0], channels[1], channels[2]}));
    QVERIFY(m_list->IsRowChecked(0));
    QVERIFY(!m_list->IsRowChecked(3));
    QCOMPARE(cell(0, 3)->currentText(), QStringLiteral("12[Parking 停车场]"));
    // Row 3 now holds MakeChannelId(2, 3), which has no preset cell, so no widget was left behind
    // by the moves.
    QVERIFY(!table()->cellWidget(3, 3));

    m_list->on_btnTop_clicked(); // already on top
    QCOMPARE(rowChannel(0), channels[3]);
    // Top on row 0 changes nothing and raises no message.
    QVERIFY(m_messages->Take().isEmpty());
}

void TestPatrolList::selectionMessages()
{
    std::vector<CPatrolRes> items{entry(kTwoStreams), entry(kThreeStreams)};
    m_list->SetPatrolItems(items);
    // Up needs exactly one ticked row, so both no tick and two ticks give the same message.
    m_list->on_btnUp_clicked();
    m_list->SetRowChecked(0, true);
    m_list->SetRowChecked(1, true);
    m_list->on_btnUp_clicked();
    QCOMPARE(m_messages->Take(),
             (QStringList{QStringLiteral("Please select one item."),
                          QStringLiteral("Please select one item.")}));

    m_list->SetRowChecked(0, false);
    m_list->SetRowChecked(1, false);
    // Delete needs at least one ticked row; once row 1 is ticked it removes only that row, leaving
    // the kTwoStreams row.
    m_list->on_btnDel_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select at least one item.")});
    m_list->SetRowChecked(1, true);
    m_list->on_btnDel_clicked();
    QCOMPARE(m_list->GetRowCount(), 1);
    QCOMPARE(rowChannel(0), kTwoStreams);
}

// checkAll reacts only to column 0: with one of two rows ticked it ticks both, and once both are
// ticked it clears them.
void TestPatrolList::checkAll()
{
    std::vector<CPatrolRes> items{entry(kTwoStreams), entry(kThreeStreams)};
    m_list->SetPatrolItems(items);
    m_list->SetRowChecked(0, true);
    m_list->checkAll(0);
    QVERIFY(m_list->IsRowChecked(0) && m_list->IsRowChecked(1));
    m_list->checkAll(1); // other columns do nothing
    QVERIFY(m_list->IsRowChecked(1));
    m_list->checkAll(0);
    QVERIFY(!m_list->IsRowChecked(0) && !m_list->IsRowChecked(1));
}

void TestPatrolList::readOnlyLook()
{
    // Editable by default, the list shows its five buttons and the tick column.
    m_list->show();
    // Delete, Top, Up, Down and Bottom.
    const QList<QPushButton*> buttons = m_list->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 5);
    for (QPushButton* button : buttons)
        QVERIFY(button->isVisible());
    QVERIFY(!table()->isColumnHidden(0));

    // Read-only with sequence 1 bound (resType 1, seqId 1), the buttons and the tick column are
    // hidden and the table lists that sequence's three entries.
    m_list->SetEditable(false);
    CViewRes res;
    res.resType = 1;
    res.seqId = 1;
    m_list->SetViewRes(nullptr, res);
    for (QPushButton* button : buttons)
        QVERIFY(!button->isVisible());
    QVERIFY(table()->isColumnHidden(0));
    QCOMPARE(m_list->GetRowCount(), 3);
    QVERIFY(!cell(0, 2)->isEnabled()); // a sequence's selectors are disabled here
}

void TestPatrolList::channelIdsRoundTrip()
{
    // A code no longer found falls back to the entry's channel; a known code names its device.
    std::vector<CPatrolRes> items{entry(kWide, 0),
                                  entry(kTwoStreams, 0, 0, "gone"),
                                  entry(MakeChannelId(27, 5), 0, 0, "CLD00002601"),
                                  entry(MakeChannelId(99, 0), 0)};
    // Four entries go in: the index-63 channel, a code not found, the known code on (27, 5), and a
    // channel on device 99.
    m_list->SetPatrolItems(items);
    QCOMPARE(m_list->GetRowCount(), 4); // the unknown channel stays an unresolved row
    std::vector<CPatrolRes> back;
    QVERIFY(m_list->GetPatrolItems(back));
    // Read back drops the device-99 row that could not be resolved, so three of the four rows come
    // back.
    QCOMPARE(int(back.size()), 3);
    // The index-63 channel comes back whole, so the high half of its id survives the round trip.
    QCOMPARE(back[0].channel, kWide);
    QCOMPARE(back[1].channel, kTwoStreams);
    // The unknown code falls back to the entry's channel with devKey cleared, while the known code
    // gives MakeChannelId(27, 0) instead of the entry's (27, 5).
    QCOMPARE(back[2].channel, MakeChannelId(27, 0));
    QVERIFY(back[1].devKey.empty());
}

} // namespace live_tst_patrol_list

// Runs TestPatrolList as the test program; the moc output follows for the Q_OBJECT class declared
// in this file.
OMNILO_TEST_MAIN(live_tst_patrol_list::TestPatrolList)
#include "tst_patrol_list.moc"
