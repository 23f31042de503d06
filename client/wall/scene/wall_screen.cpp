/*
 * Shows one window of a video wall scene as a widget: it keeps the window's record, builds its
 * panes in a grid by the record's layout, and re-emits pane signals as its own, most of them with
 * itself attached. Layout, lock, full-screen and patrol changes go to the service manager first,
 * except in mode 2, where only the local record changes; after a service change the record is read
 * again and the panes rebuilt. A singleton ini marks one window as the alarm window: showAlarmLive
 * saves the window's layout, patrol and panes there before switching to one pane, and
 * restoreAlarmPanes puts them back. Wall-group service events reach Update, which copies them and
 * hands them over a queued connection to OnReportEvent.
 */
#include "wall/scene/wall_screen.h"

#include "ui_wall_screen.h"
#include "ui_wall_screen_status.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/scene/c_alarm_dx_wall_ini.h"
#include "wall/wall_log.h"
#include "wall/scene/wall_pane.h"
#include "wall/scene/wall_pane_layout.h"

#include "common_util.h"
#include "service_manager.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// Log category given to every WallLog call in this file.
const char kWallScreenLog[] = "wall_screen";
// A move is reported only when some edge moves by at least this many wall units (see
// OnScreenMoved).
constexpr int kWallMoveThreshold = 100;
// placePanes sets the stretch of the first 8 grid rows and columns on each placement: 1 for those
// the layout uses and 0 for the rest, so rows left over from a larger earlier layout take no
// space.
constexpr int kWallGridSlots = 8;

} // namespace

WallScreen::WallScreen(const qint32* maxX,
                       const qint32* maxY,
                       qint64 wallId,
                       CVideoWallSceneWndBean& wnd,
                       CADUCapability* cap,
                       int wallType,
                       int mode,
                       QWidget* parent)
    : WallPaneBase(maxX, maxY, parent)
    , ui(new Ui::WallScreen)
    , m_nMode(mode)
    , m_lWallId(wallId)
    , m_wndInfo(wnd)
    , m_pCapability(cap)
    , m_nWallType(wallType)
{
    ui->setupUi(this);
    connect(ui->oTitle->ui->btnClose, &QPushButton::clicked, this, &WallScreen::OnClose);
    connect(ui->oTitle->ui->btnEdit, &QPushButton::clicked, this, &WallScreen::OnEdit);
    ui->frame->setObjectName(QStringLiteral("WallScreenFrame"));
    ui->oTitle->hide();
    // The window-number label and the alarm button are created only for walls not of kind DC;
    // every later use checks the pointers before touching them.
    if (m_nWallType != WALL_KIND_DC) {
        m_pLabelWndNo = new QLabel(QString::number(m_wndInfo.wndNo), this);
        m_pLabelWndNo->setObjectName(QStringLiteral("labelWndNo"));
        m_pLabelWndNo->adjustSize();
        m_pBtnAlarm = new QPushButton(this);
        m_pBtnAlarm->setObjectName(QStringLiteral("AlarmChannel"));
        m_pBtnAlarm->hide();
    }
    // The alarm designation is read before the panes are built, so for the alarm window pane 0's
    // record already carries the alarm-live play state when fillPanes hands the records to the
    // panes.
    loadAlarmDesignation();
    buildPanes(static_cast<VIDEO_LAYOUT_E>(m_wndInfo.layout));
    setMouseTracking(true);
    ui->frame->setMouseTracking(true);
    // The actions have no parent, so the destructor deletes them; OnContextMenu adds them to the
    // menu of a DX wall's pane.
    m_pActBottom = new QAction(tr("Bottom"), nullptr);
    m_pActLock = new QAction(tr("Lock"), nullptr);
    m_pActLock->setCheckable(true);
    m_pActFull = new QAction(tr("Full"), nullptr);
    m_pActFull->setCheckable(true);
    connect(m_pActBottom, &QAction::triggered, this, &WallScreen::OnSetBottom);
    connect(m_pActLock, &QAction::triggered, this, &WallScreen::OnSetLock);
    connect(m_pActFull, &QAction::triggered, this, &WallScreen::MaxScreen);
    connect(this, &WallPaneBase::pane_moved, this, &WallScreen::OnScreenMoved);
    // Queued, so an event copied in Update is handled later in this widget's event loop, and
    // OnReportEvent deletes the copy.
    connect(this, &WallScreen::report_event, this, &WallScreen::OnReportEvent,
            Qt::QueuedConnection);
    // Subscribes to wall-group service events, which arrive in Update; the destructor detaches the
    // same group.
    CServiceManager::GetInstance()->AttachServiceEvent(this, std::list<int>{EVT_GROUP_WALL});
}

