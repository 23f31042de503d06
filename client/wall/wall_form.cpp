/*
 * Builds the video wall page and keeps it in step with the service. The constructor lays out the
 * Operation tab (wall strip menu, add and splice buttons, operating scene) and subscribes to
 * service events. Update only emits signals, and queued connections carry them to the GUI thread.
 * There loadWalls rebuilds the strip buttons and chooses the current wall, and OnSceneEvent passes
 * changes to the canvas. m_current is the state shared by loadWalls, OnSelWall, OnAddWall,
 * OnSpliceScreens and showCurrentWall; initPage resets it and adds or removes the Screen Control
 * tab by permission.
 */
#include "wall/wall_form.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_config_dlg.h"
#include "wall/wall_config_form.h"
#include "wall/wall_custom_menu.h"
#include "wall/wall_scene.h"
#include "wall/wall_split_dlg.h"

#include "service_manager.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int kWallFormEventWall = 44;
constexpr int kWallFormPermission = 7;
} // namespace

WallForm::WallForm(QWidget* parent)
    : PageForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    auto* operation = new QWidget(m_tabs);
    auto* column = new QVBoxLayout(operation);
    m_menu = new WallCustomMenu(operation);
    column->addWidget(m_menu);
    auto* row = new QHBoxLayout;
    m_btnAdd = new QPushButton(tr("Add Video Wall"), operation);
    m_btnAdd->setObjectName(QStringLiteral("btnAddVideoWall"));
    auto* addMenu = new QMenu(m_btnAdd);
    addMenu->addActions(m_menu->addWallActions());
    m_btnAdd->setMenu(addMenu);
    m_btnSplice = new QPushButton(tr("Splice Screens"), operation);
    m_btnSplice->setObjectName(QStringLiteral("btnSpliceScreens"));
    row->addWidget(m_btnAdd);
    row->addWidget(m_btnSplice);
    row->addStretch();
    column->addLayout(row);
    m_scene = new WallScene(true, operation);
    m_scene->setMode(WallScene::ModeOperate);
    column->addWidget(m_scene, 1);
    m_tabs->addTab(operation, tr("Operation"));
    // The configuration form gets no tab here: initPage adds or removes it, and OnWallEvent treats
    // its presence among the tabs as the permission test.
    m_config = new WallConfigForm(m_tabs);
    m_config->hide();

    connect(m_menu, &WallCustomMenu::add_wall_dc, this, [this] { OnAddWall(WALL_KIND_DC); });
    connect(m_menu, &WallCustomMenu::add_wall_dx, this, [this] { OnAddWall(WALL_KIND_DX); });
    connect(m_menu, &WallCustomMenu::add_wall_card, this, [this] { OnAddWall(WALL_KIND_DECARD); });
    connect(m_menu, &WallCustomMenu::sig_swichwall, this, &WallForm::OnSelWall);
    connect(m_btnSplice, &QPushButton::clicked, this, &WallForm::OnSpliceScreens);
    // Queued because Update emits from the service library's thread, and these slots touch
    // widgets, so they must run on this object's thread.
    connect(this, &WallForm::walls_changed, this, &WallForm::loadWalls, Qt::QueuedConnection);
    connect(this, &WallForm::wall_event, this, &WallForm::OnWallEvent, Qt::QueuedConnection);
    connect(this, &WallForm::scene_event, this, &WallForm::OnSceneEvent, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, std::list<int>{2, EVT_GROUP_WALL});
}

WallForm::~WallForm()
{
    // The detach uses the same group list as the attach in the constructor.
    CServiceManager::GetInstance()->DetachServiceEvent(this, std::list<int>{2, EVT_GROUP_WALL});
}

void WallForm::Update(CEventBean* event)
{
    if (!event)
        return;
    // One wall event does two things: it rebuilds the whole strip and it gives the per-wall
    // handling to the Screen Control tab.
    if (event->eventType == kWallFormEventWall) {
        emit walls_changed();
        emit wall_event(event->lParam1, int(event->lParam2));
    } else if (event->eventType == EVT_DECODE_OUTPUT_CHANGED ||
               event->eventType == EVT_WALL_SCENE_SWITCHED ||
               event->eventType == EVT_WALL_WND_CHANGED || event->eventType == EVT_WALL_LED_CHANGED) {
        // A heap copy travels through the queued signal, because the slot runs later on another
        // thread; OnSceneEvent deletes it.
        emit scene_event(new CEventBean(*event));
    }
}

void WallForm::OnSceneEvent(CEventBean* event)
{
    std::list<std::pair<long long, long long>> items;
    for (const CEventValueItem& item : event->items)
        items.emplace_back(item.id, item.wallId);
    const int op = static_cast<int>(event->lParam2);
    switch (event->eventType) {
    case EVT_DECODE_OUTPUT_CHANGED:
        m_scene->refreshScreens();
        break;
    case EVT_WALL_SCENE_SWITCHED:
        for (const CEventValueItem& item : event->items) {
            // Only a modified scene of the wall being shown is reloaded; the inner break leaves
            // the item loop after the first match.
            if (op == WALL_OP_MODIFIED && item.id == m_scene->getWallInfo().wallId) {
                m_scene->reloadCurScene();
                break;
            }
        }
        break;
    case EVT_WALL_WND_CHANGED:
        m_scene->refreshWnds(items, op);
        break;
    case EVT_WALL_LED_CHANGED:
        m_scene->refreshLeds(items, op);
        break;
    default:
        break;
    }
    // Every case of the switch reaches this line, so each copy is freed exactly once.
    delete event;
}

