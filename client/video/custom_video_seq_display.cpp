/*
 * Cycles through the service's views of kind 1, emitting the current one for display. Start
 * reloads the views, begins the base run, shows index 0 and restarts the timer. Advance reloads
 * the views and moves the index with wraparound before the base class asks for the current view.
 */
#include "video/custom_video_seq_display.h"

#include "base/svc.h"
#include "base/sys_log.h"

CustomVideoSeqDisplay::CustomVideoSeqDisplay(QObject* parent)
    : ViewSeqBase(parent)
{
}

void CustomVideoSeqDisplay::LoadViews()
{
    m_views.clear();
    std::list<CViewBean> views;
    Svc()->ViewQueryElement(views, 1);
    for (const CViewBean& view : views) {
        if (view.kind == 1)
            m_views.insert(m_views.size(), view);
    }
}

void CustomVideoSeqDisplay::Start(int dwell)
{
    LoadViews();
    BeginRun(dwell);
    m_index = 0;
    OMNILO_LOG(2, QStringLiteral("Start  custom seq display "));
    EmitView();
    RestartTimer();
}

void CustomVideoSeqDisplay::Stop()
{
    OMNILO_LOG(2, QStringLiteral("Stop custom seq display"));
    m_views.clear();
    m_index = 0;
    EndRun();
}

bool CustomVideoSeqDisplay::Advance(int direction)
{
    LoadViews();
    const int count = m_views.size();
    if (count == 0)
        return false;
    // The index wraps both ways, e.g. count 3 going back from 0 gives 2.
    m_index = direction > 0 ? (m_index + 1) % count : (count + m_index - 1) % count;
    return true;
}

void CustomVideoSeqDisplay::EmitView()
{
    // With no view loaded an empty view is shown, which stops every pane.
    emit customseq_play_view(m_views.value(m_index));
}
