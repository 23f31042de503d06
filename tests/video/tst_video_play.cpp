// One pane over the library: what it shows, how it follows the play events of its own
// handle, its texts and tooltip, its overlays and what it tells the library about them.
#include "pane_fixture.h"

#include "video/pane_error_text.h"
#include "video/custom_slider.h"
#include "common/playing_registry.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_playback_mgr.h"

#include "common/txt_err_code.h"
#include "test_main.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace video_tst_video_play {

using namespace PaneFixture;

namespace {

CEventBean PlayEvent(int type, N_HWND handle)
{
    CEventBean event;
    event.eventType = type;
    if (type == EVT_PLAY_STATUS || type == EVT_PLAY_ERROR)
        event.lParam1 = (long long)handle;
    else
        event.lParam3 = (long long)handle;
    return event;
}

QWidget* Child(VideoPlay& pane, const char* name)
{
    return pane.findChild<QWidget*>(QLatin1String(name));
}

QString LabelText(VideoPlay& pane)
{
    return pane.findChild<QLabel*>(QStringLiteral("label"))->text();
}

// The error line of the offline camera in a pane of a width: its name kept over its error,
// fitted to the room the pane's frame leaves the label.
QString ErrorLine(VideoPlay& pane, int paneWidth)
{
    auto* frame = pane.findChild<QFrame*>(QStringLiteral("frame_BK"));
    const QMargins margins = frame->layout()->contentsMargins();
    const int room = paneWidth - 10 - margins.left() - margins.right() - 2 * frame->frameWidth();
    return PaneErrorLine(QStringLiteral("Recorder-Camera 4"),
                         TxtErrCode::GetInstance()->GetErrTextNoStop(2020),
                         pane.findChild<QLabel*>(QStringLiteral("label"))->fontMetrics(), room);
}

// The label's text fits the label as laid out: a centred text wider than it loses both ends.
bool LabelTextFits(VideoPlay& pane)
{
    auto* label = pane.findChild<QLabel*>(QStringLiteral("label"));
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
}

// Whether the label, drawn alone over nothing, leaves any pixel: it draws no background.
bool LabelDrawsAnything(VideoPlay& pane)
{
    const QImage drawn = Child(pane, "label")->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

class TestVideoPlay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newPaneShowsNoVideo();
    void workerThreadStartsWithTheFirstPlay();
    void ownStatusEventRefreshesOnce();
    void otherPanesEventsAreIgnored();
    void playErrorShowsNameAndElidedText();
    void droppedDeviceEndsThePlayWithItsFailureAndRetries();
    void refusedLivePlayShowsWhy();
    void playbackPaneWithoutRecordingsSaysNoVideo();
    void channelChangeWithoutRightsClosesPlayback_data();
    void channelChangeWithoutRightsClosesPlayback();
    void playingPaneRecordsItselfInItsPage();
    void paneIndexOutOfRangeIsIgnored();
    void viewResources();
    void overlayPlacesAndCoveredArea();
    void seekReleaseEmitsItsValue();

private:
    std::unique_ptr<VideoPlay> NewPane(bool live = true, int screen = 0, int index = 0);
};

void TestVideoPlay::init()
{
    FreshSite();
}

std::unique_ptr<VideoPlay> TestVideoPlay::NewPane(bool live, int screen, int index)
{
    auto pane = std::make_unique<VideoPlay>(live, index, screen, nullptr, 3);
    pane->resize(400, 300);
    pane->show();
    return pane;
}

void TestVideoPlay::newPaneShowsNoVideo()
{
    auto pane = NewPane();
    QVERIFY(Child(*pane, "NoVideo")->isVisible());
    QVERIFY(!Child(*pane, "label")->isVisible());
    QVERIFY(!Child(*pane, "oPlayRec")->isVisible());
    QCOMPARE(pane->toolTip(), QStringLiteral("Window1"));
    QVERIFY(pane->findChild<VideoPlayCtrl*>()->isHidden());
    QVERIFY(pane->findChild<VideoPlayStatus*>()->isHidden());
    QVERIFY(Child(*pane, "playbackInVideoSlider")->isHidden());
    QVERIFY(pane->GetPlayHwnd() != 0);
}

// A pane made ahead holds no thread; a stop of an idle pane starts none; its first play does.
void TestVideoPlay::workerThreadStartsWithTheFirstPlay()
{
    auto pane = NewPane();
    QVERIFY(!pane->WorkerStarted());
    pane->OnClickClose();
    QCoreApplication::processEvents();
    QVERIFY(!pane->WorkerStarted());
    pane->PlayLive(kCamera, STREAM_AUTO);
    QVERIFY(pane->WorkerStarted());
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
    // An idle pane ends without ever starting one.
    auto idle = NewPane(true, 0, 1);
    idle.reset();
}

void TestVideoPlay::ownStatusEventRefreshesOnce()
{
    auto pane = NewPane(true, 0, 2);
    QSignalSpy refreshed(pane.get(), &VideoPlay::refresh_status);
    SvcTest::ClearCalls();
    SvcTest::InjectEvent(EVT_GROUP_PLAY, PlayEvent(EVT_PLAY_STATUS, pane->GetPlayHwnd()));
    Deliver();
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(refreshed.at(0).at(0).toInt(), 2);
    QCOMPARE(ArgsOf("AvPlayGetStatus"), std::vector<std::string>{Hwnd(*pane)});
    QCOMPARE(ArgsOf("AvPlayGetCapability").size(), size_t(1));

    // A real play: the picture's label replaces the no-video picture once the status says so.
    pane->PlayLive(kCamera, STREAM_AUTO);
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
    QVERIFY(Child(*pane, "label")->isVisible());
    QVERIFY(!Child(*pane, "oNoVideo")->isVisible());
    QCOMPARE(pane->toolTip(), QStringLiteral("Camera-Camera 1"));
}

void TestVideoPlay::otherPanesEventsAreIgnored()
{
    auto pane = NewPane();
    auto other = NewPane(true, 0, 1);
    QSignalSpy refreshed(pane.get(), &VideoPlay::refresh_status);
    for (int type : {EVT_PLAY_STATUS, EVT_PLAY_ERROR, EVT_PLAY_CHANNEL_CHANGED, EVT_PLAY_EVENT})
        SvcTest::InjectEvent(EVT_GROUP_PLAY, PlayEvent(type, other->GetPlayHwnd()));
    // Another group's event of the same type carries no handle the pane looks at.
    CEventBean notPlay = PlayEvent(EVT_PLAY_STATUS, pane->GetPlayHwnd());
    notPlay.eventType = 61;
    SvcTest::InjectEvent(EVT_GROUP_PLAY, notPlay);
    SvcTest::ClearCalls();
    Deliver();
    QCOMPARE(refreshed.count(), 0);
    QTRY_COMPARE(SvcTest::CountCalls("AvOnReportEvent"), 2); // the other pane's 64 and 65
    for (const std::string& args : ArgsOf("AvOnReportEvent"))
        QVERIFY(args.rfind(Hwnd(*other), 0) == 0);
    QCOMPARE(pane->ErrorText(), QString());
}

void TestVideoPlay::playErrorShowsNameAndElidedText()
{
    auto pane = NewPane();
    pane->resize(150, 120);
    pane->PlayLive(OfflineCamera(), STREAM_AUTO);
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_RETRY));
    const QString full =
        QStringLiteral("Recorder-Camera 4:") + TxtErrCode::GetInstance()->GetErrTextNoStop(2020);
    QTRY_COMPARE(pane->ErrorText(), full);
    QVERIFY(Child(*pane, "label")->isVisible());
    QCOMPARE(LabelText(*pane), ErrorLine(*pane, 150));
    QTRY_VERIFY(LabelTextFits(*pane));
    QVERIFY(LabelText(*pane) != full);
    QVERIFY(LabelText(*pane).endsWith(QLatin1String("4"))); // the camera's number stays
    QVERIFY(LabelDrawsAnything(*pane));

    // The elision follows the pane's width.
    pane->resize(600, 300);
    QCOMPARE(LabelText(*pane), ErrorLine(*pane, 600));
    QTRY_VERIFY(LabelTextFits(*pane));

    // Code 0 clears the text.
    SvcTest::InjectEvent(EVT_GROUP_PLAY, [&] {
        CEventBean e = PlayEvent(EVT_PLAY_ERROR, pane->GetPlayHwnd());
        e.lParam2 = 0;
        return e;
    }());
    Deliver();
    QCOMPARE(pane->ErrorText(), QString());
    QCOMPARE(LabelText(*pane), QString());
    QVERIFY(!LabelDrawsAnything(*pane)); // an empty label over the picture stays see-through
}

