/*
 * Runs the live-view pane grid on top of VideoManager. Each request slot (a dropped channel, a
 * stream, a history entry, a patrol, a group, a channel list, a saved view) first calls
 * restoreLayout, which stops any running view sequence, and then starts or stops panes. The two
 * owned sequence objects send their timed steps back into OnPlayCustomSeqView and
 * OnPlayDefaultSeqView. Those two slots skip restoreLayout so that a step does not stop its own
 * sequence. m_paneLimit, capped at kMaxPanes, limits how many panes a group or channel list fills.
 * Panes read and set the sequence status through the signals wired in connectPaneSignals.
 */
#include "video/live_video_manager.h"

#include "video/custom_video_seq_display.h"
#include "video/default_video_seq_display.h"
#include "video/layout_manager.h"
#include "video/screen_state_queue.h"
#include "video/video_play.h"
#include "video/video_seq_display.h"

#include "base/svc.h"

#include "common_util.h"

#include <algorithm>

LiveVideoManager::LiveVideoManager(QWidget* parent)
    : VideoManager(parent)
    , m_customSeq(new CustomVideoSeqDisplay(this))
    , m_defaultSeq(new DefaultVideoSeqDisplay(this))
{
    // Sequence steps come back through these signals into the slots that play a view without
    // stopping the sequence that sent it.
    connect(m_customSeq, &CustomVideoSeqDisplay::customseq_play_view, this,
            &LiveVideoManager::OnPlayCustomSeqView);
    connect(m_defaultSeq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist, this,
            &LiveVideoManager::OnPlayDefaultSeqView);
}

LiveVideoManager::~LiveVideoManager()
{
    // The sequences go before the panes they play into.
    delete m_customSeq;
    delete m_defaultSeq;
}

LiveVideoManager::GroupPlan LiveVideoManager::PlanGroup(const std::list<CHN_ID>& channels,
                                                        int paneLimit)
{
    // Example: limit 4 (within kMaxPanes) and channels 11, 12, 13 give the layout for 3 panes and
    // panes {11, 12, 13, 0}, so the fourth pane is stopped. With five channels the layout is for 4
    // and the fifth channel gets no pane. A negative limit gives no panes.
    GroupPlan plan;
    const int limit = std::clamp(paneLimit, 0, int(kMaxPanes));
    plan.layout = LayoutManager::LayoutForCount(std::min(limit, int(channels.size())));
    // Every pane below the limit gets an entry, so panes the list does not reach are stopped
    // rather than left playing.
    plan.panes.assign(size_t(limit), 0);
    auto next = channels.begin();
    for (size_t i = 0; i < plan.panes.size() && next != channels.end(); ++i, ++next)
        plan.panes[i] = *next;
    return plan;
}

void LiveVideoManager::connectPaneSignals(int pane)
{
    // Checked before the base call, so no signals are wired for a pane index that does not exist.
    if (!IsValidPane(pane))
        return;
    VideoManager::connectPaneSignals(pane);
    VideoPlay* p = Pane(pane);
    connect(p, &VideoPlay::play_group, this, &LiveVideoManager::OnPlayGroup);
    connect(p, &VideoPlay::play_videochn, this, &LiveVideoManager::OnPlayDragVideoChn);
    // Direct: the pane reads the answer back through the references.
    connect(p, &VideoPlay::sigGetMultiSeqStatus, this, &LiveVideoManager::GetMultiSeqStatus,
            Qt::DirectConnection);
    connect(p, &VideoPlay::sigSetMultiSeqStatus, this, &LiveVideoManager::SetMultiSeqStatus);
}

void LiveVideoManager::restoreLayout()
{
    // The stop comes before the base restore and the refresh after it, so listeners see the reset
    // grid and the stopped sequence together.
    StopViewSeq();
    VideoManager::restoreLayout();
    emit sel_pane_refresh();
}

void LiveVideoManager::RecordOne(CHN_ID channel)
{
    std::list<CHN_ID> played{channel};
    emit record_history(played);
}

void LiveVideoManager::OnPlayDragVideoChn(int pane, CHN_ID channel)
{
    // The grid is reset and any sequence stopped even when the drop lands on an invalid pane.
    restoreLayout();
    if (!IsValidPane(pane))
        return;
    Pane(pane)->PlayLive(channel, STREAM_AUTO);
    // History gets only a channel that was actually started in a pane.
    RecordOne(channel);
}

