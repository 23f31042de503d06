// The widget-free rules of a pane: which panel shows, where the overlays sit, what they
// cover, the seek value, the record choice and the sync step.
#include "video/pane_geometry.h"
#include "video/pane_panel.h"
#include "video/record_play_rules.h"
#include "test_main.h"

#include <QDateTime>
#include <QtTest>

// Registered so that PanePanel, and SyncAction below, can serve as QTest data column types.
Q_DECLARE_METATYPE(PanePanel)

Q_DECLARE_METATYPE(RecordPlayRules::SyncAction)

namespace video_tst_pane_logic {

namespace {

// Local time in seconds since the epoch on a fixed day. The day defaults to 15, so 14 and 16 are
// the days on either side.
N_TIME_T At(int hour, int minute = 0, int second = 0, int day = 15)
{
    return N_TIME_T(QDateTime(QDate(2024, 5, day), QTime(hour, minute, second)).toSecsSinceEpoch());
}

} // namespace

class TestPaneLogic : public QObject
{
    Q_OBJECT

private slots:
    void panelChoice_data();
    void panelChoice();
    void overlayPlaces();
    void coveredArea();
    void seekValue_data();
    void seekValue();
    void dayWindowIsTheCalendarDay();
    void recordQualifies_data();
    void recordQualifies();
    void syncStep_data();
    void syncStep();
};

// A nonzero play type always gives Label. When idle, error text gives Label, except for playback
// without a channel, which gives NoVideo. Idle live with no error gives NoVideo. Idle playback
// with no error gives Resume or NoVideoText, depending on whether the day has recordings.
void TestPaneLogic::panelChoice_data()
{
    QTest::addColumn<int>("playType");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("hasChannel");
    QTest::addColumn<bool>("errorEmpty");
    QTest::addColumn<bool>("dayEmpty");
    QTest::addColumn<PanePanel>("panel");
    QTest::newRow("playing live") << 2 << true << false << true << true << PanePanel::Label;
    QTest::newRow("retrying live") << 1 << true << false << false << true << PanePanel::Label;
    QTest::newRow("playing back") << 5 << false << true << true << false << PanePanel::Label;
    QTest::newRow("idle live with an error")
        << 0 << true << true << false << false << PanePanel::Label;
    QTest::newRow("idle live without an error")
        << 0 << true << true << true << false << PanePanel::NoVideo;
    QTest::newRow("idle playback without channel")
        << 0 << false << false << false << false << PanePanel::NoVideo;
    QTest::newRow("idle playback with an error")
        << 0 << false << true << false << false << PanePanel::Label;
    QTest::newRow("stopped on a day with recordings")
        << 0 << false << true << true << false << PanePanel::Resume;
    QTest::newRow("stopped on a day without recordings")
        << 0 << false << true << true << true << PanePanel::NoVideoText;
}

void TestPaneLogic::panelChoice()
{
    QFETCH(int, playType);
    QFETCH(bool, live);
    QFETCH(bool, hasChannel);
    QFETCH(bool, errorEmpty);
    QFETCH(bool, dayEmpty);
    QFETCH(PanePanel, panel);
    PanePanelInputs in;
    in.playType = playType;
    in.live = live;
    in.hasChannel = hasChannel;
    in.errorTextEmpty = errorEmpty;
    in.dayEmpty = dayEmpty;
    QCOMPARE(ChoosePanePanel(in), panel);
}

// In a 400×300 pane the 22-high bar sits at y = 277, and the 6-high seek bar sits just above it at
// 270 and is 398 wide. The 48-wide strip starts at x = 352.
void TestPaneLogic::overlayPlaces()
{
    const QSize strip(48, 16);
    const auto shown = PaneGeometry::PlaceOverlays(QSize(400, 300), 22, false, strip);
    QCOMPARE(shown.bar, QRect(1, 277, 400, 22));
    QCOMPARE(shown.seek, QRect(1, 270, 398, 6));
    QCOMPARE(shown.strip, QPoint(352, 1));
    // With the bar hidden the seek bar drops to the bottom.
    const auto hidden = PaneGeometry::PlaceOverlays(QSize(400, 300), 22, true, strip);
    // With the bar hidden, the seek bar moves down to y = 292 while the bar's rectangle stays the
    // same.
    QCOMPARE(hidden.seek, QRect(1, 292, 398, 6));
    QCOMPARE(hidden.bar, shown.bar);
}

// The first value adds the heights of the visible bars; for example 22 + 6 = 28, or 6 with the
// first bar hidden. Setting the last two flags drops the strip's 16 and 32 to zero.
void TestPaneLogic::coveredArea()
{
    using PaneGeometry::Covered;
    using PaneGeometry::CoveredArea;
    const QSize strip(32, 16);
    QCOMPARE(Covered(22, false, 6, false, strip, false), (CoveredArea{28, 16, 32}));
    QCOMPARE(Covered(22, true, 6, false, strip, false), (CoveredArea{6, 16, 32}));
    QCOMPARE(Covered(22, true, 6, true, strip, true), (CoveredArea{0, 0, 0}));
    QCOMPARE(Covered(22, false, 6, true, strip, true), (CoveredArea{22, 0, 0}));
}

// The value is x as a share of the width on a 0..1000 scale, clamped at both ends. 199.6 yields
// 500, the same as 200, and a width of 0 yields -1.
void TestPaneLogic::seekValue_data()
{
    QTest::addColumn<qreal>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("value");
    QTest::newRow("middle") << 200.0 << 400 << 500;
    QTest::newRow("rounded x") << 199.6 << 400 << 500;
    QTest::newRow("start") << 0.0 << 400 << 0;
    QTest::newRow("end") << 400.0 << 400 << 1000;
    QTest::newRow("left of the bar") << -35.0 << 400 << 0;
    QTest::newRow("right of the bar") << 900.0 << 400 << 1000;
    // 1e12 must clamp to 1000 rather than overflow.
    QTest::newRow("far right") << 1e12 << 400 << 1000;
    QTest::newRow("no width") << 10.0 << 0 << -1;
}

void TestPaneLogic::seekValue()
{
    QFETCH(qreal, x);
    QFETCH(int, width);
    QFETCH(int, value);
    QCOMPARE(PaneGeometry::SeekValue(x, width), value);
}

void TestPaneLogic::dayWindowIsTheCalendarDay()
{
    // The window runs from 00:00:00 to 23:59:59 of the play time's day, whatever time of day it is
    // given.
    const auto day = RecordPlayRules::DayOf(At(13, 5));
    QCOMPARE(day.begin, At(0));
    QCOMPARE(day.end, At(23, 59, 59));
    QCOMPARE(RecordPlayRules::DayOf(At(0)).begin, At(0));
    QCOMPARE(RecordPlayRules::DayOf(At(23, 59, 59)).begin, At(0));
    QVERIFY(RecordPlayRules::SameDate(At(0), At(23, 59, 59)));
    QVERIFY(!RecordPlayRules::SameDate(At(23, 59, 59), At(0, 0, 0, 16)));
}

// Forward, a record qualifies if it ends after the play time on that day. Backward, it qualifies
// if it begins before the play time, even on the previous day, as the midnight rows show.
void TestPaneLogic::recordQualifies_data()
{
    QTest::addColumn<N_TIME_T>("begin");
    QTest::addColumn<N_TIME_T>("end");
    QTest::addColumn<N_TIME_T>("playTime");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("qualifies");
    QTest::newRow("ahead") << At(10) << At(11) << At(9) << true << true;
    QTest::newRow("running") << At(10) << At(11) << At(10, 30) << true << true;
    QTest::newRow("ends at the play time") << At(10) << At(11) << At(11) << true << false;
    QTest::newRow("behind") << At(8) << At(9) << At(10) << true << false;
    QTest::newRow("backward, behind") << At(8) << At(9) << At(10) << false << true;
    QTest::newRow("backward, begins at the play time")
        << At(10) << At(11) << At(10) << false << false;
    QTest::newRow("backward from midnight, began before")
        << At(23, 0, 0, 14) << At(0, 30) << At(0) << false << true;
    QTest::newRow("backward from midnight, begins at it")
        << At(0) << At(1) << At(0) << false << false;
    QTest::newRow("another day") << At(10, 0, 0, 16) << At(11, 0, 0, 16) << At(9) << true << false;
    QTest::newRow("ends at day begin") << At(22, 0, 0, 14) << At(0) << At(0) << false << true;
}

void TestPaneLogic::recordQualifies()
{
    QFETCH(N_TIME_T, begin);
    QFETCH(N_TIME_T, end);
    QFETCH(N_TIME_T, playTime);
    QFETCH(bool, forward);
    QFETCH(bool, qualifies);
    const auto day = RecordPlayRules::DayOf(playTime);
    QCOMPARE(RecordPlayRules::Qualifies(begin, end, day, playTime, forward), qualifies);
}

// The threshold is 5 seconds: offsets up to ±5 do nothing. Forward, +6 pauses and -6 seeks;
// backward the signs swap.
void TestPaneLogic::syncStep_data()
{
    using RecordPlayRules::SyncAction;
    QTest::addColumn<int>("offset"); // play time - sync time
    QTest::addColumn<bool>("forward");
    QTest::addColumn<SyncAction>("action");
    QTest::newRow("at +threshold") << 5 << true << SyncAction::None;
    QTest::newRow("at -threshold") << -5 << true << SyncAction::None;
    QTest::newRow("ahead") << 6 << true << SyncAction::Pause;
    QTest::newRow("behind") << -6 << true << SyncAction::Seek;
    QTest::newRow("backward at +threshold") << 5 << false << SyncAction::None;
    QTest::newRow("backward ahead") << -6 << false << SyncAction::Pause;
    QTest::newRow("backward behind") << 6 << false << SyncAction::Seek;
}

void TestPaneLogic::syncStep()
{
    QFETCH(int, offset);
    QFETCH(bool, forward);
    QFETCH(RecordPlayRules::SyncAction, action);
    const N_TIME_T sync = At(12);
    QCOMPARE(RecordPlayRules::SyncStep(sync + offset, sync, 5, forward), action);
}

} // namespace video_tst_pane_logic

OMNILO_TEST_GUILESS_MAIN(video_tst_pane_logic::TestPaneLogic)
#include "tst_pane_logic.moc"
