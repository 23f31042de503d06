/*
 * Presents a tree of batch tasks and their device rows to a QTreeView as one column, under an
 * invisible root item whose children are the tasks. Each index carries its TaskTreeItem as the
 * internal pointer, and itemOf maps an invalid index back to the root. The model creates the
 * view's delegate and takes it off the view before deleting it. Tasks are added at the top with
 * copies of their device rows. Filtering and hiding act on the view's rows, not on the items.
 */
#include "download/task_tree_model.h"

#include "download/upgrade_delegate.h"

#include <QTreeView>

TaskTreeModel::TaskTreeModel(QTreeView* view, QObject* parent)
    : QAbstractItemModel(parent)
    , m_view(view)
    , m_root(new TaskTreeItem)
    , m_delegate(new UpgradeDelegate(view, nullptr))
{
    if (m_view)
        m_view->setItemDelegate(m_delegate);
}

TaskTreeModel::~TaskTreeModel()
{
    // Detaching first keeps the view from holding a pointer to the deleted delegate; a delegate
    // set by something else is left in place.
    if (m_view && m_view->itemDelegate() == m_delegate)
        m_view->setItemDelegate(nullptr);
    delete m_delegate;
    delete m_root;
}

TaskTreeItem* TaskTreeModel::itemOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TaskTreeItem*>(index.internalPointer()) : m_root;
}

QModelIndex TaskTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TaskTreeItem* child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TaskTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    TaskTreeItem* up = itemOf(index)->parent;
    // Tasks sit directly under the root, so their parent is the invalid index.
    if (!up || up == m_root)
        return QModelIndex();
    return createIndex(up->row(), 0, up);
}

int TaskTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemOf(parent)->childCount();
}

int TaskTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TaskTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const TaskTreeItem* item = itemOf(index);
    // The display text puts the name on one line and the device type and address on a second;
    // Filter matches against this text.
    return QString(item->name + QStringLiteral("\nDevType:") + item->devType
                   + QStringLiteral(" Address:") + item->address);
}

Qt::ItemFlags TaskTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool TaskTreeModel::setData(const QModelIndex&, const QVariant&, int)
{
    return true;
}

bool TaskTreeModel::insertRows(int, int, const QModelIndex&)
{
    return true;
}

bool TaskTreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Only rows under a task can be removed here; top-level tasks are removed by Clear.
    if (count <= 0 || !parent.isValid())
        return false;
    TaskTreeItem* up = itemOf(parent);
    if (row < 0 || row + count > up->childCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    // The same row index is removed each time because the later children shift up into it.
    for (int i = 0; i < count; ++i)
        up->removeChild(up->child(row));
    endRemoveRows();
    return true;
}

TaskTreeItem* TaskTreeModel::AddTask(int taskId, const QList<TaskTreeItem>& items, int groupKind)
{
    // New tasks are prepended, so the newest shows first. The copied device rows get this task as
    // parent, start collapsed and have groupKind reset to 0.
    auto* task = new TaskTreeItem(m_root);
    task->taskId = taskId;
    task->groupKind = groupKind;
    m_root->prependChild(task);
    for (const TaskTreeItem& entry : items) {
        auto* child = new TaskTreeItem(entry);
        child->parent = task;
        child->expanded = false;
        child->groupKind = 0;
        task->appendChild(child);
    }
    return task;
}

