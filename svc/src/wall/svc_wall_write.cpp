// Video walls written: walls with their bindings, and the windows and LED text windows of
// their current scenes.
#include "service_manager.h"

#include "core/dispatcher.h"
#include "core/netkb_notice.h"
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

// Walls other than exceptId that carry the name.
bool wallWriteNameTaken(Store& store, const std::string& name, WALL_ID exceptId, bool& ok)
{
    int count = 0;
    // ok reports whether the query ran. The result is true only when a row was counted, so callers
    // test the result first and then ok to tell a taken name from a store failure.
    ok = SelectRows(store,
                    QStringLiteral("SELECT COUNT(*) FROM video_wall WHERE name = ? AND id <> ?"),
                    {QString::fromStdString(name), exceptId},
                    [&count](const QSqlQuery& q) { count = q.value(0).toInt(); });
    return count > 0;
}

bool wallWriteExists(Store& store, WALL_ID wallId, bool& ok)
{
    int count = 0;
    // Same pattern as the name check: false with ok false is a store failure, and false with ok
    // true is an unknown id.
    ok = SelectRows(store,
                    QStringLiteral("SELECT COUNT(*) FROM video_wall WHERE id = ?"),
                    {wallId},
                    [&count](const QSqlQuery& q) { count = q.value(0).toInt(); });
    return count > 0;
}

// 0, or 2071 when one of the record's outputs is bound to a screen of another wall.
int wallWriteBindFree(Store& store, const CVideoWallInfo& wall)
{
    // Each bound output (bind.second.chnId) is looked up in the bindings of every other wall.
    // Bindings to this same wall are allowed, since wallWriteMaps replaces them.
    for (const auto& bind : wall.bindMap) {
        int count = 0;
        if (!SelectRows(store,
                        QStringLiteral("SELECT COUNT(*) FROM video_wall_bind"
                                       " WHERE chn_id = ? AND wall_id <> ?"),
                        {bind.second.chnId, wall.wallId},
                        [&count](const QSqlQuery& q) { count = q.value(0).toInt(); }))
            return SVC_ERR_DB_OPERATE;
        if (count > 0)
            return SVC_ERR_CHN_BOUND;
    }
    return 0;
}

int wallWriteCheckRecord(const CVideoWallInfo& wall)
{
    // The kind must lie between WALL_KIND_DC and WALL_KIND_DECARD inclusive, the name must be
    // non-empty, and both rows and columns must be at least 1. No upper bound is checked here.
    if (wall.kind < WALL_KIND_DC || wall.kind > WALL_KIND_DECARD || wall.name.empty() ||
        wall.rows < 1 || wall.columns < 1)
        return SVC_ERR_INVALID_PARAM;
    return 0;
}

// The record's bindings and output modes in place of the stored ones.
bool wallWriteMaps(QSqlQuery& q, const CVideoWallInfo& wall)
{
    // The stored rows are deleted first and then every map entry is inserted, so the maps replace
    // the old ones wholesale; an empty map leaves the wall with no rows. Callers run this inside
    // their transaction, after wall.wallId holds the real id.
    if (!RunStatement(q, QStringLiteral("DELETE FROM video_wall_bind WHERE wall_id = ?"),
                      {wall.wallId}) ||
        !RunStatement(q, QStringLiteral("DELETE FROM video_wall_output_mode WHERE wall_id = ?"),
                      {wall.wallId}))
        return false;
    for (const auto& bind : wall.bindMap) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO video_wall_bind(wall_id, screen_no, chn_id)"
                                         " VALUES(?, ?, ?)"),
                          {wall.wallId, bind.first, bind.second.chnId}))
            return false;
    }
    for (const auto& mode : wall.outputModeMap) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO video_wall_output_mode(wall_id, screen_no,"
                                         " mode) VALUES(?, ?, ?)"),
                          {wall.wallId, mode.first, mode.second}))
            return false;
    }
    return true;
}

QVariantList wallWriteValues(const CVideoWallInfo& wall)
{
    // The order must match the column lists of both the INSERT in doVideoWallAddWall and the
    // UPDATE in doVideoWallEditWall. dev_id keeps decoderId only for WALL_KIND_DX walls and is 0
    // for the other kinds.
    return {wall.kind,
            wall.kind == WALL_KIND_DX ? wall.decoderId : 0,
            QString::fromStdString(wall.name),
            wall.columns,
            wall.rows,
            wall.videoFmt,
            wall.irregularEdge,
            wall.screenWidth,
            wall.screenHeight,
            wall.lastColWidth,
            wall.lastRowHeight};
}