WallScreen::~WallScreen()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, std::list<int>{EVT_GROUP_WALL});
    // The current pane is cleared before the panes are deleted, so the pointer never refers to a
    // freed pane.
    m_pCurPane = nullptr;
    qDeleteAll(m_paneList);
    m_paneList.clear();
    delete m_pLabelWndNo;
    delete m_pActBottom;
    delete m_pActLock;
    delete m_pActFull;
    delete ui;
}

void WallScreen::showError(int code) const
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

WallPane* WallScreen::newPane()
{
    // Each pane starts hidden; fillPanes shows only the panes it placed back in the grid.
    auto* pane = new WallPane(m_lWallId, m_wndInfo.wndId, m_nMode, this);
    pane->hide();
    connect(pane, &WallPane::pane_selected, this, &WallScreen::onPaneSelected);
    connect(pane, &WallPane::show_ptz, this, &WallScreen::OnShowPtz);
    connect(pane, &WallPane::pane_double_click, this, &WallScreen::OnPaneDoubleClicked);
    connect(pane, &WallPane::batch_play, this, &WallScreen::OnBatchPlay);
    connect(pane, &WallPane::recover_play, this, &WallScreen::OnRecoverPlay);
    connect(pane, &WallPane::screen_contextmenuevent, this, &WallScreen::OnContextMenu);
    connect(pane, &WallPane::sel_chn, this, &WallScreen::sel_chn);
    connect(pane, &WallPane::start_preview, this, &WallScreen::start_preview);
    connect(pane, &WallPane::finish_playback, this, &WallScreen::finish_playback);
    connect(pane, &WallPane::refresh_play_time, this, &WallScreen::refresh_play_time);
    return pane;
}

void WallScreen::buildPanes(VIDEO_LAYOUT_E layout)
{
    fillPanes(layout, false);
}

bool WallScreen::showAnother(const CVideoWallSceneWndBean& wnd, int mode)
{
    // Reuse is refused for another window id or mode, while an alarm is live, for the alarm
    // window, during a restore, or when any pane refuses.
    if (wnd.wndId != m_wndInfo.wndId || mode != m_nMode || m_bAlarmLive || m_bAlarmScreen ||
        m_bRestoring)
        return false;
    for (const WallPane* pane : qAsConst(m_paneList)) {
        if (!pane->canShowAnother())
            return false;
    }
    setSelected(false);
    m_bShowCoord = false;
    m_wndInfo = wnd;
    if (m_pLabelWndNo) {
        m_pLabelWndNo->setText(QString::number(m_wndInfo.wndNo));
        m_pLabelWndNo->adjustSize();
    }
    loadAlarmDesignation();
    // fresh is true here, so each pane gets its record through showAnother rather than
    // setSubWndInfo.
    fillPanes(static_cast<VIDEO_LAYOUT_E>(m_wndInfo.layout), true);
    return true;
}

void WallScreen::fillPanes(VIDEO_LAYOUT_E layout, bool fresh)
{
    QGridLayout* grid = ui->gridLayout;
    // The grid is emptied and its widgets hidden first, so a pane left out of the new placement
    // does not stay visible.
    while (QLayoutItem* item = grid->takeAt(0)) {
        if (item->widget())
            item->widget()->hide();
        delete item;
    }
    const int n = CCommonUtil::GetWndCountByViewLayout(layout);
    while (m_paneList.size() < n)
        m_paneList.append(newPane());
    while (m_paneList.size() > n) {
        WallPane* last = m_paneList.takeLast();
        // A selected pane that is removed emits a deselection first and is cleared, so the pointer
        // never refers to the deleted pane.
        if (last == m_pCurPane) {
            emit ScreenSelected(this, false);
            m_pCurPane = nullptr;
        }
        delete last;
    }
    placePanes(layout);
    for (int i = 0; i < m_paneList.size(); ++i) {
        const auto it = m_wndInfo.panes.find(i);
        // A pane with no entry in the map gets a default record with only its index, e.g. pane 3
        // when the map holds panes 0 and 1.
        CVideoWallSceneSubWndInfo info;
        info.paneIndex = i;
        if (it != m_wndInfo.panes.end())
            info = it->second;
        if (fresh)
            m_paneList[i]->showAnother(info, m_nMode);
        else
            m_paneList[i]->setSubWndInfo(info);
    }
    // Only widgets placed back in the grid are shown; in full screen that is the current pane
    // alone.
    for (int i = 0; i < grid->count(); ++i) {
        if (QWidget* w = grid->itemAt(i)->widget())
            w->show();
    }
}

