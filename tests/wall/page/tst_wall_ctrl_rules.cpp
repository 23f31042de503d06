/*
 * Checks the pure rule functions that decide which control-bar buttons, window-page buttons, pane
 * controls and layout buttons are shown, and whether a wall may be split. Each data-driven test
 * builds a wall record and a capability record from the two helpers below, calls the rule
 * function, and packs the boolean result fields into a string of 0s and 1s. That string is
 * compared with an expected pattern such as "11111101". No widgets or services are involved, so
 * every row depends only on its own inputs.
 */
#include "wall/page/wall_ctrl_rules.h"

#include "play_records.h"
#include "test_main.h"

#include <QtTest>

namespace wall_tst_wall_ctrl_rules {

namespace {
// Builds a wall of the given kind and grid size, with screens 1 to bound bound to a channel. With
// bound 4, screens 1..4 get chnId 101..104. Screens past bound stay unbound, which is what the
// split test varies.
CVideoWallInfo ctrlRulesWall(int kind, int rows, int columns, int bound)
{
    CVideoWallInfo wall;
    wall.wallId = 5;
    wall.kind = kind;
    wall.rows = rows;
    wall.columns = columns;
    for (int screen = 1; screen <= bound; ++screen)
        wall.bindMap[screen].chnId = 100 + screen;
    return wall;
}

// Only the three capability fields the rules read are set; the rest keep their default values.
CADUCapability ctrlRulesCap(int wndControl, int wndMode, int leds)
{
    CADUCapability cap;
    cap.wndControl = wndControl;
    cap.wndMode = wndMode;
    cap.maxLedNum = leds;
    return cap;
}
} // namespace

// The control bar's buttons, its split check and the window page's views.
class TestWallCtrlRules : public QObject
{
    Q_OBJECT

private slots:
    void barButtons_data();
    void barButtons();
    void splitNeedsEveryScreenBound_data();
    void splitNeedsEveryScreenBound();
    void paneViews_data();
    void paneViews();
    void layoutButtons();
};

void TestWallCtrlRules::barButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("wndControl");
    QTest::addColumn<int>("wndMode");
    QTest::addColumn<int>("leds");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("showType");
    // split, close, splice, renumber, save, play/stop, enable/disable, LED button
    QTest::addColumn<QString>("shown");
    QTest::newRow("DX wall, windows") << 1 << 1 << 2 << 4 << 1 << 0 << "11111101";
    QTest::newRow("LED limit 0") << 1 << 1 << 2 << 0 << 1 << 0 << "11111100";
    QTest::newRow("window control 0") << 1 << 0 << 2 << 4 << 1 << 0 << "00111101";
    QTest::newRow("window control 0 in LED mode") << 1 << 0 << 2 << 4 << 1 << 1 << "00001011";
    QTest::newRow("LED mode") << 1 << 1 << 2 << 4 << 1 << 1 << "01001011";
    QTest::newRow("alarm task editor") << 1 << 1 << 2 << 4 << 2 << 0 << "11110101";
    QTest::newRow("selection dialog") << 1 << 1 << 2 << 4 << 0 << 0 << "00001101";
    QTest::newRow("opening mode 3") << 1 << 1 << 3 << 4 << 1 << 0 << "11011101";
    QTest::newRow("opening mode 1") << 1 << 1 << 1 << 4 << 1 << 0 << "11011101";
    QTest::newRow("DC wall") << 0 << 1 << 2 << 0 << 1 << 0 << "11101100";
}

