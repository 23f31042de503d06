#pragma once

#include "base/task_thread.h"

#include "wall_records.h"

// Starts a pane's live decoding on the wall off the UI thread; the pane reads the result
// record when the task has finished.
class WallDropPlayThread : public TaskThread
{
    Q_OBJECT

public:
    WallDropPlayThread(const CVideoWallLiveParam& param, int mode);

    int DoTask() override;
    const CVideoWallSceneSubWndInfo& resultInfo() const { return m_result; }

private:
    CVideoWallLiveParam m_param;
    CVideoWallSceneSubWndInfo m_result;
    int m_nMode;
};
