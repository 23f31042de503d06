/*
 * The canvas of one video wall. It paints the wall's screens, each labelled with the decoder
 * output bound to it, and keeps those paintings in a cached pixmap. It holds the WallScreen
 * windows and the LED panes of the current scene. A right-button drag on it becomes a new window
 * or a new LED. Every change to a window goes to the service library first, and the widgets change
 * only when the call succeeds. In ModeAlarmTask the library is skipped and new windows take
 * negative local ids. setWallInfo fills the extents, the geometry and the capability that
 * setScene, the conversion slots and painting all read. m_scene.wnds is rebuilt from the widgets
 * by syncSceneWnds.
 */
#include "wall/scene/wall_scene.h"

#include "ui_wall_scene.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/scene/custom_wall.h"
#include "wall/wall_config_rules.h"
#include "wall/scene/wall_custom_screen.h"
#include "wall/scene/wall_led_pane.h"
#include "wall/wall_log.h"
#include "wall/scene/wall_pane.h"
#include "wall/scene/wall_screen.h"
#include "wall/scene/wall_screen_info.h"

#include "common_util.h"
#include "service_manager.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace {

const char kWallSceneLog[] = "wall_scene";

// Windows recorded without the service library take their ids from one counter of the
// process, so that no two new windows of a task share an id, however they were made.
int g_wallSceneLocalWndId = 0;

} // namespace

int WallScene::NextLocalWndId()
{
    // Pre-decrement, so the ids run -1, -2, … and never repeat within one process.
    return --g_wallSceneLocalWndId;
}

WallScene::WallScene(bool followScene, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::WallScene)
    , m_bFollowScene(followScene)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0x1b, 0x27, 0x38), Qt::SolidPattern));
    setPalette(pal);
    // The area preview stays hidden except while runAreaDialog runs.
    m_pAreaPreview = new WallCustomScreen(this);
    m_pAreaPreview->hide();
}

WallScene::~WallScene()
{
    // Windows and LEDs go before ui, whose widgets they may sit over.
    deleteAllItems();
    delete m_pAreaPreview;
    delete ui;
}

void WallScene::deleteAllItems()
{
    while (!m_screenList.isEmpty())
        delete m_screenList.takeLast();
    while (!m_ledPaneList.isEmpty())
        delete m_ledPaneList.takeLast();
    m_pCurScreen = nullptr;
    // The layer counter restarts at 1024 once no window is left.
    m_nNextLayer = 1024;
}

bool WallScene::screenPixel(int& width, int& height) const
{
    width = 0;
    height = 0;
    // False when the video format gives no resolution or a non-positive one; callers then skip
    // every minimum-size rule.
    return CCommonUtil::GetRealPixel(m_wallInfo.videoFmt, width, height) && width > 0 &&
           height > 0;
}

void WallScene::setWallInfo(const CVideoWallInfo& wall, const CADUCapability& cap)
{
    // The extents are members whose addresses each WallScreen holds, so a new wall reaches
    // existing windows at their next use; for example, 3 columns give 3 × WALL_UNITS_PER_SCREEN.
    m_lMaxXPos = wall.columns * WALL_UNITS_PER_SCREEN;
    m_lMaxYPos = wall.rows * WALL_UNITS_PER_SCREEN;
    m_wallInfo = wall;
    m_capability = cap;
    m_geometry.setWall(wall);
    m_geometry.setWidgetSize(size());
    m_screens = WallSceneRules::ScreensOf(wall);
    m_bScreensStale = true;
    // Only DX walls scale the pane limit, using the number of bound screens and the decoder's
    // output count; other kinds go back to showing windows.
    if (wall.kind == WALL_KIND_DX) {
        std::list<CChannelBean> outputs;
        CServiceManager::GetInstance()->DevGetChannelList(wall.decoderId, CHN_DECODE, 0, outputs);
        int bound = 0;
        // A screen counts as bound when its bindMap entry has a channel id above 0.
        for (const auto& b : wall.bindMap)
            bound += b.second.chnId > 0 ? 1 : 0;
        m_capability.maxPaneNum = WallSceneRules::ScaledPaneLimit(
            cap.maxPaneNum, bound, static_cast<int>(outputs.size()));
    } else {
        m_nShowType = 0;
    }
    refreshLabels();
    update();
}

