// The playback page's playing: play, pause, speed, steps, synchronous play and full screen.

#include "playback/playback_form.h"
#include "playback/playback_form_detail.h"

using namespace playback_form_detail;

// ---- playing ----

void PlayBackForm::OnPlayRecord(N_TIME_T lPlayTime, RECORD_SRC_E enSrc)
{
    if (!CheckSelectedPane())
        return;
    // Outside smart search, the selected pane seeks alone at its own current speed.
    if (m_playbackType != kPbTypeSmart) {
        VideoPlay* pane = PaneAt(SelectedPaneIndex());
        VideoPlaybackMgr* m = pane->GetPlaybackMgr();
        m->SetSync(false);
        m->PlayByTime(lPlayTime, enSrc, pane->PlayStatus().playSpeed);
        return;
    }
    // Smart play stays within m_currentDate: a time before that day's 00:00:00 or after its
    // 23:59:59 is ignored.
    const N_TIME_T first = PbSeconds(QDateTime(m_currentDate, QTime(0, 0, 0)));
    const N_TIME_T last = PbSeconds(QDateTime(m_currentDate, QTime(23, 59, 59)));
    if (lPlayTime < first || lPlayTime > last)
        return;
    // Smart search uses pane 0 only.
    VideoPlay* pane0 = PaneAt(0);
    VideoPlaybackMgr* m = pane0->GetPlaybackMgr();
    m->SetSync(false);
    tagRecordSrc playing = REC_SRC_NONE;
    // If pane 0's window is already playing the asked source, it just seeks. Otherwise, when a
    // record list exists for that day and source, the smart search is run again on that source
    // with the current area and sensitivity.
    Svc()->AvGetPlaySrc(pane0->GetPlayHwnd(), playing);
    if (playing == enSrc) {
        m->PlaySmartByTime(lPlayTime, enSrc);
    } else if (m->FindRecordList(m_currentDate, enSrc)) {
        m->RecordSmartSearch(m_currentChannel, uint(enSrc), m_currentDate,
                             m_smartSearch->getSmartArea(), ui->oPlayCtrl->GetSensitivity(), true);
    }
}

void PlayBackForm::OnPlayRecord(CRecordBean* record)
{
    if (!record)
        return;
    // The record is copied before use, and its channel becomes the current one.
    const CRecordBean copy = *record;
    m_currentChannel = copy.chnId;
    // In the day search, type 0, the timeline starts play at the record's begin time; other types
    // play the file in pane 0.
    if (m_playbackType == 0) {
        ui->oSearchResult->OnPlayRecord(copy.beginTime, RECORD_SRC_E(copy.recordSrc));
        return;
    }
    if (VideoPlaybackMgr* m = MgrAt(0))
        m->PlayRecordFile(copy);
}

void PlayBackForm::OnPlayWndRecord(int nPaneId)
{
    ui->oVideoPlay->SetSelPane(nPaneId);
    // The pane is selected first so that OnPausePlay acts on it.
    OnPausePlay(true);
}

// bPlay true plays and false pauses.
void PlayBackForm::OnPausePlay(bool bPlay)
{
    // In step, the shared stop flag and the timeline follow, and every pane with play type 3 or 4
    // is paused or resumed.
    if (m_sync) {
        m_syncStopped = !bPlay;
        ui->oSearchResult->setSyncPause(!bPlay);
        for (int i = 0; i < kPbPanes; ++i) {
            VideoPlay* p = PaneAt(i);
            const int type = p ? p->PlayStatus().playType : 0;
            if (type == 3 || type == 4)
                p->GetPlaybackMgr()->PausePlay(!bPlay);
        }
    } else if (VideoPlay* pane = PaneAt(SelectedPaneIndex())) {
        const int type = pane->PlayStatus().playType;
        VideoPlaybackMgr* m = pane->GetPlaybackMgr();
        if (type == 3 || type == 4) {
            m->PausePlay(!bPlay);
        } else if (type == 0 || type == 1) {
            RECORD_SRC_E source = m->GetCurrentSource();
            if (source != REC_SRC_CENTER && source != REC_SRC_DEVICE && source != REC_SRC_BACKUP)
                m->GetDayPlaySrc(m_currentDate, source);
            OnPlayRecord(N_TIME_T(ui->oSearchResult->windowStart()), source);
        }
    }
    // The control bar is refreshed after every branch, even when nothing was done.
    RefreshPlayCtrl();
}

