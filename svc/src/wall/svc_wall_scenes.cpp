// Video walls: saved scenes, the switch to a saved scene and the wall-wide sequence state.
// The current scene's rows have scene id 0; a saved scene keeps copies under its own id.
#include "service_manager.h"

#include "core/dispatcher.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "wall/wall_rows.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>
#include <vector>

using namespace omnilo::svc;

namespace {

// Columns copied verbatim when an LED row is duplicated. id, wall_id and scene_id are set
// separately by sceneOpCopy.
const char kSceneLedColumns[] =
    "enable, save_flag, x1, y1, x2, y2, back_color, transparency, font, font_size,"
    " font_color, spacing, h_align, v_align, move_mode, move_speed, text, auto_size";

// Fields of the video_wall row that the scene operations need. found tells a missing wall apart
// from a wall with default values.
struct SceneWallRow
{
    bool found = false;
    int kind = 0;
    DEV_ID decoderId = 0;
    // Id of the saved scene last saved or switched to. It is reset to 0 when that scene is
    // deleted.
    long long curScene = 0;
    int groupRunning = 0; // 1 running, 2 paused
};

// 0 with the wall's row, 8 for an unknown wall, or a read failure.
int sceneOpReadWall(Store& store, WALL_ID wallId, SceneWallRow& row)
{
    if (!SelectRows(store,
                    QStringLiteral("SELECT kind, cur_scene, group_seq_running, dev_id"
                                   " FROM video_wall WHERE id = ?"),
                    {wallId},
                    [&row](const QSqlQuery& q) {
                        row.found = true;
                        row.kind = q.value(0).toInt();
                        row.curScene = q.value(1).toLongLong();
                        row.groupRunning = q.value(2).toInt();
                        row.decoderId = q.value(3).toLongLong();
                    }))
        return SVC_ERR_DB_OPERATE;
    return row.found ? 0 : SVC_ERR_NOT_FOUND;
}

// Lists the scenes of one wall, ordered by id. condition is appended after "wall_id = ?", so binds
// must start with the wall id and then follow the condition's placeholders. The result replaces
// scenes only on success, so a failed read leaves the caller's list as it was.
int sceneOpSelect(Store& store,
                  const QString& condition,
                  const QVariantList& binds,
                  std::list<CVideoWallSceneInfo>& scenes)
{
    std::list<CVideoWallSceneInfo> found;
    if (!SelectRows(store,
                    QStringLiteral("SELECT id, wall_id, name, remarks FROM video_wall_scene"
                                   " WHERE wall_id = ?") +
                        condition + QStringLiteral(" ORDER BY id"),
                    binds,
                    [&found](const QSqlQuery& q) {
                        CVideoWallSceneInfo s;
                        s.sceneId = q.value(0).toLongLong();
                        s.wallId = q.value(1).toLongLong();
                        // Name and remarks are handed out as UTF-8 bytes in std::string.
                        s.name = q.value(2).toString().toUtf8().toStdString();
                        s.remarks = q.value(3).toString().toUtf8().toStdString();
                        found.push_back(s);
                    }))
        return SVC_ERR_DB_OPERATE;
    scenes.swap(found);
    return 0;
}

// 0 with the wall's scene, 8 when the wall has no such scene, or a read failure.
int sceneOpFind(Store& store, WALL_ID wallId, COMMON_ID sceneId, CVideoWallSceneInfo& scene)
{
    // Reuses sceneOpSelect with an id condition. A scene of another wall counts as not found.
    std::list<CVideoWallSceneInfo> found;
    if (const int rc = sceneOpSelect(store, QStringLiteral(" AND id = ?"), {wallId, sceneId}, found))
        return rc;
    if (found.empty())
        return SVC_ERR_NOT_FOUND;
    scene = found.front();
    return 0;
}

// Whether another scene of the wall carries the name, compared byte for byte.
int sceneOpNameTaken(Store& store, WALL_ID wallId, const std::string& name, COMMON_ID exceptId,
                     bool& taken)
{
    // Casting both sides to BLOB compares raw bytes, so no column collation can make two different
    // names equal. Add passes -1 as exceptId; since new ids start at 1, no scene is excluded then.
    taken = false;
    if (!SelectRows(store,
                    QStringLiteral("SELECT COUNT(*) FROM video_wall_scene WHERE wall_id = ?"
                                   " AND CAST(name AS BLOB) = CAST(? AS BLOB) AND id <> ?"),
                    {wallId, QString::fromUtf8(name.c_str()), exceptId},
                    [&taken](const QSqlQuery& q) { taken = q.value(0).toInt() > 0; }))
        return SVC_ERR_DB_OPERATE;
    return 0;
}

// Posts a list-changed event on the wall event group with the wall id in lParam1. Subscribers get
// no scene id, only the fact that the wall's list changed.
void sceneOpRaiseList(Dispatcher& dispatcher, WALL_ID wallId)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_WALL_SCENE_LIST_CHANGED;
    event->lParam1 = wallId;
    dispatcher.post(EVT_GROUP_WALL, event);
}

