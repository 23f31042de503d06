/*
 * Carries out the wall scene's window operations: batch start and stop of live play, renumbering
 * windows by position, maximizing and locking, group patrol control, applying window and LED
 * change notices, and opening windows by drag and drop. Longer service work runs on task threads
 * started with StartTask. Their finish signals are queued back to the scene's thread and applied
 * to the matching WallScreen by window id. In the alarm-task mode most operations edit only the
 * local window records instead of calling the service. After windows change, syncSceneWnds keeps
 * m_scene.wnds in step with m_screenList.
 */
#include "wall/scene/wall_scene.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/scene/wall_batch_play_thread.h"
#include "wall/scene/wall_custom_screen.h"
#include "wall/scene/wall_led_pane.h"
#include "wall/wall_log.h"
#include "wall/scene/wall_pane.h"
#include "wall/scene/wall_screen.h"
#include "wall/scene/wall_screen_sort_by_pos_thread.h"
#include "wall/scene/wall_screen_stop_all_thread.h"

#include "common_util.h"
#include "service_manager.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

const char kWallSceneOpsLog[] = "wall_scene";
constexpr int kWallSceneNodeCamera = 8;
constexpr int kWallSceneNodeSequence = 0x4000;
constexpr int kWallSceneNodeSource = 0x80000;
constexpr int kWallSceneSourceType = 8; // a channel of a signal source
constexpr int kWallSceneSourcePlay = 11;

// True for the tree node kinds a drop can open: camera, patrol sequence or signal source.
bool wallSceneDropsNode(int nodeType)
{
    return nodeType == kWallSceneNodeCamera || nodeType == kWallSceneNodeSequence ||
           nodeType == kWallSceneNodeSource;
}

