#pragma once

#include "play_records.h"

#include <QList>
#include <QString>

#include <array>

// What a pane may offer, derived from the library's capability word.
struct VideoAllowedFlags
{
    bool ptzAllowed = false;
    bool zoomAllowed = false;
    bool snapAllowed = false;
    bool localRecAllowed = false;
    bool clipAllowed = false;
    bool twoWayAllowed = false;
    bool alarmOutAllowed = false;
    bool audioAllowed = false;
    bool instantAllowed = false;
    bool fisheyeAllowed = false;
    bool fisheyeMode = false;
    bool centralRecAllowed = false;
    bool videoSettingsAllowed = false;
    bool snapAllAllowed = false;
};

// The context actions of a pane, in the order the action manager creates them.
enum PaneAction {
    ActStretch,
    ActScale,
    ActDisplayRatio,
    ActMaximize,
    ActFullScreen,
    ActSnapshot,
    ActContinuousSnapshot,
    ActSnapshotAll,
    ActLocalRecording,
    ActCentralRecording,
    ActAlarmOutput,
    ActVideoSettings,
    ActWindowInfo,
    ActPtzControl,
    ActFisheyeControl,
    ActDigitalZoom,
    ActInstantPlayback,
    ActTwoWayAudio,
    ActClientConfig,
    ActClose,
    ActCloseAll,
    ActStartClip,
    ActStopClip,
    ActDownload,
    ActCameraInfo,
    ActPlayToVideoWall,
    ActVcaRule,
    ActPlayLocalRecording,
    ActManualAlarm,
    ActStreamType,
    ActStreamAuto,
    ActStreamMain,
    ActStreamSub,
    ActStreamThird,
    PaneActionCount
};

// The control bar's buttons the status record sets (all but the speed button).
enum BarButton {
    BtnPlay,
    BtnSnap,
    BtnRec,
    BtnFisheye,
    BtnPtz,
    BtnZoom,
    BtnCut,
    BtnSound,
    BtnIntercom,
    BtnPlayBack,
    BtnStop,
    BtnAlarmOut,
    BtnImageEnhance,
    BarButtonCount
};

// Which buttons a pane shows, presses and how it titles them, and which context entries it
// offers, from its play status, capability word, live flag and screen; kept apart from the
// widgets so that the rules can be checked directly.
namespace PaneStatusRules {

// Alarm view, wall pane live view, pop-up player, wall record query, and negative ids.
bool IsLimitedWindow(int screenId);

// The flags after a refresh; before gives the fisheye state the refresh starts from.
VideoAllowedFlags Allowed(const VideoAllowedFlags& before,
                          const CPlayStatusBean& status,
                          unsigned int capability,
                          bool live,
                          int screenId);

enum class Show { Keep, Hide, Show };

struct ButtonState
{
    Show show = Show::Keep;
    int checked = -1; // -1 leaves the check state
    QString toolTip;  // empty leaves the tooltip
    int enabled = -1; // -1 leaves it

    bool operator==(const ButtonState& o) const
    {
        return show == o.show && checked == o.checked && toolTip == o.toolTip &&
               enabled == o.enabled;
    }
};
using BarButtons = std::array<ButtonState, BarButtonCount>;

// One button each, as the status record's setters set them.
ButtonState RecordButton(bool on);
ButtonState ClipButton(bool on);
ButtonState SoundButton(bool allowed, bool on);
ButtonState IntercomButton(bool allowed, bool on);
ButtonState ZoomButton(bool on, bool fisheyeMode);
ButtonState PlayButton(bool paused);

// The buttons after a status refresh followed by a capability refresh.
BarButtons AfterRefresh(const VideoAllowedFlags& before,
                        const VideoAllowedFlags& after,
                        const CPlayStatusBean& status,
                        bool live,
                        bool limitedWindow,
                        bool clipping);

struct MenuState
{
    CPlayStatusBean status;
    VideoAllowedFlags allowed;
    bool live = false;
    bool limitedWindow = false;
    bool maximized = false;
    bool fullScreen = false;
    bool smartSearchOn = false;
    bool clipping = false;
};

struct MenuEntry
{
    int action = -1;  // a PaneAction; -1 a separator
    int checked = -1; // -1 leaves the check state

    bool operator==(const MenuEntry& o) const { return action == o.action && checked == o.checked; }
};

// The top level of a pane's context menu, in order.
QList<MenuEntry> ContextEntries(const MenuState& state);
// The stream that is checked in the stream menu.
PaneAction CheckedStream(int autoStream, int stream);
// The stream menu's entries for a channel with that many streams (-1: not known).
QList<PaneAction> StreamEntries(int streamCount);

} // namespace PaneStatusRules
