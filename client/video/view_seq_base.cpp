/*
 * Keeps the running, paused and dwell state that view sequences share and drives their QTimer. A
 * tick, Next and Prev all go through Step, which lets the subclass advance and show the result,
 * then restarts the dwell unless paused.
 */
#include "video/view_seq_base.h"

#include "video/video_seq_display.h"

ViewSeqBase::ViewSeqBase(QObject* parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ViewSeqBase::OnTimeout);
}

void ViewSeqBase::PauseResume()
{
    m_paused = !m_paused;
    if (m_paused)
        m_timer.stop();
    else
        RestartTimer();
}

void ViewSeqBase::BeginRun(int dwell)
{
    m_paused = false;
    m_running = true;
    m_dwell = dwell;
}

void ViewSeqBase::EndRun()
{
    m_paused = false;
    m_running = false;
    m_timer.stop();
}

void ViewSeqBase::RestartTimer()
{
    // A dwell of 0 would spin the timer: it runs at 1 s at least.
    m_timer.start(VideoSeqDisplay::DwellMs(m_dwell));
}

void ViewSeqBase::Step(int direction)
{
    if (!Advance(direction))
        return;
    EmitCurrent();
    if (!m_paused)
        RestartTimer();
}
