// Video walls: walls with their bindings, the limits of their decoders, the current scene
// with its windows, panes and LED text windows.
#include "service_manager.h"

#include "site/decoder_rows.h"
#include "core/dispatcher.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/svc_core.h"
#include "wall/wall_rows.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <memory>

using namespace omnilo::svc;

namespace {

// The column order must match wallOfRow's indexes.
const char kWallColumns[] =
    "SELECT id, kind, dev_id, name, col_count, row_count, video_fmt, irregular, screen_width,"
    " screen_height, last_col_width, last_row_height FROM video_wall";

CVideoWallInfo wallOfRow(const QSqlQuery& q)
{
    CVideoWallInfo w;
    w.wallId = q.value(0).toLongLong();
    w.kind = q.value(1).toInt();
    w.decoderId = q.value(2).toLongLong();
    w.name = q.value(3).toString().toStdString();
    w.columns = q.value(4).toInt();
    w.rows = q.value(5).toInt();
    w.videoFmt = q.value(6).toInt();
    w.irregularEdge = q.value(7).toInt();
    w.screenWidth = q.value(8).toInt();
    w.screenHeight = q.value(9).toInt();
    w.lastColWidth = q.value(10).toInt();
    w.lastRowHeight = q.value(11).toInt();
    return w;
}

// The bindings and output modes of the walls, each into its own record.
bool fillWallMaps(Store& store, std::list<CVideoWallInfo>& walls)
{
    // Keys are screen numbers; a duplicate screen_no keeps the last row. The loop stops at the
    // first failure, leaving earlier walls filled.
    for (CVideoWallInfo& w : walls) {
        const bool ok =
            SelectRows(
                store,
                QStringLiteral("SELECT screen_no, chn_id FROM video_wall_bind WHERE wall_id = ?"),
                {w.wallId},
                [&w](const QSqlQuery& q) {
                    w.bindMap[q.value(0).toLongLong()].chnId = q.value(1).toLongLong();
                }) &&
            SelectRows(store,
                       QStringLiteral("SELECT screen_no, mode FROM video_wall_output_mode"
                                      " WHERE wall_id = ?"),
                       {w.wallId},
                       [&w](const QSqlQuery& q) {
                           w.outputModeMap[q.value(0).toLongLong()] = q.value(1).toInt();
                       });
        if (!ok)
            return false;
    }
    return true;
}

// What a decoder of the kind allows when nothing is stored for it.
CADUCapability defaultWallCap(int kind)
{
    // Every kind starts from 8×8 screens, formats 0 to 26, 8 scenes, 16 panes and four layouts. DX
    // adds window and LED limits, DECARD cuts panes to 4, and the other kinds get wndMode 2 with
    // split and window control.
    CADUCapability c;
    c.maxRows = 8;
    c.maxColumns = 8;
    for (int fmt = 0; fmt <= 26; ++fmt)
        c.outputFormats.push_back(fmt);
    c.maxSceneNum = 8;
    c.maxPaneNum = 16;
    c.layouts = {LAYOUT_1, LAYOUT_4, LAYOUT_9, LAYOUT_16}; // the store's default too
    switch (kind) {
    case WALL_KIND_DX:
        c.wndMode = 3;
        c.overlap = 1;
        c.splitMode = 2;
        c.wndControl = 1;
        c.ledSupport = 1;
        c.maxLedNum = 4;
        c.minWndWidth = 352;
        c.minWndHeight = 288;
        c.ledMaxLines = 3;
        c.ledTextLimit = 384;
        break;
    case WALL_KIND_DECARD:
        c.wndMode = 1;
        c.maxPaneNum = 4;
        break;
    default:
        c.wndMode = 2;
        c.splitMode = 2;
        c.wndControl = 1;
        break;
    }
    return c;
}

// Columns follow the SELECT in ReadWallCap by position. output_formats and layouts are
// comma-separated text; empty entries are skipped and a non-number becomes 0. A stored row
// replaces the kind's defaults whole, so a field not read here keeps the value CADUCapability
// gives it.
CADUCapability wallCapOfRow(const QSqlQuery& q)
{
    CADUCapability c;
    c.maxRows = q.value(0).toInt();
    c.maxColumns = q.value(1).toInt();
    c.ledSupport = q.value(2).toInt();
    const QStringList formats = q.value(3).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& f : formats)
        c.outputFormats.push_back(f.toInt());
    c.freeWnd = q.value(4).toInt();
    c.wndMode = q.value(5).toInt();
    c.ledMaxLines = q.value(6).toInt();
    c.ledTextLimit = q.value(7).toInt();
    c.maxSceneNum = q.value(8).toInt();
    c.maxPaneNum = q.value(9).toInt();
    c.minWndWidth = q.value(10).toInt();
    c.minWndHeight = q.value(11).toInt();
    c.maxLedNum = q.value(12).toInt();
    c.overlap = q.value(13).toInt();
    c.splitMode = q.value(14).toInt();
    c.wndControl = q.value(15).toInt();
    c.layoutSource = q.value(16).toInt();
    // Cleared so that only the stored layout list remains.
    c.layouts.clear();
    for (const QString& l : q.value(17).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        c.layouts.push_back(l.toInt());
    return c;
}

// scene_id 0 selects the current scene's windows. readWnds appends its condition after this text,
// so a condition must begin with " AND".
const char kWndColumns[] =
    "SELECT wnd_id, marker, wnd_no, locked, name, layout, layer, x1, y1, x2, y2, output,"
    " full_screen, seq_id, seq_paused FROM video_wall_wnd WHERE wall_id = ? AND scene_id = 0";

// area spans the corners (x1, y1) and (x2, y2).
CVideoWallSceneWndBean wndOfRow(const QSqlQuery& q)
{
    CVideoWallSceneWndBean w;
    w.wndId = q.value(0).toInt();
    w.marker = q.value(1).toInt();
    w.wndNo = q.value(2).toInt();
    w.locked = q.value(3).toInt();
    w.name = q.value(4).toString().toStdString();
    w.layout = q.value(5).toInt();
    w.layer = q.value(6).toInt();
    w.area = QRect(QPoint(q.value(7).toInt(), q.value(8).toInt()),
                   QPoint(q.value(9).toInt(), q.value(10).toInt()));
    w.output = q.value(11).toLongLong();
    w.fullScreen = q.value(12).toInt();
    w.seqId = q.value(13).toLongLong();
    w.seqPaused = q.value(14).toInt();
    return w;
}

// Panes are keyed by pane_idx within each window. The first failing read stops the loop and
// returns false.
bool fillWndPanes(Store& store, WALL_ID wallId, std::list<CVideoWallSceneWndBean>& wnds)
{
    for (CVideoWallSceneWndBean& w : wnds) {
        if (!SelectRows(store,
                        QStringLiteral("SELECT pane_idx, chn_id, chn_type, stream, state, task_id,"
                                       " preset FROM video_wall_pane WHERE wall_id = ?"
                                       " AND scene_id = 0 AND wnd_id = ?"),
                        {wallId, w.wndId},
                        [&w](const QSqlQuery& q) {
                            CVideoWallSceneSubWndInfo p;
                            p.paneIndex = q.value(0).toInt();
                            p.chnId = q.value(1).toLongLong();
                            p.chnType = q.value(2).toInt();
                            p.stream = q.value(3).toInt();
                            p.playState = q.value(4).toInt();
                            p.taskId = q.value(5).toUInt();
                            p.preset = q.value(6).toInt();
                            w.panes[p.paneIndex] = p;
                        }))
            return false;
    }
    return true;
}

// condition goes between the WHERE clause and ORDER BY layer, wnd_id. binds must start with
// wallId, then hold the condition's values. Example: VideoWallGetSceneWnd passes " AND wnd_id = ?"
// with {wallId, wndId}. wnds is replaced only when windows and panes are both read.
int readWnds(Store& store,
             WALL_ID wallId,
             const QString& condition,
             const QVariantList& binds,
             std::list<CVideoWallSceneWndBean>& wnds)
{
    std::list<CVideoWallSceneWndBean> found;
    if (!SelectRows(store,
                    QLatin1String(kWndColumns) + condition +
                        QLatin1String(" ORDER BY layer, wnd_id"),
                    binds,
                    [&found](const QSqlQuery& q) { found.push_back(wndOfRow(q)); }) ||
        !fillWndPanes(store, wallId, found))
        return SVC_ERR_DB_OPERATE;
    wnds.swap(found);
    return 0;
}

// Reads the LED text windows of scene 0 in id order. leds is replaced only after a successful
// read.
int readLeds(Store& store, WALL_ID wallId, std::list<CVideoWallLEDBean>& leds)
{
    std::list<CVideoWallLEDBean> found;
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT id, enable, save_flag, x1, y1, x2, y2, back_color, transparency,"
                       " font, font_size, font_color, spacing, h_align, v_align, move_mode,"
                       " move_speed, text, auto_size FROM video_wall_led WHERE wall_id = ?"
                       " AND scene_id = 0"
                       " ORDER BY id"),
        {wallId},
        [&found](const QSqlQuery& q) {
            CVideoWallLEDBean l;
            l.ledId = q.value(0).toLongLong();
            l.enable = q.value(1).toInt();
            l.saveFlag = q.value(2).toInt();
            l.area = QRect(QPoint(q.value(3).toInt(), q.value(4).toInt()),
                           QPoint(q.value(5).toInt(), q.value(6).toInt()));
            l.backColor = q.value(7).toInt();
            l.transparency = q.value(8).toInt();
            l.fontInfo.font = q.value(9).toInt();
            l.fontInfo.fontSize = static_cast<LED_FONT_SIZE_E>(q.value(10).toInt());
            l.fontInfo.fontColor = q.value(11).toInt();
            l.fontInfo.spacing = q.value(12).toInt();
            l.fontInfo.hAlign = q.value(13).toInt();
            l.fontInfo.vAlign = q.value(14).toInt();
            l.fontInfo.moveMode = q.value(15).toInt();
            l.fontInfo.moveSpeed = q.value(16).toInt();
            l.text = q.value(17).toString().toStdString();
            l.fontInfo.autoSize = static_cast<LED_FONT_SIZE_E>(q.value(18).toInt());
            found.push_back(l);
        });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    leds.swap(found);
    return 0;
}

