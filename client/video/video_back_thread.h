#pragma once

#include <QThread>

class QTimer;
class VideoSeqDisplay;

// A pane's worker thread. Besides the worker it hosts the timer of the pane's channel
// sequence, so that the ticks keep coming while the UI thread is busy.
class VideoBackThread : public QThread
{
    Q_OBJECT
public:
    VideoBackThread(VideoSeqDisplay* target, QObject* parent = nullptr);
    ~VideoBackThread() override;

protected:
    void run() override;

private:
    // Made here and moved to the thread before it starts, so that a start_timer emitted
    // between construction and the thread's start waits in its queue rather than getting
    // lost; stopped on the thread when the loop ends, deleted with the thread.
    QTimer* m_timer;           // owned
    int m_resumeMs = 0;        // the interval it ran at when the loop last ended; 0 stopped
    VideoSeqDisplay* m_target; // not owned
};
