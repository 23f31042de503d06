// Instant playback, playback control, display, fisheye and device actions of a pane.
#include "video/video_play.h"

#include "video/action_manager.h"
#include "video/pane_prompts.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_playback_mgr.h"
#include "video/video_ptz_manager.h"
#include "video/video_seq_display.h"
#include "ui_video_play_ctrl.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/pop_info.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QPushButton>

#include <utility>

namespace {

// The last minutes of a live channel that instant playback replays.
constexpr N_TIME_T kInstantSeconds = 330;

// The dialogs of other pages, set once by the shell.
struct PaneActionDialogs
{
    // Each hook starts empty; every call site in this file tests it first and does nothing while
    // it is unset.
    VideoPlay::ClipRunner clip;
    VideoPlay::ChannelDialog alarmOut;
    VideoPlay::ChannelDialog imageEnhance;
    VideoPlay::WallSender wall;
};

// A function-local static, so every VideoPlay pane shares one set of hooks, built on the first
// call.
PaneActionDialogs& PaneDialogHooks()
{
    static PaneActionDialogs hooks;
    return hooks;
}

} // namespace

// Because the hooks are shared, each setter replaces the dialog for every pane at once.
void VideoPlay::SetClipRunner(ClipRunner runner)
{
    PaneDialogHooks().clip = std::move(runner);
}

void VideoPlay::SetAlarmOutDialog(ChannelDialog dialog)
{
    PaneDialogHooks().alarmOut = std::move(dialog);
}

void VideoPlay::SetImageEnhanceDialog(ChannelDialog dialog)
{
    PaneDialogHooks().imageEnhance = std::move(dialog);
}

void VideoPlay::SetWallSender(WallSender sender)
{
    PaneDialogHooks().wall = std::move(sender);
}

// Several menu actions and control-bar buttons lead to the same slot, so both paths behave alike.
// Qt adds a fresh connection on each call, so this must run only once per pane, or each trigger
// would run its slot more than once.
void VideoPlay::ConnectDisplayActions()
{
    auto action = [this](PaneAction id) { return m_actions->Action(id); };
    auto button = m_ctrlBar->ui;
    connect(action(ActInstantPlayback), &QAction::triggered, this, &VideoPlay::OnToggleInstant);
    connect(action(ActPlayLocalRecording), &QAction::triggered, this, &VideoPlay::OnPlayLocalVideo);
    connect(action(ActDownload), &QAction::triggered, this, &VideoPlay::OnDownload);
    connect(action(ActStartClip), &QAction::triggered, this, &VideoPlay::OnCut);
    // Start and stop both reach OnCut, which picks the direction from m_status->clipping rather
    // than from the action that fired.
    connect(action(ActStopClip), &QAction::triggered, this, &VideoPlay::OnCut);
    connect(action(ActStreamAuto), &QAction::triggered, this, &VideoPlay::OnClickAutoStream);
    connect(action(ActStreamMain), &QAction::triggered, this, &VideoPlay::OnClickMainStream);
    connect(action(ActStreamSub), &QAction::triggered, this, &VideoPlay::OnClickSubStream);
    connect(action(ActStreamThird), &QAction::triggered, this, &VideoPlay::OnClickThirdStream);
    connect(action(ActStretch), &QAction::triggered, this, &VideoPlay::OnStretch);
    connect(action(ActScale), &QAction::triggered, this, &VideoPlay::onScale);
    connect(action(ActDigitalZoom), &QAction::triggered, this, &VideoPlay::onClickZoom);
    connect(action(ActFisheyeControl), &QAction::triggered, this, &VideoPlay::onClickFisheye);
    connect(action(ActPtzControl), &QAction::triggered, this, &VideoPlay::onClickPtz);
    connect(action(ActWindowInfo), &QAction::triggered, this, &VideoPlay::OnWndInfo);
    connect(action(ActMaximize), &QAction::triggered, this, &VideoPlay::OnMaximize);
    connect(action(ActVcaRule), &QAction::triggered, this, &VideoPlay::OnClickIva);
    connect(action(ActManualAlarm), &QAction::triggered, this, &VideoPlay::onClickAlarm);
    connect(action(ActAlarmOutput), &QAction::triggered, this, &VideoPlay::OnAlarmOut);
    connect(action(ActVideoSettings), &QAction::triggered, this, &VideoPlay::OnImageEnhance);
    connect(action(ActPlayToVideoWall), &QAction::triggered, this, &VideoPlay::OnPlayToVideoWall);
    connect(button->btnPlayBack, &QPushButton::clicked, this, &VideoPlay::OnClickPlayback);
    connect(button->btnStop, &QPushButton::clicked, this, &VideoPlay::OnStopClicked);
    connect(button->btnPlay, &QPushButton::clicked, this, &VideoPlay::OnPlayClicked);
    connect(button->btnCut, &QPushButton::clicked, this, &VideoPlay::onClickCut);
    connect(button->btnZoom, &QPushButton::clicked, this, &VideoPlay::onClickZoom);
    connect(button->btnFisheye, &QPushButton::clicked, this, &VideoPlay::onClickFisheye);
    connect(button->btnPtz, &QPushButton::clicked, this, &VideoPlay::onClickPtz);
    connect(button->btnAlarmOut, &QPushButton::clicked, this, &VideoPlay::OnAlarmOut);
    connect(button->btnImageEnhance, &QPushButton::clicked, this, &VideoPlay::OnImageEnhance);
    connect(m_ctrlBar, &VideoPlayCtrl::setPlaySpeed, this, &VideoPlay::OnSetPlaySpeed);
    connect(m_playback, &VideoPlaybackMgr::record_cut, this, &VideoPlay::OnRecordCut);
    // Local files chosen in OnPlayLocalVideo travel by this signal to the playback manager.
    connect(this, &VideoPlay::play_file, m_playback, &VideoPlaybackMgr::OnPlayFile);
}

