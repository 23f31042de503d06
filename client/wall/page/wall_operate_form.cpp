/*
 * Runs the video-wall operation page. It wires its panels' signals to its slots and keeps one
 * WallAddWallBtn per wall id in m_mapWallBtn, beside the walls held by the WallArea. initForm
 * reads permissions 7, 8, 11 and 12. It then rebuilds walls and buttons from the service's list
 * and syncs the scene, control, menu and local-input panels to the area's current wall through
 * OnSwitchWall. Wall, scene, window and LED events reach the area through the handle methods.
 * Play, sequence and scene commands act on the current wall's selected pane or scene, gated by
 * m_bCanControl. A stopped group sequence shows a wait overlay until the next status arrives or a
 * timer fires.
 */
#include "wall/page/wall_operate_form.h"
#include "ui_wall_operate_form.h"

#include "base/wait_widget.h"
#include "common/panel_ctrl_btn_group_panel.h"
#include "common/play_select_stream.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "live/patrol_panel.h"
#include "ptz/video_ptz.h"
#include "tree/channel_collect_dialog.h"
#include "tree/collect_panel.h"
#include "wall/page/switch_scene_thread.h"
#include "wall/config/wall_add_wall_btn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_channel_panel.h"
#include "wall/page/wall_chn_panel.h"
#include "wall/config/wall_config_dlg.h"
#include "wall/page/wall_ctrl_panel.h"
#include "wall/page/wall_local_chn.h"
#include "wall/wall_log.h"
#include "wall/scene/wall_pane.h"
#include "wall/page/wall_patrol_progress.h"
#include "wall/scene/wall_scene.h"
#include "wall/page/wall_scene_panel.h"
#include "wall/scene/wall_screen.h"
#include "wall/page/wall_split_dlg.h"
#include "wall/page/wall_video_wall.h"
#include "common/my_messag_box.h"

#include "service_manager.h"

#include <QPointer>
#include <QAction>
#include <QTimer>