// Deletes the panes, windows and LEDs of one scene of the wall; scene id 0 clears the current
// scene. It stops at the first failed delete and returns false, leaving the caller to fail its
// transaction.
bool sceneOpClear(QSqlQuery& q, WALL_ID wallId, long long sceneId)
{
    for (const char* table : {"video_wall_pane", "video_wall_wnd", "video_wall_led"}) {
        if (!RunStatement(q,
                          QStringLiteral("DELETE FROM %1 WHERE wall_id = ? AND scene_id = ?")
                              .arg(QLatin1String(table)),
                          {wallId, sceneId}))
            return false;
    }
    return true;
}

// Copies the windows, panes and LEDs of one scene of the wall into another, whose rows were
// cleared. Windows are numbered after firstWndId; LEDs get the site's next ids.
bool sceneOpCopy(Store& store, QSqlQuery& q, WALL_ID wallId, long long from, long long to,
                 int firstWndId)
{
    // All source ids are collected before any insert, so rows written during the copy are never
    // read back as sources. Reads use the store, and writes go through the transaction's query.
    std::vector<int> wnds;
    std::vector<long long> leds;
    if (!SelectRows(store,
                    QStringLiteral("SELECT wnd_id FROM video_wall_wnd WHERE wall_id = ?"
                                   " AND scene_id = ? ORDER BY wnd_id"),
                    {wallId, from},
                    [&wnds](const QSqlQuery& r) { wnds.push_back(r.value(0).toInt()); }) ||
        !SelectRows(store,
                    QStringLiteral("SELECT id FROM video_wall_led WHERE wall_id = ?"
                                   " AND scene_id = ? ORDER BY id"),
                    {wallId, from},
                    [&leds](const QSqlQuery& r) { leds.push_back(r.value(0).toLongLong()); }))
        return false;
    // Windows are renumbered in ascending id order. Source windows 3, 7 and 9 with firstWndId 12
    // become 12, 13 and 14, and each window's panes follow it under the new id.
    int nextWnd = firstWndId;
    for (int wnd : wnds) {
        const int newWnd = nextWnd++;
        // These inserts list no target columns, so the selected values must follow the table's
        // column order, with the target scene and new window id in the second and third places.
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO video_wall_wnd SELECT wall_id, ?, ?, marker,"
                                         " wnd_no, locked, name, layout, layer, x1, y1, x2, y2,"
                                         " output, full_screen, seq_id, seq_paused"
                                         " FROM video_wall_wnd WHERE wall_id = ? AND scene_id = ?"
                                         " AND wnd_id = ?"),
                          {to, newWnd, wallId, from, wnd}) ||
            !RunStatement(q,
                          QStringLiteral("INSERT INTO video_wall_pane SELECT wall_id, ?, ?,"
                                         " pane_idx, chn_id, chn_type, stream, state, task_id,"
                                         " preset FROM video_wall_pane WHERE wall_id = ?"
                                         " AND scene_id = ? AND wnd_id = ?"),
                          {to, newWnd, wallId, from, wnd}))
            return false;
    }
    // Each LED copy takes the table-wide largest id plus one, computed anew for every insert. Ids
    // therefore stay unique across all walls and scenes.
    for (long long led : leds) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO video_wall_led(id, wall_id, scene_id, %1)"
                                         " SELECT (SELECT MAX(id) FROM video_wall_led) + 1,"
                                         " wall_id, ?, %1 FROM video_wall_led WHERE id = ?")
                              .arg(QLatin1String(kSceneLedColumns)),
                          {to, led}))
            return false;
    }
    return true;
}

} // namespace