void WallScreen::placePanes(VIDEO_LAYOUT_E layout)
{
    QGridLayout* grid = ui->gridLayout;
    int rows = 1;
    int columns = 1;
    // In full screen with a split layout only the current pane is placed, at row 0 and column 0,
    // and rows and columns stay 1, so it fills the window.
    if (m_wndInfo.layout != 0 && m_wndInfo.fullScreen && m_pCurPane) {
        grid->addWidget(m_pCurPane, 0, 0);
    } else {
        // While a sequence runs, the placement of layout 0 is used whatever layout was passed.
        const int placed = runsSequence() ? 0 : layout;
        const WallPanePlacement p = WallPlacementOf(placed);
        // An unknown layout is only logged; the rows, columns and cells WallPlacementOf returned
        // are still used.
        if (!p.known)
            WallLog(3, kWallScreenLog, __LINE__,
                    QStringLiteral("Invalid layout [%1]").arg(placed));
        rows = p.rows;
        columns = p.columns;
        // Cells beyond the pane count, and panes beyond the cells, stay out of the grid.
        for (int i = 0; i < p.cells.size() && i < m_paneList.size(); ++i) {
            const WallPaneCell& c = p.cells[i];
            grid->addWidget(m_paneList[i], c.row, c.column, c.rowSpan, c.columnSpan);
        }
    }
    for (int i = 0; i < kWallGridSlots; ++i) {
        grid->setColumnStretch(i, i < columns ? 1 : 0);
        grid->setRowStretch(i, i < rows ? 1 : 0);
    }
}

QList<WallPane*> WallScreen::shownPanes() const
{
    QList<WallPane*> shown;
    // Collects the panes in the grid in item order; panes left hidden are not included.
    for (int i = 0; i < ui->gridLayout->count(); ++i) {
        if (auto* pane = qobject_cast<WallPane*>(ui->gridLayout->itemAt(i)->widget()))
            shown.append(pane);
    }
    return shown;
}

void WallScreen::rebuildPanes()
{
    buildPanes(static_cast<VIDEO_LAYOUT_E>(m_wndInfo.layout));
}

void WallScreen::applyLockLook()
{
    // The lock button shows, and the base is locked, when the window is full screen or locked or
    // the capability allows no window control.
    const bool lockShown = m_wndInfo.fullScreen || m_wndInfo.locked ||
                           (m_pCapability && m_pCapability->wndControl == 0);
    ui->oTitle->ui->btnLock->setVisible(lockShown);
    ui->oTitle->ui->btnEdit->setVisible(!m_wndInfo.fullScreen);
    setLocked(lockShown);
}

void WallScreen::refreshTitle()
{
    Ui::WallScreenStatus* strip = ui->oTitle->ui;
    // In coordinate mode the text depends on the signal's receiver filling pixels through the
    // reference; the strip then shows only the coordinates.
    if (m_bShowCoord) {
        QRect pixels;
        emit convert_pos_2_pixel(m_wndInfo.area, pixels);
        strip->labelArea->setText(QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                                      .arg(pixels.left())
                                      .arg(pixels.top())
                                      .arg(pixels.right())
                                      .arg(pixels.bottom()));
        strip->labelArea->show();
        strip->btnClose->hide();
        strip->btnEdit->hide();
        strip->btnLock->hide();
        ui->oTitle->show();
        return;
    }
    // Outside coordinate mode the strip shows only while a pane is selected.
    ui->oTitle->setVisible(m_pCurPane != nullptr);
    applyLockLook();
    strip->btnClose->show();
    strip->labelArea->hide();
}

void WallScreen::setWndInfo(const CVideoWallSceneWndBean& wnd)
{
    // An equal record changes nothing and emits no deselection.
    if (wnd == m_wndInfo)
        return;
    // The locked and full-screen flags are kept from the current record, so an incoming record
    // never changes them here.
    const int locked = m_wndInfo.locked ? 1 : 0;
    const int fullScreen = m_wndInfo.fullScreen ? 1 : 0;
    m_wndInfo = wnd;
    m_wndInfo.locked = locked;
    m_wndInfo.fullScreen = fullScreen;
    if (m_pLabelWndNo) {
        m_pLabelWndNo->setText(QString::number(m_wndInfo.wndNo));
        m_pLabelWndNo->adjustSize();
    }
    rebuildPanes();
    emit ScreenSelected(this, false);
}

