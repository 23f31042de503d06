/*
 * Save hands a screen's layout and view to a queue keyed by screen, whose handler writes them to
 * the service; Flush drains what is pending.
 */
#include "video/screen_state_queue.h"

#include "base/svc.h"

ScreenStateQueue& ScreenStateQueue::Instance()
{
    static ScreenStateQueue queue;
    return queue;
}

ScreenStateQueue::ScreenStateQueue()
    : m_queue([](const int& screen, const State& state) {
        Svc()->SetLastScreenState(screen, state.layout, state.view);
    })
{
}

void ScreenStateQueue::Save(int screen, tagVideoLayout layout, long long view)
{
    m_queue.Post(screen, State{layout, view});
}

void ScreenStateQueue::Flush()
{
    m_queue.Flush();
}
