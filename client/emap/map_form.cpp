#include "map_form.h"

#include "emap/mapwidget.h"
#include "service_manager.h"
#include "video/widget_form.h"

#include <QVBoxLayout>

MapForm::MapForm(QWidget* parent)
    : PageForm(parent)
    , m_view(new MapWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_view, &MapWidget::openVideo, this, &MapForm::openVideoSlot);
    connect(this, &MapForm::sel_map, m_view, &MapWidget::goToSelfMap);
    connect(this, &MapForm::find_point, m_view, &MapWidget::FindItem);
    connect(this, &MapForm::report_event, this, &MapForm::OnReportEvent, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, std::list<int>{EVT_GROUP_EMAP, EVT_GROUP_DEVICE});
}

MapForm::~MapForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, std::list<int>{EVT_GROUP_EMAP, EVT_GROUP_DEVICE});
}

void MapForm::initPage()
{
    m_view->closeAllLiveWdtSlot();
    m_view->ClearMap();
    // Editing comes with the page's edit mode; until then the map is reviewed.
    m_view->SetReviewMode(true);
    m_view->LoadRootMap();
}

void MapForm::onPageOpened()
{
    m_view->RequestChnRefresh();
    m_view->RequestAlarmRefresh();
}

void MapForm::Update(CEventBean* event)
{
    if (!event)
        return;
    const int type = event->eventType;
    if (type == EVT_EMAP_CHANGED || type == EVT_EMAP_ALARM || type == EVT_EMAP_LIST_CHANGED
        || type == EVT_DEVICE_TREE_CHANGED)
        emit report_event(type, event->lParam1, event->lParam2);
}

void MapForm::OnReportEvent(int type, qint64 param1, qint64 param2)
{
    switch (type) {
    case EVT_DEVICE_TREE_CHANGED:
        if (m_shown)
            m_view->RequestChnRefresh();
        break;
    case EVT_EMAP_CHANGED: m_view->ReloadMap(param1, param2 != 0); break;
    case EVT_EMAP_ALARM: m_view->RequestAlarmRefresh(); break;
    case EVT_EMAP_LIST_CHANGED: initPage(); break;
    default: break;
    }
}

void MapForm::openVideoSlot(WidgetForm* window, QPoint p)
{
    if (!window)
        return;
    window->move(p.x() + 30, p.y() - 20);
    window->show();
    setTabOrder(window, this);
}

bool MapForm::locateChnOnMap(qint64 channel)
{
    Q_UNUSED(channel) // finding a channel's map comes with the map tree
    return false;
}

void MapForm::showEvent(QShowEvent* event)
{
    m_shown = true;
    PageForm::showEvent(event);
}

void MapForm::hideEvent(QHideEvent* event)
{
    m_shown = false;
    PageForm::hideEvent(event);
}
