/*
 * Keeps the service's data in the SQLite file omnilo.db in the data folder. open makes the file if
 * it is missing, reads its user_version through a separate read-only probe, refuses a newer
 * version and then starts: one transaction creates the declared schema for a file without tables,
 * or upgrades an older one, and seeds a site not yet marked as seeded. Connections and cached
 * prepared queries are per thread, handed out by ThreadConnections for m_path and only while
 * m_open or m_opening is set. m_mutex serialises open, reset, reopen, close and the error text;
 * each failure stores its cause through fail and returns an SVC error code, while reset and reopen
 * report only a bool.
 */
#include "core/store.h"

#include "core/config_store.h"
#include "core/data_paths.h"
#include "core/default_sounds.h"
#include "site/seed.h"
#include "core/store_migration.h"
#include "svc_errors.h"
#include "core/thread_connections.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace omnilo::svc {

namespace {

// The declared schema, handed in this order to StoreMigration. Every statement uses IF NOT EXISTS,
// so running it over an existing file changes nothing already there, and every index follows the
// table it covers.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS org (id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, name TEXT NOT NULL, order_no INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS device (id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL DEFAULT 0,"
    " org_id INTEGER NOT NULL, dev_class INTEGER NOT NULL, dev_type INTEGER NOT NULL,"
    " state INTEGER NOT NULL, name TEXT NOT NULL, ip TEXT, port INTEGER, user_name TEXT,"
    " password TEXT, model TEXT, serial TEXT, version TEXT, order_no INTEGER NOT NULL DEFAULT 0,"
    " update_flag INTEGER NOT NULL DEFAULT 0, cap_flags INTEGER NOT NULL DEFAULT 0,"
    " owner_key INTEGER NOT NULL DEFAULT 1, device_code TEXT NOT NULL DEFAULT '',"
    " lookup_key TEXT NOT NULL DEFAULT '', device_config TEXT NOT NULL DEFAULT '',"
    " alt_address TEXT NOT NULL DEFAULT '', address_mode INTEGER NOT NULL DEFAULT 1,"
    " face_cap INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS channel (id INTEGER PRIMARY KEY, dev_id INTEGER NOT NULL,"
    " chn_index INTEGER NOT NULL, chn_type INTEGER NOT NULL, state INTEGER NOT NULL,"
    " name TEXT NOT NULL, ptz INTEGER NOT NULL DEFAULT 0, audio_kind INTEGER NOT NULL DEFAULT 0,"
    " order_no INTEGER NOT NULL DEFAULT 0, smart_search INTEGER NOT NULL DEFAULT 0,"
    " cap_flags INTEGER NOT NULL DEFAULT 0, frame_step INTEGER NOT NULL DEFAULT 1,"
    " ptz_speed INTEGER NOT NULL DEFAULT 5, track_support INTEGER NOT NULL DEFAULT 1,"
    " alarm_out_state INTEGER NOT NULL DEFAULT 1, linked_video INTEGER NOT NULL DEFAULT 0,"
    " door_state INTEGER NOT NULL DEFAULT 1, alarm_point_kind INTEGER NOT NULL DEFAULT 0,"
    " alarm_point_state INTEGER NOT NULL DEFAULT 3, people_count INTEGER NOT NULL DEFAULT 0,"
    " bell_kind INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS channel_dev ON channel(dev_id)",
    "CREATE INDEX IF NOT EXISTS channel_dev_type ON channel(dev_id, chn_type, chn_index)",
    "CREATE INDEX IF NOT EXISTS channel_name ON channel(name)",
    "CREATE TABLE IF NOT EXISTS logic_group (id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, name TEXT NOT NULL, order_no INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS logic_group_channel (group_id INTEGER NOT NULL,"
    " chn_id INTEGER NOT NULL, order_no INTEGER NOT NULL DEFAULT 0, name TEXT,"
    " PRIMARY KEY (group_id, chn_id))",
    "CREATE TABLE IF NOT EXISTS usr (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
    " password TEXT NOT NULL, is_admin INTEGER NOT NULL DEFAULT 0,"
    " level INTEGER NOT NULL DEFAULT 0, pw_salt TEXT NOT NULL DEFAULT '',"
    " pw_iterations INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS user_menu_right (user_id INTEGER NOT NULL,"
    " right_id INTEGER NOT NULL, PRIMARY KEY (user_id, right_id))",
    "CREATE TABLE IF NOT EXISTS user_resource_right (user_id INTEGER NOT NULL,"
    " right_id INTEGER NOT NULL, resources TEXT NOT NULL DEFAULT '',"
    " PRIMARY KEY (user_id, right_id))",
    "CREATE TABLE IF NOT EXISTS config (id INTEGER PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS cloud_account (name TEXT PRIMARY KEY, password TEXT NOT NULL,"
    " pw_salt TEXT NOT NULL DEFAULT '', pw_iterations INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS cloud_device (account TEXT NOT NULL, order_no INTEGER NOT NULL,"
    " cloud_id TEXT NOT NULL, dev_key TEXT NOT NULL, name TEXT NOT NULL, address TEXT NOT NULL,"
    " version TEXT NOT NULL, add_time INTEGER NOT NULL, last_seen INTEGER NOT NULL,"
    " state INTEGER NOT NULL, user_name TEXT NOT NULL, PRIMARY KEY (account, order_no))",
    "CREATE TABLE IF NOT EXISTS ptz_preset (chn_id INTEGER NOT NULL, no INTEGER NOT NULL,"
    " name TEXT NOT NULL, pan REAL NOT NULL DEFAULT 0, tilt REAL NOT NULL DEFAULT -20,"
    " zoom REAL NOT NULL DEFAULT 1, PRIMARY KEY (chn_id, no))",
    "CREATE TABLE IF NOT EXISTS ptz_cruise (chn_id INTEGER NOT NULL, no INTEGER NOT NULL,"
    " name TEXT NOT NULL, PRIMARY KEY (chn_id, no))",
    "CREATE TABLE IF NOT EXISTS ptz_cruise_point (chn_id INTEGER NOT NULL,"
    " cruise_no INTEGER NOT NULL, order_no INTEGER NOT NULL, preset INTEGER NOT NULL,"
    " dwell INTEGER NOT NULL, speed INTEGER NOT NULL, PRIMARY KEY (chn_id, cruise_no, order_no))",
    "CREATE TABLE IF NOT EXISTS ptz_track (chn_id INTEGER PRIMARY KEY, pan REAL NOT NULL,"
    " tilt REAL NOT NULL, zoom REAL NOT NULL, length_ms INTEGER NOT NULL, moves TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS ptz_guard (chn_id INTEGER PRIMARY KEY, enabled INTEGER NOT NULL,"
    " mode INTEGER NOT NULL, target INTEGER NOT NULL, idle INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS recording_state (code TEXT PRIMARY KEY,"
    " recording INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS decode_output_mode (chn_id INTEGER NOT NULL,"
    " mode INTEGER NOT NULL, PRIMARY KEY (chn_id, mode))",
    "CREATE TABLE IF NOT EXISTS adu_capability (dev_id INTEGER PRIMARY KEY,"
    " max_wall_num INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS video_wall (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL,"
    " dev_id INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL,"
    " col_count INTEGER NOT NULL DEFAULT 1, row_count INTEGER NOT NULL DEFAULT 1,"
    " video_fmt INTEGER NOT NULL DEFAULT 20, irregular INTEGER NOT NULL DEFAULT 0,"
    " screen_width INTEGER NOT NULL DEFAULT 0, screen_height INTEGER NOT NULL DEFAULT 0,"
    " last_col_width INTEGER NOT NULL DEFAULT 0, last_row_height INTEGER NOT NULL DEFAULT 0,"
    " cur_scene INTEGER NOT NULL DEFAULT 0, group_seq_running INTEGER NOT NULL DEFAULT 0,"
    " group_seq_id INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS video_wall_output_mode (wall_id INTEGER NOT NULL,"
    " screen_no INTEGER NOT NULL, mode INTEGER NOT NULL, PRIMARY KEY (wall_id, screen_no))",
    "CREATE TABLE IF NOT EXISTS wall_capability (dev_id INTEGER NOT NULL, wall_id INTEGER NOT NULL,"
    " max_rows INTEGER NOT NULL, max_cols INTEGER NOT NULL, led_support INTEGER NOT NULL,"
    " output_formats TEXT NOT NULL, free_wnd INTEGER NOT NULL, wnd_mode INTEGER NOT NULL,"
    " led_max_lines INTEGER NOT NULL, led_text_limit INTEGER NOT NULL,"
    " max_scenes INTEGER NOT NULL, max_panes INTEGER NOT NULL, min_wnd_width INTEGER NOT NULL,"
    " min_wnd_height INTEGER NOT NULL, max_leds INTEGER NOT NULL, overlap INTEGER NOT NULL,"
    " split_mode INTEGER NOT NULL, wnd_control INTEGER NOT NULL,"
    " layout_source INTEGER NOT NULL DEFAULT 1, layouts TEXT NOT NULL DEFAULT '0,3,11,15',"
    " PRIMARY KEY (dev_id, wall_id))",
    "CREATE TABLE IF NOT EXISTS decoder_input (chn_id INTEGER PRIMARY KEY,"
    " input_kind INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS video_wall_scene (id INTEGER PRIMARY KEY, wall_id INTEGER NOT NULL,"
    " name TEXT NOT NULL, remarks TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS video_wall_wnd (wall_id INTEGER NOT NULL, scene_id INTEGER NOT NULL,"
    " wnd_id INTEGER NOT NULL, marker INTEGER NOT NULL, wnd_no INTEGER NOT NULL,"
    " locked INTEGER NOT NULL, name TEXT NOT NULL, layout INTEGER NOT NULL,"
    " layer INTEGER NOT NULL, x1 INTEGER NOT NULL, y1 INTEGER NOT NULL, x2 INTEGER NOT NULL,"
    " y2 INTEGER NOT NULL, output INTEGER NOT NULL, full_screen INTEGER NOT NULL,"
    " seq_id INTEGER NOT NULL, seq_paused INTEGER NOT NULL,"
    " PRIMARY KEY (wall_id, scene_id, wnd_id))",
    "CREATE TABLE IF NOT EXISTS video_wall_pane (wall_id INTEGER NOT NULL,"
    " scene_id INTEGER NOT NULL, wnd_id INTEGER NOT NULL, pane_idx INTEGER NOT NULL,"
    " chn_id INTEGER NOT NULL, chn_type INTEGER NOT NULL, stream INTEGER NOT NULL,"
    " state INTEGER NOT NULL, task_id INTEGER NOT NULL, preset INTEGER NOT NULL,"
    " PRIMARY KEY (wall_id, scene_id, wnd_id, pane_idx))",
    "CREATE TABLE IF NOT EXISTS video_wall_led (id INTEGER PRIMARY KEY, wall_id INTEGER NOT NULL,"
    " scene_id INTEGER NOT NULL, enable INTEGER NOT NULL, save_flag INTEGER NOT NULL,"
    " x1 INTEGER NOT NULL, y1 INTEGER NOT NULL, x2 INTEGER NOT NULL, y2 INTEGER NOT NULL,"
    " back_color INTEGER NOT NULL, transparency INTEGER NOT NULL, font INTEGER NOT NULL,"
    " font_size INTEGER NOT NULL, font_color INTEGER NOT NULL, spacing INTEGER NOT NULL,"
    " h_align INTEGER NOT NULL, v_align INTEGER NOT NULL, move_mode INTEGER NOT NULL,"
    " move_speed INTEGER NOT NULL, text TEXT NOT NULL, auto_size INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS video_wall_com (wall_id INTEGER NOT NULL,"
    " order_no INTEGER NOT NULL, port_id INTEGER NOT NULL, PRIMARY KEY (wall_id, order_no))",
    "CREATE TABLE IF NOT EXISTS video_wall_screen_ctrl (wall_id INTEGER PRIMARY KEY,"
    " protocol INTEGER NOT NULL, port_id INTEGER NOT NULL, address INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS video_wall_timing (wall_id INTEGER PRIMARY KEY,"
    " on_enable INTEGER NOT NULL, off_enable INTEGER NOT NULL, on_time TEXT NOT NULL,"
    " off_time TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS video_wall_bind (wall_id INTEGER NOT NULL,"
    " screen_no INTEGER NOT NULL, chn_id INTEGER NOT NULL, PRIMARY KEY (wall_id, screen_no))",
    "CREATE TABLE IF NOT EXISTS alarm_link (src_id INTEGER NOT NULL, alarm_type INTEGER NOT NULL,"
    " input_name TEXT NOT NULL, cfg TEXT NOT NULL, PRIMARY KEY (src_id, alarm_type, input_name))",
    "CREATE TABLE IF NOT EXISTS alarm_input_cfg (dev_id INTEGER NOT NULL,"
    " switch_id INTEGER NOT NULL, enable INTEGER NOT NULL, reserve INTEGER NOT NULL,"
    " status INTEGER NOT NULL, name TEXT NOT NULL, alarm_id TEXT NOT NULL,"
    " PRIMARY KEY (dev_id, switch_id))",
    "CREATE TABLE IF NOT EXISTS rec_plan (chn_id INTEGER PRIMARY KEY, plan TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS rec_plan_template (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
    " plan TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS rec_plan_change (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " chn_id INTEGER NOT NULL, effective INTEGER NOT NULL, plan TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS rec_plan_change_chn ON rec_plan_change(chn_id, effective)",
    "CREATE TABLE IF NOT EXISTS download_task (id INTEGER PRIMARY KEY, progress INTEGER NOT NULL,"
    " state INTEGER NOT NULL, chn_id INTEGER NOT NULL, start_time INTEGER NOT NULL,"
    " end_time INTEGER NOT NULL, folder TEXT NOT NULL, file_name TEXT NOT NULL,"
    " source INTEGER NOT NULL DEFAULT 1, rec_type INTEGER NOT NULL DEFAULT 18,"
    " speed INTEGER NOT NULL DEFAULT 1, result INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS alarm_sub_type (grp INTEGER NOT NULL, order_no INTEGER NOT NULL,"
    " type INTEGER NOT NULL, PRIMARY KEY (grp, order_no))",
    "CREATE TABLE IF NOT EXISTS play_history (order_no INTEGER PRIMARY KEY AUTOINCREMENT,"
    " chn_id INTEGER NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS patrol (id INTEGER PRIMARY KEY, enable INTEGER NOT NULL,"
    " interval INTEGER NOT NULL, name TEXT NOT NULL, remarks TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS patrol_res (patrol_id INTEGER NOT NULL, order_no INTEGER NOT NULL,"
    " chn_id INTEGER NOT NULL, stream INTEGER NOT NULL, preset INTEGER NOT NULL,"
    " dev_key TEXT NOT NULL DEFAULT '', PRIMARY KEY (patrol_id, order_no))",
    "CREATE TABLE IF NOT EXISTS view_def (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL,"
    " layout INTEGER NOT NULL, name TEXT NOT NULL, remarks TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS view_pane (view_id INTEGER NOT NULL, pane INTEGER NOT NULL,"
    " res_type INTEGER NOT NULL, seq_id INTEGER NOT NULL, chn_id INTEGER NOT NULL,"
    " stream INTEGER NOT NULL, preset INTEGER NOT NULL, dev_key TEXT NOT NULL DEFAULT '',"
    " PRIMARY KEY (view_id, pane))",
    "CREATE TABLE IF NOT EXISTS record_tag (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " chn_id INTEGER NOT NULL, source INTEGER NOT NULL, tag_time INTEGER NOT NULL,"
    " name TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS record_tag_chn ON record_tag (chn_id, tag_time)",
    "CREATE TABLE IF NOT EXISTS record_lock (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " chn_id INTEGER NOT NULL, source INTEGER NOT NULL, begin_time INTEGER NOT NULL,"
    " end_time INTEGER NOT NULL, remarks TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS record_lock_chn ON record_lock (chn_id, begin_time)",
    "CREATE TABLE IF NOT EXISTS image_enhance (chn_id INTEGER PRIMARY KEY,"
    " brightness INTEGER NOT NULL DEFAULT 128, contrast INTEGER NOT NULL DEFAULT 128,"
    " saturation INTEGER NOT NULL DEFAULT 128, sharpness INTEGER NOT NULL DEFAULT 128)",
    "CREATE TABLE IF NOT EXISTS screen_state (user_name TEXT NOT NULL, screen INTEGER NOT NULL,"
    " layout INTEGER NOT NULL, view INTEGER NOT NULL, PRIMARY KEY (user_name, screen))",
    "CREATE TABLE IF NOT EXISTS alarm (id INTEGER PRIMARY KEY, type INTEGER NOT NULL,"
    " sub_type INTEGER NOT NULL, source_id INTEGER NOT NULL, source_name TEXT NOT NULL,"
    " alarm_time TEXT NOT NULL, level INTEGER NOT NULL, state INTEGER NOT NULL DEFAULT 0,"
    " ack_user TEXT NOT NULL DEFAULT '', ack_time TEXT NOT NULL DEFAULT '',"
    " remarks TEXT NOT NULL DEFAULT '')",
    // Searches page the alarms newest first.
    "CREATE INDEX IF NOT EXISTS alarm_time_id ON alarm (alarm_time, id, type, level, state,"
    " sub_type)",
    "CREATE TABLE IF NOT EXISTS emap_element (id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL,"
    " name TEXT NOT NULL, kind INTEGER NOT NULL, reserved INTEGER NOT NULL DEFAULT 0,"
    " target_id INTEGER NOT NULL, x INTEGER NOT NULL DEFAULT 0, y INTEGER NOT NULL DEFAULT 0,"
    " colour INTEGER NOT NULL DEFAULT 0, dev_serial TEXT NOT NULL DEFAULT '',"
    " cloud_account TEXT NOT NULL DEFAULT '', h_pos INTEGER NOT NULL DEFAULT 0,"
    " v_pos INTEGER NOT NULL DEFAULT 0, zoom INTEGER NOT NULL DEFAULT 400,"
    " order_no INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS emap_element_parent ON emap_element (parent_id, order_no)",
    "CREATE INDEX IF NOT EXISTS emap_element_target ON emap_element (kind, target_id)",
    "CREATE TABLE IF NOT EXISTS emap_pic (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
    " file_name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS emap_alarm (element_id INTEGER NOT NULL,"
    " alarm_id INTEGER NOT NULL, PRIMARY KEY (element_id, alarm_id))",
    // Face libraries, their members (the photo a file in the data folder, Face/Library/<lib>/
    // <member>.<pic_format>; a NULL attribute is one the member has no value for), the five
    // custom attributes and the monitoring tasks.
    "CREATE TABLE IF NOT EXISTS face_lib (id INTEGER PRIMARY KEY, type INTEGER NOT NULL,"
    " name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS face_member (id INTEGER PRIMARY KEY, lib_id INTEGER NOT NULL,"
    " name TEXT NOT NULL, gender INTEGER NOT NULL DEFAULT 1, birth TEXT NOT NULL DEFAULT '',"
    " country TEXT NOT NULL DEFAULT '', province TEXT NOT NULL DEFAULT '',"
    " city TEXT NOT NULL DEFAULT '', id_type INTEGER NOT NULL DEFAULT 0,"
    " id_no TEXT NOT NULL DEFAULT '', pic_name TEXT NOT NULL DEFAULT '',"
    " pic_format TEXT NOT NULL DEFAULT '', prop1 TEXT, prop2 TEXT, prop3 TEXT, prop4 TEXT,"
    " prop5 TEXT)",
    "CREATE INDEX IF NOT EXISTS face_member_lib ON face_member (lib_id, id)",
    // An import looks up each row's ID number in its library.
    "CREATE INDEX IF NOT EXISTS face_member_id_no ON face_member (lib_id, id_no)",
    "CREATE TABLE IF NOT EXISTS face_property (idx INTEGER PRIMARY KEY,"
    " enabled INTEGER NOT NULL DEFAULT 1, name TEXT NOT NULL, renamed INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS face_task (id INTEGER PRIMARY KEY, status INTEGER NOT NULL DEFAULT 1,"
    " lib_id INTEGER NOT NULL, lib_type INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL,"
    " remark TEXT NOT NULL DEFAULT '', threshold INTEGER NOT NULL DEFAULT 80,"
    " begin_time INTEGER NOT NULL DEFAULT 0, end_time INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS face_task_chn (task_id INTEGER NOT NULL, chn_id INTEGER NOT NULL,"
    " PRIMARY KEY (task_id, chn_id))",
    // Face captures (pass-through records) and the face alarms they raised; pictures are
    // files of the data folder, Face/Capture/<yyyyMMdd>/, named relative to it. An alarm
    // keeps a copy of its member's data and photo (lib_pic_file).
    "CREATE TABLE IF NOT EXISTS face_capture (id INTEGER PRIMARY KEY, chn_id INTEGER NOT NULL,"
    " time INTEGER NOT NULL, alarm_src TEXT NOT NULL DEFAULT '', snap_name TEXT NOT NULL DEFAULT '',"
    " snap_file TEXT NOT NULL DEFAULT '', face_name TEXT NOT NULL DEFAULT '',"
    " face_file TEXT NOT NULL DEFAULT '', face_left INTEGER NOT NULL DEFAULT 0,"
    " face_top INTEGER NOT NULL DEFAULT 0, face_right INTEGER NOT NULL DEFAULT 0,"
    " face_bottom INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS face_capture_time ON face_capture (time, id)",
    "CREATE TABLE IF NOT EXISTS face_alarm (id INTEGER PRIMARY KEY, capture_id INTEGER NOT NULL,"
    " lib_type INTEGER NOT NULL, chn_id INTEGER NOT NULL, time INTEGER NOT NULL,"
    " alarm_src TEXT NOT NULL DEFAULT '', similarity INTEGER NOT NULL DEFAULT 0,"
    " member_id INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL DEFAULT '',"
    " gender INTEGER NOT NULL DEFAULT 1, birth TEXT NOT NULL DEFAULT '',"
    " country TEXT NOT NULL DEFAULT '', province TEXT NOT NULL DEFAULT '',"
    " city TEXT NOT NULL DEFAULT '', id_type INTEGER NOT NULL DEFAULT 0,"
    " id_no TEXT NOT NULL DEFAULT '', pic_name TEXT NOT NULL DEFAULT '',"
    " lib_pic_file TEXT NOT NULL DEFAULT '', prop1 TEXT, prop2 TEXT, prop3 TEXT, prop4 TEXT,"
    " prop5 TEXT)",
    "CREATE INDEX IF NOT EXISTS face_alarm_kind ON face_alarm (lib_type, time, id)",
    "CREATE INDEX IF NOT EXISTS face_alarm_capture ON face_alarm (capture_id)",
    // The record searches' text filters read these instead of the rows.
    "CREATE INDEX IF NOT EXISTS face_capture_search ON face_capture (time, id, alarm_src)",
    "CREATE INDEX IF NOT EXISTS face_alarm_search ON face_alarm (lib_type, time, id, alarm_src,"
    " name, id_no)",
    // The network keyboard's numbers of cameras and walls; the row id keeps the order added.
    "CREATE TABLE IF NOT EXISTS netkb_camera (id INTEGER PRIMARY KEY,"
    " keyboard_no INTEGER NOT NULL UNIQUE, stream_type INTEGER NOT NULL DEFAULT 0,"
    " chn_id INTEGER NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS netkb_wall (id INTEGER PRIMARY KEY,"
    " keyboard_no INTEGER NOT NULL UNIQUE, wall_id INTEGER NOT NULL UNIQUE)",
    // The access control persons and their cards; a card number is unique on the site.
    "CREATE TABLE IF NOT EXISTS acs_person (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
    " gender INTEGER NOT NULL DEFAULT 1, id_no TEXT NOT NULL DEFAULT '',"
    " phone TEXT NOT NULL DEFAULT '', company TEXT NOT NULL DEFAULT '',"
    " department TEXT NOT NULL DEFAULT '', remarks TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS acs_card (id INTEGER PRIMARY KEY, person_id INTEGER NOT NULL,"
    " card_no TEXT NOT NULL)",
    "CREATE UNIQUE INDEX IF NOT EXISTS acs_card_no ON acs_card (card_no)",
    "CREATE INDEX IF NOT EXISTS acs_card_person ON acs_card (person_id, id)",
    // Alarm plans: a rule per alarm source, in order, and its actions by kind and order
    // (the kinds of alarm_plan_rows.h; the columns num1 to num3 and the texts by kind).
    "CREATE TABLE IF NOT EXISTS alarm_plan (id INTEGER PRIMARY KEY,"
    " template_id INTEGER NOT NULL DEFAULT -1, enable INTEGER NOT NULL DEFAULT 1,"
    " sound_enable INTEGER NOT NULL DEFAULT 0, sound_text TEXT NOT NULL DEFAULT '',"
    " name TEXT NOT NULL, remarks TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS alarm_plan_rule (id INTEGER PRIMARY KEY,"
    " plan_id INTEGER NOT NULL, order_no INTEGER NOT NULL, alarm_type INTEGER NOT NULL,"
    " sub_type INTEGER NOT NULL, src_id INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS alarm_plan_rule_src ON alarm_plan_rule(src_id)",
    "CREATE TABLE IF NOT EXISTS alarm_plan_act (rule_id INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, order_no INTEGER NOT NULL, svc_id1 INTEGER NOT NULL DEFAULT -1,"
    " svc_id2 INTEGER NOT NULL DEFAULT -1, svc_id3 INTEGER NOT NULL DEFAULT -1,"
    " svc_value INTEGER NOT NULL DEFAULT 0, chn_id INTEGER NOT NULL DEFAULT 0,"
    " num1 INTEGER NOT NULL DEFAULT 0, num2 INTEGER NOT NULL DEFAULT 0,"
    " num3 INTEGER NOT NULL DEFAULT 0, text1 TEXT NOT NULL DEFAULT '',"
    " text2 TEXT NOT NULL DEFAULT '', PRIMARY KEY (rule_id, kind, order_no))",
    // Alarm-to-wall tasks: a wall layout kept apart from the walls' own scenes.
    "CREATE TABLE IF NOT EXISTS alarm_task (id INTEGER PRIMARY KEY, wall_id INTEGER NOT NULL,"
    " name TEXT NOT NULL, remarks TEXT NOT NULL DEFAULT '', group_id INTEGER NOT NULL DEFAULT 0,"
    " group_seq_running INTEGER NOT NULL DEFAULT 0, group_seq_id INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS alarm_task_wnd (task_id INTEGER NOT NULL,"
    " order_no INTEGER NOT NULL, wnd_id INTEGER NOT NULL, marker INTEGER NOT NULL,"
    " wnd_no INTEGER NOT NULL, locked INTEGER NOT NULL, name TEXT NOT NULL,"
    " layout INTEGER NOT NULL, layer INTEGER NOT NULL, x1 INTEGER NOT NULL,"
    " y1 INTEGER NOT NULL, x2 INTEGER NOT NULL, y2 INTEGER NOT NULL, output INTEGER NOT NULL,"
    " full_screen INTEGER NOT NULL, seq_id INTEGER NOT NULL, seq_paused INTEGER NOT NULL,"
    " PRIMARY KEY (task_id, wnd_id))",
    "CREATE TABLE IF NOT EXISTS alarm_task_pane (task_id INTEGER NOT NULL,"
    " wnd_id INTEGER NOT NULL, pane_idx INTEGER NOT NULL, chn_id INTEGER NOT NULL,"
    " chn_type INTEGER NOT NULL, stream INTEGER NOT NULL, state INTEGER NOT NULL,"
    " task_ref INTEGER NOT NULL, preset INTEGER NOT NULL,"
    " PRIMARY KEY (task_id, wnd_id, pane_idx))",
    // A video channel's settings as its device keeps them, each record whole as written;
    // a null column reads as the channel's defaults.
    "CREATE TABLE IF NOT EXISTS channel_cfg (chn_id INTEGER PRIMARY KEY, image BLOB,"
    " streams BLOB, osd_content BLOB, osd_style BLOB)",
    // The operation log: the six condition columns of its filter texts (fl_log_time in
    // seconds since 1970), the entry's template and parameters; the row id keeps the order
    // written, which fixes a search at the rows present.
    "CREATE TABLE IF NOT EXISTS op_log (id INTEGER PRIMARY KEY,"
    " fl_log_time INTEGER NOT NULL, fl_log_type INTEGER NOT NULL DEFAULT 0,"
    " fl_log_module INTEGER NOT NULL DEFAULT 0, fl_log_result INTEGER NOT NULL DEFAULT 0,"
    " fl_log_user TEXT NOT NULL DEFAULT '', fl_log_devname TEXT NOT NULL DEFAULT '',"
    " text_id INTEGER NOT NULL DEFAULT 0, param1 TEXT NOT NULL DEFAULT '',"
    " param2 TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS op_log_time ON op_log (fl_log_time, id)",
    "CREATE INDEX IF NOT EXISTS op_log_user ON op_log (fl_log_user, fl_log_time)",
    "CREATE INDEX IF NOT EXISTS op_log_type ON op_log (fl_log_type, fl_log_time)",
    "CREATE INDEX IF NOT EXISTS op_log_module ON op_log (fl_log_module, fl_log_time)",
    "CREATE INDEX IF NOT EXISTS op_log_result ON op_log (fl_log_result, fl_log_time)",
    // The pages walk this in time order without reading the rows they skip; the device
    // names' index lists the names a LIKE matches.
    "CREATE INDEX IF NOT EXISTS op_log_search ON op_log (fl_log_time, id, fl_log_type,"
    " fl_log_module, fl_log_result, fl_log_user, fl_log_devname)",
    "CREATE INDEX IF NOT EXISTS op_log_devname ON op_log (fl_log_devname)",
    // The cloud device page's accounts: their own devices (a managed one is also a site
    // device of the same id), local names, and the register codes a device can join with.
    "CREATE TABLE IF NOT EXISTS cloud_own_device (id INTEGER PRIMARY KEY, account TEXT NOT NULL,"
    " order_no INTEGER NOT NULL, name TEXT NOT NULL, register_code TEXT NOT NULL,"
    " dev_type INTEGER NOT NULL DEFAULT 36867, model TEXT NOT NULL DEFAULT '',"
    " device_config TEXT NOT NULL DEFAULT '', ip TEXT NOT NULL DEFAULT '',"
    " state INTEGER NOT NULL DEFAULT 0, online INTEGER NOT NULL DEFAULT 1,"
    " time_sync INTEGER NOT NULL DEFAULT 1, channels INTEGER NOT NULL DEFAULT 1,"
    " share_permissions TEXT NOT NULL DEFAULT 'Live View;Playback;Configuration')",
    "CREATE INDEX IF NOT EXISTS cloud_own_device_account ON cloud_own_device (account, order_no)",
    // Shares of own cloud devices with other accounts, in the order made; the owner is the
    // device's account when it was shared. Expiry in seconds since 1970 UTC.
    "CREATE TABLE IF NOT EXISTS cloud_share (id INTEGER PRIMARY KEY, owner TEXT NOT NULL,"
    " dev_id INTEGER NOT NULL, shared_to TEXT NOT NULL, device_name TEXT NOT NULL DEFAULT '',"
    " permission TEXT NOT NULL, expiry INTEGER NOT NULL, description TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS cloud_share_to ON cloud_share (shared_to, id)",
    "CREATE INDEX IF NOT EXISTS cloud_share_expiry ON cloud_share (expiry)",
    "CREATE TABLE IF NOT EXISTS cloud_alias (id INTEGER PRIMARY KEY, alias TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS cloud_register_code (code TEXT PRIMARY KEY, model TEXT NOT NULL,"
    " device_config TEXT NOT NULL, ip TEXT NOT NULL, channels INTEGER NOT NULL DEFAULT 1,"
    " owner TEXT NOT NULL DEFAULT '')",
    // The doors' events, newest searched first: seconds since the epoch and the texts as the
    // event had them, so a renamed door or person keeps its history.
    "CREATE TABLE IF NOT EXISTS acs_log (id INTEGER PRIMARY KEY, event_code INTEGER NOT NULL,"
    " event_time INTEGER NOT NULL, door_name TEXT NOT NULL DEFAULT '',"
    " door_no TEXT NOT NULL DEFAULT '', card_no TEXT NOT NULL DEFAULT '',"
    " person_name TEXT NOT NULL DEFAULT '', phone TEXT NOT NULL DEFAULT '',"
    " department TEXT NOT NULL DEFAULT '', company TEXT NOT NULL DEFAULT '',"
    " auth_period TEXT NOT NULL DEFAULT '', auth_locks TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS acs_log_time ON acs_log (event_time, id)",
    // Plate captures, newest searched first, with what the capture saw; pictures are drawn
    // from the row. pic_state: 0 all pictures, 1 no plate picture, 2 a spoiled plate picture,
    // 3 no snapshot. An alarm keeps the task it matched and that task's cause.
    "CREATE TABLE IF NOT EXISTS vehicle_capture (id INTEGER PRIMARY KEY, chn_id INTEGER NOT NULL,"
    " snap_time INTEGER NOT NULL, camera_name TEXT NOT NULL DEFAULT '',"
    " plate_no TEXT NOT NULL DEFAULT '', plate_color INTEGER NOT NULL DEFAULT 0,"
    " plate_type INTEGER NOT NULL DEFAULT 0, vehicle_type INTEGER NOT NULL DEFAULT 0,"
    " vehicle_color INTEGER NOT NULL DEFAULT 0, speed INTEGER NOT NULL DEFAULT 0,"
    " speed_unit INTEGER NOT NULL DEFAULT 0, pic_name TEXT NOT NULL DEFAULT '',"
    " pic_state INTEGER NOT NULL DEFAULT 0, alarm INTEGER NOT NULL DEFAULT 0,"
    " cause INTEGER NOT NULL DEFAULT 0, task_id INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS vehicle_capture_time ON vehicle_capture (snap_time, id)",
    "CREATE INDEX IF NOT EXISTS vehicle_capture_alarm ON vehicle_capture (alarm, snap_time, id)",
    // The counts' filters read this instead of the rows.
    "CREATE INDEX IF NOT EXISTS vehicle_capture_search ON vehicle_capture (snap_time, id, alarm,"
    " plate_no, camera_name, vehicle_type, plate_color, vehicle_color, cause)",
    "CREATE TABLE IF NOT EXISTS vehicle_task (id INTEGER PRIMARY KEY,"
    " state INTEGER NOT NULL DEFAULT 1, name TEXT NOT NULL DEFAULT '',"
    " start_time INTEGER NOT NULL DEFAULT 0, end_time INTEGER NOT NULL DEFAULT 0,"
    " cause INTEGER NOT NULL DEFAULT 0, remarks TEXT NOT NULL DEFAULT '',"
    " reserved TEXT NOT NULL DEFAULT '', photo BLOB, plate_no TEXT NOT NULL DEFAULT '')",
};

