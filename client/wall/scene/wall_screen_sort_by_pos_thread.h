#pragma once

#include "base/task_thread.h"

#include "wall_records.h"

#include <list>

// Writes new window numbers one window after the other; a refused edit is skipped unreported.
class WallScreenSortByPosThread : public TaskThread
{
    Q_OBJECT

public:
    WallScreenSortByPosThread(WALL_ID wallId, const std::list<CVideoWallSceneWndBean>& wnds);

    int DoTask() override;

signals:
    // The record is the receiver's to delete.
    void edit_finished(CVideoWallSceneWndInfo* info);

private:
    WALL_ID m_wallId;
    std::list<CVideoWallSceneWndBean> m_wnds;
};
