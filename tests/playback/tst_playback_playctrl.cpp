// The playback control bar: which controls each playback type shows, the speed lists, play,
// pause and sync clicks, and what the selected pane's state enables.
#include "playback/playback_meta_types.h"
#include "playback/playback_playctrl.h"
#include "video/play_ctrl_layout.h"

#include "test_support.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace playback_tst_playback_playctrl {

namespace {

// The Mini NVR's camera cannot step frames; the upgrade recorder's can.
const CHN_ID kNoStepCamera = MakeChannelId(13, 0);
const CHN_ID kStepCamera = MakeChannelId(12, 0);

// A status for record play on the given channel and speed, the state the bar treats as playing.
CPlayStatusBean playing(CHN_ID channel, int speed = PLAY_SPEED_1)
{
    CPlayStatusBean s;
    s.playType = PLAY_TYPE_RECORD;
    s.channel = channel;
    s.playSpeed = speed;
    return s;
}

} // namespace

class TstPlaybackPlayctrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::FreshSite(); }
    // A fresh bar for each test, deleted in cleanup, so no state carries between functions.
    void init() { m_bar = new PlaybackPlayctrl; }
    void cleanup() { delete m_bar; }

    void visibilityByType_data();
    void visibilityByType();
    void speedIndexSevenIsNormal();
    void localListPassesThroughItsLastEntry();
    void unlistedStatusSpeedLeavesTheSlider();
    void playClickAsksAndKeepsTheLook();
    void syncClickSwitchesAndResetsTheSpeed();
    void unhandledTypeIsLogged();
    void enableRules_data();
    void enableRules();
    void smartToolsFollowDrawing();
    void cursorInsideIsStrict();
    void layoutButtonTogglesThePicker();

private:
    // Finds a child by object name, returning null if no child has that name.
    template<class T = QWidget> T* w(const char* name) const
    {
        return m_bar->findChild<T*>(QLatin1String(name));
    }
    QSlider* speedSlider() const
    {
        // Two sliders share the name PlaybackSpeed. The speed slider is the one whose maximum is
        // not 8.
        for (QSlider* s : m_bar->findChildren<QSlider*>(QStringLiteral("PlaybackSpeed")))
            if (s->maximum() != 8)
                return s;
        return nullptr;
    }

    PlaybackPlayctrl* m_bar = nullptr;
};

void TstPlaybackPlayctrl::visibilityByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown");
    // Every one of the twelve names below is checked for each type. QuickTag is in no row, so it
    // is hidden for all five types, and 2001 shows only full screen.
    QTest::newRow("0") << 0
                       << QStringList{"btnLayout", "CloseAll", "SnapAll", "Sync", "btnStepBack",
                                      "Resume", "CloseOne", "label_speed", "DownLoadBtn",
                                      "btnFullScreen"};
    QTest::newRow("1000") << 1000
                          << QStringList{"btnStepBack", "Resume", "CloseOne", "label_speed",
                                         "DownLoadBtn", "btnFullScreen"};
    QTest::newRow("300") << 300 << QStringList{"smart_frame", "Resume", "btnFullScreen"};
    QTest::newRow("2000") << 2000
                          << QStringList{"CloseAll", "Resume", "CloseOne", "label_speed",
                                         "btnFullScreen"};
    QTest::newRow("2001") << 2001 << QStringList{"btnFullScreen"};
}

void TstPlaybackPlayctrl::visibilityByType()
{
    QFETCH(int, type);
    QFETCH(QStringList, shown);
    const QStringList names{"btnLayout", "CloseAll", "SnapAll", "smart_frame", "Sync",
                            "btnStepBack", "Resume", "CloseOne", "label_speed", "DownLoadBtn",
                            "btnFullScreen", "QuickTag"};
    m_bar->SetPlaybackType(type);
    for (const QString& name : names) {
        QWidget* widget = m_bar->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        // The bar is never shown, so visibility is checked against the bar rather than the screen.
        QVERIFY2(widget->isVisibleTo(m_bar) == shown.contains(name), qPrintable(name));
    }
}