// Joined to DataDir() for the store's path; reset also removes this name with the "-wal" and
// "-shm" suffixes.
const char kFileName[] = "omnilo.db";

// Copies kSchema in declaration order, the form StoreMigration takes.
QStringList declaredSchema()
{
    QStringList statements;
    for (const char* statement : kSchema)
        statements << QLatin1String(statement);
    return statements;
}

// SQLite's codes for a file that is no database and for a damaged one.
bool isDamaged(const QSqlError& error)
{
    // Compared as text, because QSqlError carries the native code as a string.
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

// A damaged or non-database file is told apart from any other read failure, so the caller sees
// SVC_ERR_FILE_CORRUPTED and not a connection error.
int readFailure(const QSqlError& error)
{
    return isDamaged(error) ? SVC_ERR_FILE_CORRUPTED : SVC_ERR_DB_CONNECT;
}

// Only the presence of the 'seeded' row counts, not its value; a failing query, as on a file
// without a meta table, also reads as unseeded.
bool isSeeded(QSqlDatabase& conn)
{
    QSqlQuery q(conn);
    return q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'seeded'")) && q.next();
}

// The short-circuit writes the mark only after the seed succeeds. Both run inside initialise's
// transaction, so a failed seed or mark is rolled back together with the migration.
bool seedSite(QSqlDatabase& conn, Store::Seed seed)
{
    QSqlQuery mark(conn);
    return (seed == Store::DemoSite ? SeedDemoSite(conn) : SeedFixture(conn)) &&
           mark.exec(QStringLiteral("INSERT INTO meta(key, value) VALUES('seeded', '1')"));
}

} // namespace