namespace {
// addWall's caps: walls counted on the area, and decoding-card walls as counted by the service.
const int kOperateMaxWalls = 20;
const int kOperateMaxCardWalls = 2;
// Milliseconds before OnRefreshScreen ends the stop wait if no sequence status has ended it first.
const int kOperateStopWaitMs = 5000;

void operateShowError(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

bool operateGranted(int permission)
{
    // A zero answer from the session denies the permission; any other value grants it.
    return CServiceManager::GetInstance()->SessionQueryUserPermission(permission) != 0;
}
} // namespace

WallOperateForm::WallOperateForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::WallOperateForm)
    , m_pPanelGroup(nullptr)
    , m_pPatrolProgress(nullptr)
    , m_pWaitWidget(nullptr)
    , m_pPtz(nullptr)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->up_frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->video_collect_signal->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnChnTitle->setObjectName(QStringLiteral("btnChannel"));
    ui->btnLocalChn->setObjectName(QStringLiteral("btnChnLocal"));
    ui->up_stackedWidget->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->bottom_frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->scene_patrol->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnPatrolTitle->setObjectName(QStringLiteral("btnPatrol1"));
    ui->btnSceneTitle->setObjectName(QStringLiteral("btnScene"));
    ui->bottom_stackedWidget->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnAddWall->setObjectName(QStringLiteral("btnAddWallADU"));
    ui->oWallArea->m_nSceneMode = 1;
    ui->OperPanel->setStretchFactor(0, 0);
    ui->OperPanel->setStretchFactor(1, 1);

    // Kept hidden while it is reparented, so it appears only when OnShowPtz places it in this
    // page's coordinates.
    m_pPtz = new VideoPtz(nullptr);
    m_pPtz->hide();
    m_pPtz->setParent(this);

    connect(ui->oPatrol, &PatrolPanel::play_Patrol, this, &WallOperateForm::OnPlayPatrol);
    connect(ui->oWallArea, &WallArea::select_changed, this, &WallOperateForm::OnSelChanged);
    connect(ui->oWallArea, &WallArea::sel_chn, this, &WallOperateForm::OnSelCamera);
    connect(ui->oCtrlPanel, &WallCtrlPanel::play_record, this, &WallOperateForm::OnPlayRecord);
    connect(ui->oCtrlPanel, &WallCtrlPanel::get_play_time, this, &WallOperateForm::OnGetPlayTime);
    connect(ui->oGroup, &WallChnPanel::WallToSel, this, &WallOperateForm::OnPlayToSelScreen);
    connect(ui->oGroup, &WallChnPanel::WallToAll, this, &WallOperateForm::OnPlayToWall);
    connect(ui->oPatrol, &PatrolPanel::PatrolToSel, this, &WallOperateForm::OnPatrolToSelScreen);
    connect(ui->oPatrol, &PatrolPanel::PatrolToAll, this, &WallOperateForm::OnPatrolToWall);
    // The area's signal goes to the parameterless overload, which syncs the page to the area's
    // current wall. The menu's signal goes to the overload taking a wall, which only asks the area
    // to switch.
    connect(ui->oWallArea, &WallArea::switch_wall, this, qOverload<>(&WallOperateForm::OnSwitchWall));
    connect(ui->oMenuPanel, &WallCustomMenu::sig_swichwall, this,
            qOverload<CVideoWallInfo>(&WallOperateForm::OnSwitchWall));
    connect(ui->oCtrlPanel->saveButton(), &QPushButton::clicked, this, &WallOperateForm::OnSaveScene);
    connect(ui->oScene, &WallScenePanel::add_scene, this, &WallOperateForm::OnAddScene);
    connect(ui->oScene, &WallScenePanel::edit_scene, this, &WallOperateForm::OnEditScene);
    connect(ui->oScene, &WallScenePanel::del_scene, this, &WallOperateForm::OnDelScene);
    connect(ui->oScene, &WallScenePanel::switch_scene, this, &WallOperateForm::OnSwitchscene);
    connect(ui->oMenuPanel, &WallCustomMenu::add_wall_dc, this, &WallOperateForm::OnAddWallDC);
    connect(ui->oMenuPanel, &WallCustomMenu::add_wall_dx, this, &WallOperateForm::OnAddWallDX);
    connect(ui->oMenuPanel, &WallCustomMenu::add_wall_card, this, &WallOperateForm::OnAddWallCard);
    connect(ui->oWallArea, &WallArea::refreshctrlpanel, this, &WallOperateForm::OnRefreshCtrlpanel);
    connect(ui->oCtrlPanel->splitJointButton(), &QPushButton::clicked, this,
            &WallOperateForm::OnSplitJoint);
    connect(ui->oCtrlPanel->sortByPosButton(), &QPushButton::clicked, this,
            &WallOperateForm::OnSortByPos);
    connect(ui->oWallArea, &WallArea::show_ptz, this, &WallOperateForm::OnShowPtz);
    connect(ui->oWallArea, &WallArea::sel_patrol, ui->oPatrol,
            [this](qint64 id) { ui->oPatrol->OnSetSelectPatrol(int(id)); });
    connect(ui->oWallArea, &WallArea::finish_playback, ui->oCtrlPanel,
            &WallCtrlPanel::OnFinishPlayback);
    connect(ui->oWallArea, &WallArea::refresh_play_time, ui->oCtrlPanel,
            &WallCtrlPanel::OnRefreshPlayTime);
    connect(this, &WallOperateForm::hide_chn_col_btn, ui->oGroup, &WallChnPanel::hide_chn_col_btn);
    // With null, the control panel starts from the area's selected pane and the PTZ panel is
    // hidden.
    refreshSelPane(nullptr);

    ui->oCollect->SetCheckable(true);
    ui->oCollect->SetDragEnable(true, false, false);
    // Each title button is given the panel it shows and the stacked widget holding that panel;
    // point1 and point2 are set as the groups' point buttons.
    ui->btnChnTitle->panel = ui->oGroup;
    ui->btnChnTitle->parentPanel = ui->up_stackedWidget;
    ui->btnCollect->panel = ui->oCollect;
    ui->btnCollect->parentPanel = ui->up_stackedWidget;
    ui->btnLocalChn->panel = ui->oLocalchn;
    ui->btnLocalChn->parentPanel = ui->up_stackedWidget;
    ui->point1->panel = ui->oGroup;
    ui->point1->parentPanel = ui->up_stackedWidget;
    ui->btnPatrolTitle->panel = ui->oPatrol;
    ui->btnPatrolTitle->parentPanel = ui->bottom_stackedWidget;
    ui->btnSceneTitle->panel = ui->oScene;
    ui->btnSceneTitle->parentPanel = ui->bottom_stackedWidget;
    ui->point2->panel = ui->oPatrol;
    ui->point2->parentPanel = ui->bottom_stackedWidget;
    ui->video_collect_signal->AddButton(ui->btnChnTitle);
    ui->video_collect_signal->AddButton(ui->btnCollect);
    ui->video_collect_signal->AddButton(ui->btnLocalChn);
    ui->video_collect_signal->SetPointButton(ui->point1);
    ui->scene_patrol->AddButton(ui->btnPatrolTitle);
    ui->scene_patrol->AddButton(ui->btnSceneTitle);
    ui->scene_patrol->SetPointButton(ui->point2);
    // Init runs only after every button of its group is added.
    ui->video_collect_signal->Init();
    ui->scene_patrol->Init();
    m_pPanelGroup = new PanelCtrlBtnGroupPanel(this);
    m_pPanelGroup->AddGroup(ui->video_collect_signal);
    m_pPanelGroup->AddGroup(ui->scene_patrol);

    connect(ui->oGroup, &WallChnPanel::del_collect_chn, ui->oCollect, &CollectPanel::OnDeleteOneChn);

    // At first only the upper stack shows, opened on the channel group.
    ui->bottom_stackedWidget->hide();
    ui->oGroup->show();
    ui->point1->setStyleSheet(
        QStringLiteral("background: url(:/pic/button/pull_down.png)center no-repeat;"));
    ui->point2->setStyleSheet(
        QStringLiteral("background: url(:/pic/button/pull_up.png)center no-repeat;"));
    ui->btnChnTitle->setChecked(true);
    ui->oCollect->SetUseType(3);
    connect(ui->oGroup, &WallChnPanel::open_collect_dialog, this,
            &WallOperateForm::OnOpenCollectDialog);

    // Floats over the wall panel and stays hidden until setGroupPatrolUi reports a running group
    // sequence.
    m_pPatrolProgress = new WallPatrolProgress(ui->oVideoWallPanel);
    connect(m_pPatrolProgress, &WallPatrolProgress::stop_patrol, this,
            &WallOperateForm::OnStopPatrol);
    connect(m_pPatrolProgress, &WallPatrolProgress::pause_patrol, this,
            &WallOperateForm::OnPausePatrol);
    m_pPatrolProgress->hide();
    // Made without a parent, so the destructor deletes it; OnStopPatrol gives it its owner window
    // when it is needed.
    m_pWaitWidget = new WaitWidget(false);
    ui->oPatrol->ShowPatrolToSelButton();
    connect(ui->btnAddWall, &QPushButton::clicked, this, &WallOperateForm::OnAddWallDX);
    // A click adds a DX wall; the right button offers every kind, DC and card walls included.
    const QList<QAction*> kinds = ui->oMenuPanel->addWallActions();
    // Both add buttons share the same actions, so each offers every kind from its right-click
    // menu.
    for (QPushButton* add : {ui->btnAddWall, ui->oMenuPanel->addButton()}) {
        add->addActions(kinds);
        add->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

WallOperateForm::~WallOperateForm()
{
    // The wait widget has no parent and is deleted here, before ui; the PTZ panel and the progress
    // bar are children of the page.
    delete m_pWaitWidget;
    delete ui;
}

WallArea* WallOperateForm::wallArea() const
{
    return ui->oWallArea;
}

WallCtrlPanel* WallOperateForm::ctrlPanel() const
{
    return ui->oCtrlPanel;
}

WallScenePanel* WallOperateForm::scenePanel() const
{
    return ui->oScene;
}

WallAddWallBtn* WallOperateForm::wallButton(WALL_ID wallId) const
{
    const auto found = m_mapWallBtn.find(wallId);
    // Null for an id with no button, which callers treat as nothing to do.
    return found == m_mapWallBtn.end() ? nullptr : found->second;
}

void WallOperateForm::logMissing(const char* what) const
{
    WallLog(4, "wall_operateform", __LINE__, QStringLiteral("%1 is null").arg(QLatin1String(what)));
}

// ---- walls ----

void WallOperateForm::initForm()
{
    ui->oGroup->getChannelPanel()->ResetTree();
    // Permission 7 lets the user configure walls: it shows the add button and is handed to each
    // wall button. Permission 8 lets the user control walls, and most commands below check it.
    m_bCanConfig = operateGranted(7);
    m_bCanControl = operateGranted(8);
    ui->btnAddWall->setVisible(m_bCanConfig);
    ui->oMenuPanel->updatePermission();
    const bool tools = operateGranted(11);
    // Permission 12 decides whether the sequence title is in its group; permission 11 shows the
    // sequence tool frame.
    if (operateGranted(12))
        ui->scene_patrol->AddButton(ui->btnPatrolTitle);
    else
        ui->scene_patrol->RemoveButton(ui->btnPatrolTitle);
    ui->oPatrol->SetToolFrameVisible(tools);
    // Without permission 8 the walls are shown, never changed.
    ui->oWallArea->setEnabled(m_bCanControl);
    // Panels are laid out before the walls load; loadWalls lays them out again once the walls
    // exist, and OnSwitchWall then follows whichever wall the area made current.
    updatePanels();
    loadWalls();
    OnSwitchWall();
}

void WallOperateForm::updatePanels()
{
    // Any wall shows the wall views; with none, only the add-wall panel stays.
    if (ui->oWallArea->getWallCount() != 0) {
        ui->AddWallPanel->hide();
        ui->oMenuPanel->show();
        ui->oWallArea->show();
        ui->oVideoWallPanel->show();
        ui->oCtrlPanel->setVisible(m_bCanControl);
        // The left channel panel and the control panel need permission 8 as well as a wall.
        setLeftPanelVisible(m_bCanControl);
    } else {
        ui->AddWallPanel->show();
        ui->oMenuPanel->hide();
        ui->oWallArea->hide();
        ui->oCtrlPanel->hide();
        setLeftPanelVisible(false);
        ui->oVideoWallPanel->hide();
    }
}

void WallOperateForm::setLeftPanelVisible(bool visible)
{
    const int w = width();
    // Example: with width 1200, a shown left panel gets {300, 900}; a hidden one gets {0, 1200}.
    ui->OperPanel->setSizes(visible ? QList<int>{300, w - 300} : QList<int>{0, w});
    ui->frame->setVisible(visible);
}

void WallOperateForm::loadWalls()
{
    // The PTZ panel is hidden and its flag cleared before the walls its pane could belong to are
    // removed.
    hidePtz(true);
    ui->oWallArea->removeAllWalls();
    // Deleting every button first lets addWallBtn's duplicate check start from an empty map.
    OnClearWalls();
    std::list<CVideoWallInfo> walls;
    // A failed list shows the error and adds nothing, so updatePanels falls back to the add-wall
    // panel.
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetList(walls))
        operateShowError(rc);
    else
        for (const CVideoWallInfo& wall : walls)
            addWallBtn(wall, true);
    updatePanels();
}

