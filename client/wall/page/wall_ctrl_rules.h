#pragma once

#include "wall_records.h"

#include <QList>

// What the wall control bar and its window page show, apart from their widgets.

// Which buttons of the control bar's first row show: window editing needs the window
// control flag and window mode outside the wall selection dialog (mode 0); the alarm wall-task
// editor (mode 2) saves no scenes.
struct WallCtrlButtons
{
    bool split = false; // "Open Window", also "Open Window by Coordinates", lock and unlock
    bool close = false;
    bool splitJoint = false;
    bool sortByPos = false;
    bool save = false; // with its divider
    bool playStop = false;
    bool enableDisable = false;
    bool led = false; // the "Virtual LED" mode button
};
WallCtrlButtons WallCtrlVisibleButtons(const CVideoWallInfo& wall,
                                       const CADUCapability& cap,
                                       int mode,
                                       int showType);

// What the bar tells its window page: full screen only on DX walls, the window buttons only
// with the window control flag, neither in mode 0.
struct WallCtrlWindowButtons
{
    bool fullScreen = false;
    bool windowButtons = false;
};
WallCtrlWindowButtons WallCtrlWindowButtonsOf(const CVideoWallInfo& wall,
                                              const CADUCapability& cap,
                                              int mode);

// A split opens windows on every screen: refused while a screen is bound to no decoding
// output.
bool WallSplitAllowed(const CVideoWallInfo& wall);

// The selected pane and its window as the window page reads them.
struct WallPaneFacts
{
    bool hasPane = false;
    bool hasWindow = false;
    int playState = 0;       // the pane's
    long long seqId = 0;     // the window's sequence, above 0 while one runs
    int seqPaused = 0;       // the window's
    int rights = 0;          // the pane channel's: bit 0 live view, bit 1 playback
    bool previewShown = false; // the pane's preview player is visible
    bool paused = false;     // the pane's playback
    int mode = 1;            // the canvas's
};

enum WallPaneViewKind {
    WALL_VIEW_IDLE,
    WALL_VIEW_LIVE,
    WALL_VIEW_PLAYBACK,
    WALL_VIEW_SEQUENCE,
};

enum WallPlayTip {
    WALL_TIP_START_DECODING,
    WALL_TIP_PAUSE,
    WALL_TIP_PLAY,
};

// The pane controls of the window page for one pane.
struct WallPaneView
{
    WallPaneViewKind kind = WALL_VIEW_IDLE;
    int playState = 0; // 6 while the window runs a sequence
    bool liveShown = false;
    bool liveEnabled = false;
    bool playbackShown = false;
    bool playbackEnabled = false;
    bool playEnabled = false;
    bool playCheckable = false;
    bool playChecked = false;
    WallPlayTip playTip = WALL_TIP_START_DECODING;
    bool stopEnabled = false;
    bool speedShown = false;   // slider and label
    bool timelineFilled = false; // the playback's records go to the timeline
};
WallPaneView WallPaneViewOf(const WallPaneFacts& facts);

// The page's layout buttons: 1, 4, 9 and 16 panes and "More Layout".
struct WallLayoutButtons
{
    bool one = false;
    bool four = false;
    bool nine = false;
    bool sixteen = false;
    bool more = false;
};
WallLayoutButtons WallLayoutButtonsOf(const QList<int>& layouts);
