#include "../wall_screen_fixture.h"

#include "../../tree/panel_probe.h"

#include "common/wall_pane_status.h"
#include "video/video_play.h"
#include "wall/scene/wall_grid.h"
#include "wall/page/wall_query_record.h"
#include "wall/scene/wall_wnd_info.h"
#include "test_main.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

// Lets QSignalSpy hold WallPane* arguments, read back with value<WallPane*>() in
// previewEventsReachThePane; initTestCase also registers the type at run time.
Q_DECLARE_METATYPE(WallPane*)

namespace wall_tst_wall_pane {

namespace {
// The arguments of the last call of an operation, split at the commas.
QStringList lastArgs(const char* op)
{
    // Each matching call overwrites the list, so the last one wins; with no matching call the list
    // stays empty and value(n) gives an empty string.
    QStringList args;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == op)
            args = QString::fromStdString(call.args).split(QLatin1Char(','));
    }
    return args;
}
} // namespace

// A wall pane: drops and live starts, stops, its looks by state, the local preview, playback
// on the wall through "Search Recording", and the decoding information.
class TestWallPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cameraDropStopsThenStarts();
    void failedStopStartsNothing();
    void streamClampedToTheChannel();
    void noLiveRightCallsNothing();
    void recordingModeShowsLiveWithoutCall();
    void channelListDropAsksForBatchPlay();
    void channelListDropWithoutIdsDoesNothing();
    void looksByState_data();
    void looksByState();
    void previewOnlyWhenLive();
    void closeControlClosesPreviewFirst();
    void previewEventsReachThePane();
    void menuOffersPreviewPtzAndWindowInfo();
    void withoutPlayer();
    void playbackEndsAtTheDaysEnd();
    void failedStopStillSendsPlayback();
    void searchDialogFindsTheStart();
    void searchDialogSpeedsAndLog();
    void decodeInfoTexts();
    void decodeInfoOfIdlePane();
    void decodeInfoPaneList();
    void failedRefreshKeepsValues();

private:
    WallPane* paneOf(int wnd, int index, int mode = 1)
    {
        m_window = m_canvas->stored(wnd, mode);
        return m_window->panes().at(index);
    }
    // Made in init and reset in cleanup, so windows and panes never carry over from one test to
    // the next.
    std::unique_ptr<WallCanvasStandIn> m_canvas;
    std::unique_ptr<MessageProbe> m_messages;
    WallScreen* m_window = nullptr;
};

void TestWallPane::initTestCase()
{
    qRegisterMetaType<WallPane*>();
}

void TestWallPane::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    SvcTest::SetLoginStatus(1);
    CAlarmDXWallIni::GetInstance()->Reset();
    m_canvas = std::make_unique<WallCanvasStandIn>();
    m_messages = std::make_unique<MessageProbe>();
    SvcTest::ClearCalls();
    SvcTest::ClearLog();
}

void TestWallPane::cleanup()
{
    m_canvas.reset();
    m_messages.reset();
    SvcTest::ClearFaults();
}

void TestWallPane::cameraDropStopsThenStarts()
{
    WallPane* pane = paneOf(1, 0);
    QSignalSpy selected(pane, &WallPane::pane_selected);
    const CHN_ID camera = MakeChannelId(2, 5);
    // Drops the calls made while building the window, so the counts below see only the drop.
    SvcTest::ClearCalls();
    WallDrop(pane, WallNodeDrag(0x8, camera));
    // The stop follows the live state; the start runs on the pane's task behind its animation.
    QCOMPARE(WallCalls("VideoWallStopPlay"), 1);
    // Right after the drop the stop has already run but the start has not, so the pane reports
    // busy; QTRY_VERIFY then runs the event loop until the task ends.
    QVERIFY(pane->IsBusy());
    QCOMPARE(selected.count(), 1);
    QTRY_VERIFY(!pane->IsBusy());
    QCOMPARE(WallCalls("VideoWallRealPlay"), 1);
    QCOMPARE(pane->subWndInfo().playState, int(WALL_PANE_LIVE));
    QCOMPARE(pane->subWndInfo().chnId, camera);
    CChannelBean bean;
    CServiceManager::GetInstance()->GetChnInfo(camera, bean);
    QCOMPARE(pane->titleShown(), QString::fromUtf8(bean.name.c_str()));
}

