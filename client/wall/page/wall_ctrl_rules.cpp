/*
 * Turns the wall records, capability, canvas mode and show type into plain visibility and enable
 * flags for the control bar, the window page and the layout buttons. These functions read only
 * their arguments, so widgets apply their results without further checks.
 */
#include "wall/page/wall_ctrl_rules.h"

#include "play_records.h"

namespace {
// The play state reported for a sequence window in place of the pane's own state.
const int kWallSeqPlayState = 6;
} // namespace

WallCtrlButtons WallCtrlVisibleButtons(const CVideoWallInfo& wall,
                                       const CADUCapability& cap,
                                       int mode,
                                       int showType)
{
    // For example, with mode 2, show type 0 and window control on, split, close and playStop are
    // true but save is false.
    const bool windows = showType == 0 && mode != 0;
    const bool control = cap.wndControl != 0;
    WallCtrlButtons b;
    b.split = control && windows;
    b.close = control && mode != 0;
    b.splitJoint = cap.wndMode == 2 && windows;
    b.sortByPos = wall.kind != WALL_KIND_DC && windows;
    b.save = mode != 2;
    b.playStop = showType == 0;
    b.enableDisable = showType == 1;
    b.led = cap.maxLedNum > 0;
    return b;
}

WallCtrlWindowButtons WallCtrlWindowButtonsOf(const CVideoWallInfo& wall,
                                              const CADUCapability& cap,
                                              int mode)
{
    WallCtrlWindowButtons b;
    b.fullScreen = wall.kind == WALL_KIND_DX && mode != 0;
    b.windowButtons = mode != 0 && cap.wndControl != 0;
    return b;
}

bool WallSplitAllowed(const CVideoWallInfo& wall)
{
    // The product is taken in 64 bits so that large row and column counts cannot overflow; a 2 by
    // 3 wall needs at least 6 bindings.
    const qint64 screens = qint64(wall.rows) * wall.columns;
    return qint64(wall.bindMap.size()) >= screens;
}

WallPaneView WallPaneViewOf(const WallPaneFacts& facts)
{
    // Bit 0x1 gates the live buttons and bit 0x2 the playback button.
    const bool liveRight = (facts.rights & 0x1) != 0;
    const bool playbackRight = (facts.rights & 0x2) != 0;
    WallPaneView v;
    v.playState = facts.hasPane ? facts.playState : 0;
    // A running sequence takes precedence over the pane's own play state.
    if (facts.hasWindow && facts.seqId > 0) {
        v.kind = WALL_VIEW_SEQUENCE;
        v.playState = kWallSeqPlayState;
        v.playbackShown = true;
        v.playEnabled = true;
        v.playCheckable = true;
        v.playChecked = facts.seqPaused == 0;
        v.stopEnabled = true;
    } else if (facts.hasPane && facts.playState == WALL_PANE_PLAYBACK) {
        v.kind = WALL_VIEW_PLAYBACK;
        v.liveShown = true;
        v.liveEnabled = liveRight;
        v.playEnabled = facts.previewShown;
        v.playCheckable = facts.previewShown;
        v.playChecked = facts.previewShown && !facts.paused;
        v.stopEnabled = true;
        v.speedShown = facts.previewShown;
        v.timelineFilled = facts.previewShown;
    } else {
        // Live and idle return early with the start-decoding tip; only sequence and playback reach
        // the pause or play tip below.
        v.kind = facts.hasPane && facts.playState == WALL_PANE_LIVE ? WALL_VIEW_LIVE
                                                                    : WALL_VIEW_IDLE;
        v.playbackShown = facts.mode != 2;
        v.playbackEnabled = facts.hasPane && playbackRight;
        v.stopEnabled = v.kind == WALL_VIEW_LIVE;
        v.playEnabled = v.kind == WALL_VIEW_IDLE && facts.hasPane && liveRight;
        v.playTip = WALL_TIP_START_DECODING;
        return v;
    }
    // The tip offers pause while playing and play while paused.
    v.playTip = v.playChecked ? WALL_TIP_PAUSE : WALL_TIP_PLAY;
    return v;
}

WallLayoutButtons WallLayoutButtonsOf(const QList<int>& layouts)
{
    WallLayoutButtons b;
    b.one = layouts.contains(LAYOUT_1);
    b.four = layouts.contains(LAYOUT_4);
    b.nine = layouts.contains(LAYOUT_9);
    b.sixteen = layouts.contains(LAYOUT_16);
    // The more button shows for any non-empty list, even one holding only the four listed layouts.
    b.more = !layouts.isEmpty();
    return b;
}
