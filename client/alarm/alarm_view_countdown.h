#pragma once

#include <QList>

// The play-time countdown of the alarm view's panes: one tick a second after each layout;
// a pane stops at the tick that equals its play time, and the count ends with the longest.
class AlarmViewCountdown
{
public:
    // A new layout: entry i is the play time of pane i, in seconds.
    void start(const QList<int>& playTimes);
    // Forgets the play times; the count itself keeps its value.
    void clearTimes() { m_playTimes.clear(); }

    // One tick: the panes to stop now, in ascending order. `finished` is set when the longest
    // play time is reached; the count then starts again from 0.
    QList<int> tick(bool& finished);

    int elapsed() const { return m_elapsed; }
    int longest() const { return m_longest; }
    const QList<int>& playTimes() const { return m_playTimes; }

private:
    QList<int> m_playTimes;
    int m_elapsed = 0;
    int m_longest = -1; // -1: nothing laid out
};
