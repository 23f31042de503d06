/*
 * Seeds a store's wall tables with demo and fixture rows. SeedDemoWallScenes sets the sizes of
 * walls 1 to 4, adds capability rows, current-scene windows, panes and LED windows, copies current
 * scenes into saved scenes, adds decoder input channels, and writes wall 3's serial-line rows.
 * SeedFixtureWalls first inserts its two walls and their bindings, then adds rows of the same
 * kinds. Each seed helper runs one statement per initializer entry on the caller's QSqlQuery and
 * stops with false at the first statement that fails; the callers chain the helpers with && so a
 * failure ends the seeding. Order matters: saveWallScene copies whatever scene 0 holds, and
 * seedWallSizes only updates walls that already exist.
 */
#include "wall/wall_seed.h"

#include "device_records.h"
#include "play_records.h"
#include "core/store_transaction.h"
#include "wall_records.h"

#include <QRect>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

namespace {

// One wall's size values for the UPDATE in seedWallSizes; id selects the existing video_wall row.
struct WallSizeSeed
{
    int id;
    int columns;
    int rows;
    int videoFmt;
    int edge[5]; // irregular flag, screen width and height, last column width, last row height
    // Written to the wall's cur_scene column.
    int scene;
};

// Each numeric field goes to the column of like meaning in seedWallCaps' INSERT, and leds also
// sets led_support to 1 when it is above 0.
struct WallCapSeed
{
    DEV_ID dev;   // the ADU of DX walls, else 0
    WALL_ID wall; // 0 for an ADU's walls
    int wndMode;
    int wndControl;
    int splitMode;
    int overlap;
    int panes;
    int leds;
    int scenes;
    int minWidth;
    int minHeight;
    int ledLines;
    int textLimit;
    int layoutSource;
    const char* layouts; // the capability's own pane layouts, comma-separated
};

// A current-scene window. wnd is written as the window's id, its wnd_no and its layer alike.
struct WallWndSeed
{
    WALL_ID wall;
    int wnd;
    int layout;
    // Stored as its left, top, right and bottom edges in x1, y1, x2, y2.
    QRect area;
    long long output;
    long long seq;
};

// A pane of a current-scene window, addressed by the wall, the window id and the pane index.
struct WallPaneSeed
{
    WALL_ID wall;
    int wnd;
    int pane;
    CHN_ID chn;
    int state;
    int task;
};

// An LED text window of a wall's current scene, inserted with the explicit id.
struct WallLedSeed
{
    COMMON_ID id;
    WALL_ID wall;
    int enable;
    QRect area;
    const char* text;
};

// Built from two corner points, so right() and bottom() return x2 and y2 as given. wallUnits(0, 0,
// 20160, 10080) has right() 20160, though its width() is 20161.
QRect wallUnits(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// An UPDATE that matches no row changes nothing, so the walls must already exist, as
// SeedFixtureWalls ensures by inserting them first.
bool seedWallSizes(QSqlQuery& q, std::initializer_list<WallSizeSeed> walls)
{
    for (const WallSizeSeed& w : walls) {
        if (!RunStatement(q,
                          QStringLiteral("UPDATE video_wall SET col_count = ?, row_count = ?,"
                                         " video_fmt = ?, irregular = ?, screen_width = ?,"
                                         " screen_height = ?, last_col_width = ?,"
                                         " last_row_height = ?, cur_scene = ? WHERE id = ?"),
                          {w.columns,
                           w.rows,
                           w.videoFmt,
                           w.edge[0],
                           w.edge[1],
                           w.edge[2],
                           w.edge[3],
                           w.edge[4],
                           w.scene,
                           w.id}))
            return false;
    }
    return true;
}

bool seedWallCaps(QSqlQuery& q, std::initializer_list<WallCapSeed> caps)
{
    for (const WallCapSeed& c : caps) {
        // max_rows and max_cols are always 8, and output_formats and free_wnd are fixed literals
        // in every seeded capability row.
        if (!RunStatement(
                q,
                QStringLiteral("INSERT INTO wall_capability(dev_id, wall_id, max_rows, max_cols,"
                               " led_support, output_formats, free_wnd, wnd_mode, led_max_lines,"
                               " led_text_limit, max_scenes, max_panes, min_wnd_width,"
                               " min_wnd_height, max_leds, overlap, split_mode, wnd_control,"
                               " layout_source, layouts)"
                               " VALUES(?, ?, 8, 8, ?, '14,18,20,26', 0, ?, ?, ?, ?, ?, ?, ?,"
                               " ?, ?, ?, ?, ?, ?)"),
                {c.dev,
                 c.wall,
                 c.leds > 0 ? 1 : 0,
                 c.wndMode,
                 c.ledLines,
                 c.textLimit,
                 c.scenes,
                 c.panes,
                 c.minWidth,
                 c.minHeight,
                 c.leds,
                 c.overlap,
                 c.splitMode,
                 c.wndControl,
                 c.layoutSource,
                 QString::fromLatin1(c.layouts)}))
            return false;
    }
    return true;
}

bool seedWallWnds(QSqlQuery& q, std::initializer_list<WallWndSeed> wnds)
{
    for (const WallWndSeed& w : wnds) {
        // Every seeded window goes to scene 0, unlocked, unnamed and not full screen, with its
        // sequence unpaused.
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO video_wall_wnd(wall_id, scene_id, wnd_id,"
                                         " marker, wnd_no, locked, name, layout, layer, x1, y1,"
                                         " x2, y2, output, full_screen, seq_id, seq_paused)"
                                         " VALUES(?, 0, ?, 0, ?, 0, '', ?, ?, ?, ?, ?, ?, ?, 0,"
                                         " ?, 0)"),
                          {w.wall,
                           w.wnd,
                           w.wnd,
                           w.layout,
                           w.wnd,
                           w.area.left(),
                           w.area.top(),
                           w.area.right(),
                           w.area.bottom(),
                           w.output,
                           w.seq}))
            return false;
    }
    return true;
}

