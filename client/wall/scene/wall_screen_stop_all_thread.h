#pragma once

#include "base/task_thread.h"

#include "wall_records.h"

#include <QList>

// Stops the decoding of panes, or the sequences of windows, one after the other; keeps the
// last failure for the one message the canvas shows.
class WallScreenStopAllThread : public TaskThread
{
    Q_OBJECT

public:
    explicit WallScreenStopAllThread(const QList<CVideoWallStopParam>& params);

    int DoTask() override;
    int lastError() const { return m_lastError; }

signals:
    void stop_play_finished(int wndId, int paneIndex);

private:
    QList<CVideoWallStopParam> m_params;
    int m_lastError = 0;
};
