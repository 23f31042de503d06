// The playback page's tags and locks on recordings.

#include "playback/playback_form.h"
#include "playback/playback_form_detail.h"

using namespace playback_form_detail;

// ---- tags ----

void PlayBackForm::OnQuickTag()
{
    // Only recordings played from the center source can be tagged; for other sources the call is
    // only logged.
    if (ui->oSearchResult->playSource() != REC_SRC_CENTER) {
        OMNILO_LOG(2, QStringLiteral("Dev tag record not support"));
        return;
    }
    int pos = 0;
    ui->oSearchResult->getPlayPos(pos);
    // A quick tag is named TAG and placed at the timeline's current play position.
    AddTagAtTime(QStringLiteral("TAG"), pos);
}

void PlayBackForm::OnDetailTag()
{
    if (ui->oSearchResult->playSource() != REC_SRC_CENTER) {
        OMNILO_LOG(2, QStringLiteral("Dev tag record not support"));
        return;
    }
    // Play is paused while the naming dialog is open and resumed after it, whether the dialog was
    // accepted or cancelled.
    OnPausePlay(false);
    int pos = 0;
    ui->oSearchResult->getPlayPos(pos);
    PlaybackCustomTag dialog;
    dialog.SetTagInfo(QString(), pos);
    // A result of 1 means accepted; a cancelled dialog adds no tag.
    if (dialog.exec() == 1) {
        QString name;
        dialog.GetTagName(name);
        AddTagAtTime(name, pos);
    }
    OnPausePlay(true);
}

void PlayBackForm::AddTagAtTime(const QString& name, N_TIME_T time)
{
    // A position of 0 or less means there is no play time, so no tag is made.
    if (time <= 0)
        return;
    CPlaybackTagInfo tag;
    tag.tagTime = time;
    tag.tagName = name.toUtf8().toStdString();
    // In step, each pane whose play type is 4 gets the same tag under its own channel, with the
    // timeline's source; other panes are skipped.
    if (m_sync) {
        for (int i = 0; i < kPbPanes; ++i) {
            VideoPlay* p = PaneAt(i);
            if (!p || p->PlayStatus().playType != 4)
                continue;
            tag.chnId = p->PlayStatus().channel;
            p->GetPlaybackMgr()->AddTag(tag, uint(ui->oSearchResult->playSource()));
        }
        return;
    }
    // When not in step, only the selected pane is tagged, with the source its manager is playing.
    if (!CheckSelectedPane())
        return;
    VideoPlay* pane = PaneAt(SelectedPaneIndex());
    tag.chnId = pane->PlayStatus().channel;
    pane->GetPlaybackMgr()->AddTag(tag, uint(pane->GetPlaybackMgr()->GetCurrentSource()));
}

void PlayBackForm::OnFinishAddTag(CPlaybackTagInfo& oTagInfo, int pane)
{
    // Completions from panes other than the selected one leave the tag list untouched.
    if (pane != SelectedPaneIndex())
        return;
    ui->oRightPanel->pTagView->FinishAddTag(oTagInfo);
    ui->oRightPanel->SetTagListChecked(true);
}

void PlayBackForm::OnModifyOrDelTag(CPlaybackTagInfo& tag, bool del)
{
    // The last argument is true while the page is in tag search, type 100, whose results come from
    // SearchTags.
    if (VideoPlaybackMgr* m = MgrAt(SelectedPaneIndex()))
        m->ModifyOrDelTag(tag, del, m_playbackType == 100);
}

void PlayBackForm::OnFinishTagModifyDel(CPlaybackTagInfo& tag, bool deleted)
{
    ui->oRightPanel->pTagView->FinishTagModifyDel(tag, deleted);
}

void PlayBackForm::OnPlayTagTime(N_TIME_T time, int advance)
{
    if (!CheckSelectedPane())
        return;
    // The start is computed from the tag time, the lead time and whether the current speed plays
    // forward.
    const N_TIME_T start =
        PlaybackPageRules::TagPlayStart(time, advance, CCommonUtil::IsPlayForward(m_speed) != 0);
    if (m_sync) {
        ui->oSearchResult->OnPlayRecord(start, REC_SRC_CENTER);
        return;
    }
    VideoPlaybackMgr* m = MgrAt(SelectedPaneIndex());
    // Sync is turned off on the pane before it seeks, so it plays alone at m_speed.
    m->SetSync(false);
    m->PlayByTime(start, REC_SRC_CENTER, m_speed);
}

// ---- locks ----

void PlayBackForm::OnLockRecord(bool start)
{
    if (!CheckSelectedPane())
        return;
    N_TIME_T at = 0;
    // As with clips, in step the mark uses the timeline's position; otherwise it uses the pane's
    // own.
    const bool atCursor = MarkAtCursor(at);
    MgrAt(SelectedPaneIndex())->RecordLock(start, false, atCursor, at);
}

void PlayBackForm::OnSetRecordLockStartTime(N_TIME_T begin, int pane)
{
    if (pane == SelectedPaneIndex())
        ui->oSearchResult->setLockMarkStart(int(begin));
}

void PlayBackForm::OnSetRecordLock(N_TIME_T begin, N_TIME_T end)
{
    if (!CheckSelectedPane())
        return;
    VideoPlay* pane = PaneAt(SelectedPaneIndex());
    // The lock starts as the selected pane's channel and source over the marked range. The dialog
    // may edit it, and only an accepted dialog's m_lockInfo is added.
    CPlaybackLockInfo lock;
    lock.chnId = pane->PlayStatus().channel;
    lock.recordSrc = pane->GetPlaybackMgr()->GetCurrentSource();
    lock.beginTime = begin;
    lock.endTime = end;
    PlaybackLockDetail dialog;
    dialog.SetLockInfo(lock);
    if (dialog.exec() == 1)
        pane->GetPlaybackMgr()->AddLock(dialog.m_lockInfo);
}

void PlayBackForm::OnFinishAddLock(CPlaybackLockInfo& oLockInfo, int pane)
{
    if (pane != SelectedPaneIndex())
        return;
    ui->oRightPanel->pLockFile->SelectLock(&oLockInfo);
    ui->oSearchResult->OnShowLock(&oLockInfo);
    ui->oRightPanel->SetLockListChecked(true);
}

void PlayBackForm::OnShowLock(CPlaybackLockInfo* pLockInfo)
{
    if (!pLockInfo) {
        OMNILO_LOG(4, QStringLiteral("pLockInfo is null"));
        return;
    }
    // Both views receive the address of a local copy, which lives only for this call.
    CPlaybackLockInfo copy = *pLockInfo;
    ui->oRightPanel->pLockFile->SelectLock(&copy);
    ui->oSearchResult->OnShowLock(&copy);
}

void PlayBackForm::OnUnlockRecord(CPlaybackLockInfo* pLockInfo)
{
    if (!CheckSelectedPane())
        return;
    if (!pLockInfo) {
        OMNILO_LOG(4, QStringLiteral("pLockInfo is null"));
        return;
    }
    // Only the manager is asked here; the lock list and timeline are updated in OnFinishDelLock,
    // for the selected pane.
    MgrAt(SelectedPaneIndex())->DelLock(*pLockInfo);
}

void PlayBackForm::OnFinishDelLock(int pane, CPlaybackLockInfo& oInfo)
{
    if (pane != SelectedPaneIndex())
        return;
    ui->oRightPanel->pLockFile->FinishDelLock(oInfo);
    ui->oSearchResult->OnDelLock(oInfo);
}
