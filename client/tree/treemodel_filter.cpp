// The tree model's filter: a keystroke matches the side index, writes the nodes whose hidden
// state changes, and hands the view the rows that show in one layout change.
#include "tree/treemodel.h"

#include "tree/keyword_match.h"

#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>

void TreeModel::setHidden(TreeItem* item, bool hidden)
{
    item->m_hidden = hidden;
    m_anyHidden = m_anyHidden || hidden;
}

bool TreeModel::isShown(const TreeItem* item) const
{
    const TreeItem* n = item;
    for (; n && n != m_root; n = n->m_parent) {
        if (n->m_hidden)
            return false;
    }
    return n == m_root;
}

bool TreeModel::boundView() const
{
    return m_view && m_view->model() == this;
}

namespace {
// Opens the view's protected scheduling to the model, for views of any class.
struct TreeModelViewAccess : QTreeView
{
    static void Schedule(QTreeView* view)
    {
        (view->*(&TreeModelViewAccess::scheduleDelayedItemsLayout))();
    }
};
} // namespace

void TreeModel::scheduleViewLayout()
{
    // With a layout pending the view records expansions without laying out or searching
    // its rows for each.
    if (m_view)
        TreeModelViewAccess::Schedule(m_view);
}

void TreeModel::onViewCollapsed(const QModelIndex& index)
{
    if (m_expanding)
        return;
    TreeItem* item = ItemOf(index);
    if (!item)
        return;
    item->SetExpanded(false);
    item->m_openedByFilter = false;
    if (!m_filterText.isEmpty())
        m_collapsedWhileFiltered.insert(GetItemKey(item));
}

void TreeModel::onViewExpanded(const QModelIndex& index)
{
    TreeItem* item = ItemOf(index);
    if (!item)
        return;
    item->SetExpanded(true);
    if (!m_expanding)
        item->m_openedByFilter = false;
    if (!m_collapsedWhileFiltered.isEmpty())
        m_collapsedWhileFiltered.remove(GetItemKey(item));
}

void TreeModel::Filter(const QString& keyword)
{
    if (keyword.isEmpty())
        closeFilterOpenings();
    // A longer keyword shows no node the shorter one hid: hidden subtrees are left as they are.
    m_keepHidden = !m_hiddenFor.isEmpty() && keyword.contains(m_hiddenFor);
    // What the operator closed while narrowing stays closed; a new search opens it again.
    if (!keyword.isEmpty() && (m_expandedFor.isEmpty() || !keyword.contains(m_expandedFor)))
        m_collapsedWhileFiltered.clear();
    if (!keyword.isEmpty())
        m_expandedFor = keyword;
    m_filterText = keyword;
    m_hiddenFor = keyword;
    if (keyword.isEmpty() && !m_anyHidden) {
        // Every row shows already; of the walk only the repair of checked parents is left,
        // and it reads their children alone.
        for (TreeItem* item : m_checked.Items()) {
            if (item->hasChildren() && !allVisibleChildrenChecked(item))
                m_checked.RemoveAll(item);
        }
        return;
    }
    m_pathNodes.clear();
    m_reopened.clear();
    filterBelow(KeywordMatch(keyword), false, m_root);
    m_keepHidden = false;
    if (keyword.isEmpty())
        m_anyHidden = false; // the walk showed every row
    applyShown();
    expandPaths();
}

namespace {
QList<TreeItem*> TreeModelSelectedItems(const TreeModel& model, const QItemSelectionModel& selection)
{
    QList<TreeItem*> items;
    for (const QModelIndex& index : selection.selectedIndexes()) {
        if (TreeItem* item = model.ItemOf(index))
            items.append(item);
    }
    std::sort(items.begin(), items.end());
    return items;
}
} // namespace

void TreeModel::rememberLeaving(const QModelIndexList& held)
{
    // Rows about to leave the model lose their persistent indexes: the view's expanded mark
    // goes now, as it would stay behind unused, and the node keeps it for when it shows
    // again; a selected or current node is remembered.
    QItemSelectionModel* selection = m_view->selectionModel();
    const QModelIndex current = selection ? selection->currentIndex() : QModelIndex();
    if (!m_hiddenSelected.isEmpty() && selection) {
        QList<TreeItem*> left = m_selectionLeft;
        std::sort(left.begin(), left.end());
        if (TreeModelSelectedItems(*this, *selection) != left) {
            m_hiddenSelected.clear(); // the operator chose another selection meanwhile
            m_selectionLeft.clear();
        }
    }
    bool layoutScheduled = false;
    bool selectionLeaves = false;
    m_expanding = true;
    for (const QModelIndex& index : held) {
        TreeItem* item = ItemOf(index);
        if (!item || isShown(item))
            continue;
        if (index == current)
            m_hiddenCurrent = item;
        if (selection && selection->isSelected(index) && !m_hiddenSelected.contains(item)) {
            m_hiddenSelected.append(item);
            selectionLeaves = true;
        }
        if (m_view->isExpanded(index)) {
            if (!layoutScheduled) {
                scheduleViewLayout();
                layoutScheduled = true;
            }
            m_view->collapse(index);
            item->SetExpanded(true);
        }
    }
    m_expanding = false;
    if (selectionLeaves) {
        m_selectionLeft.clear();
        for (const QModelIndex& index : selection->selectedIndexes()) {
            TreeItem* item = ItemOf(index);
            if (item && isShown(item))
                m_selectionLeft.append(item);
        }
    }
}

