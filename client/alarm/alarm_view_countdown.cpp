/*
 * Counting logic for the alarm view's panes, with no timer of its own.
 */
#include "alarm/alarm_view_countdown.h"

void AlarmViewCountdown::start(const QList<int>& playTimes)
{
    m_playTimes = playTimes;
    m_longest = -1;
    for (int t : playTimes)
        m_longest = qMax(m_longest, t);
    m_elapsed = 0;
}

// Example: with play times {3, 5, 3}, tick 3 returns panes 0 and 2, and tick 5 returns pane 1 and
// sets finished.
QList<int> AlarmViewCountdown::tick(bool& finished)
{
    ++m_elapsed;
    QList<int> stop;
    for (int pane = 0; pane < m_playTimes.size(); ++pane) {
        if (m_playTimes.at(pane) == m_elapsed)
            stop << pane;
    }
    finished = m_elapsed == m_longest;
    if (finished)
        m_elapsed = 0;
    return stop;
}