// Reports the saved scene marked as current. If cur_scene matches none of the wall's scenes (for
// example 0), it still returns 0, with only wallId set in the result.
int CServiceManager::VideoWallGetCurSceneInfo(WALL_ID wallId, CVideoWallSceneInfo& scene)
{
    SVC_ENTER("VideoWallGetCurSceneInfo", wallId);
    Store& store = m_core->store();
    SceneWallRow wall;
    if (const int rc = sceneOpReadWall(store, wallId, wall))
        return rc;
    CVideoWallSceneInfo found;
    found.wallId = wallId;
    std::list<CVideoWallSceneInfo> saved;
    if (const int rc = sceneOpSelect(store, QStringLiteral(" AND id = ?"),
                                     {wallId, wall.curScene}, saved))
        return rc;
    if (!saved.empty())
        found = saved.front();
    scene = found;
    return 0;
}

int CServiceManager::VideoWallGetSceneList(WALL_ID wallId, std::list<CVideoWallSceneInfo>& scenes)
{
    SVC_ENTER("VideoWallGetSceneList", wallId);
    scenes.clear();
    // -1 is answered with an empty list and success, without looking for a wall.
    if (wallId == -1)
        return 0;
    SceneWallRow wall;
    if (const int rc = sceneOpReadWall(m_core->store(), wallId, wall))
        return rc;
    return sceneOpSelect(m_core->store(), QString(), {wallId}, scenes);
}

int CServiceManager::VideoWallGetSceneInfo(WALL_ID wallId,
                                           COMMON_ID sceneId,
                                           CVideoWallSceneInfo& scene)
{
    SVC_ENTER("VideoWallGetSceneInfo", wallId, sceneId);
    return sceneOpFind(m_core->store(), wallId, sceneId, scene);
}

