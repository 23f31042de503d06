#pragma once

#include <QTreeView>

class TaskTreeItem;

// The configuration task tree's view: keeps the items' expanded flags in step and offers a
// button at the right end of task rows.
class TaskTreeViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit TaskTreeViewEx(QWidget* parent = nullptr);

    TaskTreeItem* GetCurrentItem() const;
    // Over the rightmost 32 pixels of a task row.
    bool IsOnRowButton(const QPoint& pos) const;

public slots:
    void on_expanded(const QModelIndex& index);
    void on_collapsed(const QModelIndex& index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