void TestVideoPlay::droppedDeviceEndsThePlayWithItsFailureAndRetries()
{
    auto pane = NewPane();
    pane->PlayLive(kCamera, STREAM_AUTO);
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
    QCOMPARE(CServiceManager::GetInstance()->AvStartRecord(pane->GetPlayHwnd()), 0);
    SvcTest::StepVideo(2);

    QVERIFY(SvcTest::SetDeviceState(kCamera, SVC_ERR_DEVICE_OFFLINE));
    Deliver();
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_RETRY));
    QCOMPARE(pane->GetPlayStatus()->localRecording, 0);
    QVERIFY(pane->ErrorText().endsWith(TxtErrCode::GetInstance()->GetErrTextNoStop(2005)));
    QVERIFY(Child(*pane, "label")->isVisible());

    // The retry tick asks for the same channel again; once the device is back it plays.
    QSignalSpy retried(pane.get(), &VideoPlay::play_live);
    pane->RetryLive();
    QCOMPARE(retried.count(), 1);
    QCOMPARE(retried.at(0).at(1).value<CHN_ID>(), kCamera);
    QVERIFY(SvcTest::SetDeviceState(kCamera, 0));
    pane->PlayLive(kCamera, STREAM_AUTO);
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
}

void TestVideoPlay::refusedLivePlayShowsWhy()
{
    // A camera the user may not view: the pane says so instead of staying blank.
    SvcTest::SetPermission(0, false);
    auto pane = NewPane();
    pane->PlayLive(kCamera, STREAM_AUTO);
    QTRY_VERIFY(pane->ErrorText().endsWith(TxtErrCode::GetInstance()->GetErrTextNoStop(5070)));
    QVERIFY(Child(*pane, "label")->isVisible());
    QCOMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_IDLE));
    SvcTest::ClearOverrides();
}

