/*
 * Switches one wall to a saved scene on a worker thread: the constructor copies the wall id from
 * the tab, and DoTask asks the service manager to enable the scene.
 */
#include "wall/page/switch_scene_thread.h"

#include "wall/page/wall_video_wall.h"

#include "service_manager.h"

SwitchSceneThread::SwitchSceneThread(COMMON_ID sceneId, WallVideoWall* wall)
    : m_sceneId(sceneId)
    , m_hasWall(wall != nullptr)
    , m_wallId(wall ? wall->m_wallInfo.wallId : -1)
{
}

int SwitchSceneThread::DoTask()
{
    if (!m_hasWall)
        return 2;
    return CServiceManager::GetInstance()->VideoWallEnableScene(m_wallId, m_sceneId);
}
