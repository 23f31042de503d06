// A pane's status record: which bar buttons it shows, presses and how it titles them, and
// the context menu it builds, by play type, live flag, screen and capability word.
#include "video/action_manager.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"

#include "base/page_types.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace video_tst_video_play_status_bean {

namespace {

// Everything but fisheye.
constexpr unsigned int kAllButFisheye = 0xFBE4;
// Capability words for the playback rows; kInstant is kPlayback with 0x200 added. The rows pair
// kInstant with play type 4 in live panes, where StopInstantPlayback is expected, and kPlayback
// with non-live panes, where it is not.
constexpr unsigned int kPlayback = 0x4 | 0x20 | 0x100 | 0x1000;
constexpr unsigned int kInstant = kPlayback | 0x200;

// Object names of the bar's buttons, in the order Shown and Pressed report them, so each data
// row's comma list must follow this order. Buttons hands findChild's result straight to its
// predicate, so every name here must exist on VideoPlayCtrl.
const char* const kButtons[] = {"Resume1",
                                "Snapshot",
                                "RecordStart",
                                "FishEye",
                                "Ptz",
                                "ZoomStart",
                                "CutBegin",
                                "Sound",
                                "Intercom",
                                "InstantPlayback",
                                "StopInstantPlayback",
                                "AlarmOut",
                                "ImageEnhance"};

// A pane's bar and strip with the record over them.
struct Pane
{
    // Members are built in declaration order: frame first, so bar and strip can take it as parent,
    // then bean over the two widgets. On destruction actions and bean go first, and frame then
    // deletes bar and strip as its children.
    Pane()
        : bar(new VideoPlayCtrl(0, &frame))
        , strip(new VideoPlayStatus(&frame))
        , bean(bar, strip)
    {
    }

    // Repeats a window's refresh: the status record first, then the capability word, with live and
    // screen passed to both steps. paused defaults to 0, so a row plays unless it asks otherwise.
    void Refresh(int playType, bool live, int screen, unsigned int capability, int paused = 0)
    {
        // Fields not set below keep the record's defaults.
        CPlayStatusBean status;
        status.playType = playType;
        status.paused = paused;
        // Every pane uses the same channel, the one the stream test calls a recorder's camera with
        // main and sub streams.
        status.channel = MakeChannelId(2, 0);
        bean.UpdateStatus(status, live);
        bean.UpdateCapability(capability, live, screen);
    }

    // Walks kButtons in order and keeps each name whose button passes test, so the list follows
    // kButtons rather than the widgets' child order.
    QStringList Buttons(bool (*test)(QPushButton*)) const
    {
        QStringList names;
        for (const char* name : kButtons) {
            if (test(bar->findChild<QPushButton*>(QLatin1String(name))))
                names << QLatin1String(name);
        }
        return names;
    }
    QStringList Shown() const
    {
        // isHidden rather than isVisible: frame is never shown, so isVisible would be false for
        // every button, while isHidden reports only an explicit hide.
        return Buttons([](QPushButton* b) { return !b->isHidden(); });
    }
    QStringList Pressed() const
    {
        // A checked button that is hidden does not count as pressed.
        return Buttons([](QPushButton* b) { return !b->isHidden() && b->isChecked(); });
    }
    QString Tip(const char* name) const
    {
        // The rows read this for Resume1, expecting "Pause" while it is pressed and "Play"
        // otherwise.
        return bar->findChild<QPushButton*>(QLatin1String(name))->toolTip();
    }

    // The menu's texts, "|" for a separator.
    QStringList Menu(bool live)
    {
        // A fresh QMenu on each call, while the actions live on in ActionManager, so their checked
        // states can be read through actions after the menu is gone.
        QMenu menu;
        bean.FillContextMenu(menu, &actions, live);
        QStringList texts;
        // Separators have no text of their own, so they are written as "|" to keep the groups
        // visible in the compared lists.
        for (QAction* a : menu.actions())
            texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
        return texts;
    }

    QWidget frame;
    VideoPlayCtrl* bar;     // owned by frame
    VideoPlayStatus* strip; // owned by frame
    // Holds bar and strip, which frame owns.
    VideoPlayStatusBean bean;
    // Declared last, so it is destroyed first.
    ActionManager actions;
};

// SkipEmptyParts makes "" an empty list, which is how a row says no button is pressed;
// "Resume1,Snapshot" gives two entries.
QStringList Split(const char* names)
{
    return QString::fromLatin1(names).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

class TestVideoPlayStatusBean : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so every test starts on a fresh site with both rights
    // granted.
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        SvcTest::SetPermission(kClientConfigRight, true);
        SvcTest::SetPermission(kWallControlRight, true);
    }
    void buttonsByStatus_data();
    void buttonsByStatus();
    void fisheyeWithholdsPtzFromTheNextRefresh();
    void menuOfLiveChannelWithEverything();
    void menuOfIdleAndLimitedPanes();
    void menuWithSmartSearch();
    void streamMenuOfTwoStreamChannel();
};