void TreeModel::restoreSelection()
{
    QItemSelectionModel* selection = m_view->selectionModel();
    if (!selection) {
        m_hiddenSelected.clear();
        m_hiddenCurrent = nullptr;
        return;
    }
    if (m_hiddenCurrent) {
        if (selection->currentIndex().isValid())
            m_hiddenCurrent = nullptr; // the operator chose another node meanwhile
        else if (isShown(m_hiddenCurrent)) {
            selection->setCurrentIndex(indexOf(m_hiddenCurrent), QItemSelectionModel::NoUpdate);
            m_hiddenCurrent = nullptr;
        }
    }
    if (m_hiddenSelected.isEmpty())
        return;
    QList<TreeItem*> left = m_selectionLeft;
    std::sort(left.begin(), left.end());
    if (TreeModelSelectedItems(*this, *selection) != left) {
        m_hiddenSelected.clear();
        m_selectionLeft.clear();
        return;
    }
    QItemSelection back;
    for (auto it = m_hiddenSelected.begin(); it != m_hiddenSelected.end();) {
        if (!isShown(*it)) {
            ++it;
            continue;
        }
        const QModelIndex index = indexOf(*it);
        back.select(index, index);
        m_selectionLeft.append(*it);
        it = m_hiddenSelected.erase(it);
    }
    if (!back.isEmpty())
        selection->select(back, QItemSelectionModel::Select);
}

void TreeModel::applyShown()
{
    if (m_shownChanges.empty())
        return; // the same rows show: the view is left alone
    const bool bound = boundView();
    emit layoutAboutToBeChanged();
    // Read once the views have kept what they keep (the selection), so that it is among them.
    const QModelIndexList held = persistentIndexList();
    if (bound)
        rememberLeaving(held);
    for (ShownChange& change : m_shownChanges) {
        TreeItem* parent = change.parent;
        parent->m_someHidden = change.someHidden;
        parent->m_shown.swap(change.shown);
    }
    m_shownChanges.clear();
    // One at a time, without lists of every index: no two nodes share an index.
    for (const QModelIndex& index : held) {
        TreeItem* item = ItemOf(index);
        const QModelIndex to = item && isShown(item)
                                   ? nodeIndex(shownRow(item), index.column(), item, item->m_parent)
                                   : QModelIndex();
        if (to != index)
            changePersistentIndex(index, to);
    }
    emit layoutChanged();
    if (bound)
        restoreSelection();
}

void TreeModel::expandPaths()
{
    if (!boundView() || (m_pathNodes.isEmpty() && m_reopened.isEmpty())) {
        m_pathNodes.clear();
        m_reopened.clear();
        return;
    }
    // A keystroke that keeps the matches finds the paths open already: the view is then
    // left alone, as a pending layout would lay out every open row again.
    bool layoutScheduled = false;
    m_expanding = true;
    auto open = [this, &layoutScheduled](const TreeItem* node) {
        const QModelIndex index = indexOf(node);
        if (!index.isValid() || m_view->isExpanded(index))
            return false;
        if (!layoutScheduled) {
            scheduleViewLayout();
            layoutScheduled = true;
        }
        m_view->expand(index);
        return true;
    };
    for (TreeItem* node : qAsConst(m_pathNodes)) {
        if (!m_collapsedWhileFiltered.isEmpty()
            && m_collapsedWhileFiltered.contains(GetItemKey(node)))
            continue;
        // A node open when the filter hid it is the operator's, opened again.
        const bool operatorOpened = node->IsExpanded();
        if (open(node) && !operatorOpened && !node->m_openedByFilter) {
            node->m_openedByFilter = true;
            m_filterOpened.append(node);
        }
    }
    // Open when the filter hid them: open again, as the view would have kept them.
    for (const TreeItem* node : qAsConst(m_reopened)) {
        if (node->IsExpanded() && isShown(node))
            open(node);
    }
    m_expanding = false;
    m_pathNodes.clear();
    m_reopened.clear();
}