// 0 when the wall exists, SVC_ERR_NOT_FOUND when not, or a read failure.
int findWall(Store& store, WALL_ID wallId, CVideoWallInfo& wall)
{
    // A missing wall leaves the list empty, so fillWallMaps has nothing to fill and the result is
    // SVC_ERR_NOT_FOUND.
    std::list<CVideoWallInfo> found;
    if (!SelectRows(store,
                    QLatin1String(kWallColumns) + QLatin1String(" WHERE id = ?"),
                    {wallId},
                    [&found](const QSqlQuery& q) { found.push_back(wallOfRow(q)); }) ||
        !fillWallMaps(store, found))
        return SVC_ERR_DB_OPERATE;
    if (found.empty())
        return SVC_ERR_NOT_FOUND;
    wall = found.front();
    return 0;
}

} // namespace

namespace omnilo::svc {

// A DX wall shares the capability of its decoder device with the other walls on it; every other
// wall has its own row keyed by wall id. The unused field keeps WallCapKey's default.
WallCapKey WallCapKeyOf(const CVideoWallInfo& wall)
{
    WallCapKey key;
    if (wall.kind == WALL_KIND_DX)
        key.dev = wall.decoderId;
    else
        key.wall = wall.wallId;
    return key;
}

// Starts from the kind's defaults and replaces them whole with the stored row if there is one.
// capability is written only when the read succeeds.
bool ReadWallCap(Store& store, const WallCapKey& key, int kind, CADUCapability& capability)
{
    CADUCapability cap = defaultWallCap(kind);
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT max_rows, max_cols, led_support, output_formats, free_wnd, wnd_mode,"
                       " led_max_lines, led_text_limit, max_scenes, max_panes, min_wnd_width,"
                       " min_wnd_height, max_leds, overlap, split_mode, wnd_control,"
                       " layout_source, layouts FROM wall_capability WHERE dev_id = ? AND"
                       " wall_id = ?"),
        {key.dev, key.wall},
        [&cap](const QSqlQuery& q) { cap = wallCapOfRow(q); });
    if (ok)
        capability = cap;
    return ok;
}