CVideoWallSceneWndBean WallScreen::getWndInfo()
{
    // The member's pane map is rebuilt from the panes, keyed by each pane's own index, so the
    // result holds what the panes show now; emplace keeps the first of any duplicate indexes.
    m_wndInfo.panes.clear();
    for (WallPane* pane : qAsConst(m_paneList))
        m_wndInfo.panes.emplace(pane->subWndInfo().paneIndex, pane->subWndInfo());
    return m_wndInfo;
}

void WallScreen::setWndRect(const QRect& rect, bool store)
{
    // With store false only the widget moves, and the record keeps the area that OnScreenMoved
    // compares against.
    if (store)
        m_wndInfo.area = rect;
    setPosRect(rect);
}

void WallScreen::setSelected(bool selected)
{
    if (selected) {
        // Selecting picks the first pane when none is current; deselecting clears the current
        // pane.
        if (!m_paneList.isEmpty() && !m_pCurPane) {
            m_pCurPane = m_paneList.first();
            m_pCurPane->setSelected(true);
        }
        ui->oTitle->show();
        return;
    }
    if (m_pCurPane)
        m_pCurPane->setSelected(false);
    m_pCurPane = nullptr;
    ui->oTitle->hide();
}

void WallScreen::onPaneSelected(WallPane* pane, bool multi)
{
    // The title strip shows on pane selection only when the capability allows window control and
    // the mode is not 0.
    if (m_pCapability && m_pCapability->wndControl != 0 && m_nMode != 0)
        ui->oTitle->show();
    if (pane != m_pCurPane) {
        if (m_pCurPane)
            m_pCurPane->setSelected(false);
        m_pCurPane = pane;
        if (m_pCurPane)
            m_pCurPane->setSelected(true);
    }
    emit ScreenSelected(this, multi);
    emit wnd_to_top(this);
}

void WallScreen::setLayout(VIDEO_LAYOUT_E layout)
{
    leaveFullScreen();
    // A window with a live alarm and layout 0 keeps its layout.
    if (m_bAlarmLive && m_wndInfo.layout == 0)
        return;
    // In mode 2 only the local record changes, and its pane map is cleared, so every pane starts
    // with an empty record.
    if (m_nMode == 2) {
        CVideoWallSceneWndBean copy = m_wndInfo;
        copy.layout = layout;
        copy.panes.clear();
        setWndInfo(copy);
        return;
    }
    auto* svc = CServiceManager::GetInstance();
    // A failed service call shows the error and leaves the record and panes unchanged.
    if (const int rc = svc->VideoWallSetLayout(m_lWallId, m_wndInfo.wndId, layout)) {
        showError(rc);
        return;
    }
    CVideoWallSceneWndBean fresh = m_wndInfo;
    svc->VideoWallGetSceneWnd(m_lWallId, m_wndInfo.wndId, fresh);
    setWndInfo(fresh);
}

bool WallScreen::getLayoutList(std::list<tagVideoLayout>& layouts)
{
    const int split = m_pCapability ? m_pCapability->splitMode : 0;
    const QRect& a = m_wndInfo.area;
    // No layouts without split mode, or with split mode 1 when the window spans more than one
    // screen, e.g. a width of WALL_UNITS_PER_SCREEN + 1 units; without a capability split is 0, so
    // the list is empty.
    if (split == 0 ||
        (split == 1 && (a.right() - a.left() > WALL_UNITS_PER_SCREEN ||
                        a.bottom() - a.top() > WALL_UNITS_PER_SCREEN))) {
        layouts.clear();
        return true;
    }
    // The sources are tried in order: the capability's own list when layoutSource is 0, then the
    // decoder's list on DX walls, then the bound output's list.
    if (m_pCapability && m_pCapability->layoutSource == 0) {
        layouts.clear();
        for (int layout : m_pCapability->layouts)
            layouts.push_back(static_cast<tagVideoLayout>(layout));
        return true;
    }
    auto* svc = CServiceManager::GetInstance();
    if (m_nWallType == WALL_KIND_DX) {
        CVideoWallInfo wall;
        svc->VideoWallGetWall(m_lWallId, wall);
        svc->AduGetLayoutItems(wall.decoderId, layouts);
        return true;
    }
    CDecodeChannel output;
    // Selection asks on every click: a window without a known output keeps the caller's list.
    if (svc->GetChnInfo(m_wndInfo.output, output) != 0) {
        WallLog(4, kWallScreenLog, __LINE__,
                QStringLiteral("no decoding output %1 for window %2")
                    .arg(m_wndInfo.output)
                    .arg(m_wndInfo.wndId));
        return false;
    }
    layouts.clear();
    for (int layout : output.layoutList)
        layouts.push_back(static_cast<tagVideoLayout>(layout));
    return true;
}

