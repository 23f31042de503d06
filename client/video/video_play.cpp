/*
 * Implements one video pane. A form's native picture area gives the service library a window
 * handle to draw into, overlay widgets carry the control bar, status strip and seek bar, and
 * helper objects handle PTZ, playback control, sequence display and actions. Blocking library
 * calls go to a worker object on the pane's own thread: ToWorker pairs each queued request with a
 * direct call that starts the thread on first use, and the worker's answers return queued to the
 * playback controller or the pane. Library events reach Update on the library's thread and are
 * copied and posted to the GUI thread, where OnReportEvent handles them. RefreshPlayStatus pulls
 * status and capability from the service and drives the panels, tooltip, registry and hover
 * overlays.
 */
#include "video/video_play.h"
#include "video/voice_state.h"
#include "video/pane_error_text.h"
#include "video/res_channel.h"

#include "ui_video_play.h"

#include "video/action_manager.h"
#include "video/custom_slider.h"
#include "video/pane_geometry.h"
#include "video/pane_panel.h"
#include "common/playing_registry.h"
#include "video/video_back_thread.h"
#include "video/video_background.h"
#include "video/video_meta_types.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_playback_mgr.h"
#include "video/video_ptz_manager.h"
#include "video/video_seq_display.h"

#include "ui_video_play_ctrl.h"
#include "ui_video_play_status.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_err_code.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

// An overlay above the picture area: on X11 a plain child would be painted below the
// area's native window, so each gets a native window of its own, and only it.
void MakeNativeOverlay(QWidget* overlay)
{
    // Set before WA_NativeWindow, since making a widget native would otherwise make its ancestors
    // native too.
    overlay->setAttribute(Qt::WA_DontCreateNativeAncestors);
    overlay->setAttribute(Qt::WA_NativeWindow);
}

} // namespace

// Order matters: the meta types are registered before any queued connection carries them, the
// parts exist before they are connected, and the worker is moved to its thread before that thread
// ever starts.
VideoPlay::VideoPlay(bool live, int paneIndex, int screenId, QWidget* parent, int mode)
    : QWidget(parent)
    , ui(new Ui::VideoPlay)
    , m_paneIndex(paneIndex)
    , m_screenId(screenId)
    , m_live(live)
    , m_mode(mode)
{
    VideoMetaTypes::Register();
    BuildForm();
    CreateParts();
    if (m_screenId == 12)
        m_status->SetWallPreview(m_mode == 1);
    ConnectParts();
    ConnectWorker();
    StartWorker();

    m_statusStrip->SetHover(false);
    UpdateToolTip();
    setMinimumSize(20, 20);
    ui->label->setMinimumSize(20, 20);

    // Queued although sender and receiver are the same object: Update emits on the library's
    // thread, and the queue moves the handling to the pane's thread.
    connect(this, &VideoPlay::report_event, this, &VideoPlay::OnReportEvent, Qt::QueuedConnection);
    SetUpPointer();
    RefreshPlayStatus();
    // Attached last, once everything Update and OnReportEvent use exists.
    Svc()->AttachServiceEvent(this, EVT_GROUP_PLAY);
}

VideoPlay::~VideoPlay()
{
    // Detached first, so no new event copy is posted to a pane that is being torn down.
    Svc()->DetachServiceEvent(this, EVT_GROUP_PLAY);
    // The quit is queued behind the calls already sent, so that each of them still frees
    // what it was sent; Shutdown makes them do only that. A call running now finishes first.
    m_worker->Shutdown();
    EndWorker();
    // Answers the worker sent before it stopped still wait for the controller; they carry
    // containers it owns. It takes them over here, telling nobody.
    m_playback->blockSignals(true);
    QCoreApplication::sendPostedEvents(m_playback, QEvent::MetaCall);
    // Stopped directly on this thread, since the worker thread that would take a stop_play has
    // ended.
    Svc()->AvStopPlay(m_handle);
    // No event 62 will tell the page any more that this handle stopped.
    if (!m_status->limitedWindow) {
        if (const auto page = PlayingRegistry::PageOfScreen(m_screenId))
            PlayingRegistry::Instance()->Remove(*page, m_handle);
    }
    delete m_seq;
    delete m_worker;
    delete m_playback;
    delete m_actions;
    delete m_status;
    delete m_ptz;
    delete m_ctrlBar;
    delete m_statusStrip;
    delete m_seekBar;
    delete m_thread;
    delete ui;
}

