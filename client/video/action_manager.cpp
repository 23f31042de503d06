#include "video/action_manager.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

struct ActionText
{
    PaneAction id;
    const char* text;
    bool checkable;
};

const ActionText kActions[] = {
    {ActStretch, QT_TRANSLATE_NOOP("ActionManager", "Stretch"), true},
    {ActScale, QT_TRANSLATE_NOOP("ActionManager", "Scale"), true},
    {ActDisplayRatio, QT_TRANSLATE_NOOP("ActionManager", "Display Ratio"), false},
    {ActMaximize, QT_TRANSLATE_NOOP("ActionManager", "Maximize"), true},
    {ActFullScreen, QT_TRANSLATE_NOOP("ActionManager", "Full Screen"), true},
    {ActSnapshot, QT_TRANSLATE_NOOP("ActionManager", "Snapshot"), false},
    {ActContinuousSnapshot, QT_TRANSLATE_NOOP("ActionManager", "Continuous Snapshot"), false},
    {ActSnapshotAll, QT_TRANSLATE_NOOP("ActionManager", "Snapshot All"), false},
    {ActLocalRecording, QT_TRANSLATE_NOOP("ActionManager", "Local Recording"), true},
    {ActCentralRecording, QT_TRANSLATE_NOOP("ActionManager", "Central Recording"), true},
    {ActAlarmOutput, QT_TRANSLATE_NOOP("ActionManager", "Alarm Output Control"), false},
    {ActVideoSettings, QT_TRANSLATE_NOOP("ActionManager", "Video Settings"), false},
    {ActWindowInfo, QT_TRANSLATE_NOOP("ActionManager", "Window Info"), false},
    {ActPtzControl, QT_TRANSLATE_NOOP("ActionManager", "PTZ Control"), false},
    {ActFisheyeControl, QT_TRANSLATE_NOOP("ActionManager", "Fisheye Control"), false},
    {ActDigitalZoom, QT_TRANSLATE_NOOP("ActionManager", "Digital Zoom"), true},
    {ActInstantPlayback, QT_TRANSLATE_NOOP("ActionManager", "Instant Playback"), true},
    {ActTwoWayAudio, QT_TRANSLATE_NOOP("ActionManager", "Two-way Audio"), true},
    {ActClientConfig, QT_TRANSLATE_NOOP("ActionManager", "Client Configuration"), false},
    {ActClose, QT_TRANSLATE_NOOP("ActionManager", "Close"), false},
    {ActCloseAll, QT_TRANSLATE_NOOP("ActionManager", "Close All"), false},
    {ActStartClip, QT_TRANSLATE_NOOP("ActionManager", "Start Clipping"), false},
    {ActStopClip, QT_TRANSLATE_NOOP("ActionManager", "Stop Clipping"), false},
    {ActDownload, QT_TRANSLATE_NOOP("ActionManager", "Download"), false},
    {ActCameraInfo, QT_TRANSLATE_NOOP("ActionManager", "Camera Info"), false},
    {ActPlayToVideoWall, QT_TRANSLATE_NOOP("ActionManager", "Play To Video Wall"), false},
    {ActVcaRule, QT_TRANSLATE_NOOP("ActionManager", "VCA Rule"), true},
    {ActPlayLocalRecording, QT_TRANSLATE_NOOP("ActionManager", "Play Local Recording"), false},
    {ActManualAlarm, QT_TRANSLATE_NOOP("ActionManager", "Manual Alarm"), false},
    {ActStreamType, QT_TRANSLATE_NOOP("ActionManager", "Stream Type"), false},
    {ActStreamAuto, QT_TRANSLATE_NOOP("ActionManager", "Auto"), true},
    {ActStreamMain, QT_TRANSLATE_NOOP("ActionManager", "Main"), true},
    {ActStreamSub, QT_TRANSLATE_NOOP("ActionManager", "Sub"), true},
    {ActStreamThird, QT_TRANSLATE_NOOP("ActionManager", "Third"), true},
};
static_assert(sizeof(kActions) / sizeof(kActions[0]) == PaneActionCount,
              "one text for every action");

QActionGroup* ExclusiveGroup(std::initializer_list<QAction*> actions)
{
    auto* group = new QActionGroup(nullptr);
    group->setExclusive(true);
    for (QAction* action : actions)
        group->addAction(action);
    return group;
}

} // namespace

ActionManager::ActionManager(QObject* parent)
    : QObject(parent)
{
    for (const ActionText& a : kActions) {
        auto* action = new QAction(tr(a.text), this);
        action->setCheckable(a.checkable);
        m_actions[a.id] = action;
    }
    m_ratioMenu = new QMenu;
    m_ratioMenu->addAction(m_actions[ActScale]);
    m_ratioMenu->addAction(m_actions[ActStretch]);
    m_ratioGroup = ExclusiveGroup({m_actions[ActScale], m_actions[ActStretch]});
    m_actions[ActDisplayRatio]->setMenu(m_ratioMenu);
    m_streamGroup = ExclusiveGroup({m_actions[ActStreamAuto],
                                    m_actions[ActStreamMain],
                                    m_actions[ActStreamSub],
                                    m_actions[ActStreamThird]});
}

ActionManager::~ActionManager()
{
    // The groups first: each would otherwise hear its actions go.
    delete m_ratioGroup;
    delete m_streamGroup;
    delete m_ratioMenu;
    qDeleteAll(m_actions);
}
