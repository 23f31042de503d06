/*
 * Drives one pane of a wall window: it starts and stops live video, playback, alarm live and
 * signal sources on the wall through CServiceManager, and shows the pane's state through its
 * border, background and status icons. m_subWndInfo holds the pane's channel, stream, play state
 * and task id, and most play paths end by refreshing the title and calling updateStyle. Live
 * starts run in a WallDropPlayThread through StartTask, and OnTaskFinished copies that thread's
 * result record back. While the parent screen runs a sequence, stopping, pausing, the title and
 * the saved view resource go to the screen instead of the pane. A local VideoPlay preview is
 * embedded on demand, and eventFilter forwards its mouse, drag and menu events to the pane's
 * handlers.
 */
#include "wall/scene/wall_pane.h"

#include "ui_wall_pane.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/wall_pane_status.h"
#include "video/video_play.h"
#include "video/video_playback_mgr.h"
#include "wall/scene/c_alarm_dx_wall_ini.h"
#include "wall/scene/wall_drop_play_thread.h"
#include "wall/scene/wall_grid.h"
#include "wall/wall_log.h"
#include "wall/wall_play_rules.h"
#include "wall/page/wall_query_record.h"
#include "wall/scene/wall_screen.h"
#include "wall/scene/wall_wnd_info.h"

#include "common_util.h"
#include "service_manager.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QMenu>
#include <QPointer>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

namespace {

// These values are compared against the mime data's "type" and "lNodeType" properties in
// dragEnterEvent and dropEvent, by equality rather than as masks.
constexpr int kWallDragOneNode = 1002;
constexpr int kWallDragChannels = 1004;
constexpr int kWallNodeCamera = 0x8;
constexpr int kWallNodeSequence = 0x4000;
constexpr int kWallNodeSignalSource = 0x80000;
// Used as the stream for drops, signal sources and alarm live; it is mapped through WallLiveStream
// or SwitchWallStreamId together with the window layout before it reaches the wall.
constexpr int kWallAutoStream = 255;
// Set as chnType on a CChannelBean before GetChnInfo, and passed as the channelType to startLive,
// when the item is a signal source.
constexpr int kWallSignalSourceType = 8;
constexpr int kWallSignalSourceKind = 11;
constexpr int kWallAlarmKind = 10;

const char kWallPaneLog[] = "wall_pane";

} // namespace

WallPane::WallPane(qint64 wallId, int wndId, int mode, WallScreen* parent)
    : WaitTaskWidget(parent, false, true)
    , m_pScreen(parent)
    , ui(new Ui::WallPane)
    , m_nMode(mode)
    , m_lWallId(wallId)
    , m_nWndId(wndId)
{
    // With a null screen the wall type is 0; the pane is still built, but methods that need the
    // screen log and return.
    m_nWallType = parent ? parent->wallType() : 0;
    ui->setupUi(this);
    ui->label->setObjectName(QStringLiteral("label_textcolor"));
    ui->label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pStatus = new WallPaneStatus(this);
    m_pStatus->show();

    // Preview, PTZ and window-info actions have no parent and are deleted in the destructor; the
    // other actions are children of the pane.
    m_pActPreview = new QAction(tr("Preview"), nullptr);
    m_pActPtz = new QAction(tr("PTZ Control"), nullptr);
    m_pActSetAlarm = new QAction(tr("Set Alarming Window"), this);
    m_pActCancelAlarm = new QAction(tr("Cancel Alarming Window"), this);
    m_pActRecover = new QAction(tr("Resume Previous Video"), this);
    m_pActWndInfo = new QAction(tr("Window Info"), nullptr);
    connect(m_pActPreview, &QAction::triggered, this, &WallPane::OnPreview);
    connect(m_pActPtz, &QAction::triggered, this, &WallPane::OnShowPtz);
    connect(m_pActSetAlarm, &QAction::triggered, this, &WallPane::OnSetAlarmWnd);
    connect(m_pActCancelAlarm, &QAction::triggered, this, &WallPane::OnCancelAlarmWnd);
    connect(m_pActRecover, &QAction::triggered, this, &WallPane::recover_play);
    connect(m_pActWndInfo, &QAction::triggered, this, &WallPane::OnWndInfo);
    updateStyle();
}

WallPane::~WallPane()
{
    delete m_pVideoPlay;
    // The record search dialog is made without a parent, so it is freed only here.
    delete m_pQueryDlg;
    delete m_pActPreview;
    delete m_pActPtz;
    delete m_pActWndInfo;
    delete m_pStatus;
    delete m_pCloseStrip;
    delete ui;
}

bool WallPane::windowRunsSequence() const
{
    return m_pScreen && m_pScreen->runsSequence();
}

