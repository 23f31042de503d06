/*
 * Shows each video wall with its alarm-to-wall tasks and keeps the choice of at most one task a
 * wall in m_choice. Task events come in on the library's thread and are passed on through a queued
 * signal, so ReloadTree runs on the widget's thread. A reload reads walls and tasks, settles the
 * choice against them and redraws. Each press on a tree button either opens the task editor or
 * changes the choice, then reloads.
 */
#include "alarmplan/alarm_task_panel.h"
#include "ui_alarm_task_panel.h"

#include "alarmplan/alarm_config_wall_dlg.h"
#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include <QCoreApplication>
#include <QThread>

namespace {

const int kAddButton = 1;
const int kEditButton = 0;

} // namespace

AlarmTaskPanel::AlarmTaskPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmTaskPanel)
{
    ui->setupUi(this);
    m_model = new TreeModel(ui->treeView, false, false, false, true, 0, nullptr);
    ui->treeView->setModel(m_model);
    ui->treeView->SetDragEnable(false, false, false);
    connect(ui->treeView, &TreeViewEx::click_left_button, this,
            &AlarmTaskPanel::on_pushTreeItemButton);
    // Queued so the reload, which touches the model, runs on the widget's thread and not on the
    // library's thread that calls Update.
    connect(this, &AlarmTaskPanel::update_signal, this, &AlarmTaskPanel::OnUpdate,
            Qt::QueuedConnection);
    Svc()->AttachServiceEvent(this, EVT_GROUP_ALARM_PLAN);
}

AlarmTaskPanel::~AlarmTaskPanel()
{
    // Detaching first stops the library from calling Update on a panel that is being torn down.
    Svc()->DetachServiceEvent(this, EVT_GROUP_ALARM_PLAN);
    delete m_model;
    delete ui;
}

void AlarmTaskPanel::Update(CEventBean* event)
{
    // Other alarm-plan events are ignored; only task changes rebuild the tree.
    if (event && event->eventType == EVT_ALARM_TASK_CHANGED)
        emit update_signal();
}

void AlarmTaskPanel::OnUpdate()
{
    ReloadTree();
}

void AlarmTaskPanel::SetCheckedTasks(const QList<qint64>& taskIds)
{
    m_choice.Clear();
    std::list<CVideoWallSceneInfo> tasks;
    if (const int rc = Svc()->AlarmGetAllTasks(tasks)) {
        // An empty choice would save the plan without the source's wall actions.
        m_choice.Keep(taskIds);
        PopInfo::Show(0, tr("The alarm-to-wall tasks could not be read: %1")
                             .arg(TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    m_choice.Set(taskIds, tasks);
}

void AlarmTaskPanel::GetCheckedTasks(QList<qint64>& taskIds) const
{
    taskIds = m_choice.Tasks();
}

void AlarmTaskPanel::ReloadTree()
{
    m_model->BeginUpdate(false);
    std::list<CVideoWallInfo> walls;
    std::list<CVideoWallSceneInfo> tasks;
    // Both reads must succeed before any node is added; if either fails, no wall or task node is
    // added.
    if (Svc()->VideoWallGetList(walls) == 0 && Svc()->AlarmGetAllTasks(tasks) == 0) {
        // Ids kept while the tasks could not be read go under their walls now; a task
        // deleted since it was chosen must not be saved into the plan.
        m_choice.Place(tasks);
        m_choice.Prune(tasks);
        TreeItem node(nullptr);
        for (const CVideoWallInfo& wall : walls) {
            CTreeItemBean bean;
            // Wall and task ids are stored narrowed to int in the tree's bean, and a button press
            // reads them back from there.
            bean.id = static_cast<int>(wall.wallId);
            bean.name = QString::fromUtf8(wall.name.c_str());
            bean.nodeType = TREE_NODE_ANY;
            node.SetBean(bean);
            node.icon = QStringLiteral(":/pic/tree/wall.png");
            node.SetButtons({TreeItemButton{kAddButton, QStringLiteral(":/pic/tree/add_normal.png")}});
            node.SetHoverIcons({QStringLiteral(":/pic/tree/add_active.png")});
            TreeItem* wallNode = m_model->AddItem(&node, nullptr);
            // Every task is scanned for every wall, so a task whose wall is not listed never
            // shows.
            for (const CVideoWallSceneInfo& task : tasks) {
                if (task.wallId != wall.wallId)
                    continue;
                CTreeItemBean taskBean;
                taskBean.id = static_cast<int>(task.sceneId);
                taskBean.name = QString::fromUtf8(task.name.c_str());
                taskBean.nodeType = TREE_NODE_WALL_TASK;
                node.SetBean(taskBean);
                // The radio box is drawn from m_choice, which is why each press ends in a reload.
                node.icon = m_choice.IsChosen(wall.wallId, task.sceneId)
                                ? QStringLiteral(":/pic/widget/radiobox_checked.png")
                                : QStringLiteral(":/pic/widget/radiobox.png");
                node.SetButtons(
                    {TreeItemButton{kEditButton, QStringLiteral(":/pic/button/edit_normal.png")}});
                node.SetHoverIcons({QStringLiteral(":/pic/button/edit_active.png")});
                m_model->AddItem(&node, wallNode);
            }
        }
    }
    m_model->EndUpdate(true, false);
}

void AlarmTaskPanel::OpenEditor(qint64 taskId, qint64 wallId)
{
    AlarmConfigWallDlg editor(taskId, wallId, this);
    // Only a saved task returns Accepted, so cancelling leaves the tree as it is.
    if (editor.exec() == QDialog::Accepted)
        ReloadTree();
}

void AlarmTaskPanel::on_pushTreeItemButton(long button, QModelIndex& index)
{
    const TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    // On a wall node the id is the wall id; on a task node it is the task id.
    const qint64 id = item->bean.id.toInt();
    if (button == kAddButton) {
        OpenEditor(-1, id);
        return;
    }
    if (button == kEditButton) {
        OpenEditor(id, -1);
        return;
    }
    // Any other press on a task node chooses that task for its parent wall; a press anywhere else
    // only redraws.
    if (item->bean.nodeType == TREE_NODE_WALL_TASK) {
        const TreeItem* wallNode = item->parent();
        // A task node with no parent, or whose parent is the root, has no wall to be chosen for,
        // so the press is logged and dropped.
        if (!wallNode || m_model->IsRoot(wallNode)) {
            Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                          "code/UI/alarmtask_panel", 111, QStringLiteral("pWallItem is null"));
            return;
        }
        m_choice.Press(wallNode->bean.id.toInt(), id);
    }
    ReloadTree();
}