void TreeModel::closeFilterOpenings()
{
    if (m_filterOpened.isEmpty())
        return;
    const bool bound = boundView();
    bool layoutScheduled = false;
    m_expanding = true;
    for (TreeItem* node : qAsConst(m_filterOpened)) {
        if (!node->m_openedByFilter)
            continue; // closed by the operator meanwhile, or listed twice
        node->m_openedByFilter = false;
        node->SetExpanded(false); // not opened again when it shows
        if (!bound || !isShown(node))
            continue;
        const QModelIndex index = indexOf(node);
        if (!m_view->isExpanded(index))
            continue;
        if (!layoutScheduled) {
            scheduleViewLayout();
            layoutScheduled = true;
        }
        m_view->collapse(index);
    }
    m_expanding = false;
    m_filterOpened.clear();
}

bool TreeModel::FilterChildren(const QString& keyword, bool parentMatched, const QModelIndex& parent)
{
    TreeItem* item = parent.isValid() ? ItemOf(parent) : m_root;
    m_keepHidden = false;
    m_hiddenFor.clear(); // hidden now for another keyword, or a part of the tree
    if (!item)
        return false;
    m_pathNodes.clear();
    m_reopened.clear();
    const bool visible = filterBelow(KeywordMatch(keyword), parentMatched, item);
    if (item != m_root && item->m_hidden) {
        // Below a hidden node nothing shows in the model: the walk's rows wait for it.
        for (ShownChange& change : m_shownChanges) {
            change.parent->m_someHidden = change.someHidden;
            change.parent->m_shown.swap(change.shown);
        }
        m_shownChanges.clear();
    }
    applyShown();
    expandPaths();
    return visible;
}

bool TreeModel::filterBelow(const KeywordMatch& keyword, bool parentMatched, TreeItem* item)
{
    if (!m_filterIndex.IsBuilt())
        m_filterIndex.Build(m_root);
    int first = 0;
    int last = m_filterIndex.Size();
    if (item != m_root) {
        const int at = m_filterIndex.Find(item);
        if (at < 0)
            return false;
        first = at + 1;
        last = m_filterIndex.End(at);
    }
    m_matched.resize(size_t(m_filterIndex.Size()));
    m_filterIndex.Match(keyword, first, last, m_matched);
    return filterChildren(keyword, parentMatched, item, first, last);
}

bool TreeModel::filterChildren(const KeywordMatch& keyword, bool parentMatched, TreeItem* parent,
                               int first, int last)
{
    // The children of parent are the index's entries from first on, each after the subtree
    // of the one before. A node is read only when its hidden state changes, or when it shows
    // for a match below it.
    TreeFilterIndex& index = m_filterIndex;
    bool anyVisible = false;
    bool someHidden = false;
    bool changed = false;
    int count = 0;
    for (int at = first; at < last; at = index.End(at), ++count) {
        // A node whose hidden state will change is written: ask for it ahead (a channel,
        // which has no subtree, changes when it matches as it did not before).
        const int ahead = at + 8;
        if (ahead < last && (parentMatched || m_matched[size_t(ahead)]) == index.Hidden(ahead))
            __builtin_prefetch(index.Node(ahead), 1);
        TreeItem* child = index.Node(at);
        const bool wasHidden = index.Hidden(at);
        bool visible = false;
        if (!(m_keepHidden && wasHidden)) {
            const bool hasChildren = index.End(at) > at + 1;
            bool hidden = false;
            visible = true;
            if (parentMatched || m_matched[size_t(at)]) {
                if (hasChildren)
                    filterChildren(keyword, true, child, at + 1, index.End(at));
            } else {
                visible = hasChildren && filterChildren(keyword, false, child, at + 1, index.End(at));
                hidden = !visible;
                // Shown for a match below it: it opens so that the match is seen, unless it
                // is open already. A match itself stays as the operator left it.
                if (visible && (wasHidden || !m_expandMarksKept || !child->IsExpanded()))
                    m_pathNodes.append(child);
            }
            if (hidden != wasHidden) {
                changed = true;
                setHidden(child, hidden);
                index.SetHidden(at, hidden);
                if (visible && hasChildren && child->IsExpanded())
                    m_reopened.append(child);
            }
        }
        someHidden = someHidden || !visible;
        anyVisible = anyVisible || visible;
    }
    // The children show as they did unless one changed.
    if (changed) {
        QList<TreeItem*> shown;
        if (someHidden) {
            shown.reserve(count);
            for (int at = first; at < last; at = index.End(at)) {
                if (index.Hidden(at))
                    continue;
                // Rows of nodes with children are asked for by the view; a channel's row is
                // found when asked.
                if (index.End(at) > at + 1)
                    index.Node(at)->m_shownRow = shown.size();
                shown.append(index.Node(at));
            }
        }
        m_shownChanges.push_back({parent, someHidden, std::move(shown)});
    }
    // Parents checked while some children were hidden are repaired once all show again.
    if (keyword.IsEmpty() && count > 0 && !m_checked.IsEmpty() && TreeCheckSet::Contains(parent)
        && !allVisibleChildrenChecked(parent))
        m_checked.RemoveAll(parent);
    return anyVisible;
}