void WallPane::showError(int code) const
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

void WallPane::setSubWndInfo(const CVideoWallSceneSubWndInfo& info)
{
    // An unchanged record only needs its title and style refreshed while a sequence runs, because
    // the title then comes from the sequence name; otherwise nothing is done.
    if (info == m_subWndInfo) {
        if (windowRunsSequence()) {
            refreshTitle(0);
            updateStyle();
        }
        return;
    }
    takeSubWndInfo(info);
}

void WallPane::takeSubWndInfo(const CVideoWallSceneSubWndInfo& info)
{
    // The preview is closed right after the record is replaced, so a local preview of the old
    // channel does not stay open over the new one.
    m_subWndInfo = info;
    refreshTitle(0);
    closePreview();
    refreshChnRight(m_subWndInfo.chnId);
    updateStyle();
}

bool WallPane::canShowAnother() const
{
    // Another record may replace this one only when no task is running, no search dialog has been
    // made, and no alarm live is playing.
    return !IsBusy() && !m_pQueryDlg && !m_bAlarmLive;
}

void WallPane::showAnother(const CVideoWallSceneSubWndInfo& info, int mode)
{
    // Selection, hover, signal-source flag, record list, play date and rights are reset before the
    // new record is taken, so none of the previous use carries over.
    m_nMode = mode;
    m_bSelected = false;
    m_bHoverClose = false;
    if (m_pCloseStrip)
        m_pCloseStrip->hide();
    m_bSignalSource = false;
    m_mapRecords.clear();
    m_eRecordSrc = REC_SRC_NONE;
    m_playDate = QDate();
    m_nChnRight = 0;
    takeSubWndInfo(info);
}

void WallPane::refreshTitle(int result)
{
    // The code is kept so that refreshTitleText can rebuild the title with the same result after
    // the name changes.
    m_nTitleCode = result;
    m_titleText = WallPaneTitle(getTitleText(), result);
    ui->label->setToolTip(m_titleText);
    elideTitle();
}

void WallPane::elideTitle()
{
    // Names of one recorder differ by their end ("...-Camera 12").
    const int width = ui->label->contentsRect().width();
    // Before the label has a width the full title is set; resizeEvent elides it again once the
    // label is sized.
    ui->label->setText(width > 0 ? ui->label->fontMetrics().elidedText(m_titleText, Qt::ElideMiddle, width)
                                 : m_titleText);
}

void WallPane::refreshTitleText()
{
    refreshTitle(m_nTitleCode);
}

QString WallPane::titleShown() const
{
    return m_titleText;
}

void WallPane::setSelected(bool selected)
{
    m_bSelected = selected;
    updateStyle();
}

QString WallPane::getTitleText() const
{
    // While a sequence runs, the title is the patrol name rather than a channel name.
    if (windowRunsSequence())
        return m_pScreen->getPatrolName();
    // A chnId of 0 or less means no channel, and so gives an empty title; any non-zero lookup
    // result also gives an empty title.
    if (m_subWndInfo.chnId <= 0)
        return QString();
    CChannelBean bean;
    if (m_bSignalSource)
        bean.chnType = kWallSignalSourceType;
    if (CServiceManager::GetInstance()->GetChnInfo(m_subWndInfo.chnId, bean) != 0)
        return QString();
    return QString::fromUtf8(bean.name.c_str());
}

void WallPane::refreshChnRight(CHN_ID channel)
{
    CChannelBean bean;
    CServiceManager::GetInstance()->GetChnInfo(channel, bean);
    // Rights are replaced only when the capability flags include live or playback; otherwise the
    // previous m_nChnRight stays.
    if (bean.capFlags & (CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK))
        m_nChnRight = bean.capFlags;
}

int WallPane::playLive(CHN_ID channel, int stream, int channelType)
{
    // A failed stop returns its error and starts nothing; 0 means only that a start was requested,
    // because the outcome arrives later in OnTaskFinished.
    if (const int rc = OnStop())
        return rc;
    startLive(channel, stream, channelType);
    return 0;
}

void WallPane::replayLive()
{
    if (OnStop() == 0)
        startLive(m_subWndInfo.chnId, m_subWndInfo.stream, m_subWndInfo.chnType);
}

void WallPane::restartLive()
{
    // A pane without a channel is not restarted.
    if (m_subWndInfo.chnId <= 0)
        return;
    replayLive();
}