void WallScreen::switchLock()
{
    // Outside mode 2 the service gets the inverted flag first, and a refusal leaves the local flag
    // as it was.
    if (m_nMode != 2) {
        const int rc = CServiceManager::GetInstance()->VideoWallSetLocked(
            m_lWallId, m_wndInfo.wndId, m_wndInfo.locked ? 0 : 1);
        if (rc != 0) {
            showError(rc);
            return;
        }
    }
    m_wndInfo.locked = m_wndInfo.locked ? 0 : 1;
    refreshTitle();
}

void WallScreen::getLockBtnState(bool& on, bool& enabled) const
{
    // Uses the same condition as applyLockLook; the button is enabled only outside full screen.
    on = m_wndInfo.fullScreen || m_wndInfo.locked ||
         (m_pCapability && m_pCapability->wndControl == 0);
    enabled = !m_wndInfo.fullScreen;
}

void WallScreen::getMaxBtnState(bool& on, bool& enabled)
{
    on = m_wndInfo.fullScreen != 0;
    // Disabled while a sequence runs; for layout 0 enabled with window control and no lock; for a
    // split layout enabled only on DX walls, asking the service for the wall on each call.
    if (runsSequence()) {
        enabled = false;
    } else if (m_wndInfo.layout == 0) {
        enabled = m_pCapability && m_pCapability->wndControl != 0 && !m_wndInfo.locked;
    } else {
        CVideoWallInfo wall;
        CServiceManager::GetInstance()->VideoWallGetWall(m_lWallId, wall);
        enabled = wall.kind == WALL_KIND_DX;
    }
}

void WallScreen::leaveFullScreen()
{
    if (!m_wndInfo.fullScreen)
        return;
    // The service is told only outside mode 2: the whole window for layout 0, otherwise the
    // current pane's maximization, skipped while a sequence runs or no pane is current.
    if (m_nMode != 2) {
        auto* svc = CServiceManager::GetInstance();
        if (m_wndInfo.layout == 0)
            svc->VideoWallMaxWnd(m_lWallId, m_wndInfo.wndId, 0);
        else if (!runsSequence() && m_pCurPane)
            svc->VideoWallMaxSubWnd(m_lWallId, m_wndInfo.wndId,
                                    m_pCurPane->subWndInfo().paneIndex, 0);
    }
    // The local flag is cleared whatever the service answered.
    m_wndInfo.fullScreen = 0;
}

void WallScreen::switchFullScreen()
{
    // Only the local flag flips here; no service call is made.
    m_wndInfo.fullScreen = m_wndInfo.fullScreen ? 0 : 1;
    applyLockLook();
    emit ScreenSelected(this, true);
}

void WallScreen::setLockIndicator(bool on)
{
    ui->oTitle->ui->btnLock->setVisible(on);
    ui->oTitle->ui->btnEdit->setVisible(!m_wndInfo.fullScreen);
    // Button visibility follows on alone, while the base also stays locked when the capability
    // allows no window control.
    setLocked(on || (m_pCapability && m_pCapability->wndControl == 0));
}

void WallScreen::startPatrol(COMMON_ID patrolId)
{
    leaveFullScreen();
    // With a live alarm the panes are stopped first; if a sequence runs, OnStopPatrol is queued
    // instead and runs once control returns to the event loop.
    if (m_bAlarmLive) {
        if (!runsSequence()) {
            for (WallPane* pane : qAsConst(m_paneList))
                pane->OnStop();
        } else {
            QTimer::singleShot(0, this, &WallScreen::OnStopPatrol);
        }
    }
    auto* svc = CServiceManager::GetInstance();
    if (const int rc = svc->VideoWallStartSeqDisplay(m_lWallId, m_wndInfo.wndId, patrolId, 0)) {
        showError(rc);
        return;
    }
    // On success the record is read again, the panes are rebuilt and the first pane shown is
    // selected.
    svc->VideoWallGetSceneWnd(m_lWallId, m_wndInfo.wndId, m_wndInfo);
    rebuildPanes();
    const QList<WallPane*> shown = shownPanes();
    if (!shown.isEmpty())
        onPaneSelected(shown.first(), false);
}

