// Video walls: windows of the current scene opened, edited and stacked one at a time, and the
// sequence that runs over a whole scene.
#include "service_manager.h"

#include "common_util.h"
#include "core/dispatcher.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "wall/wall_rows.h"

#include <QSqlQuery>
#include <QVariant>

#include <vector>

using namespace omnilo::svc;

namespace {

// A stored window as far as the fit of others matters.
struct SceneWndFit
{
    // Identifies the stored window; CheckSceneWndsFit fills it but only layout and area are read
    // afterwards.
    int wndId = 0;
    // View layout code, turned into a pane count by CCommonUtil::GetWndCountByViewLayout for the
    // pane limit of DX walls.
    int layout = 0;
    QRect area;
};

// Two windows overlap when more than an edge is shared.
bool sceneWndsOverlap(const QRect& a, const QRect& b)
{
    // Shrinks a by one unit on each side, so a rectangle that only touches a's border does not
    // count. With a = (0,0)-(10,10) and b = (10,0)-(20,10), inner is (1,1)-(9,9), b starts at x
    // 10, and the result is false.
    const QRect inner(QPoint(a.left() + 1, a.top() + 1), QPoint(a.right() - 1, a.bottom() - 1));
    return inner.intersects(b);
}

// Looks only at the current scene (scene_id 0). ok reports whether the query ran, so false with ok
// true means no such window, and false with ok false means a read failure; callers map these to
// SVC_ERR_NOT_FOUND and SVC_ERR_DB_OPERATE.
bool sceneWndExists(Store& store, WALL_ID wallId, int wndId, bool& ok)
{
    bool found = false;
    ok = SelectRows(store,
                    QStringLiteral("SELECT 1 FROM video_wall_wnd WHERE wall_id = ? AND scene_id = 0"
                                   " AND wnd_id = ?"),
                    {wallId, wndId}, [&found](const QSqlQuery&) { found = true; });
    return found;
}

// Checks that the current-scene window exists, then runs one caller-supplied statement in a
// transaction. binds must match the statement's placeholders in order; wallId and wndId are used
// only for the check and the event.
int sceneWndUpdate(SvcCore& core, WALL_ID wallId, int wndId, const QString& sql,
                   const QVariantList& binds)
{
    bool ok = false;
    if (!sceneWndExists(core.store(), wallId, wndId, ok))
        return ok ? SVC_ERR_NOT_FOUND : SVC_ERR_DB_OPERATE;
    const int rc = InTransaction(core.store(), [&](QSqlQuery& q) {
        return RunStatement(q, sql, binds) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    // EVT_WALL_WND_CHANGED is raised only after the statement succeeded, with the window id as the
    // changed item.
    if (rc == 0)
        RaiseWallItemsChanged(core.dispatcher(), EVT_WALL_WND_CHANGED, wallId, WALL_OP_MODIFIED,
                              {wndId});
    return rc;
}

// The wall's current scene id (its group id), whether it holds windows, and its state.
struct SceneGroupRow
{
    // Holds cur_scene: the current scene's id also serves as its group id.
    long long groupId = 0;
    // group_seq_running as stored; elsewhere 0 means stopped, 1 running and 2 paused.
    int running = 0;
    // Count of rows in the current scene (scene_id 0), not of the saved scene.
    int wnds = 0;
};

// A single query reads the wall row and counts its current windows. wallId is bound twice, first
// for the subquery and then for the outer WHERE. With no wall row the callback never runs and the
// result is SVC_ERR_NOT_FOUND.
int sceneGroupRead(Store& store, WALL_ID wallId, SceneGroupRow& row)
{
    bool found = false;
    if (!SelectRows(store,
                    QStringLiteral("SELECT cur_scene, group_seq_running, (SELECT COUNT(*) FROM"
                                   " video_wall_wnd WHERE wall_id = ? AND scene_id = 0)"
                                   " FROM video_wall WHERE id = ?"),
                    {wallId, wallId}, [&](const QSqlQuery& q) {
                        found = true;
                        row.groupId = q.value(0).toLongLong();
                        row.running = q.value(1).toInt();
                        row.wnds = q.value(2).toInt();
                    }))
        return SVC_ERR_DB_OPERATE;
    return found ? 0 : SVC_ERR_NOT_FOUND;
}

// Stores the sequence state and sequence id together in one transaction. On success it raises
// EVT_WALL_SCENE_SWITCHED with the wall itself as the item.
int sceneGroupWrite(SvcCore& core, WALL_ID wallId, int running, long long seqId)
{
    const int rc = InTransaction(core.store(), [&](QSqlQuery& q) {
        return RunStatement(q,
                            QStringLiteral("UPDATE video_wall SET group_seq_running = ?,"
                                           " group_seq_id = ? WHERE id = ?"),
                            {running, seqId, wallId})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    if (rc == 0)
        RaiseWallItemsChanged(core.dispatcher(), EVT_WALL_SCENE_SWITCHED, wallId, WALL_OP_MODIFIED,
                              {wallId});
    return rc;
}

// The scene addressed as a group: it must be the wall's current one and hold windows.
int sceneGroupCheck(Store& store, WALL_ID wallId, long long groupId, SceneGroupRow& row)
{
    // Read errors and an unknown wall pass straight through.
    if (const int rc = sceneGroupRead(store, wallId, row))
        return rc;
    // Only the scene that is current on the wall can be addressed as a group.
    if (row.groupId != groupId)
        return SVC_ERR_NOT_FOUND;
    return row.wnds == 0 ? SVC_ERR_WALL_NO_WNDS : 0;
}

} // namespace

namespace omnilo::svc {

// Checks whether the proposed windows in wnds can join the current scene. Stored windows are read
// without exceptWnd, so an edited window is not checked against its own old area. Returns 0 if
// they fit, SVC_ERR_WALL_WND_LIMIT if they do not, or a lookup error.
int CheckSceneWndsFit(Store& store,
                      WALL_ID wallId,
                      const std::list<CVideoWallSceneWndInfo>& wnds,
                      int exceptWnd)
{
    // Stays -1 when no wall row matched, which the check below turns into SVC_ERR_NOT_FOUND.
    int kind = -1;
    CVideoWallInfo wall;
    if (!SelectRows(store, QStringLiteral("SELECT kind, dev_id FROM video_wall WHERE id = ?"),
                    {wallId}, [&](const QSqlQuery& q) {
                        kind = q.value(0).toInt();
                        wall.decoderId = q.value(1).toLongLong();
                    }))
        return SVC_ERR_DB_OPERATE;
    if (kind < 0)
        return SVC_ERR_NOT_FOUND;
    wall.wallId = wallId;
    wall.kind = kind;
    CADUCapability cap;
    // The capability record is looked up through the wall's kind and decoder id, so both must be
    // set on wall first.
    if (!ReadWallCap(store, WallCapKeyOf(wall), kind, cap))
        return SVC_ERR_DB_OPERATE;
    std::vector<SceneWndFit> all;
    if (!SelectRows(store,
                    QStringLiteral("SELECT wnd_id, layout, x1, y1, x2, y2 FROM video_wall_wnd"
                                   " WHERE wall_id = ? AND scene_id = 0 AND wnd_id <> ?"),
                    {wallId, exceptWnd}, [&all](const QSqlQuery& q) {
                        all.push_back({q.value(0).toInt(), q.value(1).toInt(),
                                       QRect(QPoint(q.value(2).toInt(), q.value(3).toInt()),
                                             QPoint(q.value(4).toInt(), q.value(5).toInt()))});
                    }))
        return SVC_ERR_DB_OPERATE;
    // Indexes from here on hold the proposed windows; those before it are stored ones.
    const size_t stored = all.size();
    for (const CVideoWallSceneWndInfo& w : wnds)
        all.push_back({w.wndId, w.layout, w.area});
    // Only DX walls have a pane budget, and it covers stored and proposed windows together. With
    // stored panes totalling 12, a proposed window counting 9 and maxPaneNum 16, the total is 21
    // and the call fails.
    if (kind == WALL_KIND_DX) {
        int panes = 0;
        for (const SceneWndFit& w : all)
            panes += CCommonUtil::GetWndCountByViewLayout(w.layout);
        if (panes > cap.maxPaneNum)
            return SVC_ERR_WALL_WND_LIMIT;
    }
    // When the capability allows overlap, the geometry is not checked at all.
    if (cap.overlap)
        return 0;
    // Each proposed window is tested against every stored window and every proposed window before
    // it. Stored windows are never tested against each other.
    for (size_t i = stored; i < all.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (sceneWndsOverlap(all[i].area, all[j].area))
                return SVC_ERR_WALL_WND_LIMIT;
        }
    }
    return 0;
}

// Starts a sequence over the current scene. The scene must be current and hold windows, and seqId
// must name a patrol row. It then stores state 1 together with seqId.
int WallGroupSeqStart(SvcCore& core, WALL_ID wallId, long long groupId, long long seqId)
{
    SceneGroupRow row;
    if (const int rc = sceneGroupCheck(core.store(), wallId, groupId, row))
        return rc;
    bool found = false;
    if (!SelectRows(core.store(), QStringLiteral("SELECT id FROM patrol WHERE id = ?"), {seqId},
                    [&found](const QSqlQuery&) { found = true; }))
        return SVC_ERR_DB_OPERATE;
    if (!found)
        return SVC_ERR_NOT_FOUND;
    return sceneGroupWrite(core, wallId, 1, seqId);
}

// Acts only while a sequence is running or paused. A negative action stops it (state 0, sequence
// id 0), a positive one pauses it (2) and 0 resumes it (1), keeping the stored sequence id.
int WallGroupSeqControl(SvcCore& core, WALL_ID wallId, long long groupId, int action)
{
    SceneGroupRow row;
    if (const int rc = sceneGroupCheck(core.store(), wallId, groupId, row))
        return rc;
    if (row.running == 0)
        return SVC_ERR_INVALID_PARAM;
    long long seqId = 0;
    // On stop the id is not read, so the 0 above is what gets written to group_seq_id.
    if (action >= 0 &&
        !SelectRows(core.store(), QStringLiteral("SELECT group_seq_id FROM video_wall WHERE id = ?"),
                    {wallId}, [&seqId](const QSqlQuery& q) { seqId = q.value(0).toLongLong(); }))
        return SVC_ERR_DB_OPERATE;
    const int running = action < 0 ? 0 : (action > 0 ? 2 : 1);
    return sceneGroupWrite(core, wallId, running, seqId);
}

} // namespace omnilo::svc

// Adds one window through the list-based AddSceneWndRows. The id it assigns is copied back into
// wnd only on success.
int CServiceManager::VideoWallAddSceneWnd(WALL_ID wallId, CVideoWallSceneWndInfo& wnd)
{
    SVC_ENTER("VideoWallAddSceneWnd", wallId, wnd.wndNo, wnd.area.left(), wnd.area.top(),
              wnd.area.right(), wnd.area.bottom());
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // Works on a copy so wnd keeps its input values if the add fails.
    std::list<CVideoWallSceneWndInfo> one{wnd};
    const int rc = AddSceneWndRows(*m_core, wallId, one);
    if (rc == 0)
        wnd.wndId = one.front().wndId;
    return rc;
}

int CServiceManager::VideoWallEditSceneWnd(WALL_ID wallId, const CVideoWallSceneWndInfo& wnd)
{
    SVC_ENTER("VideoWallEditSceneWnd", wallId, wnd.wndId, wnd.wndNo, wnd.area.left(),
              wnd.area.top(), wnd.area.right(), wnd.area.bottom());
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // The existence check comes before the fit check, so a missing window reports
    // SVC_ERR_NOT_FOUND and not a fit error.
    bool ok = false;
    if (!sceneWndExists(m_core->store(), wallId, wnd.wndId, ok))
        return ok ? SVC_ERR_NOT_FOUND : SVC_ERR_DB_OPERATE;
    // Passes the window's own id as exceptWnd, so its old stored area cannot clash with its new
    // one.
    if (const int rc = CheckSceneWndsFit(m_core->store(), wallId, {wnd}, wnd.wndId))
        return rc;
    return sceneWndUpdate(*m_core, wallId, wnd.wndId,
                          QStringLiteral("UPDATE video_wall_wnd SET wnd_no = ?, x1 = ?, y1 = ?,"
                                         " x2 = ?, y2 = ?, output = ? WHERE wall_id = ? AND"
                                         " scene_id = 0 AND wnd_id = ?"),
                          {wnd.wndNo, wnd.area.left(), wnd.area.top(), wnd.area.right(),
                           wnd.area.bottom(), wnd.output, wallId, wnd.wndId});
}

// No range check is made on layer. sceneWndUpdate rejects an unknown window and raises
// EVT_WALL_WND_CHANGED after writing.
int CServiceManager::VideoWallSetLayer(WALL_ID wallId, int wndId, int layer)
{
    SVC_ENTER("VideoWallSetLayer", wallId, wndId, layer);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    return sceneWndUpdate(*m_core, wallId, wndId,
                          QStringLiteral("UPDATE video_wall_wnd SET layer = ? WHERE wall_id = ?"
                                         " AND scene_id = 0 AND wnd_id = ?"),
                          {layer, wallId, wndId});
}

// Checks that groupId is the wall's current scene and holds windows, then raises
// EVT_WALL_SCENE_SWITCHED. No stored row is written here.
int CServiceManager::VideoWallSetGroupPatrolStatus(WALL_ID wallId, long long groupId, int on)
{
    SVC_ENTER("VideoWallSetGroupPatrolStatus", wallId, groupId, on);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    SceneGroupRow row;
    if (const int rc = sceneGroupCheck(m_core->store(), wallId, groupId, row))
        return rc;
    RaiseWallItemsChanged(m_core->dispatcher(), EVT_WALL_SCENE_SWITCHED, wallId, WALL_OP_MODIFIED,
                          {wallId});
    return 0;
}
