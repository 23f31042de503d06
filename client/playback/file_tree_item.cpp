/*
 * Keeps parent and child links in step: appending or prepending sets the child's parent, and
 * destroying a node deletes its remaining children recursively.
 */
#include "playback/file_tree_item.h"

FileTreeItem::FileTreeItem(FileTreeItem* parent)
    : m_parent(parent)
{
}

FileTreeItem::~FileTreeItem()
{
    qDeleteAll(m_children);
}

void FileTreeItem::AppendChild(FileTreeItem* child)
{
    child->m_parent = this;
    m_children.append(child);
}

void FileTreeItem::PrependChild(FileTreeItem* child)
{
    child->m_parent = this;
    m_children.prepend(child);
}

void FileTreeItem::RemoveChild(FileTreeItem* child)
{
    // A pointer that is not among the children is neither removed nor deleted.
    if (m_children.removeOne(child))
        delete child;
}

int FileTreeItem::row() const
{
    return m_parent ? m_parent->m_children.indexOf(const_cast<FileTreeItem*>(this)) : 0;
}
