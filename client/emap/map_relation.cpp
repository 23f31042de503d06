/*
 * Builds and refreshes the map resource tree and turns clicks in it into signals. InitModel reads
 * the root elements from the service. For each map, addMap adds its node, then its channel spots
 * grouped by channel type, then recurses into its nested maps; addNode makes each tree item.
 * RequestReload merges bursts of requests into one delayed rebuild. OnSetCurrentMap stores the
 * shown map, which decides where Locate buttons appear in review mode, and the edit and delete
 * buttons act on the selected map node through the service.
 */
#include "map_relation.h"
#include "ui_map_relation.h"

#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "emap/map_zone_edit.h"
#include "emap/mapwidget.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"
#include "service_manager.h"

#include <QCursor>
#include <QTimer>
#include <QToolTip>

#include <vector>

namespace {

// Delay before a requested rebuild; requests arriving in the meantime are merged into it.
const int kMapRelationReloadMs = 500;
// Order of the spot groups under each map; a spot whose channel type is not listed here is never
// added.
const int kMapRelationChannelTypes[] = {CHN_VIDEO, CHN_ALARM_IN, CHN_ALARM_POINT, CHN_DOOR};

} // namespace

MapRelation::MapRelation(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapRelation)
{
    ui->setupUi(this);
    // After the form connected the slots by the old names.
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oTitle->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &MapRelation::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &MapRelation::OnMouseOverTreeButton);
    m_model = new TreeModel(ui->treeView, false, false, true, false, 0, this);
    ui->treeView->setModel(m_model);
    ui->treeView->SetExpandAll(true);
}

MapRelation::~MapRelation()
{
    delete ui;
}

TreeViewEx* MapRelation::treeView() const
{
    return ui->treeView;
}

void MapRelation::SetReviewMode(bool review)
{
    m_review = review;
    ui->btnEdit->setVisible(!review);
    ui->btnDel->setVisible(!review);
    InitModel();
}

void MapRelation::RequestReload()
{
    // A rebuild is already queued: for example, ten requests within 500 ms give a single
    // InitModel.
    if (m_reloadPending)
        return;
    m_reloadPending = true;
    QTimer::singleShot(kMapRelationReloadMs, this, &MapRelation::InitModel);
}

void MapRelation::InitModel()
{
    // Cleared first, so a request made during or after this rebuild queues a new one.
    m_reloadPending = false;
    ++m_rebuilds;
    m_model->BeginUpdate(false);
    std::list<CEmapPointBean> roots;
    CServiceManager::GetInstance()->EmapGetHotZone(0, roots);
    // Read once a rebuild: every cloud spot compares its account with it.
    const QString cloudUser = MapWidget::ReadCloudUser();
    for (const CEmapPointBean& root : roots) {
        // A root that is no map has nothing to show.
        if (root.kind != 0)
            addMap(root, nullptr, cloudUser);
    }
    m_model->EndUpdate(true, false);
}

TreeItem* MapRelation::addNode(const CEmapPointBean& element, TreeItem* parent, const CChannelBean* channel,
                               bool cloud)
{
    TreeItem tmpl(nullptr);
    CTreeItemBean bean;
    bean.id = QVariant(qlonglong(element.id));
    bean.name = QString::fromUtf8(element.name.c_str());
    // Only elements lying directly on the shown map get the Locate button.
    if (m_review && element.parentId == m_current.id) {
        tmpl.SetButtons({TreeItemButton{kLocateButton, QStringLiteral(":/pic/tree/location_normal.png")}});
        tmpl.SetHoverIcons({QStringLiteral(":/pic/tree/location_active.png")});
    }
    // Channel spots become TREE_NODE_MAP items carrying the channel's state; maps become
    // TREE_NODE_MAP_OTHER items, which clicks and the edit and delete buttons treat as maps.
    if (channel) {
        bean.nodeType = TREE_NODE_MAP;
        bean.status = channel->state;
        tmpl.icon = TxtRc::GetChannelIcon(*channel, cloud);
    } else {
        bean.nodeType = TREE_NODE_MAP_OTHER;
        tmpl.icon = QStringLiteral(":/pic/minibtn/hot_area.png");
    }
    tmpl.SetBean(bean);
    return m_model->AddItem(&tmpl, parent);
}