void TestWallPane::failedStopStartsNothing()
{
    WallPane* pane = paneOf(1, 0);
    const QString title = pane->titleShown();
    QSignalSpy selected(pane, &WallPane::pane_selected);
    // The next stop fails with 2059, so the pane keeps its live state and old title, still reports
    // the selection, and the failure reaches the user as one typed message.
    SvcTest::FailNext("VideoWallStopPlay", 2059);
    WallDrop(pane, WallNodeDrag(0x8, MakeChannelId(2, 4)));
    QVERIFY(!pane->IsBusy());
    QCOMPARE(WallCalls("VideoWallRealPlay"), 0);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(pane->subWndInfo().playState, int(WALL_PANE_LIVE));
    QCOMPARE(pane->titleShown(), title);
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Decoding device offline.")});
}

void TestWallPane::streamClampedToTheChannel()
{
    const CHN_ID recorded = MakeChannelId(2, 4);
    CChannelBean bean;
    CServiceManager::GetInstance()->GetChnInfo(recorded, bean);
    // The channel has two streams; stream 2 asked below goes out as "1" in the fifth argument of
    // VideoWallRealPlay (index 4).
    QCOMPARE(bean.streamCount, 2);
    WallPane* pane = paneOf(1, 2);
    QCOMPARE(pane->playLive(recorded, 2, 0), 0);
    QTRY_VERIFY(!pane->IsBusy());
    QCOMPARE(lastArgs("VideoWallRealPlay").value(4), QStringLiteral("1"));
    // The record keeps what the library took.
    QCOMPARE(pane->subWndInfo().stream, 1);
}

void TestWallPane::noLiveRightCallsNothing()
{
    // This channel has no live right in the demo site. The pane still records the channel and
    // stream 2 and stays idle. It puts the permission text after the channel name in its title and
    // logs the line, all without calling the library.
    const CHN_ID closed = MakeChannelId(3, 29);
    WallPane* pane = paneOf(1, 2);
    // playLive returns 0 even though the start was refused.
    QCOMPARE(pane->playLive(closed, 2, 0), 0);
    QVERIFY(!pane->IsBusy());
    QCOMPARE(WallCalls("VideoWallRealPlay"), 0);
    CChannelBean bean;
    CServiceManager::GetInstance()->GetChnInfo(closed, bean);
    QCOMPARE(pane->titleShown(), QString::fromUtf8(bean.name.c_str()) +
                                     QStringLiteral(":you do not have device or operate permission"));
    QCOMPARE(pane->subWndInfo().chnId, closed);
    QCOMPARE(pane->subWndInfo().stream, 2);
    QCOMPARE(pane->subWndInfo().playState, int(WALL_PANE_IDLE));
    QVERIFY(SvcTest::HasLogLine(2, QStringLiteral("Chn [%1] no live privilege").arg(closed).toStdString()));
}

void TestWallPane::recordingModeShowsLiveWithoutCall()
{
    // In the recording mode a drop marks the pane live and gives it the live background, yet no
    // VideoWallRealPlay call is made.
    WallPane* pane = paneOf(1, 2, 2);
    WallDrop(pane, WallNodeDrag(0x8, MakeChannelId(2, 4)));
    QTRY_VERIFY(!pane->IsBusy());
    QCOMPARE(WallCalls("VideoWallRealPlay"), 0);
    QCOMPARE(pane->subWndInfo().playState, int(WALL_PANE_LIVE));
    QVERIFY(pane->findChild<WallGrid*>()->styleSheet().contains(QStringLiteral("#21395e")));
}

void TestWallPane::channelListDropAsksForBatchPlay()
{
    WallPane* pane = paneOf(1, 2);
    QList<CHN_ID> asked;
    COMMON_ID from = -1;
    int stream = 0;
    bool flag = false;
    // Keeps the batch_play arguments: the pane's index, the dropped ids, the stream and the flag.
    connect(pane, &WallPane::batch_play, this,
            [&](COMMON_ID index, QList<CHN_ID>& ids, int s, bool f) {
                from = index;
                asked = ids;
                stream = s;
                flag = f;
            });
    const QList<qint64> ids{MakeChannelId(3, 40), MakeChannelId(3, 41)};
    WallDrop(pane, WallChannelsDrag(ids));
    // The sending pane is index 2; the ids arrive unchanged, with stream 255 and the flag set.
    QCOMPARE(from, 2LL);
    QCOMPARE(asked, ids);
    QCOMPARE(stream, 255);
    QVERIFY(flag);
    QVERIFY(!pane->IsBusy());
}