bool seedWallPanes(QSqlQuery& q, std::initializer_list<WallPaneSeed> panes)
{
    for (const WallPaneSeed& p : panes) {
        // chn_type, stream and preset are fixed literals for every seeded pane.
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO video_wall_pane(wall_id, scene_id, wnd_id,"
                                         " pane_idx, chn_id, chn_type, stream, state, task_id,"
                                         " preset) VALUES(?, 0, ?, ?, ?, 0, 255, ?, ?, 0)"),
                          {p.wall, p.wnd, p.pane, p.chn, p.state, p.task}))
            return false;
    }
    return true;
}

bool seedWallLeds(QSqlQuery& q, std::initializer_list<WallLedSeed> leds)
{
    for (const WallLedSeed& l : leds) {
        // Every seeded LED has save_flag 1 and the same fixed font, colour, alignment and movement
        // values; only enable, the area and the text vary.
        if (!RunStatement(q,
                          QStringLiteral(
                              "INSERT INTO video_wall_led(id, wall_id, scene_id, enable, save_flag,"
                              " x1, y1, x2, y2, back_color, transparency, font, font_size,"
                              " font_color, spacing, h_align, v_align, move_mode, move_speed,"
                              " text) VALUES(?, ?, 0, ?, 1, ?, ?, ?, ?, 0, 0, 0, 7, 16711680, 1,"
                              " 1, 1, 0, 1, ?)"),
                          {l.id,
                           l.wall,
                           l.enable,
                           l.area.left(),
                           l.area.top(),
                           l.area.right(),
                           l.area.bottom(),
                           QString::fromUtf8(l.text)}))
            return false;
    }
    return true;
}

// A saved scene of a wall holding its current windows and panes as they stand.
bool saveWallScene(QSqlQuery& q, long long sceneId, WALL_ID wall, const char* name)
{
    // Both copies use INSERT ... SELECT with no column list, so the select lists must follow the
    // tables' column order. Only what scene 0 holds at call time is copied, and a wall with no
    // current windows gets an empty saved scene.
    return RunStatement(
               q,
               QStringLiteral("INSERT INTO video_wall_scene(id, wall_id, name) VALUES(?, ?, ?)"),
               {sceneId, wall, QString::fromUtf8(name)}) &&
           RunStatement(q,
                        QStringLiteral("INSERT INTO video_wall_wnd SELECT wall_id, ?, wnd_id,"
                                       " marker, wnd_no, locked, name, layout, layer, x1, y1,"
                                       " x2, y2, output, full_screen, seq_id, seq_paused"
                                       " FROM video_wall_wnd WHERE wall_id = ? AND scene_id = 0"),
                        {sceneId, wall}) &&
           RunStatement(q,
                        QStringLiteral("INSERT INTO video_wall_pane SELECT wall_id, ?, wnd_id,"
                                       " pane_idx, chn_id, chn_type, stream, state, task_id,"
                                       " preset FROM video_wall_pane"
                                       " WHERE wall_id = ? AND scene_id = 0"),
                        {sceneId, wall});
}