void TestVideoPlay::playbackPaneWithoutRecordingsSaysNoVideo()
{
    auto pane = NewPane(false, 1);
    QVERIFY(Child(*pane, "NoVideo")->isVisible()); // no channel yet
    pane->GetPlaybackMgr()->OnFinishRecFilePlayback(kCamera, 0);
    pane->RefreshPlayStatus();
    QVERIFY(Child(*pane, "label")->isVisible());
    QCOMPARE(LabelText(*pane), VideoPlay::tr("No Video"));
    QCOMPARE(pane->toolTip(), QStringLiteral("Camera-Camera 1")); // the controller's channel
}

void TestVideoPlay::channelChangeWithoutRightsClosesPlayback_data()
{
    QTest::addColumn<int>("rights");
    QTest::addColumn<bool>("closed");
    QTest::newRow("live only") << int(CHN_RIGHT_LIVE) << true;
    QTest::newRow("none") << 0 << true;
    QTest::newRow("playback") << int(CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK) << false;
    QTest::newRow("download") << int(CHN_RIGHT_DOWNLOAD) << false;
}

void TestVideoPlay::channelChangeWithoutRightsClosesPlayback()
{
    QFETCH(int, rights);
    QFETCH(bool, closed);
    auto pane = NewPane(false, 1);
    VideoPlaybackMgr* playback = pane->GetPlaybackMgr();
    const N_TIME_T now = N_TIME_T(QDateTime::currentSecsSinceEpoch());
    CRecordBean record;
    record.chnId = kCamera;
    record.beginTime = now - 3600;
    record.endTime = now - 60;
    record.recordSrc = REC_SRC_CENTER;
    emit playback->play_record(&record, pane->GetPlayHwnd(), PLAY_SPEED_1);
    QTRY_COMPARE(playback->GetChannel(), kCamera);
    QTRY_VERIFY(pane->GetPlayStatus()->playType != PLAY_TYPE_IDLE);

    QSignalSpy closedSpy(playback, &VideoPlaybackMgr::finish_close_playback);
    SvcTest::ClearCalls();
    QVERIFY(SvcTest::SetChannelFlags(kCamera, rights));
    Deliver();
    QCOMPARE(closedSpy.count(), closed ? 1 : 0);
    QCOMPARE(playback->GetChannel(), closed ? CHN_ID(-1) : kCamera);
    // Either way the event goes back to the library, through the worker.
    QTRY_COMPARE(SvcTest::CountCalls("AvOnReportEvent"), 1);
    QVERIFY(ArgsOf("AvOnReportEvent").front().rfind(Hwnd(*pane), 0) == 0);

    // Without a channel the event is only passed back.
    if (closed) {
        SvcTest::InjectEvent(EVT_GROUP_PLAY,
                             PlayEvent(EVT_PLAY_CHANNEL_CHANGED, pane->GetPlayHwnd()));
        Deliver();
        QCOMPARE(closedSpy.count(), 1);
        QTRY_COMPARE(SvcTest::CountCalls("AvOnReportEvent"), 2);
    }
}

