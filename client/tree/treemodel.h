#pragma once

#include "tree/tree_check_set.h"
#include "tree/tree_filter_index.h"
#include "tree/tree_item.h"
#include "tree/tree_item_key.h"

#include <QAbstractItemModel>
#include <QList>
#include <QSet>
#include <QVector>
#include <QString>

#include <vector>

class KeywordMatch;
class ParentDelegate;
class QTreeView;

// The one item model behind every resource tree: one column over TreeItem nodes, bound to
// one view for its whole life. Trees are rebuilt whole, never edited node by node:
// BeginUpdate, AddItem / RemoveItem ..., EndUpdate, which carry expansion, checks, the
// current node and the scroll positions across the rebuild; or grown at their end between
// BeginAppend and EndAppend. Nodes are hidden only by
// Filter: the model then leaves them out of its rows, in one layout change a keystroke,
// and keeps their checks, expansion and selection for when they show again.
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    TreeModel(QTreeView* view, bool checkable, bool horizontalScroll, bool showLines,
              bool alwaysShowButtons, int delegateType, QObject* parent);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // ---- rebuild ----
    void BeginUpdate(bool keepState);
    // Adds a copy of the template as the last child of parent (the root when null).
    TreeItem* AddItem(TreeItem* tmpl, TreeItem* parent);
    // Removes the node with its subtree from parent (the root when null).
    void RemoveItem(TreeItem* node, TreeItem* parent);
    void EndUpdate(bool sort, bool restore);
    void Clear(bool keepState);
    void Refresh();
    void RestoreExpansion(bool restore);
    void SortItems(TreeItem* node, bool descending);

    // ---- growing ----
    // Appends count nodes to parent (the root when null) outside a rebuild, each added with
    // AddItem (with its subtree) before EndAppend, the view told of the new rows at once: a
    // large tree can so be built a slice a turn. No child of parent may be hidden.
    void BeginAppend(TreeItem* parent, int count);
    // Ends the append; with expand, every added node that has children opens.
    void EndAppend(bool expand);

    // ---- nodes ----
    TreeItemKey GetItemKey(const TreeItem* item) const;
    // Appends every descendant of node (the root when null), each before its children.
    void GetAllItems(TreeItem* node, QList<TreeItem*>& out) const;
    bool IsRoot(const TreeItem* item) const { return item == m_root; }
    QModelIndex IndexOfItem(const TreeItem* item) const;
    TreeItem* GetCurrentItem() const;
    // The current node's id, or the int -1.
    QVariant GetCurrentId() const;
    TreeItem* ItemOf(const QModelIndex& index) const;
    QTreeView* View() const { return m_view; }

    // ---- checks, filter and look-ups ----
    void SetCheckable(bool checkable);
    bool IsCheckable() const { return m_checkable; }
    void SetCheck(const QModelIndex& index, const QVariant& value, int role);
    void UpdateParentCheck(const QModelIndex& index);
    bool AllVisibleChildrenChecked(const QModelIndex& index) const;
    void UncheckAll();
    void SetCheckedIds(const QList<qlonglong>& ids, int typeMask, bool flag,
                       const QModelIndex& parent = QModelIndex());
    void GetCheckedIds(QList<qlonglong>& out, int typeMask, bool treeOrder, bool unique) const;
    void GetCheckedItems(QList<TreeItem*>& out, int nodeType) const;
    void GetVisibleIds(int nodeType, QList<qlonglong>& out, const QModelIndex& parent) const;
    // Puts the checked set as it was before the last check change back; false when it
    // did not change.
    bool RestorePreviousChecks();
    void Filter(const QString& keyword);
    bool FilterChildren(const QString& keyword, bool parentMatched, const QModelIndex& parent);
    QString FilterText() const { return m_filterText; }
    void SelectItem(const QVariant& id, int nodeType, const QModelIndex& parent = QModelIndex());

signals:
    void check_changed();
    void text_changed(QModelIndex index, QVariant value);

