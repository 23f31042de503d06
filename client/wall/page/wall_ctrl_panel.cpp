/*
 * Routes the control bar's buttons to the current scene, screen and pane, which setCurScene and
 * setCurPane store as guarded pointers. Every handler first checks them through need, which logs
 * the missing object and drops the action. The rule functions decide which buttons show, working
 * from copies of the scene's wall info, capability and mode; these copies are refreshed by
 * setCurScene and by the split check. The mode buttons switch a stacked page between windows, LEDs
 * and map, and the layout popup m_pSplit floats above the split button.
 */
#include "wall/page/wall_ctrl_panel.h"
#include "ui_wall_ctrl_panel.h"

#include "common/pop_info.h"
#include "video/play_ctrl_layout.h"
#include "wall/page/wall_ctrl_rules.h"
#include "wall/page/wall_ctrl_window.h"
#include "wall/wall_log.h"
#include "wall/scene/wall_pane.h"
#include "wall/scene/wall_scene.h"
#include "wall/scene/wall_screen.h"

#include <QButtonGroup>

WallCtrlPanel::WallCtrlPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCtrlPanel)
    , m_pSplit(nullptr)
    , m_pModeGroup(nullptr)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("WallCtrlPanel"));
    ui->frame_1->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnSave->setObjectName(QStringLiteral("btnSavePanel"));
    ui->divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    ui->btnSplit->setObjectName(QStringLiteral("btnSplitPanel"));
    ui->btnOpen->setObjectName(QStringLiteral("btnOpenWnd"));
    ui->btnClose->setObjectName(QStringLiteral("btnClosePanel"));
    ui->btnSplitJoint->setObjectName(QStringLiteral("btnSplitJointPanel"));
    ui->btnEnable->setObjectName(QStringLiteral("btnEnalePanel"));
    ui->btnDisable->setObjectName(QStringLiteral("btnDisablePanel"));
    ui->btnLock->setObjectName(QStringLiteral("btnLockPanel"));
    ui->btnUnlock->setObjectName(QStringLiteral("btnUnlockPanel"));
    ui->btnPlay->setObjectName(QStringLiteral("btnPlayPanel"));
    ui->btnStop->setObjectName(QStringLiteral("btnStopPanel"));
    ui->btnSortByPos->setObjectName(QStringLiteral("btnSortByPosition"));
    ui->frame_3->setObjectName(QStringLiteral("WallCtrlPanelFrame"));
    for (QPushButton* b : {ui->btnWindow, ui->btnLED, ui->btnMap})
        b->setObjectName(QStringLiteral("btnWindowPanel"));
    ui->btnMap->hide();

    // Stays hidden until OnSplitScene shows it; hideEvent hides it again.
    m_pSplit = new PlayCtrlLayout(this);
    m_pSplit->hide();
    // The list starts with LAYOUT_M_N, followed by every value below it in ascending order except
    // 1, 5 and 6.
    QList<VIDEO_LAYOUT_E> layouts{LAYOUT_M_N};
    for (int l = 0; l < LAYOUT_M_N; ++l) {
        if (l != 1 && l != 5 && l != 6)
            layouts.append(static_cast<VIDEO_LAYOUT_E>(l));
    }
    m_pSplit->setLayoutList(layouts);

    WallCtrlWindow* page = ui->oWindow;
    connect(page, &WallCtrlWindow::maximize, this, &WallCtrlPanel::OnMaximize);
    connect(page, &WallCtrlWindow::close_wnd, this, &WallCtrlPanel::OnCloseWnd);
    connect(page, &WallCtrlWindow::set_layout, this, &WallCtrlPanel::OnSetLayout);
    connect(page, &WallCtrlWindow::set_bottom, this, &WallCtrlPanel::OnSetBottom);
    connect(page, &WallCtrlWindow::set_lock, this, &WallCtrlPanel::OnSetLock);
    connect(page, &WallCtrlWindow::live_view, this, &WallCtrlPanel::OnLiveView);
    connect(page, &WallCtrlWindow::play_back, this, &WallCtrlPanel::OnPlayback);
    connect(page, &WallCtrlWindow::stop_play, this, &WallCtrlPanel::OnStopPlay);
    connect(page, &WallCtrlWindow::pause_play, this, &WallCtrlPanel::OnPausePlay);
    connect(page, &WallCtrlWindow::speed_play, this, &WallCtrlPanel::OnSpeedPlay);
    // The overload without arguments toggles the layout popup, while the layout overload connected
    // below applies the chosen layout.
    connect(ui->btnSplit, &QPushButton::clicked, this, qOverload<>(&WallCtrlPanel::OnSplitScene));
    connect(ui->oLED, &WallCtrlLed::sig_AddLed, this, &WallCtrlPanel::OnAddLed);
    connect(ui->oLED, &WallCtrlLed::sig_EditLed, this, &WallCtrlPanel::OnEditlLed);
    connect(ui->oLED, &WallCtrlLed::sig_DelLed, this, &WallCtrlPanel::OnDellLed);
    connect(ui->oLED, &WallCtrlLed::sig_EnableLed, this, &WallCtrlPanel::OnEnablelLed);
    connect(m_pSplit, &PlayCtrlLayout::OnClickLayout, this,
            qOverload<VIDEO_LAYOUT_E>(&WallCtrlPanel::OnSplitScene));
    // The window page's playback requests pass through unchanged as this panel's own signals.
    connect(page, &WallCtrlWindow::play_record, this, &WallCtrlPanel::play_record);
    connect(page, &WallCtrlWindow::get_play_time, this, &WallCtrlPanel::get_play_time);

    // Exclusive, so only one mode button stays checked; setShowType also sets all three
    // explicitly.
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    for (QPushButton* b : {ui->btnWindow, ui->btnLED, ui->btnMap}) {
        b->setCheckable(true);
        m_pModeGroup->addButton(b, -1);
    }
}

