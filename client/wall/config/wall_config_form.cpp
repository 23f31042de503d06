/*
 * Shows the DX walls as menu buttons, and for each wall a read-only screen grid page and a
 * power-control page in two tab widgets whose tab bars are hidden. A wall's button, grid page and
 * control page are tied together only by the wall id, so every switch, update and removal searches
 * both tab widgets for that id. Changes announced from elsewhere arrive through handleWallChanged,
 * which rereads the wall from the service and adds, updates or removes its three parts.
 * syncCurrentWall keeps the panels' visibility and the highlighted button in step with the grid
 * tab that is current.
 */
#include "wall/config/wall_config_form.h"

#include "ui_wall_config_form.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/config/wall_add_wall_btn.h"
#include "wall/config/wall_contral.h"
#include "wall/wall_log.h"
#include "wall/config/wall_wnd.h"

#include "service_manager.h"

#include <QTabBar>

WallConfigForm::WallConfigForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallConfigForm)
{
    ui->setupUi(this);
    ui->oMenuPanel->hideAddBtn();
    ui->oWallTabWidget->setObjectName(QStringLiteral("WalltabWidget"));
    ui->oWallTabWidget->tabBar()->hide();
    ui->oCfgTabWidget->tabBar()->hide();
}

WallConfigForm::~WallConfigForm()
{
    delete ui;
}

void WallConfigForm::refreshWalls()
{
    loadWalls();
}

void WallConfigForm::setPanelsVisible(bool visible)
{
    ui->oMenuPanel->setVisible(visible);
    ui->oWallTabWidget->setVisible(visible);
    ui->oCfgTabWidget->setVisible(visible);
}

void WallConfigForm::clearWalls()
{
    // Buttons are taken out of the menu layout before being deleted, then the menu's own button
    // list is cleared.
    for (auto& entry : m_buttons) {
        ui->oMenuPanel->removeFromLayout(entry.second);
        delete entry.second;
    }
    m_buttons.clear();
    ui->oMenuPanel->clearWallBtns();
    // Pages are deleted from the last index down; the tab lists are cleared afterwards, and the
    // panels are hidden until a wall is added.
    for (int i = ui->oWallTabWidget->count() - 1; i >= 0; --i)
        delete qobject_cast<WallWnd*>(ui->oWallTabWidget->widget(i));
    for (int i = ui->oCfgTabWidget->count() - 1; i >= 0; --i)
        delete qobject_cast<WallContral*>(ui->oCfgTabWidget->widget(i));
    ui->oWallTabWidget->clear();
    ui->oCfgTabWidget->clear();
    setPanelsVisible(false);
}

void WallConfigForm::loadWalls()
{
    clearWalls();
    std::list<CVideoWallInfo> walls;
    const int result = CServiceManager::GetInstance()->VideoWallGetList(walls);
    // On a failed read the form stays empty and hidden, and the error text is shown.
    if (result != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(result));
        return;
    }
    for (const CVideoWallInfo& wall : walls) {
        if (wall.kind == WALL_KIND_DX)
            addWall(wall);
    }
    syncCurrentWall();
}

void WallConfigForm::addWall(const CVideoWallInfo& wall)
{
    // A wall already shown is ignored, so a repeated add event creates no second set of pages.
    if (m_buttons.count(wall.wallId))
        return;
    const QString name = QString::fromUtf8(wall.name.c_str());
    // Both pages are made without a parent; addTab reparents them into the tab widgets.
    auto* grid = new WallWnd(nullptr);
    grid->setWallInfo(wall);
    grid->setSpliceEditable(false);
    grid->reloadSceneWnds();
    ui->oWallTabWidget->addTab(grid, name);
    ui->oCfgTabWidget->addTab(new WallContral(wall.wallId, nullptr), name);
    auto* button = new WallAddWallBtn(wall, false, this);
    connect(button, &WallAddWallBtn::sig_SelWall, this, &WallConfigForm::OnSwitchWall);
    m_buttons[wall.wallId] = button;
    ui->oMenuPanel->addWallBtn(button);
    // The current tab is whichever the grid tab widget keeps, so the highlight and the control
    // page are brought in line with it.
    syncCurrentWall();
}

