/*
 * Keeps a pane's play status and allowed flags and pushes them onto the bar's buttons and the
 * indicator strip. Every button change goes through Apply, with a ButtonState computed by the
 * PaneStatusRules functions. UpdateStatus copies a new status and refreshes the buttons and strip
 * from it. UpdateCapability works out the allowed flags from a capability value and reapplies
 * every button but play and stop. FillContextMenu builds the pane's menu from the same state,
 * leaving out entries the user has no right to.
 */
#include "video/video_play_status_bean.h"

#include "video/action_manager.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"

#include "base/page_types.h"
#include "base/svc.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace PaneStatusRules;

VideoPlayStatusBean::VideoPlayStatusBean(VideoPlayCtrl* ctrlBar,
                                         VideoPlayStatus* statusStrip,
                                         QObject* parent)
    : QObject(parent)
    , m_ctrlBar(ctrlBar)
    , m_statusStrip(statusStrip)
{
    SetLocalRecording(false);
    SetClipping(false);
    recordLocking = false;
    // Neither is allowed yet: both buttons hide until the first capability refresh.
    SetAudio(false);
    // With two-way audio not allowed, this only hides the strip item and leaves
    // playStatus.twoWayAudio unchanged.
    SetTwoWayAudio(true);
}

void VideoPlayStatusBean::Apply(BarButton button, const ButtonState& state)
{
    QPushButton* b = m_ctrlBar->Button(button);
    // Each field can leave its property alone: Keep for visibility, a negative checked or enabled,
    // or an empty tooltip. A state of {Keep, 1, "", -1} only checks the button.
    if (state.show != Show::Keep)
        b->setVisible(state.show == Show::Show);
    if (state.checked >= 0)
        b->setChecked(state.checked != 0);
    if (!state.toolTip.isEmpty())
        b->setToolTip(state.toolTip);
    if (state.enabled >= 0)
        b->setEnabled(state.enabled != 0);
}

void VideoPlayStatusBean::SetLocalRecording(bool on)
{
    Apply(BtnRec, RecordButton(on));
    m_statusStrip->SetLocalRecording(on);
    playStatus.localRecording = on ? 1 : 0;
}

void VideoPlayStatusBean::SetClipping(bool on)
{
    clipping = on;
    Apply(BtnCut, ClipButton(on));
}

void VideoPlayStatusBean::SetAudio(bool on)
{
    Apply(BtnSound, SoundButton(allowed.audioAllowed, on));
}

void VideoPlayStatusBean::SetTwoWayAudio(bool on)
{
    Apply(BtnIntercom, IntercomButton(allowed.twoWayAllowed, on));
    // The strip item needs both the permission and the state, and the recorded value is written
    // only while allowed.
    const bool shown = allowed.twoWayAllowed && on;
    m_statusStrip->SetTwoWayAudio(shown);
    if (allowed.twoWayAllowed)
        playStatus.twoWayAudio = on ? 1 : 0;
}

void VideoPlayStatusBean::SetCentralRecording(bool on)
{
    m_statusStrip->SetCentralRecording(on);
    playStatus.centralRecording = on ? 1 : 0;
}

void VideoPlayStatusBean::SetDigitalZoom(bool on)
{
    Apply(BtnZoom, ZoomButton(on, allowed.fisheyeMode));
}

void VideoPlayStatusBean::UpdateStatus(const CPlayStatusBean& status, bool live)
{
    // Copied first, so the setters below read and write the new status.
    playStatus = status;
    m_statusStrip->SetPaused(status.paused != 0);
    SetTwoWayAudio(status.twoWayAudio != 0);
    SetAudio(status.sound != 0);
    m_statusStrip->SetLocalRecording(status.localRecording != 0);
    // Normalised to 0 or 1 before the strip reads it.
    playStatus.centralRecording = status.centralRecording != 0 ? 1 : 0;
    m_statusStrip->SetCentralRecording(playStatus.centralRecording != 0);
    SetDigitalZoom(status.digitalZoom != 0);

    const int type = status.playType;
    // The play button is hidden first; only the branches below show it again.
    Apply(BtnPlay, ButtonState{Show::Hide, -1, QString(), -1});
    if (limitedWindow && type == PLAY_TYPE_INSTANT)
        Apply(BtnPlay, PlayButton(status.paused != 0));
    // Only live instant or file playback shows the play button, and only instant playback shows
    // stop and the strip's instant item; every other case hides both.
    if (live && (type == PLAY_TYPE_INSTANT || type == PLAY_TYPE_FILE)) {
        Apply(BtnPlay, PlayButton(status.paused != 0));
        if (type == PLAY_TYPE_INSTANT) {
            m_ctrlBar->Button(BtnStop)->show();
            m_statusStrip->SetInstantPlayback(true);
        }
    } else {
        m_ctrlBar->Button(BtnStop)->hide();
        m_statusStrip->SetInstantPlayback(false);
    }
}