// Each row gives one refresh's inputs and the expected shown and pressed buttons and the Resume1
// tip.
void TestVideoPlayStatusBean::buttonsByStatus_data()
{
    QTest::addColumn<int>("playType");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("screen");
    QTest::addColumn<uint>("capability");
    QTest::addColumn<int>("paused");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("playTip");

    // Live type 2 with every capability but fisheye: all buttons except Resume1, FishEye and
    // StopInstantPlayback, none pressed.
    QTest::newRow("live, everything but fisheye")
        << 2 << true << 0 << uint(kAllButFisheye) << 0
        << "Snapshot,RecordStart,Ptz,ZoomStart,CutBegin,Sound,Intercom,InstantPlayback,AlarmOut,"
           "ImageEnhance"
        << ""
        << "Play";
    // Playing instant playback: Resume1 is shown and pressed and its tip offers "Pause".
    QTest::newRow("instant playback in a live pane")
        << 4 << true << 0 << uint(kInstant) << 0
        << "Resume1,Snapshot,ZoomStart,Sound,Intercom,StopInstantPlayback"
        << "Resume1"
        << "Pause";
    // The same with paused 1: Resume1 stays shown but is not pressed, and the tip returns to
    // "Play".
    QTest::newRow("instant playback paused")
        << 4 << true << 0 << uint(kInstant) << 1
        << "Resume1,Snapshot,ZoomStart,Sound,Intercom,StopInstantPlayback"
        << ""
        << "Play";
    // The stop button keeps what it had (hidden by the idle refresh).
    QTest::newRow("live pane playing a file")
        << 5 << true << 0 << uint(0x4 | 0x20) << 0 << "Resume1,Snapshot,ZoomStart"
        << "Resume1"
        << "Pause";
    // Non-live screen 1 in type 3: no recording, PTZ, intercom or alarm buttons.
    QTest::newRow("playback page")
        << 3 << false << 1 << uint(kPlayback) << 0 << "Snapshot,ZoomStart,CutBegin,Sound"
        << ""
        << "Play";
    // Type 4 on this screen shows the same set as type 3, with neither Resume1 nor
    // StopInstantPlayback.
    QTest::newRow("playback page, type 4 is no instant playback there")
        << 4 << false << 1 << uint(kPlayback) << 0 << "Snapshot,ZoomStart,CutBegin,Sound"
        << ""
        << "Play";
    // Limited windows keep the fisheye and instant buttons as the idle refresh left them
    // (hidden), offer no clipping and no PTZ; the wall pane live view keeps PTZ.
    QTest::newRow("alarm view (5)")
        << 2 << true << 5 << uint(kAllButFisheye | 0x1) << 0
        << "Snapshot,RecordStart,ZoomStart,Sound,Intercom,AlarmOut,ImageEnhance"
        << ""
        << "Play";
    // Screen 12 keeps Ptz but loses CutBegin, as the comment above says.
    QTest::newRow("wall pane live view (12)")
        << 2 << true << 12 << uint(kAllButFisheye) << 0
        << "Snapshot,RecordStart,Ptz,ZoomStart,Sound,Intercom,AlarmOut,ImageEnhance"
        << ""
        << "Play";
    // Screen 14 in type 4 shows Resume1 pressed, unlike the type 4 row on screen 1.
    QTest::newRow("pop-up player (14) in type 4")
        << 4 << false << 14 << uint(kPlayback) << 0 << "Resume1,Snapshot,ZoomStart,Sound"
        << "Resume1"
        << "Pause";
    // A negative screen counts as limited, and with this capability word only Snapshot is shown.
    QTest::newRow("negative screen") << 2 << true << -1 << uint(0x80 | 0x20) << 0 << "Snapshot"
                                     << ""
                                     << "Play";
}