void WallOperateForm::addWallBtn(const CVideoWallInfo& wall, bool queryPatrol)
{
    // A duplicate id is logged and dropped, leaving the existing button and wall untouched.
    if (m_mapWallBtn.count(wall.wallId)) {
        WallLog(3, "wall_operateform", __LINE__,
                QStringLiteral("wall %1 already listed").arg(wall.wallId));
        return;
    }
    ui->oWallArea->addWall(wall, m_bCanControl);
    auto* button = new WallAddWallBtn(wall, m_bCanConfig, this);
    // Only the current wall's button looks current; a wall added by an event is not current.
    button->setStyleSheet(wall.wallId == m_lCurWallId ? WallAddWallBtn::kSelectedStyle
                                                      : WallAddWallBtn::kUnselectedStyle);
    connect(button, &WallAddWallBtn::sig_EditWall, this, &WallOperateForm::OnEditWall);
    connect(button, &WallAddWallBtn::sig_DelWall, this, &WallOperateForm::OnDelWall);
    connect(button, &WallAddWallBtn::sig_SelWall, this,
            qOverload<CVideoWallInfo>(&WallOperateForm::OnSwitchWall));
    m_mapWallBtn[wall.wallId] = button;
    ui->oMenuPanel->addWallBtn(button);
    WallVideoWall* cur = ui->oWallArea->getCurWall();
    // The query reads the area's current wall, which need not be the one just added, so the page
    // reflects a sequence already running there.
    if (queryPatrol && cur && cur->m_pScene)
        queryPatrolStatus(cur->m_wallInfo.wallId);
}

