/*
 * Shows the favourites tree. The top "My Favorites" folder comes from GetCollectRoot and is filled
 * depth-first with its video channels and its sub-folders. ResetModel rebuilds the whole tree, and
 * every change goes through the service manager before a rebuild. Service events emit
 * report_event, which is queued to this panel's thread and debounced by m_rebuildPending to one
 * rebuild per 500 ms. The same flag holds back rebuilds while a folder name is being edited. A
 * committed edit is checked, saved and followed by a rebuild.
 */
#include "tree/collect_panel.h"
#include "ui_collect_panel.h"

#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/search_edit.h"
#include "base/sys_log.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "tree/add_channel_dialog.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"

#include <QAbstractItemDelegate>
#include <QCursor>
#include <QMap>
#include <QTimer>
#include <QToolTip>

namespace {

// Delay in milliseconds between the first change event and the rebuild. Further events in that
// window are dropped.
const int kCollectRefreshMs = 500;
// Button ids on folder rows. The top folder gets only the new-folder button; every other folder
// also gets rename.
const int kNewFolderButton = 0;
const int kRenameButton = 1;
const int kFolderTextRole = 2;
// The kind given to favourites folder records when they are created and listed.
const int kFavoritesKind = 3;

void showFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, "", -1, ""));
}

void showInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text, "", -1, ""));
}

void showError(int code)
{
    showFailure(TxtErrCode::GetInstance()->GetErrText(code));
}

// Copies the ids in order for the service calls, which take std::list.
std::list<long long> toStdList(const QList<qlonglong>& ids)
{
    return std::list<long long>(ids.begin(), ids.end());
}

} // namespace

CollectPanel::CollectPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CollectPanel)
    , m_model(nullptr)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setObjectName(QStringLiteral("AddChannel"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->btnAdd->setToolTip(tr("Add Channel"));
    ui->btnDel->setToolTip(tr("Delete"));

    connect(ui->btnAdd, &QPushButton::clicked, this, &CollectPanel::OnOpenAddChnDialog);
    connect(ui->btnDel, &QPushButton::clicked, this, &CollectPanel::OnMutiDeleteCollection);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &CollectPanel::OnDoubleClickItem);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &CollectPanel::OnLeftButtonClieck);
    // Qt calls slots in connection order, so the panel's own handling runs before the owner sees
    // the press.
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &CollectPanel::click_left_button);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this,
            &CollectPanel::OnMouseOverTreeButton);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &CollectPanel::OnFilter);
    connect(this, &CollectPanel::report_event, this, &CollectPanel::OnEventReport,
            Qt::QueuedConnection);

    // The model has no parent and is deleted in the destructor.
    m_model = new TreeModel(ui->treeView, false, true, true, false, 0, nullptr);
    ui->treeView->setModel(m_model);
    ui->treeView->SetExpandAll(true);
    ui->treeView->setObjectName(QStringLiteral("TreeShowLine"));
    connect(m_model, &TreeModel::text_changed, this, &CollectPanel::ChangeCollectName);
    connect(m_model, &TreeModel::check_changed, this, &CollectPanel::check_changed);
    // An editor closed without a commit would otherwise leave change events ignored for
    // good; a commit has already been handled by the time the editor closes.
    connect(ui->treeView->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this]() { m_rebuildPending = false; });

    ResetModel();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_DEVICE);
}

CollectPanel::~CollectPanel()
{
    // Detached first, so no further Update calls arrive while the panel is taken apart.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
    // The children outlive this destructor and may still report.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    disconnect(ui->treeView, nullptr, this, nullptr);
    if (ui->treeView->itemDelegate())
        disconnect(ui->treeView->itemDelegate(), nullptr, this, nullptr);
    delete ui;
    delete m_model;
}

TreeViewEx* CollectPanel::GetTreeView() const
{
    return ui->treeView;
}

// ---- owner's settings ----

void CollectPanel::SetCheckable(bool checkable)
{
    m_checkable = checkable;
    m_model->SetCheckable(checkable);
}

void CollectPanel::SetDragEnable(bool enable, bool allowOffline, bool allowParent)
{
    ui->treeView->SetDragEnable(enable, allowOffline, allowParent);
    ResetModel();
}

bool CollectPanel::GetCheckedChannels(QList<CHN_ID>& out, bool warn)
{
    out.clear();
    // Ticked video channels; the owner can have an empty result announced to the user.
    m_model->GetCheckedIds(out, TREE_NODE_VIDEO, true, true);
    if (out.isEmpty() && warn)
        showInfo(tr("Please select at least one channel."));
    return !out.isEmpty();
}

void CollectPanel::SetCheckedIds(const QList<qlonglong>& ids, int nodeTypeMask, bool flag)
{
    m_model->SetCheckedIds(ids, nodeTypeMask, flag);
}