void TestWallPane::channelListDropWithoutIdsDoesNothing()
{
    WallPane* pane = paneOf(1, 2);
    QSignalSpy selected(pane, &WallPane::pane_selected);
    int asked = 0;
    connect(pane, &WallPane::batch_play, this, [&asked] { ++asked; });
    auto* data = WallChannelsDrag({});
    // A channel list with no ids but an id property: the pane emits neither batch_play nor
    // pane_selected.
    data->setProperty("id", qulonglong(0x7fff0000));
    WallDrop(pane, data);
    QCOMPARE(asked, 0);
    QCOMPARE(selected.count(), 0);
}

void TestWallPane::looksByState_data()
{
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("picture");
    // Each row gives the window, the play state set on pane 0, the expected background and status
    // picture. Window 3 is the sequence window, the only row where the grid layout shows. State 10
    // keeps the live background but shows no picture.
    QTest::newRow("live") << 1 << 2 << "#21395e" << "wall-live-status.png";
    QTest::newRow("playback") << 1 << 4 << "#21395e" << "wall-rec-status.png";
    QTest::newRow("sequence") << 3 << 0 << "#21395e" << "wall-seq-status.png";
    QTest::newRow("idle") << 1 << 0 << "#18212e" << "";
    QTest::newRow("alarm live") << 1 << 10 << "#21395e" << "";
}

void TestWallPane::looksByState()
{
    QFETCH(int, wnd);
    QFETCH(int, state);
    QFETCH(QString, background);
    QFETCH(QString, picture);
    WallPane* pane = paneOf(wnd, 0);
    CVideoWallSceneSubWndInfo info = pane->subWndInfo();
    info.chnId = MakeChannelId(2, 4);
    info.playState = state;
    pane->setSubWndInfo(info);
    // Selecting the pane puts the orange border into the grid's style sheet, so the whole sheet
    // can be compared in every row.
    pane->setSelected(true);
    QCOMPARE(pane->findChild<WallGrid*>()->styleSheet(),
             QStringLiteral("WallGrid{border: 2px solid #ff9933; background-color: %1;}")
                 .arg(background));
    auto* status = pane->statusStrip()->findChild<QLabel*>(QStringLiteral("labelStatus"));
    // isVisibleTo checks the label against the strip only, so the result does not depend on
    // whether any window is on screen.
    QCOMPARE(status->isVisibleTo(pane->statusStrip()), !picture.isEmpty());
    if (!picture.isEmpty())
        QVERIFY(status->styleSheet().contains(picture));
    QCOMPARE(pane->findChild<WallGrid*>()->layoutShown(), wnd == 3);
}

void TestWallPane::previewOnlyWhenLive()
{
    // Window 2 holds playback, and the pane refuses a preview there; only the live pane gets a
    // player, a visible one, and emits start_preview once.
    WallPane* playing = paneOf(2, 0); // playback on the wall
    playing->OnPreview();
    QVERIFY(!playing->previewPlayer());
    WallPane* live = paneOf(1, 0);
    QSignalSpy started(live, &WallPane::start_preview);
    live->OnPreview();
    QVERIFY(live->previewPlayer());
    QVERIFY(live->previewPlayer()->isVisibleTo(live));
    QCOMPARE(started.count(), 1);
    QVERIFY(live->getPreviewWnd() != nullptr);
}

void TestWallPane::closeControlClosesPreviewFirst()
{
    WallPane* pane = paneOf(1, 0);
    pane->OnPreview();
    QSignalSpy ptz(pane, &WallPane::show_ptz);
    QSignalSpy selected(pane, &WallPane::pane_selected);
    // The first close only hides the open preview and sends show_ptz(false); the pane stays live
    // and nothing is stopped.
    pane->OnClose();
    QVERIFY(!pane->previewPlayer()->isVisibleTo(pane));
    QCOMPARE(pane->subWndInfo().playState, int(WALL_PANE_LIVE));
    QCOMPARE(WallCalls("VideoWallStopPlay"), 0);
    QCOMPARE(ptz.count(), 1);
    QCOMPARE(ptz.first().first().toBool(), false);
    // The second close stops the wall play and makes one VideoWallSubWndBindChn call. It clears
    // the channel and title, and each close emits pane_selected, two in all.
    pane->OnClose();
    QCOMPARE(WallCalls("VideoWallStopPlay"), 1);
    QCOMPARE(WallCalls("VideoWallSubWndBindChn"), 1);
    QCOMPARE(pane->subWndInfo().chnId, 0LL);
    QCOMPARE(pane->titleShown(), QString());
    QCOMPARE(selected.count(), 2);
}

