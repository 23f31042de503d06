#pragma once

#include "base/task_thread.h"

#include "svc_types.h"
#include "wall_records.h"

class WallVideoWall;

// Makes a saved scene the current scene of one wall on a worker thread.
class SwitchSceneThread : public TaskThread
{
    Q_OBJECT
public:
    // The tab's wall id is taken here, on the UI thread, so the worker reads no widget.
    SwitchSceneThread(COMMON_ID sceneId, WallVideoWall* wall);

    // 2 without a wall tab, else the library's result.
    int DoTask() override;

private:
    COMMON_ID m_sceneId;
    bool m_hasWall;
    WALL_ID m_wallId;
};
