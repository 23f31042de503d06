// Test controls that change the video walls of the site.
#include "svc_test_control.h"

#include "control_core.h"
#include "site/decoder_rows.h"
#include "service_manager.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "wall/wall_rows.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

using namespace omnilo::svc;

namespace SvcTest {

// Returns false without writing when the wall lookup fails. The stored group_seq_running code is 0
// when not running, 1 when running and 2 when running and paused; paused counts only while
// running, e.g. running=0, paused=1 stores 0.
bool SetWallGroupPatrol(long long wallId, int running, int paused)
{
    CVideoWallInfo wall;
    if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) != 0)
        return false;
    // Success is a 0 return from WriteInTransaction, which gets the statement's result from the
    // lambda.
    return WriteInTransaction(core().store(), [&](QSqlQuery& q) {
               return RunStatement(q,
                                   QStringLiteral("UPDATE video_wall SET group_seq_running = ?"
                                                  " WHERE id = ?"),
                                   {running ? (paused ? 2 : 1) : 0, wallId});
           }) == 0;
}

// Stores a capability row under the wall's device and wall keys, plus the device's max_wall_num
// for DX walls, in one transaction; a wall-modified event follows only when the write succeeds.
bool SetWallCapability(long long wallId, const CADUCapability& c)
{
    CVideoWallInfo wall;
    if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) != 0)
        return false;
    const WallCapKey key = WallCapKeyOf(wall);
    // List fields are stored as comma-joined decimal strings, e.g. outputFormats {3, 7} becomes
    // "3,7"; an empty list gives an empty string.
    QStringList formats;
    for (int f : c.outputFormats)
        formats << QString::number(f);
    QStringList layouts;
    for (int l : c.layouts)
        layouts << QString::number(l);
    // The order here must match the twenty columns of the INSERT below, one value per placeholder,
    // or fields land in the wrong columns.
    const QVariantList values = {key.dev,
                                 key.wall,
                                 c.maxRows,
                                 c.maxColumns,
                                 c.ledSupport,
                                 formats.join(QLatin1Char(',')),
                                 c.freeWnd,
                                 c.wndMode,
                                 c.ledMaxLines,
                                 c.ledTextLimit,
                                 c.maxSceneNum,
                                 c.maxPaneNum,
                                 c.minWndWidth,
                                 c.minWndHeight,
                                 c.maxLedNum,
                                 c.overlap,
                                 c.splitMode,
                                 c.wndControl,
                                 c.layoutSource,
                                 layouts.join(QLatin1Char(','))};
    const int rc = WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        // INSERT OR REPLACE replaces any row that clashes on a unique key, so writing a capability
        // again overwrites instead of failing.
        if (!RunStatement(q,
                          QStringLiteral("INSERT OR REPLACE INTO wall_capability(dev_id, wall_id,"
                                         " max_rows, max_cols, led_support, output_formats,"
                                         " free_wnd, wnd_mode, led_max_lines, led_text_limit,"
                                         " max_scenes, max_panes, min_wnd_width, min_wnd_height,"
                                         " max_leds, overlap, split_mode, wnd_control,"
                                         " layout_source, layouts) VALUES(?, ?, ?, ?, ?, ?, ?,"
                                         " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          values))
            return false;
        // Other kinds of wall stop after the wall row; returning true still lets the transaction
        // succeed.
        if (wall.kind != WALL_KIND_DX)
            return true;
        return RunStatement(q,
                            QStringLiteral("INSERT OR REPLACE INTO adu_capability(dev_id,"
                                           " max_wall_num) VALUES(?, ?)"),
                            {key.dev, c.maxWallNum});
    });
    // No event is raised on failure, so listeners only hear of capabilities that were stored.
    if (rc != 0)
        return false;
    RaiseWallChanged(core().dispatcher(), wallId, WALL_OP_MODIFIED);
    return true;
}

} // namespace SvcTest

namespace SvcTest {

// Ends the wall alarm link at once and passes its result back.
bool EndWallAlarmLive()
{
    return core().alarms().wallLink().endNow();
}

} // namespace SvcTest
