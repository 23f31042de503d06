/*
 * Shows the enabled sequences as a searchable tree and turns its buttons and double clicks into
 * the editor, a delete call, or the play_Patrol and delete_Patrol signals. ResetModel rebuilds the
 * whole tree at construction, on each sequence-change event and when the delay timer fires. Events
 * arrive through Update, are copied into m_pending and are handled through the queued
 * report_event, so the rebuild runs from the event loop. Binding overlays come from m_boundIds,
 * and the search text is reapplied after every rebuild.
 */
#include "live/patrol_panel.h"
#include "ui_patrol_panel.h"

#include "base/sys_log.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/search_edit.h"
#include "common/txt_err_code.h"
#include "live/patrol_dlg.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"

#include <QCursor>
#include <QTimer>
#include <QToolTip>

namespace {

// Quiet time before the rebuild that DelayResetModel schedules.
const int kDelayResetMs = 500;
// Button ids reported by the tree's hover signal.
const int kMenuButton = 0;
const int kPlayButton = 1;


} // namespace

PatrolPanel::PatrolPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PatrolPanel)
    , m_model(nullptr)
    , m_delayReset(new QTimer(this))
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->btnPatrolToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    ui->btnPatrolToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->btnAdd->setToolTip(tr("Add"));
    ui->btnEdit->setToolTip(tr("Edit"));
    ui->btnDel->setToolTip(tr("Delete"));
    ui->btnPatrolToSel->setToolTip(tr("Play on Screen"));
    ui->btnPatrolToAll->setToolTip(tr("Play on Wall"));
    // Both play buttons start hidden; ShowPatrolToSelButton reveals the first.
    ui->btnPatrolToSel->hide();
    ui->btnPatrolToAll->hide();

    connect(
        ui->treeView, &TreeViewEx::click_left_button, this, &PatrolPanel::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &PatrolPanel::OnDoubleClickItem);
    connect(
        ui->treeView, &TreeViewEx::mouse_over_button, this, &PatrolPanel::OnMouseOverTreeButton);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &PatrolPanel::on_Filter);
    // Queued, so OnEventReport runs later from the event loop rather than inside Update.
    connect(
        this, &PatrolPanel::report_event, this, &PatrolPanel::OnEventReport, Qt::QueuedConnection);
    connect(ui->btnAdd, &QPushButton::clicked, this, &PatrolPanel::OnAdd);
    connect(ui->btnEdit, &QPushButton::clicked, this, &PatrolPanel::OnEdit);
    connect(ui->btnDel, &QPushButton::clicked, this, &PatrolPanel::OnDelete);
    connect(ui->btnPatrolToSel, &QPushButton::clicked, this, &PatrolPanel::PatrolToSel);
    connect(ui->btnPatrolToAll, &QPushButton::clicked, this, &PatrolPanel::PatrolToAll);

    m_model = new TreeModel(ui->treeView, false, false, false, false, 0, nullptr);
    ui->treeView->setModel(m_model);
    ui->treeView->SetDragEnable(true, true, false);

    // One reload for a burst of binding changes.
    m_delayReset->setSingleShot(true);
    m_delayReset->setInterval(kDelayResetMs);
    connect(m_delayReset, &QTimer::timeout, this, &PatrolPanel::ResetModel);

    ResetModel();
    // Attached after the first rebuild, so events can only trigger later rebuilds.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_SEQUENCE);
}

PatrolPanel::~PatrolPanel()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_SEQUENCE);
    // The children outlive this destructor and may still report.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    disconnect(ui->treeView, nullptr, this, nullptr);
    delete m_model;
    delete ui;
}

void PatrolPanel::Update(CEventBean* event)
{
    // Only sequence-change events are queued; everything else is dropped here.
    if (!event || event->eventType != EVT_SEQUENCE_CHANGED)
        return;
    // The copy is what gets used later. m_pending records it so OnEventReport can tell whether the
    // copy is still pending.
    auto* copy = new CEventBean(*event);
    m_pending.Add(copy);
    emit report_event(copy);
}

void PatrolPanel::OnEventReport(CEventBean* event)
{
    // Anything that Take does not return is neither deleted nor acted on.
    if (!m_pending.Take(event))
        return;
    delete event;
    ResetModel();
}

// ---- the tree ----

void PatrolPanel::ResetModel()
{
    if (!m_model) {
        OMNILO_LOG(4, QStringLiteral("pModel is null"));
        return;
    }
    // The whole tree is rebuilt inside one begin/end pair. A failed query leaves it empty, and
    // disabled sequences are never listed.
    m_model->BeginUpdate(true);
    std::list<CPatrolBean> patrols;
    if (CServiceManager::GetInstance()->PatrolQueryElement(patrols, 1) == 0) {
        for (const CPatrolBean& patrol : patrols) {
            if (patrol.enable != 0)
                AddPatrolNode(patrol);
        }
    }
    m_model->EndUpdate(true, true);
    // The last search text is applied again to the rebuilt tree; an empty one is skipped.
    if (!m_filterText.isEmpty())
        m_model->Filter(m_filterText);
}