void WallForm::showCurrentWall()
{
    auto* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    CADUCapability cap;
    CVideoWallScene scene;
    // With no current wall or a failed lookup, the canvas is reset to an empty wall and scene.
    if (m_current == -1 || svc->VideoWallGetWall(m_current, wall) != 0) {
        m_scene->setWallInfo(CVideoWallInfo(), cap);
        m_scene->setScene(scene);
        return;
    }
    svc->VideoWallGetCap(wall, cap);
    m_scene->setWallInfo(wall, cap);
    // setScene is called only when the current scene was fetched.
    if (svc->VideoWallGetCurScene(wall.wallId, static_cast<tagVideoWallType>(wall.kind), scene) == 0)
        m_scene->setScene(scene);
}

void WallForm::initPage()
{
    // Resetting m_current makes loadWalls fall back to the first wall in the list.
    m_current = -1;
    loadWalls();
    const int at = m_tabs->indexOf(m_config);
    // The tab is added only when indexOf gives -1, so repeated initPage calls add it once.
    // removeTab does not delete the page, so the page is hidden as well.
    if (CServiceManager::GetInstance()->SessionQueryUserPermission(kWallFormPermission) != 0) {
        m_config->refreshWalls();
        if (at < 0)
            m_tabs->addTab(m_config, tr("Screen Control"));
    } else if (at >= 0) {
        m_tabs->removeTab(at);
        m_config->hide();
    }
}

void WallForm::OnWallEvent(qint64 wallId, int op)
{
    // No Screen Control tab means no permission, so the event is ignored. A wallId of 0 or less
    // reloads every wall; otherwise only the changed wall is handled.
    if (m_tabs->indexOf(m_config) < 0)
        return;
    if (wallId <= 0)
        m_config->loadWalls();
    else
        m_config->handleWallChanged(wallId, op);
}

void WallForm::clearButtons()
{
    // Each button is taken out of the menu's layout before it is deleted, and then the menu's own
    // wall button list is cleared.
    for (WallAddWallBtn* b : qAsConst(m_buttons)) {
        m_menu->removeFromLayout(b);
        delete b;
    }
    m_buttons.clear();
    m_menu->clearWallBtns();
}

void WallForm::loadWalls()
{
    clearButtons();
    const bool mayConfigure = CServiceManager::GetInstance()->SessionQueryUserPermission(kWallFormPermission) != 0;
    m_menu->updatePermission();
    m_btnAdd->setVisible(mayConfigure);
    std::list<CVideoWallInfo> walls;
    CServiceManager::GetInstance()->VideoWallGetList(walls);
    bool currentFound = false;
    for (const CVideoWallInfo& wall : walls) {
        auto* button = new WallAddWallBtn(wall, mayConfigure, m_menu);
        connect(button, &WallAddWallBtn::sig_SelWall, this, &WallForm::OnSelWall);
        connect(button, &WallAddWallBtn::sig_EditWall, this, &WallForm::OnEditWall);
        connect(button, &WallAddWallBtn::sig_DelWall, this, &WallForm::OnDelWall);
        m_buttons << button;
        // Tracks whether the previous current wall still exists; if it does not, the first wall
        // becomes current, or -1 when the list is empty.
        currentFound = currentFound || wall.wallId == m_current;
    }
    if (!currentFound)
        m_current = walls.empty() ? -1 : walls.front().wallId;
    m_menu->setCurWallId(m_current);
    for (WallAddWallBtn* b : qAsConst(m_buttons))
        m_menu->addWallBtn(b);
    markCurrent();
    // Splicing needs a current wall.
    m_btnSplice->setEnabled(m_current != -1);
    showCurrentWall();
}

void WallForm::markCurrent()
{
    for (WallAddWallBtn* b : qAsConst(m_buttons))
        b->setStyleSheet(b->wallInfo().wallId == m_current ? WallAddWallBtn::kSelectedStyle
                                                           : WallAddWallBtn::kUnselectedStyle);
}

void WallForm::OnSelWall(CVideoWallInfo wall)
{
    m_current = wall.wallId;
    m_menu->setCurWallId(m_current);
    markCurrent();
    showCurrentWall();
}

void WallForm::OnAddWall(int kind)
{
    WallConfigDlg dlg(kind, nullptr, -1, this);
    // The current wall moves to the new wall only when the dialog is accepted; the strip is not
    // reloaded here.
    if (dlg.exec() == QDialog::Accepted)
        m_current = dlg.getWallInfo().wallId;
}

void WallForm::OnEditWall(WALL_ID wallId)
{
    CVideoWallInfo wall;
    if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) != 0)
        return;
    WallConfigDlg dlg(wall.kind, nullptr, wallId, this);
    dlg.exec();
}

void WallForm::OnDelWall(WALL_ID wallId)
{
    // The delete call takes a batch; a single entry carries this wall's id, and GetBatchResultText
    // reads that entry's result back.
    std::list<CBatchTaskResult> items(1);
    items.front().m_llId = wallId;
    const int result = CServiceManager::GetInstance()->VideoWallDelWall(items);
    // A nonzero return fails the whole request; otherwise per-item failures are shown, and nothing
    // is shown when that text is empty.
    if (result != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(result));
        return;
    }
    const QString failed = TxtErrCode::GetInstance()->GetBatchResultText(items);
    if (!failed.isEmpty())
        PopInfo::Show(0, failed);
}

void WallForm::OnSpliceScreens()
{
    CVideoWallInfo wall;
    if (m_current == -1 || CServiceManager::GetInstance()->VideoWallGetWall(m_current, wall) != 0)
        return;
    CVideoWallScene scene;
    CServiceManager::GetInstance()->VideoWallGetCurScene(m_current, tagVideoWallType(wall.kind), scene);
    // wallId is assigned after the fetch, so the dialog receives the current wall's id whatever
    // the fetch returned.
    scene.wallId = m_current;
    WallSplitDlg dlg(scene, 1, this);
    dlg.exec();
}