void WallPane::startLive(CHN_ID channel, int stream, int channelType)
{
    if (!m_pScreen) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    CChannelBean bean;
    if (channelType == kWallSignalSourceType)
        bean.chnType = kWallSignalSourceType;
    CServiceManager::GetInstance()->GetChnInfo(channel, bean);
    m_nChnRight = bean.capFlags;
    // Without the live right, the pane keeps the channel and stream but stays idle, and its title
    // shows the no-permission code.
    if (!(m_nChnRight & CHN_RIGHT_LIVE)) {
        m_subWndInfo.chnId = channel;
        m_subWndInfo.stream = stream;
        m_subWndInfo.playState = WALL_PANE_IDLE;
        refreshTitle(SVC_ERR_NO_DEVICE_PERMISSION);
        updateStyle();
        WallLog(2, kWallPaneLog, __LINE__,
                QStringLiteral("Chn [%1] no live privilege").arg(channel));
        return;
    }
    CVideoWallLiveParam param;
    param.wallId = m_lWallId;
    param.wndId = m_nWndId;
    param.paneIndex = m_subWndInfo.paneIndex;
    param.chnId = channel;
    param.chnType = channelType;
    if (m_bSignalSource)
        param.playKind = kWallSignalSourceKind;
    // The requested stream is adjusted from the window layout and the channel's stream count; the
    // thread's result is then handled in OnTaskFinished.
    param.stream = WallLiveStream(m_pScreen->wndInfo().layout, stream, bean.streamCount);
    StartTask(new WallDropPlayThread(param, m_nMode));
}

void WallPane::OnTaskFinished(int result, TaskThread* task)
{
    auto* drop = qobject_cast<WallDropPlayThread*>(task);
    // Only drop-play tasks carry a result record; any other task is ignored.
    if (!drop)
        return;
    // The thread's record replaces m_subWndInfo as a whole, including the play state and task id.
    m_subWndInfo = drop->resultInfo();
    refreshTitle(result);
    updateStyle();
}

void WallPane::playSignalSource(qint64 id)
{
    if (!m_pScreen) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    CChannelBean bean;
    bean.chnType = kWallSignalSourceType;
    // An unknown signal source id stops nothing and leaves the selection untouched.
    if (CServiceManager::GetInstance()->GetChnInfo(id, bean) != 0)
        return;
    if (OnStop() == 0)
        startLive(id, kWallAutoStream, kWallSignalSourceType);
    // The pane is reported as selected even when the stop failed.
    emit pane_selected(this, false);
}

int WallPane::playAlarmLive(CHN_ID channel)
{
    // The stop result is ignored, so alarm live goes ahead even if the old play could not be
    // stopped.
    OnStop();
    if (!m_pScreen)
        return 1;
    CChannelBean bean;
    CServiceManager::GetInstance()->GetChnInfo(channel, bean);
    CVideoWallLiveParam param;
    param.wallId = m_lWallId;
    param.wndId = m_nWndId;
    param.paneIndex = m_subWndInfo.paneIndex;
    param.chnId = channel;
    param.playKind = kWallAlarmKind;
    param.stream = CCommonUtil::SwitchWallStreamId(m_pScreen->wndInfo().layout, kWallAutoStream);
    // Clamps the stream to the channel: with a streamCount of 2 and a mapped stream of 3, the
    // stream becomes 1; a count of 0 gives 0.
    if (param.stream >= bean.streamCount)
        param.stream = qMax(bean.streamCount - 1, 0);
    m_subWndInfo.chnId = channel;
    m_subWndInfo.chnType = 0;
    m_subWndInfo.stream = param.stream;
    // Called directly, not through a task thread as startLive does.
    const int rc = CServiceManager::GetInstance()->VideoWallStartLive(param);
    if (rc == 0) {
        m_bAlarmLive = true;
        m_subWndInfo.playState = WALL_PANE_ALARM_LIVE;
        m_subWndInfo.taskId = static_cast<unsigned int>(param.taskId);
    } else {
        m_subWndInfo.playState = WALL_PANE_IDLE;
        m_subWndInfo.taskId = static_cast<unsigned int>(-1);
    }
    // The alarm flag and task number are saved to the ini whether or not the start succeeded.
    CAlarmDXWallIni* ini = CAlarmDXWallIni::GetInstance();
    ini->m_bAlarming = true;
    ini->m_nTaskNo = param.taskId;
    ini->Save(CAlarmDXWallIni::PartAlarm);
    refreshTitle(rc);
    placeStrips();
    updateStyle();
    // Returns 0 whenever a screen exists; the service result only reaches the title.
    return 0;
}

void WallPane::playPatrol(COMMON_ID sequence)
{
    if (!m_pScreen) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    m_pScreen->startPatrol(sequence);
}

void WallPane::batchPlay(QList<CHN_ID>& channels, int stream, bool flag)
{
    // The screen spreads the channels from this pane's index onward.
    emit batch_play(m_subWndInfo.paneIndex, channels, stream, flag);
}