private:
    bool isChecked(const TreeItem* item) const;
    bool allVisibleChildrenChecked(const TreeItem* item) const;
    void setCheck(TreeItem* item, Qt::CheckState state);
    void setCheckDown(TreeItem* item, bool checked);
    // Joins or leaves the checked set and tells the view.
    void toggleMember(TreeItem* item);
    void updateParentCheck(TreeItem* item);
    void setHidden(TreeItem* item, bool hidden);
    // The children the model shows, and a shown node's row among them (-1 when hidden).
    static const QList<TreeItem*>& shownChildren(const TreeItem* item)
    {
        return item->m_someHidden ? item->m_shown : item->m_children;
    }
    static int shownRow(const TreeItem* item);
    // Whether no node from item up to the root is hidden by the filter.
    bool isShown(const TreeItem* item) const;
    bool boundView() const;
    // Puts the shown children the last walk found in place, in one layout change.
    void applyShown();
    void rememberLeaving(const QModelIndexList& held);
    void restoreSelection();
    void scheduleViewLayout();
    void expandPaths();
    // Closes what the filter opened and the operator left open: an empty keyword brings the
    // tree back as the operator had it, and the view lays out no more rows than then.
    void closeFilterOpenings();
    void onViewCollapsed(const QModelIndex& index);
    void onViewExpanded(const QModelIndex& index);
    // Filters below item (the root: the whole tree) on the filter index, made first if the
    // tree changed since.
    bool filterBelow(const KeywordMatch& keyword, bool parentMatched, TreeItem* item);
    bool filterChildren(const KeywordMatch& keyword, bool parentMatched, TreeItem* parent,
                        int first, int last);
    QModelIndex indexOf(const TreeItem* item) const;
    // The index of a shown node at row under parent (its own, passed so that a child of a
    // node whose children have none is marked a leaf without being read); every index of
    // the model is made here.
    QModelIndex nodeIndex(int row, int column, const TreeItem* item, const TreeItem* parent) const;
    void setCheckedIds(const QSet<qlonglong>& ids, int typeMask, TreeItem* parent);
    void getVisibleIds(int nodeType, QList<qlonglong>& out, const TreeItem* parent) const;
    void selectItem(const QVariant& id, int nodeType, TreeItem* parent);
    void sortChildren(TreeItem* node, bool descending);
    void clearHiddenFlags(TreeItem* node);
    void clear(bool keepState, bool keepNodes);
    void rememberExpanded(const TreeItem* node);
    // The node of the tree before the rebuild that stood for the record under parent, or
    // null; taken out of the parent's previous children.
    TreeItem* takePrevious(TreeItem* parent, const CTreeItemBean& record);
    // Deletes the nodes of the tree before the rebuild that no record took over.
    void deletePrevious();
    void deleteRemoved();
    void expandTopLevel();
    void expandSubtree(const TreeItem* node);
    void restoreScroll(bool vertical);

    QTreeView* m_view;      // not owned
    TreeItem* m_root;       // owned
    ParentDelegate* m_delegate; // owned
    bool m_checkable;
    bool m_horizontalScroll;

    QSet<TreeItemKey> m_expandedKeys;
    QSet<TreeItemKey> m_checkedKeys;
    TreeItemKey m_currentKey;
    int m_horizontalPos = 0;
    int m_verticalPos = 0;
    TreeItem* m_nodeToSelect = nullptr;
    QList<TreeItem*> m_nodesToCheck;
    QList<TreeItem*> m_nodesToExpand;
    QString m_filterText;
    QString m_hiddenFor;       // the keyword every hidden node is hidden for; empty: unknown
    bool m_keepHidden = false; // while filtering: hidden nodes stay hidden unvisited
    TreeCheckSet m_checked;
    QList<TreeItem*> m_previousChecked;

    bool m_updating = false;
    QList<TreeItem*> m_removed; // pruned while rebuilding; deleted when it ends
    // While rebuilding: the nodes whose previous children may still hold nodes to delete.
    QVector<TreeItem*> m_withPrevious;
    bool m_anyHidden = false; // some node has been hidden since the flags were last cleared
    // Shown by the last filter for a match below them: opened once the walk ends.
    QVector<TreeItem*> m_pathNodes;
    // Opened by the filter for a match below them (marked on the node), until it is cleared.
    QVector<TreeItem*> m_filterOpened;
    // Shown again by the last filter, and open when they were hidden: opened again.
    QVector<const TreeItem*> m_reopened;
    // The tree as a keystroke reads it; cleared by every change of the tree or of the
    // hidden marks outside the filter, and made again by the next keystroke.
    TreeFilterIndex m_filterIndex;
    std::vector<char> m_matched; // by the index's entries: the name contains the keyword
    // Found by the walk: the children each parent shows from now on.
    struct ShownChange
    {
        TreeItem* parent;
        bool someHidden;
        QList<TreeItem*> shown;
    };
    std::vector<ShownChange> m_shownChanges;
    // Selected, or current, when the filter hid them: selected again when they show, unless
    // the operator chose something else meanwhile (the selection is then no longer
    // m_selectionLeft, or there is a current node).
    QList<TreeItem*> m_hiddenSelected;
    QList<TreeItem*> m_selectionLeft;
    TreeItem* m_hiddenCurrent = nullptr;
    // Closed by the operator while the filter narrowed from m_expandedFor: kept closed.
    QSet<TreeItemKey> m_collapsedWhileFiltered;
    QString m_expandedFor;
    bool m_expanding = false;
    // Whether each shown node's open mark is the view's: the view forgets what was open when
    // the model resets outside a rebuild, and does not say so.
    bool m_expandMarksKept = true;
    bool m_quietChecks = false; // while a subtree is checked: no signal per node
    TreeItem* m_appendParent = nullptr; // while appending: the parent and its first new row
    int m_appendFirst = 0;
    const TreeItem* m_keysParent = nullptr; // the parent last added to, while rebuilding
    bool m_keysParentChecked = false;       // whether its key is among the checked keys
};
