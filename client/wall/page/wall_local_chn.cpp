/*
 * Shows, for one wall, a tree of the online decoding devices bound to its screens, with each
 * device's input channels as draggable sources. UpdateWall collects the distinct devices behind
 * the wall's bound decode outputs, and buildTree turns them into tree rows. Service events arrive
 * on the library's thread and only emit update_signal, which is queued to OnUpdate; OnUpdate
 * rebuilds for the stored wall id. m_wallId is read atomically on both threads. The search text is
 * kept and applied again after each rebuild.
 */
#include "wall/page/wall_local_chn.h"
#include "ui_wall_local_chn.h"

#include "common/search_edit.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"

namespace {
const int kWallLocalChnAdu = 128;
} // namespace

WallLocalChn::WallLocalChn(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallLocalChn)
    , m_pTreeModel(nullptr)
{
    ui->setupUi(this);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &WallLocalChn::on_Filter);
    connect(this, &WallLocalChn::update_signal, this, &WallLocalChn::OnUpdate,
            Qt::QueuedConnection);
    // The tree model starts empty and is filled by buildTree. Items can be dragged from the view.
    m_pTreeModel = new TreeModel(ui->treeView, false, false, true, false, 0, nullptr);
    ui->treeView->setModel(m_pTreeModel);
    ui->treeView->SetDragEnable(true, false, false);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_DECODER);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_WALL);
}

WallLocalChn::~WallLocalChn()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_DECODER);
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_WALL);
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete m_pTreeModel;
    delete ui;
}

TreeViewEx* WallLocalChn::treeView() const
{
    return ui->treeView;
}

QString WallLocalChn::InputIcon(int kind, int state)
{
    // Kinds 0 to 6 index the picture names, and any other kind gets no picture. For example, kind
    // 2 while offline gives ":/pic/tree_node/HDMI_offline.png".
    static const char* const names[] = {"BNC", "VGA", "HDMI", "DVI_D", "DVI_I", "DP", "SDI"};
    if (kind < 0 || kind > 6)
        return QString();
    return QStringLiteral(":/pic/tree_node/%1%2.png")
        .arg(QLatin1String(names[kind]),
             IsOnlineState(state) ? QString() : QStringLiteral("_offline"));
}

void WallLocalChn::Update(CEventBean* event)
{
    if (!event)
        return;
    // Decoder and output changes can alter any wall's devices, so they always trigger a rebuild.
    // Wall changes trigger one only for the wall shown.
    if (event->eventType == EVT_DECODER_CHANGED || event->eventType == EVT_DECODE_OUTPUT_CHANGED) {
        emit update_signal();
        return;
    }
    // Wall ids are compared whole: 64-bit everywhere.
    if (event->eventType == EVT_WALL_CHANGED && event->lParam1 == m_wallId.load())
        emit update_signal();
}

void WallLocalChn::OnUpdate()
{
    const WALL_ID wall = m_wallId.load();
    // -1 means no wall has been shown yet, so there is nothing to rebuild.
    if (wall != -1)
        UpdateWall(wall);
}

void WallLocalChn::on_Filter(QString text)
{
    m_pTreeModel->Filter(text);
    m_filter = text;
}

void WallLocalChn::UpdateWall(WALL_ID wallId)
{
    m_wallId.store(wallId);
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    svc->VideoWallGetWall(wallId, wall);
    m_devices.clear();
    for (const auto& bind : wall.bindMap) {
        CChannelBean output;
        output.chnType = CHN_DECODE;
        // A bound output whose channel lookup fails adds no device.
        if (svc->GetChnInfo(bind.second.chnId, output) != 0)
            continue;
        const DEV_ID dev = output.devId();
        // Several outputs on one device add that device only once.
        if (m_devices.count(dev))
            continue;
        CDeviceBean device;
        svc->DevGetElement(dev, device);
        m_devices[dev] = device;
    }
    buildTree();
}

void WallLocalChn::buildTree()
{
    // All rows are added between BeginUpdate and EndUpdate, with the old tree replaced.
    m_pTreeModel->BeginUpdate(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const auto& entry : m_devices) {
        const CDeviceBean& device = entry.second;
        // Offline devices are left out entirely, channels included.
        if (!IsOnlineState(device.status))
            continue;
        m_channels.clear();
        // m_channels is reused for each device. A device whose channel list fails or is empty gets
        // no node.
        if (svc->DevGetChannelList(entry.first, CHN_RESERVED, 0, m_channels) != 0 ||
            m_channels.empty())
            continue;
        TreeItem node(nullptr);
        CTreeItemBean bean;
        bean.id = QVariant(qlonglong(entry.first));
        bean.name = QString::fromUtf8(device.name.c_str());
        bean.status = device.status;
        bean.nodeType = TREE_NODE_DEVICE;
        node.SetBean(bean);
        // Device type 128 gets the ADU picture. Every other type gets the DC picture.
        node.icon = device.deviceType == kWallLocalChnAdu
                        ? QStringLiteral(":/pic/tree_node/dev_ADU.png")
                        : QStringLiteral(":/pic/tree_node/dev_dc.png");
        TreeItem* parent = m_pTreeModel->AddItem(&node, nullptr);
        for (const CChannelBean& input : m_channels) {
            TreeItem row(nullptr);
            CTreeItemBean inputBean;
            inputBean.id = QVariant(qlonglong(input.id));
            inputBean.name = QString::fromUtf8(input.name.c_str());
            // State 0 keeps an offline input draggable; its picture shows the state.
            inputBean.status = 0;
            inputBean.nodeType = TREE_NODE_WALL_SOURCE;
            row.SetBean(inputBean);
            row.icon = InputIcon(input.inputKind, input.state);
            m_pTreeModel->AddItem(&row, parent);
        }
    }
    m_pTreeModel->EndUpdate(true, true);
    // The rebuild replaces the rows, so a kept search text is applied again.
    if (!m_filter.isEmpty())
        m_pTreeModel->Filter(m_filter);
}