void TestWallCtrlRules::barButtons()
{
    QFETCH(int, kind);
    QFETCH(int, wndControl);
    QFETCH(int, wndMode);
    QFETCH(int, leds);
    QFETCH(int, mode);
    QFETCH(int, showType);
    QFETCH(QString, shown);
    // Every row uses a 2 x 2 wall with all four screens bound, so the split rule never suppresses
    // a button here. Only the capability, mode and showType columns vary.
    const WallCtrlButtons b = WallCtrlVisibleButtons(ctrlRulesWall(kind, 2, 2, 4),
                                                     ctrlRulesCap(wndControl, wndMode, leds), mode,
                                                     showType);
    QString got;
    // The loop order must match the order in the column comment, because the first character of
    // the expected string belongs to split and the last to the LED button.
    for (bool on : {b.split, b.close, b.splitJoint, b.sortByPos, b.save, b.playStop,
                    b.enableDisable, b.led})
        got += on ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, shown);

    // The window page is always asked with wndMode 2 and an LED limit of 0, whatever the row says.
    // Its two flags therefore depend only on kind, wndControl and mode.
    const WallCtrlWindowButtons page =
        WallCtrlWindowButtonsOf(ctrlRulesWall(kind, 2, 2, 4), ctrlRulesCap(wndControl, 2, 0), mode);
    // Full screen is expected only on a DX wall outside the selection dialog (mode 0). The DC wall
    // row checks the false case.
    QCOMPARE(page.fullScreen, kind == WALL_KIND_DX && mode != 0);
    QCOMPARE(page.windowButtons, mode != 0 && wndControl != 0);
}

void TestWallCtrlRules::splitNeedsEveryScreenBound_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("bound");
    QTest::addColumn<bool>("allowed");
    // A 2 x 3 wall has 6 screens, so 5 bound screens refuse the split and 6 allow it. A 0 x 0 wall
    // has nothing to bind and is allowed.
    QTest::newRow("2 x 3 with 5 bound") << 2 << 3 << 5 << false;
    QTest::newRow("2 x 3 with 6 bound") << 2 << 3 << 6 << true;
    QTest::newRow("empty wall") << 0 << 0 << 0 << true;
    // The product of a damaged record must not wrap into a small number.
    QTest::newRow("huge grid") << 70000 << 70000 << 6 << false;
}

void TestWallCtrlRules::splitNeedsEveryScreenBound()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, bound);
    QFETCH(bool, allowed);
    // The kind is fixed to DX, so only the grid size and the number of bound screens decide the
    // result.
    QCOMPARE(WallSplitAllowed(ctrlRulesWall(WALL_KIND_DX, rows, columns, bound)), allowed);
}

void TestWallCtrlRules::paneViews_data()
{
    QTest::addColumn<bool>("pane");
    QTest::addColumn<int>("state");
    QTest::addColumn<qlonglong>("seq");
    QTest::addColumn<int>("seqPaused");
    QTest::addColumn<int>("rights");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("playState");
    // live shown/enabled, playback shown/enabled, play enabled/checkable/checked, stop,
    // speed, timeline
    QTest::addColumn<QString>("controls");
    QTest::addColumn<int>("tip");
    // The expected kind and playState are compared as ints, so each row converts the enum to int
    // to match the column type.
    QTest::newRow("no pane") << false << 0 << 0LL << 0 << 0 << false << false << 1
                             << int(WALL_VIEW_IDLE) << 0 << "0010000000" << int(WALL_TIP_START_DECODING);
    QTest::newRow("idle with rights") << true << 0 << 0LL << 0 << 3 << false << false << 1
                                      << int(WALL_VIEW_IDLE) << 0 << "0011100000"
                                      << int(WALL_TIP_START_DECODING);
    QTest::newRow("idle in the alarm task editor")
        << true << 0 << 0LL << 0 << 3 << false << false << 2 << int(WALL_VIEW_IDLE) << 0
        << "0001100000" << int(WALL_TIP_START_DECODING);
    QTest::newRow("live") << true << 2 << 0LL << 0 << 3 << false << false << 1
                          << int(WALL_VIEW_LIVE) << 2 << "0011000100" << int(WALL_TIP_START_DECODING);
    // Differs from the "live" row only in rights 1 instead of 3, and the expected pattern loses
    // only the playback-shown bit.
    QTest::newRow("live without playback right")
        << true << 2 << 0LL << 0 << 1 << false << false << 1 << int(WALL_VIEW_LIVE) << 2
        << "0010000100" << int(WALL_TIP_START_DECODING);
    QTest::newRow("sequence running") << true << 2 << 9LL << 0 << 3 << false << false << 1
                                      << int(WALL_VIEW_SEQUENCE) << 6 << "0010111100"
                                      << int(WALL_TIP_PAUSE);
    QTest::newRow("sequence paused") << true << 0 << 9LL << 1 << 3 << false << false << 1
                                     << int(WALL_VIEW_SEQUENCE) << 6 << "0010110100"
                                     << int(WALL_TIP_PLAY);
    QTest::newRow("playback with preview") << true << 4 << 0LL << 0 << 1 << true << false << 1
                                           << int(WALL_VIEW_PLAYBACK) << 4 << "1100111111"
                                           << int(WALL_TIP_PAUSE);
    QTest::newRow("playback paused") << true << 4 << 0LL << 0 << 1 << true << true << 1
                                     << int(WALL_VIEW_PLAYBACK) << 4 << "1100110111"
                                     << int(WALL_TIP_PLAY);
    QTest::newRow("playback without preview") << true << 4 << 0LL << 0 << 0 << false << false << 1
                                              << int(WALL_VIEW_PLAYBACK) << 4 << "1000000100"
                                              << int(WALL_TIP_PLAY);
    // A playState of 10 is expected to give the idle view while the state still passes through
    // unchanged as 10.
    QTest::newRow("alarm live, state 10") << true << 10 << 0LL << 0 << 3 << false << false << 1
                                          << int(WALL_VIEW_IDLE) << 10 << "0011100000"
                                          << int(WALL_TIP_START_DECODING);
}