// Creates an empty saved scene, which holds no windows until VideoWallSaveScene fills it. The
// wall's scene count must stay under maxSceneNum, so with maxSceneNum 8 an eighth scene is
// accepted and a ninth is refused. The name must be non-empty and unique on the wall byte for
// byte.
int CServiceManager::VideoWallAddScene(WALL_ID wallId, CVideoWallSceneInfo& scene)
{
    SVC_ENTER("VideoWallAddScene", wallId, scene.name);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    if (scene.name.empty())
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    SceneWallRow row;
    if (const int rc = sceneOpReadWall(store, wallId, row))
        return rc;
    CVideoWallInfo wall;
    wall.wallId = wallId;
    wall.kind = row.kind;
    wall.decoderId = row.decoderId;
    CADUCapability cap;
    if (!ReadWallCap(store, WallCapKeyOf(wall), wall.kind, cap))
        return SVC_ERR_DB_OPERATE;
    std::list<CVideoWallSceneInfo> scenes;
    if (const int rc = sceneOpSelect(store, QString(), {wallId}, scenes))
        return rc;
    if (static_cast<int>(scenes.size()) >= cap.maxSceneNum)
        return SVC_ERR_SCENE_LIMIT;
    bool taken = false;
    if (const int rc = sceneOpNameTaken(store, wallId, scene.name, -1, taken))
        return rc;
    if (taken)
        return SVC_ERR_NAME_EXISTS;
    long long newId = 0;
    // The new id is the table-wide largest plus one, read inside the same transaction as the
    // insert; scene ids are not numbered per wall.
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        if (!SelectRows(store,
                        QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM video_wall_scene"),
                        {},
                        [&newId](const QSqlQuery& r) { newId = r.value(0).toLongLong(); }) ||
            !RunStatement(q,
                          QStringLiteral("INSERT INTO video_wall_scene(id, wall_id, name, remarks)"
                                         " VALUES(?, ?, ?, ?)"),
                          {newId, wallId, QString::fromUtf8(scene.name.c_str()),
                           QString::fromUtf8(scene.remarks.c_str())}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
    if (rc)
        return rc;
    // cur_scene is not changed, so the new scene does not become current.
    scene.sceneId = newId;
    scene.wallId = wallId;
    sceneOpRaiseList(m_core->dispatcher(), wallId);
    return 0;
}

// Overwrites a saved scene with the current scene's windows, panes and LEDs and marks it current.
// The current scene's own rows and window ids are left as they are.
int CServiceManager::VideoWallSaveScene(WALL_ID wallId, COMMON_ID sceneId)
{
    SVC_ENTER("VideoWallSaveScene", wallId, sceneId);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    CVideoWallSceneInfo target;
    if (const int rc = sceneOpFind(store, wallId, sceneId, target))
        return rc;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        // The old rows are cleared before copying. Copied windows are renumbered from 1 inside the
        // saved scene, so three current windows 5, 6 and 8 are stored as 1, 2 and 3.
        if (!sceneOpClear(q, wallId, sceneId) || !sceneOpCopy(store, q, wallId, 0, sceneId, 1) ||
            !RunStatement(q, QStringLiteral("UPDATE video_wall SET cur_scene = ? WHERE id = ?"),
                          {sceneId, wallId}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
    if (rc)
        return rc;
    sceneOpRaiseList(m_core->dispatcher(), wallId);
    return 0;
}

// Rewrites name and remarks together, so empty remarks in scene clear the stored ones. Excluding
// the scene's own id lets it keep its current name.
int CServiceManager::VideoWallEditSceneName(WALL_ID wallId, const CVideoWallSceneInfo& scene)
{
    SVC_ENTER("VideoWallEditSceneName", wallId, scene.sceneId, scene.name);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    if (scene.name.empty())
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    CVideoWallSceneInfo stored;
    if (const int rc = sceneOpFind(store, wallId, scene.sceneId, stored))
        return rc;
    bool taken = false;
    if (const int rc = sceneOpNameTaken(store, wallId, scene.name, scene.sceneId, taken))
        return rc;
    if (taken)
        return SVC_ERR_NAME_EXISTS;
    if (const int rc = WriteInTransaction(store, [&](QSqlQuery& q) {
            return RunStatement(q,
                                QStringLiteral("UPDATE video_wall_scene SET name = ?, remarks = ?"
                                               " WHERE id = ? AND wall_id = ?"),
                                {QString::fromUtf8(scene.name.c_str()),
                                 QString::fromUtf8(scene.remarks.c_str()), scene.sceneId,
                                 wallId});
        }))
        return rc;
    sceneOpRaiseList(m_core->dispatcher(), wallId);
    return 0;
}

// Deletes the listed scenes in one transaction and reports a result for each item. An id the wall
// does not have gets SVC_ERR_NOT_FOUND and the loop goes on. Any other failure aborts the whole
// call and leaves the caller's list unchanged.
int CServiceManager::VideoWallDelScene(WALL_ID wallId, std::list<CBatchTaskResult>& scenes)
{
    SVC_ENTER("VideoWallDelScene", wallId, int(scenes.size()));
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    SceneWallRow wall;
    if (const int rc = sceneOpReadWall(store, wallId, wall))
        return rc;
    // Results are written into a copy and swapped back only after the transaction succeeded.
    std::list<CBatchTaskResult> results = scenes;
    bool deleted = false;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        for (CBatchTaskResult& item : results) {
            CVideoWallSceneInfo found;
            const int findRc = sceneOpFind(store, wallId, item.m_llId, found);
            if (findRc == SVC_ERR_NOT_FOUND) {
                item.m_nResult = findRc;
                continue;
            }
            if (findRc)
                return findRc;
            // Besides its rows and its scene record, a deleted scene also drops its mark as
            // current, but only where it was the current one.
            if (!sceneOpClear(q, wallId, item.m_llId) ||
                !RunStatement(q, QStringLiteral("DELETE FROM video_wall_scene WHERE id = ?"),
                              {item.m_llId}) ||
                !RunStatement(q,
                              QStringLiteral("UPDATE video_wall SET cur_scene = 0 WHERE id = ?"
                                             " AND cur_scene = ?"),
                              {wallId, item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            item.m_nResult = 0;
            deleted = true;
        }
        return 0;
    });
    if (rc)
        return rc;
    scenes.swap(results);
    // The list event is raised only if at least one scene was actually deleted.
    if (deleted)
        sceneOpRaiseList(m_core->dispatcher(), wallId);
    return 0;
}

// Replaces the current scene with a copy of a saved scene and marks that scene current. It is
// refused with SVC_ERR_GROUP_PATROL while a group sequence is running or paused.
int CServiceManager::VideoWallEnableScene(WALL_ID wallId, COMMON_ID sceneId)
{
    SVC_ENTER("VideoWallEnableScene", wallId, sceneId);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    SceneWallRow wall;
    if (const int rc = sceneOpReadWall(store, wallId, wall))
        return rc;
    CVideoWallSceneInfo target;
    if (const int rc = sceneOpFind(store, wallId, sceneId, target))
        return rc;
    if (wall.groupRunning)
        return SVC_ERR_GROUP_PATROL;
    // New window ids after every id the wall's scenes used, so that no late event of an old
    // window reaches a new one.
    int firstWnd = 1;
    // The maximum covers every scene of the wall, saved ones included. With current windows 1 to 4
    // and a saved scene holding 1 to 3, firstWnd is 5 and the switched-in windows become 5, 6 and
    // 7.
    if (!SelectRows(store,
                    QStringLiteral("SELECT COALESCE(MAX(wnd_id), 0) + 1 FROM video_wall_wnd"
                                   " WHERE wall_id = ?"),
                    {wallId},
                    [&firstWnd](const QSqlQuery& r) { firstWnd = r.value(0).toInt(); }))
        return SVC_ERR_DB_OPERATE;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        if (!sceneOpClear(q, wallId, 0) || !sceneOpCopy(store, q, wallId, sceneId, 0, firstWnd) ||
            !RunStatement(q, QStringLiteral("UPDATE video_wall SET cur_scene = ? WHERE id = ?"),
                          {sceneId, wallId}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
    if (rc)
        return rc;
    // EVT_WALL_SCENE_SWITCHED is raised only after the copy and the cur_scene update committed.
    RaiseWallItemsChanged(m_core->dispatcher(), EVT_WALL_SCENE_SWITCHED, wallId, WALL_OP_MODIFIED,
                          {wallId});
    return 0;
}

// running is 1 for both running and paused states, while status is 1 only when running. A stored
// value of 2 gives running 1 and status 0.
int CServiceManager::GetPatrolStatus(WALL_ID wallId, int& running, int& status)
{
    SVC_ENTER("GetPatrolStatus", wallId);
    SceneWallRow wall;
    if (const int rc = sceneOpReadWall(m_core->store(), wallId, wall))
        return rc;
    running = wall.groupRunning ? 1 : 0;
    status = wall.groupRunning == 1 ? 1 : 0;
    return 0;
}

// Counts walls of the decoder card kind. A failed read also yields 0, indistinguishable from
// having no such walls.
int CServiceManager::GetCardVideoWallCount()
{
    SVC_ENTER("GetCardVideoWallCount");
    int count = 0;
    const bool ok = SelectRows(m_core->store(),
                               QStringLiteral("SELECT COUNT(*) FROM video_wall WHERE kind = ?"),
                               {int(WALL_KIND_DECARD)},
                               [&count](const QSqlQuery& q) { count = q.value(0).toInt(); });
    return ok ? count : 0;
}