void WallOperateForm::onWallAdded(const CVideoWallInfo& wall)
{
    addWallBtn(wall, false);
    updatePanels();
    // The new wall becomes current, and the PTZ flag is cleared so the panel does not come back on
    // the new wall.
    ui->oWallArea->setCurWall(wall.wallId);
    hidePtz(true);
}

void WallOperateForm::addWall(int kind)
{
    // The area's count caps every kind at 20 walls.
    if (ui->oWallArea->getWallCount() >= kOperateMaxWalls) {
        PopInfo::Show(1, tr("No more video walls allowed."));
        return;
    }
    if (kind == WALL_KIND_DECARD &&
        CServiceManager::GetInstance()->GetCardVideoWallCount() >= kOperateMaxCardWalls) {
        PopInfo::Show(1, tr("No more decoding card video walls allowed."));
        return;
    }
    // No scene and id -1 make the dialog create a wall; only result 1 adds its wall to the page.
    WallConfigDlg dlg(kind, nullptr, -1, this);
    if (dlg.exec() == 1)
        onWallAdded(dlg.getWallInfo());
}

void WallOperateForm::OnAddWallDC()
{
    addWall(WALL_KIND_DC);
}

void WallOperateForm::OnAddWallDX()
{
    addWall(WALL_KIND_DX);
}

void WallOperateForm::OnAddWallCard()
{
    addWall(WALL_KIND_DECARD);
}

void WallOperateForm::OnEditWall(WALL_ID wallId)
{
    WallVideoWall* wall = ui->oWallArea->getWallById(wallId);
    if (!wall)
        return;
    // Any answer but 1 keeps the wall as it is.
    if (MyMessagBox::ShowMessage(
            0, tr("When the video wall is modified, all current settings of the video wall will "
                  "be lost. Click OK to continue, or click Cancel to return.")) != 1)
        return;
    // The dialog gets the wall's scene and id; the page itself updates nothing after it closes.
    WallConfigDlg dlg(wall->m_wallInfo.kind, wall->m_pScene, wallId, this);
    dlg.exec();
}