void TestVideoPlayStatusBean::buttonsByStatus()
{
    QFETCH(int, playType);
    QFETCH(bool, live);
    QFETCH(int, screen);
    QFETCH(uint, capability);
    QFETCH(int, paused);
    QFETCH(QString, shown);
    QFETCH(QString, pressed);
    QFETCH(QString, playTip);

    Pane pane;
    // As a window refreshes itself once when it is built, before anything plays.
    pane.Refresh(PLAY_TYPE_IDLE, live, screen, 0);
    // The refresh under test, after the idle one above.
    pane.Refresh(playType, live, screen, capability, paused);
    QCOMPARE(pane.Shown(), Split(qPrintable(shown)));
    QCOMPARE(pane.Pressed(), Split(qPrintable(pressed)));
    QCOMPARE(pane.Tip("Resume1"), playTip);
    // Across the rows, screens -1, 5, 12 and 14 mark the record limited, and screens 0 and 1 do
    // not.
    QCOMPARE(pane.bean.limitedWindow, screen < 0 || screen == 5 || screen == 12 || screen == 14);
}

// Shows that the fisheye capability reaches the PTZ decision one refresh late, and that a fisheye
// mode blocks digital zoom.
void TestVideoPlayStatusBean::fisheyeWithholdsPtzFromTheNextRefresh()
{
    Pane pane;
    // First refresh with 0x1 added: Ptz is still shown.
    pane.Refresh(2, true, 0, kAllButFisheye | 0x1);
    QVERIFY(pane.Shown().contains(QStringLiteral("Ptz")));
    // The same refresh again hides Ptz and leaves ptzAllowed false.
    pane.Refresh(2, true, 0, kAllButFisheye | 0x1);
    QVERIFY(!pane.Shown().contains(QStringLiteral("Ptz")));
    QVERIFY(!pane.bean.allowed.ptzAllowed);

    // A fisheye mode withholds digital zoom; losing fisheye clears the mode.
    pane.bean.allowed.fisheyeMode = true;
    // With fisheyeMode set by hand, a refresh hides ZoomStart and the menu leaves out "Digital
    // Zoom".
    pane.Refresh(2, true, 0, kAllButFisheye | 0x1);
    QVERIFY(!pane.Shown().contains(QStringLiteral("ZoomStart")));
    QVERIFY(!pane.Menu(true).contains(QStringLiteral("Digital Zoom")));
    // Without 0x1 the refresh clears fisheyeMode and keeps FishEye hidden.
    pane.Refresh(2, true, 0, kAllButFisheye);
    QVERIFY(!pane.bean.allowed.fisheyeMode);
    QVERIFY(!pane.Shown().contains(QStringLiteral("FishEye")));
}

void TestVideoPlayStatusBean::menuOfLiveChannelWithEverything()
{
    Pane pane;
    pane.Refresh(2, true, 0, kAllButFisheye);
    // The full live menu, in four groups divided by three separators.
    QCOMPARE(pane.Menu(true),
             (QStringList{"Close",
                          "Close All",
                          "|",
                          "Display Ratio",
                          "Maximize",
                          "Full Screen",
                          "Digital Zoom",
                          "Instant Playback",
                          "Two-way Audio",
                          "|",
                          "Stream Type",
                          "Snapshot",
                          "Continuous Snapshot",
                          "Snapshot All",
                          "Local Recording",
                          "Central Recording",
                          "Manual Alarm",
                          "Alarm Output Control",
                          "PTZ Control",
                          "Video Settings",
                          "Start Clipping",
                          "Download",
                          "|",
                          "Camera Info",
                          "Play To Video Wall",
                          "Client Configuration",
                          "Play Local Recording"}));
    // Without the wall right the menu does not offer the wall.
    SvcTest::SetPermission(kWallControlRight, false);
    // Menu reads the right each time it is built, so revoking it takes effect on the next call.
    QVERIFY(!pane.Menu(true).contains(QStringLiteral("Play To Video Wall")));
    SvcTest::SetPermission(kWallControlRight, true);
    // Set just before the menu shows, not when the action was last used.
    pane.bean.SetLocalRecording(true);
    // Building the menu is what sets the check marks. A fresh pane reports the stretch ratio
    // checked and scale unchecked.
    pane.Menu(true);
    QVERIFY(pane.actions.Action(ActLocalRecording)->isChecked());
    QVERIFY(pane.actions.Action(ActStretch)->isChecked());
    QVERIFY(!pane.actions.Action(ActScale)->isChecked());
}