// Deletes the listed rows of one of the wall's tables, an id not found getting 8, and raises
// the event of the deleted ones.
int wallWriteDeleteItems(SvcCore& core,
                         const char* op,
                         WALL_ID wallId,
                         int eventType,
                         const QString& countSql,
                         const QStringList& deleteSqls,
                         std::list<CBatchTaskResult>& items)
{
    Store& store = core.store();
    bool ok = false;
    // An unknown wall fails the whole call before any item is looked at.
    if (!wallWriteExists(store, wallId, ok))
        return ok ? SVC_ERR_NOT_FOUND : SVC_ERR_DB_OPERATE;
    std::vector<long long> deleted;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        for (CBatchTaskResult& item : items) {
            // A fault that itemFault reports for this op and id becomes the item's result, and the
            // item is skipped without touching the store.
            if (const int forced = core.itemFault(op, item.m_llId)) {
                item.m_nResult = forced;
                continue;
            }
            int count = 0;
            // Both countSql and each entry of deleteSqls are bound with (wallId, item id) in that
            // order, so every statement passed in needs exactly those two placeholders.
            if (!SelectRows(store, countSql, {wallId, item.m_llId},
                            [&count](const QSqlQuery& r) { count = r.value(0).toInt(); }))
                return int(SVC_ERR_DB_OPERATE);
            // A missing item only marks that item; the rest of the batch goes on.
            if (count == 0) {
                item.m_nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            // The statements run in list order, so a caller can delete dependent rows (for example
            // panes) before the row that owns them.
            for (const QString& sql : deleteSqls) {
                if (!RunStatement(q, sql, {wallId, item.m_llId}))
                    return int(SVC_ERR_DB_OPERATE);
            }
            item.m_nResult = 0;
            deleted.push_back(item.m_llId);
        }
        return 0;
    });
    // The event is raised only when the transaction callback returned 0, and it lists only the ids
    // actually deleted.
    if (rc == 0)
        RaiseWallItemsChanged(core.dispatcher(), eventType, wallId, WALL_OP_DELETED, deleted);
    return rc;
}

} // namespace

namespace omnilo::svc {

void RaiseWallItemsChanged(Dispatcher& dispatcher,
                           int eventType,
                           WALL_ID wallId,
                           long long operation,
                           const std::vector<long long>& ids)
{
    // Nothing is posted for an empty list, so a batch in which no item was deleted raises no
    // event.
    if (ids.empty())
        return;
    auto event = std::make_shared<CEventBean>();
    event->eventType = eventType;
    event->lParam1 = wallId;
    event->lParam2 = operation;
    // One item per id, each carrying the wall id and a third value of 0.
    for (long long id : ids)
        event->items.push_back({id, wallId, 0});
    dispatcher.post(EVT_GROUP_WALL, event);
}

} // namespace omnilo::svc

