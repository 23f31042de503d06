/*
 * Builds the organisation, device and channel tree from the service library and keeps it current
 * lazily. A rebuild request only marks the tree due; BuildDue builds it when the panel is visible,
 * when it shows again, or when a caller reads the model, so a hidden panel does no building.
 * Device-tree events come in on the library's thread, are merged by an atomic flag, queued to the
 * UI thread and merged again by a 500 ms timer. FilterDevice, FilterChannel and the button and
 * pruning methods shape which nodes appear; here they add no buttons and only mark cloud channels.
 */
#include "tree/device_panel.h"
#include "ui_device_panel.h"

#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/search_edit.h"
#include "base/sys_log.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "tree/tree_item.h"
#include "tree/tree_node_records.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"

#include <QCursor>
#include <QTimer>
#include <QToolTip>

namespace {

const int kEventRefreshMs = 500;
const int kChannelTypes = 10; // channel types 0 to 9

// Counts every node below node at any depth: a device node with two channels gives 2.
int countDescendants(const TreeItem* node)
{
    int count = 0;
    for (const TreeItem* child : node->children())
        count += 1 + countDescendants(child);
    return count;
}

} // namespace

DevicePanel::DevicePanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DevicePanel)
    , m_model(nullptr)
{
    ui->setupUi(this);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &DevicePanel::on_Filter);
    m_model = new TreeModel(ui->treeView, false, false, true, false, 0, nullptr);
    ui->treeView->setModel(m_model);
    // Queued to the UI thread; Update only emits this from the library's thread.
    connect(this, &DevicePanel::report_event, this, &DevicePanel::onEventReport,
            Qt::QueuedConnection);
    connect(m_model, &TreeModel::check_changed, this, &DevicePanel::check_changed);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &DevicePanel::onTreeItemLeftClicked);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this,
            &DevicePanel::onTreeItemDoubleClicked);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &DevicePanel::OnMouseOverTreeButton);
    connect(ui->treeView, &TreeViewEx::click_right_button, this,
            &DevicePanel::onTreeItemRightClicked);
    // Subscribed last, once the model and the connections the events rely on exist.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_DEVICE);
}

DevicePanel::~DevicePanel()
{
    // No callback may reach a panel whose members are going.
    DetachEvents();
    // The children outlive this destructor; the keyword box reports a last change when its
    // edit loses the focus.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    disconnect(ui->treeView, nullptr, this, nullptr);
    delete ui;
    delete m_model;
}

void DevicePanel::DetachEvents()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
}

TreeModel* DevicePanel::GetModel() const
{
    // Reading builds a due tree, as it would have been built long ago had the panel shown.
    const_cast<DevicePanel*>(this)->BuildDue();
    return m_model;
}

TreeViewEx* DevicePanel::GetTreeView() const
{
    return ui->treeView;
}

SearchEdit* DevicePanel::GetSearchEdit() const
{
    return ui->oSearchEdit;
}

void DevicePanel::ShowError(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code), "", -1, ""));
}

// ---- events ----

void DevicePanel::Update(CEventBean* event)
{
    // Queued to the UI thread, which merges a burst into one rebuild; a hidden panel only
    // notes it.
    if (event && event->eventType == EVT_DEVICE_TREE_CHANGED && !m_eventQueued.exchange(true))
        emit report_event();
}

void DevicePanel::onEventReport()
{
    // Cleared before the refresh is scheduled, so an event arriving during the wait queues another
    // report.
    m_eventQueued.store(false);
    DelayRefreshTree();
}

void DevicePanel::DelayRefreshTree()
{
    // A hidden panel only marks the tree due; showEvent or a model read builds it later.
    if (!isVisible()) {
        m_due = true;
        return;
    }
    // One timer at a time: events within the 500 ms window are covered by the refresh already
    // pending.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(kEventRefreshMs, this, &DevicePanel::OnRefreshTree);
}

void DevicePanel::OnRefreshTree()
{
    // false keeps the tree's state and the keyword; the pending flag is cleared only after the
    // build.
    ReloadTree(false);
    m_refreshPending = false;
}

void DevicePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Queued, yet before the first paint, which is posted at a lower priority: a page that
    // rebuilds the panel as it shows, after its children, then builds it once.
    if (m_due)
        QMetaObject::invokeMethod(this, &DevicePanel::BuildDue, Qt::QueuedConnection);
}

// ---- modes and look-ups ----

void DevicePanel::SetTreeMode(bool checkable, bool dragEnable, bool dragOffline, bool dragParents)
{
    // A new check or drag mode rebuilds from scratch with the keyword cleared.
    m_model->SetCheckable(checkable);
    ui->treeView->SetDragEnable(dragEnable, dragOffline, dragParents);
    ui->oSearchEdit->ClearKeywords();
    ReloadTree(true);
}

