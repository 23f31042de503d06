#pragma once

#include "playback/file_tree_item.h"

#include <QAbstractItemModel>

class FileTreeDelegate;
class QTreeView;

// Groups of recording files in columns, with checks that pass between a group and its
// visible files and the playing sign on the record being played.
class FileTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column { StartColumn, SpanColumn, TypeColumn, DownloadColumn, ColumnCount = 5 };

    FileTreeModel(QTreeView* view, QObject* parent);
    ~FileTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends a copy of the prepared row under parent (the root when null); no model signal.
    FileTreeItem* AddItem(const FileTreeItem& prepared, FileTreeItem* parent);
    template<class List> void AddEmptyItems(const List& list, FileTreeItem* parent)
    {
        for (int i = 0; i < int(list.size()); ++i)
            (parent ? parent : m_root)->AppendChild(new FileTreeItem);
    }
    void Clear();
    // Every descendant, each before its children; returns the number of direct children.
    int GetAllItems(FileTreeItem* from, QList<FileTreeItem*>& out) const;
    bool IsTopLevel(FileTreeItem* item) const;
    void HideEmptyGroups();
    void SetPlayingRecord(const CRecordBean& record) { m_playing = record; }

    bool IsAllChildrenChecked(const QModelIndex& index) const;
    bool SetCheckState(const QModelIndex& index, const QVariant& state, int role, bool notify);
    void UpdateParentCheck(const QModelIndex& index);
    QVariant GetItemText(FileTreeItem* item, int column) const;

    FileTreeItem* ItemOf(const QModelIndex& index) const;
    // hh:mm:ss of a span, the hours at least two digits.
    static QString SpanText(int seconds);

signals:
    void check_changed();

private:
    int reportedCheck(const QModelIndex& index) const;

    FileTreeItem* m_root;         // owned
    FileTreeDelegate* m_delegate; // owned
    QTreeView* m_view;            // not owned
    CRecordBean m_playing;
};
