/*
 * Hosts the wall page's two tabs and carries the service library's wall events onto the UI thread.
 * Update copies each event of interest, records the copy in m_pending and emits report_event over
 * a queued connection. OnReportEvent takes the copy back, routes it to the operation and
 * screen-control forms, and deletes it. Device-tree changes are collected by a one-second timer,
 * so a burst of them refreshes channels once.
 */
#include "wall/page/wall_form.h"
#include "ui_wall_form.h"

#include "wall/config/wall_config_form.h"
#include "wall/page/wall_operate_form.h"

#include "service_manager.h"

#include <QTimer>

namespace {
const int kWallFormRefreshMs = 1000;

WallOperateForm::ItemList wallFormItems(const CEventBean& event)
{
    // Each event item becomes a pair of its id and its wall id, in event order.
    WallOperateForm::ItemList items;
    for (const CEventValueItem& item : event.items)
        items.emplace_back(item.id, item.wallId);
    return items;
}
} // namespace

WallForm::WallForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::WallForm)
    , m_pOperateForm(nullptr)
    , m_pConfigForm(nullptr)
{
    ui->setupUi(this);
    // The connection is queued, so the slot runs on this form's thread whichever thread emits.
    connect(this, &WallForm::report_event, this, &WallForm::OnReportEvent, Qt::QueuedConnection);
    m_pOperateForm = new WallOperateForm(ui->tabWidget);
    m_pConfigForm = new WallConfigForm(ui->tabWidget);
    m_groups = {EVT_GROUP_WALL, EVT_GROUP_DECODER, EVT_GROUP_DEVICE};
    // The groups are kept so the destructor detaches exactly what was attached.
    CServiceManager::GetInstance()->AttachServiceEvent(this, m_groups);
}

WallForm::~WallForm()
{
    // Detaching comes first, so no event arrives while the forms are being deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, m_groups);
    delete m_pOperateForm;
    delete m_pConfigForm;
    delete ui;
}

void WallForm::initPage()
{
    ui->tabWidget->clear();
    ui->tabWidget->addTab(m_pOperateForm, tr("Operation"));
    m_pOperateForm->initForm();
    // Without permission 7, the screen-control form is hidden and gets no tab.
    if (CServiceManager::GetInstance()->SessionQueryUserPermission(7) != 0) {
        m_pConfigForm->refreshWalls();
        m_pConfigForm->setVisible(true);
        ui->tabWidget->addTab(m_pConfigForm, tr("Screen Control"));
    } else {
        m_pConfigForm->hide();
    }
    ui->tabWidget->setCurrentIndex(0);
}

void WallForm::Update(CEventBean* event)
{
    if (!event)
        return;
    switch (event->eventType) {
    case EVT_WALL_ALARM_CHANNEL:
    case EVT_DECODE_OUTPUT_CHANGED:
    case EVT_WALL_CHANGED:
    case EVT_WALL_SCENE_SWITCHED:
    case EVT_WALL_WND_CHANGED:
    case EVT_WALL_LED_CHANGED:
    case EVT_DEVICE_TREE_CHANGED:
    {
        // The copy owns its list of items: the library may free its own.
        auto* copy = new CEventBean(*event);
        m_pending.Add(copy);
        emit report_event(copy);
        break;
    }
    default:
        break;
    }
}

void WallForm::OnReportEvent(CEventBean* copy)
{
    // A copy not found in m_pending is neither handled nor deleted here.
    if (!m_pending.Take(copy))
        return;
    const int op = int(copy->lParam2);
    switch (copy->eventType) {
    case EVT_WALL_ALARM_CHANNEL:
        // lParam2 supplies the high 32 bits of the channel id and lParam1 the low 32 bits. For
        // example, 1 and 5 give 0x100000005.
        m_pOperateForm->showAlarmLive(CHN_ID((quint64(quint32(copy->lParam2)) << 32) |
                                             quint32(copy->lParam1)));
        break;
    case EVT_DEVICE_TREE_CHANGED:
        // While the flag is set a timer is already running, so further tree changes add nothing.
        // OnRefreshChn clears the flag.
        if (!m_nRefreshPending) {
            m_nRefreshPending = 1;
            QTimer::singleShot(kWallFormRefreshMs, this, &WallForm::OnRefreshChn);
        }
        break;
    case EVT_DECODE_OUTPUT_CHANGED:
        m_pOperateForm->refreshScreens();
        break;
    case EVT_WALL_CHANGED:
        // A wall id of zero or below reloads every wall in both forms. Otherwise only that wall is
        // handled, with the operation taken from lParam2.
        if (copy->lParam1 <= 0) {
            m_pOperateForm->loadWalls();
            m_pConfigForm->loadWalls();
        } else {
            m_pOperateForm->handleWallChanged(copy->lParam1, op);
            m_pConfigForm->handleWallChanged(copy->lParam1, op);
        }
        break;
    case EVT_WALL_SCENE_SWITCHED:
        for (const CEventValueItem& item : copy->items)
            m_pOperateForm->handleSceneChanged(item.id, op);
        break;
    case EVT_WALL_WND_CHANGED:
        m_pOperateForm->handleWndsChanged(wallFormItems(*copy), op);
        break;
    case EVT_WALL_LED_CHANGED:
        m_pOperateForm->handleLedsChanged(wallFormItems(*copy), op);
        break;
    default:
        break;
    }
    delete copy;
}

void WallForm::OnRefreshChn()
{
    m_pOperateForm->refreshChannels();
    m_nRefreshPending = 0;
}