// The local inputs (type 8) of "ADU-01", one of each kind with the DVI-I input offline, and
// two of "DC Decoder 解码器", after the devices' other channels.
bool seedDecoderInputs(QSqlQuery& q)
{
    struct InputSeed
    {
        DEV_ID dev;
        int index;
        int kind;
        int state;
        const char* name;
    };
    const InputSeed inputs[] = {{9, 10, 0, 0, "BNC 1"},    {9, 11, 1, 0, "VGA 1"},
                                {9, 12, 2, 0, "HDMI 1"},   {9, 13, 3, 0, "DVI-D 1"},
                                {9, 14, 4, 2005, "DVI-I 1"}, {9, 15, 5, 0, "DP 1"},
                                {9, 16, 6, 0, "SDI 1"},    {31, 6, 2, 0, "HDMI 输入"},
                                {31, 7, 1, 0, "VGA 输入"}};
    for (const InputSeed& in : inputs) {
        // Each input's channel id is derived from its device and index, and the same id keys its
        // decoder_input row.
        const CHN_ID id = MakeChannelId(in.dev, in.index);
        // The channel row is inserted before its decoder_input row, and the index doubles as
        // order_no.
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO channel(id, dev_id, chn_index, chn_type,"
                                         " state, name, order_no) VALUES(?, ?, ?, ?, ?, ?, ?)"),
                          {id, in.dev, in.index, int(CHN_RESERVED), in.state,
                           QString::fromUtf8(in.name), in.index}) ||
            !RunStatement(q,
                          QStringLiteral("INSERT INTO decoder_input(chn_id, input_kind)"
                                         " VALUES(?, ?)"),
                          {id, in.kind}))
            return false;
    }
    return true;
}

} // namespace