// The connections and config copies are made here, but no file is touched until open, reset or
// reopen.
Store::Store()
    : m_connections(ThreadConnections::Create())
    , m_configCopies(std::make_unique<ConfigCopies>())
{
}

// Drops every thread's connection before the members are destroyed.
Store::~Store()
{
    close();
}

// m_open turns true only at the end of a successful start, so during open's own initialise it
// still reads false.
bool Store::isOpen() const
{
    // Asked before every operation, on every thread: under the store's lock it waited out
    // whatever another thread did in the store, a record search for one.
    return m_open;
}

// A copy is returned under the lock, since open, reset and reopen rewrite m_error.
QString Store::error() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

// m_opening lets start and initialise reach the connection before m_open is set; otherwise a
// closed store hands out a default, invalid QSqlDatabase. Each thread gets its own connection to
// m_path from ThreadConnections.
QSqlDatabase Store::db()
{
    if (!m_open && !m_opening)
        return QSqlDatabase();
    return m_connections->local(m_path);
}

// The returned reference belongs to the calling thread: the cached query for an open store, or one
// never-prepared query per thread while closed, so code running after close or before open fails
// at exec and reaches no removed connection.
QSqlQuery& Store::prepared(const QString& sql)
{
    if (!m_open && !m_opening) {
        // Fails every exec, as the connection of a closed store does.
        static thread_local QSqlQuery closed;
        return closed;
    }
    return m_connections->prepared(m_path, sql);
}

