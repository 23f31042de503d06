#pragma once

#include <QList>
#include <QString>

// A row of the configuration task tree: a batch task (top level) or one of its devices.
// Copies carry the fields only: children stay with the item that owns them.
class TaskTreeItem
{
public:
    explicit TaskTreeItem(TaskTreeItem* parent = nullptr);
    TaskTreeItem(const TaskTreeItem& other);
    TaskTreeItem& operator=(const TaskTreeItem& other);
    ~TaskTreeItem(); // deletes the children, depth first

    void appendChild(TaskTreeItem* child);
    void prependChild(TaskTreeItem* child);
    // Takes the child out of the list and deletes it.
    void removeChild(TaskTreeItem* child);
    TaskTreeItem* child(int row) const;
    int childCount() const { return children.size(); }
    bool hasChildren() const { return !children.isEmpty(); }
    TaskTreeItem* parentItem() const { return parent; }
    // 0 without a parent, -1 when the parent does not hold it.
    int row() const;
    void setExpanded(bool on) { expanded = on; }

    TaskTreeItem* parent = nullptr;    // not owned
    QList<TaskTreeItem*> children;     // owned
    int taskType = 0;                  // 0 an upgrade row (versions shown), 2 a recording schedule
    int taskId = 0;
    QString name;
    QString devType;
    QString address;
    int progress = 0;
    QString statusText;
    int result = 0;                    // 1 not finished, 0 succeeded, other failed
    qint64 devId = 0;
    QString curVersion;
    QString newVersion;
    bool expanded = false;
    int groupKind = 0;                 // 2 recording schedules, 3 alarm configuration

private:
    void copyFields(const TaskTreeItem& other);
};