// lParam1 carries the wall id and lParam2 the operation. The event goes to the decoder group, not
// to a group of its own.
void RaiseWallChanged(Dispatcher& dispatcher, WALL_ID wallId, long long operation)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_WALL_CHANGED;
    event->lParam1 = wallId;
    event->lParam2 = operation;
    dispatcher.post(EVT_GROUP_DECODER, event);
}

} // namespace omnilo::svc

int CServiceManager::VideoWallGetList(std::list<CVideoWallInfo>& walls)
{
    SVC_ENTER("VideoWallGetList");
    std::list<CVideoWallInfo> found;
    if (!SelectRows(m_core->store(),
                    QLatin1String(kWallColumns) + QLatin1String(" ORDER BY id"),
                    {},
                    [&found](const QSqlQuery& q) { found.push_back(wallOfRow(q)); }) ||
        !fillWallMaps(m_core->store(), found))
        return SVC_ERR_DB_OPERATE;
    walls.swap(found);
    return 0;
}

int CServiceManager::VideoWallGetWall(WALL_ID wallId, CVideoWallInfo& wall)
{
    SVC_ENTER("VideoWallGetWall", wallId);
    return findWall(m_core->store(), wallId, wall);
}

// The range check assumes the wall kinds run from WALL_KIND_DC to WALL_KIND_DECARD. Only a DX wall
// takes maxWallNum from its ADU, and a read failure there (-1) is clamped to 0 instead of failing
// the call.
int CServiceManager::VideoWallGetCap(const CVideoWallInfo& wall, CADUCapability& capability)
{
    SVC_ENTER("VideoWallGetCap", wall.wallId, wall.kind, wall.decoderId);
    if (wall.kind < WALL_KIND_DC || wall.kind > WALL_KIND_DECARD)
        return SVC_ERR_INVALID_PARAM;
    CADUCapability cap;
    if (!ReadWallCap(m_core->store(), WallCapKeyOf(wall), wall.kind, cap))
        return SVC_ERR_DB_OPERATE;
    if (wall.kind == WALL_KIND_DX)
        cap.maxWallNum = std::max(0, AduMaxWalls(m_core->store(), wall.decoderId));
    capability = cap;
    return 0;
}