int CServiceManager::doVideoWallAddWall(CVideoWallInfo& wall)
{
    SVC_ENTER("VideoWallAddWall", wall.kind, wall.decoderId, wall.name, wall.columns, wall.rows);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    if (const int rc = wallWriteCheckRecord(wall))
        return rc;
    Store& store = m_core->store();
    bool ok = false;
    // -1 is passed as the id to skip, so the name is compared against the stored walls.
    if (wallWriteNameTaken(store, wall.name, -1, ok))
        return SVC_ERR_NAME_EXISTS;
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // The checks and writes work on a copy whose wallId is -1. The binding check therefore treats
    // every existing binding of an output as a conflict, and the caller's record gets nothing but
    // the new id, only on success.
    CVideoWallInfo stored = wall;
    stored.wallId = -1;
    if (const int rc = wallWriteBindFree(store, stored))
        return rc;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO video_wall(kind, dev_id, name, col_count,"
                                         " row_count, video_fmt, irregular, screen_width,"
                                         " screen_height, last_col_width, last_row_height)"
                                         " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          wallWriteValues(stored)))
            return int(SVC_ERR_DB_OPERATE);
        // The new id must be read before wallWriteMaps runs, because the map rows are keyed by
        // stored.wallId.
        stored.wallId = q.lastInsertId().toLongLong();
        return wallWriteMaps(q, stored) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    wall.wallId = stored.wallId;
    // The wall event is raised only after the transaction callback returned 0.
    RaiseWallChanged(m_core->dispatcher(), wall.wallId, WALL_OP_ADDED);
    return 0;
}

int CServiceManager::VideoWallCheckWallExist(const CVideoWallInfo& wall)
{
    // No rights check is made. The result is SVC_ERR_NOT_FOUND for an unknown id,
    // SVC_ERR_NAME_EXISTS when another wall has the name, else 0; ok is rewritten by the name
    // query.
    SVC_ENTER("VideoWallCheckWallExist", wall.wallId, wall.name);
    Store& store = m_core->store();
    bool ok = false;
    if (!wallWriteExists(store, wall.wallId, ok))
        return ok ? SVC_ERR_NOT_FOUND : SVC_ERR_DB_OPERATE;
    if (wallWriteNameTaken(store, wall.name, wall.wallId, ok))
        return SVC_ERR_NAME_EXISTS;
    return ok ? 0 : SVC_ERR_DB_OPERATE;
}

int CServiceManager::doVideoWallEditWall(const CVideoWallInfo& wall)
{
    SVC_ENTER("VideoWallEditWall", wall.wallId, wall.name, wall.columns, wall.rows);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    if (const int rc = wallWriteCheckRecord(wall))
        return rc;
    Store& store = m_core->store();
    bool ok = false;
    if (!wallWriteExists(store, wall.wallId, ok))
        return ok ? SVC_ERR_NOT_FOUND : SVC_ERR_DB_OPERATE;
    if (wallWriteNameTaken(store, wall.name, wall.wallId, ok))
        return SVC_ERR_NAME_EXISTS;
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // Outputs already bound to this wall pass, while an output bound to any other wall gives
    // SVC_ERR_CHN_BOUND.
    if (const int rc = wallWriteBindFree(store, wall))
        return rc;
    bool numberedRenamed = false;
    // The SELECT runs before the UPDATE, so it compares the old stored name with the new one and
    // finds a row only for a wall that has a netkb_wall row and is being renamed.
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        // The keyboard's list shows the wall by name.
        if (!RunStatement(q,
                          QStringLiteral("SELECT 1 FROM video_wall w JOIN netkb_wall k ON"
                                         " k.wall_id = w.id WHERE w.id = ? AND w.name <> ?"),
                          {wall.wallId, QString::fromUtf8(wall.name.c_str())}))
            return int(SVC_ERR_DB_OPERATE);
        numberedRenamed = q.next();
        QVariantList values = wallWriteValues(wall);
        // The wall id goes last, for the WHERE placeholder after the eleven values.
        values.push_back(wall.wallId);
        if (!RunStatement(q,
                          QStringLiteral("UPDATE video_wall SET kind = ?, dev_id = ?, name = ?,"
                                         " col_count = ?, row_count = ?, video_fmt = ?,"
                                         " irregular = ?, screen_width = ?, screen_height = ?,"
                                         " last_col_width = ?, last_row_height = ? WHERE id = ?"),
                          values))
            return int(SVC_ERR_DB_OPERATE);
        return wallWriteMaps(q, wall) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    RaiseWallChanged(m_core->dispatcher(), wall.wallId, WALL_OP_MODIFIED);
    // The keyboard update follows the wall event and is raised only for a renamed wall that had a
    // keyboard row.
    if (numberedRenamed)
        RaiseNetKBUpdate(m_core->dispatcher(), NETKB_UPDATE_WALL_INFO);
    return 0;
}

int CServiceManager::doVideoWallDelWall(std::list<CBatchTaskResult>& walls)
{
    SVC_ENTER("VideoWallDelWall", int(walls.size()));
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    std::vector<long long> deleted;
    bool keyboardChanged = false;
    // All walls of the batch are deleted inside this one transaction callback. An unknown id only
    // marks its item, but a store error returns from the callback at once with SVC_ERR_DB_OPERATE.
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        for (CBatchTaskResult& item : walls) {
            bool ok = false;
            if (!wallWriteExists(store, item.m_llId, ok)) {
                if (!ok)
                    return int(SVC_ERR_DB_OPERATE);
                item.m_nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            // Rows of every table keyed by wall_id are deleted before the video_wall row itself.
            for (const char* table : {"video_wall_bind", "video_wall_output_mode",
                                      "video_wall_scene", "video_wall_wnd", "video_wall_pane",
                                      "video_wall_led", "wall_capability", "video_wall_com",
                                      "video_wall_screen_ctrl", "video_wall_timing"}) {
                if (!RunStatement(q,
                                  QStringLiteral("DELETE FROM %1 WHERE wall_id = ?")
                                      .arg(QLatin1String(table)),
                                  {item.m_llId}))
                    return int(SVC_ERR_DB_OPERATE);
            }
            // A numbered wall leaves the keyboard's numbering.
            if (!RunStatement(q, QStringLiteral("DELETE FROM netkb_wall WHERE wall_id = ?"),
                              {item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            // Read immediately after the netkb_wall delete, before q runs the next statement, so
            // it counts that delete's rows.
            keyboardChanged = keyboardChanged || q.numRowsAffected() > 0;
            if (!RunStatement(q, QStringLiteral("DELETE FROM video_wall WHERE id = ?"),
                              {item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            item.m_nResult = 0;
            deleted.push_back(item.m_llId);
        }
        return 0;
    });
    if (rc)
        return rc;
    // Events are raised per deleted wall only after the whole batch succeeded, so a store error
    // raises none.
    for (long long id : deleted)
        RaiseWallChanged(m_core->dispatcher(), id, WALL_OP_DELETED);
    if (keyboardChanged)
        RaiseNetKBUpdate(m_core->dispatcher(), NETKB_UPDATE_WALL_INFO);
    return 0;
}

int CServiceManager::VideoWallDelSceneWnd(WALL_ID wallId, std::list<CBatchTaskResult>& wnds)
{
    SVC_ENTER("VideoWallDelSceneWnd", wallId, int(wnds.size()));
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // Only windows of scene 0, the current scene, are matched. A window's panes are deleted before
    // the window row.
    return wallWriteDeleteItems(
        *m_core,
        "VideoWallDelSceneWnd",
        wallId,
        EVT_WALL_WND_CHANGED,
        QStringLiteral("SELECT COUNT(*) FROM video_wall_wnd WHERE wall_id = ? AND scene_id = 0"
                       " AND wnd_id = ?"),
        {QStringLiteral("DELETE FROM video_wall_pane WHERE wall_id = ? AND scene_id = 0"
                        " AND wnd_id = ?"),
         QStringLiteral("DELETE FROM video_wall_wnd WHERE wall_id = ? AND scene_id = 0"
                        " AND wnd_id = ?")},
        wnds);
}

namespace omnilo::svc {

int AddSceneWndRows(SvcCore& core, WALL_ID wallId, std::list<CVideoWallSceneWndInfo>& wnds)
{
    Store& store = core.store();
    bool ok = false;
    if (!wallWriteExists(store, wallId, ok))
        return ok ? SVC_ERR_NOT_FOUND : SVC_ERR_DB_OPERATE;
    // exceptWnd 0 leaves every stored window in the fit check, since new windows get ids from 1
    // upward.
    if (const int rc = CheckSceneWndsFit(store, wallId, wnds, 0))
        return rc;
    // Ids are written into a copy, and the caller's list is swapped with it only after the
    // transaction callback returned 0.
    std::list<CVideoWallSceneWndInfo> added = wnds;
    std::vector<long long> ids;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        int nextId = 1;
        // The next id is one above the largest current-scene window id, or 1 when there are none.
        // With stored windows 1, 2 and 5, two new windows get 6 and 7.
        if (!SelectRows(store,
                        QStringLiteral("SELECT COALESCE(MAX(wnd_id), 0) + 1 FROM video_wall_wnd"
                                       " WHERE wall_id = ? AND scene_id = 0"),
                        {wallId},
                        [&nextId](const QSqlQuery& r) { nextId = r.value(0).toInt(); }))
            return int(SVC_ERR_DB_OPERATE);
        for (CVideoWallSceneWndInfo& w : added) {
            w.wndId = nextId++;
            // New windows start with seq_id and seq_paused at 0.
            if (!RunStatement(q,
                              QStringLiteral("INSERT INTO video_wall_wnd(wall_id, scene_id, wnd_id,"
                                             " marker, wnd_no, locked, name, layout, layer, x1,"
                                             " y1, x2, y2, output, full_screen, seq_id,"
                                             " seq_paused) VALUES(?, 0, ?, ?, ?, ?, ?, ?, ?, ?,"
                                             " ?, ?, ?, ?, ?, 0, 0)"),
                              {wallId, w.wndId, w.marker, w.wndNo, w.locked,
                               QString::fromStdString(w.name), w.layout, w.layer, w.area.left(),
                               w.area.top(), w.area.right(), w.area.bottom(), w.output,
                               w.fullScreen}))
                return int(SVC_ERR_DB_OPERATE);
            ids.push_back(w.wndId);
        }
        return 0;
    });
    if (rc)
        return rc;
    wnds.swap(added);
    RaiseWallItemsChanged(core.dispatcher(), EVT_WALL_WND_CHANGED, wallId, WALL_OP_ADDED, ids);
    return 0;
}

} // namespace omnilo::svc

int CServiceManager::VideoWallAddSceneWnds(WALL_ID wallId, std::list<CVideoWallSceneWndInfo>& wnds)
{
    SVC_ENTER("VideoWallAddSceneWnds", wallId, int(wnds.size()));
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    return AddSceneWndRows(*m_core, wallId, wnds);
}

int CServiceManager::VideoWallDelLED(WALL_ID wallId, std::list<CBatchTaskResult>& leds)
{
    SVC_ENTER("VideoWallDelLED", wallId, int(leds.size()));
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // The LED is counted and deleted by wall and LED id, under the event type
    // EVT_WALL_LED_CHANGED.
    return wallWriteDeleteItems(
        *m_core,
        "VideoWallDelLED",
        wallId,
        EVT_WALL_LED_CHANGED,
        QStringLiteral("SELECT COUNT(*) FROM video_wall_led WHERE wall_id = ? AND id = ?"),
        {QStringLiteral("DELETE FROM video_wall_led WHERE wall_id = ? AND id = ?")},
        leds);
}

namespace {

QVariantList wallLedValues(const CVideoWallLEDBean& l)
{
    const CVideoWallFontInfo& f = l.fontInfo;
    // The order must match the columns after id and wall_id in VideoWallAddLED's INSERT and the
    // SET list of VideoWallEditLED's UPDATE. The text is built from its explicit size rather than
    // up to a terminating zero.
    return {l.enable, l.saveFlag, l.area.left(), l.area.top(), l.area.right(), l.area.bottom(),
            l.backColor, l.transparency, f.font, int(f.fontSize), f.fontColor, f.spacing,
            f.hAlign, f.vAlign, f.moveMode, f.moveSpeed,
            QString::fromUtf8(l.text.data(), int(l.text.size())), int(f.autoSize)};
}

// 0 when the wall's current scene holds the LED, 8 when not, 1001.
int wallLedKnown(Store& store, WALL_ID wallId, COMMON_ID ledId)
{
    // Only rows of scene 0, the current scene, count.
    int count = 0;
    if (!SelectRows(store,
                    QStringLiteral("SELECT COUNT(*) FROM video_wall_led WHERE wall_id = ? AND"
                                   " scene_id = 0 AND id = ?"),
                    {wallId, ledId},
                    [&count](const QSqlQuery& q) { count = q.value(0).toInt(); }))
        return SVC_ERR_DB_OPERATE;
    return count > 0 ? 0 : SVC_ERR_NOT_FOUND;
}

} // namespace

int CServiceManager::VideoWallAddLED(WALL_ID wallId, CVideoWallLEDBean& led)
{
    SVC_ENTER("VideoWallAddLED", wallId, led.ledId);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    CVideoWallInfo wall;
    // VideoWallGetWall's error codes, such as that for an unknown wall, are returned as they are.
    if (const int rc = VideoWallGetWall(wallId, wall))
        return rc;
    CADUCapability cap;
    // The LED limit comes from the capability row the wall maps to, or from the defaults of its
    // kind.
    if (!ReadWallCap(store, WallCapKeyOf(wall), wall.kind, cap))
        return SVC_ERR_DB_OPERATE;
    int count = 0;
    if (!SelectRows(store,
                    QStringLiteral("SELECT COUNT(*) FROM video_wall_led WHERE wall_id = ? AND"
                                   " scene_id = 0"),
                    {wallId}, [&count](const QSqlQuery& q) { count = q.value(0).toInt(); }))
        return SVC_ERR_DB_OPERATE;
    // The limit is checked against the LEDs of the current scene: with maxLedNum 4, a fifth LED is
    // rejected while four are stored.
    if (count >= cap.maxLedNum)
        return SVC_ERR_FAILED;
    COMMON_ID newId = led.ledId;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        // A negative ledId binds NULL for the id column, and the id the store assigns is then read
        // back through lastInsertId.
        QVariantList values{led.ledId < 0 ? QVariant() : QVariant(led.ledId), wallId};
        values += wallLedValues(led);
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO video_wall_led(id, wall_id, scene_id, enable,"
                                         " save_flag, x1, y1, x2, y2, back_color, transparency,"
                                         " font, font_size, font_color, spacing, h_align,"
                                         " v_align, move_mode, move_speed, text, auto_size)"
                                         " VALUES(?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                         " ?, ?, ?, ?, ?)"),
                          values))
            return int(SVC_ERR_DB_OPERATE);
        newId = q.lastInsertId().toLongLong();
        return 0;
    });
    if (rc)
        return rc;
    // Written back only after a successful insert; on failure the caller's ledId is unchanged.
    led.ledId = newId;
    RaiseWallItemsChanged(m_core->dispatcher(), EVT_WALL_LED_CHANGED, wallId, WALL_OP_ADDED,
                          {newId});
    return 0;
}