void TestVideoPlay::playingPaneRecordsItselfInItsPage()
{
    PlayingRegistry* registry = PlayingRegistry::Instance();
    auto pane = NewPane(true, 3);
    auto limited = NewPane(true, 14);
    pane->PlayLive(kCamera, STREAM_AUTO);
    limited->PlayLive(kCamera, STREAM_AUTO);
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
    QTRY_COMPARE(limited->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
    // Recorded only once frames arrive.
    QVERIFY(!registry->IsPlaying(PlayingPage::Live, kCamera));
    SvcTest::StepVideo(1);
    QTRY_VERIFY(registry->IsPlaying(PlayingPage::Live, kCamera));
    QCOMPARE(registry->Map(PlayingPage::Live).value(kCamera), QList<N_HWND>{pane->GetPlayHwnd()});

    pane->StopPlay();
    QTRY_VERIFY(!registry->IsPlaying(PlayingPage::Live, kCamera));

    // A pane deleted while it plays leaves no handle behind.
    pane->PlayLive(kCamera, STREAM_AUTO);
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
    SvcTest::StepVideo(1);
    QTRY_VERIFY(registry->IsPlaying(PlayingPage::Live, kCamera));
    pane.reset();
    QVERIFY(!registry->IsPlaying(PlayingPage::Live, kCamera));
}

void TestVideoPlay::paneIndexOutOfRangeIsIgnored()
{
    auto pane = NewPane(true, 0, 4);
    for (int index : {64, -1, 1000})
        pane->SetPaneIndex(index);
    QCOMPARE(pane->PaneIndex(), 4);
    QCOMPARE(pane->toolTip(), QStringLiteral("Window5"));
    pane->SetPaneIndex(63);
    QCOMPARE(pane->toolTip(), QStringLiteral("Window64"));
}

void TestVideoPlay::viewResources()
{
    auto pane = NewPane();
    QSignalSpy plays(pane.get(), &VideoPlay::play_live);
    QSignalSpy presets(pane.get(), &VideoPlay::goto_preset);
    CViewRes res;
    res.channel = 0;
    pane->PlayViewRes(res);
    QCOMPARE(plays.count(), 0);

    res.channel = RecorderCamera(1);
    res.stream = STREAM_SUB;
    res.preset = 5;
    pane->PlayViewRes(res);
    QCOMPARE(plays.count(), 1);
    QCOMPARE(plays.at(0).at(1).value<CHN_ID>(), RecorderCamera(1));
    QCOMPARE(plays.at(0).at(2).toInt(), int(STREAM_SUB));
    QCOMPARE(presets.count(), 1);
    QCOMPARE(presets.at(0).at(1).toInt(), 5);

    // A device key the library does not know: the saved channel still plays.
    SvcTest::ClearLog();
    res.devKey = "no-such-device";
    res.preset = 0;
    pane->PlayViewRes(res);
    QCOMPARE(plays.count(), 2);
    QCOMPARE(plays.at(1).at(1).value<CHN_ID>(), RecorderCamera(1));
    QVERIFY(SvcTest::HasLogLine(4,
                                "Device [no-such-device] not found, playing channel [" +
                                    std::to_string(RecorderCamera(1)) + "]"));

    // What a playing pane saves, and that nothing is saved while it plays nothing.
    CViewRes saved;
    saved.resType = 7;
    pane->GetPaneRes(saved);
    QCOMPARE(saved.resType, 7);
    pane->PlayLive(RecorderCamera(1), STREAM_AUTO);
    // The pane played live already: wait for the status of this play, chosen by the library.
    QTRY_COMPARE(pane->GetPlayStatus()->autoStream, 1);
    QCOMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
    pane->GetPaneRes(saved);
    QCOMPARE(saved.resType, 0);
    QCOMPARE(saved.channel, RecorderCamera(1));
    QCOMPARE(saved.stream, int(STREAM_AUTO));
}

void TestVideoPlay::overlayPlacesAndCoveredArea()
{
    auto pane = NewPane();
    auto* bar = pane->findChild<VideoPlayCtrl*>();
    auto* strip = pane->findChild<VideoPlayStatus*>();
    auto* seek = Child(*pane, "playbackInVideoSlider");
    pane->resize(400, 300);
    QCOMPARE(bar->geometry(), QRect(1, 300 - 1 - bar->height(), 400, bar->height()));
    QCOMPARE(seek->geometry(), QRect(1, 292, 398, 6)); // the bar takes no room while hidden
    QCOMPARE(strip->pos(), QPoint(400 - strip->width(), 1));

    // Only what shows counts: first the seek bar alone, then with the strip's close button.
    SvcTest::ClearCalls();
    pane->OnRefreshSlider(0);
    QVERIFY(seek->isVisible());
    QCOMPARE(ArgsOf("AvSetCtrlPanel").back(), Hwnd(*pane) + ",6,0,0");
    strip->SetHover(true);
    QCOMPARE(ArgsOf("AvSetCtrlPanel").back(), Hwnd(*pane) + ",6,16,16");
    strip->SetHover(false);
    pane->OnRefreshSlider(-1);
    QVERIFY(seek->isHidden());
    pane->OnSetCtrlPanel();
    QCOMPARE(ArgsOf("AvSetCtrlPanel").back(), Hwnd(*pane) + ",0,0,0");
}

void TestVideoPlay::seekReleaseEmitsItsValue()
{
    CustomSlider slider(Qt::Horizontal);
    slider.setMaximum(1000);
    slider.resize(400, 6);
    QSignalSpy moved(&slider, &CustomSlider::moveToPos);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(200, 3));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 500);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(900, 3));
    QCOMPARE(moved.at(1).at(0).toInt(), 1000);
    slider.resize(0, 6);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, 3));
    QCOMPARE(moved.count(), 2);
}

} // namespace video_tst_video_play

OMNILO_TEST_MAIN(video_tst_video_play::TestVideoPlay)
#include "tst_video_play.moc"
