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
    // Only when the thread never ran; otherwise run() has deleted the timer.
    delete m_timer;
}

void VideoBackThread::run()
{
    exec();
    m_timer->stop();
    delete m_timer;
    m_timer = nullptr;
}
