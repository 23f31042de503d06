/*
 * Checks the rules behind the wall play page that need no widgets. They cover how each view layout
 * places its panes on a grid and where the grid lines fall, which stream a live start asks for,
 * the pane titles and decoding texts, where playback starts within a day's recordings, and the
 * table of playback speeds. Each _data function lists the cases, and the slot with the same name
 * feeds one case at a time to a single rule and compares the result.
 */
#include "wall/scene/wall_pane_layout.h"
#include "wall/wall_play_rules.h"

#include "common_util.h"
#include "test_main.h"

#include <QtTest>

#include <set>

namespace wall_tst_wall_play_rules {

// The panes' placement and grid lines per layout, the stream a live start sends, the titles
// and decoding texts, where a wall playback starts and the speed table.
class TestWallPlayRules : public QObject
{
    Q_OBJECT

private slots:
    void placementCoversEachCellOnce_data();
    void placementCoversEachCellOnce();
    void placementOfSpecialLayouts();
    void unknownLayoutsPlacePaneZeroAlone_data();
    void unknownLayoutsPlacePaneZeroAlone();
    void gridLines_data();
    void gridLines();
    void liveStream_data();
    void liveStream();
    void titles();
    void decodeTexts();
    void findPlayStart_data();
    void findPlayStart();
    void speedTable();
};

void TestWallPlayRules::placementCoversEachCellOnce_data()
{
    QTest::addColumn<int>("layout");
    // Layouts 0 to 20 are all known except 5, which is tested with the unknown layouts instead.
    for (int layout = 0; layout <= 20; ++layout) {
        if (layout != 5)
            QTest::newRow(qPrintable(QString::number(layout))) << layout;
    }
}

// Every cell of the grid belongs to exactly one pane, and the window has a pane for each.
void TestWallPlayRules::placementCoversEachCellOnce()
{
    QFETCH(int, layout);
    const WallPanePlacement p = WallPlacementOf(layout);
    QVERIFY(p.known);
    std::set<std::pair<int, int>> covered;
    // Each pane marks every cell of its span; a cell outside rows × columns, or one marked twice,
    // fails the test at once.
    for (const WallPaneCell& c : p.cells) {
        for (int r = c.row; r < c.row + c.rowSpan; ++r) {
            for (int col = c.column; col < c.column + c.columnSpan; ++col) {
                QVERIFY(r < p.rows && col < p.columns);
                QVERIFY2(covered.insert({r, col}).second, "a cell of two panes");
            }
        }
    }
    // Since no cell can be marked twice, a count equal to rows × columns means that no cell is
    // left without a pane.
    QCOMPARE(int(covered.size()), p.rows * p.columns);
}

void TestWallPlayRules::placementOfSpecialLayouts()
{
    const WallPanePlacement l16 = WallPlacementOf(16);
    // Layout 16 has seventeen panes on a grid five rows high, and the utility's window count for
    // the layout agrees; pane 6 covers a 3 × 3 block and pane 16 is a single cell in the last
    // corner.
    QCOMPARE(l16.cells.size(), 17);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(16), 17);
    QCOMPARE(l16.rows, 5);
    QCOMPARE(l16.cells[6], (WallPaneCell{1, 1, 3, 3}));
    QCOMPARE(l16.cells[16], (WallPaneCell{4, 4, 1, 1}));
    const WallPanePlacement l18 = WallPlacementOf(18);
    // Layout 18 has 32 panes, and its pane 9 is a 3 × 3 block.
    QCOMPARE(l18.cells.size(), 32);
    QCOMPARE(l18.cells[9], (WallPaneCell{2, 2, 3, 3}));
    QCOMPARE(WallPlacementOf(4).cells[1], (WallPaneCell{0, 1, 2, 2}));
    QCOMPARE(WallPlacementOf(1).cells.size(), 2);
    QCOMPARE(WallPlacementOf(15).cells[5], (WallPaneCell{1, 1, 1, 1}));
}

void TestWallPlayRules::unknownLayoutsPlacePaneZeroAlone_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("5") << 5;
    QTest::newRow("21") << 21;
    QTest::newRow("-1") << -1;
}