void WallPane::playTransByWnd(void* hwnd)
{
    unsigned int task = m_subWndInfo.taskId;
    const int rc = CServiceManager::GetInstance()->AvPlayTransByWnd(
        reinterpret_cast<N_HWND>(hwnd), m_lWallId, m_nWndId, m_subWndInfo.paneIndex, task);
    if (rc != 0)
        showError(rc);
}

int WallPane::OnStop()
{
    // The screen stops its sequence; a return of 1 means it still runs, which makes callers skip
    // their start.
    if (windowRunsSequence()) {
        m_pScreen->OnStopPatrol();
        return m_pScreen->runsSequence() ? 1 : 0;
    }
    // An idle pane has nothing to stop.
    if (m_subWndInfo.playState == WALL_PANE_IDLE)
        return 0;
    // In mode 2 no service call is made; only the local state is reset.
    if (m_nMode != 2) {
        int rc = 0;
        auto* svc = CServiceManager::GetInstance();
        switch (m_subWndInfo.playState) {
        // The screen's alarm state and m_bAlarmLive are cleared before the stop call, so they stay
        // cleared even if the call fails.
        case WALL_PANE_ALARM_LIVE:
            if (m_pScreen)
                m_pScreen->clearAlarmLive();
            m_bAlarmLive = false;
            rc = svc->VideoWallStopLinkLive(m_lWallId, m_nWndId, m_subWndInfo.paneIndex,
                                            m_subWndInfo.taskId);
            break;
        case WALL_PANE_PLAYBACK:
            rc = svc->VideoWallStopPlayback(m_lWallId, m_nWndId, m_subWndInfo.paneIndex,
                                            m_subWndInfo.taskId);
            break;
        case WALL_PANE_LIVE:
            rc = svc->VideoWallStopPlay(m_lWallId, m_nWndId, m_subWndInfo.paneIndex);
            break;
        default:
            break;
        }
        // On failure the error is shown and the play state and task id are kept, so a later stop
        // can try again.
        if (rc != 0) {
            showError(rc);
            return rc;
        }
    }
    m_subWndInfo.playState = WALL_PANE_IDLE;
    m_subWndInfo.taskId = 0;
    m_subWndInfo.preset = 0;
    updateStyle();
    return 0;
}

int WallPane::clearPane()
{
    if (const int rc = OnStop())
        return rc;
    // This uses the old chnId and stream, so it must run before chnId is cleared below.
    if (m_nMode != 2)
        CServiceManager::GetInstance()->VideoWallSubWndBindChn(
            m_lWallId, m_nWndId, m_subWndInfo.paneIndex, m_subWndInfo.chnId, m_subWndInfo.stream,
            0);
    m_subWndInfo.chnId = 0;
    m_nChnRight = 0;
    refreshTitle(0);
    return 0;
}

void WallPane::gotoPreset(CHN_ID channel, int preset)
{
    if (m_nMode != 2)
        CServiceManager::GetInstance()->PtzGotoPreset(channel, preset);
    // The preset is stored even in mode 2, so getViewRes can still report it.
    m_subWndInfo.preset = preset;
}

void WallPane::getViewRes(CViewRes& res) const
{
    // A running sequence is saved as a sequence resource with its id; otherwise the channel,
    // stream and preset are saved.
    if (windowRunsSequence()) {
        res.resType = 1;
        res.seqId = static_cast<int>(m_pScreen->wndInfo().seqId);
        return;
    }
    res.resType = 0;
    res.channel = m_subWndInfo.chnId;
    res.stream = m_subWndInfo.stream;
    res.preset = m_subWndInfo.preset;
}

void WallPane::OnClose()
{
    // Without a visible preview, close clears the wall pane itself; with one, only the local
    // preview closes and wall playback goes on.
    if (!m_pVideoPlay || m_pVideoPlay->isHidden()) {
        m_pStatus->hide();
        if (m_pCloseStrip)
            m_pCloseStrip->hide();
        clearPane();
    } else {
        m_pVideoPlay->OnClickClose(); // ends in close_wnd, which hides the preview
        // If close_wnd did not hide the preview, it is hidden here.
        if (!m_pVideoPlay->isHidden())
            OnHidePreview();
    }
    emit pane_selected(this, false);
}

void WallPane::OnPause()
{
    pausePlay(true);
}

void WallPane::OnResume()
{
    pausePlay(false);
}

// A running sequence pauses on the wall; otherwise the preview's playback pauses.
void WallPane::pausePlay(bool pause)
{
    if (windowRunsSequence()) {
        m_pScreen->pausePatrol(pause);
        return;
    }
    if (!m_pVideoPlay) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("pVideoPlay is null"));
        return;
    }
    m_pVideoPlay->GetPlaybackMgr()->PausePlay(pause);
}

