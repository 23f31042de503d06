#pragma once

#include "base/latest_value_queue.h"
#include "service_manager.h"

// Stores each screen's last layout and view for the logged-in user off the UI thread: a
// layout switch no longer waits for the store. The state belongs to the user of the
// session, so whatever is pending is written before the session ends (Flush).
class ScreenStateQueue
{
public:
    struct State
    {
        tagVideoLayout layout = LAYOUT_4;
        long long view = -1;
    };

    static ScreenStateQueue& Instance();

    void Save(int screen, tagVideoLayout layout, long long view);
    // Stores what is pending before returning: before a logout, at exit and before a read.
    void Flush();

private:
    ScreenStateQueue();

    LatestValueQueue<int, State> m_queue;
};