void PatrolPanel::AddPatrolNode(const CPatrolBean& patrol)
{
    TreeItem tmpl(nullptr);
    CTreeItemBean bean;
    bean.id = QVariant(int(patrol.id));
    bean.name = QString::fromUtf8(patrol.name.c_str());
    bean.nodeType = TREE_NODE_SEQUENCE;
    tmpl.SetBean(bean); // the pinyin of the name orders and filters the tree
    tmpl.icon = QStringLiteral(":/pic/tree_node/patrol_res.png");
    // A bound id gets the binding overlay; a change in m_boundIds shows only after the next
    // rebuild.
    if (m_boundIds.contains(int(patrol.id)))
        tmpl.overlays << QStringLiteral(":/pic/status/res_bind.png");
    m_model->AddItem(&tmpl, nullptr);
}

void PatrolPanel::on_Filter(const QString& text)
{
    m_filterText = text;
    m_model->Filter(text);
}

void PatrolPanel::ClearFilter()
{
    ui->oSearchEdit->ClearKeywords();
    ui->treeView->reset();
    ui->treeView->expandAll();
}

void PatrolPanel::SetToolFrameVisible(bool visible)
{
    ui->frame->setVisible(visible);
}

void PatrolPanel::ShowPatrolToSelButton()
{
    ui->btnPatrolToSel->show();
}

void PatrolPanel::SelectPatrol(int id)
{
    m_model->SelectItem(QVariant(id), TREE_NODE_SEQUENCE);
    // Scrolls to wherever the model left the current index after selecting.
    ui->treeView->scrollTo(ui->treeView->currentIndex());
}

void PatrolPanel::OnSetSelectPatrol(int id)
{
    // Rebuilds first so a just-added sequence can be found. Unlike SelectPatrol, it does not
    // scroll.
    ResetModel();
    m_model->SelectItem(QVariant(id), TREE_NODE_SEQUENCE);
}

void PatrolPanel::AddBindPatrol(int id)
{
    // A list, not a set: an id bound twice needs two RemoveBindPatrol calls before its overlay
    // goes away.
    m_boundIds.append(id);
}

void PatrolPanel::RemoveBindPatrol(int id)
{
    m_boundIds.removeOne(id);
}

void PatrolPanel::DelayResetModel()
{
    // Restarting the single-shot timer means calls less than 500 ms apart produce one rebuild, 500
    // ms after the last call.
    m_delayReset->start();
}

bool PatrolPanel::GetSelPatrolId(COMMON_ID& id, bool tip)
{
    const QVariant current = m_model->GetCurrentId();
    // The model returns -1 when nothing is current; tip only decides whether the prompt shows.
    if (current == QVariant(-1)) {
        if (tip)
            PopInfo::Show(1, tr("Please select one sequence resource."));
        return false;
    }
    id = current.toLongLong();
    return true;
}

// ---- actions ----

void PatrolPanel::OnAdd()
{
    PatrolDlg dlg(nullptr, this);
    dlg.exec();
}

void PatrolPanel::OnEdit()
{
    TreeItem* item = ui->treeView->GetCurrentItem();
    if (!item) {
        PopInfo::Show(0, tr("Please select one item."));
        return;
    }
    CPatrolBean patrol;
    // The editor gets a fresh copy from the service rather than the tree node; a failed fetch
    // opens nothing.
    if (CServiceManager::GetInstance()->PatrolGetElement(item->bean.IdValue(), patrol) != 0)
        return;
    PatrolDlg dlg(&patrol, this);
    dlg.exec();
}

void PatrolPanel::OnDelete()
{
    TreeItem* item = ui->treeView->GetCurrentItem();
    if (!item) {
        PopInfo::Show(0, tr("Please select one item."));
        return;
    }
    const int id = int(item->bean.IdValue());
    // Any answer other than 1 cancels.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    // A one-entry batch. Both the call's return code and the entry's m_nResult must be 0 before
    // delete_Patrol is sent.
    std::list<CBatchTaskResult> items{{id, 0}};
    const int rc = CServiceManager::GetInstance()->PatrolDelElements(items);
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    if (items.front().m_nResult != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(items.front().m_nResult));
        return;
    }
    emit delete_Patrol(id);
}

void PatrolPanel::OnDoubleClickItem(QModelIndex& index)
{
    const TreeItem* item = index.isValid() ? m_model->ItemOf(index) : nullptr;
    if (!item)
        return;
    const int id = int(item->bean.IdValue());
    if (id >= 0)
        emit play_Patrol(id);
}

void PatrolPanel::OnMouseOverTreeButton(int buttonId)
{
    // Other button ids show no tooltip.
    if (buttonId == kPlayButton)
        QToolTip::showText(QCursor::pos(), tr("Play"));
    else if (buttonId == kMenuButton)
        QToolTip::showText(QCursor::pos(), tr("Menu"));
}

// Sequence nodes carry no buttons.
void PatrolPanel::on_pushTreeItemButton(long, QModelIndex&) {}