void WallPane::OnSearchRecord()
{
    // Only -1 is rejected here; other values are left to the rights check.
    if (m_subWndInfo.chnId == -1) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("Invalid chn [%1]").arg(-1));
        return;
    }
    // Rights come from m_nChnRight, which is set by refreshChnRight or startLive.
    if (!(m_nChnRight & CHN_RIGHT_PLAYBACK)) {
        WallLog(2, kWallPaneLog, __LINE__,
                QStringLiteral("Chn [%1] no playback privilege").arg(m_subWndInfo.chnId));
        return;
    }
    searchAndPlay(m_subWndInfo.chnId);
}

// The dialog searches the channel; the wall plays the pane's own channel.
void WallPane::searchAndPlay(CHN_ID channel)
{
    if (!m_pQueryDlg)
        m_pQueryDlg = new WallQueryRecord(nullptr);
    m_pQueryDlg->setChannel(channel);
    // exec runs a nested event loop during which the pane may be deleted; the QPointer shows
    // afterwards whether this is still valid.
    const QPointer<WallPane> self(this);
    const int answer = m_pQueryDlg->exec();
    if (!self) {
        WallLog(3, kWallPaneLog, __LINE__, QStringLiteral("pane closed while searching"));
        return;
    }
    if (answer == QDialog::Accepted)
        playOnWall(m_pQueryDlg);
}

void WallPane::playback(CHN_ID channel)
{
    if (channel == -1) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("Invalid chn [%1]").arg(channel));
        return;
    }
    searchAndPlay(channel);
}

void WallPane::playOnWall(WallQueryRecord* dlg)
{
    if (!dlg) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("Dlg is null"));
        return;
    }
    // A failed stop is shown by OnStop; the wall still gets the request.
    OnStop();
    m_playDate = dlg->m_date;
    dlg->getRecords(m_mapRecords, m_eRecordSrc);
    CVideoWallPlaybackParam param;
    param.wallId = m_lWallId;
    param.wndId = m_nWndId;
    param.paneIndex = m_subWndInfo.paneIndex;
    param.chnId = m_subWndInfo.chnId;
    param.beginTime = dlg->m_lStartTime;
    // Playback ends at 23:59:59 local time on the chosen date, converted to seconds since the
    // epoch.
    param.endTime = static_cast<N_TIME_T>(
        QDateTime(m_playDate, QTime(23, 59, 59)).toSecsSinceEpoch());
    param.recordType = 18;
    param.recordSrc = dlg->m_eRecordSrc;
    const int rc = CServiceManager::GetInstance()->VideoWallPlaybackByTime(param);
    if (rc != 0) {
        showError(rc);
        return;
    }
    // On success the playback task id is recorded, and the stream and preset are reset to 0.
    m_subWndInfo.playState = WALL_PANE_PLAYBACK;
    m_subWndInfo.taskId = param.taskId;
    m_subWndInfo.stream = 0;
    m_subWndInfo.preset = 0;
    updateStyle();
    emit pane_selected(this, false);
}

void WallPane::OnPreview()
{
    // Only live and alarm-live panes can be previewed.
    if (m_subWndInfo.playState != WALL_PANE_LIVE &&
        m_subWndInfo.playState != WALL_PANE_ALARM_LIVE)
        return;
    if (!m_pVideoPlay) {
        // The preview is made on the first call and reused; later calls switch it back to live.
        m_pVideoPlay = new VideoPlay(true, 0, 12, this, m_nWallType);
        m_pVideoPlay->SetMenuToOwner(true);
        // The filter sends its input events to this pane; see eventFilter.
        m_pVideoPlay->installEventFilter(this);
        connect(m_pVideoPlay, &VideoPlay::close_wnd, this, &WallPane::OnHidePreview);
        if (m_pScreen)
            connect(m_pVideoPlay, &VideoPlay::screen_contextmenuevent, m_pScreen,
                    &WallScreen::OnContextMenu);
        connect(m_pVideoPlay, &VideoPlay::click_pane, this, &WallPane::OnClickPreview);
        connect(m_pVideoPlay->GetPlaybackMgr(),
                qOverload<>(&VideoPlaybackMgr::finish_playback), this,
                &WallPane::OnFinishPlayback);
        connect(m_pVideoPlay->GetPlaybackMgr(), &VideoPlaybackMgr::refresh_play_time, this,
                &WallPane::OnRefreshPlayTime);
        connect(m_pVideoPlay, &VideoPlay::show_ptz, this, &WallPane::OnShowPtz);
        connect(m_pVideoPlay, &VideoPlay::show_WndInfo, this, &WallPane::OnWndInfo);
    } else {
        m_pVideoPlay->SetLive(true);
    }
    // The preview takes the video area's place in the layout until OnHidePreview swaps them back.
    ui->oVideoPlayArea->hide();
    ui->verticalLayout_2->addWidget(m_pVideoPlay);
    m_pVideoPlay->SetScreenId(12);
    m_pVideoPlay->show();
    m_pVideoPlay->StartLive(m_subWndInfo.chnId, 0);
    emit start_preview();
}