void TestWallCtrlRules::paneViews()
{
    QFETCH(bool, pane);
    QFETCH(int, state);
    QFETCH(qlonglong, seq);
    QFETCH(int, seqPaused);
    QFETCH(int, rights);
    QFETCH(bool, preview);
    QFETCH(bool, paused);
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(int, playState);
    QFETCH(QString, controls);
    QFETCH(int, tip);
    WallPaneFacts facts;
    facts.hasPane = pane;
    // hasWindow always follows hasPane, so these rows never test a pane without a window.
    facts.hasWindow = pane;
    facts.playState = state;
    facts.seqId = seq;
    facts.seqPaused = seqPaused;
    facts.rights = rights;
    facts.previewShown = preview;
    facts.paused = paused;
    facts.mode = mode;
    // The result carries the chosen view kind, the play state to show, ten control flags and the
    // tooltip for the play button. All of these are checked below.
    const WallPaneView v = WallPaneViewOf(facts);
    QCOMPARE(int(v.kind), kind);
    QCOMPARE(v.playState, playState);
    QString got;
    // The order here must match the column comment in paneViews_data, from liveShown to
    // timelineFilled.
    for (bool on : {v.liveShown, v.liveEnabled, v.playbackShown, v.playbackEnabled, v.playEnabled,
                    v.playCheckable, v.playChecked, v.stopEnabled, v.speedShown, v.timelineFilled})
        got += on ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, controls);
    QCOMPARE(int(v.playTip), tip);
}

void TestWallCtrlRules::layoutButtons()
{
    // With layouts 4 and 16 only those two buttons plus the "more" button are expected. An empty
    // list is expected to turn every button off, including "more".
    const WallLayoutButtons some = WallLayoutButtonsOf({LAYOUT_4, LAYOUT_16});
    QVERIFY(!some.one && some.four && !some.nine && some.sixteen && some.more);
    const WallLayoutButtons none = WallLayoutButtonsOf({});
    QVERIFY(!none.one && !none.four && !none.nine && !none.sixteen && !none.more);
}

} // namespace wall_tst_wall_ctrl_rules

// The GUI-less test entry point is used; these tests build only plain structs and no widgets. The
// moc include is needed because the Q_OBJECT class is declared inside this .cpp file.
OMNILO_TEST_GUILESS_MAIN(wall_tst_wall_ctrl_rules::TestWallCtrlRules)
#include "tst_wall_ctrl_rules.moc"