// ---- instant playback ----

void VideoPlay::OnClickPlayback()
{
    // Searches device-side normal recordings over the last kInstantSeconds. With now = 1000000 the
    // window is 999670 to 1000000, the same bounds later passed to PlayRecordList.
    const CPlayStatusBean& status = m_status->playStatus;
    const N_TIME_T now = N_TIME_T(QDateTime::currentSecsSinceEpoch());
    RECORD_LIST list;
    const int rc = Svc()->AvSearchRecord(
        status.channel, REC_SRC_DEVICE, REC_TYPE_NORMAL, now - kInstantSeconds, now, list);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // Nothing was recorded in the window. m_liveChannel and m_liveStream are left as they were, so
    // a later stop still returns to the earlier live view.
    if (list.empty()) {
        PopInfo::Show(1, tr("Instant playback failed."));
        return;
    }
    // Stored before switching so OnStopClicked can go back to live. An automatic stream is stored
    // as STREAM_AUTO, not as the stream in use, so the return picks a stream automatically again.
    m_liveChannel = status.channel;
    m_liveStream = status.autoStream ? STREAM_AUTO : status.stream;
    // The two-way audio flag is read before playback starts, so it can be started again for the
    // handle afterwards.
    const bool talking = status.twoWayAudio != 0;

    bool running = false;
    bool paused = false;
    // running and paused are filled in by whatever slot handles the signal. If none does, both
    // stay false and the grid sequence is left alone.
    emit sigGetMultiSeqStatus(running, paused);
    if (running && !paused)
        emit sigSetMultiSeqStatus(running, true);
    // The pane's own sequence is paused as well, and only this one is resumed in OnStopClicked.
    if (m_seq->IsRunning() && !m_seq->IsPaused())
        m_seq->PauseResume();

    m_playback->PlayRecordList(m_liveChannel, list, now - kInstantSeconds, now);
    // Emitted with -1, not the pane index that onClickPtz sends.
    emit show_ptz(-1);
    if (talking)
        emit start_intercom(m_handle);
}

void VideoPlay::OnToggleInstant(bool on)
{
    if (on)
        OnClickPlayback();
    else
        OnStopClicked();
}

// Returns to live using the channel and stream kept by OnClickPlayback.
void VideoPlay::OnStopClicked()
{
    emit play_live(m_handle, m_liveChannel, m_liveStream);
    m_playback->StopSliderTimer();
    // The grid's view sequence stays paused; only the pane's own sequence goes on.
    if (m_seq->IsRunning() && m_seq->IsPaused())
        m_seq->PauseResume();
}

// down means playing, so the pause flag is its inverse. The button is set to match, so a call from
// code leaves the bar consistent.
void VideoPlay::OnPlayClicked(bool down)
{
    m_playback->PausePlay(!down);
    m_ctrlBar->ui->btnPlay->setChecked(down);
    RefreshPlayStatus();
}

void VideoPlay::OnPlayLocalVideo()
{
    CRecordParam param;
    Svc()->GetSysConfig(CFG_RECORD, param);
    // The dialog opens in the configured local recording folder.
    const QString path = PanePrompts::ChooseFile(this,
                                                 tr("Select Recording"),
                                                 QString::fromStdString(param.localRecordPath),
                                                 QStringLiteral("video file(*.ts *.mp4)"));
    const QString suffix = QFileInfo(path).suffix();
    // A cancelled dialog gives an empty path. The suffix is checked case-insensitively, so
    // "CLIP.MP4" plays while any suffix other than ts or mp4 is dropped silently.
    if (path.isEmpty()
        || (suffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0
            && suffix.compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0))
        return;
    emit play_file(m_handle, path);
}