void TestWallPlayRules::unknownLayoutsPlacePaneZeroAlone()
{
    QFETCH(int, layout);
    const WallPanePlacement p = WallPlacementOf(layout);
    // Layout 5 and values outside 0 to 20 fall back to a 1 × 1 grid that holds pane 0 only, with
    // known set to false.
    QVERIFY(!p.known);
    QCOMPARE(p.cells.size(), 1);
    QCOMPARE(p.cells[0], (WallPaneCell{0, 0, 1, 1}));
    QCOMPARE(p.rows * p.columns, 1);
}

void TestWallPlayRules::gridLines_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QVector<QLine>>("lines");
    // Layouts 0, 5 and 18 give no lines at all, even though layout 18 has 32 panes.
    QTest::newRow("1 pane") << 0 << QVector<QLine>{};
    QTest::newRow("5 unknown") << 5 << QVector<QLine>{};
    QTest::newRow("18 none") << 18 << QVector<QLine>{};
    QTest::newRow("2 panes") << 1 << QVector<QLine>{QLine(50, 0, 50, 100)};
    // 101 / 3 is 33 before the multiplication.
    QTest::newRow("4_2")
        << 4 << QVector<QLine>{QLine(33, 0, 33, 100), QLine(33, 66, 101, 66), QLine(66, 66, 66, 100)};
    // Layout 13 splits the top half in two and the bottom half into a grid of 4 × 2: x = 25 and 75
    // come from 101 / 4 = 25 times 1 and 3, and the horizontal lines run across the whole width, 0
    // to 101.
    QTest::newRow("13")
        << 13
        << QVector<QLine>{QLine(50, 0, 50, 100), QLine(0, 50, 101, 50), QLine(0, 75, 101, 75),
                          QLine(25, 50, 25, 100), QLine(75, 50, 75, 100)};
}

void TestWallPlayRules::gridLines()
{
    QFETCH(int, layout);
    QFETCH(QVector<QLine>, lines);
    // An odd width of 101 shows where integer division rounds down before it scales.
    QCOMPARE(WallGridLines(layout, 101, 100), lines);
}

void TestWallPlayRules::liveStream_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("sent");
    // A stream beyond the count falls to the last one, count − 1, and a count of 0 gives 0. The
    // value 255 gives 0 for a single pane, and 1 for the nine panes of layout 11 unless the device
    // has only one stream.
    QTest::newRow("third of two") << 0 << 2 << 2 << 1;
    QTest::newRow("no stream count") << 0 << 2 << 0 << 0;
    QTest::newRow("within") << 0 << 1 << 3 << 1;
    QTest::newRow("auto, one pane") << 0 << 255 << 3 << 0;
    QTest::newRow("auto, nine panes") << 11 << 255 << 3 << 1;
    QTest::newRow("auto, nine panes, one stream") << 11 << 255 << 1 << 0;
}

void TestWallPlayRules::liveStream()
{
    QFETCH(int, layout);
    QFETCH(int, stream);
    QFETCH(int, count);
    QFETCH(int, sent);
    QCOMPARE(WallLiveStream(layout, stream, count), sent);
}

void TestWallPlayRules::titles()
{
    QCOMPARE(WallPaneTitle(QStringLiteral("Cam 1"), 0), QStringLiteral("Cam 1"));
    // A nonzero code adds its message after a colon; code 0 keeps the name as it is, and an empty
    // name stays empty.
    QCOMPARE(WallPaneTitle(QStringLiteral("Cam 1"), 2026),
             QStringLiteral("Cam 1:you do not have device or operate permission"));
    QCOMPARE(WallPaneTitle(QString(), 0), QString());
}