void VideoPlay::BuildForm()
{
    ui->setupUi(this);
    // The picture area alone is native: its window id is the handle the library draws into.
    ui->oVideoPlayArea->setAttribute(Qt::WA_DontCreateNativeAncestors);
    // winId creates the native window now, and the handle is stored once and handed to the parts
    // made in CreateParts.
    m_handle = N_HWND(ui->oVideoPlayArea->winId());

    m_seekBar = new CustomSlider(Qt::Horizontal, ui->VideoFrame);
    m_seekBar->setObjectName(QStringLiteral("playbackInVideoSlider"));
    m_seekBar->setMaximum(1000);
    // A page step of 0 means a click on the groove does not move the slider by a page.
    m_seekBar->setPageStep(0);
    MakeNativeOverlay(m_seekBar);
    // Hidden until OnRefreshSlider receives a non-negative position.
    m_seekBar->hide();

    ui->frame_BK->setFrameShape(QFrame::NoFrame);
    // Transparent over the picture, which repaints them at every frame: nothing to clear.
    ui->frame_BK->setAttribute(Qt::WA_NoSystemBackground);
    ui->label->setText(QString());
    m_noVideo = new QLabel(ui->oNoVideo);
    m_noVideo->setObjectName(QStringLiteral("NoVideo"));
    auto* noVideoLayout = new QHBoxLayout(ui->oNoVideo);
    noVideoLayout->setContentsMargins(0, 0, 0, 0);
    noVideoLayout->addWidget(m_noVideo, 0, Qt::AlignCenter);
    m_resume = new QPushButton(ui->oPlayRec);
    m_resume->setObjectName(QStringLiteral("Resume"));
    auto* resumeLayout = new QHBoxLayout(ui->oPlayRec);
    resumeLayout->setContentsMargins(0, 0, 0, 0);
    resumeLayout->addWidget(m_resume, 0, Qt::AlignCenter);
    // The centred resume button emits play_record with the pane's index through OnClickPlayRecord.
    connect(m_resume, &QPushButton::clicked, this, &VideoPlay::OnClickPlayRecord);
    setAcceptDrops(true);
}

void VideoPlay::CreateParts()
{
    m_ctrlBar = new VideoPlayCtrl(m_handle, ui->VideoFrame);
    MakeNativeOverlay(m_ctrlBar);
    m_statusStrip = new VideoPlayStatus(ui->VideoFrame);
    MakeNativeOverlay(m_statusStrip);
    // One status bean is shared: the PTZ and playback managers get the same object, which
    // RefreshPlayStatus updates, so all three read one play state.
    m_status = new VideoPlayStatusBean(m_ctrlBar, m_statusStrip);
    m_ptz = new VideoPtzManager(m_status, m_handle, m_paneIndex);
    m_actions = new ActionManager;
    m_playback = new VideoPlaybackMgr(m_status, m_handle, m_paneIndex);
    m_seq = new VideoSeqDisplay(this);
    m_thread = new VideoBackThread(m_seq);
    // Made without a parent, since moveToThread refuses objects that have one; the destructor
    // deletes it explicitly.
    m_worker = new VideoBackground;
}

