/*
 * Keeps one node of a task tree. Each node owns its children through raw pointers and deletes them
 * when it is destroyed, while copying and assignment carry the fields, parent pointer included,
 * but not the children.
 */
#include "download/task_tree_item.h"

TaskTreeItem::TaskTreeItem(TaskTreeItem* parentItem)
    : parent(parentItem)
{
}

TaskTreeItem::TaskTreeItem(const TaskTreeItem& other)
{
    copyFields(other);
}

TaskTreeItem& TaskTreeItem::operator=(const TaskTreeItem& other)
{
    if (this != &other)
        copyFields(other);
    return *this;
}

TaskTreeItem::~TaskTreeItem()
{
    qDeleteAll(children);
}

void TaskTreeItem::copyFields(const TaskTreeItem& other)
{
    parent = other.parent;
    taskType = other.taskType;
    taskId = other.taskId;
    name = other.name;
    devType = other.devType;
    address = other.address;
    progress = other.progress;
    statusText = other.statusText;
    result = other.result;
    devId = other.devId;
    curVersion = other.curVersion;
    newVersion = other.newVersion;
    expanded = other.expanded;
    groupKind = other.groupKind;
}

void TaskTreeItem::appendChild(TaskTreeItem* child)
{
    children.append(child);
}

void TaskTreeItem::prependChild(TaskTreeItem* child)
{
    children.prepend(child);
}

void TaskTreeItem::removeChild(TaskTreeItem* child)
{
    // Only a child actually found in the list is deleted.
    if (children.removeOne(child))
        delete child;
}

TaskTreeItem* TaskTreeItem::child(int row) const
{
    return row >= 0 && row < children.size() ? children.at(row) : nullptr;
}

int TaskTreeItem::row() const
{
    if (!parent)
        return 0;
    // The position is looked up in the parent's list on each call, so it follows inserts and
    // removals.
    return parent->children.indexOf(const_cast<TaskTreeItem*>(this));
}
