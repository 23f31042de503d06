/*
 * A background task that walks the queued panes in order. For each pane it stops the current play,
 * starts live play and emits one record with the service's return code.
 */
#include "wall/scene/wall_batch_play_thread.h"

#include "service_manager.h"

WallBatchPlayThread::WallBatchPlayThread(const QList<CVideoWallLiveParam>& params)
    : m_params(params)
{
    // Registering the type lets the record travel through a queued signal to another thread.
    qRegisterMetaType<CVideoWallSceneSubWndInfo>();
}

int WallBatchPlayThread::DoTask()
{
    auto* svc = CServiceManager::GetInstance();
    for (CVideoWallLiveParam p : qAsConst(m_params)) {
        // The stop result is ignored; play is attempted regardless.
        svc->VideoWallStopPlay(p.wallId, p.wndId, p.paneIndex);
        CVideoWallSceneSubWndInfo info;
        info.paneIndex = p.paneIndex;
        info.chnId = p.chnId;
        info.stream = p.stream;
        const int rc = svc->VideoWallRealPlay(p);
        if (rc != 0) {
            // On failure chnType keeps its default; only a success records the channel type.
            info.playState = WALL_PANE_IDLE;
        } else {
            info.playState = WALL_PANE_LIVE;
            info.chnType = p.chnType;
        }
        emit play_finished(info, p.wndId, rc);
    }
    // The task always returns 0; per-pane failures reach receivers only through the result
    // argument.
    return 0;
}
