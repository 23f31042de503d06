/*
 * Lists the device groups in a tree, lets a user holding the kDevManageRight permission add,
 * rename and delete them, and follows the service's group events. Update copies each service
 * event, records the copy in m_pending and posts it through a queued signal, so the tree is
 * touched only in the widget's thread; groupEventReport handles and deletes only copies it can
 * take back. Every change reloads the whole list from the service, and enableNodeTools keeps edit
 * and delete off for the default group or without the right.
 */
#include "devices/dev_manage_group.h"
#include "ui_dev_manage_group.h"

#include "base/svc.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_rc.h"
#include "devices/device_groups.h"
#include "tree/treemodel.h"

#include <QItemSelectionModel>

namespace {
constexpr int kDevManageRight = 28;
constexpr int kGroupEditButton = 0;
constexpr int kGroupDeleteButton = 1;
} // namespace

DevManageGroup::DevManageGroup(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DevManageGroup)
{
    ui->setupUi(this);
    // Renamed for the style sheet after setupUi bound the slots by the designer names.
    ui->ToolPanel->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->oAddGroupBtn->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->oModifyGroupBtn->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->oDelGroupBtn->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->oAddGroupBtn->setToolTip(tr("Add"));
    ui->oModifyGroupBtn->setToolTip(tr("Edit"));
    ui->oDelGroupBtn->setToolTip(tr("Delete"));
    // Only a permission value of 1 counts as granted.
    m_hasRight = Svc()->SessionQueryUserPermission(kDevManageRight) == 1;

    m_model = new TreeModel(ui->treeView, false, false, false, false, 0, nullptr);
    ui->treeView->setModel(m_model);
    ui->treeView->SetDragEnable(true, true, false);
    // Registered before the first load, so a change reported in between still leads to a reload
    // once the queued copy is handled.
    Svc()->AttachServiceEvent(this, EVT_GROUP_DEVICE);
    connect(this, &DevManageGroup::report_event, this, &DevManageGroup::groupEventReport,
            Qt::QueuedConnection);
    connect(ui->treeView, &TreeViewEx::click_left_button, this,
            &DevManageGroup::on_pushTreeItemButton);
    // The tools follow every move of the current index, by mouse or keyboard; the id is read from
    // the model's current item.
    connect(ui->treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { enableNodeTools(m_model->GetCurrentId().toLongLong()); });
    refreshGroupList();
}

DevManageGroup::~DevManageGroup()
{
    // Detached first, so no new event is posted while the model and form are deleted.
    Svc()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
    delete m_model;
    delete ui;
}

void DevManageGroup::Update(CEventBean* event)
{
    if (!event)
        return;
    // A copy is posted instead of the given pointer, so the queued slot does not depend on the
    // caller's object lasting.
    auto* copy = new CEventBean(*event);
    m_pending.Add(copy);
    emit report_event(copy);
}

void DevManageGroup::groupEventReport(CEventBean* event)
{
    // Take fails for a pointer not recorded by Update, so anything else is ignored, and each copy
    // taken is deleted here once.
    if (!m_pending.Take(event))
        return;
    if (event->eventType == EVT_DEVICE_TREE_CHANGED || event->eventType == EVT_FAVORITES_CHANGED)
        refreshGroupList();
    delete event;
}

void DevManageGroup::refreshGroupList()
{
    m_model->BeginUpdate(true);
    std::list<CGroupBean> groups;
    // If the query returns nonzero no nodes are added between BeginUpdate and EndUpdate.
    if (Svc()->GroupQueryElement(groups, 1) == 0) {
        for (const CGroupBean& group : groups) {
            TreeItem node(nullptr);
            DeviceGroups::FillGroupNode(group, node);
            // The default group's row gets no edit or delete buttons; the button ids are the ones
            // on_pushTreeItemButton compares.
            if (group.id != DeviceGroups::kDefaultGroup)
                node.SetButtons({{kGroupEditButton, QStringLiteral(":/pic/button/edit_normal.png")},
                                 {kGroupDeleteButton, QStringLiteral(":/pic/button/del_normal.png")}});
            m_model->AddItem(&node, nullptr);
        }
    }
    m_model->EndUpdate(false, true);
    // Run after EndUpdate so the tools match whichever item is current after the reload.
    enableNodeTools(m_model->GetCurrentId().toLongLong());
}

