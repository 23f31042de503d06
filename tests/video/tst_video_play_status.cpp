// A pane's status strip: which indicators show, how wide it is, and that every change
// tells the pane.
#include "video/strip_layout.h"
#include "video/video_play_status.h"
#include "test_main.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace video_tst_video_play_status {

class TestVideoPlayStatus : public QObject
{
    Q_OBJECT

private slots:
    void widthByIndicatorsAndHover_data();
    void widthByIndicatorsAndHover();
    void clearingTheLastIndicatorHidesIt();
    void sameValueStillRelayouts();
    void onlyShownIndicatorsAnimate();
};

void TestVideoPlayStatus::widthByIndicatorsAndHover_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("central");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("twoWay");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("closeShown");

    // Each shown item adds 16 px; with nothing shown the strip is 1 px wide and hidden. Local and
    // central recording share one indicator, and hover adds the close button (32 to 48).
    QTest::newRow("recording and paused, pointer outside")
        << true << false << true << false << false << 32 << false;
    QTest::newRow("recording and paused, pointer inside")
        << true << false << true << false << true << 48 << true;
    QTest::newRow("local and central recording count once")
        << true << true << false << false << false << 16 << false;
    QTest::newRow("two-way audio and the close button")
        << false << false << false << true << true << 32 << true;
    QTest::newRow("nothing, pointer inside")
        << false << false << false << false << true << 16 << true;
    QTest::newRow("nothing, pointer outside")
        << false << false << false << false << false << 1 << false;
}

void TestVideoPlayStatus::widthByIndicatorsAndHover()
{
    QFETCH(bool, local);
    QFETCH(bool, central);
    QFETCH(bool, paused);
    QFETCH(bool, twoWay);
    QFETCH(bool, hover);
    QFETCH(int, width);
    QFETCH(bool, closeShown);

    QWidget frame;
    VideoPlayStatus strip(&frame);
    strip.SetLocalRecording(local);
    strip.SetCentralRecording(central);
    strip.SetPaused(paused);
    strip.SetTwoWayAudio(twoWay);
    strip.SetHover(hover);
    QCOMPARE(strip.width(), width);
    QCOMPARE(strip.isHidden(), width == 1);
    QCOMPARE(!strip.findChild<QPushButton*>(QStringLiteral("CloseBtn3"))->isHidden(), closeShown);

    // The pure StripLayout calculation must give the same width from the same flags, so the widget
    // and the helper agree.
    StripLayout::Flags flags;
    flags.localRecording = local;
    flags.centralRecording = central;
    flags.paused = paused;
    flags.twoWayAudio = twoWay;
    QCOMPARE(StripLayout::Width(StripLayout::Visible(flags, hover).Count()), width);
}

void TestVideoPlayStatus::clearingTheLastIndicatorHidesIt()
{
    QWidget frame;
    VideoPlayStatus strip(&frame);
    // Hover is turned off first so that the close button does not count toward the width.
    strip.SetHover(false);
    strip.SetInstantPlayback(true);
    QVERIFY(!strip.isHidden());
    QCOMPARE(strip.width(), 16);
    strip.SetInstantPlayback(false);
    QVERIFY(strip.isHidden());
    QCOMPARE(strip.width(), 1);
}

void TestVideoPlayStatus::sameValueStillRelayouts()
{
    QWidget frame;
    VideoPlayStatus strip(&frame);
    strip.SetPaused(true);
    // Connected after the first SetPaused, so the single count comes from setting the same value
    // again.
    QSignalSpy sized(&strip, &VideoPlayStatus::size_changed);
    strip.SetPaused(true);
    QCOMPARE(sized.count(), 1);
    QCOMPARE(strip.width(), 16);
}

// A grid of panes keeps its animations still until one shows: hidden strips, hidden
// indicators and strips of a hidden pane run none.
void TestVideoPlayStatus::onlyShownIndicatorsAnimate()
{
    QWidget frame;
    VideoPlayStatus strip(&frame);
    // Collects, for each of the three indicator labels, whether its movie is running; a label that
    // is not found counts as not running.
    const auto running = [&strip] {
        QList<bool> states;
        for (const char* name : {"labelRecStatus", "labelPauseing", "labelIntercom"}) {
            const auto* label = strip.findChild<QLabel*>(QLatin1String(name));
            states << (label && label->movie()->state() == QMovie::Running);
        }
        return states;
    };
    QCOMPARE(running(), (QList<bool>{false, false, false}));
    strip.SetLocalRecording(true);
    QCOMPARE(running(), (QList<bool>{false, false, false})); // the pane is not shown
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Showing the frame starts only the movie of the indicator that is already on.
    QCOMPARE(running(), (QList<bool>{true, false, false}));
    strip.SetTwoWayAudio(true);
    QCOMPARE(running(), (QList<bool>{true, false, true}));
    strip.SetLocalRecording(false);
    QCOMPARE(running(), (QList<bool>{false, false, true}));
    // Hiding the frame stops every movie; showing it again restarts only the two-way audio one,
    // because local recording has since been cleared.
    frame.hide();
    QCOMPARE(running(), (QList<bool>{false, false, false}));
    frame.show();
    QCOMPARE(running(), (QList<bool>{false, false, true}));
}

} // namespace video_tst_video_play_status

OMNILO_TEST_MAIN(video_tst_video_play_status::TestVideoPlayStatus)
#include "tst_video_play_status.moc"