void VideoPlay::ConnectParts()
{
    connect(m_statusStrip, &VideoPlayStatus::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    connect(m_ctrlBar, &VideoPlayCtrl::bar_tick, this, &VideoPlay::DropStaleHover);
    connect(m_seekBar, &CustomSlider::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    ConnectActions();
    connect(m_statusStrip, &VideoPlayStatus::size_changed, this, &VideoPlay::ResizeCtrlStatus);
    connect(m_playback, &VideoPlaybackMgr::set_err_msg, this, &VideoPlay::setErrMsg);
    connect(m_playback, &VideoPlaybackMgr::reset_panel, this, &VideoPlay::ResetPanel);
    connect(m_playback, &VideoPlaybackMgr::sig_norecord, this, &VideoPlay::OnNoRecord);
    connect(m_playback, &VideoPlaybackMgr::refresh_slider, this, &VideoPlay::OnRefreshSlider);
    connect(m_playback, &VideoPlaybackMgr::smartplay_success, this, &VideoPlay::OnOpenSmartAreaDrea);
    // A click jump and a drag both seek through the controller's OnSetPlayPos.
    connect(m_seekBar, &CustomSlider::moveToPos, m_playback, &VideoPlaybackMgr::OnSetPlayPos);
    connect(m_seekBar, &CustomSlider::sliderMoved, m_playback, &VideoPlaybackMgr::OnSetPlayPos);
}

// The context actions and the bar's buttons.
void VideoPlay::ConnectActions()
{
    const auto action = [this](PaneAction id) { return m_actions->Action(id); };
    connect(action(ActFullScreen), &QAction::triggered, this, &VideoPlay::full_screen);
    connect(action(ActSnapshotAll), &QAction::triggered, this, &VideoPlay::snap_all);
    connect(action(ActClientConfig), &QAction::triggered, this, &VideoPlay::sys_config);
    connect(action(ActClose), &QAction::triggered, this, &VideoPlay::OnClickClose);
    connect(action(ActCloseAll), &QAction::triggered, this, &VideoPlay::close_all_inthread);
    connect(action(ActCameraInfo), &QAction::triggered, this, &VideoPlay::OnViewCameraInfo);
    connect(m_statusStrip->ui->btnClose, &QPushButton::clicked, this, &VideoPlay::OnClickClose);
    // A finished channel change in the controller refreshes the whole pane status.
    connect(m_playback, &VideoPlaybackMgr::finish_setchannel, this, &VideoPlay::RefreshPlayStatus);
    ConnectCaptureActions();
    ConnectDisplayActions();
}

// Two connections on one signal. Qt invokes slots in the order they were connected, so the direct
// one first starts the worker thread if needed on the emitting thread, then the queued one posts
// the call, which waits in the worker's queue until its event loop runs.
template<class Sender, class Signal, class Slot>
void VideoPlay::ToWorker(Sender* sender, Signal signal, Slot slot)
{
    connect(
        sender, signal, this, [this] { EnsureWorker(); }, Qt::DirectConnection);
    connect(sender, signal, m_worker, slot, Qt::QueuedConnection);
}

void VideoPlay::ConnectWorker()
{
    // Every worker call is queued, since the worker lives on m_thread once StartWorker has moved
    // it.
    const auto q = Qt::QueuedConnection;
    VideoBackground* w = m_worker;
    VideoPlaybackMgr* c = m_playback;
    ToWorker(this, &VideoPlay::play_live, &VideoBackground::OnPlayLive);
    ToWorker(this, &VideoPlay::play_dropped_file, &VideoBackground::OnPlayFile);
    ToWorker(this, &VideoPlay::change_stream, &VideoBackground::OnChangeStream);
    // A stop alone starts no thread: an idle pane has nothing to stop.
    connect(this, &VideoPlay::stop_play, w, &VideoBackground::OnStopPlay, q);
    ToWorker(this, &VideoPlay::goto_preset, &VideoBackground::OnGotoPreset);
    ToWorker(this, &VideoPlay::start_sound, &VideoBackground::OnStartSound);
    ToWorker(this, &VideoPlay::stop_sound, &VideoBackground::OnStopSound);
    // Two overloads, one by window handle and one by channel, each reaching the worker's matching
    // overload.
    ToWorker(this,
             qOverload<N_HWND>(&VideoPlay::start_intercom),
             qOverload<N_HWND>(&VideoBackground::OnStartIntercom));
    ToWorker(this,
             qOverload<CHN_ID>(&VideoPlay::start_intercom),
             qOverload<CHN_ID>(&VideoBackground::OnStartIntercom));
    ToWorker(this, &VideoPlay::stop_intercom, &VideoBackground::OnStopIntercom);
    ToWorker(this, &VideoPlay::step_back, &VideoBackground::OnStepBack);
    ToWorker(this, &VideoPlay::step_forward, &VideoBackground::OnStepForward);
    ToWorker(this, &VideoPlay::play_event, &VideoBackground::OnPlayEvent);
    ToWorker(this, &VideoPlay::play_trans, &VideoBackground::OnPlayTrans);

    ToWorker(c, &VideoPlaybackMgr::set_play_pos, &VideoBackground::OnSetPlayPos);
    ToWorker(c, &VideoPlaybackMgr::pause_play, &VideoBackground::OnPausePlay);
    ToWorker(c, &VideoPlaybackMgr::set_play_speed, &VideoBackground::OnSetPlaySpeed);
    ToWorker(c, &VideoPlaybackMgr::get_play_time, &VideoBackground::OnGetPlayTime);
    ToWorker(c, &VideoPlaybackMgr::sync_play_time, &VideoBackground::OnSyncPlayTime);
    ToWorker(c, &VideoPlaybackMgr::sig_setsync, &VideoBackground::OnSetSync);
    ToWorker(c,
             qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(
                 &VideoPlaybackMgr::play_record),
             qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(
                 &VideoBackground::OnPlayback));
    ToWorker(c,
             qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&VideoPlaybackMgr::play_record),
             qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&VideoBackground::OnPlayback));
    ToWorker(c,
             qOverload<CRecordBean*, N_HWND, int>(&VideoPlaybackMgr::play_record),
             qOverload<CRecordBean*, N_HWND, int>(&VideoBackground::OnPlayback));
    ToWorker(c, &VideoPlaybackMgr::play_smartrecord, &VideoBackground::OnPlaySmartRecord);

    // The worker's answers come back queued, so the controller handles them on the GUI thread.
    connect(w, &VideoBackground::finish_playback, c, &VideoPlaybackMgr::OnFinishPlayback, q);
    connect(
        w, &VideoBackground::finish_fileplayback, c, &VideoPlaybackMgr::OnFinishRecFilePlayback, q);
    connect(
        w, &VideoBackground::finish_get_play_time, c, &VideoPlaybackMgr::OnFinishGetPlayTime, q);
    connect(w, &VideoBackground::finish_smartplay, c, &VideoPlaybackMgr::OnFinishSmartPlay, q);
    connect(w, &VideoBackground::sig_norecord, this, &VideoPlay::OnNoRecord, q);
    connect(w, &VideoBackground::finish_playsound, this, &VideoPlay::OnFinishPlaySound, q);
    ConnectWorkerSearches();
}

