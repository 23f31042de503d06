/*
 * Drives the saved-views tree. BuildTree fills a TreeModel with group and view nodes made by
 * ViewRules from the service's view list, and the node buttons, double clicks and tool buttons
 * play, sequence, add, edit, rename or delete views through the service. The service's
 * view-changed event arrives in Update, is copied, recorded in m_pending and queued to
 * OnEventReport, which rebuilds the tree. m_canEdit gates each editing path, and m_playback drops
 * the default group and all node buttons.
 */
#include "live/view_panel.h"
#include "ui_view_panel.h"

#include "base/sys_log.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/search_edit.h"
#include "common/txt_err_code.h"
#include "common/group_info.h"
#include "live/multi_seq_edit_dlg.h"
#include "live/view_config_dlg.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolTip>

namespace {
// The ids of the default and custom group nodes, which the click handlers test before treating a
// node id as a view.
const qint64 kViewPanelDefaultGroup = -1;
const qint64 kViewPanelCustomGroup = -2;
} // namespace

ViewPanel::ViewPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ViewPanel)
    , m_model(nullptr)
    , m_rename(nullptr)
    , m_delete(nullptr)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->btnAdd->setToolTip(tr("Add"));
    ui->btnEdit->setToolTip(tr("Edit"));
    ui->btnDel->setToolTip(tr("Delete"));

    connect(ui->treeView, &TreeViewEx::click_left_button, this, &ViewPanel::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &ViewPanel::OnMouseOverTreeButton);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &ViewPanel::OnPlayView);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &ViewPanel::on_Filter);
    // Queued so that OnEventReport runs in this widget's thread even when Update emits from the
    // service's thread.
    connect(this, &ViewPanel::report_event, this, &ViewPanel::OnEventReport, Qt::QueuedConnection);

    m_model = new TreeModel(ui->treeView, false, false, false, false, 0, nullptr);
    ui->treeView->setModel(m_model);
    // Created without a parent and deleted in the destructor; the context menu only borrows them.
    m_rename = new QAction(tr("Rename"), nullptr);
    m_delete = new QAction(tr("Delete"), nullptr);
    connect(m_rename, &QAction::triggered, this, &ViewPanel::OnEdit);
    connect(m_delete, &QAction::triggered, this, &ViewPanel::OnDelete);

    // Starts in the live form; SetPlaybackMode changes this before a later InitTree.
    m_playback = 0;
    BuildTree();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_VIEW);
}

ViewPanel::~ViewPanel()
{
    // Detached first so that no further Update arrives while the members are being torn down.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_VIEW);
    // The children outlive this destructor and may still report.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    disconnect(ui->treeView, nullptr, this, nullptr);
    delete m_rename;
    delete m_delete;
    delete m_model;
    delete ui;
}

void ViewPanel::Update(CEventBean* event)
{
    if (!event || event->eventType != EVT_VIEW_CHANGED)
        return;
    // The caller's event is not kept. A heap copy travels through the queued signal, and m_pending
    // records it so that OnEventReport can recognise it.
    auto* copy = new CEventBean(*event);
    m_pending.Add(copy);
    emit report_event(copy);
}

void ViewPanel::OnEventReport(CEventBean* event)
{
    // Only a copy that m_pending still holds is deleted and triggers a rebuild; any other pointer
    // is left alone.
    if (!m_pending.Take(event))
        return;
    delete event;
    InitTree();
}

// ---- the tree ----

void ViewPanel::InitTree()
{
    // In the playback form, the tool row is hidden on every rebuild.
    if (m_playback)
        ui->frame->hide();
    BuildTree();
}

TreeItem* ViewPanel::AddNode(const ViewRules::PanelNode& node, TreeItem* parent)
{
    TreeItem tmpl(nullptr);
    CTreeItemBean bean;
    // The node's id travels in the bean as a qlonglong QVariant, which IdValue reads back in the
    // click handlers.
    bean.id = QVariant(qlonglong(node.id));
    bean.name = node.text;
    tmpl.SetBean(bean); // the pinyin of the text filters the tree
    tmpl.icon = node.icon;
    tmpl.SetButtons(node.buttons);
    tmpl.SetHoverIcons(node.hoverIcons);
    return m_model->AddItem(&tmpl, parent);
}