void VideoPlay::OnSetPlaySpeed(int speed)
{
    const int rc = Svc()->AvSpeedPlay(m_handle, speed);
    // The speed shown on the bar changes only when the player accepts it; a failure goes only to
    // the debug log, with no popup.
    if (rc == 0)
        m_ctrlBar->ShowPlaySpeed(speed);
    else
        qDebug() << "AvSpeedPlay failed" << rc;
}

void VideoPlay::StepBack()
{
    emit step_back(m_handle);
}

void VideoPlay::StepForward()
{
    emit step_forward(m_handle);
}

bool VideoPlay::MayDownload() const
{
    CChannelBean info;
    const CHN_ID channel = m_playback->GetChannel();
    // True only when the playback channel is above zero, its info can be read and its capability
    // flags hold CHN_RIGHT_DOWNLOAD. A channel of zero or less is refused without a query.
    return channel > 0 && Svc()->GetChnInfo(channel, info) == 0
        && (info.capFlags & CHN_RIGHT_DOWNLOAD) != 0;
}

// Downloads and clips are refused here as the play bar refuses them, whatever path got here.
bool VideoPlay::CheckDownloadRight() const
{
    if (MayDownload())
        return true;
    PopInfo::Show(1, tr("You do not have permission for this operation."));
    OMNILO_LOG(3, QStringLiteral("download of channel %1 refused: no download right")
               .arg(m_playback->GetChannel()));
    return false;
}

void VideoPlay::OnDownload()
{
    if (!CheckDownloadRight())
        return;
    const QDate day = m_playback->GetPlayDate();
    // Covers the whole play date from 00:00:00 to 23:59:59 local time, 86399 seconds on a day
    // without a clock change.
    emit download_event(N_TIME_T(QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch()),
                        N_TIME_T(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch()));
}

// ---- clipping ----

void VideoPlay::onClickCut(bool on)
{
    // Only starting a clip is checked. On refusal the button is unchecked, so it does not show a
    // clip that never began.
    if (on && !CheckDownloadRight()) {
        m_ctrlBar->ui->btnCut->setChecked(false);
        return;
    }
    emit record_cut(on, m_paneIndex);
}

void VideoPlay::OnCut()
{
    // Stopping a clip in progress is never refused; only starting needs the download right.
    if (!m_status->clipping && !CheckDownloadRight())
        return;
    emit record_cut(!m_status->clipping, m_paneIndex);
}

void VideoPlay::OnRecordCut(N_TIME_T begin, N_TIME_T end)
{
    // The right is checked again here because record_cut from the playback manager can arrive from
    // any path.
    if (!PaneDialogHooks().clip || !CheckDownloadRight())
        return;
    // A clip marked backwards still runs forwards.
    if (end < begin)
        std::swap(begin, end);
    PaneDialogHooks().clip(m_playback->GetChannel(), begin, end, int(m_playback->GetCurrentSource()),
                     m_playback->GetRecordType(), this);
}

// ---- streams, ratio and zoom ----

void VideoPlay::OnClickAutoStream()
{
    emit change_stream(m_handle, STREAM_AUTO);
}

void VideoPlay::OnClickMainStream()
{
    emit change_stream(m_handle, 0);
}

void VideoPlay::OnClickSubStream()
{
    emit change_stream(m_handle, 1);
}

void VideoPlay::OnClickThirdStream()
{
    emit change_stream(m_handle, 2);
}

// The display ratio is recorded only after the player accepts it. Digital zoom is stopped because
// the new ratio replaces the zoomed view, and the PTZ manager is then resynced.
void VideoPlay::SetRenderScale(int scale)
{
    const int rc = Svc()->AvSetRenderScale(m_handle, scale);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    m_status->playStatus.displayRatio = scale;
    Svc()->AvStopDigital(m_handle);
    m_ptz->SyncZoomState();
}

void VideoPlay::OnStretch()
{
    SetRenderScale(0);
}

void VideoPlay::onScale()
{
    SetRenderScale(1);
}