void wallSceneShowError(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace

// Nothing starts for an empty list. Each pane's result arrives through a queued connection, so
// OnOperateFinished runs on the scene's thread; qOverload selects the per-pane overload.
void WallScene::startBatchPlay(const QList<CVideoWallLiveParam>& params)
{
    if (params.isEmpty())
        return;
    auto* task = new WallBatchPlayThread(params);
    connect(task, &WallBatchPlayThread::play_finished, this,
            qOverload<const CVideoWallSceneSubWndInfo&, int, int>(&WallScene::OnOperateFinished),
            Qt::QueuedConnection);
    StartTask(task);
}

// Walks a snapshot of m_screenList. Panes with no channel (chnId 0 or below) or that are already
// live are skipped. In the alarm-task mode a pane is only marked live, and each window record is
// written back once. Otherwise one play request per pane is collected into a single batch.
void WallScene::startAllPlay()
{
    QList<CVideoWallLiveParam> params;
    const QList<WallScreen*> snapshot = m_screenList;
    for (WallScreen* s : snapshot) {
        CVideoWallSceneWndBean wnd = s->getWndInfo();
        bool changed = false;
        for (auto& entry : wnd.panes) {
            CVideoWallSceneSubWndInfo& pane = entry.second;
            if (pane.chnId <= 0 || pane.playState == WALL_PANE_LIVE)
                continue;
            if (m_nMode == ModeAlarmTask) {
                pane.playState = WALL_PANE_LIVE;
                changed = true;
                continue;
            }
            CVideoWallLiveParam p;
            p.wallId = m_wallInfo.wallId;
            p.wndId = wnd.wndId;
            p.paneIndex = entry.first;
            p.chnId = pane.chnId;
            p.stream = pane.stream;
            p.chnType = pane.chnType;
            // Channels of a signal source need their own play kind in the request.
            if (pane.chnType == kWallSceneSourceType)
                p.playKind = kWallSceneSourcePlay;
            params.append(p);
        }
        if (changed)
            s->setWndInfo(wnd);
    }
    startBatchPlay(params);
}

// Assigns the given channels to panes, starting at paneIndex of screen. The window list is built
// in m_screenList order, so an index into records is also an index into m_screenList; the
// write-back below relies on this.
void WallScene::OnBatchPlay(WallScreen* screen, COMMON_ID paneIndex, QList<CHN_ID>& channels,
                            int stream, bool onlyThisWnd)
{
    if (!screen)
        return;
    std::vector<WallSceneRules::WallBatchWnd> wnds;
    std::vector<CVideoWallSceneWndBean> records;
    int start = -1;
    for (WallScreen* s : qAsConst(m_screenList)) {
        if (s == screen)
            start = static_cast<int>(wnds.size());
        records.push_back(s->getWndInfo());
        WallSceneRules::WallBatchWnd w;
        w.wndNo = records.back().wndNo;
        for (const auto& entry : records.back().panes)
            w.panes.push_back(entry.first);
        wnds.push_back(w);
    }
    // Each slot names a window index, a pane and an index into channels.
    const auto assigned = WallSceneRules::BatchAssign(wnds, start, static_cast<int>(paneIndex),
                                                   channels.size(), onlyThisWnd);
    QList<CVideoWallLiveParam> params;
    std::vector<bool> changed(records.size(), false);
    for (const auto& slot : assigned) {
        CVideoWallSceneWndBean& wnd = records[slot.wnd];
        const CHN_ID channel = channels[slot.channel];
        CChannelBean info;
        CServiceManager::GetInstance()->GetChnInfo(channel, info);
        // A stream of 255 is replaced by CCommonUtil::SwitchStreamId for the window's layout. The
        // result is then clamped to the channel's streams: stream 2 on a channel with 2 streams
        // becomes 1, and a channel reporting 0 streams gives 0.
        int chosen = stream == 255 ? CCommonUtil::SwitchStreamId(wnd.layout, stream) : stream;
        chosen = WallSceneRules::ClampStream(chosen, info.streamCount);
        // In the alarm-task mode the pane is set locally and marked live, without calling the
        // service.
        if (m_nMode == ModeAlarmTask) {
            CVideoWallSceneSubWndInfo& pane = wnd.panes[slot.pane];
            pane.chnId = channel;
            pane.stream = chosen;
            pane.playState = WALL_PANE_LIVE;
            changed[slot.wnd] = true;
            continue;
        }
        CVideoWallLiveParam p;
        p.wallId = m_wallInfo.wallId;
        p.wndId = wnd.wndId;
        p.paneIndex = slot.pane;
        p.chnId = channel;
        p.stream = chosen;
        params.append(p);
    }
    // Only windows that changed are written back, using the same index as records.
    for (size_t i = 0; i < records.size(); ++i) {
        if (changed[i])
            m_screenList[static_cast<int>(i)]->setWndInfo(records[i]);
    }
    startBatchPlay(params);
}

// A window running a patrol sequence (seqId above 0) gets one whole-window stop with seqFlag set,
// in any mode, and its panes are not examined. In other windows every pane that is not idle gets a
// stop request, or is set idle locally in the alarm-task mode. No thread starts when nothing needs
// stopping.
void WallScene::stopAllPlay()
{
    QList<CVideoWallStopParam> params;
    const QList<WallScreen*> snapshot = m_screenList;
    for (WallScreen* s : snapshot) {
        if (s->wndInfo().seqId > 0) {
            CVideoWallStopParam p;
            p.wallId = m_wallInfo.wallId;
            p.wndId = s->wndInfo().wndId;
            p.seqFlag = 1;
            params.append(p);
            continue;
        }
        CVideoWallSceneWndBean wnd = s->getWndInfo();
        bool changed = false;
        for (auto& entry : wnd.panes) {
            if (entry.second.playState == WALL_PANE_IDLE)
                continue;
            if (m_nMode == ModeAlarmTask) {
                entry.second.playState = WALL_PANE_IDLE;
                changed = true;
                continue;
            }
            CVideoWallStopParam p;
            p.wallId = m_wallInfo.wallId;
            p.wndId = wnd.wndId;
            p.paneIndex = entry.first;
            params.append(p);
        }
        if (changed)
            s->setWndInfo(wnd);
    }
    if (params.isEmpty())
        return;
    auto* task = new WallScreenStopAllThread(params);
    connect(task, &WallScreenStopAllThread::stop_play_finished, this,
            &WallScene::OnStopPlayFinished, Qt::QueuedConnection);
    StartTask(task);
}

// Renumbers windows 1, 2, 3… in reading order, by top edge and then by left edge. For example,
// windows at (top, left) of (0, 500), (0, 0) and (500, 0) get numbers 2, 1 and 3. Only windows
// whose number changes are sent. DC walls are left alone.
void WallScene::sortWndsByPos()
{
    if (m_wallInfo.kind == WALL_KIND_DC)
        return;
    // Brings m_scene.wnds in line with the screens before its areas are read.
    syncSceneWnds();
    std::vector<CVideoWallSceneWndBean> wnds(m_scene.wnds.begin(), m_scene.wnds.end());
    std::vector<QRect> areas;
    for (const CVideoWallSceneWndBean& w : wnds)
        areas.push_back(w.area);
    std::list<CVideoWallSceneWndBean> changes;
    int n = 1;
    for (int i : WallSceneRules::PositionOrder(areas)) {
        if (wnds[i].wndNo != n) {
            wnds[i].wndNo = n;
            changes.push_back(wnds[i]);
        }
        ++n;
    }
    if (changes.empty())
        return;
    // In the alarm-task mode the new numbers go straight to the matching screens, followed by a
    // resync, with no service call.
    if (m_nMode == ModeAlarmTask) {
        for (const CVideoWallSceneWndBean& c : changes) {
            for (WallScreen* s : qAsConst(m_screenList)) {
                if (s->wndInfo().wndId != c.wndId)
                    continue;
                CVideoWallSceneWndBean copy = s->wndInfo();
                copy.wndNo = c.wndNo;
                s->setWndInfo(copy);
            }
        }
        syncSceneWnds();
        return;
    }
    auto* task = new WallScreenSortByPosThread(m_wallInfo.wallId, changes);
    connect(task, &WallScreenSortByPosThread::edit_finished, this,
            qOverload<CVideoWallSceneWndInfo*>(&WallScene::OnOperateFinished), Qt::QueuedConnection);
    StartTask(task);
}

// A result for a window that no longer exists is dropped.
void WallScene::OnOperateFinished(const CVideoWallSceneSubWndInfo& info, int wndId, int result)
{
    if (WallScreen* s = getScreenByWndId(wndId))
        s->setSubWndInfo(info, result);
}

// Marks the stopped pane idle locally; unknown windows or panes are ignored.
void WallScene::OnStopPlayFinished(int wndId, int paneIndex)
{
    WallScreen* s = getScreenByWndId(wndId);
    if (!s)
        return;
    CVideoWallSceneWndBean wnd = s->getWndInfo();
    const auto it = wnd.panes.find(paneIndex);
    if (it == wnd.panes.end())
        return;
    it->second.playState = WALL_PANE_IDLE;
    s->setSubWndInfo(it->second, 0);
}

// Takes ownership of info and deletes it after use, even when no screen matches.
void WallScene::OnOperateFinished(CVideoWallSceneWndInfo* info)
{
    if (!info) {
        WallLog(4, kWallSceneOpsLog, __LINE__, QStringLiteral("pBean is null"));
        return;
    }
    for (WallScreen* s : qAsConst(m_screenList)) {
        if (s->wndInfo().wndId != info->wndId)
            continue;
        CVideoWallSceneWndBean copy = s->wndInfo();
        // Assigns only the CVideoWallSceneWndInfo base part of the copy, so the fields that
        // CVideoWallSceneWndBean adds keep the screen's values.
        static_cast<CVideoWallSceneWndInfo&>(copy) = *info;
        s->setWndInfo(copy);
    }
    delete info;
}

// Only a stop-all task's last error is shown; the result argument is not used. The scene's windows
// are resynced after every task.
void WallScene::OnTaskFinished(int result, TaskThread* task)
{
    Q_UNUSED(result);
    if (auto* stop = qobject_cast<WallScreenStopAllThread*>(task)) {
        if (stop->lastError() != 0)
            wallSceneShowError(stop->lastError());
    }
    syncSceneWnds();
}

// Turns group patrol on or off for the scene's group. Returns true on success; otherwise the error
// text is shown.
bool WallScene::setGroupPatrolStatus(bool on)
{
    const int rc = CServiceManager::GetInstance()->VideoWallSetGroupPatrolStatus(
        m_wallInfo.wallId, m_scene.groupId, on ? 1 : 0);
    if (rc != 0)
        wallSceneShowError(rc);
    return rc == 0;
}

// Returns true when the service accepts the request; errors are shown as popups.
bool WallScene::startGroupPatrol(COMMON_ID seqId)
{
    const int rc = CServiceManager::GetInstance()->VideoWallStartSeqDisplay(
        m_wallInfo.wallId, m_scene.groupId, seqId, 1);
    if (rc != 0)
        wallSceneShowError(rc);
    return rc == 0;
}

// Same error handling, with no return value.
void WallScene::pauseGroupPatrol(bool pause)
{
    auto* svc = CServiceManager::GetInstance();
    const int rc = pause ? svc->VideoWallPauseSeqDisplay(m_wallInfo.wallId, m_scene.groupId, 1)
                         : svc->VideoWallResumeSeqDisplay(m_wallInfo.wallId, m_scene.groupId, 1);
    if (rc != 0)
        wallSceneShowError(rc);
}

bool WallScene::stopGroupPatrol()
{
    const int rc =
        CServiceManager::GetInstance()->VideoWallStopSeqDisplay(m_wallInfo.wallId, m_scene.groupId, 1);
    if (rc != 0)
        wallSceneShowError(rc);
    return rc == 0;
}

// Runs only when the scene follows the wall and the alarm-task mode is off. The fetched scene
// replaces the current one through setScene.
void WallScene::reloadCurScene()
{
    if (!m_bFollowScene || m_nMode == ModeAlarmTask)
        return;
    CVideoWallScene scene;
    const int rc = CServiceManager::GetInstance()->VideoWallGetCurScene(
        m_wallInfo.wallId, static_cast<tagVideoWallType>(m_wallInfo.kind), scene);
    if (rc != 0) {
        // A failed read says nothing about the wall: the windows shown stay.
        WallLog(4, kWallSceneOpsLog, __LINE__,
                QStringLiteral("Failed to get wall %1 scene (ret: %2)").arg(m_wallInfo.wallId).arg(rc));
        return;
    }
    setScene(scene);
}

// Each pair is a window id and a wall id. A wall id of 0 is applied to this wall, and any other
// foreign id is skipped. op is passed unchanged to refreshOneWnd.
bool WallScene::refreshWnds(const std::list<std::pair<long long, long long>>& wnds, int op)
{
    bool result = false;
    for (const auto& w : wnds) {
        if (w.second != 0 && w.second != m_wallInfo.wallId)
            continue;
        result = refreshOneWnd(static_cast<int>(w.first), op);
    }
    return result;
}

// op 0 adds a window that is not yet shown, op 1 removes a shown one, and op 2 reloads a shown one
// from the service. Each returns false when the window's presence does not fit the op or the
// service read fails. Any other op also returns false.
bool WallScene::refreshOneWnd(int wndId, int op)
{
    WallScreen* s = getScreenByWndId(wndId);
    auto* svc = CServiceManager::GetInstance();
    switch (op) {
    case 0: {
        if (s)
            return false;
        CVideoWallSceneWndBean wnd;
        if (svc->VideoWallGetSceneWnd(m_wallInfo.wallId, wndId, wnd) != 0) {
            WallLog(4, kWallSceneOpsLog, __LINE__, QStringLiteral("Failed to add wnd %1").arg(wndId));
            return false;
        }
        createScreen(wnd);
        // A window above the layer counter pushes the counter past the window's layer (counter 5
        // and layer 7 give 8), and the stack is rebuilt.
        if (m_nNextLayer < wnd.layer) {
            m_nNextLayer = wnd.layer + 1;
            restack();
        }
        setShowType(3);
        syncSceneWnds();
        return true;
    }
    case 1:
        if (!s)
            return false;
        m_screenList.removeOne(s);
        syncSceneWnds();
        // The control bar lets go of the window and its panes before they go.
        if (s == m_pCurScreen)
            clearCurScreen();
        delete s;
        return true;
    case 2: {
        if (!s)
            return false;
        CVideoWallSceneWndBean wnd;
        if (svc->VideoWallGetSceneWnd(m_wallInfo.wallId, wndId, wnd) != 0) {
            WallLog(4, kWallSceneOpsLog, __LINE__, QStringLiteral("Failed to get wnd %1").arg(wndId));
            return false;
        }
        s->setWndInfo(wnd);
        s->refreshTitle();
        applyWndGeometry(s);
        syncSceneWnds();
        return true;
    }
    default:
        return false;
    }
}

// Uses the same pairing and wall filter as refreshWnds. The call comes first in the expression, so
// every pair is processed even after one succeeds; the result is true when any did.
bool WallScene::refreshLeds(const std::list<std::pair<long long, long long>>& leds, int op)
{
    bool any = false;
    for (const auto& l : leds) {
        if (l.second != 0 && l.second != m_wallInfo.wallId)
            continue;
        any = refreshOneLed(l.first, op) || any;
    }
    return any;
}

// Acts on presence and op. A shown LED with op 1 is removed, a shown LED with op 2 is updated, and
// an unknown LED with op 0 is added; every other combination returns false. Adding and updating
// read the wall's whole LED list and pick the id from it, returning false when the id is absent.
bool WallScene::refreshOneLed(COMMON_ID ledId, int op)
{
    const bool present = ledPaneOf(ledId) != nullptr;
    if (present && op == 1)
        return removeLed(ledId);
    if ((present && op != 2) || (!present && op != 0))
        return false;
    std::list<CVideoWallLEDBean> leds;
    if (CServiceManager::GetInstance()->VideoWallGetLEDList(m_wallInfo.wallId, leds) != 0) {
        WallLog(4, kWallSceneOpsLog, __LINE__,
                QStringLiteral("Failed to get wall %1 led").arg(m_wallInfo.wallId));
        return false;
    }
    for (const CVideoWallLEDBean& led : leds) {
        if (led.ledId != ledId)
            continue;
        updateLed(led);
        if (present)
            setShowType(3);
        return true;
    }
    return false;
}

void WallScene::refreshScreens()
{
    refreshLabels();
    update();
}

// Full-screen windows with layout 0 (one cell in PresetCells) or a patrol cover whole screens;
// other windows use their own area. The panes are rebuilt after the rectangle changes.
void WallScene::applyWndGeometry(WallScreen* screen)
{
    const CVideoWallSceneWndBean& wnd = screen->wndInfo();
    const bool whole = wnd.fullScreen && (wnd.layout == 0 || wnd.seqId > 0);
    screen->setWndRect(whole ? expandToScreens(wnd.area) : wnd.area, false);
    screen->getWndInfo();
    screen->rebuildPanes();
}

QRect WallScene::expandToScreens(const QRect& rect) const
{
    return WallSceneRules::ExpandToScreens(rect, m_screens);
}

bool WallScene::isOnUnboundScreen(const QRect& rect) const
{
    return WallSceneRules::IsOnUnboundScreen(rect, m_screens);
}

// Does nothing when the screen's maximize button is disabled. In the alarm-task mode the window is
// only stretched over its screens locally. Otherwise the service gets 0 when the button is on and
// 1 when it is off. Windows with layout 0 or a patrol are handled as a whole; split windows act
// through their current pane, which must be selected. The local full-screen flag toggles only
// after the service succeeds.
void WallScene::maximizeWnd(WallScreen* screen)
{
    if (!screen) {
        WallLog(3, kWallSceneOpsLog, __LINE__, QStringLiteral("pScreen == NULL"));
        return;
    }
    bool on = false, enabled = false;
    screen->getMaxBtnState(on, enabled);
    if (!enabled)
        return;
    if (m_nMode == ModeAlarmTask) {
        screen->setWndRect(expandToScreens(screen->wndInfo().area), true);
        return;
    }
    const CVideoWallSceneWndBean& wnd = screen->wndInfo();
    const int target = on ? 0 : 1;
    int rc = 0;
    auto* svc = CServiceManager::GetInstance();
    if (wnd.layout == 0 || wnd.seqId > 0) {
        rc = svc->VideoWallMaxWnd(m_wallInfo.wallId, wnd.wndId, target);
    } else {
        WallPane* pane = screen->curPane();
        if (!pane) {
            PopInfo::Show(0, tr("Please select a window."));
            return;
        }
        rc = svc->VideoWallMaxSubWnd(m_wallInfo.wallId, wnd.wndId, pane->subWndInfo().paneIndex,
                                     target);
    }
    if (rc != 0) {
        wallSceneShowError(rc);
        return;
    }
    screen->switchFullScreen();
    applyWndGeometry(screen);
}

// Locks only windows whose lock button is enabled and off; one select_changed follows the whole
// pass.
void WallScene::lockAllWnds()
{
    for (WallScreen* s : qAsConst(m_screenList)) {
        bool on = false, enabled = false;
        s->getLockBtnState(on, enabled);
        if (enabled && !on)
            s->switchLock();
    }
    emit select_changed();
}

// Mirror of lockAllWnds, for windows that are locked.
void WallScene::unlockAllWnds()
{
    for (WallScreen* s : qAsConst(m_screenList)) {
        bool on = false, enabled = false;
        s->getLockBtnState(on, enabled);
        if (enabled && on)
            s->switchLock();
    }
    emit select_changed();
}

// Only DX walls limit the pane count. A change is allowed while the total after swapping layouts
// stays within the limit. For example, going from a 4-pane layout to a 9-pane one with 60 panes in
// use gives 9-4+60=65, which is refused when maxPaneNum is 64. A null screen on a DX wall is
// logged and refused.
bool WallScene::checkLayoutChange(WallScreen* screen, VIDEO_LAYOUT_E layout)
{
    if (m_wallInfo.kind != WALL_KIND_DX)
        return true;
    if (!screen) {
        WallLog(4, kWallSceneOpsLog, __LINE__, QStringLiteral("pCurScreen is null"));
        return false;
    }
    const int current = CCommonUtil::GetWndCountByViewLayout(screen->wndInfo().layout);
    const int wanted = CCommonUtil::GetWndCountByViewLayout(layout);
    if (wanted - current + paneTotal() <= m_capability.maxPaneNum)
        return true;
    PopInfo::Show(1, tr("No more windows allowed."));
    return false;
}

void WallScene::clearAlarmScreens()
{
    for (WallScreen* s : qAsConst(m_screenList))
        s->setAlarmScreen(false);
}

// Returns the first screen with that window id, or null.
WallScreen* WallScene::getScreenByWndId(int wndId) const
{
    for (WallScreen* s : m_screenList) {
        if (s->wndInfo().wndId == wndId)
            return s;
    }
    return nullptr;
}

void WallScene::refreshPaneTitles()
{
    for (WallScreen* s : qAsConst(m_screenList))
        s->refreshPaneTitles();
}

void WallScene::OnStartPreview()
{
    restack();
}

// Only the current screen may raise the PTZ panel.
void WallScene::OnShowPtz(WallScreen* screen, bool on)
{
    if (screen == m_pCurScreen)
        emit show_ptz(screen, on);
}

void WallScene::OnMaxWnd(WallScreen* screen)
{
    maximizeWnd(screen);
}

void WallScene::OnPaneDoubleClicked(WallScreen* screen)
{
    maximizeWnd(screen);
}

// Accepts only drags whose mime data has a type property of 1002 and a node kind accepted by
// wallSceneDropsNode. These are read as properties of the QMimeData object, not as mime formats.
void WallScene::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->property("type").toInt() == 1002 &&
        wallSceneDropsNode(data->property("lNodeType").toInt())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

// The drop point is matched against each wall screen's canvas rectangle, and the first match wins.
// The window opens over that whole screen with the screen's bound output.
void WallScene::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const int node = data->property("lNodeType").toInt();
    if (!wallSceneDropsNode(node))
        return;
    const QPoint at = event->posF().toPoint();
    const WallScreenEntry* target = nullptr;
    for (const WallScreenEntry& s : m_screens) {
        if (m_geometry.pos2Screen(s.area).contains(at)) {
            target = &s;
            break;
        }
    }
    // Outside every screen there is nothing to open a window on.
    if (!target)
        return;
    // An output below 1 marks a screen with no decoding channel, as in IsOnUnboundScreen.
    if (target->output < 1) {
        PopInfo::Show(0, tr("Window opening is not allowed on areas that are not bound to any "
                            "decoding channel."));
        return;
    }
    WallScreen* screen = openWnd(target->area, target->output, true);
    if (!screen)
        return;
    const qint64 id = data->property("id").toLongLong();
    WallPane* pane = screen->curPane();
    // A sequence starts a patrol on the window; cameras and signal sources need the window's
    // current pane and play into it.
    if (node == kWallSceneNodeSequence)
        screen->startPatrol(id);
    else if (pane && node == kWallSceneNodeCamera)
        pane->playLive(id, 255, 0);
    else if (pane)
        pane->playSignalSource(id);
}

// Maps a dialog area onto the preview widget. A wall size of zero makes PreviewRect refuse, and
// the preview stays where it was.
void WallScene::OnWndAreaChanged(QRect& area)
{
    QRect out;
    if (!WallSceneRules::PreviewRect(area, outputWidth(), outputHeight(), width(), height(),
                                     m_wallInfo.columns, m_wallInfo.rows, out)) {
        WallLog(4, kWallSceneOpsLog, __LINE__, QStringLiteral("Invalid param"));
        return;
    }
    m_pAreaPreview->resize(out.size());
    m_pAreaPreview->move(out.topLeft());
}