void ViewPanel::BuildTree()
{
    const bool playback = m_playback != 0;
    m_model->BeginUpdate(true);
    // In the playback form no default group is made, so defaults stays null. ViewNodeOf rejects
    // built-in views there, so nothing is ever added under it.
    TreeItem* defaults = playback
                             ? nullptr
                             : AddNode(ViewRules::GroupNodeOf(kViewPanelDefaultGroup, false, m_canEdit),
                                       nullptr);
    TreeItem* custom = AddNode(ViewRules::GroupNodeOf(kViewPanelCustomGroup, playback, m_canEdit), nullptr);
    std::list<CViewBean> views;
    // A nonzero result leaves the tree with only its group nodes.
    if (CServiceManager::GetInstance()->ViewQueryElement(views, 1) == 0) {
        for (const CViewBean& view : views) {
            ViewRules::PanelNode node;
            // The view matching m_curView gets the selected icon; views that ViewNodeOf does not
            // list are skipped.
            if (!ViewRules::ViewNodeOf(view, playback, m_canEdit, view.id == m_curView.id, node))
                continue;
            // Built-in views (parentId -1) go under the default group and all others under the
            // custom group.
            AddNode(node, node.parentId == kViewPanelDefaultGroup ? defaults : custom);
        }
    }
    m_model->EndUpdate(false, true);
    // Reapplied so that a rebuild keeps the search the user typed.
    if (!m_keyword.isEmpty())
        m_model->Filter(m_keyword);
}

void ViewPanel::ShowToolFrame(bool visible)
{
    ui->frame->setVisible(visible);
    // Only a change of right rebuilds the tree, because the node buttons depend on m_canEdit; the
    // frame's visibility is set either way.
    if (m_canEdit == visible)
        return;
    m_canEdit = visible;
    m_rename->setEnabled(visible);
    m_delete->setEnabled(visible);
    BuildTree();
}

void ViewPanel::ResetTree()
{
    ui->oSearchEdit->ClearKeywords();
    ui->treeView->reset();
    ui->treeView->expandAll();
}

qint64 ViewPanel::GetSelViewId() const
{
    const TreeItem* item = m_model->GetCurrentItem();
    return item ? qint64(item->bean.IdValue()) : -1;
}

void ViewPanel::setCurView(CViewBean view)
{
    m_curView = view;
    // Rebuilds so that the current-view icon moves to the new view.
    InitTree();
}

void ViewPanel::on_Filter(QString keyword)
{
    m_keyword = keyword;
    m_model->Filter(keyword);
}

// ---- playing ----

void ViewPanel::PlayRecord(CViewBean& view)
{
    setCurView(view);
    emit play_view(view);
}

void ViewPanel::OnPlayView(QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        OMNILO_LOG(3, QStringLiteral("Invalid index"));
        return;
    }
    const TreeItem* item = m_model->ItemOf(index);
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return;
    }
    CViewBean view;
    // Nothing plays when the service cannot fetch the node's view.
    if (CServiceManager::GetInstance()->ViewGetElement(item->bean.IdValue(), view) != 0)
        return;
    PlayRecord(view);
}

void ViewPanel::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    const TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    const qint64 id = item->bean.IdValue();
    // The default group has no buttons. The custom group's buttons are handled just below and
    // never reach the view lookup.
    if (id == kViewPanelDefaultGroup)
        return;
    if (id == kViewPanelCustomGroup) {
        if (buttonId == ViewRules::kAddButton && m_canEdit) {
            ViewConfigDlg dlg(nullptr, this);
            dlg.exec();
        } else if (buttonId == ViewRules::kSeqButton) {
            // Every view of the group, also those the keyword hides.
            QList<qint64> ids;
            for (const TreeItem* child : item->children())
                ids.append(child->bean.IdValue());
            MultiSeqEditDlg dlg(nullptr);
            // Only an accepted dialog (result 1) starts the sequence, using the interval it
            // returned.
            if (dlg.exec() == 1)
                emit seq_display_custom_views(ids, dlg.GetInterval());
        }
        return;
    }
    if (buttonId == ViewRules::kMenuButton) {
        // Editing needs the right. The menu shares the panel's Rename and Delete actions, which
        // act on the current node.
        if (!m_canEdit)
            return;
        QMenu menu;
        menu.addAction(m_rename);
        menu.addAction(m_delete);
        menu.exec(QCursor::pos());
        return;
    }
    CViewBean view;
    if (CServiceManager::GetInstance()->ViewGetElement(id, view) != 0)
        return;
    if (buttonId == ViewRules::kPlayButton) {
        PlayRecord(view);
    } else if (buttonId == ViewRules::kSeqButton && view.kind == 0) {
        MultiSeqEditDlg dlg(nullptr);
        if (dlg.exec() != 1)
            return;
        emit seq_display_default_view(view, dlg.GetInterval());
        // Marks the sequenced view current after the signal, which rebuilds the tree.
        setCurView(view);
    }
}