// The searches, tags and locks the controller asks the worker for, and the answers.
void VideoPlay::ConnectWorkerSearches()
{
    const auto q = Qt::QueuedConnection;
    VideoBackground* w = m_worker;
    VideoPlaybackMgr* c = m_playback;
    using W = VideoBackground;
    using C = VideoPlaybackMgr;
    ToWorker(c, &C::search_record, &W::OnStartSearch);
    ToWorker(c, &C::search_and_playback, &W::OnSearchAndPlayback);
    ToWorker(c, &C::record_smartsearch, &W::OnSmartSearchAndPlayback);
    ToWorker(c, &C::search_alarmrec, &W::OnAlarmRecordSearch);
    ToWorker(c, &C::search_record_local, &W::OnStartSearchLocalRec);
    ToWorker(c, &C::search_picture, &W::OnStartSearchPic);
    ToWorker(c, &C::searchrec_dailystatus, &W::OnSearchRecDailyStatus);
    ToWorker(c, qOverload<CHN_ID, QDate, uint>(&C::search_tags), &W::OnSearchOneChnIdTag);
    ToWorker(c,
             qOverload<QList<CHN_ID>*, N_TIME_T, N_TIME_T, uint, QString>(&C::search_tags),
             &W::OnSearchRecordTags);
    ToWorker(c, qOverload<CHN_ID, QDate, uint>(&C::search_locks), &W::OnSearchOneChnLock);
    ToWorker(c,
             qOverload<QList<CHN_ID>*, N_TIME_T, N_TIME_T, uint>(&C::search_locks),
             &W::OnSearchRecordLocks);
    ToWorker(c, &C::add_tag, &W::OnAddTag);
    ToWorker(c, &C::modify_del_tag, &W::OnModifyOrDelTag);
    ToWorker(c, &C::add_lock, &W::OnAddLock);
    ToWorker(c, &C::del_lock, &W::OnDelLock);

    connect(w, &W::finish_recsearch, c, &C::OnFinishRecSearch, q);
    // Direct, unlike the worker's queued finish_recsearch to the same slot: the pane's own
    // finished_search reaches the controller at once on the emitting thread.
    connect(this, &VideoPlay::finished_search, c, &C::OnFinishRecSearch, Qt::DirectConnection);
    connect(w,
            qOverload<CHN_RECORD_MAP*>(&W::finish_search),
            c,
            qOverload<CHN_RECORD_MAP*>(&C::OnFinishSearch),
            q);
    connect(w,
            qOverload<CHN_SNAP_MAP*>(&W::finish_search),
            c,
            qOverload<CHN_SNAP_MAP*>(&C::OnFinishSearch),
            q);
    connect(w, &W::finish_alarmrec_search, c, &C::OnFinishAlarmSearch, q);
    connect(w, &W::finish_smartsearch, c, &C::OnFinishSmartSearch, q);
    connect(w, &W::finish_rec_dailystatus, c, &C::OnFinshRecDailyStatus, q);
    connect(w,
            qOverload<int, QDate, RECORDTAG_LIST*>(&W::finish_tagsearch),
            c,
            &C::OnFinishTagSearch,
            q);
    connect(w, qOverload<CHN_TAG_MAP*>(&W::finish_tagsearch), c, &C::OnFinishTagsSearch, q);
    connect(w, &W::finish_addtag, c, &C::OnFinishAddTag, q);
    connect(w,
            qOverload<int, QDate, CPlaybackTagInfo*, bool>(&W::finish_modify_del),
            c,
            qOverload<int, QDate, CPlaybackTagInfo*, bool>(&C::OnFinishModifyDelTag),
            q);
    connect(w,
            qOverload<int, CPlaybackTagInfo*, bool>(&W::finish_modify_del),
            c,
            qOverload<int, CPlaybackTagInfo*, bool>(&C::OnFinishModifyDelTag),
            q);
    connect(w,
            qOverload<int, QDate, RECORDLOCK_LIST*>(&W::finish_locksearch),
            c,
            qOverload<int, QDate, RECORDLOCK_LIST*>(&C::OnFinishLockSearch),
            q);
    connect(w,
            qOverload<CHN_LOCK_MAP*>(&W::finish_locksearch),
            c,
            qOverload<CHN_LOCK_MAP*>(&C::OnFinishLockSearch),
            q);
    connect(w, &W::finish_addlock, c, &C::OnFinishAddLock, q);
    connect(w, &W::finish_dellock, c, &C::OnFinishDelLock, q);
}

void VideoPlay::StartWorker()
{
    // Only moves the object; the thread is started later, by EnsureWorker.
    m_worker->moveToThread(m_thread);
    // The stopped state with its 30-second tick, set here before the thread runs, so that
    // no Start made right after construction can overlap it.
    m_seq->Stop();
}

// The thread starts with the first call a pane sends it, so that panes made ahead of a
// large layout hold no thread until they play; calls sent before wait in its queue.
void VideoPlay::EnsureWorker()
{
    if (m_workerRunning)
        return;
    // The flag is set before start, so later requests on this thread see the thread as started and
    // skip the start.
    m_workerRunning = true;
    m_thread->start(QThread::InheritPriority);
}

// The quit is queued behind the calls already sent, so that each of them runs first; the
// next call to the worker starts the thread again.
void VideoPlay::EndWorker()
{
    if (!m_workerRunning)
        return;
    // The lambda runs on the worker's thread because its context object is m_worker, so quit is
    // handled after every call queued before it.
    QMetaObject::invokeMethod(
        m_worker, [thread = m_thread] { thread->quit(); }, Qt::QueuedConnection);
    // Blocks the calling thread until those calls and the event loop have finished.
    m_thread->wait();
    m_workerRunning = false;
}

bool VideoPlay::WorkerStarted() const
{
    // True only between EnsureWorker's start and EndWorker, and only while the thread actually
    // runs.
    return m_workerRunning && m_thread->isRunning();
}