bool LiveVideoManager::PlayInTarget(CHN_ID channel, int stream)
{
    restoreLayout();
    // The base class chooses the pane; when it yields no valid pane nothing plays and callers get
    // false.
    const int target = PickTargetPane();
    if (!IsValidPane(target))
        return false;
    Pane(target)->PlayLive(channel, stream);
    return true;
}

void LiveVideoManager::OnPlayStream(CHN_ID channel, int stream)
{
    if (PlayInTarget(channel, stream))
        RecordOne(channel);
}

void LiveVideoManager::OnPlayHistory(CHN_ID channel)
{
    // No history entry is written here, so replaying a history item does not add it again.
    PlayInTarget(channel, STREAM_AUTO);
}

void LiveVideoManager::OnPlayPatrol(COMMON_ID id)
{
    restoreLayout();
    const int target = PickTargetPane();
    // The pane runs its own sequence for this id, separate from the two view sequences that
    // restoreLayout has just stopped.
    if (IsValidPane(target))
        Pane(target)->StartSeqDisplay(id);
}

void LiveVideoManager::OnPlayGroup(std::list<CHN_ID>& channels)
{
    // An empty group returns before restoreLayout, so a running view sequence keeps going.
    if (channels.empty())
        return;
    restoreLayout();
    const GroupPlan plan = PlanGroup(channels, m_paneLimit);
    SetPaneLayout(VIDEO_LAYOUT_E(plan.layout));
    update();
    // Only panes below the limit are visited; panes above it are left as they are.
    for (size_t i = 0; i < plan.panes.size(); ++i) {
        VideoPlay* pane = Pane(int(i));
        if (!pane)
            continue;
        if (plan.panes[i] == 0) {
            pane->StopPlay();
            continue;
        }
        // A pane's own running sequence is stopped first, so the pane ends up on the group's
        // channel.
        VideoSeqDisplay* seq = pane->GetSeqDisplay();
        if (seq && seq->IsRunning())
            seq->Stop();
        pane->StartLive(plan.panes[i], STREAM_AUTO);
    }
    // The whole list goes to history, including channels beyond the limit that got no pane.
    emit record_history(channels);
}

void LiveVideoManager::PlayChnList(const QList<CHN_ID>& channels)
{
    restoreLayout();
    // Unlike a group, the list keeps the current layout and writes no history; panes past the end
    // of the list are stopped.
    for (int i = 0; i < m_paneLimit && i < kMaxPanes; ++i) {
        VideoPlay* pane = Pane(i);
        if (!pane)
            continue;
        if (i < channels.size())
            pane->StartLive(channels.at(i), STREAM_AUTO);
        else
            pane->StopPlay();
    }
}

void LiveVideoManager::ShowViewLayout(const CViewBean& view)
{
    SetPaneLayout(VIDEO_LAYOUT_E(view.layout));
    // CurrentLayout is stored rather than view.layout, so the saved state matches the layout the
    // grid actually took.
    ScreenStateQueue::Instance().Save(ScreenId(), VIDEO_LAYOUT_E(CurrentLayout()), view.id);
}

void LiveVideoManager::PlayViewPane(int pane, const CViewBean& view, int shown, bool stopOwnSeq)
{
    VideoPlay* p = Pane(pane);
    const auto bound = view.panes.find(pane);
    // A pane plays only if three things hold: its index is below the layout's window count, the
    // view binds it, and the binding names a channel above 0 or a nonzero resource type. Example:
    // a four-window layout that binds pane 5 stops pane 5. Callers must pass an existing pane,
    // since p is used unchecked.
    const bool plays = pane < shown && bound != view.panes.end()
                       && (bound->second.channel > 0 || bound->second.resType != 0);
    if (!plays) {
        p->StopPlay();
        return;
    }
    VideoSeqDisplay* seq = p->GetSeqDisplay();
    // OnPlayView passes true so a pane's own sequence does not keep running over the view; the
    // custom-sequence step passes false, having just stopped every pane.
    if (stopOwnSeq && seq && seq->IsRunning())
        seq->Stop();
    p->PlayViewRes(bound->second);
}