void WallPane::closePreview()
{
    if (m_pVideoPlay)
        m_pVideoPlay->OnClickClose();
}

void WallPane::OnHidePreview()
{
    if (!m_pVideoPlay)
        return;
    // Reverses OnPreview's layout swap and tells listeners that PTZ is no longer shown.
    ui->verticalLayout_2->removeWidget(m_pVideoPlay);
    ui->oVideoPlayArea->show();
    m_pVideoPlay->hide();
    emit show_ptz(false);
}

void WallPane::OnFinishPlayback()
{
    emit finish_playback(this);
}

void WallPane::OnRefreshPlayTime(N_TIME_T time, int)
{
    emit refresh_play_time(time, this);
}

void WallPane::OnClickPreview()
{
    emit pane_selected(this, false);
}

void WallPane::OnShowPtz()
{
    emit show_ptz(true);
}

void WallPane::OnWndInfo()
{
    CVideoWallWndDeCodeInfo info;
    const int rc = CServiceManager::GetInstance()->VideoWallGetWndDeCodeInfo(
        m_lWallId, m_nWndId, m_subWndInfo.paneIndex, info);
    if (rc != 0) {
        showError(rc);
        return;
    }
    // A wall event may delete this pane, and the dialog with it, while the dialog runs.
    CVideoWallSceneSubWndInfo record = m_subWndInfo;
    const QPointer<WallPane> self(this);
    const QPointer<WallWndInfo> dlg = new WallWndInfo(&record, &info, this);
    dlg->exec();
    if (!self) {
        WallLog(3, kWallPaneLog, __LINE__, QStringLiteral("pane closed while its info showed"));
        return;
    }
    // If the dialog was already destroyed, the QPointer is null and this delete does nothing.
    delete dlg;
}

void WallPane::OnSetAlarmWnd()
{
    if (m_pScreen)
        emit m_pScreen->alarm_screen_changed();
}

void WallPane::OnCancelAlarmWnd()
{
    if (!m_pScreen)
        return;
    // The flag is cleared before placeStrips, so the alarm icon is dropped from the status strip.
    m_bAlarmLive = false;
    m_pScreen->cancelAlarmWnd();
    placeStrips();
}

void WallPane::speedPlay(int speed)
{
    if (!m_pVideoPlay) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("pVideoPlay is null"));
        return;
    }
    m_pVideoPlay->GetPlaybackMgr()->SetPlaySpeed(speed);
}

int WallPane::getPlaySpeed() const
{
    if (!m_pVideoPlay) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("pVideoPlay is null"));
        // Without a preview, normal speed is reported.
        return PLAY_SPEED_1;
    }
    return m_pVideoPlay->GetPlayStatus()->playSpeed;
}

bool WallPane::isPaused() const
{
    return m_pVideoPlay && m_pVideoPlay->GetPlayStatus()->paused;
}

void WallPane::playRecord(N_TIME_T time, RECORD_SRC_E source)
{
    if (!m_pVideoPlay) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("pVideoPlay is null"));
        return;
    }
    VideoPlaybackMgr* mgr = m_pVideoPlay->GetPlaybackMgr();
    // Sync is turned off before jumping to the time, and the current speed is kept.
    mgr->SetSync(false);
    mgr->PlayByTime(time, source, m_pVideoPlay->GetPlayStatus()->playSpeed);
}

void WallPane::getPlayTime()
{
    if (m_pVideoPlay)
        m_pVideoPlay->GetPlaybackMgr()->RequestPlayTime();
}

bool WallPane::isPtzShown() const
{
    // PTZ counts as shown only for plain live with a visible preview that offers PTZ.
    return m_subWndInfo.playState == WALL_PANE_LIVE && m_pVideoPlay &&
           m_pVideoPlay->isVisible() && m_pVideoPlay->IsPtzAvailable();
}

void* WallPane::getPreviewWnd() const
{
    if (!m_pVideoPlay || !m_pVideoPlay->isVisible())
        return nullptr;
    return reinterpret_cast<void*>(m_pVideoPlay->GetPlayHwnd());
}

bool WallPane::event(QEvent* event)
{
    // While blocked, every event sent to the pane is swallowed.
    if (m_bBlockEvents) {
        event->ignore();
        return true;
    }
    return WaitTaskWidget::event(event);
}