CPlayStatusBean* VideoPlay::GetPlayStatus()
{
    return &m_status->playStatus;
}

VideoAllowedFlags* VideoPlay::GetAllowedFlags()
{
    return &m_status->allowed;
}

void VideoPlay::PlayLive(CHN_ID channel, int stream)
{
    // Every live play comes here (grid, tree, alarms, maps, dialogs): the right is checked
    // once for all of them. The library plays whatever it is asked to.
    CChannelBean info;
    // A failed channel lookup does not refuse the play; only a channel found without
    // CHN_RIGHT_LIVE is refused.
    if (Svc()->GetChnInfo(channel, info) == 0 && (info.capFlags & CHN_RIGHT_LIVE) == 0) {
        PopInfo::Show(1, tr("You do not have permission for this operation."));
        OMNILO_LOG(3, QStringLiteral("live play of channel %1 refused: no live right").arg(channel));
        return;
    }
    // The stop, if any, is queued ahead of the play, so the worker runs them in that order.
    StopPlay();
    // Kept for setErrMsg, which names this channel if the play fails before the status reports
    // one.
    m_askedLive = channel;
    emit play_live(m_handle, channel, stream);
}

// Like PlayLive without the rights check and without stopping first.
void VideoPlay::StartLive(CHN_ID channel, int stream)
{
    m_askedLive = channel;
    emit play_live(m_handle, channel, stream);
}

void VideoPlay::StopPlay()
{
    if (m_seq->IsRunning())
        m_seq->Stop();
    m_playback->StopSliderTimer();
    // An idle pane emits no stop, and stop_play has no ToWorker pairing, so StopPlay on an idle
    // pane never starts the worker thread.
    if (m_status->playStatus.playType != PLAY_TYPE_IDLE)
        emit stop_play(m_handle);
    // The old message is dropped so the next ResetPanel does not show it.
    m_errorText.clear();
    setCursor(Qt::ArrowCursor);
}

// Calls the service on the caller's thread, outside the worker queue; calls already queued there
// may still run after it.
void VideoPlay::StopPlaySync()
{
    Svc()->AvStopPlay(m_handle);
}

void VideoPlay::SetScreenId(int screenId)
{
    m_screenId = screenId;
    if (screenId == 12)
        m_status->SetWallPreview(m_mode == 1);
}

void VideoPlay::SetPaneIndex(int index)
{
    // The unsigned cast rejects negative values and values from 64 upward in one test: -1 becomes
    // a very large value.
    if (unsigned(index) >= 64)
        return;
    m_paneIndex = index;
    // The PTZ and playback managers keep the same index as the pane.
    m_ptz->SetPaneIndex(index);
    m_playback->SetPaneIndex(index);
    UpdateToolTip();
}

void VideoPlay::SetMaximized(bool on)
{
    m_status->maximized = on;
}

void VideoPlay::SetFullScreen(bool on)
{
    m_status->fullScreen = on;
}

bool VideoPlay::IsPtzAvailable() const
{
    return m_status->allowed.ptzAllowed;
}

bool VideoPlay::IsRecordLocking() const
{
    return m_status->recordLocking;
}

void VideoPlay::ReevaluateStream()
{
    // The worker is asked to re-pick the stream only for a visible live pane that is neither
    // recording locally nor running a sequence.
    if (m_seq->IsRunning() || !isVisible())
        return;
    const CPlayStatusBean& status = m_status->playStatus;
    if (status.playType == PLAY_TYPE_LIVE && status.localRecording == 0)
        emit change_stream(m_handle, STREAM_RECHOOSE);
}

// A running sequence is saved as type 1 with its id; an idle pane leaves res as it was given; a
// playing pane is saved as type 0 with its channel, its stream or STREAM_AUTO, and its device's
// key.
void VideoPlay::GetPaneRes(CViewRes& res)
{
    if (m_seq->IsRunning()) {
        res.resType = 1;
        res.seqId = int(m_seq->SequenceId());
        return;
    }
    const CPlayStatusBean& status = m_status->playStatus;
    if (status.playType == PLAY_TYPE_IDLE)
        return;
    res.resType = 0;
    res.channel = status.channel;
    res.stream = status.autoStream ? STREAM_AUTO : status.stream;
    CDeviceBean device;
    // If the device lookup fails, devKey is left empty.
    if (Svc()->DevGetElement(DevIdOfChannel(status.channel), device) == 0) {
        res.devKey = ResDevKeyOf(status.channel, device.lookupKey);
    } else {
        OMNILO_LOG(4, QStringLiteral("Get DeviceBean fail."));
        res.devKey.clear();
    }
}

// Reverses GetPaneRes: a nonzero type starts the saved sequence, and type 0 plays the channel that
// ResolveResChannel maps from the saved one and its device key. The preset is sent for the saved
// channel, not the resolved one.
void VideoPlay::PlayViewRes(const CViewRes& res)
{
    if (res.resType != 0) {
        m_seq->Start(res.seqId);
        return;
    }
    // Entries with no positive channel, such as those saved for idle panes, play nothing.
    if (res.channel <= 0)
        return;
    const CHN_ID target = ResolveResChannel(res.channel, res.devKey);
    emit play_live(m_handle, target, res.stream);
    if (res.preset > 0)
        emit goto_preset(res.channel, res.preset);
}

