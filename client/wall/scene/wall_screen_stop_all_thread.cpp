/*
 * Calls the service once per stop record in list order, stopping the window's sequence when its
 * flag is set and otherwise one pane's play. Successes are signalled; a failure only overwrites
 * the kept error code, and DoTask returns 0 either way.
 */
#include "wall/scene/wall_screen_stop_all_thread.h"

#include "service_manager.h"

WallScreenStopAllThread::WallScreenStopAllThread(const QList<CVideoWallStopParam>& params)
    : m_params(params)
{
}

int WallScreenStopAllThread::DoTask()
{
    auto* svc = CServiceManager::GetInstance();
    for (const CVideoWallStopParam& p : qAsConst(m_params)) {
        const int rc = p.seqFlag ? svc->VideoWallStopSeqDisplay(p.wallId, p.wndId, 0)
                                 : svc->VideoWallStopPlay(p.wallId, p.wndId, p.paneIndex);
        if (rc != 0)
            m_lastError = rc;
        else
            emit stop_play_finished(p.wndId, p.paneIndex);
    }
    return 0;
}