void LiveVideoManager::OnPlayView(CViewBean& view)
{
    restoreLayout();
    ShowViewLayout(view);
    const int shown = CCommonUtil::GetWndCountByViewLayout(view.layout);
    const int limit = std::min(m_paneLimit, int(kMaxPanes));
    // A nonzero kind plays the view's per-pane bindings. Kind 0 ignores them and fills the first
    // panes with the channels DefaultVideoSeqDisplay picks for the shown window count.
    if (view.kind != 0) {
        for (int i = 0; i < limit; ++i) {
            if (Pane(i))
                PlayViewPane(i, view, shown, true);
        }
        return;
    }
    // Every pane below the limit is stopped first, so panes that get no channel from the list end
    // up empty.
    for (int i = 0; i < limit; ++i) {
        if (VideoPlay* pane = Pane(i))
            pane->StopPlay();
    }
    const std::vector<CHN_ID> channels = DefaultVideoSeqDisplay::GroupLiveChannels(shown);
    for (size_t k = 0; k < channels.size(); ++k) {
        if (VideoPlay* pane = Pane(int(k)))
            pane->PlayLive(channels[k], STREAM_AUTO);
    }
}

void LiveVideoManager::OnPlayCustomViewSeq(QList<qint64>& views, int dwell)
{
    // Each step re-reads the views from the library; the list is not needed.
    Q_UNUSED(views)
    restoreLayout();
    // Starting after restoreLayout leaves only this sequence running, and the refresh then lets
    // panes read the new status.
    m_customSeq->Start(dwell);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayDefaultViewSeq(CViewBean& view, int dwell)
{
    restoreLayout();
    m_defaultSeq->Start(view, dwell);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayCustomSeqView(CViewBean view)
{
    // No restoreLayout here: it would stop the very sequence whose step this is.
    ShowViewLayout(view);
    const int limit = std::min(m_paneLimit, int(kMaxPanes));
    for (int i = 0; i < limit; ++i) {
        if (VideoPlay* pane = Pane(i))
            pane->StopPlay();
    }
    const int shown = CCommonUtil::GetWndCountByViewLayout(view.layout);
    // This loop runs to kMaxPanes; panes at or beyond the shown window count are stopped by
    // PlayViewPane.
    for (int i = 0; i < kMaxPanes; ++i) {
        if (Pane(i))
            PlayViewPane(i, view, shown, false);
    }
    // Listeners are told which view the sequence is now showing.
    emit setCurPlayView(view);
}

void LiveVideoManager::OnPlayDefaultSeqView(CViewBean view, std::list<CHN_ID> channels)
{
    // As with the custom step, restoreLayout is skipped. Channel k goes to pane k, and panes past
    // the end of the list are not touched.
    ShowViewLayout(view);
    int i = 0;
    for (CHN_ID channel : channels) {
        if (VideoPlay* pane = Pane(i))
            pane->PlayLive(channel, STREAM_AUTO);
        ++i;
    }
}

bool LiveVideoManager::IsSeqRunning() const
{
    return m_customSeq->IsRunning() || m_defaultSeq->IsRunning();
}

bool LiveVideoManager::IsSeqPaused() const
{
    return m_customSeq->IsPaused() || m_defaultSeq->IsPaused();
}

void LiveVideoManager::SeqNext()
{
    // Both sequences are checked, so whichever one is running receives the step.
    if (m_customSeq->IsRunning())
        m_customSeq->Next();
    if (m_defaultSeq->IsRunning())
        m_defaultSeq->Next();
}

void LiveVideoManager::SeqPrev()
{
    if (m_customSeq->IsRunning())
        m_customSeq->Prev();
    if (m_defaultSeq->IsRunning())
        m_defaultSeq->Prev();
}

void LiveVideoManager::SeqPauseResume()
{
    if (m_customSeq->IsRunning())
        m_customSeq->PauseResume();
    if (m_defaultSeq->IsRunning())
        m_defaultSeq->PauseResume();
}

void LiveVideoManager::GetMultiSeqStatus(bool& running, bool& paused)
{
    running = IsSeqRunning();
    paused = IsSeqPaused();
}

void LiveVideoManager::SetMultiSeqStatus(bool run, bool pause)
{
    // Acts only while a sequence runs: run false stops it, and pause true pauses one that is not
    // paused. A paused sequence is never resumed here. With run false and pause true, the stop
    // comes first and SeqPauseResume then finds no running sequence.
    if (IsSeqRunning()) {
        if (!run)
            StopViewSeq();
        if (!IsSeqPaused() && pause)
            SeqPauseResume();
    }
    // Emitted even when nothing changed, so panes always re-read the status.
    emit sel_pane_refresh();
}

void LiveVideoManager::StopViewSeq()
{
    if (m_customSeq->IsRunning())
        m_customSeq->Stop();
    if (m_defaultSeq->IsRunning())
        m_defaultSeq->Stop();
}