WallCtrlPanel::~WallCtrlPanel()
{
    // m_pSplit is deleted before ui, while the widgets it was placed against still exist.
    delete m_pSplit;
    delete ui;
}

QPushButton* WallCtrlPanel::saveButton() const
{
    return ui->btnSave;
}

QPushButton* WallCtrlPanel::splitJointButton() const
{
    return ui->btnSplitJoint;
}

QPushButton* WallCtrlPanel::sortByPosButton() const
{
    return ui->btnSortByPos;
}

WallCtrlWindow* WallCtrlPanel::windowPage() const
{
    return ui->oWindow;
}

bool WallCtrlPanel::need(const void* object, const char* what) const
{
    if (object)
        return true;
    WallLog(4, "wall_ctrlpanel", __LINE__, QStringLiteral("%1 is null").arg(QLatin1String(what)));
    return false;
}

// Callers must have checked m_pCurScene first; the copies drive the button rules until the next
// refresh.
void WallCtrlPanel::copySceneRecords()
{
    m_wallInfo = m_pCurScene->getWallInfo();
    m_cap = m_pCurScene->capability();
    m_nMode = m_pCurScene->mode();
}

void WallCtrlPanel::setCurScene(WallScene* scene)
{
    // With a null scene, the show type falls back to 0 and the LED list to empty, while the wall,
    // capability and mode copies keep their last values.
    m_pCurScene = scene;
    int type = 0;
    std::list<CVideoWallLEDBean> leds;
    if (scene) {
        copySceneRecords();
        type = scene->showType();
        leds = scene->ledList();
    }
    // The whole bar stays disabled unless the copied wall id is positive.
    setEnabled(m_wallInfo.wallId > 0);
    ui->btnLED->setVisible(m_cap.maxLedNum > 0);
    setShowType(type);
    const WallCtrlWindowButtons page = WallCtrlWindowButtonsOf(m_wallInfo, m_cap, m_nMode);
    ui->oWindow->setCtrlVisible(page.fullScreen, page.windowButtons, m_nMode);
    ui->oLED->setLedList(leds);
}

void WallCtrlPanel::setShowType(int type)
{
    m_nShowType = type;
    // The type indexes the stacked page and picks the checked mode button; the scene itself is
    // told by the button handlers, not here.
    ui->stackedWidget->setCurrentIndex(type);
    ui->btnWindow->setChecked(type == 0);
    ui->btnLED->setChecked(type == 1);
    ui->btnMap->setChecked(type == 2);
    refreshButtons();
}

void WallCtrlPanel::refreshButtons()
{
    const WallCtrlButtons b = WallCtrlVisibleButtons(m_wallInfo, m_cap, m_nMode, m_nShowType);
    // The open, lock and unlock buttons share the split rule.
    for (QPushButton* w : {ui->btnSplit, ui->btnOpen, ui->btnLock, ui->btnUnlock})
        w->setVisible(b.split);
    ui->btnClose->setVisible(b.close);
    ui->btnSplitJoint->setVisible(b.splitJoint);
    ui->btnSortByPos->setVisible(b.sortByPos);
    ui->btnSave->setVisible(b.save);
    // The divider sits with the save button and follows its visibility.
    ui->divider->setVisible(b.save);
    ui->btnPlay->setVisible(b.playStop);
    ui->btnStop->setVisible(b.playStop);
    ui->btnEnable->setVisible(b.enableDisable);
    ui->btnDisable->setVisible(b.enableDisable);
}

