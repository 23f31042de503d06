#pragma once

#include "download/task_tree_item.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <QTreeView>
class UpgradeDelegate;

// The configuration task tree: one row per batch task, newest first, one child per device.
class TaskTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    TaskTreeModel(QTreeView* view, QObject* parent);
    ~TaskTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent) override;
    // Device rows only; the top level is never removed this way.
    bool removeRows(int row, int count, const QModelIndex& parent) override;

    // Adds the task as the first row with a child per entry; sends no notification.
    TaskTreeItem* AddTask(int taskId, const QList<TaskTreeItem>& items, int groupKind);
    // The first row, depth first, with the item's task id.
    QModelIndex FindIndex(const TaskTreeItem* item) const;
    void HideEmptyTasks();
    void Filter(const QString& text);
    void Clear();
    // After rows were added or changed behind the views' back.
    void Reset();
    void SortByName(TaskTreeItem* item);
    void GetAllItems(TaskTreeItem* item, QList<TaskTreeItem*>& out) const;
    bool IsTopLevel(const TaskTreeItem* item) const;
    TaskTreeItem* root() const { return m_root; }

    // What a task row shows: the average progress of its devices, and, once none is
    // unfinished, how many succeeded and failed.
    struct Summary
    {
        int average = 0;
        bool unfinished = false;
        int succeeded = 0;
        int failed = 0;
    };
    static Summary Summarize(const TaskTreeItem& task);
    // "Recording Schedule Configuration(12 Items)"; empty for a kind without a title.
    static QString TaskTitle(const TaskTreeItem& task, bool* known = nullptr);
    static QString SummaryText(const Summary& summary);

private:
    TaskTreeItem* itemOf(const QModelIndex& index) const;
    QModelIndex findIn(const QModelIndex& parent, int taskId) const;
    bool filterChildren(const QModelIndex& parent, const QString& text);

    QPointer<QTreeView> m_view;   // not owned; may go first
    TaskTreeItem* m_root;         // owned
    UpgradeDelegate* m_delegate;  // owned
};