void TestWallPane::previewEventsReachThePane()
{
    WallPane* pane = paneOf(1, 0);
    pane->OnPreview();
    VideoPlay* player = pane->previewPlayer();
    QSignalSpy selected(pane, &WallPane::pane_selected);
    // A press on the preview player selects its pane, and a drop on the player starts the channel
    // on the pane itself.
    QTest::mousePress(player, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QVERIFY(!selected.isEmpty());
    QCOMPARE(selected.first().first().value<WallPane*>(), pane);
    WallDrop(player, WallNodeDrag(0x8, MakeChannelId(2, 4)));
    QTRY_VERIFY(!pane->IsBusy());
    QCOMPARE(pane->subWndInfo().chnId, MakeChannelId(2, 4));
}

// The pane's own menu entries by state, and each entry reaches what it names.
void TestWallPane::menuOffersPreviewPtzAndWindowInfo()
{
    // Lists the entry texts, leaving out separators and the alarm window entry, which this test
    // does not compare.
    const auto texts = [](WallPane* pane) {
        QMenu menu;
        pane->fillContextMenu(menu);
        QStringList out;
        for (QAction* a : menu.actions())
            if (!a->isSeparator() && a->text() != QLatin1String("Set Alarming Window"))
                out << a->text();
        return out;
    };
    const auto entry = [](WallPane* pane, const QString& text) -> QAction* {
        QMenu menu;
        pane->fillContextMenu(menu);
        for (QAction* a : menu.actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    // The playback pane offers only Window Info; the live pane adds Preview, which gives way to
    // PTZ Control once the preview is open.
    QCOMPARE(texts(paneOf(2, 0)), QStringList{QStringLiteral("Window Info")}); // playback
    WallPane* live = paneOf(1, 0);
    QCOMPARE(texts(live), (QStringList{QStringLiteral("Preview"), QStringLiteral("Window Info")}));

    entry(live, QStringLiteral("Preview"))->trigger();
    QVERIFY(live->previewPlayer() && live->previewPlayer()->isVisibleTo(live));
    QCOMPARE(texts(live),
             (QStringList{QStringLiteral("PTZ Control"), QStringLiteral("Window Info")}));
    QSignalSpy ptz(live, &WallPane::show_ptz);
    entry(live, QStringLiteral("PTZ Control"))->trigger();
    QCOMPARE(ptz.count(), 1);
    QCOMPARE(ptz.first().first().toBool(), true);

    bool shown = false;
    // The Window Info entry blocks in the dialog's own event loop. This zero timer runs inside
    // that loop, finds the visible WallWndInfo among the top-level widgets and rejects it, so
    // trigger returns.
    QTimer::singleShot(0, live, [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = qobject_cast<WallWndInfo*>(w); dlg && dlg->isVisible()) {
                shown = true;
                dlg->reject();
            }
    });
    entry(live, QStringLiteral("Window Info"))->trigger();
    QVERIFY(shown);

    // A failed fetch shows its code's text and opens nothing.
    SvcTest::FailNext("VideoWallGetWndDeCodeInfo", 1001);
    shown = false;
    entry(live, QStringLiteral("Window Info"))->trigger();
    // Lets anything the failed fetch queued run before exactly one message is taken.
    QCoreApplication::processEvents();
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestWallPane::withoutPlayer()
{
    WallPane* pane = paneOf(1, 2);
    // Pane 2 has no player. The getters return a speed of 3, not paused, no preview window and no
    // PTZ, and the log gets the "pVideoPlay is null" line.
    QCOMPARE(pane->getPlaySpeed(), 3);
    QVERIFY(!pane->isPaused());
    QCOMPARE(pane->getPreviewWnd(), nullptr);
    QVERIFY(!pane->isPtzShown());
    QVERIFY(SvcTest::HasLogLine(4, "pVideoPlay is null"));
}

void TestWallPane::playbackEndsAtTheDaysEnd()
{
    WallPane* pane = paneOf(1, 0);
    const QDate day = QDate::currentDate().addDays(-2);
    const N_TIME_T start = QDateTime(day, QTime(10, 0)).toSecsSinceEpoch();
    // The operator picks a time; the wall plays the pane's own channel from there.
    QTimer::singleShot(0, pane, [pane, day, start] {
        WallQueryRecord* dlg = pane->queryDialog();
        dlg->m_date = day;
        dlg->m_lStartTime = start;
        dlg->accept();
    });
    pane->playback(MakeChannelId(2, 9));
    const QStringList args = lastArgs("VideoWallPlaybackByTime");
    QCOMPARE(args.value(3), QString::number(MakeChannelId(2, 0)));
    QCOMPARE(args.value(4), QString::number(start));
    // The end is 23:59:59 of the chosen day; the sixth and seventh values go out as "18" and "2".
    QCOMPARE(args.value(5), QString::number(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch()));
    QCOMPARE(args.value(6), QStringLiteral("18"));
    QCOMPARE(args.value(7), QStringLiteral("2"));
    // The pane keeps the played day.
    QCOMPARE(pane->m_playDate, day);
}

void TestWallPane::failedStopStillSendsPlayback()
{
    WallPane* pane = paneOf(1, 0);
    QTimer::singleShot(0, pane, [pane] { pane->queryDialog()->accept(); });
    // Unlike a live drop, a failed stop here does not hold back the playback: the call is sent and
    // the stop's message is shown.
    SvcTest::FailNext("VideoWallStopPlay", 2059);
    pane->playback(MakeChannelId(2, 0));
    QCOMPARE(WallCalls("VideoWallPlaybackByTime"), 1);
    QVERIFY(m_messages->Take().contains(QStringLiteral("Decoding device offline.")));
}

void TestWallPane::searchDialogFindsTheStart()
{
    WallQueryRecord dlg(nullptr);
    // A new dialog reads from the device and has no channel (-1).
    QCOMPARE(dlg.m_eRecordSrc, REC_SRC_DEVICE);
    QCOMPARE(dlg.m_lChnId, -1LL);
    const QDate day(2026, 3, 10);
    const auto at = [day](int h) { return N_TIME_T(QDateTime(day, QTime(h, 0)).toSecsSinceEpoch()); };
    dlg.m_date = day;
    CRecordBean a, b;
    a.beginTime = at(1);
    a.endTime = at(2);
    b.beginTime = at(5);
    b.endTime = at(6);
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    records[REC_SRC_DEVICE] = {a, b};
    records[REC_SRC_CENTER] = {b};
    QDate shownDay = day;
    // Device records run 01:00–02:00 and 05:00–06:00, centre records 05:00–06:00 only.
    dlg.OnRefreshRecord(shownDay, &records, 0);
    // 03:00 falls between recordings, so the start moves on to the next one at 05:00. 07:00 is
    // after the last, so the search fails with a message. The backup source has no list and fails
    // too.
    QVERIFY(dlg.findPlayStart(REC_SRC_DEVICE, at(3)));
    QCOMPARE(dlg.m_lStartTime, at(5));
    QVERIFY(!dlg.findPlayStart(REC_SRC_DEVICE, at(7)));
    QVERIFY(m_messages->Take().contains(QStringLiteral("No recording for the specified time.")));
    QVERIFY(!dlg.findPlayStart(REC_SRC_BACKUP, at(1)));

    // OK checks the source last previewed (2 before any), whatever source holds records.
    QMap<RECORD_SRC_E, RECORD_LIST> centreOnly;
    centreOnly[REC_SRC_CENTER] = {a, b};
    dlg.OnRefreshRecord(shownDay, &centreOnly, 0);
    // With only centre records the checked source has none, so OK rejects the dialog; once device
    // records are back it accepts and moves the start to 01:00.
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    dlg.OnRefreshRecord(shownDay, &records, 0);
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_lStartTime, at(1)); // 00:00 moves to the first recording
}

void TestWallPane::searchDialogSpeedsAndLog()
{
    WallQueryRecord dlg(nullptr);
    auto* slider = dlg.findChild<QSlider*>(QStringLiteral("PlaybackSpeed"));
    auto* label = dlg.findChild<QLabel*>(QStringLiteral("label_speed"));
    // The slider starts at 7, showing 1x, and stays disabled until a channel is set.
    QCOMPARE(slider->value(), 7);
    QCOMPARE(label->text(), QStringLiteral("1x"));
    QVERIFY(!slider->isEnabled());
    // Code 204 shows as 16x. Code 7 is not in the wall's list and moves the slider to 11, and
    // slider position 7 given to OnSpeedPlay shows 1x again.
    dlg.setSpeedCode(204);
    QCOMPARE(label->text(), QStringLiteral("16x"));
    dlg.setSpeedCode(7); // not a wall speed
    QCOMPARE(slider->value(), 11);
    dlg.OnSpeedPlay(7);
    QCOMPARE(label->text(), QStringLiteral("1x"));
    // A negative channel is refused and logged.
    dlg.setChannel(-1);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid chn [-1]"));
}

void TestWallPane::decodeInfoTexts()
{
    WallPane* pane = paneOf(1, 2);
    CVideoWallSceneSubWndInfo record = pane->subWndInfo();
    record.playState = WALL_PANE_LIVE;
    CVideoWallWndDeCodeInfo info;
    info.wndId = 1;
    info.splitId = -1;
    info.taskId = 26;
    info.resWidth = 1920;
    info.resHeight = 1080;
    info.packetLossRate = 0.5f;
    info.streamStatus = 5;
    info.encodeChannel = "大门 Gate";
    WallWndInfo dlg(&record, &info, pane);
    const QStringList v = dlg.shownValues();
    QCOMPARE(v.value(0), QStringLiteral("1"));
    QCOMPARE(v.value(1), QStringLiteral("3"));
    // Worked values: task 26 shows as 0x0000001A (eight hex digits), 1920 by 1080 as "1920X1080",
    // a loss rate of 0.5 as "0.50%", stream status 5 as the capacity text, and the second value is
    // "3".
    QCOMPARE(v.value(2), QStringLiteral("0x0000001A"));
    QCOMPARE(v.value(3), QStringLiteral("Insufficient decoding capacity"));
    QCOMPARE(v.value(7), QStringLiteral("大门 Gate"));
    QCOMPARE(v.value(10), QStringLiteral("1920X1080"));
    QCOMPARE(v.value(14), QStringLiteral("0.50%"));
    QCOMPARE(v.value(12), QString()); // no frame rate given
}

void TestWallPane::decodeInfoOfIdlePane()
{
    WallPane* pane = paneOf(1, 2);
    CVideoWallSceneSubWndInfo record = pane->subWndInfo();
    CVideoWallWndDeCodeInfo info;
    // The fixture answers for wall window 1, pane 0. Of the fifteen shown values only the first,
    // second and fourth are filled.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetWndDeCodeInfo(kFixtureWall, 1, 0, info), 0);
    WallWndInfo dlg(&record, &info, pane);
    QStringList expected;
    for (int i = 0; i < 15; ++i)
        expected << QString();
    expected[0] = QStringLiteral("1");
    expected[1] = QStringLiteral("1");
    expected[3] = QStringLiteral("No Stream");
    QCOMPARE(dlg.shownValues(), expected);
    // Also after a refresh, though the record read is of a live pane.
    dlg.OnRefresh();
    expected[1] = QStringLiteral("3");
    QCOMPARE(dlg.shownValues(), expected);
}

void TestWallPane::decodeInfoPaneList()
{
    CVideoWallSceneWndBean wnd;
    wnd.wndId = 3;
    wnd.layout = LAYOUT_17;
    wnd.seqId = 1;
    // A sequence window (seqId 1) with LAYOUT_17 in the recording mode lists its panes as "1" to
    // "17".
    WallScreen* w = m_canvas->window(wnd, 2);
    CVideoWallSceneSubWndInfo record;
    CVideoWallWndDeCodeInfo info;
    WallWndInfo dlg(&record, &info, w->panes().first());
    QStringList expected;
    for (int i = 1; i <= 17; ++i)
        expected << QString::number(i);
    QCOMPARE(dlg.paneItems(), expected);
    // Without a sequence the list stays hidden.
    WallWndInfo plain(&record, &info, paneOf(1, 0));
    QVERIFY(plain.paneItems().isEmpty());
}

void TestWallPane::failedRefreshKeepsValues()
{
    WallPane* pane = paneOf(1, 0);
    CVideoWallSceneSubWndInfo record = pane->subWndInfo();
    CVideoWallWndDeCodeInfo info;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetWndDeCodeInfo(kFixtureWall, 1, 0, info), 0);
    WallWndInfo dlg(&record, &info, pane);
    const QStringList before = dlg.shownValues();
    QCOMPARE(before.value(3), QStringLiteral("Established"));
    // A failed refresh leaves every shown value as it was and shows the failure once.
    SvcTest::FailNext("VideoWallGetWndDeCodeInfo", 2059);
    dlg.OnRefresh();
    QCOMPARE(dlg.shownValues(), before);
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Decoding device offline.")});
}

} // namespace wall_tst_wall_pane

OMNILO_TEST_MAIN(wall_tst_wall_pane::TestWallPane)
#include "tst_wall_pane.moc"