void CollectPanel::UncheckAll()
{
    m_model->UncheckAll();
}

void CollectPanel::HideHeader()
{
    ui->frame->hide();
    ResetModel();
}

void CollectPanel::HideAddButton()
{
    ui->btnAdd->hide();
}

void CollectPanel::HideDeleteButton()
{
    ui->btnDel->hide();
}

// ---- rebuild ----

void CollectPanel::ResetModel()
{
    // Called from setters that may run before a model exists.
    if (!m_model)
        return;
    // Each BeginUpdate is closed by an EndUpdate, including when the root lookup fails.
    m_model->BeginUpdate(true);
    long long root = -1;
    if (CServiceManager::GetInstance()->GetCollectRoot(root) != 0) {
        m_model->EndUpdate(false, false);
        return;
    }
    COrgBean top;
    top.id = root;
    top.parentId = -1;
    top.kind = kFavoritesKind;
    top.name = tr("My Favorites").toUtf8().toStdString();
    // With a null parent the top folder gets only the new-folder button; it is then filled
    // recursively.
    AddFolderContents(AddFolderNode(top, nullptr));
    m_model->EndUpdate(true, true);
    // A later change event can now schedule the next rebuild.
    m_rebuildPending = false;
    emit check_changed();
}

TreeItem* CollectPanel::AddFolderNode(const COrgBean& record, TreeItem* parent)
{
    // The template lives only for this call; the model takes its values when the item is added.
    TreeItem tmpl(nullptr);
    tmpl.bean.id = qlonglong(record.id);
    tmpl.bean.name = QString::fromUtf8(record.name.c_str());
    tmpl.bean.nodeType = TREE_NODE_FOLDER;
    tmpl.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    QList<TreeItemButton> buttons{{kNewFolderButton, QStringLiteral(":/pic/tree/add_folder_normal.png")}};
    QStringList hover{QStringLiteral(":/pic/tree/add_folder_active.png")};
    if (parent) {
        buttons.append({kRenameButton, QStringLiteral(":/pic/tree/edit_normal.png")});
        // Hover icons are listed in the same order as the buttons.
        hover << QStringLiteral(":/pic/tree/edit_active.png");
    }
    tmpl.SetButtons(buttons);
    tmpl.SetHoverIcons(hover);
    tmpl.textRole = kFolderTextRole;
    return m_model->AddItem(&tmpl, parent);
}

void CollectPanel::AddFolderContents(TreeItem* folder)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const long long id = folder->bean.IdValue();
    std::list<CChannelBean> channels;
    // Channels are added before sub-folders, so in each folder they come first.
    svc->DevGetLogicChannelList(id, CHN_VIDEO, static_cast<unsigned int>(m_useType), channels);
    for (const CChannelBean& channel : channels)
        AddChannelNode(channel.id, folder);
    std::list<COrgBean> folders;
    svc->OrgGetSubOrgList(id, folders, kFavoritesKind);
    for (const COrgBean& sub : folders)
        AddFolderContents(AddFolderNode(sub, folder));
}

TreeItem* CollectPanel::AddChannelNode(CHN_ID id, TreeItem* folder)
{
    CChannelBean channel;
    // A channel whose info cannot be read is left out of the tree.
    if (CServiceManager::GetInstance()->GetChnInfo(id, channel) != 0)
        return nullptr;
    TreeItem tmpl(nullptr);
    tmpl.bean.id = qlonglong(channel.id);
    tmpl.bean.name = QString::fromUtf8(channel.name.c_str());
    tmpl.bean.status = channel.state;
    tmpl.bean.nodeType = TREE_NODE_VIDEO;
    tmpl.icon = TxtRc::GetChannelIcon(channel, false);
    return m_model->AddItem(&tmpl, folder);
}

// ---- events ----

void CollectPanel::Update(CEventBean* event)
{
    // Events are ignored while the panel is hidden, since showEvent rebuilds anyway. m_visible is
    // atomic and the signal is queued, so Update can be called off the GUI thread.
    if (event && m_visible.load(std::memory_order_relaxed)
        && (event->eventType == EVT_DEVICE_TREE_CHANGED
            || event->eventType == EVT_FAVORITES_CHANGED))
        emit report_event();
}

void CollectPanel::OnEventReport()
{
    // Three events within 500 ms give one rebuild, 500 ms after the first of them.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QTimer::singleShot(kCollectRefreshMs, this, &CollectPanel::ResetModel);
}

void CollectPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_visible.store(true, std::memory_order_relaxed);
    // Picks up the changes that were ignored while the panel was hidden.
    ResetModel();
}

void CollectPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_visible.store(false, std::memory_order_relaxed);
}

// ---- presses ----