void PlayBackForm::OnStop()
{
    // Stopping in step also resets the timeline's sync time to 0 and stops every pane, whatever
    // its play type.
    if (m_sync) {
        m_syncStopped = true;
        ui->oSearchResult->setSyncPause(true);
        ui->oSearchResult->setSyncTime(0);
        for (int i = 0; i < kPbPanes; ++i) {
            if (VideoPlay* p = PaneAt(i))
                p->StopPlay();
        }
    } else if (VideoPlay* pane = PaneAt(SelectedPaneIndex())) {
        pane->StopPlay();
    }
    RefreshPlayCtrl();
}

void PlayBackForm::OnChangeSpeed(PLAYBACK_SPEED_E speed)
{
    // Only panes of play type 3 or 4 take the speed; a null pane counts as type 0.
    const auto apply = [speed](VideoPlay* p) {
        const int type = p ? p->PlayStatus().playType : 0;
        if (type == 3 || type == 4)
            p->GetPlaybackMgr()->SetPlaySpeed(speed);
    };
    if (m_sync) {
        for (int i = 0; i < kPbPanes; ++i)
            apply(PaneAt(i));
    } else {
        apply(PaneAt(SelectedPaneIndex()));
    }
    // m_speed is stored even when no pane took it, and later seeks and sync plays use it.
    m_speed = speed;
    ui->oSearchResult->setSyncSpeed(speed);
}

void PlayBackForm::OnStepBack()
{
    VideoPlay* pane = PaneAt(SelectedPaneIndex());
    // A step is made only in play type 4.
    if (pane && pane->PlayStatus().playType == 4)
        pane->StepBack();
    RefreshPlayCtrl();
}

void PlayBackForm::OnStepForward()
{
    VideoPlay* pane = PaneAt(SelectedPaneIndex());
    if (pane && pane->PlayStatus().playType == 4)
        pane->StepForward();
    RefreshPlayCtrl();
}

void PlayBackForm::OnGetPlayTime()
{
    // Event search does not ask for the play time.
    if (m_playbackType == kPbTypeEvent)
        return;
    if (VideoPlaybackMgr* m = MgrAt(SelectedPaneIndex()))
        m->RequestPlayTime();
}

// ---- synchronous play ----

void PlayBackForm::OnSyncPlay(bool on)
{
    PlayBackTimelineForm* line = ui->oSearchResult;
    if (on) {
        // Turning sync on stops every pane and waits for a sync play, with device as both the sync
        // source and the play source.
        for (int i = 0; i < kPbPanes; ++i) {
            if (VideoPlay* p = PaneAt(i))
                p->StopPlay();
        }
        m_syncStopped = true;
        line->setSyncSource(REC_SRC_DEVICE);
        line->setPlaySource(REC_SRC_DEVICE);
        m_sync = true;
        line->setSyncPlay(true);
    } else {
        // Turning sync off unpauses each pane of type 3 or 4, so panes paused in step carry on
        // alone, and pauses the timeline's sync.
        for (int i = 0; i < kPbPanes; ++i) {
            VideoPlay* p = PaneAt(i);
            const int type = p ? p->PlayStatus().playType : 0;
            if (type == 3 || type == 4)
                p->GetPlaybackMgr()->PausePlay(false);
        }
        line->setSyncPause(true);
        m_sync = false;
        line->setSyncPlay(false);
    }
    RefreshPlayCtrl();
}