void DevicePanel::ResetTree()
{
    ui->oSearchEdit->ClearKeywords();
    ReloadTree(true);
}

void DevicePanel::UndoLastCheck()
{
    // Goes through GetModel so a due tree is built before the earlier ticks are restored.
    GetModel()->RestorePreviousChecks();
}

void DevicePanel::UncheckAll()
{
    // A fresh tree is built without ticks: nothing to build for.
    if (m_due && m_dueReset)
        return;
    GetModel()->UncheckAll();
}

bool DevicePanel::GetCheckedDevices(QList<qlonglong>& ids, bool prompt)
{
    // GetModel builds a due tree before the ticks are read.
    GetModel()->GetCheckedIds(ids, TREE_NODE_DEVICE, true, true);
    if (ids.isEmpty() && prompt)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one device."), "", -1, ""));
    return !ids.isEmpty();
}

bool DevicePanel::GetCheckedChannels(QList<qlonglong>& ids, bool prompt)
{
    // Each channel node type is queried on its own, so the ids come grouped by type in this order
    // rather than in tree order.
    static const int kMasks[] = {TREE_NODE_VIDEO,     TREE_NODE_DECODE, TREE_NODE_ALARM_IN,
                                 TREE_NODE_ALARM_OUT, TREE_NODE_AUDIO | TREE_NODE_AUDIO_OTHER,
                                 TREE_NODE_ALARM_POINT, TREE_NODE_DOOR};
    ids.clear();
    BuildDue();
    for (int mask : kMasks) {
        QList<qlonglong> some;
        m_model->GetCheckedIds(some, mask, true, true);
        ids.append(some);
    }
    if (ids.isEmpty() && prompt)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one channel."), "", -1, ""));
    return !ids.isEmpty();
}

void DevicePanel::SetCheckedIds(const QList<qlonglong>& ids, int typeMask, bool flag)
{
    GetModel()->SetCheckedIds(ids, typeMask, flag);
}

qlonglong DevicePanel::GetCurrentId(int nodeType) const
{
    GetModel(); // a due tree is built first
    const TreeItem* item = ui->treeView->GetCurrentItem();
    // -1 when nothing is current or the current node is of another type.
    return item && item->bean.nodeType == nodeType ? item->bean.IdValue() : -1;
}

void DevicePanel::OnSetSelectChn(CHN_ID id)
{
    // Negative ids are ignored; the id is searched among video channel nodes only.
    if (id < 0)
        return;
    GetModel()->SelectItem(QVariant(qlonglong(id)), TREE_NODE_VIDEO);
}

void DevicePanel::on_Filter(const QString& text)
{
    m_filterText = text;
    // A due build applies the keyword to the tree it builds.
    if (!m_due)
        m_model->Filter(text);
}

// ---- clicks ----

void DevicePanel::onTreeItemLeftClicked(long buttonId, QModelIndex& index)
{
    // A click off any node emits nothing; every click on a node emits sel_changed after any button
    // signal.
    const TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    const qlonglong id = item->bean.IdValue();
    switch (buttonId) {
    case 2: emit refresh_device_chn(id); break;
    case 1: emit del_collect_chn(id); break;
    case 0: emit open_collect_dialog(id); break;
    default: break;
    }
    emit sel_changed();
}

void DevicePanel::onTreeItemDoubleClicked(QModelIndex&)
{
    emit sel_changed();
}

void DevicePanel::onTreeItemRightClicked(QVariant, TREE_NODE_TYPE_E, QPoint)
{
}