void TestVideoPlayStatusBean::menuOfIdleAndLimitedPanes()
{
    Pane idle;
    // Type 0 with an empty capability word.
    idle.Refresh(0, true, 0, 0);
    // Set directly on the record; the menu reads it to check the Maximize action.
    idle.bean.maximized = true;
    // Only the layout and client items remain: no Close and nothing that needs a playing channel.
    QCOMPARE(idle.Menu(true),
             (QStringList{"Close All",
                          "|",
                          "Maximize",
                          "Full Screen",
                          "|",
                          "Client Configuration",
                          "Play Local Recording"}));
    QVERIFY(idle.actions.Action(ActMaximize)->isChecked());
    // Without the right the menu does not offer the configuration.
    SvcTest::SetPermission(kClientConfigRight, false);
    QVERIFY(!idle.Menu(true).contains(QStringLiteral("Client Configuration")));
    SvcTest::SetPermission(kClientConfigRight, true);

    // The four screens the status rows mark limited.
    for (int screen : {5, 12, 14, -1}) {
        Pane limited;
        // An idle limited pane gives an empty menu.
        limited.Refresh(0, true, screen, 0);
        QVERIFY(limited.Menu(true).isEmpty());
        // Playing with the full capability and 0x1 added, a limited pane still offers no layout,
        // configuration, wall, clipping, fisheye or instant playback entries, but keeps Close.
        limited.Refresh(2, true, screen, kAllButFisheye | 0x1);
        const QStringList menu = limited.Menu(true);
        for (const char* absent : {"Close All",
                                   "Maximize",
                                   "Full Screen",
                                   "Camera Info",
                                   "Client Configuration",
                                   "Play Local Recording",
                                   "Play To Video Wall",
                                   "Start Clipping",
                                   "Fisheye Control",
                                   "Instant Playback"})
            QVERIFY2(!menu.contains(QLatin1String(absent)), absent);
        QVERIFY(menu.contains(QStringLiteral("Close")));
        // In type 4 with kInstant and 0x1 added, "Fisheye Control" and a checked "Instant
        // Playback" come back even in a limited pane.
        limited.Refresh(4, true, screen, kInstant | 0x1);
        QVERIFY(limited.Menu(true).contains(QStringLiteral("Fisheye Control")));
        QVERIFY(limited.Menu(true).contains(QStringLiteral("Instant Playback")));
        QVERIFY(limited.actions.Action(ActInstantPlayback)->isChecked());
    }
}

void TestVideoPlayStatusBean::menuWithSmartSearch()
{
    Pane pane;
    // Set before the refresh and the menu, which read it from the record.
    pane.bean.smartSearchOn = true;
    pane.Refresh(3, false, 1, kPlayback);
    // Compared with the live menu, this one has no Display Ratio, stream, recording, alarm, PTZ,
    // download or wall entries and no Play Local Recording.
    QCOMPARE(pane.Menu(false),
             (QStringList{"Close",
                          "Close All",
                          "|",
                          "Maximize",
                          "Full Screen",
                          "Digital Zoom",
                          "|",
                          "Snapshot",
                          "Continuous Snapshot",
                          "Snapshot All",
                          "Start Clipping",
                          "|",
                          "Camera Info",
                          "Client Configuration"}));
}

void TestVideoPlayStatusBean::streamMenuOfTwoStreamChannel()
{
    Pane pane;
    // Built by hand rather than through Refresh so that autoStream and stream can be set.
    CPlayStatusBean status;
    status.playType = PLAY_TYPE_LIVE;
    status.channel = MakeChannelId(2, 0); // a recorder's camera: main and sub
    status.autoStream = 1;
    // The record stores sub, yet with autoStream 1 the menu checks Auto and leaves Sub unchecked.
    status.stream = STREAM_SUB;
    pane.bean.UpdateStatus(status, true);
    pane.bean.UpdateCapability(kAllButFisheye, true, 0);
    QMenu menu;
    // Filling the menu builds the Stream Type submenu on the ActionManager action, which is why it
    // is read from there rather than from menu.
    pane.bean.FillContextMenu(menu, &pane.actions, true);
    QMenu* streams = pane.actions.Action(ActStreamType)->menu();
    // Checked before streams is dereferenced below.
    QVERIFY(streams);
    QStringList texts;
    for (QAction* a : streams->actions())
        texts << a->text();
    QCOMPARE(texts, (QStringList{"Auto", "Main", "Sub"}));
    QVERIFY(pane.actions.Action(ActStreamAuto)->isChecked());
    QVERIFY(!pane.actions.Action(ActStreamSub)->isChecked());

    // Without the channel's record only "Auto" is left.
    SvcTest::FailAlways("GetChnInfo", SVC_ERR_NOT_FOUND);
    QMenu again;
    pane.bean.FillContextMenu(again, &pane.actions, true);
    // The submenu is rebuilt on each fill, not appended to: three entries drop to one once
    // GetChnInfo fails.
    QCOMPARE(pane.actions.Action(ActStreamType)->menu()->actions().size(), 1);
}

} // namespace video_tst_video_play_status_bean

// Creates the application and runs every private slot of the test class.
OMNILO_TEST_MAIN(video_tst_video_play_status_bean::TestVideoPlayStatusBean)
#include "tst_video_play_status_bean.moc"