// The LEFT JOIN returns the wall even when its cur_scene has no scene row; name and remarks are
// then empty. exists tells a missing wall apart from such a scene. kind is not used. Windows and
// LEDs are those of scene 0.
int CServiceManager::VideoWallGetCurScene(WALL_ID wallId,
                                          tagVideoWallType kind,
                                          CVideoWallScene& scene)
{
    SVC_ENTER("VideoWallGetCurScene", wallId, static_cast<int>(kind));
    Store& store = m_core->store();
    CVideoWallScene found;
    bool exists = false;
    if (!SelectRows(
            store,
            QStringLiteral("SELECT w.cur_scene, w.group_seq_running, w.group_seq_id,"
                           " s.name, s.remarks FROM video_wall w LEFT JOIN video_wall_scene s"
                           " ON s.id = w.cur_scene AND s.wall_id = w.id WHERE w.id = ?"),
            {wallId},
            [&](const QSqlQuery& q) {
                exists = true;
                // groupId holds the wall's cur_scene.
                found.groupId = q.value(0).toLongLong();
                found.groupSeqRunning = q.value(1).toInt();
                found.groupSeqId = q.value(2).toLongLong();
                found.name = q.value(3).toString().toStdString();
                found.remarks = q.value(4).toString().toStdString();
            }))
        return SVC_ERR_DB_OPERATE;
    if (!exists)
        return SVC_ERR_NOT_FOUND;
    found.wallId = wallId;
    if (const int rc = readWnds(store, wallId, QString(), {wallId}, found.wnds))
        return rc;
    if (const int rc = readLeds(store, wallId, found.leds))
        return rc;
    scene = found;
    return 0;
}

// findWall makes a missing wall SVC_ERR_NOT_FOUND; readWnds alone would return an empty list for
// it.
int CServiceManager::VideoWallGetSceneWndList(WALL_ID wallId,
                                              std::list<CVideoWallSceneWndBean>& wnds)
{
    SVC_ENTER("VideoWallGetSceneWndList", wallId);
    CVideoWallInfo wall;
    if (const int rc = findWall(m_core->store(), wallId, wall))
        return rc;
    return readWnds(m_core->store(), wallId, QString(), {wallId}, wnds);
}

// A missing wall and a missing window both give SVC_ERR_NOT_FOUND, since no separate wall check is
// made.
int CServiceManager::VideoWallGetSceneWnd(WALL_ID wallId, int wndId, CVideoWallSceneWndBean& wnd)
{
    SVC_ENTER("VideoWallGetSceneWnd", wallId, wndId);
    std::list<CVideoWallSceneWndBean> found;
    if (const int rc = readWnds(
            m_core->store(), wallId, QStringLiteral(" AND wnd_id = ?"), {wallId, wndId}, found))
        return rc;
    if (found.empty())
        return SVC_ERR_NOT_FOUND;
    wnd = found.front();
    return 0;
}

// As with the window list, the wall lookup is what makes a missing wall SVC_ERR_NOT_FOUND rather
// than an empty list.
int CServiceManager::VideoWallGetLEDList(WALL_ID wallId, std::list<CVideoWallLEDBean>& leds)
{
    SVC_ENTER("VideoWallGetLEDList", wallId);
    CVideoWallInfo wall;
    if (const int rc = findWall(m_core->store(), wallId, wall))
        return rc;
    return readLeds(m_core->store(), wallId, leds);
}