void CollectPanel::OnLeftButtonClieck(long buttonId, QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    TreeItem* node = m_model->ItemOf(index);
    if (!node) {
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return;
    }
    // The action may rebuild the tree and free the node.
    const bool isChannel = node->bean.nodeType == TREE_NODE_VIDEO;
    // -1 for folders, so select_chn is emitted on every press and OnDeleteOneChn ignores the
    // folder case.
    const CHN_ID channel = isChannel ? node->bean.IdValue() : -1;
    if (buttonId == kNewFolderButton)
        NewFolder(index);
    else if (buttonId == kRenameButton)
        OpenEditor(index);
    emit select_chn(channel);
}

void CollectPanel::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == kNewFolderButton)
        QToolTip::showText(QCursor::pos(), tr("New Folder"));
    else if (buttonId == kRenameButton)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
}

void CollectPanel::OnDoubleClickItem(QModelIndex& index)
{
    // Live view starts only for use type 1.
    if (m_useType == 1)
        emit connect_live(index);
}

void CollectPanel::OnFilter(const QString& keyword)
{
    m_model->Filter(keyword);
}

void CollectPanel::OpenEditor(const QModelIndex& index)
{
    // Blocks event rebuilds while the editor is open. The commit handler, a rebuild or the
    // closeEditor handler clears the block.
    m_rebuildPending = true;
    ui->treeView->edit(index);
}

// ---- folders ----

int CollectPanel::FolderLevel(QModelIndex index)
{
    int level = 0;
    // Counts the index and each of its ancestors: the top folder is level 1 and its sub-folder is
    // level 2.
    while (index.isValid()) {
        ++level;
        index = index.parent();
    }
    return level;
}

QString CollectPanel::MakeFolderName(const TreeItem* folder)
{
    const QString base = tr("My Favorites");
    int n = 1;
    // One pass in child order. With children "My Favorites1" and "My Favorites2" in that order, n
    // reaches 3.
    for (const TreeItem* child : folder->children()) {
        if (child->bean.name == base + QString::number(n))
            ++n;
    }
    return base + QString::number(n);
}

void CollectPanel::NewFolder(const QModelIndex& index)
{
    // Refused when the pressed folder is already at the deepest allowed level.
    if (FolderLevel(index) >= kMaxFolderLevel) {
        showInfo(tr("The level of folders reached the upper limit."));
        return;
    }
    const TreeItem* folder = m_model->ItemOf(index);
    COrgBean record;
    record.name = MakeFolderName(folder).toUtf8().toStdString();
    record.parentId = folder->bean.IdValue();
    record.kind = kFavoritesKind;
    if (const int rc = CServiceManager::GetInstance()->AddOrgInfo(record)) {
        showError(rc);
        return;
    }
    // The rebuild shows the new folder. It is selected by the id the record holds after
    // AddOrgInfo, and opened for renaming.
    ResetModel();
    m_model->SelectItem(QVariant(qlonglong(record.id)), TREE_NODE_FOLDER);
    OpenEditor(ui->treeView->currentIndex());
}

bool CollectPanel::CheckFolderName(const QModelIndex& index, const QVariant& value,
                                   COrgBean& record)
{
    if (!index.isValid())
        return false;
    const TreeItem* node = m_model->ItemOf(index);
    // The top folder, whose parent is the model root, cannot be renamed.
    if (!node || !node->parent() || m_model->IsRoot(node->parent()))
        return false;
    QString text = value.toString();
    if (text.isEmpty()) {
        showFailure(tr("The name cannot be empty."));
        return false;
    }
    // Cut to the length limit first; a name that is unchanged after the cut is not saved.
    text = text.left(kMaxNameLength);
    if (text == node->bean.name)
        return false;
    // Only sibling folders count as clashes; channels may share a name with a folder.
    for (const TreeItem* sibling : node->parent()->children()) {
        if (sibling->bean.nodeType == TREE_NODE_FOLDER && sibling->bean.name == text) {
            showFailure(tr("The folder already exists. Please try another one."));
            return false;
        }
    }
    // Loads the stored record so that ModifyOrgInfo changes only the name.
    if (const int rc = CServiceManager::GetInstance()->OrgGetLogicOrgBean(node->bean.IdValue(), record)) {
        showError(rc);
        return false;
    }
    record.name = text.toUtf8().toStdString();
    return true;
}

void CollectPanel::ChangeCollectName(QModelIndex index, QVariant value)
{
    COrgBean record;
    if (!CheckFolderName(index, value, record)) {
        // A rejected edit clears the block without a rebuild.
        m_rebuildPending = false;
        return;
    }
    if (const int rc = CServiceManager::GetInstance()->ModifyOrgInfo(record))
        showError(rc);
    // Rebuilds even when the save fails, so the tree shows the name that is stored.
    ResetModel();
}

// ---- channels ----