void WallOperateForm::OnDelWall(WALL_ID wallId)
{
    // A one-item batch whose item holds the result; the button and the wall stay here until
    // handleWallChanged removes them with op 1.
    std::list<CBatchTaskResult> items(1);
    items.front().m_llId = wallId;
    // A failure leaves the display as it was: the wall and its sequence still stand.
    if (const int rc = CServiceManager::GetInstance()->VideoWallDelWall(items))
        operateShowError(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(items, false);
}

void WallOperateForm::OnDelWallBtn(WALL_ID wallId)
{
    WallAddWallBtn* button = wallButton(wallId);
    if (!button)
        return;
    // The button leaves the menu first, then deleteLater defers its deletion to the event loop;
    // the map entry is erased now so wallButton no longer finds it.
    ui->oMenuPanel->removeWallBtn(button);
    button->hide();
    button->deleteLater();
    m_mapWallBtn.erase(wallId);
}

void WallOperateForm::OnEditWallBtn(CVideoWallInfo wall)
{
    WallAddWallBtn* button = wallButton(wall.wallId);
    if (!button)
        return;
    // The menu is refreshed because the edited information may change the button's width.
    button->OnEditWallInfo(wall);
    ui->oMenuPanel->refreshMenu();
}

void WallOperateForm::OnClearWalls()
{
    // Unlike OnDelWallBtn, buttons are deleted at once after leaving the layout, and clearWallBtns
    // then empties the menu's own lists.
    for (auto& entry : m_mapWallBtn) {
        ui->oMenuPanel->removeFromLayout(entry.second);
        delete entry.second;
    }
    m_mapWallBtn.clear();
    ui->oMenuPanel->clearWallBtns();
}

void WallOperateForm::queryPatrolStatus(WALL_ID wallId)
{
    int running = 0;
    // These defaults stand if the service fills nothing, and they read as not running and paused.
    int status = 255;
    CServiceManager::GetInstance()->GetPatrolStatus(wallId, running, status);
    applyPatrolStatus(running != 0, status);
}

void WallOperateForm::markCurrentButton()
{
    // Every button is restyled, so only m_lCurWallId's button looks selected.
    for (auto& entry : m_mapWallBtn)
        entry.second->setStyleSheet(entry.first == m_lCurWallId ? WallAddWallBtn::kSelectedStyle
                                                                : WallAddWallBtn::kUnselectedStyle);
}

void WallOperateForm::OnSwitchWall()
{
    WallVideoWall* wall = ui->oWallArea->getCurWall();
    // With no current wall, only the scene panel is reset, to -1; the other panels keep their
    // state.
    if (!wall) {
        ui->oScene->setWallId(-1);
        return;
    }
    m_lCurWallId = wall->m_wallInfo.wallId;
    ui->oScene->setWallId(m_lCurWallId);
    ui->oCtrlPanel->setCurScene(wall->m_pScene);
    ui->oMenuPanel->setCurWallId(m_lCurWallId);
    // Clearing the selected screen and reading the sequence status need the wall's scene.
    if (wall->m_pScene) {
        wall->m_pScene->clearCurScreen();
        queryPatrolStatus(m_lCurWallId);
    }
    markCurrentButton();
    // The local-input panel follows the current wall.
    ui->oLocalchn->UpdateWall(m_lCurWallId);
}

void WallOperateForm::OnSwitchWall(CVideoWallInfo wall)
{
    ui->oWallArea->setCurWall(wall.wallId);
    // Clearing the flag keeps the PTZ panel from reappearing on the new wall.
    hidePtz(true);
}

void WallOperateForm::OnRefreshCtrlpanel(WALL_ID wallId)
{
    WallVideoWall* wall = ui->oWallArea->getCurWall();
    // An event for another wall leaves the control panel on the current scene.
    if (wall && wall->m_wallInfo.wallId == wallId)
        ui->oCtrlPanel->setCurScene(wall->m_pScene);
}

void WallOperateForm::OnHideShowCollectPanel(bool show)
{
    ui->btnCollect->setVisible(show);
}

// ---- wall events ----

void WallOperateForm::handleWallChanged(WALL_ID wallId, int op)
{
    // Op 2 updates a wall, op 1 removes it, op 0 adds it; a wall that cannot be fetched drops the
    // event, and other ops are ignored.
    CVideoWallInfo wall;
    switch (op) {
    case 2:
        if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) != 0)
            return;
        ui->oWallArea->updateWall(wall);
        OnEditWallBtn(wall);
        // The control panel is rebound to the current wall's scene after the update.
        if (wallId == m_lCurWallId) {
            if (WallVideoWall* cur = ui->oWallArea->getCurWall())
                ui->oCtrlPanel->setCurScene(cur->m_pScene);
        }
        break;
    case 1:
        // The button goes before the wall; updatePanels then shows the add-wall panel if this was
        // the last wall.
        OnDelWallBtn(wallId);
        ui->oWallArea->removeWall(wallId);
        updatePanels();
        break;
    case 0:
        if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) != 0)
            return;
        // Added without a status query; the new button looks current only if its id is
        // m_lCurWallId.
        addWallBtn(wall, false);
        updatePanels();
        break;
    default:
        break;
    }
}

