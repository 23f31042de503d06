#pragma once

#include "service_manager.h"

#include <QObject>

class VideoPlay;

// A channel sequence in one pane: every dwell the pane plays the next channel of a sequence
// resource. While no sequence runs, the same timer ticks every 30 s and replays a live
// channel that could not be played. The object lives on the UI thread; its timer on the
// pane's worker thread (VideoBackThread).
class VideoSeqDisplay : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRetryMs = 30000;

    VideoSeqDisplay(VideoPlay* pane, QObject* parent = nullptr);

    void Start(COMMON_ID id);
    void Stop();
    void PlayCurrent();
    void Next();
    void Prev();
    void PauseResume();

    bool IsRunning() const { return m_sequence.id > 0; }
    bool IsPaused() const { return m_paused; }
    int Index() const { return m_index; }
    COMMON_ID SequenceId() const { return m_sequence.id; }

    // The index moved past either end wraps to the other.
    static int WrapIndex(int index, int count);
    // The timer interval of a dwell; a dwell below 1 s counts as 1 s, so the timer never spins.
    static int DwellMs(int dwellSeconds);

signals:
    void start_timer(int ms);
    void stop_timer();

public slots:
    void OnTimeout();

private:
    void RestartDwell();
    void LogInvalid();

    int m_index = 0;
    CPatrolBean m_sequence;
    bool m_paused = false;
    VideoPlay* m_pane; // not owned
};