bool WallPane::eventFilter(QObject* watched, QEvent* event)
{
    // Only the preview's events are handled here.
    if (watched != m_pVideoPlay)
        return WaitTaskWidget::eventFilter(watched, event);
    if (m_bBlockEvents)
        return true;
    // On a locked screen only enter and double-click reach the pane; all other events go on to the
    // preview.
    if (m_pScreen && m_pScreen->isLocked()) {
        if (event->type() == QEvent::Enter) {
            enterEvent(event);
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
            return true;
        }
        return false;
    }
    // When the screen is unlocked, these events run the pane's own handlers and are consumed, so
    // the preview never sees them.
    switch (event->type()) {
    case QEvent::MouseButtonPress: mousePressEvent(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonRelease: mouseReleaseEvent(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonDblClick:
        mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove: mouseMoveEvent(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::Enter: enterEvent(event); return true;
    case QEvent::DragEnter: dragEnterEvent(static_cast<QDragEnterEvent*>(event)); return true;
    case QEvent::Drop: dropEvent(static_cast<QDropEvent*>(event)); return true;
    case QEvent::ContextMenu:
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    default: return false;
    }
}

void WallPane::mousePressEvent(QMouseEvent* event)
{
    // Rights are read again on each press, so OnSearchRecord sees current ones.
    refreshChnRight(m_subWndInfo.chnId);
    // A left click with exactly Ctrl held adds the pane to a multi-selection; any other click
    // selects only this pane.
    const bool multi =
        event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier;
    emit pane_selected(this, multi);
    emit sel_chn(m_subWndInfo.chnId);
    // Ignored so that the press also propagates to the parent widget.
    event->ignore();
}

void WallPane::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void WallPane::mouseDoubleClickEvent(QMouseEvent*)
{
    emit pane_double_click();
}

void WallPane::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void WallPane::enterEvent(QEvent*)
{
    if (!m_pScreen) {
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    // In mode 0, and for panes with neither a channel nor a running sequence, no hover strips
    // appear.
    if (m_nMode == 0 || (!windowRunsSequence() && m_subWndInfo.chnId < 1))
        return;
    m_pStatus->show();
    m_bHoverClose = true;
    // closeStrip creates the strip on first use.
    closeStrip()->show();
    placeStrips();
}

void WallPane::leaveEvent(QEvent*)
{
    m_bHoverClose = false;
    placeStrips();
    if (m_pCloseStrip)
        m_pCloseStrip->hide();
}

void WallPane::moveEvent(QMoveEvent*)
{
    placeStrips();
}

void WallPane::resizeEvent(QResizeEvent*)
{
    placeStrips();
    // A new width needs the title elided again.
    elideTitle();
}

void WallPane::fillContextMenu(QMenu& menu)
{
    const bool live = m_subWndInfo.playState == WALL_PANE_LIVE ||
                      m_subWndInfo.playState == WALL_PANE_ALARM_LIVE;
    // isVisibleTo checks the preview's own visibility relative to the pane, whether or not the
    // pane itself is on screen.
    const bool previewing = m_pVideoPlay && m_pVideoPlay->isVisibleTo(this);
    // Preview is offered only for live video that is not already previewed, and PTZ only while
    // previewing.
    if (live && !previewing)
        menu.addAction(m_pActPreview);
    if (previewing)
        menu.addAction(m_pActPtz);
    menu.addAction(m_pActWndInfo);
    menu.addSeparator();
    if (m_pScreen) {
        menu.addAction(m_pScreen->isAlarmScreen() ? m_pActCancelAlarm : m_pActSetAlarm);
        if (m_pScreen->isAlarmLive())
            menu.addAction(m_pActRecover);
        menu.addSeparator();
    }
}

void WallPane::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    fillContextMenu(menu);
    // Slots connected to this signal may add items first; an empty menu is not shown.
    emit screen_contextmenuevent(menu);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

void WallPane::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    const int type = data->property("type").toInt();
    const int node = data->property("lNodeType").toInt();
    // Accepted drags are any multi-channel drag, or a single node that is a camera, a sequence or
    // a signal source.
    const bool accepted =
        type == kWallDragChannels ||
        (type == kWallDragOneNode && (node == kWallNodeCamera || node == kWallNodeSequence ||
                                      node == kWallNodeSignalSource));
    if (!accepted) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void WallPane::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // The flag is reset on every drop and set only for signal sources; getTitleText and startLive
    // read it.
    m_bSignalSource = false;
    const int node = data->property("lNodeType").toInt();
    const qint64 id = data->property("id").toLongLong();
    switch (node) {
    case kWallNodeSignalSource:
        m_bSignalSource = true;
        playSignalSource(id);
        break;
    case kWallNodeSequence:
        if (!m_pScreen)
            WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("pScreen is null"));
        else
            m_pScreen->startPatrol(id);
        break;
    case kWallNodeCamera:
        // A camera starts with the auto stream only after a successful stop.
        if (OnStop() == 0)
            startLive(id, kWallAutoStream, 0);
        emit pane_selected(this, false);
        break;
    default: {
        // Several channels come as values in "chnList"; a drag without them plays nothing.
        QList<CHN_ID> channels;
        const QVariantList list = data->property("chnList").toList();
        for (const QVariant& v : list)
            channels.append(v.toLongLong());
        if (channels.isEmpty())
            return;
        emit batch_play(m_subWndInfo.paneIndex, channels, kWallAutoStream, true);
        emit pane_selected(this, false);
        break;
    }
    }
    // The early return above leaves a drop with no channels unaccepted.
    event->acceptProposedAction();
}

void WallPane::updateStyle()
{
    const QString border = m_bSelected ? QStringLiteral("border: 2px solid #ff9933;")
                                       : QStringLiteral("border: 1px solid #000000;");
    // Busy, with the lighter background, when a sequence runs or a channel is playing; without a
    // screen it stays not busy.
    bool busy = false;
    if (!m_pScreen)
        WallLog(4, kWallPaneLog, __LINE__, QStringLiteral("pScreen is null"));
    else
        busy = windowRunsSequence() ||
               (m_subWndInfo.chnId > 0 && m_subWndInfo.playState != WALL_PANE_IDLE);
    const QString background = busy ? QStringLiteral("background-color: #21395e;")
                                    : QStringLiteral("background-color: #18212e;");
    ui->frame->setStyleSheet(QStringLiteral("WallGrid{%1 %2}").arg(border, background));

    QString picture;
    QString stripSheet = QStringLiteral("QFrame{background: transparent;}");
    // The icon follows the state: sequence, then playback, then live; alarm live and idle get no
    // icon.
    if (windowRunsSequence()) {
        picture = QStringLiteral(":/pic/status/wall-seq-status.png");
    } else if (m_subWndInfo.playState == WALL_PANE_PLAYBACK) {
        picture = QStringLiteral(":/pic/status/wall-rec-status.png");
        // Only playback gives the strip an opaque background.
        stripSheet = QStringLiteral("QFrame{background-color: #142333; border: none;}");
    } else if (m_subWndInfo.playState == WALL_PANE_LIVE) {
        picture = QStringLiteral(":/pic/status/wall-live-status.png");
    }
    QLabel* status = m_pStatus->findChild<QLabel*>(QStringLiteral("labelStatus"));
    m_bShowStatus = !picture.isEmpty();
    // Without a labelStatus child in the strip, no icon is shown.
    if (!status) {
        m_bShowStatus = false;
    } else if (m_bShowStatus) {
        status->setStyleSheet(QStringLiteral("QLabel{min-width: 16px; max-width: 16px;"
                                             " min-height: 16px; max-height: 16px; color: white;"
                                             " border: none; background-image: url(%1);}")
                                  .arg(picture));
        m_pStatus->setStyleSheet(stripSheet);
        status->show();
    } else {
        // An empty picture hides the icon and also closes any local preview.
        status->hide();
        closePreview();
    }
    placeStrips();
    // Layout boundaries are drawn only while a sequence runs.
    ui->frame->setLayoutShown(windowRunsSequence(),
                              m_pScreen ? m_pScreen->wndInfo().layout : 0);
    ui->frame->update();
}

// Made at the first hover: a wall shows hundreds of panes, few of them ever hovered.
WallPaneStatus* WallPane::closeStrip()
{
    if (!m_pCloseStrip) {
        m_pCloseStrip = new WallPaneStatus(this);
        m_pCloseStrip->hide();
        // The strip's close button runs the same close path as OnClose.
        connect(m_pCloseStrip->closeButton(), &QPushButton::clicked, this, &WallPane::OnClose);
    }
    return m_pCloseStrip;
}

void WallPane::placeStrips()
{
    // Each item counted by showItems takes 16 pixels, and a strip with none gets width 1; with one
    // close item and two status items, the close strip sits at width-16 and the status strip at
    // width-48.
    const int w2 = m_pCloseStrip ? m_pCloseStrip->showItems(m_bHoverClose, false, false) : 0;
    const int w1 = m_pStatus->showItems(false, m_bShowStatus, m_bAlarmLive);
    const int closeWidth = w2 > 0 ? 16 * w2 : 1;
    const int statusWidth = w1 > 0 ? 16 * w1 : 1;
    if (m_pCloseStrip)
        m_pCloseStrip->move(width() - closeWidth, 1);
    m_pStatus->move(width() - closeWidth - statusWidth, 1);
}
