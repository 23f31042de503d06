#pragma once

#include "video/video_manager.h"

#include <QList>

#include <list>
#include <vector>

class CustomVideoSeqDisplay;
class DefaultVideoSeqDisplay;

// The pane grid of live video: plays what the live pages ask for (a dropped channel, a
// chosen stream, a history entry, a sequence, a group, an alarm's channels, a saved view)
// and runs the two view sequences. Every request stops a running view sequence first.
class LiveVideoManager : public VideoManager
{
    Q_OBJECT
public:
    explicit LiveVideoManager(QWidget* parent = nullptr);
    ~LiveVideoManager() override;

    // What playing a group on a grid does: the layout it switches to and, for every pane
    // below the limit, the channel it starts (0 stops the pane).
    struct GroupPlan
    {
        int layout = 0;
        std::vector<CHN_ID> panes;
    };
    static GroupPlan PlanGroup(const std::list<CHN_ID>& channels, int paneLimit);

    void PlayChnList(const QList<CHN_ID>& channels);
    void OnPlayView(CViewBean& view);
    void OnPlayCustomViewSeq(QList<qint64>& views, int dwell);
    void OnPlayDefaultViewSeq(CViewBean& view, int dwell);

    bool IsSeqRunning() const;
    bool IsSeqPaused() const;
    void SeqNext();
    void SeqPrev();
    void SeqPauseResume();
    void SetMaxWndCount(int count) { m_paneLimit = count; }
    int MaxWndCount() const { return m_paneLimit; }
    void StopViewSeq();

    CustomVideoSeqDisplay* CustomSeq() const { return m_customSeq; }
    DefaultVideoSeqDisplay* DefaultSeq() const { return m_defaultSeq; }

signals:
    void record_history(std::list<CHN_ID>& channels);
    void setCurPlayView(CViewBean view);

public slots:
    void OnPlayDragVideoChn(int pane, CHN_ID channel);
    void OnPlayStream(CHN_ID channel, int stream);
    void OnPlayHistory(CHN_ID channel);
    void OnPlayPatrol(COMMON_ID id);
    void OnPlayGroup(std::list<CHN_ID>& channels);
    void OnPlayCustomSeqView(CViewBean view);
    void OnPlayDefaultSeqView(CViewBean view, std::list<CHN_ID> channels);
    void GetMultiSeqStatus(bool& running, bool& paused);
    void SetMultiSeqStatus(bool run, bool pause);

protected:
    void connectPaneSignals(int pane) override;
    void restoreLayout() override;

private:
    // Resets the grid and plays the channel in the target pane; false when there is none.
    bool PlayInTarget(CHN_ID channel, int stream);
    void ShowViewLayout(const CViewBean& view);
    void PlayViewPane(int pane, const CViewBean& view, int shown, bool stopOwnSeq);
    void RecordOne(CHN_ID channel);

    CustomVideoSeqDisplay* m_customSeq; // owned
    DefaultVideoSeqDisplay* m_defaultSeq; // owned
    int m_paneLimit = kMaxPanes;
};