void VideoPlay::StartSeqDisplay(COMMON_ID id)
{
    m_seq->Start(id);
}

void VideoPlay::RetryLive()
{
    const CPlayStatusBean& status = m_status->playStatus;
    // Only a live pane in the retry state plays again, with the same stream choice GetPaneRes
    // records.
    if (!m_live || status.playType != PLAY_TYPE_RETRY)
        return;
    emit play_live(m_handle, status.channel, status.autoStream ? STREAM_AUTO : status.stream);
}

void VideoPlay::ChangeStream(int stream)
{
    emit change_stream(m_handle, stream);
}

void VideoPlay::StartSound()
{
    emit start_sound(m_handle);
}

void VideoPlay::StopSound()
{
    emit stop_sound();
}

void VideoPlay::StartIntercomByWindow()
{
    emit start_intercom(m_handle);
}

void VideoPlay::GotoPreset(CHN_ID channel, int preset)
{
    emit goto_preset(channel, preset);
}

void VideoPlay::PlayTrans(CHN_ID channel, N_TIME_T begin, N_TIME_T end, uint source, uint transcode)
{
    emit play_trans(m_handle, channel, begin, end, source, transcode);
}

void VideoPlay::NotifyPlayStatus(VIDEO_PLAY_TYPE_E type, CHN_ID channel)
{
    // Only for the two screen ids that RefreshPlayStatus also checks before emitting this signal.
    if (m_screenId == 9 || m_screenId == 11)
        emit playstatus_changed(type, channel, m_handle);
}

QRect VideoPlay::GetPlayRect() const
{
    return QRect(0, 0, width(), height());
}

void VideoPlay::Update(CEventBean* event)
{
    // The library's thread: only the handle is read here, and the event copied.
    switch (event->eventType) {
    case EVT_PLAY_CHANNEL_CHANGED:
    case EVT_PLAY_EVENT:
        // The handle is in lParam3 for these two types and in lParam1 for the other two; events
        // for other panes are dropped.
        if (N_HWND(event->lParam3) != m_handle)
            return;
        break;
    case EVT_PLAY_STATUS:
    case EVT_PLAY_ERROR:
        if (N_HWND(event->lParam1) != m_handle)
            return;
        break;
    default:
        return;
    }
    // A heap copy crosses to the GUI thread, and m_pendingEvents holds it until OnReportEvent
    // takes it back.
    auto* copy = new CEventBean(*event);
    m_pendingEvents.Add(copy);
    emit report_event(copy);
}

void VideoPlay::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    // Taken out of the pending set and held by unique_ptr, so it is freed on every path out of the
    // switch.
    m_pendingEvents.Take(event);
    const std::unique_ptr<CEventBean> copy(event);
    switch (copy->eventType) {
    case EVT_PLAY_STATUS:
        RefreshPlayStatus();
        emit refresh_status(m_paneIndex);
        break;
    case EVT_PLAY_ERROR:
        setErrMsg(int(copy->lParam2));
        break;
    case EVT_PLAY_CHANNEL_CHANGED: {
        const CHN_ID channel = m_playback->GetChannel();
        // A playback whose channel can no longer be looked up, or has lost both the playback and
        // the download right, is closed before the event goes on.
        if (channel > 0) {
            CChannelBean info;
            const int rights = CHN_RIGHT_PLAYBACK | CHN_RIGHT_DOWNLOAD;
            if (Svc()->GetChnInfo(channel, info) != 0 || (info.capFlags & rights) == 0)
                m_playback->ClosePlayback();
        }
        // A second copy is sent, since this one is freed when the function returns.
        emit play_event(m_handle, new CEventBean(*copy));
        break;
    }
    case EVT_PLAY_EVENT:
        emit play_event(m_handle, new CEventBean(*copy));
        break;
    default:
        break;
    }
}

// Works in two halves: the status half updates the bean, the PTZ zoom, the playback type, the
// panel and the tooltip; the capability half then updates the allowed actions, the PTZ mode and
// the controls for the play type.
void VideoPlay::RefreshPlayStatus()
{
    CPlayStatusBean status;
    Svc()->AvPlayGetStatus(m_handle, status);
    m_status->UpdateStatus(status, m_live);
    m_ptz->SyncZoomState();
    m_playback->ApplyPlayType();
    ResetPanel();
    UpdateToolTip();

    unsigned int capability = 0;
    Svc()->AvPlayGetCapability(m_handle, &capability);
    m_status->UpdateCapability(capability, m_live, m_screenId);
    m_ptz->UpdatePtzMode();
    RefreshByPlayType(capability);

    const CPlayStatusBean& current = m_status->playStatus;
    if (m_screenId == 9 || m_screenId == 11)
        emit playstatus_changed(VIDEO_PLAY_TYPE_E(current.playType), current.channel, m_handle);
    // Kept in step with the status just read, so the registry lists the handle only while it
    // streams.
    UpdatePlayingRegistry(current.channel);
    // Overlays come back only for a playing pane; for an idle one, RefreshByPlayType has just
    // hidden them.
    if (current.playType != PLAY_TYPE_IDLE)
        RestoreHover();
}