void DevicePanel::OnMouseOverTreeButton(int buttonId)
{
    QString tip;
    switch (buttonId) {
    case 0: tip = tr("Add Favorite"); break;
    case 1: tip = tr("Delete Favorite"); break;
    case 2: tip = tr("Refresh"); break;
    case 3: tip = tr("Refreshing"); break;
    // Other ids show no tip and leave any tooltip on screen as it is.
    default: return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

// ---- building ----

void DevicePanel::ReloadTree(bool reset)
{
    if (!m_model) {
        OMNILO_LOG(3, QStringLiteral("pModel is null"));
        return;
    }
    // Marks the tree due; reset also makes the next build start fresh instead of keeping the old
    // tree's state.
    m_due = true;
    if (reset) {
        m_dueReset = true;
        // Cleared now: a keyword given before the build applies to the fresh tree.
        ui->oSearchEdit->ClearKeywords();
        m_filterText.clear();
    }
    // A hidden panel waits for showEvent or a model read.
    if (isVisible())
        BuildDue();
}

void DevicePanel::BuildDue()
{
    // m_building stops a nested call made during the build from starting a second one.
    if (!m_due || m_building || !m_model)
        return;
    m_building = true;
    // The flags are cleared before building, so a request made during the build marks the tree due
    // again instead of being lost.
    const bool reset = m_dueReset;
    m_due = false;
    m_dueReset = false;
    // The device kind cache lives for one build only: cleared before, so changed devices are
    // reread, and after, to drop the records.
    m_deviceKinds.clear();
    m_model->BeginUpdate(!reset);
    BuildTree();
    // The panels keep the order in which the library lists everything.
    m_model->EndUpdate(false, !reset);
    m_deviceKinds.clear();
    // Also runs when the model still holds an old keyword but the kept one is empty, so a cleared
    // keyword clears the model's filter too.
    if (!m_filterText.isEmpty() || !m_model->FilterText().isEmpty())
        m_model->Filter(m_filterText);
    m_building = false;
}

void DevicePanel::BuildTree()
{
    std::list<COrgBean> orgs;
    if (const int rc = CServiceManager::GetInstance()->OrgGetOrgList(0, orgs)) {
        // Failing to read the top organisations shows the error and leaves the tree empty.
        ShowError(rc);
        return;
    }
    int online = 0;
    int total = 0;
    for (const COrgBean& org : orgs)
        AddOrgNode(org, nullptr, online, total);
}

void DevicePanel::AddFavouriteStar(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                                   QStringList& hoverIcons)
{
    // favorite 1 gets the orange star and button id 1, which the clicks and tooltips treat as
    // delete; anything else gets the white star and id 0, add.
    const bool favourite = channel.favorite == 1;
    const QString icon = favourite ? QStringLiteral(":/pic/button/star_orange.png")
                                   : QStringLiteral(":/pic/button/star_white.png");
    buttons.append({favourite ? 1 : 0, icon});
    hoverIcons.append(icon);
}

void DevicePanel::AppendCounts(TreeItem* node, int online, int total) const
{
    // Counts are appended to the node's name only when m_showCounts is set.
    if (m_showCounts)
        node->bean.name += TreeNodeRecords::Counts(online, total);
}

TreeItem* DevicePanel::AddOrgNode(const COrgBean& org, TreeItem* parent, int& online, int& total)
{
    // Reset first, so the caller's counters read 0 for an organisation that gets no node.
    online = 0;
    total = 0;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CDeviceBean> devices;
    if (const int rc = svc->OrgGetDevList(org.id, devices)) {
        ShowError(rc);
        return nullptr;
    }
    std::list<COrgBean> subOrgs;
    if (const int rc = svc->OrgGetOrgList(org.id, subOrgs)) {
        ShowError(rc);
        return nullptr;
    }
    // An organisation with neither devices nor sub-organisations gets no node at all.
    if (devices.empty() && subOrgs.empty())
        return nullptr;
    TreeItem tmpl(nullptr);
    tmpl.bean = TreeNodeRecords::Org(org);
    tmpl.icon = QStringLiteral(":/pic/widget/org_normal.png");
    TreeItem* node = m_model->AddItem(&tmpl, parent);
    // Sub-organisations come before devices, and every count adds up: a sub-organisation with 3 of
    // 5 channels online and a device with 1 of 2 give 4 of 7.
    for (const COrgBean& sub : subOrgs) {
        int o = 0;
        int t = 0;
        AddOrgNode(sub, node, o, t);
        online += o;
        total += t;
    }
    for (const CDeviceBean& device : devices) {
        int o = 0;
        int t = 0;
        AddDeviceNode(device, node, o, t);
        online += o;
        total += t;
    }
    // The node is added before its children so they have a parent, and removed again when every
    // child was left out.
    if (!node->hasChildren()) {
        m_model->RemoveItem(node, parent);
        return nullptr;
    }
    AppendCounts(node, online, total);
    return node;
}

void DevicePanel::AddDeviceNode(const CDeviceBean& device, TreeItem* parent, int& online, int& total)
{
    online = 0;
    total = 0;
    if (!parent) {
        OMNILO_LOG(3, QStringLiteral("pParentItem is null"));
        return;
    }
    bool keepNode = false;
    // The device hook may drop the device or keep its node whatever its channels.
    if (!FilterDevice(device, keepNode))
        return;
    TreeItem tmpl(nullptr);
    tmpl.bean = TreeNodeRecords::Device(device);
    QList<TreeItemButton> buttons;
    QStringList hoverIcons;
    GetDeviceButtons(device, buttons, hoverIcons);
    tmpl.SetButtons(buttons);
    tmpl.SetHoverIcons(hoverIcons);
    tmpl.icon = TreeNodeRecords::DeviceIcon(device);
    // Recorded so that FilterChannel's look-up for this device's channels needs no service call.
    m_deviceKinds.insert(qint32(device.id), {device.deviceType, device.deviceClass});

    std::list<CChannelBean> channels;
    GetChannelList(device.id, channels);
    // The node shows when a hook keeps it, with two or more channels, or for type 1 with at least
    // one; otherwise its channels hang directly under the organisation.
    bool show = ShowDeviceNode(keepNode, int(channels.size()), device.deviceType);
    TreeItem* node = show ? m_model->AddItem(&tmpl, parent) : nullptr;
    TreeItem* channelParent = show ? node : parent;
    for (const CChannelBean& channel : channels) {
        if (!AddChannelNode(channel, channelParent))
            continue;
        // Only channels that got a node are counted.
        ++total;
        if (IsOnlineState(channel.state))
            ++online;
    }
    // A shown node left with no descendants is removed unless a hook kept it; the caller still
    // receives its counts.
    if (!keepNode && show && PruneDeviceNode(countDescendants(node), device.deviceType, device)) {
        m_model->RemoveItem(node, parent);
        show = false;
    }
    if (show)
        AppendCounts(node, online, total);
}

TreeItem* DevicePanel::AddChannelNode(const CChannelBean& channel, TreeItem* parent)
{
    TreeItem tmpl(nullptr);
    tmpl.bean = TreeNodeRecords::Channel(channel);
    // The channel hook may veto the node and add overlays; a channel whose record maps to no node
    // type is dropped after it.
    if (!FilterChannel(channel, tmpl.overlays))
        return nullptr;
    QList<TreeItemButton> buttons;
    QStringList hoverIcons;
    GetChannelButtons(channel, buttons, hoverIcons);
    tmpl.SetButtons(buttons);
    tmpl.SetHoverIcons(hoverIcons);
    if (!TreeNodeRecords::ChannelNodeType(channel))
        return nullptr;
    tmpl.icon = TxtRc::GetChannelIcon(channel, false);
    return m_model->AddItem(&tmpl, parent);
}

void DevicePanel::CollectChannelTypes(
    const std::function<int(tagChannelType, std::list<CChannelBean>&)>& query,
    std::list<CChannelBean>& out)
{
    out.clear();
    // One query per channel type 0 to 9; a failing type shows its error and the others are still
    // gathered.
    for (int type = 0; type < kChannelTypes; ++type) {
        std::list<CChannelBean> some;
        if (const int rc = query(tagChannelType(type), some)) {
            ShowError(rc);
            continue;
        }
        out.splice(out.end(), some);
    }
}

void DevicePanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    CollectChannelTypes(
        [device](tagChannelType type, std::list<CChannelBean>& some) {
            return CServiceManager::GetInstance()->DevGetChannelList(device, type, 0, some);
        },
        out);
}

const DevicePanel::DeviceKind& DevicePanel::deviceKindOf(DEV_ID device)
{
    const qint32 id = qint32(device); // the low 32 bits, taken as a signed int
    const auto known = m_deviceKinds.constFind(id);
    // A device already recorded in this build is not read again.
    if (known != m_deviceKinds.constEnd())
        return known.value();
    CDeviceBean record;
    // A device that cannot be read simply gets no cloud mark.
    DeviceKind kind;
    if (CServiceManager::GetInstance()->DevGetElement(id, record) == 0)
        kind = {record.deviceType, record.deviceClass};
    // A failed read is cached too, with the kind's default values, so each device is read at most
    // once per build.
    return m_deviceKinds.insert(id, kind).value();
}

int DevicePanel::deviceTypeOf(DEV_ID device)
{
    return deviceKindOf(device).type;
}

int DevicePanel::deviceClassOf(DEV_ID device)
{
    return deviceKindOf(device).deviceClass;
}

bool DevicePanel::FilterDevice(const CDeviceBean&, bool& keepNode)
{
    // Every device passes here and none is kept regardless of its channels.
    keepNode = false;
    return true;
}

bool DevicePanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // Every channel passes; channels of cloud-marked device types get the cloud overlay.
    if (TreeNodeRecords::IsCloudMarked(deviceTypeOf(DevIdOfChannel(channel.id))))
        overlays.append(QStringLiteral(":/pic/status/cloud_sign.png"));
    return true;
}

void DevicePanel::GetChannelButtons(const CChannelBean&, QList<TreeItemButton>&, QStringList&)
{
}

void DevicePanel::GetDeviceButtons(const CDeviceBean&, QList<TreeItemButton>&, QStringList&)
{
}

bool DevicePanel::ShowDeviceNode(bool keepNode, int channelCount, int deviceType)
{
    // 2 channels of any type show the node; 1 channel shows it only for type 1; 0 only when kept.
    return keepNode || channelCount > 1 || (deviceType == 1 && channelCount > 0);
}

bool DevicePanel::PruneDeviceNode(int descendantCount, int, const CDeviceBean&)
{
    // The node is pruned only when nothing was added below it.
    return descendantCount == 0;
}