bool SeedDemoWallScenes(QSqlDatabase& db)
{
    QSqlQuery q(db);
    const long long sequence = 1; // "大堂巡视 Lobby Tour"
    // Wall 3's entry {3, 2, 2, 20, {1, 1920, 1080, 1280, 720}, 1} sets 2 columns and 2 rows,
    // format 20, irregular edges with 1920×1080 screens, a last column 1280 wide and a last row
    // 720 high, and current scene 1. The saved scenes are copied only after windows and panes
    // exist, so scene 1 holds wall 3's three windows, while wall 4 had none and its scenes 2 and 3
    // are empty.
    return seedWallSizes(q,
                         {{1, 2, 2, 20, {0, 0, 0, 0, 0}, 0},
                          {2, 2, 1, 18, {0, 0, 0, 0, 0}, 0},
                          {3, 2, 2, 20, {1, 1920, 1080, 1280, 720}, 1},
                          {4, 4, 2, 14, {0, 0, 0, 0, 0}, 2}}) &&
           // Every wall asks its decoder for pane layouts; the DX walls' own lists are what
           // an alarm-to-wall task offers.
           seedWallCaps(q,
                        {{0, 1, 2, 1, 2, 0, 16, 0, 8, 0, 0, 0, 0, 1, "0,3,11,15"},
                         {0, 2, 1, 0, 0, 0, 4, 0, 8, 0, 0, 0, 0, 1, "0,3"},
                         {8, 0, 3, 1, 2, 1, 16, 4, 8, 352, 288, 3, 384, 1, "0,3,8,11"},
                         {9, 0, 2, 1, 1, 0, 16, 2, 2, 352, 288, 3, 384, 1, "0,3"}}) &&
           seedWallWnds(
               q,
               {{1, 1, LAYOUT_1, wallUnits(0, 0, 20160, 10080), 0, 0},
                {1, 2, LAYOUT_1, wallUnits(10080, 10080, 20160, 20160), MakeChannelId(31, 2), 0},
                {3, 1, LAYOUT_4, wallUnits(0, 0, 10080, 10080), MakeChannelId(8, 0), 0},
                {3, 2, LAYOUT_1, wallUnits(10080, 0, 20160, 10080), MakeChannelId(8, 1), 0},
                {3, 3, LAYOUT_1, wallUnits(2000, 10080, 18000, 20160), 8, sequence}}) &&
           seedWallPanes(q,
                         {{1, 1, 0, 0, WALL_PANE_IDLE, 0},
                          {1, 2, 0, 0, WALL_PANE_IDLE, 0},
                          {3, 1, 0, MakeChannelId(2, 0), WALL_PANE_LIVE, 101},
                          {3, 1, 1, MakeChannelId(1, 0), WALL_PANE_LIVE, 102},
                          {3, 1, 2, 0, WALL_PANE_IDLE, 0},
                          {3, 1, 3, 0, WALL_PANE_IDLE, 0},
                          {3, 2, 0, MakeChannelId(2, 1), WALL_PANE_PLAYBACK, 103},
                          {3, 3, 0, MakeChannelId(2, 0), WALL_PANE_LIVE, 104}}) &&
           seedWallLeds(q,
                        {{1, 3, 1, wallUnits(0, 0, 20160, 2520), "Welcome 欢迎光临"},
                         {2, 3, 0, wallUnits(0, 17640, 10080, 20160), "Line 1\rLine 2"}}) &&
           saveWallScene(q, 1, 3, "默认场景 Default") && saveWallScene(q, 2, 4, "Scene A") &&
           // "DX Wall ADU-01" stands at its limit of two scenes.
           saveWallScene(q, 3, 4, "Scene B 夜间") && seedDecoderInputs(q) &&
           // "DX Wall D1" drives its screens over ports 5 and 3, with no daily switching;
           // "DX Wall ADU-01" has no port.
           q.exec(QStringLiteral("INSERT INTO video_wall_com(wall_id, order_no, port_id) VALUES"
                                 " (3, 1, 5), (3, 2, 3)")) &&
           q.exec(QStringLiteral("INSERT INTO video_wall_screen_ctrl(wall_id, protocol, port_id,"
                                 " address) VALUES (3, 0, 5, 1)")) &&
           q.exec(QStringLiteral("INSERT INTO video_wall_timing(wall_id, on_enable, off_enable,"
                                 " on_time, off_time) VALUES (3, 0, 0, '', '')"));
}

bool SeedFixtureWalls(QSqlDatabase& db)
{
    // The fixture's tree stays small, so its decoders have no device rows: the walls bind
    // the outputs of decoder 3 (DC) and ADU 4 by id.
    QSqlQuery q(db);
    // The walls and bindings are inserted before seedWallSizes, whose UPDATE needs the rows. The
    // single capability row is keyed by device 4, the dev_id given to wall 2.
    return q.exec(QStringLiteral("INSERT INTO video_wall(id, kind, dev_id, name) VALUES"
                                 " (1, 0, 0, 'DC Wall'), (2, 1, 4, 'DX Wall 拼接墙')")) &&
           RunStatement(q,
                        QStringLiteral("INSERT INTO video_wall_bind(wall_id, screen_no, chn_id)"
                                       " VALUES (1, 1, ?), (1, 2, ?), (2, 1, ?), (2, 2, ?)"),
                        {MakeChannelId(3, 0),
                         MakeChannelId(3, 1),
                         MakeChannelId(4, 0),
                         MakeChannelId(4, 1)}) &&
           seedWallSizes(q,
                         {{1, 2, 1, 20, {0, 0, 0, 0, 0}, 0}, {2, 2, 1, 26, {0, 0, 0, 0, 0}, 0}}) &&
           seedWallCaps(q, {{4, 0, 3, 1, 2, 1, 8, 2, 4, 352, 288, 3, 384, 1, "0,3,11,15"}}) &&
           seedWallWnds(q, {{2, 1, LAYOUT_4, wallUnits(0, 0, 10080, 10080), 4, 0}}) &&
           seedWallPanes(q, {{2, 1, 0, MakeChannelId(1, 0), WALL_PANE_LIVE, 1}});
}

} // namespace omnilo::svc
