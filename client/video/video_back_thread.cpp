#include "video/video_back_thread.h"

#include "video/video_seq_display.h"

#include <QTimer>

VideoBackThread::VideoBackThread(VideoSeqDisplay* target, QObject* parent)
    : QThread(parent)
    , m_timer(new QTimer)
    , m_target(target)
{
    m_timer->moveToThread(this);
    connect(m_timer, &QTimer::timeout, m_target, &VideoSeqDisplay::OnTimeout);
    connect(m_target, &VideoSeqDisplay::start_timer, m_timer, qOverload<int>(&QTimer::start));
    connect(m_target, &VideoSeqDisplay::stop_timer, m_timer, &QTimer::stop);
}

VideoBackThread::~VideoBackThread()
{
    // Stopped on the thread when its loop ended, so it is deleted here without a timer
    // running on another thread.
    delete m_timer;
}

// Runs again after a quit: the pane's next play starts it anew with the same timer, which
// goes on as it ran when the loop ended (the 30-second retry above all), while the changes
// queued since follow it.
void VideoBackThread::run()
{
    if (m_resumeMs > 0)
        m_timer->start(m_resumeMs);
    exec();
    m_resumeMs = m_timer->isActive() ? m_timer->interval() : 0;
    m_timer->stop();
}
