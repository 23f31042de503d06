/*
 * Keeps one WallVideoWall tab per wall in a tab widget whose bar is hidden, and finds tabs by wall
 * id with linear scans over the tabs. addWall wires each new canvas's signals to this widget's
 * signals of the same name, except the alarm signal, which goes to a local slot, so holders
 * connect once to WallArea. Window and LED refreshes are offered to the canvases in tab order
 * until one accepts them; refreshctrlpanel then names the wall that changed. The alarm window
 * stays unique because every canvas is cleared before the current screen is marked.
 */
#include "wall/page/wall_area.h"
#include "ui_wall_area.h"

#include "common/pop_info.h"
#include "wall/scene/c_alarm_dx_wall_ini.h"
#include "wall/scene/wall_pane.h"
#include "wall/scene/wall_scene.h"
#include "wall/scene/wall_screen.h"
#include "wall/page/wall_video_wall.h"

#include <QTabBar>

WallArea::WallArea(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallArea)
{
    ui->setupUi(this);
    ui->tabWidget->setObjectName(QStringLiteral("WalltabWidget"));
    ui->tabWidget->tabBar()->hide();
    // Any change of the current tab, including one made by setCurWall, is reported as switch_wall.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &WallArea::OnCurrentChanged);
}

WallArea::~WallArea()
{
    // Cut before teardown so that tab changes made while the child widgets are destroyed no longer
    // reach OnCurrentChanged on a half-destroyed object.
    disconnect(ui->tabWidget, nullptr, this, nullptr);
    delete ui;
}

void WallArea::addWall(const CVideoWallInfo& wall, bool followScene)
{
    // The page is made without a parent; addTab reparents it to the tab widget. m_nSceneMode is
    // read only here, so changing it later leaves existing tabs as they are.
    auto* page = new WallVideoWall(m_nSceneMode, wall, followScene, nullptr);
    WallScene* scene = page->m_pScene;
    connect(scene, &WallScene::select_changed, this, &WallArea::select_changed);
    connect(scene, &WallScene::sel_patrol, this, &WallArea::sel_patrol);
    connect(scene, &WallScene::sel_chn, this, &WallArea::sel_chn);
    connect(scene, &WallScene::show_ptz, this, &WallArea::show_ptz);
    connect(scene, &WallScene::finish_playback, this, &WallArea::finish_playback);
    connect(scene, &WallScene::refresh_play_time, this, &WallArea::refresh_play_time);
    connect(scene, &WallScene::alarm_screen_changed, this, &WallArea::OnAlarmScreenChanged);
    ui->tabWidget->addTab(page, QString::fromUtf8(wall.name.c_str()));
}

WallVideoWall* WallArea::wallAt(int index) const
{
    // Null for an out-of-range index, because widget() then returns null, and for a tab that is
    // not a WallVideoWall.
    return qobject_cast<WallVideoWall*>(ui->tabWidget->widget(index));
}

void WallArea::removeWall(WALL_ID wallId)
{
    // Only the last tab with this id is removed; an unknown id does nothing. removeTab does not
    // delete the page, so it is deleted here.
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        WallVideoWall* page = wallAt(i);
        if (page && page->m_wallInfo.wallId == wallId) {
            ui->tabWidget->removeTab(i);
            delete page;
            return;
        }
    }
}

void WallArea::removeAllWalls()
{
    // Walks backwards so that removing a tab does not shift the indices still to be visited; each
    // page is deleted because removeTab only detaches it.
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        QWidget* page = ui->tabWidget->widget(i);
        ui->tabWidget->removeTab(i);
        delete page;
    }
    ui->tabWidget->clear();
}

int WallArea::getWallCount() const
{
    return ui->tabWidget->count();
}

void WallArea::updateWall(const CVideoWallInfo& wall)
{
    // Updates both the page's records and the tab title; an id with no tab is ignored.
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = wallAt(i);
        if (page && page->m_wallInfo.wallId == wall.wallId) {
            page->setWallInfo(wall);
            ui->tabWidget->setTabText(i, QString::fromUtf8(wall.name.c_str()));
            return;
        }
    }
}