// This and the counters below only read ThreadConnections' counts, without taking the store's
// lock.
quint64 Store::changes() const
{
    return m_connections->changes();
}

// The user, device, face-member and config counts each come from ThreadConnections unchanged, one
// counter per family of tables.
quint64 Store::userChanges() const
{
    return m_connections->userChanges();
}

quint64 Store::deviceChanges() const
{
    return m_connections->deviceChanges();
}

quint64 Store::faceMemberChanges() const
{
    return m_connections->faceMemberChanges();
}

quint64 Store::configChanges() const
{
    return m_connections->configChanges();
}

// Only passed on; the refusal is kept by ThreadConnections, not by the store.
void Store::refuseWrites(bool refuse)
{
    m_connections->refuseWrites(refuse);
}

bool Store::writesRefused() const
{
    return m_connections->writesRefused();
}

int Store::checkpoints() const
{
    return m_connections->checkpoints();
}

// The steps run in this order: the file is made if missing, its user_version is read through a
// read-only probe, a newer version is refused, and only then is the store started on the demo
// seed. Because the version check comes before start, a refused file is never put into WAL mode or
// written. On a store already open it returns 0 and does nothing.
int Store::open()
{
    // reset and reopen call close with m_mutex already held, and close locks it again, so the
    // mutex must let one thread lock it twice.
    QMutexLocker lock(&m_mutex);
    if (m_open)
        return 0;
    // Cleared so that a successful open leaves no cause from an earlier failure.
    m_error.clear();
    // openFile fails only on the data folder or the file itself, before any SQLite connection
    // exists.
    if (const int rc = openFile())
        return rc;
    int version = 0;
    // A read failure here stops open before any connection of the store is made, so the store
    // stays closed.
    if (const int rc = readVersion(version))
        return rc;
    if (version > StoreMigration::LatestVersion()) {
        // E.g. a file at version 9 against a latest version of 7 fails with SVC_ERR_NOT_MATCH, and
        // the message names both numbers.
        return fail(SVC_ERR_NOT_MATCH,
                    QStringLiteral("it is of version %1, newer than this program's %2; "
                                   "it is left as it is")
                        .arg(version)
                        .arg(StoreMigration::LatestVersion()));
    }
    // open seeds a new or unmarked file with the demo site; only reset and reopen choose the seed.
    return start(version, DemoSite);
}