void WallScene::refreshLabels()
{
    auto* svc = CServiceManager::GetInstance();
    std::vector<ScreenLabel> labels(m_screens.size());
    // The outputs of a wall belong to a few decoders: each decoder's outputs and name are
    // read once, not one output and one device per screen.
    QHash<qint64, QString> deviceNames;
    QHash<CHN_ID, CChannelBean> outputs;
    for (const auto& screen : m_screens) {
        const CHN_ID output = screen.output;
        const qint64 deviceId = DevIdOfChannel(output);
        // Unbound screens have nothing to read; a decoder already read is skipped, so each decoder
        // is asked once whatever its screen count.
        if (output <= 0 || deviceNames.contains(deviceId))
            continue;
        CDeviceBean device;
        svc->DevGetElement(deviceId, device);
        deviceNames.insert(deviceId, QString::fromStdString(device.name));
        std::list<CChannelBean> channels;
        svc->DevGetChannelList(deviceId, CHN_DECODE, 0, channels);
        for (const CChannelBean& channel : channels)
            outputs.insert(channel.id, channel);
    }
    // labels[i] belongs to m_screens[i]; paintScreens pairs them by index.
    for (size_t i = 0; i < m_screens.size(); ++i) {
        ScreenLabel& label = labels[i];
        const CHN_ID output = m_screens[i].output;
        CChannelBean channel;
        channel.chnType = CHN_DECODE;
        bool read = false;
        const auto listed = outputs.constFind(output);
        if (listed != outputs.constEnd()) {
            channel = listed.value();
            read = true;
        } else if (output > 0) {
            // An output missing from its decoder's list is read on its own, and counts as read
            // only when the call returns 0.
            read = svc->GetChnInfo(output, channel) == 0; // not listed as an output
        }
        // An online output shows "decoder:channel"; otherwise a bound screen shows offline and an
        // unbound one shows not bound.
        if (read && WallConfigRules::isOnlineState(channel.state)) {
            label.online = true;
            label.text = QStringLiteral("%1:%2").arg(deviceNames.value(DevIdOfChannel(output)),
                                                    QString::fromStdString(channel.name));
        } else {
            label.text = output > 0 ? tr("Channel Offline") : tr("Not Bound");
        }
    }
    // A new scene mostly leaves the outputs as they were: then the drawn screens stand.
    if (labels != m_labels) {
        m_labels.swap(labels);
        m_bScreensStale = true;
    }
}

void WallScene::setScene(const CVideoWallScene& scene)
{
    // A window of the same id is kept and takes its new record: making the widgets of a
    // wall's windows again costs more than the rest of a scene.
    QHash<int, WallScreen*> kept;
    const QList<WallScreen*> old = m_screenList;
    for (WallScreen* s : old) {
        // A window is kept only for the same wall id and kind, so a matching wndId from another
        // wall is always rebuilt.
        if (s->wallId() == m_wallInfo.wallId && s->wallType() == m_wallInfo.kind)
            kept.insert(s->wndInfo().wndId, s);
    }
    // The old widgets stay alive in old until the final loop; LED panes are always rebuilt.
    m_screenList.clear();
    while (!m_ledPaneList.isEmpty())
        delete m_ledPaneList.takeLast();
    m_pCurScreen = nullptr;
    emit select_changed();
    m_scene = scene;
    // The counter restarts at 10 and rises to the highest layer of the scene, then one past it:
    // layers 12 and 30 leave 31.
    m_nNextLayer = 10;
    // One layout and paint of the canvas for the whole scene.
    setUpdatesEnabled(false);
    // A copy, so the group sequence id is written into the windows built now while m_scene.wnds
    // keeps the stored values.
    std::list<CVideoWallSceneWndBean> wnds = m_scene.wnds;
    for (CVideoWallSceneWndBean& wnd : wnds) {
        // Only DC walls show windows with a nonzero marker.
        if (m_wallInfo.kind != WALL_KIND_DC && wnd.marker != 0)
            continue;
        if (m_scene.groupSeqRunning == 1)
            wnd.seqId = m_scene.groupSeqId;
        WallScreen* s = kept.take(wnd.wndId);
        // If showAnother refuses, the kept widget is not placed; it stays out of m_screenList and
        // is deleted below.
        if (s && s->showAnother(wnd, m_nMode))
            placeScreen(s);
        else
            createScreen(wnd);
        m_nNextLayer = qMax(m_nNextLayer, wnd.layer);
    }
    // Deletes every old widget not placed again, whether it was not kept or was refused.
    for (int i = old.size() - 1; i >= 0; --i) {
        if (!m_screenList.contains(old.at(i)))
            delete old.at(i);
    }
    ++m_nNextLayer;
    restack();
    for (CVideoWallLEDBean& led : m_scene.leds)
        createLedPane(led);
    // 3 keeps the current show type and reapplies visibility to the new widgets.
    setShowType(3);
    refreshLabels();
    setUpdatesEnabled(true);
    update();
}

void WallScene::setShowType(int type)
{
    // 0 shows windows and 1 shows LEDs; any other stored value is logged and hides both.
    if (type != 3)
        m_nShowType = type;
    const bool windows = m_nShowType == 0;
    const bool leds = m_nShowType == 1;
    if (!windows && !leds)
        WallLog(3, kWallSceneLog, __LINE__, QStringLiteral("Invalid show type [%1]").arg(m_nShowType));
    for (WallScreen* s : qAsConst(m_screenList))
        s->setVisible(windows);
    for (WallLedPane* p : qAsConst(m_ledPaneList))
        p->setVisible(leds);
    // Reapplied so the cross cursor follows the new show type.
    setDrawing(m_bDrawing);
    update();
}

WallPane* WallScene::getCurPane() const
{
    return m_pCurScreen ? m_pCurScreen->curPane() : nullptr;
}

CVideoWallScene& WallScene::getSceneInfo()
{
    syncSceneWnds();
    return m_scene;
}

