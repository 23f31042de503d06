#pragma once

#include "playback/c_file_item_bean.h"
#include "tree/tree_item_button.h"

#include <QList>
#include <QStringList>

// A node of the record file tree; it owns its children.
class FileTreeItem
{
public:
    explicit FileTreeItem(FileTreeItem* parent = nullptr);
    ~FileTreeItem();
    FileTreeItem(const FileTreeItem&) = delete;
    FileTreeItem& operator=(const FileTreeItem&) = delete;

    void AppendChild(FileTreeItem* child);
    void PrependChild(FileTreeItem* child);
    // Takes the child out of the children and deletes it.
    void RemoveChild(FileTreeItem* child);
    FileTreeItem* child(int row) const { return m_children.value(row, nullptr); }
    int childCount() const { return m_children.size(); }
    FileTreeItem* parent() const { return m_parent; }
    // Position among the parent's children: 0 without parent, -1 when not found.
    int row() const;
    bool hasChildren() const { return !m_children.isEmpty(); }
    void SetExpanded(bool expanded) { m_expanded = expanded; }
    bool IsExpanded() const { return m_expanded; }
    void SetHoverButton(int button) { m_hoverButton = button; }
    int HoverButton() const { return m_hoverButton; }

    CFileItemBean bean;
    bool checked = false;
    QList<TreeItemButton> buttons;
    QStringList hoverIcons;

private:
    FileTreeItem* m_parent; // not owned
    QList<FileTreeItem*> m_children; // owned
    bool m_expanded = false;
    int m_hoverButton = -1;
};
