/*
 * Turns a pane's play status, the library's capability word, its live flag and its screen id into
 * allowed flags, control-bar button states and context-menu entries. Allowed derives the flags
 * from capability bits and from the fisheye and snapshot-all state of the previous flags, so one
 * refresh's result is the next call's before. AfterRefresh and ContextEntries read those flags
 * together with the status record. Button states use Keep and -1 for fields to leave alone, so a
 * caller applies only the fields that are set.
 */
#include "video/pane_status_rules.h"

#include <QCoreApplication>

namespace PaneStatusRules {

namespace {

// The status record shows these; they are its texts.
QString Tr(const char* text)
{
    // Looked up under the "VideoPlayStatusBean" context, the same one the QT_TRANSLATE_NOOP
    // markers below register the texts under.
    return QCoreApplication::translate("VideoPlayStatusBean", text);
}

ButtonState Shown(bool shown)
{
    ButtonState state;
    state.show = shown ? Show::Show : Show::Hide;
    return state;
}

ButtonState ShownWhenFree(bool offered, bool limitedWindow)
{
    // A limited window keeps the visibility the button had.
    ButtonState state;
    // Not offered hides the button; offered in a limited window leaves its visibility; otherwise
    // it shows.
    state.show = !offered ? Show::Hide : limitedWindow ? Show::Keep : Show::Show;
    return state;
}

// A shown toggle button whose tooltip names what a click does.
ButtonState Toggle(bool on, const char* onTip, const char* offTip)
{
    ButtonState state = Shown(true);
    state.checked = on;
    // The tooltip names the action a click would take: with recording on, RecordButton shows "Stop
    // Local Recording".
    state.toolTip = Tr(on ? onTip : offTip);
    return state;
}

} // namespace

bool IsLimitedWindow(int screenId)
{
    // Negative ids and the three ids 5, 12 and 14 count as limited.
    return screenId < 0 || screenId == 5 || screenId == 12 || screenId == 14;
}

VideoAllowedFlags Allowed(const VideoAllowedFlags& before,
                          const CPlayStatusBean& status,
                          unsigned int capability,
                          bool live,
                          int screenId)
{
    const bool limited = IsLimitedWindow(screenId);
    // Instant playback on a live pane withholds local and central recording and clipping.
    const bool liveInstant = live && status.playType == PLAY_TYPE_INSTANT;
    const auto has = [capability](unsigned int bit) { return (capability & bit) != 0; };
    VideoAllowedFlags a;
    a.zoomAllowed = has(PLAY_CAP_DIGITAL_ZOOM);
    a.snapAllowed = has(PLAY_CAP_SNAPSHOT);
    a.localRecAllowed = has(PLAY_CAP_LOCAL_RECORD) && !liveInstant;
    a.centralRecAllowed = has(PLAY_CAP_CENTRAL_RECORD) && !liveInstant;
    a.alarmOutAllowed = has(PLAY_CAP_ALARM_OUT) && live;
    a.audioAllowed = has(PLAY_CAP_SOUND);
    a.twoWayAllowed = has(PLAY_CAP_TWO_WAY_AUDIO) && live;
    // The wall pane live view keeps PTZ; fisheye withholds it from the refresh after it
    // was first offered.
    a.ptzAllowed = has(PLAY_CAP_PTZ) && (screenId == 12 || !limited) && !before.fisheyeAllowed;
    a.fisheyeAllowed = has(PLAY_CAP_FISHEYE);
    // The fisheye mode carries over only while the capability still allows fisheye; losing the bit
    // resets it.
    a.fisheyeMode = a.fisheyeAllowed && before.fisheyeMode;
    a.clipAllowed = has(PLAY_CAP_CLIP) && !limited && !liveInstant;
    a.instantAllowed = has(PLAY_CAP_INSTANT_PLAYBACK);
    a.videoSettingsAllowed = has(PLAY_CAP_VIDEO_SETTINGS) && live;
    // Once true it stays true across refreshes, even in a limited window; a limited window
    // starting from false stays false.
    a.snapAllAllowed = before.snapAllAllowed || !limited;
    return a;
}

ButtonState RecordButton(bool on)
{
    return Toggle(on,
                  QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Stop Local Recording"),
                  QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Start Local Recording"));
}

ButtonState ClipButton(bool on)
{
    return Toggle(on,
                  QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Stop Clipping"),
                  QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Start Clipping"));
}

ButtonState SoundButton(bool allowed, bool on)
{
    // Without permission the button is only hidden; its check state and tooltip are left as they
    // were.
    if (!allowed)
        return Shown(false);
    return Toggle(on,
                  QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Turn Audio Off"),
                  QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Turn Audio On"));
}

ButtonState IntercomButton(bool allowed, bool on)
{
    if (!allowed)
        return Shown(false);
    return Toggle(on,
                  QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Stop Two-way Audio"),
                  QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Start Two-way Audio"));
}

ButtonState ZoomButton(bool on, bool fisheyeMode)
{
    ButtonState state;
    // In fisheye mode the button's visibility is left as it was, though it is still checked and
    // titled.
    state.show = fisheyeMode ? Show::Keep : Show::Show;
    state.checked = on;
    state.toolTip = on ? Tr(QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Disable Digital Zoom"))
                       : Tr(QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Enable Digital Zoom"));
    return state;
}

ButtonState PlayButton(bool paused)
{
    ButtonState state = Shown(true);
    // Checked means playing; a paused pane's tooltip offers "Play".
    state.checked = !paused;
    state.toolTip = paused ? Tr(QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Play"))
                           : Tr(QT_TRANSLATE_NOOP("VideoPlayStatusBean", "Pause"));
    return state;
}

BarButtons AfterRefresh(const VideoAllowedFlags& before,
                        const VideoAllowedFlags& after,
                        const CPlayStatusBean& status,
                        bool live,
                        bool limitedWindow,
                        bool clipping)
{
    const int type = status.playType;
    BarButtons b;

    // Example: a live pane playing live video hides the play button, while a live pane playing a
    // file shows it.
    const bool playShown = (limitedWindow && type == PLAY_TYPE_INSTANT) ||
                           (live && (type == PLAY_TYPE_INSTANT || type == PLAY_TYPE_FILE));
    b[BtnPlay] = playShown ? PlayButton(status.paused != 0) : Shown(false);
    // Live file play leaves the stop button's visibility as it was; every other case except live
    // instant play hides it.
    if (live && type == PLAY_TYPE_INSTANT)
        b[BtnStop] = Shown(true);
    else if (!(live && type == PLAY_TYPE_FILE))
        b[BtnStop] = Shown(false);

    b[BtnZoom] = ZoomButton(status.digitalZoom != 0, false);
    // Uses the fisheye state held before the refresh, so a pane that was in fisheye mode hides
    // zoom even if after differs.
    if (!after.zoomAllowed || (before.fisheyeAllowed && before.fisheyeMode))
        b[BtnZoom].show = Show::Hide;

    b[BtnSnap] = Shown(after.snapAllowed);
    b[BtnRec] = Shown(after.localRecAllowed);
    // The check state is set only when recording is allowed; otherwise -1 leaves it.
    if (after.localRecAllowed)
        b[BtnRec].checked = status.localRecording != 0;
    b[BtnAlarmOut] = Shown(after.alarmOutAllowed);
    b[BtnSound] = SoundButton(after.audioAllowed, status.sound != 0);
    b[BtnIntercom] = IntercomButton(after.twoWayAllowed, status.twoWayAudio != 0);
    b[BtnPtz] = Shown(after.ptzAllowed);
    b[BtnFisheye] = ShownWhenFree(after.fisheyeAllowed, limitedWindow);
    // Enabled is set only when fisheye is offered; otherwise -1 leaves it.
    if (after.fisheyeAllowed)
        b[BtnFisheye].enabled = 1;
    b[BtnCut] = Shown(after.clipAllowed);
    if (after.clipAllowed)
        b[BtnCut].checked = clipping;
    b[BtnPlayBack] = ShownWhenFree(after.instantAllowed, limitedWindow);
    b[BtnImageEnhance] = Shown(after.videoSettingsAllowed);
    return b;
}

QList<MenuEntry> ContextEntries(const MenuState& m)
{
    const int type = m.status.playType;
    const bool limited = m.limitedWindow;
    const VideoAllowedFlags& a = m.allowed;
    QList<MenuEntry> entries;
    // checked defaults to -1, no check state; a bool argument becomes 0 or 1.
    const auto add = [&entries](int action, int checked = -1) {
        entries.append({action, checked});
    };
    const auto separator = [&entries] { entries.append({-1, -1}); };

    // An idle pane in a limited window gets no entries at all; others get only window-level
    // entries.
    if (type == PLAY_TYPE_IDLE) {
        if (limited)
            return entries;
        add(ActCloseAll);
        separator();
        add(ActMaximize, m.maximized);
        add(ActFullScreen, m.fullScreen);
        separator();
        add(ActClientConfig);
        if (m.live)
            add(ActPlayLocalRecording);
        return entries;
    }

    add(ActClose);
    if (!limited)
        add(ActCloseAll);
    separator();
    if (!m.smartSearchOn)
        add(ActDisplayRatio);
    if (!limited) {
        add(ActMaximize, m.maximized);
        add(ActFullScreen, m.fullScreen);
    }
    if (a.zoomAllowed && !a.fisheyeMode)
        add(ActDigitalZoom, m.status.digitalZoom != 0);
    // Unchecked entry when instant playback is allowed outside a limited window; otherwise a
    // checked one while a live pane already plays instantly.
    if (a.instantAllowed && !limited)
        add(ActInstantPlayback, 0);
    else if (type == PLAY_TYPE_INSTANT && m.live)
        add(ActInstantPlayback, 1);
    if (a.twoWayAllowed)
        add(ActTwoWayAudio, m.status.twoWayAudio != 0);
    separator();
    if (type == PLAY_TYPE_LIVE)
        add(ActStreamType);
    if (a.snapAllowed) {
        add(ActSnapshot);
        add(ActContinuousSnapshot);
        if (a.snapAllAllowed)
            add(ActSnapshotAll);
    }
    if (a.localRecAllowed)
        add(ActLocalRecording, m.status.localRecording != 0);
    if (a.centralRecAllowed)
        add(ActCentralRecording, m.status.centralRecording != 0);
    if (m.live) {
        if (type == PLAY_TYPE_LIVE)
            add(ActManualAlarm);
        if (a.alarmOutAllowed)
            add(ActAlarmOutput);
        if (a.ptzAllowed)
            add(ActPtzControl);
    }
    if (a.videoSettingsAllowed)
        add(ActVideoSettings);
    // In a limited window fisheye control is offered only during instant playback.
    if (a.fisheyeAllowed && (!limited || type == PLAY_TYPE_INSTANT))
        add(ActFisheyeControl);
    if (a.clipAllowed && !limited) {
        add(m.clipping ? ActStopClip : ActStartClip);
        if (!m.smartSearchOn)
            add(ActDownload);
    }
    separator();
    if (!limited) {
        if (type != PLAY_TYPE_FILE)
            add(ActCameraInfo);
        if (m.live && type == PLAY_TYPE_LIVE)
            add(ActPlayToVideoWall);
        add(ActClientConfig);
    }
    if (m.live && !limited)
        add(ActPlayLocalRecording);
    return entries;
}

PaneAction CheckedStream(int autoStream, int stream)
{
    // A nonzero autoStream wins; an unknown stream value also maps to Auto.
    if (autoStream)
        return ActStreamAuto;
    switch (stream) {
    case STREAM_THIRD:
        return ActStreamThird;
    case STREAM_SUB:
        return ActStreamSub;
    case STREAM_MAIN:
        return ActStreamMain;
    default:
        return ActStreamAuto;
    }
}

QList<PaneAction> StreamEntries(int streamCount)
{
    QList<PaneAction> entries{ActStreamAuto};
    const PaneAction byCount[] = {ActStreamMain, ActStreamSub, ActStreamThird};
    // Example: streamCount 2 gives Auto, Main, Sub; -1 or 0 gives Auto alone; any count above
    // three still adds three.
    for (int i = 0; i < 3 && i < streamCount; ++i)
        entries.append(byCount[i]);
    return entries;
}

} // namespace PaneStatusRules
