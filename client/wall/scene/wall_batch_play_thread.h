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
    // The record is the receiver's to delete.
    void play_finished(CVideoWallSceneSubWndInfo* info, int wndId, int result);

private:
    QList<CVideoWallLiveParam> m_params;
};