void WallOperateForm::handleSceneChanged(WALL_ID wallId, int op)
{
    // Only op 2 reloads a wall's scene.
    if (op != 2)
        return;
    ui->oWallArea->reloadWallScene(wallId);
    WallVideoWall* cur = ui->oWallArea->getCurWall();
    // The sequence status is read again only for the current wall, and only if it has a scene.
    if (wallId == m_lCurWallId && cur && cur->m_pScene)
        queryPatrolStatus(wallId);
}

void WallOperateForm::handleWndsChanged(const ItemList& wnds, int op)
{
    ui->oWallArea->refreshWnds(wnds, op);
}

void WallOperateForm::handleLedsChanged(const ItemList& leds, int op)
{
    ui->oWallArea->refreshLeds(leds, op);
}

void WallOperateForm::refreshScreens()
{
    ui->oWallArea->refreshScreens();
}

void WallOperateForm::refreshChannels()
{
    ui->oWallArea->refreshPaneTitles();
}

void WallOperateForm::showAlarmLive(CHN_ID channel)
{
    ui->oWallArea->showAlarmLive(channel);
}

// ---- selection and PTZ ----

void WallOperateForm::OnSelChanged()
{
    refreshSelPane(nullptr);
}

void WallOperateForm::refreshSelPane(WallPane* pane)
{
    // With null, the area's selected pane is used and the PTZ panel hides first; it comes back
    // below if the flag and the pane both ask for it.
    if (!pane) {
        pane = ui->oWallArea->getCurPane(false);
        m_pPtz->hide();
    }
    ui->oCtrlPanel->setCurPane(pane);
    if (!pane)
        return;
    // hide() here keeps bShow, so the next pane showing PTZ brings the panel back.
    if (m_pPtz->bShow && pane->isPtzShown())
        OnShowPtz(pane->screen(), true);
    else
        m_pPtz->hide();
}

void WallOperateForm::OnSelCamera(CHN_ID channel)
{
    // Only positive channel ids are selected in the tree.
    if (channel > 0)
        ui->oGroup->getChannelPanel()->SelectChannel(channel);
}

void WallOperateForm::OnShowPtz(WallScreen* screen, bool show)
{
    // No screen, no pane or show false clears the flag through hidePtz(true).
    WallPane* pane = screen && show ? screen->curPane() : nullptr;
    if (!pane) {
        hidePtz(true);
        return;
    }
    m_pPtz->SetPtzChannel(QStringLiteral("Window"), pane->subWndInfo().chnId, 0,
                          reinterpret_cast<N_HWND>(pane->getPreviewWnd()));
    m_pPtz->bShow = true;
    const QRect g = screen->geometry();
    // The screen's bottom-left is mapped from its parent into the area, then into this page. The
    // panel goes up by its own height so its bottom sits there; for example, corner (40, 600) and
    // height 200 put it at (40, 400).
    const QPoint corner =
        ui->oWallArea->mapTo(this, screen->parentWidget()->mapTo(ui->oWallArea, g.bottomLeft()));
    m_pPtz->move(corner.x(), corner.y() - m_pPtz->height());
    m_pPtz->show();
    m_pPtz->raise();
}

void WallOperateForm::hidePtz(bool clearFlag)
{
    m_pPtz->hide();
    // With false the panel hides but keeps bShow, so refreshSelPane can bring it back.
    if (clearFlag)
        m_pPtz->bShow = false;
}

bool WallOperateForm::isPtzShown() const
{
    return m_pPtz->bShow;
}

void WallOperateForm::setSignalSourceWall(WALL_ID wallId)
{
    ui->oLocalchn->UpdateWall(wallId);
}

void WallOperateForm::hideEvent(QHideEvent* event)
{
    // Hiding the page clears the flag, so the PTZ panel does not return on its own when the page
    // shows again.
    hidePtz(true);
    WaitTaskWidget::hideEvent(event);
}

// ---- group sequence display ----

void WallOperateForm::applyPatrolStatus(bool running, int status)
{
    setGroupPatrolUi(running);
    // A status that arrives during a stop wait ends it before the timer; OnRefreshScreen then
    // finds the flag at 0 and returns.
    if (m_bStopWaiting) {
        m_pWaitWidget->hide();
        m_bStopWaiting = 0;
    }
    // Only status 1 shows the sequence as unpaused.
    m_pPatrolProgress->setPaused(status != 1);
    m_pPatrolProgress->setPauseDisabled(false);
}

