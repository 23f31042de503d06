/*
 * A one-pane task. It fills a result record and starts live play unless the mode is 2. The pane
 * reads resultInfo once the task has finished.
 */
#include "wall/scene/wall_drop_play_thread.h"

#include "service_manager.h"

WallDropPlayThread::WallDropPlayThread(const CVideoWallLiveParam& param, int mode)
    : m_param(param)
    , m_nMode(mode)
{
}

int WallDropPlayThread::DoTask()
{
    // Channel, stream and pane index are copied whatever the outcome.
    m_result.chnId = m_param.chnId;
    m_result.stream = m_param.stream;
    m_result.paneIndex = m_param.paneIndex;
    // The alarm wall-task dialog only records what the pane is to play.
    if (m_nMode != 2) {
        const int rc = CServiceManager::GetInstance()->VideoWallRealPlay(m_param);
        // On failure the pane is idle and the service code is returned; chnType stays unset.
        if (rc != 0) {
            m_result.playState = WALL_PANE_IDLE;
            return rc;
        }
    }
    // Mode 2 arrives here without playing and is still marked live.
    m_result.playState = WALL_PANE_LIVE;
    m_result.chnType = m_param.chnType;
    return 0;
}
