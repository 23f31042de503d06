#pragma once

#include "base/task_thread.h"

#include "wall_records.h"

#include <QList>

// Starts decoding on a list of panes one after the other, reporting each pane's new record.
class WallBatchPlayThread : public TaskThread
{
    Q_OBJECT

public:
    explicit WallBatchPlayThread(const QList<CVideoWallLiveParam>& params);

    int DoTask() override;

signals:
    // The pane's record travels by value: a receiver that died drops it with the event.
    void play_finished(const CVideoWallSceneSubWndInfo& info, int wndId, int result);

private:
    QList<CVideoWallLiveParam> m_params;
};