void TstPlaybackPlayctrl::speedIndexSevenIsNormal()
{
    m_bar->SetPlaybackType(0);
    // For type 0 the slider starts at 7, which stands for 1x. Each value change emits
    // changePlaySpeed once: 11 gives PLAY_SPEED_FAST_16.
    QCOMPARE(speedSlider()->value(), 7);
    QSignalSpy speeds(m_bar, &PlaybackPlayctrl::changePlaySpeed);
    speedSlider()->setValue(11);
    speedSlider()->setValue(7);
    QCOMPARE(speeds.count(), 2);
    QCOMPARE(speeds.at(0).at(0).toInt(), int(PLAY_SPEED_FAST_16));
    QCOMPARE(speeds.at(1).at(0).toInt(), int(PLAY_SPEED_1));
    QCOMPARE(w<QLabel>("label_speed")->text(), QStringLiteral("1x"));
}

void TstPlaybackPlayctrl::localListPassesThroughItsLastEntry()
{
    m_bar->SetPlaybackType(0);
    QSignalSpy speeds(m_bar, &PlaybackPlayctrl::changePlaySpeed);
    // Switching from type 0 to 2000 emits PLAY_SPEED_16 and then PLAY_SPEED_1. The slider ends at
    // 0, which in this list shows 1x.
    m_bar->SetPlaybackType(2000);
    QCOMPARE(speeds.count(), 2);
    QCOMPARE(speeds.at(0).at(0).toInt(), int(PLAY_SPEED_16));
    QCOMPARE(speeds.at(1).at(0).toInt(), int(PLAY_SPEED_1));
    QCOMPARE(speedSlider()->value(), 0);
    QCOMPARE(w<QLabel>("label_speed")->text(), QStringLiteral("1x"));
}

void TstPlaybackPlayctrl::unlistedStatusSpeedLeavesTheSlider()
{
    m_bar->SetPlaybackType(0);
    // A status speed of PLAY_SPEED_4 moves the slider to 9. PLAY_SPEED_8 matches no slider
    // position, so the slider stays at 9.
    m_bar->UpdatePlayState(false, REC_SRC_CENTER, false, playing(kStepCamera, PLAY_SPEED_4), false);
    QCOMPARE(speedSlider()->value(), 9);
    m_bar->UpdatePlayState(false, REC_SRC_CENTER, false, playing(kStepCamera, PLAY_SPEED_8), false);
    QCOMPARE(speedSlider()->value(), 9);
}

void TstPlaybackPlayctrl::playClickAsksAndKeepsTheLook()
{
    m_bar->SetPlaybackType(0);
    auto* play = w<QPushButton>("Resume");
    QSignalSpy asks(m_bar, &PlaybackPlayctrl::play_record);
    // The button's checked state follows the play status, not the click. Idle, a click asks to
    // play (true) and stays unchecked with the Play tooltip. Playing, it is checked, and a click
    // asks to pause (false) but stays checked.
    m_bar->UpdatePlayState(false, REC_SRC_CENTER, false, CPlayStatusBean(), false);
    play->click();
    QCOMPARE(asks.last().at(0).toBool(), true);
    QVERIFY(!play->isChecked());
    QCOMPARE(play->toolTip(), QStringLiteral("Play"));
    m_bar->UpdatePlayState(false, REC_SRC_CENTER, false, playing(kStepCamera), false);
    QVERIFY(play->isChecked());
    play->click();
    QCOMPARE(asks.last().at(0).toBool(), false);
    QVERIFY(play->isChecked());
    QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
}