void WallOperateForm::setGroupPatrolUi(bool running)
{
    // A running sequence locks the scene panel, the local inputs and the scene title, shows the
    // progress bar and hides the edit control of the current wall's button.
    ui->oScene->setDisabled(running);
    ui->oLocalchn->setDisabled(running);
    ui->oScene->setButtonsDisabled(running);
    ui->btnSceneTitle->setDisabled(running);
    m_pPatrolProgress->setVisible(running);
    if (WallAddWallBtn* button = wallButton(m_lCurWallId))
        button->setEditVisible(!running);
    m_bGroupPatrol = running ? 1 : 0;
}

// ---- commands on the current wall ----

void WallOperateForm::playCheckedChannels(bool toSelWindow)
{
    // Without permission 8 nothing is played.
    if (!m_bCanControl)
        return;
    WallChannelPanel* channels = ui->oGroup->getChannelPanel();
    QList<CHN_ID> checked;
    if (!channels->GetCheckedChannels(checked, true))
        return;
    // The QPointer turns null if the pane is destroyed while the stream dialog is open, and it is
    // checked again after the dialog.
    const QPointer<WallPane> pane = ui->oWallArea->getCurPane(false);
    if (!pane) {
        PopInfo::Show(0, tr("Please select a window."));
        return;
    }
    PlaySelectStream dlg(this);
    if (dlg.exec() != 1)
        return;
    // A wall event may have closed the window while the operator chose the stream.
    if (!pane) {
        WallLog(3, "wall_operateform", __LINE__, QStringLiteral("pane closed while choosing a stream"));
        return;
    }
    // Each checked channel goes to the pane's batch play, with the chosen stream; the channel
    // checks are then cleared.
    pane->batchPlay(checked, dlg.getStreamType(), toSelWindow);
    channels->UncheckAll();
}

void WallOperateForm::OnPlayToSelScreen()
{
    playCheckedChannels(true);
}

void WallOperateForm::OnPlayToWall()
{
    playCheckedChannels(false);
}

void WallOperateForm::OnPatrolToSelScreen()
{
    if (!m_bCanControl)
        return;
    // Starts at -1; only a true result from GetSelPatrolId goes on to play.
    COMMON_ID id = -1;
    if (!ui->oPatrol->GetSelPatrolId(id, true))
        return;
    if (WallPane* pane = ui->oWallArea->getCurPane(false))
        pane->playPatrol(id);
    else
        PopInfo::Show(0, tr("Please select a window."));
}

void WallOperateForm::OnPlayPatrol(COMMON_ID sequence)
{
    if (!m_bCanControl)
        return;
    if (WallPane* pane = ui->oWallArea->getCurPane(false))
        pane->playPatrol(sequence);
}

void WallOperateForm::OnPatrolToWall()
{
    if (!m_bCanControl)
        return;
    COMMON_ID id = -1;
    if (!ui->oPatrol->GetSelPatrolId(id, true))
        return;
    WallVideoWall* wall = ui->oWallArea->getCurWall();
    if (!wall)
        return;
    WallScene* scene = wall->m_pScene;
    if (!scene) {
        logMissing("pScene");
        return;
    }
    // A group sequence needs at least one open window on the scene.
    if (scene->isSceneEmpty()) {
        PopInfo::Show(0, tr("Please open window(s) first."));
        return;
    }
    // The status is set first; the page is then locked and pause is disabled until
    // startGroupPatrol returns true.
    if (!scene->setGroupPatrolStatus(true))
        return;
    setGroupPatrolUi(true);
    m_pPatrolProgress->setPaused(true);
    m_pPatrolProgress->setPauseDisabled(true);
    if (scene->startGroupPatrol(id)) {
        m_pPatrolProgress->setPaused(false);
        m_pPatrolProgress->setPauseDisabled(false);
    }
}

void WallOperateForm::OnPausePatrol(bool pause)
{
    WallVideoWall* wall = ui->oWallArea->getCurWall();
    if (!wall) {
        logMissing("pCurWall");
        return;
    }
    if (!wall->m_pScene) {
        logMissing("pScene");
        return;
    }
    wall->m_pScene->pauseGroupPatrol(pause);
}

void WallOperateForm::OnStopPatrol()
{
    WallVideoWall* wall = ui->oWallArea->getCurWall();
    if (!wall) {
        logMissing("pCurWall");
        return;
    }
    WallScene* scene = wall->m_pScene;
    if (!scene) {
        logMissing("pScene");
        return;
    }
    // Both steps must succeed before the page unlocks; either failing leaves the page as it was.
    if (!scene->stopGroupPatrol() || !scene->setGroupPatrolStatus(false))
        return;
    // The wait overlay covers the whole top-level window.
    QWidget* top = window();
    m_pWaitWidget->SetOwner(top);
    m_pWaitWidget->setGeometry(0, 0, top->width(), top->height());
    m_pWaitWidget->show();
    m_pWaitWidget->raise();
    m_bStopWaiting = 1;
    setGroupPatrolUi(false);
    // After 5000 ms, OnRefreshScreen reloads the scene only if no status has ended the wait.
    QTimer::singleShot(kOperateStopWaitMs, this, &WallOperateForm::OnRefreshScreen);
}