void WallScreen::OnStopPatrol()
{
    auto* svc = CServiceManager::GetInstance();
    // On failure the error shows and the record and panes are kept.
    if (const int rc = svc->VideoWallStopSeqDisplay(m_lWallId, m_wndInfo.wndId, 0)) {
        showError(rc);
        return;
    }
    svc->VideoWallGetSceneWnd(m_lWallId, m_wndInfo.wndId, m_wndInfo);
    rebuildPanes();
}

void WallScreen::pausePatrol(bool pause)
{
    auto* svc = CServiceManager::GetInstance();
    const int rc = pause ? svc->VideoWallPauseSeqDisplay(m_lWallId, m_wndInfo.wndId, 0)
                         : svc->VideoWallResumeSeqDisplay(m_lWallId, m_wndInfo.wndId, 0);
    if (rc != 0) {
        showError(rc);
        return;
    }
    // The local pause flag changes only after the service accepted the request.
    m_wndInfo.seqPaused = pause ? 1 : 0;
}

QString WallScreen::getPatrolName() const
{
    CPatrolBean patrol;
    // An empty name when the patrol cannot be fetched.
    if (CServiceManager::GetInstance()->PatrolGetElement(m_wndInfo.seqId, patrol) != 0)
        return QString();
    return QString::fromUtf8(patrol.name.c_str());
}

void WallScreen::stopAllPanes()
{
    // A running sequence is stopped as a whole through a queued OnStopPatrol, not pane by pane.
    if (runsSequence()) {
        QTimer::singleShot(0, this, &WallScreen::OnStopPatrol);
        return;
    }
    for (WallPane* pane : qAsConst(m_paneList))
        pane->OnStop();
}

void WallScreen::setSubWndInfo(const CVideoWallSceneSubWndInfo& info, int result)
{
    // Indexes outside the pane list are logged and dropped, e.g. index 4 on a layout with 4 panes.
    if (info.paneIndex < 0 || info.paneIndex >= m_paneList.size()) {
        WallLog(3, kWallScreenLog, __LINE__,
                QStringLiteral("Invalid sub wnd [%1]").arg(info.paneIndex));
        return;
    }
    WallPane* pane = m_paneList[info.paneIndex];
    pane->setSubWndInfo(info);
    pane->refreshTitle(result);
}

void WallScreen::refreshPaneTitles()
{
    for (WallPane* pane : qAsConst(m_paneList))
        pane->refreshTitleText();
}

void WallScreen::raiseAll()
{
    raise();
    for (WallPane* pane : shownPanes())
        pane->raise();
}

void WallScreen::setEventsBlocked(bool blocked)
{
    // While blocked, event() swallows every event of this widget, and each pane gets the same
    // flag.
    m_bBlockEvents = blocked;
    for (WallPane* pane : qAsConst(m_paneList))
        pane->setEventsBlocked(blocked);
}

int WallScreen::refreshWndInfo()
{
    // Reads the record again but keeps the local full-screen flag; the service code is returned
    // without showing an error.
    const int fullScreen = m_wndInfo.fullScreen;
    const int rc =
        CServiceManager::GetInstance()->VideoWallGetSceneWnd(m_lWallId, m_wndInfo.wndId, m_wndInfo);
    m_wndInfo.fullScreen = fullScreen;
    return rc;
}

bool WallScreen::reloadWnd()
{
    // Unlike refreshWndInfo, this takes every field from the service, shows a failure and rebuilds
    // the panes on success.
    const int rc =
        CServiceManager::GetInstance()->VideoWallGetSceneWnd(m_lWallId, m_wndInfo.wndId, m_wndInfo);
    if (rc != 0) {
        showError(rc);
        return false;
    }
    rebuildPanes();
    return true;
}

void WallScreen::OnScreenMoved(QRect& area)
{
    const QRect& old = m_wndInfo.area;
    // Every edge within 100 units means no report and the stored area stays, e.g. a shift of 80; a
    // shift of 150 on one edge is reported.
    if (qAbs(area.left() - old.left()) < kWallMoveThreshold &&
        qAbs(area.top() - old.top()) < kWallMoveThreshold &&
        qAbs(area.right() - old.right()) < kWallMoveThreshold &&
        qAbs(area.bottom() - old.bottom()) < kWallMoveThreshold)
        return;
    m_wndInfo.area = area;
    emit screen_moved(m_wndInfo);
}

void WallScreen::OnBatchPlay(COMMON_ID paneIndex, QList<CHN_ID>& channels, int stream, bool flag)
{
    emit batch_play(this, paneIndex, channels, stream, flag);
}

void WallScreen::OnPaneDoubleClicked()
{
    emit pane_double_click(this);
}

void WallScreen::OnShowPtz(bool on)
{
    emit show_ptz(this, on);
}