void TstPlaybackPlayctrl::syncClickSwitchesAndResetsTheSpeed()
{
    m_bar->SetPlaybackType(0);
    // The slider is moved off 1x first, so the speed reset on a sync click shows as exactly one
    // emission.
    speedSlider()->setValue(10);
    QSignalSpy syncs(m_bar, &PlaybackPlayctrl::sync_play);
    QSignalSpy speeds(m_bar, &PlaybackPlayctrl::changePlaySpeed);
    auto* sync = w<QPushButton>("Sync");
    // Sync starts checked. A click emits true and unchecks it, and a second click emits false and
    // checks it again.
    QVERIFY(sync->isChecked());
    sync->click();
    QCOMPARE(syncs.count(), 1);
    QCOMPARE(syncs.at(0).at(0).toBool(), true);
    QVERIFY(!sync->isChecked());
    QCOMPARE(sync->toolTip(), QStringLiteral("Synchronous Playback"));
    QCOMPARE(speeds.count(), 1);
    QCOMPARE(speeds.at(0).at(0).toInt(), int(PLAY_SPEED_1));
    sync->click();
    QCOMPARE(syncs.at(1).at(0).toBool(), false);
    QVERIFY(sync->isChecked());
}

void TstPlaybackPlayctrl::unhandledTypeIsLogged()
{
    // 1001 shows as the other event types, but its state is not handled.
    SvcTest::ClearLog();
    // Setting the type logs nothing and still shows the download button.
    m_bar->SetPlaybackType(1001);
    QVERIFY(SvcTest::LogLines().empty());
    QVERIFY(m_bar->findChild<QWidget*>(QStringLiteral("DownLoadBtn"))->isVisibleTo(m_bar));
    auto* play = w<QPushButton>("Resume");
    const bool enabled = play->isEnabled();
    m_bar->UpdatePlayState(false, REC_SRC_CENTER, true, CPlayStatusBean(), false);
    // Only the state update writes the level-3 line, and it leaves the play button's enabled state
    // as it was.
    QVERIFY(SvcTest::HasLogLine(3, "Invalid playback type [1001]"));
    QCOMPARE(play->isEnabled(), enabled);
}

void TstPlaybackPlayctrl::enableRules_data()
{
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("source");
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<bool>("lockAndTags");
    QTest::addColumn<bool>("steps");
    // Lock and tag buttons are enabled except for the row named device storage. Frame steps are
    // off for synchronous play and for the camera that cannot step.
    QTest::newRow("central, stepping camera") << false << 1 << qlonglong(kStepCamera) << true << true;
    QTest::newRow("device storage") << false << 2 << qlonglong(kStepCamera) << false << true;
    QTest::newRow("synchronous") << true << 1 << qlonglong(kStepCamera) << true << false;
    QTest::newRow("camera without frame steps") << false << 1 << qlonglong(kNoStepCamera) << true
                                                << false;
}

void TstPlaybackPlayctrl::enableRules()
{
    QFETCH(bool, sync);
    QFETCH(int, source);
    QFETCH(qlonglong, channel);
    QFETCH(bool, lockAndTags);
    QFETCH(bool, steps);
    m_bar->SetPlaybackType(0);
    // With the last argument true, the lock button is checked with the Stop Locking tooltip in
    // every row, whatever its enabled state.
    m_bar->UpdatePlayState(sync, source, false, playing(channel), true);
    QCOMPARE(w("BtnLockRecord")->isEnabled(), lockAndTags);
    QCOMPARE(w<QPushButton>("BtnLockRecord")->isChecked(), true);
    QCOMPARE(w<QPushButton>("BtnLockRecord")->toolTip(), QStringLiteral("Stop Locking"));
    QCOMPARE(w("QuickTag")->isEnabled(), lockAndTags);
    QCOMPARE(w("CustomTag")->isEnabled(), lockAndTags);
    QCOMPARE(w("btnStepBack")->isEnabled(), steps);
    QCOMPARE(w("btnStepForward")->isEnabled(), steps);
    QVERIFY(w("CloseOne")->isEnabled());
    // Idle without records: nothing to play unless synchronous.
    m_bar->UpdatePlayState(sync, source, true, CPlayStatusBean(), false);
    // Without a playing status, play and close follow the sync flag and stepping is always off.
    QCOMPARE(w("Resume")->isEnabled(), sync);
    QCOMPARE(w("CloseOne")->isEnabled(), sync);
    QVERIFY(!w("btnStepBack")->isEnabled());
}