// Throws the whole file away: after close, the database and its WAL and shared-memory companions
// are deleted, an empty file is made, and start runs as for a fresh file with the chosen seed.
// Failures come back only as false, with the cause in error().
bool Store::reset(Seed seed)
{
    QMutexLocker lock(&m_mutex);
    // Closed first, so the store's connections are dropped before the files go.
    close();
    m_error.clear();
    // Removal results are not checked; if a file stays, openFile keeps it and initialise decides
    // from its tables whether it is fresh.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(DataDir() + QLatin1String(kFileName) + QLatin1String(suffix));
    // The error codes of openFile and start are folded into a bool, and their cause is left in
    // m_error.
    return openFile() == 0 && start(0, seed) == 0;
}

// Keeps the file and reads no version from it. Passing the latest version means an existing file
// gets no VACUUM or checkpoint after its migration step.
bool Store::reopen(Seed seed)
{
    QMutexLocker lock(&m_mutex);
    close();
    m_error.clear();
    // An empty file still counts as fresh in initialise, and is created and seeded whatever
    // version is passed.
    return openFile() == 0 && start(StoreMigration::LatestVersion(), seed) == 0;
}

// Every thread's connection is dropped; with m_open false, db() and prepared() hand out closed
// ones until the next start succeeds.
void Store::close()
{
    QMutexLocker lock(&m_mutex);
    m_connections->removeAll();
    m_open = false;
}