void ViewPanel::OnMouseOverTreeButton(int buttonId)
{
    const QString tip = ViewRules::ButtonToolTip(buttonId);
    // An unknown button yields an empty tip, and nothing is shown.
    if (!tip.isEmpty())
        QToolTip::showText(QCursor::pos(), tip);
}

void ViewPanel::on_treeView_clicked(QModelIndex)
{
    const TreeItem* item = m_model->GetCurrentItem();
    // Clicks on the default group emit nothing; the custom group and every view node do.
    if (item && item->bean.IdValue() != kViewPanelDefaultGroup)
        emit selview_changed();
}

// ---- editing ----

TreeItem* ViewPanel::EditableCurrent()
{
    TreeItem* item = m_model->GetCurrentItem();
    if (!item) {
        PopInfo::Show(0, tr("Please select one item."));
        return nullptr;
    }
    // A node whose parent is the root is a group, and it is refused without a message.
    if (m_model->IsRoot(item->parent()))
        return nullptr;
    // Views under the default group are the built-in splits and stay read-only.
    if (item->parent()->bean.IdValue() == kViewPanelDefaultGroup) {
        PopInfo::Show(0, tr("Cannot edit or delete a default view."));
        return nullptr;
    }
    return item;
}

void ViewPanel::on_btnAdd_clicked()
{
    if (!m_canEdit)
        return;
    ViewConfigDlg dlg(nullptr, this);
    dlg.exec();
}

void ViewPanel::on_btnEdit_clicked()
{
    if (!m_canEdit)
        return;
    const TreeItem* item = EditableCurrent();
    if (!item)
        return;
    CViewBean view;
    // A nonzero code is shown as its error text, and the dialog does not open.
    if (const int rc = CServiceManager::GetInstance()->ViewGetElement(item->bean.IdValue(), view)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Given the fetched view, the dialog edits it; the add path passes null instead.
    ViewConfigDlg dlg(&view, this);
    dlg.exec();
}

void ViewPanel::on_btnDel_clicked()
{
    OnDelete();
}

void ViewPanel::OnEdit()
{
    const TreeItem* item = m_model->GetCurrentItem();
    if (!m_canEdit || !item)
        return;
    GroupInfo dlg(this);
    dlg.setWindowTitle(tr("Edit View Name"));
    dlg.setGroupName(item->bean.name);
    // Only an accepted dialog proceeds. The record is fetched fresh, so only its name changes.
    if (dlg.exec() != 1)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    CViewBean view;
    if (svc->ViewGetElement(item->bean.IdValue(), view) != 0)
        return;
    // Stored as UTF-8, the same encoding that ViewNodeOf reads back with fromUtf8.
    view.name = dlg.getGroupName().toUtf8().toStdString();
    if (const int rc = svc->ViewModifyElement(view))
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    else
        PopInfo::Show(1, tr("View modified successfully."));
}

void ViewPanel::OnDelete()
{
    if (!m_canEdit)
        return;
    const TreeItem* item = EditableCurrent();
    if (!item)
        return;
    const qint64 id = item->bean.IdValue();
    // Asked only after the checks, so a refused node never shows the question.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    // A batch of one. The call's own return code reports a failed request, while the entry's
    // m_nResult reports the failure of this particular view.
    std::list<CBatchTaskResult> items{{id, 0}};
    if (const int rc = CServiceManager::GetInstance()->ViewDelElements(items)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    if (items.front().m_nResult != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(items.front().m_nResult));
        return;
    }
    // Listeners learn the id only after both checks pass.
    emit delete_view(id);
}