void WallArea::setCurWall(const WALL_ID& wallId)
{
    // The scan does not stop at a match, so if two tabs share an id, the later one ends up
    // current.
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = wallAt(i);
        if (page && page->m_wallInfo.wallId == wallId)
            ui->tabWidget->setCurrentIndex(i);
    }
}

WallVideoWall* WallArea::getCurWall() const
{
    const int index = ui->tabWidget->currentIndex();
    // currentIndex is -1 when there are no tabs.
    return index < 0 ? nullptr : wallAt(index);
}

WallVideoWall* WallArea::getWallById(WALL_ID wallId) const
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = wallAt(i);
        if (page && page->m_wallInfo.wallId == wallId)
            return page;
    }
    return nullptr;
}

WallScreen* WallArea::getCurScreen() const
{
    WallVideoWall* page = getCurWall();
    return page ? page->m_pScene->getCurScreen() : nullptr;
}

WallPane* WallArea::getCurPane(bool showMsg) const
{
    // The message appears only when there is no current screen; a screen without a current pane
    // returns null silently.
    WallScreen* screen = getCurScreen();
    if (screen)
        return screen->curPane();
    if (showMsg)
        PopInfo::Show(1, tr("Please select a window."));
    return nullptr;
}

void WallArea::reloadWallScene(WALL_ID wallId)
{
    WallVideoWall* page = getWallById(wallId);
    // An unknown wall id reloads nothing and emits no refresh.
    if (!page)
        return;
    page->m_pScene->reloadCurScene();
    emit refreshctrlpanel(wallId);
}

void WallArea::refreshWnds(const std::list<std::pair<long long, long long>>& wnds, int op)
{
    // Stops at the first canvas whose refreshWnds reports the change as its own, so later walls
    // are not offered it and only that wall's panel is refreshed.
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = wallAt(i);
        if (page && page->m_pScene->refreshWnds(wnds, op)) {
            emit refreshctrlpanel(page->m_wallInfo.wallId);
            return;
        }
    }
}

void WallArea::refreshLeds(const std::list<std::pair<long long, long long>>& leds, int op)
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = wallAt(i);
        if (page && page->m_pScene->refreshLeds(leds, op)) {
            emit refreshctrlpanel(page->m_wallInfo.wallId);
            return;
        }
    }
}

void WallArea::refreshScreens()
{
    // Unlike the window and LED refreshes, every tab is refreshed.
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (WallVideoWall* page = wallAt(i))
            page->m_pScene->refreshScreens();
    }
}

void WallArea::refreshPaneTitles()
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (WallVideoWall* page = wallAt(i))
            page->refreshPaneTitles();
    }
}

void WallArea::showAlarmLive(CHN_ID channel)
{
    // The alarm wall and window are reread from the ini on every call, so a changed setting
    // applies at once.
    CAlarmDXWallIni* ini = CAlarmDXWallIni::GetInstance();
    ini->Load(CAlarmDXWallIni::PartWallInfo);
    const CXWWndIniInfo target = ini->m_wndInfo;
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        WallVideoWall* page = wallAt(i);
        // Tabs of other walls are skipped; if no tab holds the configured window, nothing is
        // shown.
        if (!page || page->m_wallInfo.wallId != target.wallId)
            continue;
        if (WallScreen* screen = page->m_pScene->getScreenByWndId(int(target.wndId))) {
            screen->showAlarmLive(channel);
            return;
        }
    }
}

void WallArea::OnCurrentChanged(int)
{
    emit switch_wall();
}

void WallArea::OnAlarmScreenChanged()
{
    // One alarm window across all walls.
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (WallVideoWall* page = wallAt(i))
            page->m_pScene->clearAlarmScreens();
    }
    // The current screen of the current tab becomes the only alarm screen; with no current screen,
    // the alarm mark is cleared everywhere.
    if (WallScreen* screen = getCurScreen())
        screen->setAlarmScreen(true);
}