// Counts one site when open and none otherwise.
int Store::seedCount() const
{
    return isOpen() ? 1 : 0;
}

// The data folder and the file, both for their owner alone; an empty file is a new store.
int Store::openFile()
{
    // Both failures return SVC_ERR_DB_CONNECT with a cause, and m_path is set only once the folder
    // exists.
    if (!MakeDataDir())
        return fail(SVC_ERR_DB_CONNECT, QStringLiteral("the data folder cannot be created"));
    m_path = DataDir() + QLatin1String(kFileName);
    // The file is made empty here because readVersion opens it read-only, which SQLite cannot do
    // for a file that does not exist; an empty file then reads version 0.
    if (!QFile::exists(m_path)) {
        // WriteOnly creates the file, which closes at the end of the scope without anything
        // written.
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly))
            return fail(SVC_ERR_DB_CONNECT, file.errorString());
    }
    // Called after the file exists, so the restriction also covers a file made just above.
    RestrictDataDir();
    return 0;
}

// Read through a connection of its own that cannot write: a refused file stays as it was,
// also when a newer program left a log to replay into it.
int Store::readVersion(int& version)
{
    // Qt's connection names are shared by the whole process, so each probe gets a fresh one from
    // this counter.
    static QAtomicInt serial;
    const QString name = QStringLiteral("omnilo_probe_%1").arg(serial.fetchAndAddRelaxed(1));
    int rc = 0;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setDatabaseName(m_path);
        probe.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!probe.open()) {
            // A file that is no database or is damaged gives SVC_ERR_FILE_CORRUPTED; any other
            // failure gives SVC_ERR_DB_CONNECT.
            rc = fail(readFailure(probe.lastError()), probe.lastError().text());
        } else {
            QSqlQuery q(probe);
            // This is the number compared with StoreMigration::LatestVersion; a new empty file has
            // 0.
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
                version = q.value(0).toInt();
            else
                rc = fail(readFailure(q.lastError()), q.lastError().text());
        }
    }
    // Removed whether the probe opened or not, so no named connection is left behind.
    QSqlDatabase::removeDatabase(name);
    return rc;
}