void WallScene::syncSceneWnds()
{
    // Rebuilt in stacking order from each widget's record, replacing whatever the scene held.
    m_scene.wnds.clear();
    for (WallScreen* s : qAsConst(m_screenList))
        m_scene.wnds.push_back(s->getWndInfo());
}

void WallScene::clearCurScreen()
{
    if (m_pCurScreen)
        m_pCurScreen->setSelected(false);
    m_pCurScreen = nullptr;
    emit select_changed();
}

int WallScene::paneTotal() const
{
    int total = 0;
    // Panes are counted from each window's layout, not from its widgets.
    for (WallScreen* s : m_screenList)
        total += CCommonUtil::GetWndCountByViewLayout(s->wndInfo().layout);
    return total;
}

WallScreen* WallScene::createScreen(CVideoWallSceneWndBean& wnd)
{
    // A running group sequence overrides the window's own sequence, as in setScene.
    if (m_scene.groupSeqRunning == 1)
        wnd.seqId = m_scene.groupSeqId;
    auto* s = new WallScreen(&m_lMaxXPos, &m_lMaxYPos, m_wallInfo.wallId, wnd, &m_capability,
                             m_wallInfo.kind, m_nMode, this);
    connect(s, &WallScreen::screen_moved, this, &WallScene::OnScreenMoved);
    connect(s, &WallScreen::ScreenSelected, this, &WallScene::OnScreenSelected);
    connect(s, &WallScreen::sel_chn, this, &WallScene::sel_chn);
    connect(s, &WallScreen::start_preview, this, &WallScene::OnStartPreview);
    connect(s, &WallScreen::show_ptz, this, &WallScene::OnShowPtz);
    connect(s, &WallScreen::pane_double_click, this, &WallScene::OnPaneDoubleClicked);
    connect(s, &WallScreen::close_screen, this, &WallScene::OnScreenClosed);
    connect(s, &WallScreen::maximize_wnd, this, &WallScene::OnMaxWnd);
    connect(s, &WallScreen::edit_screen, this, &WallScene::OnEditScreen);
    connect(s, &WallScreen::wnd_to_top, this, &WallScene::OnScreenToTop);
    connect(s, &WallScreen::wnd_to_bottom, this, &WallScene::OnScreenToBottom);
    connect(s, &WallScreen::batch_play, this, &WallScene::OnBatchPlay);
    connect(s, &WallScreen::finish_playback, this, &WallScene::finish_playback);
    connect(s, &WallScreen::refresh_play_time, this, &WallScene::refresh_play_time);
    connect(s, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(s, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(s, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(s, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    // These lambdas answer by writing through the reference, which needs the direct connection the
    // same-thread default gives.
    connect(s, &WallPaneBase::get_wall_info, this,
            [this](CVideoWallInfo& wall) { wall = m_wallInfo; });
    connect(s, &WallPaneBase::get_canvas_size, this,
            [this](QSize& sz) { sz = QSize(canvasWidth(), canvasHeight()); });
    connect(s, &WallScreen::alarm_screen_changed, this, &WallScene::alarm_screen_changed);
    connect(this, &WallScene::show_screen_coord, s, &WallScreen::OnShowCoord);
    placeScreen(s);
    return s;
}

void WallScene::placeScreen(WallScreen* s)
{
    // Cleared first, so a kept window loses a minimum from an earlier wall when setMinSize returns
    // early.
    s->setMinimumSize(0, 0);
    setMinSize(s);
    m_screenList.append(s);
    s->setWndRect(s->wndInfo().area, true);
    s->refreshTitle();
    s->show();
    // A window placed during a drag ignores mouse events like the others.
    s->setEventsBlocked(m_bDrawing);
}

void WallScene::setMinSize(WallScreen* screen)
{
    const int a = m_capability.minWndWidth;
    const int b = m_capability.minWndHeight;
    int pw = 0, ph = 0;
    if (a == 0 || b == 0 || !screenPixel(pw, ph) || outputWidth() <= 0 || outputHeight() <= 0)
        return;
    // Turns the capability's minimum, in output pixels, into canvas pixels: 320 of a 1920 output
    // on a 960 canvas gives 160.
    screen->setMinimumSize(a * canvasWidth() / outputWidth(), b * canvasHeight() / outputHeight());
}

void WallScene::restack()
{
    std::vector<int> layers;
    for (WallScreen* s : qAsConst(m_screenList))
        layers.push_back(s->wndInfo().layer);
    QList<WallScreen*> ordered;
    // Windows are raised in the order StackOrder gives, so each one ends above those before it.
    for (int i : WallSceneRules::StackOrder(layers))
        ordered.append(m_screenList[i]);
    m_screenList = ordered;
    for (WallScreen* s : qAsConst(m_screenList))
        s->raiseAll();
    if (!WallSceneRules::LayersNeedRenumber(layers))
        return;
    // Renumbered from 1024 in stacking order; each setLayer goes to the library, and a refused
    // window keeps its old layer.
    m_nNextLayer = 1024;
    for (WallScreen* s : qAsConst(m_screenList))
        setLayer(s, m_nNextLayer++);
}

void WallScene::setLayer(WallScreen* screen, int layer)
{
    // Without window control layers never change, in the library or locally.
    if (m_capability.wndControl == 0)
        return;
    if (m_nMode != ModeAlarmTask) {
        const int rc = CServiceManager::GetInstance()->VideoWallSetLayer(
            m_wallInfo.wallId, screen->wndInfo().wndId, layer);
        if (rc != 0) {
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
            return;
        }
    }
    screen->setLayer(layer);
}

void WallScene::setDrawing(bool on)
{
    m_bDrawing = on;
    for (WallScreen* s : qAsConst(m_screenList))
        s->setEventsBlocked(on);
    // The cross cursor appears only while drawing windows, not LEDs.
    setCursor(on && m_nShowType == 0 ? Qt::CrossCursor : Qt::ArrowCursor);
}

void WallScene::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->localPos().toPoint();
    m_bApproved = false;
    // Only the right button alone starts drawing, and never in the select mode; m_bApproved is
    // reset so an old approval does not carry over.
    if (m_nMode != ModeSelect && event->buttons() == Qt::RightButton)
        setDrawing(true);
    QWidget::mousePressEvent(event);
}

bool WallScene::checkDraw()
{
    if (m_capability.wndMode == 0) {
        PopInfo::Show(0, tr("Window opening is not supported."));
        return false;
    }
    // A press outside the drawn canvas is rejected with no message.
    if (m_pressPoint.x() < 0 || m_pressPoint.y() < 0 || m_pressPoint.x() >= canvasWidth() ||
        m_pressPoint.y() >= canvasHeight())
        return false;
    if (m_capability.overlap)
        return true;
    for (WallScreen* s : qAsConst(m_screenList)) {
        // Without overlap support, the press or the current point inside any window rejects the
        // drag.
        if (s->geometry().contains(m_pressPoint) || s->geometry().contains(m_movePoint)) {
            PopInfo::Show(0, tr("Overlapping windows is not supported."));
            return false;
        }
    }
    return true;
}

void WallScene::mouseMoveEvent(QMouseEvent* event)
{
    m_movePoint = event->pos();
    // Approval is rechecked on every move past the drag distance, so it can be lost again; shorter
    // moves keep the last verdict.
    if ((m_movePoint - m_pressPoint).manhattanLength() >= QApplication::startDragDistance() &&
        (m_nShowType == 0 || m_nShowType == 1) && m_bDrawing)
        m_bApproved = checkDraw();
    if (m_bApproved) {
        m_bRubberBand = true;
        // The drag point stays inside the canvas: a cursor at x = 850 on an 800-pixel canvas gives
        // 799.
        m_dragPoint = QPoint(qBound(0, m_movePoint.x(), qMax(0, canvasWidth() - 1)),
                             qBound(0, m_movePoint.y(), qMax(0, canvasHeight() - 1)));
    }
    update();
    QWidget::mouseMoveEvent(event);
}

void WallScene::mouseReleaseEvent(QMouseEvent* event)
{
    m_movePoint = m_dragPoint;
    m_bRubberBand = false;
    // Press and drag are copied and then cleared, so the next paint draws no rubber band.
    const QPoint press = m_pressPoint;
    const QPoint drag = m_dragPoint;
    m_pressPoint = QPoint();
    m_dragPoint = QPoint();
    if (m_bApproved) {
        // Normalised, so a drag in any direction gives the same rectangle.
        const QRect canvas(QPoint(qMin(press.x(), drag.x()), qMin(press.y(), drag.y())),
                           QPoint(qMax(press.x(), drag.x()), qMax(press.y(), drag.y())));
        QRect wall(QPoint(screen2PosX(canvas.left()), screen2PosY(canvas.top())),
                   QPoint(screen2PosX(canvas.right()), screen2PosY(canvas.bottom())));
        if (m_nShowType == 1) {
            // A new LED is refused once the count reaches maxLedNum.
            if (m_ledPaneList.size() < m_capability.maxLedNum)
                OnAddLed(wall);
            else
                PopInfo::Show(1, tr("No more LEDs allowed."));
        } else if (m_nShowType == 0) {
            // Window areas are clipped to the wall extents before the area check; LED areas are
            // not.
            wall = QRect(QPoint(qMax(0, wall.left()), qMax(0, wall.top())),
                         QPoint(qMin(m_lMaxXPos, wall.right()), qMin(m_lMaxYPos, wall.bottom())));
            long long output = 0;
            // areaCheck may rewrite the area and fills in the output the window is opened on.
            if (areaCheck(wall, output))
                openWnd(wall, output, true);
        }
    }
    update();
    m_bApproved = false;
    // Drawing always ends here, approved or not.
    setDrawing(false);
    QWidget::mouseReleaseEvent(event);
}

bool WallScene::areaCheck(QRect& rect, long long& output)
{
    switch (WallSceneRules::CheckArea(rect, output, m_screens, m_capability.wndMode,
                                      m_wallInfo.kind, m_wallInfo.decoderId)) {
    case WallSceneRules::AreaOk:
        return true;
    case WallSceneRules::AreaUnbound:
        // Only an unbound area gets a message; the two results for devices other than adu are only
        // logged, and unknown results fail silently.
        PopInfo::Show(0, tr("Window opening is not allowed on areas that are not bound to any "
                            "decoding channel."));
        return false;
    case WallSceneRules::AreaNotAduMulti:
        WallLog(4, kWallSceneLog, __LINE__, QStringLiteral("Open window multi monitor, but is not adu."));
        return false;
    case WallSceneRules::AreaNotAduAnywhere:
        WallLog(4, kWallSceneLog, __LINE__, QStringLiteral("Open window anywhere, but is not adu."));
        return false;
    default:
        return false;
    }
}

void WallScene::applyMinSize(QRect& rect)
{
    const int a = m_capability.minWndWidth;
    const int b = m_capability.minWndHeight;
    int pw = 0, ph = 0;
    if (a == 0 || b == 0 || !screenPixel(pw, ph))
        return;
    // On irregular walls the minimum is applied in output pixels and the result converted back to
    // wall units.
    if (m_wallInfo.irregularEdge) {
        const QRect pixels = WallSceneRules::MinSizePixels(m_geometry.pos2Pixel(rect), a, b,
                                                           outputWidth(), outputHeight());
        rect = m_geometry.pixel2Pos(pixels);
        return;
    }
    // Otherwise the minimum is in wall units: 320 of a 1920-pixel width is WALL_UNITS_PER_SCREEN ×
    // 320 / 1920, one sixth of a screen.
    rect = WallSceneRules::MinSize(rect, a * WALL_UNITS_PER_SCREEN / pw,
                                   b * WALL_UNITS_PER_SCREEN / ph, m_lMaxXPos, m_lMaxYPos);
}

WallScreen* WallScene::openWnd(QRect rect, long long output, bool snap)
{
    if (snap)
        rect = WallSceneRules::Snap(rect, m_screens);
    applyMinSize(rect);
    // On DX walls a full pane count refuses the window after snapping: with a limit of 16 and 16
    // panes open, nothing opens.
    if (m_wallInfo.kind == WALL_KIND_DX && paneTotal() >= m_capability.maxPaneNum) {
        PopInfo::Show(1, tr("No more windows allowed."));
        return nullptr;
    }
    CVideoWallSceneWndBean wnd;
    wnd.area = rect;
    wnd.output = output;
    std::vector<int> used;
    for (const CVideoWallSceneWndBean& w : m_scene.wnds)
        used.push_back(w.wndNo);
    // The window number is a free one among those in the stored scene.
    wnd.wndNo = WallSceneRules::FreeWndNo(used);
    wnd.layer = m_nNextLayer++;
    if (m_nMode == ModeAlarmTask) {
        wnd.wndId = NextLocalWndId();
    } else {
        const int rc = CServiceManager::GetInstance()->VideoWallAddSceneWnd(m_wallInfo.wallId, wnd);
        if (rc != 0) {
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
            return nullptr;
        }
    }
    WallScreen* screen = createScreen(wnd);
    syncSceneWnds();
    restack();
    // The new window becomes the only selected one, and its sequence, if any, is announced before
    // the selection change.
    screen->setSelected(true);
    if (m_pCurScreen && m_pCurScreen != screen)
        m_pCurScreen->setSelected(false);
    m_pCurScreen = screen;
    if (screen->wndInfo().seqId > 0)
        emit sel_patrol(screen->wndInfo().seqId);
    emit select_changed();
    return screen;
}

void WallScene::editWnd(CVideoWallSceneWndInfo wnd, bool snap)
{
    QRect rect = wnd.area;
    if (snap)
        rect = WallSceneRules::Snap(rect, m_screens);
    applyMinSize(rect);
    wnd.area = rect;
    WallScreen* screen = getScreenByWndId(wnd.wndId);
    // The stored record is looked up so that a refused edit can put the widget back.
    auto stored = std::find_if(m_scene.wnds.begin(), m_scene.wnds.end(),
                               [&wnd](const CVideoWallSceneWndBean& w) { return w.wndId == wnd.wndId; });
    int rc = 0;
    if (m_nMode != ModeAlarmTask)
        rc = CServiceManager::GetInstance()->VideoWallEditSceneWnd(m_wallInfo.wallId, wnd);
    if (rc == 0) {
        if (stored != m_scene.wnds.end())
            stored->area = rect;
        if (screen)
            screen->setWndRect(rect, true);
        return;
    }
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    // On failure a dragged widget goes back to its stored area.
    if (screen && stored != m_scene.wnds.end())
        screen->setWndRect(stored->area, true);
}

void WallScene::OnScreenMoved(CVideoWallSceneWndInfo& wnd)
{
    // Drags snap to the screens, while coordinate edits in OnEditScreen do not.
    editWnd(wnd, true);
}

void WallScene::OnScreenSelected(WallScreen* screen, bool multi)
{
    // Only one window is current; multi is not used.
    Q_UNUSED(multi);
    if (screen != m_pCurScreen) {
        if (m_pCurScreen)
            m_pCurScreen->setSelected(false);
        m_pCurScreen = screen;
    }
    if (screen && screen->wndInfo().seqId > 0)
        emit sel_patrol(screen->wndInfo().seqId);
    emit select_changed();
}

void WallScene::OnScreenToTop(WallScreen* screen)
{
    // Raising needs window control and overlap support.
    if (!screen || m_capability.wndControl == 0 || m_capability.overlap == 0)
        return;
    bool overlaps = false;
    for (WallScreen* other : qAsConst(m_screenList))
        overlaps = overlaps || (other != screen && other->geometry().intersects(screen->geometry()));
    // Nothing happens unless the window overlaps another one and is below the top layer: with a
    // counter of 31, a window at layer 30 stays.
    if (!overlaps || screen->wndInfo().layer >= m_nNextLayer - 1)
        return;
    setLayer(screen, m_nNextLayer);
    ++m_nNextLayer;
    restack();
}

void WallScene::OnScreenToBottom(WallScreen* screen)
{
    if (!screen || m_capability.wndControl == 0)
        return;
    std::vector<int> layers;
    for (WallScreen* s : qAsConst(m_screenList))
        layers.push_back(s->wndInfo().layer);
    // BottomLayer picks the new layer from all current layers, and restack then moves the widget
    // down.
    setLayer(screen, WallSceneRules::BottomLayer(layers));
    restack();
}

void WallScene::OnScreenClosed(WallScreen* screen)
{
    if (!screen)
        return;
    std::list<CBatchTaskResult> items(1);
    // The library fills in a per-item result; the widget is deleted only when its own result is 0.
    items.front().m_llId = screen->wndInfo().wndId;
    if (m_nMode != ModeAlarmTask) {
        const int rc = CServiceManager::GetInstance()->VideoWallDelSceneWnd(m_wallInfo.wallId, items);
        if (rc != 0) {
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
            return;
        }
    }
    if (m_pCurScreen == screen)
        m_pCurScreen = nullptr;
    for (const CBatchTaskResult& item : items) {
        if (item.m_nResult != 0) {
            WallLog(3, kWallSceneLog, __LINE__,
                    QStringLiteral("Del wall screen [%1] failed (ret: %2)").arg(item.m_llId).arg(item.m_nResult));
            continue;
        }
        WallScreen* gone = getScreenByWndId(static_cast<int>(item.m_llId));
        m_screenList.removeOne(gone);
        delete gone;
    }
    syncSceneWnds();
    emit select_changed();
}

void WallScene::closeAllWnds()
{
    // Outside ModeAlarmTask an empty scene makes no library call.
    if (m_nMode != ModeAlarmTask && m_screenList.isEmpty())
        return;
    std::list<CBatchTaskResult> items;
    for (WallScreen* s : qAsConst(m_screenList)) {
        CBatchTaskResult item;
        item.m_llId = s->wndInfo().wndId;
        items.push_back(item);
    }
    if (m_nMode != ModeAlarmTask) {
        const int rc = CServiceManager::GetInstance()->VideoWallDelSceneWnd(m_wallInfo.wallId, items);
        if (rc != 0) {
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
            return;
        }
    }
    // Windows whose own item failed are still on the wall, so they stay.
    bool failed = false;
    // Back to front, so removeAt leaves the indices still to visit unchanged.
    for (int i = m_screenList.size() - 1; i >= 0; --i) {
        WallScreen* s = m_screenList[i];
        const auto item = std::find_if(items.begin(), items.end(), [s](const CBatchTaskResult& r) {
            return r.m_llId == s->wndInfo().wndId;
        });
        if (item != items.end() && item->m_nResult != 0) {
            failed = true;
            continue;
        }
        if (s == m_pCurScreen)
            m_pCurScreen = nullptr;
        m_screenList.removeAt(i);
        delete s;
    }
    if (m_screenList.isEmpty())
        m_nNextLayer = 1024;
    // Shows the whole batch result when any item failed.
    if (failed)
        PopInfo::GetInstance()->ShowBatchResult(items, false);
    syncSceneWnds();
    emit select_changed();
}

bool WallScene::runAreaDialog(QRect& area, bool edit)
{
    int minW = m_capability.minWndWidth;
    int minH = m_capability.minWndHeight;
    int maxW = outputWidth();
    int maxH = outputHeight();
    // The limits go by address, in output pixels; the dialog bounds the area it accepts with them.
    WallScreenInfo dlg(&minW, &minH, &maxW, &maxH, this);
    connect(&dlg, &WallScreenInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    if (edit)
        dlg.setArea(m_geometry.pos2Pixel(area));
    m_pAreaPreview->resize(0, 0);
    m_pAreaPreview->show();
    m_pAreaPreview->bringToFront();
    // Windows show their coordinates only while the dialog is open.
    emit show_screen_coord(true);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    emit show_screen_coord(false);
    m_pAreaPreview->hide();
    disconnect(&dlg, nullptr, this, nullptr);
    if (!accepted)
        return false;
    QRect pixels;
    dlg.getArea(pixels);
    // The accepted area is in output pixels and is converted back to wall units.
    area = m_geometry.pixel2Pos(pixels);
    return true;
}

void WallScene::openWndByCoord()
{
    QRect area;
    if (runAreaDialog(area, false))
        openWnd(area, 0, false);
}

void WallScene::OnEditScreen(CVideoWallSceneWndInfo& wnd)
{
    // The window may be deleted by a wall event while the dialog runs: keep a copy.
    CVideoWallSceneWndInfo edited = wnd;
    QRect area = edited.area;
    if (!runAreaDialog(area, true))
        return;
    // A window closed during the dialog is not edited.
    if (!getScreenByWndId(edited.wndId)) {
        WallLog(3, kWallSceneLog, __LINE__,
                QStringLiteral("wnd %1 closed while being edited").arg(edited.wndId));
        return;
    }
    edited.area = area;
    editWnd(edited, false);
}

bool WallScene::pickSplitCells(VIDEO_LAYOUT_E layout, WallSplitGrid& grid)
{
    if (layout != LAYOUT_M_N)
        return WallSceneRules::PresetCells(layout, grid);
    int pw = 0, ph = 0;
    if (m_capability.minWndWidth == 0 || m_capability.minWndHeight == 0 || !screenPixel(pw, ph))
        return false;
    const int limit = m_capability.maxPaneNum;
    // Each axis is bounded by the pane limit and by how many minimum-sized windows fit across the
    // wall.
    const int maxRows = WallSceneRules::CustomGridMax(limit, m_lMaxYPos, m_capability.minWndHeight, ph);
    const int maxCols = WallSceneRules::CustomGridMax(limit, m_lMaxXPos, m_capability.minWndWidth, pw);
    CustomWall dlg(m_wallInfo.rows, m_wallInfo.columns, maxRows, maxCols, this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    int rows = 0, cols = 0;
    dlg.getRowCol(rows, cols);
    // The product is checked again: 5 rows × 4 columns = 20 is refused under a limit of 16.
    if (rows * cols > limit) {
        PopInfo::Show(1, tr("The number of windows exceeds the upper limit."));
        return false;
    }
    grid = WallSceneRules::GridCells(rows, cols);
    return true;
}

void WallScene::splitScene(VIDEO_LAYOUT_E layout)
{
    // Checked before any dialog, against the layout's own pane count.
    if (m_capability.maxPaneNum < CCommonUtil::GetWndCountByViewLayout(layout)) {
        PopInfo::Show(1, tr("No more windows allowed."));
        return;
    }
    WallSplitGrid grid;
    if (!pickSplitCells(layout, grid) || grid.cells.empty())
        return;
    closeAllWnds();
    // A window that failed to close aborts the split.
    if (!m_screenList.isEmpty())
        return; // the old windows are still there: new cells would lie over them
    std::list<CVideoWallSceneWndInfo> wnds;
    int number = 1;
    for (const WallSplitCell& cell : grid.cells) {
        // Each cell's canvas rectangle is turned into wall units; windows are numbered from 1,
        // locked, put on the decoder id, and given consecutive layers.
        const QRect c = WallSceneRules::CellCanvasRect(cell, grid, canvasWidth(), canvasHeight());
        CVideoWallSceneWndInfo w;
        w.area = QRect(QPoint(screen2PosX(c.left()), screen2PosY(c.top())),
                       QPoint(screen2PosX(c.right()), screen2PosY(c.bottom())));
        w.wndNo = number++;
        w.locked = 1;
        w.output = m_wallInfo.decoderId;
        w.layer = m_nNextLayer++;
        wnds.push_back(w);
    }
    if (m_nMode == ModeAlarmTask) {
        for (CVideoWallSceneWndInfo& w : wnds)
            w.wndId = NextLocalWndId();
    } else {
        // All windows are added in one library call, which fills in their ids.
        const int rc = CServiceManager::GetInstance()->VideoWallAddSceneWnds(m_wallInfo.wallId, wnds);
        if (rc != 0) {
            PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
            return;
        }
    }
    for (const CVideoWallSceneWndInfo& w : wnds) {
        CVideoWallSceneWndBean bean;
        static_cast<CVideoWallSceneWndInfo&>(bean) = w;
        createScreen(bean);
        restack();
    }
    syncSceneWnds();
}

void WallScene::paintScreens(QPainter& painter)
{
    const int cw = canvasWidth();
    const int ch = canvasHeight();
    painter.setBrush(QBrush(QColor(0x37, 0x44, 0x57), Qt::SolidPattern));
    // Labels are paired by index, stopping at whichever list is shorter; offline screens get a
    // black frame and grey text.
    for (size_t i = 0; i < m_screens.size() && i < m_labels.size(); ++i) {
        const QRect r = m_geometry.pos2Screen(m_screens[i].area);
        if (m_labels[i].online) {
            painter.setPen(QColor(0xff, 0xff, 0xff));
        } else {
            painter.setPen(QColor(0, 0, 0));
            painter.drawRect(r);
            painter.setPen(QColor(0x6f, 0x7b, 0x8c));
        }
        painter.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, m_labels[i].text);
    }
    painter.setPen(QColor(0, 0, 0));
    // A line is drawn after each row and column, including the wall's last edge.
    for (int r = 0; r < m_wallInfo.rows; ++r) {
        const int y = pos2ScreenY((r + 1) * WALL_UNITS_PER_SCREEN);
        painter.drawLine(0, y, cw, y);
    }
    for (int c = 0; c < m_wallInfo.columns; ++c) {
        const int x = pos2ScreenX((c + 1) * WALL_UNITS_PER_SCREEN);
        painter.drawLine(x, 0, x, ch);
    }
    // The widget area outside the drawn canvas is filled black.
    painter.fillRect(QRect(QPoint(cw, 0), QPoint(width(), height())), QColor(0, 0, 0));
    painter.fillRect(QRect(QPoint(0, ch), QPoint(width(), height())), QColor(0, 0, 0));
}

void WallScene::paintEvent(QPaintEvent* event)
{
    // A wall with no rows or columns paints nothing, not even the background.
    if (m_wallInfo.columns <= 0 || m_wallInfo.rows <= 0)
        return;
    // The screens change only with the wall, its outputs and the size; the rest of a paint
    // draws them from the last picture.
    if (m_bScreensStale || m_screensDrawn.size() != size()) {
        m_screensDrawn = QPixmap(size());
        m_screensDrawn.fill(palette().color(QPalette::Window));
        QPainter screens(&m_screensDrawn);
        paintScreens(screens);
        m_bScreensStale = false;
    }
    QPainter painter(this);
    const int cw = canvasWidth();
    painter.drawPixmap(0, 0, m_screensDrawn);
    // When LEDs are shown, window areas are drawn as black boxes under them, labelled with pixel
    // corners when m_bLedCoord is set.
    if (m_nShowType == 1) {
        for (const CVideoWallSceneWndBean& w : m_scene.wnds) {
            const QRect r = m_geometry.pos2Screen(w.area);
            painter.setPen(QColor(0x6f, 0x7b, 0x8c));
            painter.setBrush(QBrush(QColor(0, 0, 0), Qt::SolidPattern));
            painter.drawRect(r);
            if (m_bLedCoord) {
                const QRect p = m_geometry.pos2Pixel(w.area);
                painter.drawText(r, Qt::AlignLeft | Qt::AlignTop,
                                 QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                                     .arg(p.left()).arg(p.top()).arg(p.right()).arg(p.bottom()));
            }
        }
    }
    if (m_nMode != ModeSelect && m_capability.wndControl) {
        // Loaded once, at the first paint that shows the hint.
        static const QImage hintImage(QStringLiteral(":/pic/status/right-click-icon.png"));
        const QString text = tr("Right-click and drag to open a window.");
        const QRect textBox = painter.fontMetrics().boundingRect(text);
        const int f = hintImage.width() + textBox.width() - 1;
        // The hint box is f + 42 wide and is centred on the canvas.
        const int x0 = (cw - f - 41) / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(QColor(0x23, 0x3f, 0x62), Qt::SolidPattern));
        painter.drawRoundedRect(QRect(x0, 0, f + 42, hintImage.height() + 1), 3, 3);
        painter.drawImage(QPoint(x0 + 16, 0), hintImage);
        painter.setPen(QColor(0xff, 0xff, 0xff));
        painter.drawText(QRect(QPoint(x0 + 16 + hintImage.width(), 0),
                               QPoint(x0 + f + 25, hintImage.height())),
                         Qt::AlignCenter, text);
    }
    if (m_bRubberBand) {
        painter.setPen(QPen(QColor(0x64, 0x64, 0x64), 1, Qt::DotLine));
        painter.setBrush(QBrush(QColor(0, 0, 0), Qt::SolidPattern));
        // The rubber band runs from the press to the clamped drag point.
        painter.drawRect(QRect(m_pressPoint, m_dragPoint));
    }
    QWidget::paintEvent(event);
}

void WallScene::resizeEvent(QResizeEvent* event)
{
    // The geometry takes the new size first, because the positions and minimum sizes of windows
    // and LED panes are read from it.
    m_geometry.setWidgetSize(size());
    for (WallScreen* s : qAsConst(m_screenList)) {
        s->updatePosition();
        setMinSize(s);
    }
    for (WallLedPane* p : qAsConst(m_ledPaneList))
        p->refreshGeometry();
    QWidget::resizeEvent(event);
}

void WallScene::OnScreen2PosX(const int& canvasX, qint32& wallX)
{
    wallX = screen2PosX(canvasX);
}

void WallScene::OnScreen2PosY(const int& canvasY, qint32& wallY)
{
    wallY = screen2PosY(canvasY);
}

void WallScene::OnPos2Screen(const QRect& wallRect, QRect& canvasRect)
{
    // Each slot writes its answer into the reference of the emitting pane.
    canvasRect = m_geometry.pos2Screen(wallRect);
}

void WallScene::OnPos2Pixel(const QRect& wallRect, QRect& pixelRect)
{
    pixelRect = m_geometry.pos2Pixel(wallRect);
}

void WallScene::OnPixel2Pos(const QRect& pixelRect, QRect& wallRect)
{
    wallRect = m_geometry.pixel2Pos(pixelRect);
}