void CollectPanel::OnOpenAddChnDialog()
{
    const TreeItem* node = ui->treeView->GetCurrentItem();
    if (!node || node->bean.nodeType != TREE_NODE_FOLDER) {
        showFailure(tr("Please select one folder."));
        return;
    }
    // Modal. The dialog's add_channels reaches OnMultiAddChns while exec runs.
    AddChannelDialog dialog(node->bean.IdValue(), m_useType, parentWidget());
    connect(&dialog, &AddChannelDialog::add_channels, this, &CollectPanel::OnMultiAddChns);
    dialog.exec();
}

void CollectPanel::OnMultiAddChns(ORG_ID folder, const QList<CHN_ID>& ids)
{
    if (ids.isEmpty()) {
        OMNILO_LOG(4, QStringLiteral("collected chn size is zero"));
        return;
    }
    if (const int rc = CServiceManager::GetInstance()->AvAddChnsByOrg(folder, toStdList(ids)))
        showError(rc);
}

void CollectPanel::OnAddOneChn(CHN_ID id)
{
    const QModelIndex index = ui->treeView->currentIndex();
    if (!index.isValid())
        return;
    const TreeItem* node = m_model->ItemOf(index);
    // With a channel selected, the channel goes into that channel's folder.
    if (node && node->bean.nodeType != TREE_NODE_FOLDER)
        node = m_model->ItemOf(index.parent());
    if (!node)
        return;
    if (const int rc = CServiceManager::GetInstance()->AvAddChnsByOrg(node->bean.IdValue(), {id}))
        showError(rc);
}

void CollectPanel::OnDeleteOneChn(CHN_ID id)
{
    // Negative ids, such as the -1 sent for folder presses, are ignored.
    if (id < 0)
        return;
    if (const int rc = CServiceManager::GetInstance()->AvDelOneChn(id))
        showError(rc);
}

// ---- deletion ----

void CollectPanel::OnMutiDeleteCollection()
{
    // Only an answer of 1 from the confirmation box goes on.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    // In checkable mode every ticked item is deleted; otherwise only the current item is.
    if (m_checkable) {
        DeleteCheckedItems();
        return;
    }
    TreeItem* node = ui->treeView->GetCurrentItem();
    if (!node) {
        showFailure(tr("Please select at least one item."));
        return;
    }
    if (node->bean.nodeType == TREE_NODE_FOLDER) {
        DeleteFolders({node});
        return;
    }
    TreeItem* folder = node->parent();
    // A channel sitting directly under the model root has no folder to leave.
    if (!folder || m_model->IsRoot(folder))
        return;
    if (const int rc = CServiceManager::GetInstance()->AvDelChnsByOrg(folder->bean.IdValue(),
                                                                      {node->bean.IdValue()}))
        showError(rc);
}

void CollectPanel::DeleteCheckedItems()
{
    QList<TreeItem*> channels;
    m_model->GetCheckedItems(channels, TREE_NODE_VIDEO);
    // Ticked channels 7 and 8 in folder 3 and channel 9 in folder 4 give two calls: folder 3 with
    // {7, 8} and folder 4 with {9}, in ascending folder id.
    QMap<qlonglong, QList<qlonglong>> byFolder;
    for (const TreeItem* channel : qAsConst(channels)) {
        if (channel->parent() && !m_model->IsRoot(channel->parent()))
            byFolder[channel->parent()->bean.IdValue()].append(channel->bean.IdValue());
    }
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        if (const int rc = CServiceManager::GetInstance()->AvDelChnsByOrg(it.key(),
                                                                          toStdList(it.value())))
            showError(rc);
    }
    QList<TreeItem*> folders;
    m_model->GetCheckedItems(folders, TREE_NODE_FOLDER);
    // Channels are removed before the ticked folders are considered.
    DeleteFolders(folders);
}

void CollectPanel::DeleteFolders(const QList<TreeItem*>& folders)
{
    std::list<long long> ids;
    for (const TreeItem* folder : folders) {
        if (!folder->parent() || m_model->IsRoot(folder->parent()))
            continue; // the top folder stays, without a word
        // A folder holding only channels can go. A folder with sub-folders is refused, with one
        // message for each.
        bool hasSubFolder = false;
        for (const TreeItem* child : folder->children())
            hasSubFolder = hasSubFolder || child->bean.nodeType == TREE_NODE_FOLDER;
        if (hasSubFolder) {
            showFailure(tr("The organization contains other organization(s) and cannot be deleted."));
            continue;
        }
        ids.push_back(folder->bean.IdValue());
    }
    if (ids.empty())
        return;
    // All accepted folders are deleted in one batch call.
    if (const int rc = CServiceManager::GetInstance()->BatchDeleteOrgInfo(ids))
        showError(rc);
}
