#pragma once

#include <QObject>
#include <QTimer>

// What the two view sequences of a live grid share: a dwell timer on the UI thread, the
// running and paused states, and the step that re-reads the data, moves and shows.
class ViewSeqBase : public QObject
{
    Q_OBJECT
public:
    explicit ViewSeqBase(QObject* parent = nullptr);

    void Next() { Step(1); }
    void Prev() { Step(-1); }
    void PauseResume();

    bool IsRunning() const { return m_running; }
    bool IsPaused() const { return m_paused; }
    int Dwell() const { return m_dwell; }
    bool IsTimerActive() const { return m_timer.isActive(); }
    int TimerInterval() const { return m_timer.interval(); }

public slots:
    void OnTimeout() { Step(1); }

protected:
    // Marks the sequence running and unpaused with the dwell.
    void BeginRun(int dwell);
    // Marks the sequence stopped and stops the timer.
    void EndRun();
    void RestartTimer();

    // Re-reads the data and moves by one step in the direction; false when nothing moves.
    virtual bool Advance(int direction) = 0;
    virtual void EmitCurrent() = 0;

private:
    void Step(int direction);

    QTimer m_timer;
    int m_dwell = 5;
    bool m_paused = false;
    bool m_running = false;
};