void VideoPlay::RefreshByPlayType(unsigned int capability)
{
    const CPlayStatusBean& status = m_status->playStatus;
    QPushButton* speed = m_ctrlBar->ui->btnSpeed;
    switch (status.playType) {
    case PLAY_TYPE_FILE: {
        speed->show();
        int current = PLAY_SPEED_1;
        Svc()->AvGetPlaySpeed(m_handle, current);
        emit m_ctrlBar->setPlaySpeed(current);
        break;
    }
    case PLAY_TYPE_INSTANT:
        // Two-way audio is marked on only while talk is in use on this channel's own audio
        // channel.
        if (m_live && (capability & PLAY_CAP_TWO_WAY_AUDIO)) {
            CVoiceStateInfo voice;
            CChannelBean info;
            Svc()->AvGetVoiceStatus(voice);
            Svc()->GetChnInfo(status.channel, info);
            m_status->SetTwoWayAudio(IsTalkInUse(voice) && voice.talkChannel == info.audioChannel);
        }
        break;
    case PLAY_TYPE_IDLE:
        m_ctrlBar->hide();
        m_statusStrip->SetHover(false);
        m_statusStrip->hide();
        break;
    default:
        break;
    }
    // The speed button stays visible only for file play.
    if (status.playType != PLAY_TYPE_FILE)
        speed->hide();
}

// With the pointer inside, the bar and strip are shown again for every play type but file play,
// and the covered area is sent in both cases. With the pointer outside, only file play and locally
// recording live play send it.
void VideoPlay::RestoreHover()
{
    const CPlayStatusBean& status = m_status->playStatus;
    if (PointerInside()) {
        if (status.playType != PLAY_TYPE_FILE) {
            if (m_ctrlBar->isHidden()) {
                m_ctrlBar->show();
                m_ctrlBar->ShowBar();
            }
            if (m_statusStrip->isHidden())
                m_statusStrip->SetHover(true);
        }
        OnSetCtrlPanel();
    } else if (status.playType == PLAY_TYPE_FILE ||
               (status.playType == PLAY_TYPE_LIVE && status.localRecording)) {
        OnSetCtrlPanel();
    }
}

bool VideoPlay::PointerInside() const
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const QPoint cursor = CursorPos();
    // Strict comparisons put the edges outside: a pane at global (100,50) sized 200x100 counts the
    // pointer inside only for x 101..299 and y 51..149.
    return corner.x() < cursor.x() && cursor.x() < corner.x() + width() &&
           corner.y() < cursor.y() && cursor.y() < corner.y() + height();
}

void VideoPlay::UpdatePlayingRegistry(CHN_ID channel)
{
    if (m_status->limitedWindow)
        return;
    const auto page = PlayingRegistry::PageOfScreen(m_screenId);
    if (!page)
        return;
    PlayingRegistry* registry = PlayingRegistry::Instance();
    // Removing before adding registers the handle under its current channel, so a channel change
    // leaves no old entry behind; a pane that is not streaming is only removed.
    registry->Remove(*page, m_handle);
    if (m_status->playStatus.streaming)
        registry->Add(*page, channel, m_handle);
}

CHN_ID VideoPlay::PaneChannel() const
{
    return m_live ? m_status->playStatus.channel : m_playback->GetChannel();
}

void VideoPlay::UpdateToolTip()
{
    const CHN_ID channel = PaneChannel();
    CChannelBean info;
    // Falls back to Window and the 1-based index, so pane 3 shows Window4, when there is no
    // channel or the lookup fails.
    if (channel > 0 && Svc()->GetChnInfo(channel, info) == 0)
        setToolTip(QString::fromStdString(info.name));
    else
        setToolTip(tr("Window%1").arg(m_paneIndex + 1));
}

// A playback pane also closes its controller's playback; close_wnd lets the grid hide the pop-ups
// bound to this pane.
void VideoPlay::OnClickClose()
{
    StopPlay();
    if (!m_live)
        m_playback->ClosePlayback();
    emit close_wnd(m_paneIndex);
}

void VideoPlay::OnViewCameraInfo()
{
    emit view_CameraInfo(m_paneIndex);
}

void VideoPlay::OnClickPlayRecord()
{
    emit play_record(m_paneIndex);
}

void VideoPlay::OnNoRecord()
{
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(1, tr("No recording for the specified time."), std::string(), -1, std::string()));
}

void VideoPlay::setErrMsg(int code)
{
    // Code 0 clears any message and the label.
    if (code == 0) {
        m_errorText.clear();
        ui->label->clear();
        ResetPanel();
        return;
    }
    // A play the library refused leaves the handle idle: the channel asked for is named.
    const CHN_ID playing = PaneChannel();
    // A live pane that is not yet playing names m_askedLive; a playback pane uses the controller's
    // channel even when it is 0.
    const CHN_ID channel = playing > 0 || !m_live ? playing : m_askedLive;
    CChannelBean info;
    if (channel > 0 && Svc()->GetChnInfo(channel, info) == 0) {
        m_errorName = QString::fromStdString(info.name);
        m_errorText = m_errorName + QLatin1Char(':') +
                      TxtErrCode::GetInstance()->GetErrTextNoStop(code);
        resetErrorMsg();
    } else if (!m_droppedFile.isEmpty()) {
        m_errorText = tr("%1: the file cannot be played.").arg(m_droppedFile);
        m_droppedFile.clear();
        resetErrorMsg();
    }
    ResetPanel();
}

