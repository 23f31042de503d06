/*
 * Sends each window record to the service as an edit of the wall, in list order, and emits a heap
 * copy of every record whose edit returns 0.
 */
#include "wall/scene/wall_screen_sort_by_pos_thread.h"

#include "service_manager.h"

WallScreenSortByPosThread::WallScreenSortByPosThread(WALL_ID wallId,
                                                     const std::list<CVideoWallSceneWndBean>& wnds)
    : m_wallId(wallId)
    , m_wnds(wnds)
{
}

int WallScreenSortByPosThread::DoTask()
{
    for (const CVideoWallSceneWndBean& w : m_wnds) {
        CVideoWallSceneWndInfo info = w;
        if (CServiceManager::GetInstance()->VideoWallEditSceneWnd(m_wallId, info) == 0)
            emit edit_finished(new CVideoWallSceneWndInfo(info));
    }
    return 0;
}