void PlayBackForm::OnPlaySyncRecord(N_TIME_T lPlayTime, RECORD_SRC_E enPlaySrc)
{
    if (!m_sync)
        return;
    // Each pane below count is made a sync member and seeks to the same time and source at
    // m_speed.
    m_syncStopped = false;
    // Panes beyond 16 of a large layout have no channel.
    const int count = qMin(PaneCountOfLayout(), kPbPanes);
    for (int i = 0; i < count; ++i) {
        if (VideoPlaybackMgr* m = MgrAt(i)) {
            m->SetSync(true);
            m->PlayByTime(lPlayTime, enPlaySrc, m_speed);
        }
    }
    RefreshPlayCtrl();
    ui->oRightPanel->pFileView->SetPlayTime(lPlayTime);
}

void PlayBackForm::OnSyncPlayTime(RECORD_SRC_E source, N_TIME_T lStdTime, N_TIME_T lThreshold)
{
    if (!m_sync)
        return;
    const int count = qMin(PaneCountOfLayout(), kPbPanes);
    for (int i = 0; i < count; ++i) {
        if (VideoPlaybackMgr* m = MgrAt(i)) {
            m->SetSync(true);
            // Each pane gets the reference time and the threshold it uses to line itself up.
            m->SyncPlayTime(source, lStdTime, lThreshold, m_speed);
        }
    }
    ui->oRightPanel->pFileView->SetPlayTime(lStdTime);
}

// ---- full screen ----

void PlayBackForm::OnFullScreen()
{
    if (!m_fullScreen) {
        m_fullScreen = true;
        m_controls = false;
        UpdateLayout();
        // Changing window flags hides the widget, so showing full screen is put off 100 ms to
        // OnFullScreenTimeout; the controls start out hidden.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(100, this, &PlayBackForm::OnFullScreenTimeout);
    } else {
        m_fullScreen = false;
        UpdateLayout();
        // Leaving full screen turns the form back into a sub-window, shows it normally, tells
        // listeners and stops the panel timer.
        setWindowFlags(Qt::SubWindow);
        showNormal();
        emit sig_full_screen(GetPageId(), false);
        m_panelTimer->stop();
    }
    ui->oPlayCtrl->SetFullScreenButton(m_fullScreen);
    ui->oVideoPlay->SetFullScreenState(m_fullScreen);
}

void PlayBackForm::OnFullScreenTimeout()
{
    // If full screen was left within the 100 ms, this timeout does nothing.
    if (!m_fullScreen)
        return;
    emit sig_full_screen(GetPageId(), true);
    showFullScreen();
    // The form fills the screen of its parent, or its own screen when it has no parent.
    QWidget* anchor = parentWidget() ? parentWidget() : this;
    if (QScreen* screen = anchor->screen())
        setGeometry(screen->geometry());
}

void PlayBackForm::OnMouseMoveInPane()
{
    if (!m_fullScreen)
        return;
    // Hidden controls come back on a mouse move and the 200 ms panel timer starts; any move resets
    // the idle count.
    if (ui->oPlayCtrl->isHidden()) {
        m_controls = true;
        UpdateLayout();
        m_panelTimer->start(200);
    }
    m_idleTicks = 0;
}

void PlayBackForm::OnShowPanelTimeout()
{
    // The controls are never hidden in smart search.
    if (m_playbackType == kPbTypeSmart)
        return;
    // The count rises on 15 ticks, so with the 200 ms timer the controls are first checked for
    // hiding on the 16th tick, about 3.2 s after the last move.
    if (m_idleTicks <= 14) {
        ++m_idleTicks;
        return;
    }
    const bool overTimeline =
        ui->oSearchResult->isVisible()
        && ui->oSearchResult->rect().contains(ui->oSearchResult->mapFromGlobal(QCursor::pos()));
    // A cursor over the control bar or the visible timeline restarts the count.
    if (ui->oPlayCtrl->IsCursorInside() || overTimeline) {
        m_idleTicks = 0;
        return;
    }
    m_controls = false;
    UpdateLayout();
    m_idleTicks = 0;
    m_panelTimer->stop();
}