void VideoPlay::resetErrorMsg()
{
    // Measured with the label's own font, in the room its frame leaves it: a centred text
    // measured against the whole pane overflowed it and lost a letter on each side.
    ui->label->ensurePolished();
    const QFontMetrics metrics = ui->label->fontMetrics();
    const QMargins margins = ui->horizontalLayout->contentsMargins();
    // Example: a pane 300 wide with margins of 4 on each side and a frame width of 1 leaves 300 -
    // 10 - 8 - 2 = 280 pixels.
    const int room = width() - 10 - margins.left() - margins.right() - 2 * ui->frame_BK->frameWidth();
    const QString head = m_errorName + QLatin1Char(':');
    // A text that starts with the name and a colon is laid out by PaneErrorLine from the name and
    // the rest; any other text is elided on the right.
    if (!m_errorName.isEmpty() && m_errorText.startsWith(head))
        ui->label->setText(PaneErrorLine(m_errorName, m_errorText.mid(head.size()), metrics, room));
    else
        ui->label->setText(metrics.elidedText(m_errorText, Qt::ElideRight, room));
}

void VideoPlay::ResetPanel()
{
    PanePanelInputs in;
    in.playType = m_status->playStatus.playType;
    in.live = m_live;
    in.hasChannel = m_playback->GetChannel() > 0;
    in.errorTextEmpty = m_errorText.isEmpty();
    in.dayEmpty = m_playback->IsDayEmpty();
    // ChoosePanePanel picks one panel from these inputs, and at most one of the label, oNoVideo
    // and oPlayRec is shown.
    const PanePanel panel = ChoosePanePanel(in);
    if (panel == PanePanel::NoVideoText) {
        // The translated No Video text goes into m_errorText, and the branch below recognises it
        // by comparing against the same translation.
        m_errorText = tr("No Video");
        resetErrorMsg();
    } else if (in.playType != PLAY_TYPE_IDLE && m_errorText == tr("No Video")) {
        // Set while the play was starting; it must not stay over the picture.
        m_errorText.clear();
        ui->label->clear();
    }
    const bool label = panel == PanePanel::Label || panel == PanePanel::NoVideoText;
    ui->label->setVisible(label);
    ui->oNoVideo->setVisible(panel == PanePanel::NoVideo);
    ui->oPlayRec->setVisible(panel == PanePanel::Resume);
    update();
}

void VideoPlay::OnRefreshSlider(int position)
{
    // A negative position hides the bar; any other position is set and shows it.
    if (position < 0) {
        m_seekBar->hide();
        return;
    }
    m_seekBar->setValue(position);
    m_seekBar->show();
}

void VideoPlay::OnSetCtrlPanel()
{
    // Tells the library how much of the picture the overlays cover: the bottom band taken by the
    // bar and seek bar, and the strip's size, with the hidden flags passed so PaneGeometry can
    // leave hidden overlays out.
    const auto area = PaneGeometry::Covered(m_ctrlBar->height(),
                                            m_ctrlBar->IsBarHidden(),
                                            m_seekBar->height(),
                                            m_seekBar->isHidden(),
                                            m_statusStrip->size(),
                                            m_statusStrip->isHidden());
    Svc()->AvSetCtrlPanel(m_handle, area.bottom, area.stripHeight, area.stripWidth);
}

void VideoPlay::ResizeCtrlStatus()
{
    const auto places = PaneGeometry::PlaceOverlays(
        size(), m_ctrlBar->height(), m_ctrlBar->IsBarHidden(), m_statusStrip->size());
    m_ctrlBar->setGeometry(places.bar);
    m_seekBar->setGeometry(places.seek);
    // The strip is only moved, so it keeps its own size.
    m_statusStrip->move(places.strip);
}

void VideoPlay::resizeEvent(QResizeEvent* event)
{
    // The picture rectangle is in pane coordinates, so its origin is always 0,0.
    Svc()->AvSetPlayAreaRect(m_handle, QRect(0, 0, width(), height()));
    m_resizePending = true;
    m_ptz->SetPaneSize(width(), height());
    ResizeCtrlStatus();
    resetErrorMsg();
    // Digital zoom is stopped on every resize.
    Svc()->AvStopDigital(m_handle);
    SendSmartPaneRect();
    // The grid re-places its pop-ups only if this pane is the selected one.
    emit size_changed(m_paneIndex);
    QWidget::resizeEvent(event);
}

void VideoPlay::moveEvent(QMoveEvent* event)
{
    // A move keeps the size but sends the same rectangle again and re-places the overlays.
    Svc()->AvSetPlayAreaRect(m_handle, QRect(0, 0, width(), height()));
    ResizeCtrlStatus();
    QWidget::moveEvent(event);
}