void VideoPlayStatusBean::UpdateCapability(unsigned int capability, bool live, int screenId)
{
    limitedWindow = IsLimitedWindow(screenId);
    // The old flags are kept so AfterRefresh can compare them with the new ones.
    const VideoAllowedFlags before = allowed;
    allowed = Allowed(before, playStatus, capability, live, screenId);
    const BarButtons buttons =
        AfterRefresh(before, allowed, playStatus, live, limitedWindow, clipping);
    for (int i = 0; i < BarButtonCount; ++i) {
        // The play and stop buttons follow the status alone.
        if (i != BtnPlay && i != BtnStop)
            Apply(BarButton(i), buttons[i]);
    }
    // Sound and intercom are applied again after the loop, so their final state follows the new
    // allowed flags and the recorded status.
    SetAudio(playStatus.sound != 0);
    SetTwoWayAudio(playStatus.twoWayAudio != 0);
}

void VideoPlayStatusBean::FillContextMenu(QMenu& menu, ActionManager* actions, bool live)
{
    MenuState state;
    state.status = playStatus;
    state.allowed = allowed;
    state.live = live;
    state.limitedWindow = limitedWindow;
    state.maximized = maximized;
    state.fullScreen = fullScreen;
    state.smartSearchOn = smartSearchOn;
    state.clipping = clipping;
    // Only while playing and not searching: a display ratio of 1 checks scale, 0 checks stretch,
    // and any other value unchecks both.
    if (playStatus.playType != PLAY_TYPE_IDLE && !smartSearchOn) {
        actions->Action(ActScale)->setChecked(playStatus.displayRatio == 1);
        actions->Action(ActStretch)->setChecked(playStatus.displayRatio == 0);
    }
    for (const MenuEntry& entry : ContextEntries(state)) {
        // A negative action marks a separator.
        if (entry.action < 0) {
            menu.addSeparator();
            continue;
        }
        // A permission query returning 0 drops the entry.
        if (entry.action == ActClientConfig
            && Svc()->SessionQueryUserPermission(kClientConfigRight) == 0)
            continue;
        if (entry.action == ActPlayToVideoWall
            && Svc()->SessionQueryUserPermission(kWallControlRight) == 0)
            continue;
        QAction* action = actions->Action(PaneAction(entry.action));
        if (entry.checked >= 0)
            action->setChecked(entry.checked != 0);
        // The stream submenu is built and attached before its action is added, so it opens with
        // the current choice.
        if (entry.action == ActStreamType)
            AddStreamMenu(menu, actions);
        menu.addAction(action);
    }
}

void VideoPlayStatusBean::AddStreamMenu(QMenu& menu, ActionManager* actions)
{
    // All four are unchecked first, so exactly one stream shows as checked even if the actions are
    // not in an exclusive group.
    for (PaneAction stream : {ActStreamAuto, ActStreamMain, ActStreamSub, ActStreamThird})
        actions->Action(stream)->setChecked(false);
    actions->Action(CheckedStream(playStatus.autoStream, playStatus.stream))->setChecked(true);
    // Owned by the context menu, so it goes with it.
    auto* streams = new QMenu(&menu);
    CChannelBean channel;
    // A failed channel query gives a count of 0, which is what StreamEntries then receives.
    const int count = CServiceManager::GetInstance()->GetChnInfo(playStatus.channel, channel) == 0
                          ? channel.streamCount
                          : 0;
    for (PaneAction stream : StreamEntries(count))
        streams->addAction(actions->Action(stream));
    // The action gets a fresh submenu each time; the one set before was owned by the previous
    // context menu.
    actions->Action(ActStreamType)->setMenu(streams);
}