// m_opening is raised only around the connection's use, so db() works for initialise while isOpen
// still reports false to other threads.
int Store::start(int version, Seed seed)
{
    int rc = 0;
    m_opening = true;
    {
        // The connection handle is released at the end of this block, before the connections may
        // be removed below.
        QSqlDatabase conn = db();
        // A connection that did not open reports its own error as a connection failure.
        rc = conn.isOpen() ? initialise(conn, version, seed)
                           : fail(SVC_ERR_DB_CONNECT, conn.lastError().text());
    }
    m_opening = false;
    // A failed start drops the connection it made, so the next attempt opens a new one.
    if (rc != 0)
        m_connections->removeAll();
    // Set from rc alone, after m_opening has been lowered.
    m_open = rc == 0;
    // Missing tones come back at every start, also in a data folder older than they are.
    // They are a convenience: a folder that refuses them leaves the store usable.
    if (m_open)
        WriteDefaultSounds();
    return rc;
}

// One transaction: the tables created or migrated, a new file seeded. It always writes, so a
// file that cannot be written is found here and not at the operator's first change.
int Store::initialise(QSqlDatabase& conn, int version, Seed seed)
{
    // The steps are WAL mode, a count of tables that tells a new file from an old one, then the
    // transaction with the create or upgrade and the seed, and, after an upgrade, a VACUUM and a
    // truncating checkpoint.
    QSqlQuery q(conn);
    // Outside the transaction, as SQLite asks; a file that cannot take it fails below.
    q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    // A failing table count is classed like readVersion's failures: damaged file or other.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) ||
        !q.next())
        return fail(readFailure(q.lastError()), q.lastError().text());
    // The empty file made by openFile has no tables and is created from the schema; a file with at
    // least one table is upgraded from the version read.
    const bool fresh = q.value(0).toInt() == 0;
    // Ends the count's statement before the transaction starts, so no read stays open on the
    // connection.
    q.finish();
    // A failed BEGIN is reported as an operation error, since the file has already been read.
    if (!conn.transaction())
        return fail(SVC_ERR_DB_OPERATE, conn.lastError().text());
    StoreMigration migration(declaredSchema());
    bool ok = fresh ? migration.create(conn) : migration.upgrade(conn, version);
    // StoreMigration's error text is taken whether or not it failed, and extended below by the
    // driver's text.
    QString cause = migration.error();
    // A site already marked is never seeded again, also after an upgrade; a fresh or unmarked file
    // is seeded with the chosen seed.
    if (ok && !isSeeded(conn) && !seedSite(conn, seed)) {
        ok = false;
        cause = QStringLiteral("seeding the site");
    }
    // E.g. a failed seed with no migration error gives the cause "seeding the site" followed by
    // the driver's last error; trimming means an empty part leaves no stray space.
    if (!ok || !conn.commit()) {
        cause += QLatin1Char(' ') + conn.lastError().text();
        // Rolled back so that neither half-made tables nor a partial seed stay in the file.
        conn.rollback();
        return fail(SVC_ERR_DB_OPERATE, cause.trimmed());
    }
    // Only an existing file brought up from an older version is compacted; a fresh file, or one
    // already at the latest version, skips this.
    if (!fresh && version < StoreMigration::LatestVersion()) {
        // Values a step replaced (passwords in clear) must not linger in free pages or in
        // the write-ahead log. The truncation fails while the checkpointer copies on its
        // own connection (the commit above may have asked it to), so none may start here.
        const auto noCopies = m_connections->holdCopies();
        // Results are not checked: the transaction is already committed, and the store opens even
        // if these fail.
        q.exec(QStringLiteral("VACUUM"));
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    return 0;
}

// Sets the cause without locking; each caller in this file runs under m_mutex, from open, reset or
// reopen. The code is returned unchanged, so callers can write return fail(...).
int Store::fail(int code, const QString& cause)
{
    m_error = cause;
    return code;
}

} // namespace omnilo::svc