void TestWallPlayRules::decodeTexts()
{
    // Task ids print as eight hexadecimal digits, for example 26 as 0x0000001A; negative inputs
    // give empty texts, and stream status texts exist only for codes 0 to 5.
    QCOMPARE(WallTaskIdText(26), QStringLiteral("0x0000001A"));
    QCOMPARE(WallTaskIdText(-1), QString());
    QCOMPARE(WallResolutionText(1920, 1080), QStringLiteral("1920X1080"));
    QCOMPARE(WallResolutionText(1920, -1), QString());
    QCOMPARE(WallPacketLossText(0.5f), QStringLiteral("0.50%"));
    QCOMPARE(WallPacketLossText(-1.0f), QString());
    QCOMPARE(WallStreamStatusText(0), QStringLiteral("No Stream"));
    QCOMPARE(WallStreamStatusText(5), QStringLiteral("Insufficient decoding capacity"));
    QCOMPARE(WallStreamStatusText(6), QString());
    QCOMPARE(WallStreamStatusText(-1), QString());
}

void TestWallPlayRules::findPlayStart_data()
{
    const QDate day(2026, 3, 10);
    // Builds the seconds count of a clock time on the test day in local time, the same way the
    // slot builds the recordings.
    const auto at = [day](int h, int m) {
        return N_TIME_T(QDateTime(day, QTime(h, m)).toSecsSinceEpoch());
    };
    const N_TIME_T midnight = QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("lateStart");
    // The recordings run from 1:00 to 2:00, from 5:00 to 6:00, and for ten minutes from lateStart.
    // A time inside a recording starts at that time, and a time in a gap moves on to the next
    // start. At 23:30 nothing is found, even when the next recording begins a minute after
    // midnight on the following day.
    QTest::newRow("inside a recording") << 2 << at(1, 30) << true << at(1, 30) << at(22, 0);
    QTest::newRow("in a gap") << 2 << at(3, 0) << true << at(5, 0) << at(22, 0);
    QTest::newRow("after the last") << 2 << at(23, 30) << false << 0 << at(22, 0);
    QTest::newRow("next one after midnight") << 2 << at(23, 30) << false << 0 << midnight + 60;
    // The map holds a list for the source used in the other rows only, so source 1 finds nothing.
    QTest::newRow("source without a list") << 1 << at(1, 30) << false << 0 << at(22, 0);
}

void TestWallPlayRules::findPlayStart()
{
    QFETCH(int, source);
    QFETCH(int, t);
    QFETCH(bool, found);
    QFETCH(int, start);
    QFETCH(int, lateStart);
    const QDate day(2026, 3, 10);
    const auto at = [day](int h, int m) {
        return N_TIME_T(QDateTime(day, QTime(h, m)).toSecsSinceEpoch());
    };
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    CRecordBean a, b, c;
    a.beginTime = at(1, 0);
    a.endTime = at(2, 0);
    b.beginTime = at(5, 0);
    b.endTime = at(6, 0);
    c.beginTime = lateStart;
    c.endTime = lateStart + 600;
    records[REC_SRC_DEVICE] = {a, b, c};
    N_TIME_T out = 0;
    // The value of out is compared only when a start is found; on a miss the test does not look at
    // it.
    QCOMPARE(WallFindPlayStart(records, static_cast<RECORD_SRC_E>(source), t, day, out), found);
    if (found)
        QCOMPARE(out, start);
}

void TestWallPlayRules::speedTable()
{
    // Every position from 0 to kWallSpeedCount − 1 maps to its code and back, so the two lookups
    // are inverses over the whole table.
    const int codes[] = {304, 303, 302, 104, 103, 1, 2, 3, 4, 202, 203, 204};
    for (int pos = 0; pos < kWallSpeedCount; ++pos) {
        QCOMPARE(WallSpeedCode(pos), codes[pos]);
        QCOMPARE(WallSpeedPosition(codes[pos]), pos);
    }
    QCOMPARE(WallSpeedLabel(kWallNormalSpeedPosition), QStringLiteral("1x"));
    // Position 5, code 1 in the table, is labelled 1/4x.
    QCOMPARE(WallSpeedLabel(5), QStringLiteral("1/4x"));
    // Code 7 is not in the table and maps to -1; position 12, one past the listed codes, still
    // gives code 3.
    QCOMPARE(WallSpeedPosition(7), -1); // a code of other pages
    QCOMPARE(WallSpeedCode(12), 3);
}

} // namespace wall_tst_wall_play_rules

OMNILO_TEST_MAIN(wall_tst_wall_play_rules::TestWallPlayRules)
#include "tst_wall_play_rules.moc"