void TstPlaybackPlayctrl::smartToolsFollowDrawing()
{
    m_bar->SetPlaybackType(300);
    m_bar->UpdatePlayState(false, REC_SRC_CENTER, false, CPlayStatusBean(), false);
    // With type 300 and nothing playing, the area edit, area search and play buttons are all
    // disabled.
    QVERIFY(!w("SmartAreaEdit")->isEnabled());
    QVERIFY(!w("SmartAreaSearch")->isEnabled());
    QVERIFY(!w("Resume")->isEnabled());
    m_bar->UpdatePlayState(false, REC_SRC_CENTER, false, playing(kStepCamera), false);
    // While playing, Select All stays disabled until drawing starts.
    QVERIFY(!w("SmartAreaAll")->isEnabled());
    QSignalSpy drawing(m_bar, &PlaybackPlayctrl::smart_area);
    w<QPushButton>("SmartAreaEdit")->click();
    // Starting to draw emits smart_area(true), enables Select All and Clear, and changes the edit
    // tooltip.
    QCOMPARE(drawing.last().at(0).toBool(), true);
    QVERIFY(w("SmartAreaAll")->isEnabled());
    QVERIFY(w("SmartAreaClear")->isEnabled());
    QCOMPARE(w("SmartAreaEdit")->toolTip(), QStringLiteral("Motion Detection: Finish Drawing"));
    QSignalSpy searches(m_bar, &PlaybackPlayctrl::samrtrecord_search);
    w<QPushButton>("SmartAreaSearch")->click();
    QCOMPARE(searches.count(), 1);
    // Searching emits samrtrecord_search once, ends drawing with smart_area(false), and disables
    // Clear again.
    QCOMPARE(drawing.last().at(0).toBool(), false);
    QVERIFY(!w("SmartAreaClear")->isEnabled());
}

void TstPlaybackPlayctrl::cursorInsideIsStrict()
{
    const QRect bar(10, 500, 1180, 42);
    const QPoint origin(0, 30);
    // The rect spans x from 10 to 10 + 1180 and y from 500 to 500 + 42. Take the origin's 30 off
    // each point's y, and the test expects every edge to be excluded. (11, 501) is in, while (10,
    // 510) on the left edge and (600, 542) at the bottom end are out. (1189, 541), one short of
    // both far ends, is in.
    QVERIFY(PlaybackPlayctrl::IsCursorInside(bar, origin, QPoint(11, 531)));
    QVERIFY(!PlaybackPlayctrl::IsCursorInside(bar, origin, QPoint(10, 540)));
    QVERIFY(!PlaybackPlayctrl::IsCursorInside(bar, origin, QPoint(600, 572)));
    QVERIFY(PlaybackPlayctrl::IsCursorInside(bar, origin, QPoint(1189, 571)));
}

void TstPlaybackPlayctrl::layoutButtonTogglesThePicker()
{
    m_bar->SetPlaybackType(0);
    auto* layout = w<QPushButton>("btnLayout");
    // The first click shows the layout picker and the second hides it.
    layout->click();
    QVERIFY(m_bar->layoutPicker()->isVisible());
    layout->click();
    QVERIFY(m_bar->layoutPicker()->isHidden());
}

} // namespace playback_tst_playback_playctrl

OMNILO_TEST_MAIN(playback_tst_playback_playctrl::TstPlaybackPlayctrl)
#include "tst_playback_playctrl.moc"