void VideoPlay::onClickZoom()
{
    // The state is read back after setting it, and that read value, not an assumed toggle, drives
    // everything that follows.
    Svc()->AvSetDigitalStatus(m_handle);
    int on = 0;
    Svc()->AvGetDigitalStatus(m_handle, on);
    Svc()->AvSetDigitalZoom(m_handle, on);
    // Zooming in resets the 3D position to 0 and shuts PTZ and optics. Zooming out restores the
    // PTZ mode instead.
    if (on)
        Svc()->AvSet3DPosition(m_handle, 0);
    m_ptz->SyncZoomState();
    if (on) {
        m_ptz->DisablePtz();
        m_ptz->CloseOptics();
    } else {
        m_ptz->UpdatePtzMode();
    }
    RefreshPlayStatus();
    // The status bean is updated last, from the same read-back value.
    m_status->SetDigitalZoom(on != 0);
}

void VideoPlay::SetDigitalOff(int kind)
{
    // kind selects what stays open: 0 keeps PTZ, 1 keeps optics, 2 keeps digital zoom, 3 closes
    // all three, and any other value changes nothing.
    switch (kind) {
    case 0:
        m_ptz->CloseDigitalZoom();
        m_ptz->CloseOptics();
        break;
    case 1:
        m_ptz->DisablePtz();
        m_ptz->CloseDigitalZoom();
        break;
    case 2:
        m_ptz->DisablePtz();
        m_ptz->CloseOptics();
        break;
    case 3:
        m_ptz->DisablePtz();
        m_ptz->CloseDigitalZoom();
        m_ptz->CloseOptics();
        break;
    default:
        break;
    }
}

// ---- fisheye ----

void VideoPlay::onClickFisheye()
{
    emit show_fisheye(m_paneIndex);
}

void VideoPlay::SetFisheyeFixPtzMode(int pane, int fix, int ptz, bool on)
{
    // Panes other than the one addressed ignore the call.
    if (pane != m_paneIndex)
        return;
    m_status->allowed.fisheyeMode = on;
    // Fisheye mode disables PTZ and digital zoom and hides the zoom button. Turning it off only
    // shows the button again.
    if (on) {
        m_ptz->DisablePtz();
        m_ptz->CloseDigitalZoom();
        m_ctrlBar->ui->btnZoom->hide();
    } else {
        m_ctrlBar->ui->btnZoom->show();
    }
    // The style signal goes out before the player call, so the pane restyles even when the mode
    // change then fails.
    emit set_panestyle(m_paneIndex);
    const int rc = Svc()->AvSetFishEyePtzFixMode(m_handle,
                                                 static_cast<tagFisheyePlayerPtzMode>(ptz),
                                                 static_cast<tagFisheyePlayerfFixMode>(fix));
    if (rc != 0)
        ShowFailure(rc);
}

void VideoPlay::SetFisheyeMode(bool on)
{
    // Only the flag changes here; buttons and PTZ are left as they are.
    m_status->allowed.fisheyeMode = on;
}

// ---- panels and the grid ----

void VideoPlay::onClickPtz()
{
    emit show_ptz(m_paneIndex);
}

void VideoPlay::OnWndInfo()
{
    emit show_WndInfo();
}

void VideoPlay::OnMaximize()
{
    emit double_click_pane(m_paneIndex);
}

// ---- device actions ----

void VideoPlay::OnClickIva()
{
    // Asks for the opposite of the shown state and flips the flag only on success. On failure the
    // flag is forced to false whatever it was.
    const int rc = Svc()->AvSetIvaState(m_handle, m_status->vcaRuleShown ? 0 : 1);
    if (rc == 0) {
        m_status->vcaRuleShown = !m_status->vcaRuleShown;
        return;
    }
    m_status->vcaRuleShown = false;
    ShowFailure(rc);
}

void VideoPlay::onClickAlarm()
{
    CPlayStatusBean status;
    // The channel is read fresh from the player, not from m_status.
    int rc = Svc()->AvPlayGetStatus(m_handle, status);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // The whole channel id: its low half names only the device.
    rc = Svc()->AlarmTriggerEmergency(status.channel);
    if (rc != 0)
        ShowFailure(rc);
}

void VideoPlay::OnAlarmOut()
{
    // The channel comes from the cached play status, and the pane itself is passed as the second
    // argument.
    if (PaneDialogHooks().alarmOut)
        PaneDialogHooks().alarmOut(m_status->playStatus.channel, this);
}

void VideoPlay::OnImageEnhance()
{
    if (PaneDialogHooks().imageEnhance)
        PaneDialogHooks().imageEnhance(m_status->playStatus.channel, this);
}

void VideoPlay::OnPlayToVideoWall()
{
    // The wall sender receives the play handle, not a channel.
    if (PaneDialogHooks().wall)
        PaneDialogHooks().wall(m_handle);
}