void WallCtrlPanel::setCurPane(WallPane* pane)
{
    m_pCurPane = pane;
    // The screen is always derived from the pane, so a null pane clears both.
    m_pCurScreen = pane ? pane->screen() : nullptr;
    ui->oWindow->setCurPane(pane);
}

WallPane* WallCtrlPanel::curPane() const
{
    return m_pCurPane;
}

void WallCtrlPanel::hideLedCtrl()
{
    ui->btnLED->hide();
    ui->oLED->hide();
}

void WallCtrlPanel::hideEvent(QHideEvent* event)
{
    m_pSplit->hide();
    QWidget::hideEvent(event);
}

void WallCtrlPanel::OnMaximize()
{
    if (need(m_pCurScreen, "pCurScreen") && need(m_pCurScene, "m_pCurScene"))
        m_pCurScene->maximizeWnd(m_pCurScreen);
}

void WallCtrlPanel::OnCloseWnd()
{
    if (need(m_pCurScreen, "pCurScreen"))
        m_pCurScreen->OnClose();
}

void WallCtrlPanel::OnSetBottom()
{
    if (need(m_pCurScreen, "pCurScreen"))
        m_pCurScreen->setBottom();
}

void WallCtrlPanel::OnSetLock()
{
    if (!need(m_pCurScreen, "pCurScreen"))
        return;
    // The window page is refreshed afterwards so that it shows the new lock state.
    m_pCurScreen->switchLock();
    ui->oWindow->setCurPane(m_pCurPane);
}

void WallCtrlPanel::OnSplitScene()
{
    // Toggles the popup: a second click hides it.
    if (m_pSplit->isVisible()) {
        m_pSplit->hide();
        return;
    }
    const QPoint topLeft = ui->btnSplit->mapToGlobal(QPoint(0, 0));
    // Places the popup 5 pixels above the button; for example, a button top at global y 800 and a
    // popup height of 200 give y 595.
    m_pSplit->move(topLeft.x(), topLeft.y() - m_pSplit->height() - 5);
    m_pSplit->show();
    m_pSplit->raise();
}

void WallCtrlPanel::OnLiveView()
{
    if (!need(m_pCurPane, "pCurPane"))
        return;
    // The page is refreshed so that its buttons match the live state again.
    m_pCurPane->replayLive();
    ui->oWindow->setCurPane(m_pCurPane);
}

void WallCtrlPanel::OnPlayback()
{
    if (need(m_pCurPane, "pCurPane"))
        m_pCurPane->OnSearchRecord();
}

void WallCtrlPanel::OnPausePlay(bool pause)
{
    if (!need(m_pCurPane, "pCurPane"))
        return;
    if (pause)
        m_pCurPane->OnPause();
    else
        m_pCurPane->OnResume();
}

void WallCtrlPanel::OnStopPlay()
{
    // The page is refreshed only when OnStop returns 0.
    if (need(m_pCurPane, "pCurPane") && m_pCurPane->OnStop() == 0)
        ui->oWindow->setCurPane(m_pCurPane);
}

void WallCtrlPanel::OnSpeedPlay(PLAYBACK_SPEED_E speed)
{
    if (need(m_pCurPane, "pCurPane"))
        m_pCurPane->speedPlay(speed);
}

void WallCtrlPanel::on_btnPlay_clicked()
{
    if (need(m_pCurScene, "pCurScene"))
        m_pCurScene->startAllPlay();
}

void WallCtrlPanel::on_btnStop_clicked()
{
    if (need(m_pCurScene, "pCurScene"))
        m_pCurScene->stopAllPlay();
}

void WallCtrlPanel::on_btnLock_clicked()
{
    if (need(m_pCurScene, "pCurScene"))
        m_pCurScene->lockAllWnds();
}

void WallCtrlPanel::on_btnUnlock_clicked()
{
    if (need(m_pCurScene, "pCurScene"))
        m_pCurScene->unlockAllWnds();
}

void WallCtrlPanel::on_btnEnable_clicked()
{
    if (need(m_pCurScene, "pCurScene"))
        m_pCurScene->enableAllLeds(true);
}