int CServiceManager::VideoWallEditLED(WALL_ID wallId, const CVideoWallLEDBean& led)
{
    SVC_ENTER("VideoWallEditLED", wallId, led.ledId);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    if (const int rc = wallLedKnown(store, wallId, led.ledId))
        return rc;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        QVariantList values = wallLedValues(led);
        // Wall id and LED id follow the LED values, for the two WHERE placeholders.
        values << wallId << led.ledId;
        return RunStatement(q,
                            QStringLiteral("UPDATE video_wall_led SET enable = ?, save_flag = ?,"
                                           " x1 = ?, y1 = ?, x2 = ?, y2 = ?, back_color = ?,"
                                           " transparency = ?, font = ?, font_size = ?,"
                                           " font_color = ?, spacing = ?, h_align = ?,"
                                           " v_align = ?, move_mode = ?, move_speed = ?,"
                                           " text = ?, auto_size = ? WHERE wall_id = ? AND"
                                           " id = ?"),
                            values)
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    RaiseWallItemsChanged(m_core->dispatcher(), EVT_WALL_LED_CHANGED, wallId, WALL_OP_MODIFIED,
                          {led.ledId});
    return 0;
}

int CServiceManager::VideoWallLEDSetEnable(WALL_ID wallId, COMMON_ID ledId, bool enable)
{
    SVC_ENTER("VideoWallLEDSetEnable", wallId, ledId, enable ? 1 : 0);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    // An LED that is not in the wall's current scene is rejected before any write.
    if (const int rc = wallLedKnown(store, wallId, ledId))
        return rc;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(q,
                            QStringLiteral("UPDATE video_wall_led SET enable = ? WHERE wall_id = ?"
                                           " AND id = ?"),
                            {enable ? 1 : 0, wallId, ledId})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    RaiseWallItemsChanged(m_core->dispatcher(), EVT_WALL_LED_CHANGED, wallId, WALL_OP_MODIFIED,
                          {ledId});
    return 0;
}

int CServiceManager::DevGetChannelStatus(CHN_ID channel, WALL_ID wallId, int& status)
{
    SVC_ENTER("DevGetChannelStatus", channel, wallId);
    // No rights check is made, and status is left unchanged when the query fails.
    int count = 0;
    if (!SelectRows(m_core->store(),
                    QStringLiteral("SELECT COUNT(*) FROM video_wall_bind WHERE chn_id = ?"
                                   " AND wall_id <> ?"),
                    {channel, wallId},
                    [&count](const QSqlQuery& q) { count = q.value(0).toInt(); }))
        return SVC_ERR_DB_OPERATE;
    // Status is 1 when the channel is bound to a screen of any wall other than wallId, else 0; a
    // binding to wallId itself gives 0.
    status = count > 0 ? 1 : 0;
    return 0;
}
