#pragma once

#include <QTreeView>

class FileTreeItem;

// The view of the record file tree: keeps the rows' expanded flags and offers "Download"
// over the fourth column of downloadable rows.
class FileTreeViewEx : public QTreeView
{
    Q_OBJECT

public:
    static constexpr int kDownloadColumn = 3;

    explicit FileTreeViewEx(QWidget* parent = nullptr);

    FileTreeItem* GetCurrentItem() const;

public slots:
    void on_collapsed(QModelIndex index);
    void on_expanded(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    FileTreeItem* itemOf(const QModelIndex& index) const;
};
