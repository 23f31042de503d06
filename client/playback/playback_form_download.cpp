// The playback page's clips and downloads of recordings.

#include "playback/playback_form.h"
#include "playback/playback_form_detail.h"

using namespace playback_form_detail;

// ---- clips and downloads ----

void PlayBackForm::OnRecordCut(bool bCutting, int nId)
{
    // MgrAt gives null for a pane with no manager, so a bad id is only logged.
    VideoPlaybackMgr* m = MgrAt(nId);
    if (!m) {
        OMNILO_LOG(3, QStringLiteral("Invalid pane [%1]").arg(nId));
        return;
    }
    N_TIME_T at = 0;
    // RecordCut receives both the flag and the time; when the flag is false, at stays 0.
    const bool atCursor = MarkAtCursor(at);
    m->RecordCut(bCutting, false, atCursor, at);
}

// Returns true only in synchronous play, with time set from the timeline's play position;
// otherwise time is 0.
bool PlayBackForm::MarkAtCursor(N_TIME_T& time) const
{
    // In step the panes share the timeline's clock; alone a pane marks its own play time.
    time = 0;
    if (!m_sync)
        return false;
    int pos = 0;
    ui->oSearchResult->getPlayPos(pos);
    time = pos;
    return true;
}

void PlayBackForm::OnSetDowStartTime(N_TIME_T begin, int pane)
{
    if (pane == SelectedPaneIndex())
        ui->oSearchResult->setDownloadStart(int(begin));
}

void PlayBackForm::OnSetDowEndTime(int pane)
{
    // Passing -1 removes the timeline's download start mark once the clip's end is set.
    if (pane == SelectedPaneIndex())
        ui->oSearchResult->setDownloadStart(-1);
}

void PlayBackForm::OnDownloadRecrod(N_TIME_T lBegin, N_TIME_T lEnd)
{
    if (!CheckSelectedPane())
        return;
    // Records, tags and locks on channels without download right are dropped before the download
    // dialog runs.
    const auto accepted = [this](CHN_ID channel) { return HasDownloadRight(channel); };
    PlaybackFileView::RecordMap shown;
    ui->oRightPanel->pFileView->GetRecordMap(shown);
    ALARM_RECORD_MAP records = PlaybackPageRules::FilterDownloadRecords(shown, accepted);
    const VideoPlaybackMgr* m = MgrAt(SelectedPaneIndex());
    // The clip covers the selected pane's channel, current source and record type over the asked
    // range.
    CRecordBean clip;
    clip.chnId = m->GetChannel();
    clip.beginTime = lBegin;
    clip.endTime = lEnd;
    clip.recordSrc = m->GetCurrentSource();
    clip.recordType = m->GetRecordType();
    PlaybackTagView::TagMap tagsShown;
    ui->oRightPanel->pTagView->GetTagMap(tagsShown);
    CHN_TAG_MAP tags = PlaybackPageRules::FilterDownloadTags(tagsShown, accepted);
    PlaybackLockFile::LockMap locksShown;
    ui->oRightPanel->pLockFile->GetLockMap(locksShown);
    CHN_LOCK_MAP locks = PlaybackPageRules::FilterDownloadLocks(locksShown, accepted);
    PlaybackDownloadPort::Run(records, clip, tags, locks, m_playbackType, this);
}

void PlayBackForm::OnRecordDownload()
{
    if (!CheckSelectedPane())
        return;
    // A current channel of -1 means none, and the right is then not checked here.
    if (m_currentChannel != -1 && !HasDownloadRight(m_currentChannel)) {
        ShowInfo(tr("You do not have permission for this operation."));
        return;
    }
    // Downloads the selected pane's whole play day, from 00:00:00 to 23:59:59.
    const QDate day = MgrAt(SelectedPaneIndex())->GetPlayDate();
    OnDownloadRecrod(PbSeconds(QDateTime(day, QTime(0, 0, 0))),
                     PbSeconds(QDateTime(day, QTime(23, 59, 59))));
}