void DevManageGroup::enableNodeTools(ORG_ID current)
{
    const bool editable = m_hasRight && current != DeviceGroups::kDefaultGroup;
    ui->oModifyGroupBtn->setEnabled(editable);
    ui->oDelGroupBtn->setEnabled(editable);
}

void DevManageGroup::updateRights()
{
    m_hasRight = Svc()->SessionQueryUserPermission(kDevManageRight) == 1;
    TxtRc::SetRightState(ui->oAddGroupBtn, m_hasRight);
    TxtRc::SetRightState(ui->oModifyGroupBtn, m_hasRight);
    TxtRc::SetRightState(ui->oDelGroupBtn, m_hasRight);
    // Called last so the per-group state follows the right state of the three buttons.
    enableNodeTools(m_model->GetCurrentId().toLongLong());
}

void DevManageGroup::on_pushTreeItemButton(long button, QModelIndex& index)
{
    const TreeItem* node = m_model->ItemOf(index);
    if (!node)
        return;
    const ORG_ID id = node->bean.id.toInt();
    // Any button click on a row first sends the group to the camera view and updates the tools;
    // other button ids stop there.
    emit sendGroupId(id);
    enableNodeTools(id);
    if (button == kGroupDeleteButton)
        deleteGroup(id);
    else if (button == kGroupEditButton)
        modifyGroup(id);
}

void DevManageGroup::on_oAddGroupBtn_clicked()
{
    // Reloads only when AddGroup reports success.
    if (m_hasRight && DeviceGroups::AddGroup(this))
        refreshGroupList();
}

void DevManageGroup::modifyGroup(ORG_ID id)
{
    // Checked here as well because the row buttons call this directly, not through the tool
    // buttons that enableNodeTools disables.
    if (!m_hasRight || id == DeviceGroups::kDefaultGroup)
        return;
    CGroupBean group;
    // A failed read ends without a message; the stored name is offered to AskGroupName.
    if (Svc()->GroupGetElement(id, group) != 0)
        return;
    const QString stored = QString::fromUtf8(group.name.c_str());
    QString name;
    if (!DeviceGroups::AskGroupName(this, &stored, name))
        return;
    group.name = name.toUtf8().toStdString();
    // A nonzero result is shown and the tree is not reloaded; on success the reload shows the new
    // name.
    if (const int rc = Svc()->GroupModifyElement(group)) {
        DeviceGroups::ShowError(rc);
        return;
    }
    refreshGroupList();
}

void DevManageGroup::deleteGroup(ORG_ID id)
{
    if (!m_hasRight || id == DeviceGroups::kDefaultGroup)
        return;
    // Only answer 1 of the box goes on.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    // Unlike renaming, the list reloads even after an error.
    if (const int rc = Svc()->GroupDelElement(id))
        DeviceGroups::ShowError(rc);
    refreshGroupList();
}

TreeItem* DevManageGroup::currentGroup()
{
    // With no current item a prompt appears and nullptr is returned, so both tool slots do
    // nothing.
    TreeItem* current = m_model->GetCurrentItem();
    if (!current)
        PopInfo::Show(0, tr("Please select one item."));
    return current;
}

void DevManageGroup::on_oModifyGroupBtn_clicked()
{
    if (const TreeItem* current = currentGroup())
        modifyGroup(current->bean.id.toInt());
}

void DevManageGroup::on_oDelGroupBtn_clicked()
{
    if (const TreeItem* current = currentGroup())
        deleteGroup(current->bean.id.toInt());
}
