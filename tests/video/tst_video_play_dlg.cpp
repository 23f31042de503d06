// The pop-up player and its floating preview window: live on the sub stream, nothing
// dropped on it, the pane filling it at every size, recordings played with the seek bar.
#include "pane_fixture.h"

#include "video/custom_slider.h"
#include "video/video_play_dlg.h"
#include "video/video_playback_mgr.h"
#include "video/widget_form.h"
#include "test_main.h"

#include <QDateTime>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace video_tst_video_play_dlg {

using namespace PaneFixture;

class TestVideoPlayDlg : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, so no play or recorded call carries over from one test to
    // the next.
    void init() { FreshSite(); }
    void liveAsksForTheSubStream();
    void refusesDrops();
    void paneFillsTheDialog();
    void recordListPlaysWithTheSeekBar();
    void previewWindow();
};

void TestVideoPlayDlg::liveAsksForTheSubStream()
{
    VideoPlayDlg dlg(true);
    dlg.resize(1280, 720); // wide enough for the main stream, were it chosen
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    SvcTest::ClearCalls();
    // Expects exactly one AvPlayLive call, with the channel, the pane's handle and stream argument
    // 1, even though the dialog is wide.
    dlg.PlayLive(kCamera);
    QTRY_COMPARE(
        ArgsOf("AvPlayLive"),
        std::vector<std::string>{std::to_string(kCamera) + "," + Hwnd(*dlg.GetPane()) + ",1"});
    QTRY_COMPARE(dlg.GetPane()->GetPlayStatus()->stream, int(STREAM_SUB));
    // The dialog's pane runs under screen id 14, not the 0 a pane in the main grid is given.
    QCOMPARE(dlg.GetPane()->ScreenId(), 14);
}

void TestVideoPlayDlg::refusesDrops()
{
    VideoPlayDlg dlg(true);
    // Neither the pane nor the dialog accepts a drag-and-drop.
    QVERIFY(!dlg.GetPane()->acceptDrops());
    QVERIFY(!dlg.acceptDrops());
}

void TestVideoPlayDlg::paneFillsTheDialog()
{
    VideoPlayDlg dlg(false);
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // The second, odd-sized step checks that no margin or rounding is left around the pane; QTRY
    // waits for the layout to apply the new size.
    for (const QSize& size : {QSize(640, 480), QSize(333, 211)}) {
        dlg.resize(size);
        QTRY_COMPARE(dlg.GetPane()->geometry(), dlg.rect());
    }
}

void TestVideoPlayDlg::recordListPlaysWithTheSeekBar()
{
    VideoPlayDlg dlg(false);
    dlg.resize(400, 300);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* seekBar =
        dlg.GetPane()->findChild<CustomSlider*>(QStringLiteral("playbackInVideoSlider"));
    QVERIFY(seekBar);
    QVERIFY(seekBar->isHidden());

    // A 100-second recording from yesterday at 10:00, held on the device, with a play range equal
    // to the record's own span.
    const QDateTime start(QDate::currentDate().addDays(-1), QTime(10, 0));
    const N_TIME_T begin = N_TIME_T(start.toSecsSinceEpoch());
    CRecordBean record;
    record.chnId = kCamera;
    record.beginTime = begin;
    record.endTime = begin + 100;
    record.recordSrc = REC_SRC_DEVICE;
    dlg.PlayRecord(kCamera, begin, begin + 100, {record});
    QTRY_COMPARE(SvcTest::CountCalls("AvRecordPlay"), 1);
    QTRY_VERIFY(!seekBar->isHidden());
    QTRY_COMPARE(dlg.GetPane()->GetPlayStatus()->playType, int(PLAY_TYPE_RECORD));
    QCOMPARE(dlg.GetPane()->GetPlaybackMgr()->GetChannel(), kCamera);
    // No day was searched, yet the picture plays: no "No Video" over it.
    QTRY_COMPARE(dlg.GetPane()->ErrorText(), QString());

    // The seek bar follows the play time once a second; 10 s of a 100 s range is 100.
    SvcTest::StepVideo(250);
    // The longer timeout allows for once-a-second updates of the seek bar after the stepped
    // frames.
    QTRY_COMPARE_WITH_TIMEOUT(seekBar->value(), 100, 5000);
    // Seeking asks the worker for the time of the position.
    emit seekBar->moveToPos(500);
    const std::string seek = Hwnd(*dlg.GetPane()) + "," + std::to_string(begin + 50);
    // Searches every recorded AvSetPlayTime argument, since other seeks may be logged before this
    // one.
    const auto sought = [&] {
        const auto args = ArgsOf("AvSetPlayTime");
        return std::find(args.begin(), args.end(), seek) != args.end();
    };
    QTRY_VERIFY(sought());
}

void TestVideoPlayDlg::previewWindow()
{
    // Built with true, the form holds a live play dialog, as the IsLive check below confirms.
    WidgetForm form(true);
    QCOMPARE(form.objectName(), QStringLiteral("WidgetBK"));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    form.SetTitle(QStringLiteral("Lobby 大堂"));
    QCOMPARE(form.GetTitle(), QStringLiteral("Lobby 大堂"));
    QVERIFY(form.GetPlayDlg()->GetPane()->IsLive());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto* maxButton = form.findChild<QPushButton*>(QStringLiteral("FrameMaxRestore"));
    QVERIFY(maxButton);
    // Each call toggles the maximised state: bMax and the max button's checked state follow it,
    // and the second call restores the form.
    form.maxWdtSlot();
    QVERIFY(form.bMax);
    QVERIFY(maxButton->isChecked());
    VideoPlayDlg* dlg = form.GetPlayDlg();
    QTRY_COMPARE(dlg->GetPane()->size(), dlg->size());
    form.maxWdtSlot();
    QVERIFY(!form.bMax);
    QVERIFY(!maxButton->isChecked());

    QSignalSpy closed(&form, &WidgetForm::wdtClosedSelf);
    QSignalSpy forwarded(&form, &WidgetForm::closePlayView);
    // A closePlayView from the inner dialog is re-emitted once by the form.
    emit dlg->closePlayView();
    QCOMPARE(forwarded.count(), 1);
    auto* closeButton = form.findChild<QPushButton*>(QStringLiteral("FrameClose"));
    QVERIFY(closeButton);
    // The close button hides the form and emits wdtClosedSelf carrying the form itself.
    closeButton->click();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).value<WidgetForm*>(), &form);
    QVERIFY(form.isHidden());
}

} // namespace video_tst_video_play_dlg

OMNILO_TEST_MAIN(video_tst_video_play_dlg::TestVideoPlayDlg)
#include "tst_video_play_dlg.moc"