void WallScreen::OnRecoverPlay()
{
    // A pane's recovery request restores the alarm window's saved panes.
    restoreAlarmPanes();
}

void WallScreen::MaxScreen()
{
    emit maximize_wnd(this);
}

void WallScreen::OnContextMenu(QMenu& menu)
{
    // Actions are added only on DX walls whose capability allows window control; the lock action
    // is left out in full screen.
    if (m_nWallType != WALL_KIND_DX || !m_pCapability || m_pCapability->wndControl == 0)
        return;
    menu.addAction(m_pActBottom);
    if (!m_wndInfo.fullScreen) {
        m_pActLock->setChecked(m_wndInfo.locked != 0);
        menu.addAction(m_pActLock);
    }
    m_pActFull->setChecked(m_wndInfo.fullScreen != 0);
    menu.addAction(m_pActFull);
}

void WallScreen::OnSetBottom()
{
    emit wnd_to_bottom(this);
}

void WallScreen::OnSetLock()
{
    switchLock();
    // Deselection is emitted even when the service refused the lock change.
    emit ScreenSelected(this, false);
}

void WallScreen::OnShowCoord(bool on)
{
    m_bShowCoord = on;
    refreshTitle();
}

void WallScreen::OnClose()
{
    emit close_screen(this);
}

void WallScreen::OnEdit()
{
    // A copy: the window may be deleted while the edit dialog runs.
    CVideoWallSceneWndInfo wnd = m_wndInfo;
    emit edit_screen(wnd);
}

bool WallScreen::event(QEvent* event)
{
    // Returning true after ignoring keeps the base class from handling any event while blocked.
    if (m_bBlockEvents) {
        event->ignore();
        return true;
    }
    return WallPaneBase::event(event);
}

// ---- the alarm window ----

bool WallScreen::fileNamesThis() const
{
    // True when the ini names this wall and window id as the alarm window.
    const CAlarmDXWallIni* ini = CAlarmDXWallIni::GetInstance();
    return ini->m_wndInfo.wallId == m_lWallId && ini->m_wndInfo.wndId == m_wndInfo.wndId;
}

void WallScreen::loadAlarmDesignation()
{
    CAlarmDXWallIni* ini = CAlarmDXWallIni::GetInstance();
    // The whole ini is loaded on each call; a window not named there keeps its alarm flags as they
    // were.
    ini->Load(CAlarmDXWallIni::PartAll);
    if (!fileNamesThis())
        return;
    m_bAlarmScreen = true;
    refreshAlarmMark();
    const auto first = m_wndInfo.panes.find(0);
    // Alarm-live is taken from the ini only when pane 0 has a record, and that record is marked
    // alarm-live before the panes receive it.
    if (first != m_wndInfo.panes.end()) {
        m_bAlarmLive = ini->m_bAlarming;
        first->second.playState = WALL_PANE_ALARM_LIVE;
    }
}

void WallScreen::refreshAlarmMark()
{
    if (!m_pBtnAlarm)
        return;
    if (!m_bAlarmScreen) {
        m_pBtnAlarm->hide();
        return;
    }
    // The alarm button sits just right of the window-number label, or at the left edge without a
    // label.
    m_pBtnAlarm->move(m_pLabelWndNo ? m_pLabelWndNo->width() : 0, 0);
    m_pBtnAlarm->show();
}

void WallScreen::setAlarmScreen(bool on)
{
    // Turning on writes this window into the ini as the alarm window; turning off restores the
    // saved panes before dropping the mark.
    if (on) {
        CAlarmDXWallIni* ini = CAlarmDXWallIni::GetInstance();
        ini->m_wndInfo.wallId = m_lWallId;
        ini->m_wndInfo.wndId = m_wndInfo.wndId;
        ini->Save(CAlarmDXWallIni::PartAlarm);
        ini->Save(CAlarmDXWallIni::PartWallInfo);
        m_bAlarmScreen = true;
    } else {
        restoreAlarmPanes();
        m_bAlarmScreen = false;
    }
    refreshAlarmMark();
}