void WallConfigForm::syncCurrentWall()
{
    auto* grid = qobject_cast<WallWnd*>(ui->oWallTabWidget->currentWidget());
    if (!grid) {
        setPanelsVisible(false);
        return;
    }
    setPanelsVisible(true);
    // A copy of the current grid's wall info drives the same switch a button click does.
    OnSwitchWall(grid->getWallInfo());
}

void WallConfigForm::OnSwitchWall(CVideoWallInfo wall)
{
    // Ids without a button are ignored, so a stale signal changes nothing.
    if (!m_buttons.count(wall.wallId))
        return;
    ui->oMenuPanel->setCurWallId(wall.wallId);
    for (auto& entry : m_buttons)
        entry.second->setStyleSheet(entry.first == wall.wallId ? WallAddWallBtn::kSelectedStyle
                                                               : WallAddWallBtn::kUnselectedStyle);
    // The grid and control pages are matched by id separately, since their indices are never
    // relied on to agree.
    for (int i = 0; i < ui->oWallTabWidget->count(); ++i) {
        auto* grid = qobject_cast<WallWnd*>(ui->oWallTabWidget->widget(i));
        if (grid && grid->getWallInfo().wallId == wall.wallId)
            ui->oWallTabWidget->setCurrentIndex(i);
    }
    for (int i = 0; i < ui->oCfgTabWidget->count(); ++i) {
        auto* panel = qobject_cast<WallContral*>(ui->oCfgTabWidget->widget(i));
        if (panel && panel->wallId() == wall.wallId)
            ui->oCfgTabWidget->setCurrentIndex(i);
    }
}

void WallConfigForm::updateWall(const CVideoWallInfo& wall)
{
    const auto it = m_buttons.find(wall.wallId);
    if (it != m_buttons.end()) {
        it->second->OnEditWallInfo(wall);
        ui->oMenuPanel->refreshMenu();
    }
    for (int i = ui->oWallTabWidget->count() - 1; i >= 0; --i) {
        auto* grid = qobject_cast<WallWnd*>(ui->oWallTabWidget->widget(i));
        if (grid && grid->getWallInfo().wallId == wall.wallId) {
            // Splicing is turned off again after the new info is applied, so the grid stays
            // read-only.
            grid->setWallInfo(wall);
            grid->setSpliceEditable(false);
            ui->oWallTabWidget->setTabText(i, QString::fromUtf8(wall.name.c_str()));
            break;
        }
    }
}

void WallConfigForm::removeWall(WALL_ID wallId)
{
    const auto it = m_buttons.find(wallId);
    if (it != m_buttons.end()) {
        ui->oMenuPanel->removeWallBtn(it->second);
        // The button is hidden at once and deleted later from the event loop.
        it->second->hide();
        it->second->deleteLater();
        m_buttons.erase(it);
    }
    for (int i = ui->oWallTabWidget->count() - 1; i >= 0; --i) {
        auto* grid = qobject_cast<WallWnd*>(ui->oWallTabWidget->widget(i));
        if (grid && grid->getWallInfo().wallId == wallId) {
            // removeTab does not delete the page, so it is deleted explicitly after removal.
            ui->oWallTabWidget->removeTab(i);
            delete grid;
            break;
        }
    }
    for (int i = ui->oCfgTabWidget->count() - 1; i >= 0; --i) {
        auto* panel = qobject_cast<WallContral*>(ui->oCfgTabWidget->widget(i));
        if (panel && panel->wallId() == wallId) {
            ui->oCfgTabWidget->removeTab(i);
            delete panel;
            break;
        }
    }
    syncCurrentWall();
}

void WallConfigForm::handleWallChanged(WALL_ID wallId, int op)
{
    CVideoWallInfo wall;
    switch (op) {
    case 2:
    // Added and modified walls both need a fresh read; of added walls only DX walls are shown, and
    // a modified wall is only applied if it is already listed.
    case 0:
        if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) != 0) {
            WallLog(4, "wall_configform", __LINE__,
                    QStringLiteral("Failed to get added wall %1 info").arg(wallId));
            return;
        }
        if (op == 2)
            updateWall(wall);
        else if (wall.kind == WALL_KIND_DX)
            addWall(wall);
        break;
    case 1:
        removeWall(wallId);
        break;
    // Unknown operations return before the panel visibility is touched.
    default:
        return;
    }
    // With no walls left the menu and both pages are hidden.
    setPanelsVisible(ui->oWallTabWidget->count() > 0);
}