void WallOperateForm::OnRefreshScreen()
{
    if (!m_bStopWaiting)
        return;
    m_pWaitWidget->hide();
    m_bStopWaiting = 0;
    // The reload also rebinds the control panel and the selected pane.
    refreshCurScene();
}

void WallOperateForm::refreshCurScene()
{
    WallVideoWall* wall = ui->oWallArea->getCurWall();
    if (!wall) {
        logMissing("pWall");
        return;
    }
    if (!wall->m_pScene) {
        logMissing("pScene");
        return;
    }
    wall->m_pScene->reloadCurScene();
    ui->oCtrlPanel->setCurScene(wall->m_pScene);
    refreshSelPane(nullptr);
}

void WallOperateForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    if (WallPane* pane = ui->oWallArea->getCurPane(false))
        pane->playRecord(time, source);
}

void WallOperateForm::OnGetPlayTime()
{
    if (WallPane* pane = ui->oWallArea->getCurPane(false))
        pane->getPlayTime();
}

void WallOperateForm::OnPlayback(CHN_ID channel)
{
    if (WallPane* pane = ui->oWallArea->getCurPane(false))
        pane->playback(channel);
    else
        logMissing("pSelPane");
}

void WallOperateForm::OnPlayStream(CHN_ID channel, int stream)
{
    WallPane* pane = ui->oWallArea->getCurPane(false);
    if (!pane) {
        logMissing("pSelPane");
        return;
    }
    pane->playLive(channel, stream, 0);
    ui->oCtrlPanel->setCurPane(pane);
    if (m_pPtz->bShow && pane->isPtzShown())
        OnShowPtz(pane->screen(), true);
    else
        m_pPtz->hide();
}

WallVideoWall* WallOperateForm::sceneWall() const
{
    // Without permission 8 this returns null without logging; with no current wall it logs and
    // returns null.
    if (!m_bCanControl)
        return nullptr;
    WallVideoWall* wall = ui->oWallArea->getCurWall();
    if (!wall)
        logMissing("pCurWall");
    return wall;
}

void WallOperateForm::OnSaveScene()
{
    if (WallVideoWall* wall = sceneWall())
        wall->saveScene();
}

void WallOperateForm::OnAddScene(COMMON_ID sceneCount)
{
    if (WallVideoWall* wall = sceneWall())
        wall->addScene(int(sceneCount));
}

void WallOperateForm::OnEditScene(COMMON_ID sceneId)
{
    if (WallVideoWall* wall = sceneWall())
        wall->editScene(sceneId);
}

void WallOperateForm::OnDelScene(COMMON_ID sceneId)
{
    if (WallVideoWall* wall = sceneWall())
        wall->delScene(sceneId);
}

void WallOperateForm::OnSwitchscene(COMMON_ID sceneId)
{
    if (!m_bCanControl)
        return;
    WallVideoWall* wall = ui->oWallArea->getCurWall();
    if (!wall) {
        logMissing("pWall");
        return;
    }
    // The switch runs as a task of the base widget; OnTaskFinished handles its result.
    StartTask(new SwitchSceneThread(sceneId, wall));
}

void WallOperateForm::OnTaskFinished(int result, TaskThread*)
{
    // Result 0 reloads the current scene and panels; any other code shows its error text.
    if (result == 0)
        refreshCurScene();
    else
        operateShowError(result);
}

WallScene* WallOperateForm::controlledScene() const
{
    if (!m_bCanControl)
        return nullptr;
    WallVideoWall* wall = ui->oWallArea->getCurWall();
    if (!wall)
        return nullptr;
    // A missing scene is logged and returned as null, so the callers do nothing.
    if (!wall->m_pScene)
        logMissing("pScene");
    return wall->m_pScene;
}

void WallOperateForm::OnSplitJoint()
{
    WallScene* scene = controlledScene();
    if (!scene)
        return;
    // Only an accepted dialog reloads the scene and the panels that show it.
    WallSplitDlg dlg(scene->getSceneInfo(), 1, this);
    if (dlg.exec() != 1)
        return;
    scene->reloadCurScene();
    ui->oCtrlPanel->setCurScene(scene);
    refreshSelPane(nullptr);
}

void WallOperateForm::OnSortByPos()
{
    if (WallScene* scene = controlledScene())
        scene->sortWndsByPos();
}

void WallOperateForm::OnOpenCollectDialog(CHN_ID channel)
{
    // A negative channel opens no dialog.
    if (channel < 0)
        return;
    ChannelCollectDialog dlg(channel, 3, this);
    dlg.exec();
}