QModelIndex TaskTreeModel::findIn(const QModelIndex& parent, int taskId) const
{
    // Searches depth first and returns the first item with the task id, checking a task before its
    // own device rows.
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex at = index(row, 0, parent);
        if (itemOf(at)->taskId == taskId)
            return at;
        const QModelIndex below = findIn(at, taskId);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

QModelIndex TaskTreeModel::FindIndex(const TaskTreeItem* item) const
{
    // Matching is by task id, not by pointer.
    return item ? findIn(QModelIndex(), item->taskId) : QModelIndex();
}

void TaskTreeModel::HideEmptyTasks()
{
    if (!m_view)
        return;
    for (int row = 0; row < m_root->childCount(); ++row)
        m_view->setRowHidden(row, QModelIndex(), !m_root->child(row)->hasChildren());
}

bool TaskTreeModel::filterChildren(const QModelIndex& parent, const QString& text)
{
    bool anyShown = false;
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex at = index(row, 0, parent);
        const bool childShown = filterChildren(at, text);
        // A row stays visible when its text contains the filter, case-sensitively, or when any row
        // below it does; an empty filter shows every row.
        const bool shown = childShown || data(at, Qt::DisplayRole).toString().contains(text);
        if (m_view)
            m_view->setRowHidden(row, parent, !shown);
        anyShown = anyShown || shown;
    }
    return anyShown;
}

void TaskTreeModel::Filter(const QString& text)
{
    filterChildren(QModelIndex(), text);
}

void TaskTreeModel::Clear()
{
    const int count = m_root->childCount();
    if (count == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, count - 1);
    qDeleteAll(m_root->children);
    m_root->children.clear();
    endRemoveRows();
}

void TaskTreeModel::Reset()
{
    beginResetModel();
    endResetModel();
}

void TaskTreeModel::SortByName(TaskTreeItem* item)
{
    TaskTreeItem* top = item ? item : m_root;
    for (TaskTreeItem* child : qAsConst(top->children))
        SortByName(child);
    QList<TaskTreeItem*>& list = top->children;
    // Children are sorted after their own children, by a bubble sort that swaps only strictly
    // greater names, so names equal when case is ignored keep their order.
    for (int pass = 0; pass < list.size(); ++pass) {
        for (int i = 0; i + 1 < list.size() - pass; ++i) {
            if (QString::compare(list[i]->name, list[i + 1]->name, Qt::CaseInsensitive) > 0)
                list.swapItemsAt(i, i + 1);
        }
    }
}

void TaskTreeModel::GetAllItems(TaskTreeItem* item, QList<TaskTreeItem*>& out) const
{
    const TaskTreeItem* top = item ? item : m_root;
    // Pre-order: each node comes before its descendants.
    for (TaskTreeItem* child : top->children) {
        out.append(child);
        GetAllItems(child, out);
    }
}

bool TaskTreeModel::IsTopLevel(const TaskTreeItem* item) const
{
    return item && item->parent == m_root;
}

TaskTreeModel::Summary TaskTreeModel::Summarize(const TaskTreeItem& task)
{
    Summary s;
    const int count = task.childCount();
    if (count == 0)
        return s;
    int sum = 0;
    for (const TaskTreeItem* child : task.children)
        sum += child->progress;
    // Integer average: progress values of 100, 50 and 0 give 50.
    s.average = sum / count;
    for (const TaskTreeItem* child : task.children) {
        if (child->result == 1) {
            s.unfinished = true;
            break;
        }
        if (child->result == 0)
            ++s.succeeded;
    }
    // Failed counts every child not counted as succeeded. Results 0, 1, 0 give succeeded 1,
    // unfinished true and failed 2, because counting stops at the first unfinished child.
    s.failed = count - s.succeeded;
    return s;
}

QString TaskTreeModel::TaskTitle(const TaskTreeItem& task, bool* known)
{
    QString prefix;
    bool titled = true;
    switch (task.groupKind) {
    case 2: prefix = tr("Recording Schedule Configuration("); break;
    case 3: prefix = tr("Alarm Configuration("); break;
    case 0:
    // Kinds 0 and 1 are known but have no prefix, so four rows give only the count followed by "
    // Items)".
    case 1: break;
    default: titled = false; break;
    }
    if (known)
        *known = titled;
    if (!titled)
        return QString();
    return prefix + QString::number(task.childCount()) + tr(" Items)");
}

QString TaskTreeModel::SummaryText(const Summary& summary)
{
    return QString::number(summary.succeeded) + tr(" succeeded, ")
           + QString::number(summary.failed) + tr(" failed.");
}
