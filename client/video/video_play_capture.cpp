// Snapshots, local and central recording, sound and two-way audio of a pane.
#include "video/video_play.h"
#include "video/voice_state.h"

#include "video/action_manager.h"
#include "video/manual_snap_opener.h"
#include "video/pane_prompts.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_ptz_manager.h"
#include "video/zoom_snapshot.h"
#include "ui_video_play_ctrl.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_err_code.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace {

// The channel's name, or false when the channel cannot be read.
bool CaptureChannelName(CHN_ID channel, QString& name)
{
    // On failure name is left untouched and the caller must not use it.
    CChannelBean bean;
    if (Svc()->GetChnInfo(channel, bean) != 0)
        return false;
    name = QString::fromStdString(bean.name);
    return true;
}

} // namespace

void VideoPlay::ShowFailure(int code)
{
    // The code is turned into text by the shared error-text table and shown at level 0, unlike the
    // level-1 notices elsewhere.
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

void VideoPlay::ConnectCaptureActions()
{
    // The continuous-snapshot timer is created here, with the pane as its parent;
    // ClickContinuousSnap uses it, so this must run first.
    m_snapTimer = new QTimer(this);
    connect(m_snapTimer, &QTimer::timeout, this, &VideoPlay::ClickConSnap);
    auto action = [this](PaneAction id) { return m_actions->Action(id); };
    connect(action(ActSnapshot), &QAction::triggered, this, &VideoPlay::onClickSnap);
    connect(action(ActContinuousSnapshot), &QAction::triggered, this,
            &VideoPlay::onClickContinuousSnap);
    connect(action(ActLocalRecording), &QAction::triggered, this, &VideoPlay::OnRec);
    connect(action(ActCentralRecording), &QAction::triggered, this, &VideoPlay::OnManualRec);
    connect(action(ActTwoWayAudio), &QAction::triggered, this, &VideoPlay::OnToggleIntercom);
    connect(m_ctrlBar->ui->btnSnap, &QPushButton::clicked, this, &VideoPlay::onClickSnap);
    connect(m_ctrlBar->ui->btnRec, &QPushButton::clicked, this, &VideoPlay::onClickRec);
    connect(m_ctrlBar, &VideoPlayCtrl::set_sound, this, &VideoPlay::OnSetSound);
    connect(m_ctrlBar, &VideoPlayCtrl::set_intercom, this, &VideoPlay::OnSetIntercom);
}

// ---- snapshots ----

void VideoPlay::onClickSnap()
{
    // The snapshot runs as a callback handed to ManualSnapOpener::Run together with the pane.
    ManualSnapOpener::Run({this}, [this] { Snap(); });
}

void VideoPlay::onClickContinuousSnap()
{
    ManualSnapOpener::Run({this}, [this] { ClickContinuousSnap(); });
}

void VideoPlay::Snap()
{
    unsigned int capability = 0;
    // If the capability query fails, capability stays 0 and the snapshot is skipped without any
    // message.
    Svc()->AvPlayGetCapability(m_handle, &capability);
    if (!(capability & PLAY_CAP_SNAPSHOT))
        return;
    std::string path;
    const int rc = Svc()->AvSnapshot(m_handle, m_manualSnap ? 1 : 0, path);
    int zoom = -1;
    // The zoom status is queried even when the snapshot failed; the snapshot error is reported
    // first.
    const int zoomRc = Svc()->AvGetAreaZoomStatus(m_handle, zoom);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    if (zoomRc != 0) {
        ShowFailure(zoomRc);
        return;
    }
    QString name = QString::fromLocal8Bit(path.c_str());
    // A zoom value of 1 composes the area-zoom file before the name is announced.
    if (zoom == 1)
        BuildZoomSnapshot(name);
    emit snap_finished(name);

    tagFisheyePlayerPtzMode ptzMode = FISHEYE_PTZ_ORIGINAL;
    tagFisheyePlayerfFixMode fixMode = FISHEYE_FIX_CEILING;
    // If this query fails, the defaults keep ptzMode at original, so no second name is emitted.
    Svc()->AvGetFishEyePtzFixMode(m_handle, ptzMode, fixMode);
    if ((capability & PLAY_CAP_FISHEYE) && ptzMode != FISHEYE_PTZ_ORIGINAL) {
        QString dewarped = name;
        const int dot = dewarped.lastIndexOf(QLatin1Char('.'));
        // Inserted before the last dot, so "snap.jpg" becomes "snap_fisheye.jpg". A name with no
        // dot gets the tag at its end.
        dewarped.insert(dot < 0 ? dewarped.size() : dot, QStringLiteral("_fisheye"));
        emit snap_finished(dewarped);
    }

    const QString text = SnapshotText(name);
    const QString folder = QFileInfo(name).absolutePath();
    PopInfo::GetInstance()->ShowMsg(PopMsg(2, text, folder.toStdString(), -1,
                                           QDir::toNativeSeparators(name).toStdString()));
}

QString VideoPlay::SnapshotText(const QString& file)
{
    QString text = tr("Snapshot succeeded (%1).").arg(QFileInfo(file).fileName());
    // Each "$" gains a leading space, so "a$b.jpg" shows as "a $b.jpg".
    return text.replace(QLatin1String("$"), QLatin1String(" $"));
}

void VideoPlay::ClickContinuousSnap()
{
    CSnapshotParam param;
    Svc()->GetSysConfig(CFG_SNAPSHOT, param);
    // The interval is configured in seconds; an interval of 2 gives a 2000 ms timer.
    m_snapCount = param.snapNumber;
    m_snapInterval = param.snapInterval;
    m_snapCounter = 0;
    // Stops any earlier run, so a new request restarts the count.
    m_snapTimer->stop();
    // A run of one (or none) is the snapshot at once: no tick would ever end it.
    if (m_snapCount > 1)
        m_snapTimer->start(m_snapInterval * 1000);
    Snap();
}

void VideoPlay::ClickConSnap()
{
    ++m_snapCounter;
    // The snapshot taken at start counts as the first. With a count of 3, tick 1 leaves the
    // counter at 1 and keeps going, tick 2 reaches 2 and stops, so three snapshots are taken in
    // all.
    if (m_snapCounter >= m_snapCount - 1)
        m_snapTimer->stop();
    Snap();
}

void VideoPlay::BuildZoomSnapshot(const QString& file)
{
    // Composed from the video area size and the press and release points held by the PTZ manager.
    ZoomSnapshot::ComposeFile(
        file, m_ptz->GetVideoRect().size(), m_ptz->PressPoint(), m_ptz->ReleasePoint());
}

QString VideoPlay::SnapshotToPath()
{
    std::string path;
    if (Svc()->AvSnapshot(m_handle, m_manualSnap ? 1 : 0, path) != 0)
        return QString();
    return QString::fromUtf8(path.c_str());
}

// ---- recording ----

void VideoPlay::onClickRec(bool on)
{
    if (on) {
        int cpu = 0;
        // If the query fails, cpu stays 0 and recording is allowed. A reading of 86 or more
        // refuses it.
        Svc()->QueryCpuUtilization(&cpu);
        if (cpu >= 86) {
            PopInfo::Show(1, tr("Failed to start local recording due to insufficient CPU resources."));
            OMNILO_LOG(3, QStringLiteral("CPU rate too high (rate: %1)").arg(cpu));
            return;
        }
        // A failed start leaves the status unchanged and shows no message; a failed stop is
        // reported.
        if (Svc()->AvStartRecord(m_handle) == 0)
            m_status->SetLocalRecording(true);
        return;
    }
    const int rc = Svc()->AvStopRecord(m_handle);
    if (rc == 0)
        m_status->SetLocalRecording(false);
    else
        ShowFailure(rc);
}

void VideoPlay::OnRec()
{
    // Toggles from the cached local-recording flag.
    onClickRec(m_status->playStatus.localRecording == 0);
}

void VideoPlay::OnManualRec()
{
    // The status changes and the notice appears only after the player call succeeds.
    if (m_status->playStatus.centralRecording) {
        const int rc = Svc()->AvStopManualRec(m_handle);
        if (rc != 0) {
            ShowFailure(rc);
            return;
        }
        m_status->SetCentralRecording(false);
        PopInfo::Show(1, tr("Central recording stopped."));
        return;
    }
    const int rc = Svc()->AvStartManualRec(m_handle);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    m_status->SetCentralRecording(true);
    PopInfo::Show(1, tr("Central recording started."));
}

// ---- sound and two-way audio ----

bool VideoPlay::IsAudioRequestPending()
{
    CVoiceOpenState state;
    Svc()->QueryVoiceStatus(state);
    // Request values 1 and 3 match the start and close messages below; any other value means no
    // request is pending.
    if (state.request != 1 && state.request != 3)
        return false;
    QString name;
    // Still reported as pending when the channel name cannot be read, only without the prompt.
    if (CaptureChannelName(state.channel, name)) {
        PanePrompts::Ask(
            2,
            state.request == 1
                ? tr("Still processing the request to start audio from %1. Please wait.").arg(name)
                : tr("Still processing the request to close audio from %1. Please wait.").arg(name));
    }
    return true;
}

bool VideoPlay::ConfirmAudioStart()
{
    CChannelBean own;
    // If the pane's own channel cannot be read, audio starts without any prompt.
    if (Svc()->GetChnInfo(m_status->playStatus.channel, own) != 0)
        return true;
    CVoiceStateInfo voice;
    Svc()->AvGetVoiceStatus(voice);
    QString question;
    if (IsTalkInUse(voice)) {
        QString talking;
        if (!CaptureChannelName(voice.talkChannel, talking))
            return true;
        // Talk already on this channel's own audio channel is refused outright; talk on another
        // channel only asks first.
        if (voice.talkChannel == own.audioChannel) {
            PanePrompts::Ask(
                2, tr("Two-way audio is in use with channel %1. Please stop it first.").arg(talking));
            return false;
        }
        question = tr("Two-way audio is in use with channel %1. Stop now?").arg(talking);
    } else if (IsBroadcastInUse(voice)) {
        question = tr("Broadcast is in use. Stop now?");
    }
    // With nothing in use there is no question and audio starts. Otherwise only an answer of 1
    // lets it go ahead.
    return question.isEmpty() || PanePrompts::Ask(1, question) == 1;
}

void VideoPlay::SetAudioOn(bool sound, bool on)
{
    // Clears the status flag so the switch shows off when the start is refused.
    auto reset = [this, sound] {
        if (sound)
            m_status->SetAudio(false);
        else
            m_status->SetTwoWayAudio(false);
    };
    if (IsAudioRequestPending()) {
        reset();
        return;
    }
    // Turning audio off skips the confirmation but not the pending-request check above.
    if (!on) {
        if (sound)
            emit stop_sound();
        else
            emit stop_intercom();
        return;
    }
    if (!ConfirmAudioStart()) {
        reset();
        return;
    }
    if (sound)
        emit start_sound(m_handle);
    else
        emit start_intercom(m_handle);
}

void VideoPlay::OnSetSound(bool on)
{
    SetAudioOn(true, on);
}

void VideoPlay::OnSetIntercom(bool on)
{
    SetAudioOn(false, on);
}

void VideoPlay::OnToggleIntercom(bool on)
{
    SetAudioOn(false, on);
}

void VideoPlay::StartIntercom(CHN_ID channel)
{
    if (!IsAudioRequestPending())
        emit start_intercom(channel);
}

void VideoPlay::StopIntercom()
{
    emit stop_intercom();
}

void VideoPlay::OnFinishPlaySound(int result)
{
    // A result of 0 is success and shows nothing.
    if (result != 0)
        ShowFailure(result);
}