void WallCtrlPanel::on_btnDisable_clicked()
{
    if (need(m_pCurScene, "pCurScene"))
        m_pCurScene->enableAllLeds(false);
}

void WallCtrlPanel::on_btnWindow_clicked()
{
    if (!need(m_pCurScene, "pCurScene"))
        return;
    ui->btnClose->setToolTip(tr("Close All Windows"));
    // Clicking Window while the window page is already shown folds the stacked widget away; from
    // any other state it is shown. For example, from the LED page it opens on page 0.
    const bool folded = ui->stackedWidget->currentIndex() == 0 && ui->stackedWidget->isVisible();
    ui->stackedWidget->setVisible(!folded);
    setShowType(0);
    m_pCurScene->setShowType(0);
}

void WallCtrlPanel::on_btnLED_clicked()
{
    if (!need(m_pCurScene, "pCurScene"))
        return;
    ui->btnClose->setToolTip(tr("Delete All LEDs"));
    // Same folding rule as Window, for page 1.
    const bool folded = ui->stackedWidget->currentIndex() == 1 && ui->stackedWidget->isVisible();
    ui->stackedWidget->setVisible(!folded);
    setShowType(1);
    m_pCurScene->setShowType(1);
}

void WallCtrlPanel::on_btnMap_clicked()
{
    if (!need(m_pCurScene, "pCurScene"))
        return;
    // The map never folds, and the scene's show type is left unchanged.
    ui->stackedWidget->setVisible(true);
    setShowType(2);
    ui->stackedWidget->setCurrentIndex(2);
}

void WallCtrlPanel::on_btnOpen_clicked()
{
    if (need(m_pCurScene, "pCurScene"))
        m_pCurScene->openWndByCoord();
}

void WallCtrlPanel::on_btnClose_clicked()
{
    if (!need(m_pCurScene, "pCurScene"))
        return;
    // Follows the tooltip set by the mode buttons: delete all LEDs in LED mode, otherwise close
    // all windows.
    if (m_nShowType == 1)
        m_pCurScene->delAllLeds();
    else
        m_pCurScene->closeAllWnds();
}

bool WallCtrlPanel::checkSplitScene()
{
    if (!need(m_pCurScene, "pCurScene"))
        return false;
    // The records are copied again so the check sees the scene's current binding, not the state
    // from the last setCurScene.
    copySceneRecords();
    if (!WallSplitAllowed(m_wallInfo)) {
        PopInfo::Show(0, tr("Window opening is not allowed on areas that are not bound to any "
                            "decoding channel."));
        return false;
    }
    return true;
}

void WallCtrlPanel::OnSplitScene(VIDEO_LAYOUT_E layout)
{
    if (checkSplitScene())
        m_pCurScene->splitScene(layout);
}

void WallCtrlPanel::OnAddLed()
{
    if (!need(m_pCurScene, "pCurScene"))
        return;
    QRect none(QPoint(0, 0), QPoint(0, 0));
    m_pCurScene->OnAddLed(none);
}

void WallCtrlPanel::OnEditlLed(COMMON_ID ledId)
{
    if (need(m_pCurScene, "pCurScene"))
        m_pCurScene->OnEditlLed(ledId);
}

void WallCtrlPanel::OnDellLed(COMMON_ID ledId)
{
    if (need(m_pCurScene, "pCurScene"))
        m_pCurScene->OnDellLed(ledId);
}

void WallCtrlPanel::OnEnablelLed(COMMON_ID ledId, bool enable)
{
    if (need(m_pCurScene, "pCurScene"))
        m_pCurScene->OnEnablelLed(ledId, enable);
}

void WallCtrlPanel::OnFinishPlayback(WallPane* pane)
{
    // Events from panes other than the selected one are ignored.
    if (pane == m_pCurPane)
        ui->oWindow->setCurPane(pane);
}

void WallCtrlPanel::OnRefreshPlayTime(N_TIME_T time, WallPane* pane)
{
    // Only the selected pane's time reaches the timeline.
    if (pane == m_pCurPane)
        ui->oWindow->setPlayTime(time);
}

void WallCtrlPanel::OnSetLayout(VIDEO_LAYOUT_E layout)
{
    // The scene may refuse the layout, in which case the screen keeps its current one.
    if (need(m_pCurScreen, "pCurScreen") && need(m_pCurScene, "pCurScene") &&
        m_pCurScene->checkLayoutChange(m_pCurScreen, layout))
        m_pCurScreen->setLayout(layout);
}
