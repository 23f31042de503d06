/*
 * Holds the includes, fixed numbers and one time conversion shared by the playback page's source
 * files. The playback type constants are compared with m_playbackType to choose search and play
 * paths. kPbPanes bounds the pane loops and the number of channels searched at once. PbSeconds
 * turns calendar dates and times into the N_TIME_T seconds that the playback managers take.
 */
#pragma once

// What the playback page's files share: their includes, its fixed numbers and its time
// conversion.

#include "playback/playback_form.h"
#include "ui_playback_form.h"
#include "ui_playback_playctrl.h"

#include "playback/c_smart_search.h"
#include "playback/playback_custom_tag.h"
#include "playback/playback_download_port.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_detail.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_page_rules.h"
#include "playback/playback_picture_view.h"
#include "playback/playback_tag_view.h"
#include "playback/playback_view_port.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "tree/channel_collect_dialog.h"
#include "tree/tree_node_type.h"
#include "video/play_ctrl_layout.h"
#include "video/res_channel.h"
#include "video/video_play.h"
#include "video/video_playback_mgr.h"

#include "common_util.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QDateTime>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace playback_form_detail {

inline constexpr int kPbPanes = PlaybackPageRules::kMaxChannels;
inline constexpr int kPbTypeSmart = 300;
inline constexpr int kPbTypeEvent = 1000;
inline constexpr int kPbSourceDevice = 2;
inline constexpr int kPbSourceLocal = 8;
inline constexpr int kPbUnusedType = 3008;

// Gives seconds since the Unix epoch as N_TIME_T; for one day, 00:00:00 and 23:59:59 give values
// 86399 apart.
inline N_TIME_T PbSeconds(const QDateTime& t)
{
    return N_TIME_T(t.toSecsSinceEpoch());
}

} // namespace playback_form_detail
