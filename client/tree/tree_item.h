#pragma once

#include "tree/c_tree_item_bean.h"
#include "tree/tree_item_button.h"
#include "tree/tree_item_pool.h"

#include <QList>
#include <QModelIndex>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

// One node of a resource tree. Owned by its parent; the root by its TreeModel. A filter
// keystroke writes the nodes whose hidden state changes and reads the parents, the view's
// layout reads the shown parents: what they read and write stands first, with the name, on
// the node's first cache line.
class alignas(64) TreeItem
{
    // Kept by the model: the children (owned), the row among the shown children of the
    // parent, hidden by the filter, whether the model shows only some of the children
    // (m_shown), and whether the node is open (or was, while hidden).
    QList<TreeItem*> m_children;
    mutable int m_shownRow = -1;
    bool m_hidden = false;
    bool m_someHidden = false;
    bool m_expanded = false;
    // No child has children of its own: the model then marks its children's indexes as
    // leaves without reading them (true may turn false; false stays until a rebuild).
    bool m_childLeaves = true;

public:
    // An empty node; it does not add itself to the parent's children.
    explicit TreeItem(TreeItem* parent);

    // The node of a TreeModel index, or null. The model keeps in the index's id, beside
    // the node's address, whether the node is a leaf (the view asks that of every row it lays
    // out): read indexes only through this.
    static TreeItem* OfIndex(const QModelIndex& index)
    {
        return index.isValid() ? reinterpret_cast<TreeItem*>(index.internalId() & ~kLeafMark)
                               : nullptr;
    }
    static bool IsLeafIndex(const QModelIndex& index) { return index.internalId() & kLeafMark; }
    static quintptr IndexId(const TreeItem* node, bool leaf)
    {
        return reinterpret_cast<quintptr>(node) | (leaf ? kLeafMark : 0);
    }
    ~TreeItem();
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;
    static void* operator new(std::size_t size) { return TreeItemPool::Take(size); }
    static void operator delete(void* node, std::size_t size) { TreeItemPool::Give(node, size); }

    // Copies the record and computes its pinyin from the name.
    void SetBean(const CTreeItemBean& bean);

    void appendChild(TreeItem* child);
    // Takes the child out of the children and deletes it.
    void removeChild(TreeItem* child);
    TreeItem* child(int row) const;
    int childCount() const { return m_children.size(); }
    bool hasChildren() const { return !m_children.isEmpty(); }
    TreeItem* parent() const { return m_parent; }
    const QList<TreeItem*>& children() const { return m_children; }
    // Position among the parent's children: 0 without parent, -1 when the parent does not
    // list the node.
    int row() const;
    int columnCount() const { return 1; }
    QVariant data(int column) const;

    void SetExpanded(bool expanded) { m_expanded = expanded; }
    bool IsExpanded() const { return m_expanded; }
    void SetButtons(const QList<TreeItemButton>& buttons) { m_buttons = buttons; }
    const QList<TreeItemButton>& Buttons() const { return m_buttons; }
    void SetHoverIcons(const QStringList& icons) { m_hoverIcons = icons; }
    const QStringList& HoverIcons() const { return m_hoverIcons; }
    void SetHoverButton(int index) { m_hoverButton = index; }
    int HoverButton() const { return m_hoverButton; }
    // Where the row painter last drew the node.
    void SetPaintedRect(const QRect& rect) { m_paintedRect = rect; }
    QRect PaintedRect() const { return m_paintedRect; }
    void SetButtonsLeft(int x) { m_buttonsLeft = x; }
    int ButtonsLeft() const { return m_buttonsLeft; }

    CTreeItemBean bean;  // the node's record
    QString icon;        // resource path; empty for none
    QStringList overlays; // drawn over the icon, in order
    int textRole = 0;    // the model role drawn as the row text
    bool marked = false; // highlighted by the owner, as the playback tag list's current tag

private:
    static constexpr quintptr kLeafMark = 1; // nodes are aligned, so the lowest bit is free

    friend class TreeModel;
    friend class TreeCheckSet;
    friend class TreeFilterIndex;

    // Makes a node of the tree before a rebuild a node of the rebuilt one, under parent,
    // as a new node would be: its old children wait in m_previousChildren for their own
    // records.
    void reuse(TreeItem* parent);
    // SetBean for a reused node: the pinyin is kept while the name is the text it was made
    // from.
    void resetBean(const CTreeItemBean& record);

    TreeItem* m_parent; // not owned
    QList<TreeItemButton> m_buttons;
    QStringList m_hoverIcons;
    QRect m_paintedRect;
    int m_buttonsLeft = 0;
    int m_hoverButton = -1;

    // Kept by the model: the row as last seen, the shown children while the filter hides
    // some, entries in the checked set, removal while a rebuild runs, and an opening made by
    // the filter.
    mutable int m_row = -1;
    QList<TreeItem*> m_shown;
    int m_checkRefs = 0;
    quint32 m_checkGeneration = 0;
    bool m_removed = false;
    // Opened by the filter to show a match below it, not by the operator: closed again when
    // the keyword is cleared.
    bool m_openedByFilter = false;
    QString m_pinyinOf;             // the name the pinyin was made from
    quint32 m_pinyinReadings = 0;   // the pinyin manager's readings it was made with

    // While the model rebuilds: the children before the rebuild, taken over one by one by
    // the records they stood for (null once taken), and where the next is looked for.
    QList<TreeItem*> m_previousChildren;
    int m_previousAt = 0;
};