void MapRelation::addMap(const CEmapPointBean& element, TreeItem* parent, const QString& cloudUser)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    TreeItem* node = addNode(element, parent, nullptr, false);
    std::list<CEmapPointBean> children;
    // In review mode the shown map's elements come from m_current rather than from the service. A
    // map whose lookup fails still gets its node, just without children.
    if (m_review && element.id == m_current.id) {
        children = m_current.elements;
    } else {
        CEmapBean map;
        if (svc->EmapGetElement(element.id, map) == 0)
            children = map.elements;
    }
    // Each spot's channel is read once; the passes only order them by channel type.
    struct Spot
    {
        CEmapPointBean element;
        CChannelBean channel;
        bool cloud;
    };
    std::vector<Spot> spots;
    // Taken by value so a cloud spot's targetId can be replaced without changing children.
    for (CEmapPointBean child : children) {
        if (child.kind != 0)
            continue;
        bool cloud = false;
        // A spot with a device serial is kept only when the device is found and its account equals
        // the signed-in cloud user; its channel is then looked up by the device's id.
        if (!child.devSerial.empty()) {
            CDeviceBean device;
            if (svc->DevGetElement(child.devSerial, device) != 0
                || QString::fromUtf8(child.cloudAccount.c_str()) != cloudUser)
                continue;
            child.targetId = device.id;
            cloud = true;
        }
        CChannelBean channel;
        // A spot whose channel cannot be read is dropped.
        if (svc->GetChnInfo(child.targetId, channel) == 0)
            spots.push_back({child, channel, cloud});
    }
    for (int type : kMapRelationChannelTypes) {
        for (const Spot& spot : spots) {
            if (spot.channel.chnType == type)
                addNode(spot.element, node, &spot.channel, spot.cloud);
        }
    }
    // Nested maps come after all spots, so under each map the channels are listed before the
    // sub-maps.
    for (const CEmapPointBean& child : children) {
        if (child.kind != 0)
            addMap(child, node, cloudUser);
    }
}

void MapRelation::OnSetCurrentMap(CEmapBean& map)
{
    m_current = map;
    if (m_review) {
        InitModel();
        return;
    }
    TreeItem* current = ui->treeView->GetCurrentItem();
    // Selecting only when the node differs avoids re-selecting the map that is already current.
    if (current && current->bean.IdValue() != map.id)
        m_model->SelectItem(QVariant(qlonglong(map.id)), TREE_NODE_ANY);
}

void MapRelation::on_pushTreeItemButton(long button, QModelIndex&)
{
    TreeItem* node = ui->treeView->GetCurrentItem();
    if (!node)
        return;
    const COMMON_ID id = node->bean.IdValue();
    // A channel node clicked without the Locate button emits nothing.
    if (button == kLocateButton)
        emit find_point(id);
    else if (node->bean.nodeType == TREE_NODE_MAP_OTHER)
        emit sel_map(id);
}

void MapRelation::OnMouseOverTreeButton(int button)
{
    if (button == kLocateButton)
        QToolTip::showText(QCursor::pos(), tr("Locate"));
}

TreeItem* MapRelation::currentMapNode()
{
    TreeItem* node = ui->treeView->GetCurrentItem();
    // A hot spot's channel must never be replaced by a picture, nor its id sent as a zone.
    if (!node || node->bean.nodeType != TREE_NODE_MAP_OTHER) {
        PopInfo::Show(1, tr("Please select a map first."));
        return nullptr;
    }
    return node;
}

void MapRelation::on_btnEdit_clicked()
{
    TreeItem* node = currentMapNode();
    if (!node)
        return;
    CEmapPointBean element;
    if (CServiceManager::GetInstance()->EmapGetElement(node->bean.IdValue(), element) != 0)
        return;
    MapZoneEdit dlg(element, this);
    // The dialog stores the change itself; the tree is not rebuilt here.
    dlg.exec();
}

void MapRelation::on_btnDel_clicked()
{
    TreeItem* node = currentMapNode();
    if (!node)
        return;
    // Only the answer 1 goes on to delete.
    if (MyMessagBox::ShowMessage(1, tr("Deleting the map will remove all items on it. Continue?")) != 1)
        return;
    const COMMON_ID id = node->bean.IdValue();
    std::list<CBatchTaskResult> items{{id, 0}};
    if (const int rc = CServiceManager::GetInstance()->EmapDelHotZones(items)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // The call can succeed while this item's own result reports a failure, so both are checked.
    if (items.front().m_nResult != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(items.front().m_nResult));
        return;
    }
    // Deleting the shown map asks the page to show its parent map instead.
    if (id == m_current.id)
        emit sel_map(m_current.parentId);
}