void WallScreen::showAlarmLive(CHN_ID channel)
{
    leaveFullScreen();
    CAlarmDXWallIni* ini = CAlarmDXWallIni::GetInstance();
    ini->Load(CAlarmDXWallIni::PartAlarm);
    ini->Load(CAlarmDXWallIni::PartWallInfo);
    // A second alarm keeps what the window showed before the first.
    if (!ini->m_bAlarming && fileNamesThis() && !m_bAlarmLive) {
        const CVideoWallSceneWndBean current = getWndInfo();
        ini->m_wndInfo.paneLayout = current.layout;
        ini->m_nGroupId = static_cast<int>(current.seqId);
        ini->m_paneMap = current.panes;
        ini->Save(CAlarmDXWallIni::PartAll);
    }
    // Switches to one pane through setLayout, then plays the channel in pane 0 and copies that
    // pane's record into the map.
    setLayout(LAYOUT_1);
    if (m_paneList.isEmpty())
        return;
    WallPane* first = m_paneList.first();
    first->playAlarmLive(channel);
    m_bAlarmLive = true;
    m_wndInfo.panes[0] = first->subWndInfo();
}

void WallScreen::restoreAlarmPanes()
{
    CAlarmDXWallIni* ini = CAlarmDXWallIni::GetInstance();
    ini->Load(CAlarmDXWallIni::PartAll);
    // Works only for the alarm window while the ini says an alarm is on.
    if (!fileNamesThis() || !ini->m_bAlarming)
        return;
    if (!runsSequence()) {
        // m_bRestoring is held only around the stops; meanwhile clearAlarmLive changes nothing and
        // showAnother refuses.
        m_bRestoring = true;
        for (WallPane* pane : qAsConst(m_paneList))
            pane->OnStop();
        m_bRestoring = false;
    } else {
        QTimer::singleShot(0, this, &WallScreen::OnStopPatrol);
    }
    auto* svc = CServiceManager::GetInstance();
    const int layout = ini->m_wndInfo.paneLayout;
    // A failed layout call shows the error and leaves every alarm flag set, so the restore can be
    // asked for again.
    if (const int rc = svc->VideoWallSetLayout(m_lWallId, m_wndInfo.wndId, layout)) {
        showError(rc);
        return;
    }
    m_nMode = -1;
    for (WallPane* pane : qAsConst(m_paneList))
        pane->setMode(m_nMode);
    m_wndInfo.layout = layout;
    const long long groupId = ini->m_nGroupId;
    // A saved group id below 1 restores the saved pane map and restarts each saved pane live; 1 or
    // more rebuilds the panes and starts that patrol again.
    if (groupId < 1) {
        m_wndInfo.seqId = 0;
        m_wndInfo.panes = ini->m_paneMap;
        buildPanes(static_cast<VIDEO_LAYOUT_E>(layout));
        // An empty pane list shows a failure, but the alarm flags are still cleared below.
        if (m_paneList.isEmpty())
            showError(SVC_ERR_FAILED);
        for (WallPane* pane : qAsConst(m_paneList)) {
            const auto it = ini->m_paneMap.find(pane->subWndInfo().paneIndex);
            if (it == ini->m_paneMap.end())
                continue;
            CVideoWallSceneSubWndInfo record = it->second;
            // The restore starts it again; the stored state is what it played.
            record.playState = WALL_PANE_IDLE;
            pane->setSubWndInfo(record);
            pane->restartLive();
        }
        // Reads the record again after the restarts, keeping the full-screen flag.
        refreshWndInfo();
    } else {
        buildPanes(static_cast<VIDEO_LAYOUT_E>(layout));
        startPatrol(groupId);
        m_wndInfo.seqId = groupId;
    }
    m_bAlarmLive = false;
    ini->m_bAlarming = false;
    ini->Save(CAlarmDXWallIni::PartAlarm);
}

void WallScreen::cancelAlarmWnd()
{
    // A live alarm is restored first, then the whole ini is reset, so no window stays the alarm
    // window.
    if (m_bAlarmLive)
        restoreAlarmPanes();
    CAlarmDXWallIni::GetInstance()->Reset();
    m_bAlarmScreen = false;
    refreshAlarmMark();
}

void WallScreen::clearAlarmLive()
{
    // A failed restore must leave the alarm state as it was, so it can be asked for again.
    if (m_bRestoring)
        return;
    m_bAlarmLive = false;
    CAlarmDXWallIni* ini = CAlarmDXWallIni::GetInstance();
    ini->m_bAlarming = false;
    ini->Save(CAlarmDXWallIni::PartAlarm);
}

void WallScreen::Update(CEventBean* event)
{
    // Only alarm-restore events are passed on; the copy is owned by OnReportEvent, which deletes
    // it after handling.
    if (event->eventType != EVT_WALL_ALARM_RESTORE)
        return;
    emit report_event(new CEventBean(*event));
}

void WallScreen::OnReportEvent(CEventBean* event)
{
    if (event->eventType == EVT_WALL_ALARM_RESTORE)
        restoreAlarmPanes();
    delete event;
}
