/*
 * Exposes a single-column tree of TreeItem nodes, in which the view sees only each node's shown
 * (unfiltered) children. A rebuild runs BeginUpdate, then AddItem for each record with parents
 * before children, then EndUpdate. clear records the keys of checked, current and expanded nodes,
 * and AddItem reuses old nodes by type and id and queues the nodes to check, expand or select.
 * EndUpdate sorts, deletes old and removed nodes that were not reused, and then restores checks,
 * selection, expansion and scroll. A node's check state is derived: with visible children it is
 * checked only when all of them are. setCheckDown and updateParentCheck keep the check set in line
 * with that rule.
 */
#include "tree/treemodel.h"

#include "base/sys_log.h"
#include "common/pinyin_manager.h"
#include "tree/parent_delegate.h"
#include "tree/tree_delegate_factory.h"
#include "tree/treeviewex.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

// The delegate is made by the factory with the same display flags and is owned by this model. The
// view may be null.
TreeModel::TreeModel(QTreeView* view, bool checkable, bool horizontalScroll, bool showLines,
                     bool alwaysShowButtons, int delegateType, QObject* parent)
    : QAbstractItemModel(parent)
    , m_view(view)
    , m_root(new TreeItem(nullptr))
    , m_delegate(TreeDelegateFactory::Create(delegateType, checkable, horizontalScroll, showLines,
                                             alwaysShowButtons, this))
    , m_checkable(checkable)
    , m_horizontalScroll(horizontalScroll)
{
    // Without a view no signals are connected and no delegate is installed. The view-dependent
    // methods further down return early in that case.
    if (!m_view)
        return;
    connect(m_view, &QTreeView::collapsed, this, &TreeModel::onViewCollapsed);
    connect(m_view, &QTreeView::expanded, this, &TreeModel::onViewExpanded);
    m_view->setItemDelegate(m_delegate);
    if (showLines)
        m_view->setObjectName(QStringLiteral("TreeShowLine"));
    // ResizeToContents makes the column as wide as the delegate's sizeHint, which is what gives
    // the horizontal scroll bar its range.
    if (horizontalScroll) {
        m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        m_view->header()->setStretchLastSection(false);
    }
}

TreeModel::~TreeModel()
{
    // The check set points at nodes, so it is emptied before the removed nodes and the root are
    // deleted.
    m_checked.Clear();
    deleteRemoved();
    delete m_root;
}

// ---- item model ----

TreeItem* TreeModel::ItemOf(const QModelIndex& index) const
{
    // Indexes from another model are rejected, so their internal id is never read as a TreeItem.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return TreeItem::OfIndex(index);
}

// Returns the row among the parent's shown children. When nothing under the parent is hidden this
// is the plain row. Otherwise the cached m_shownRow is checked and searched again if stale.
// Example: shown [a, c] and a stale cache of 2 for c gives indexOf = 1, which is cached. A hidden
// item gets -1.
int TreeModel::shownRow(const TreeItem* item)
{
    const TreeItem* parent = item->m_parent;
    if (!parent)
        return 0;
    if (!parent->m_someHidden)
        return item->row();
    const QList<TreeItem*>& shown = parent->m_shown;
    int row = item->m_shownRow;
    if (row < 0 || row >= shown.size() || shown.at(row) != item) {
        row = shown.indexOf(const_cast<TreeItem*>(item));
        item->m_shownRow = row;
    }
    return row;
}

QModelIndex TreeModel::nodeIndex(int row, int column, const TreeItem* item,
                                 const TreeItem* parent) const
{
    // The leaf decision is carried in the index id, and flags() reads it back through IsLeafIndex.
    const bool leaf = (parent && parent->m_childLeaves) || !item->hasChildren();
    return createIndex(row, column, TreeItem::IndexId(item, leaf));
}

QModelIndex TreeModel::indexOf(const TreeItem* item) const
{
    // The root stands for the invisible root and maps to an invalid index.
    if (!item || item == m_root)
        return QModelIndex();
    const int row = shownRow(item);
    return row < 0 ? QModelIndex() : nodeIndex(row, 0, item, item->m_parent);
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // The view asks this of every shown row when it lays out: the bounds are checked here
    // rather than through hasIndex's calls of rowCount and columnCount.
    if (row < 0 || column != 0 || parent.column() > 0)
        return QModelIndex();
    const TreeItem* parentItem = parent.isValid() ? ItemOf(parent) : m_root;
    if (!parentItem)
        return QModelIndex();
    // Row n is the n-th shown child, not the n-th child.
    const QList<TreeItem*>& shown = shownChildren(parentItem);
    if (row >= shown.size())
        return QModelIndex();
    return nodeIndex(row, column, shown.at(row), parentItem);
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    const TreeItem* item = ItemOf(index);
    if (!item)
        return QModelIndex();
    TreeItem* parentItem = item->parent();
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    // The parent's row is its shown row in the grandparent. A hidden parent gives an invalid
    // index.
    const int row = shownRow(parentItem);
    return row < 0 ? QModelIndex() : nodeIndex(row, 0, parentItem, parentItem->m_parent);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const TreeItem* item = parent.isValid() ? ItemOf(parent) : m_root;
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pParentItem is null"));
        return 0;
    }
    // Counts only shown children, so filtered rows do not exist for the view.
    return shownChildren(item).size();
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    const TreeItem* item = ItemOf(index);
    if (!item)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->bean.name;
    case Qt::CheckStateRole:
        if (index.column() != 0)
            return QVariant();
        // Computed from the subtree on every call; no check state is stored on the node.
        return isChecked(item) ? Qt::Checked : Qt::Unchecked;
    default:
        return QVariant();
    }
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Keeps the check set as it was before this change, so RestorePreviousChecks can undo exactly
    // one change.
    const QList<TreeItem*> now = m_checked.Items();
    if (now != m_previousChecked)
        m_previousChecked = now;
    SetCheck(index, value, role);
    if (role == Qt::CheckStateRole)
        emit check_changed();
    // Returns true even for roles or indexes that SetCheck ignores.
    return true;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid index is editable; edits are passed on as text_changed rather than stored.
    Qt::ItemFlags flags = Qt::ItemIsEditable | Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_checkable && index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    // Trees are rebuilt whole, so a leaf stays one; the view's expandAll() then keeps no
    // expanded mark for each of the thousands of channels. The index tells, without a read
    // of the node for each row the view lays out.
    if (TreeItem::IsLeafIndex(index))
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

// ---- rebuild ----

void TreeModel::BeginUpdate(bool keepState)
{
    // Reset so the first AddItem reads its parent's checked state afresh.
    m_keysParent = nullptr;
    // The old nodes are moved aside for reuse before the reset begins. m_updating is set last, so
    // AddItem updates the filter index incrementally.
    clear(keepState, true);
    m_filterIndex.BeginAdding(m_root);
    beginResetModel();
    m_updating = true;
}

void TreeModel::Clear(bool keepState)
{
    clear(keepState, false);
}

void TreeModel::clear(bool keepState, bool keepNodes)
{
    // On an empty tree nothing is remembered, and keys and scroll positions from an earlier
    // rebuild are kept.
    if (!m_root->hasChildren())
        return;
    m_horizontalPos = 0;
    m_verticalPos = 0;
    if (keepState) {
        if (m_checkable) {
            // The filter goes for the rebuild; what the operator closed under it stays known.
            const QString expandedFor = m_expandedFor;
            Filter(QString());
            m_expandedFor = expandedFor;
            m_checkedKeys.clear();
            for (TreeItem* item : m_checked.Items())
                m_checkedKeys.insert(GetItemKey(item));
        } else {
            // Falls back to m_hiddenCurrent when the filter hid the current row.
            TreeItem* current = GetCurrentItem();
            m_currentKey = GetItemKey(current ? current : m_hiddenCurrent);
        }
        m_expandedKeys.clear();
        // Covers the whole tree, hidden nodes included.
        rememberExpanded(m_root);
        if (m_view) {
            m_verticalPos = m_view->verticalScrollBar()->value();
            if (m_horizontalScroll)
                m_horizontalPos = m_view->horizontalScrollBar()->value();
        }
    }
    // The set and the index point at the nodes about to go.
    m_filterIndex.Clear();
    m_checked.Clear();
    m_previousChecked.clear();
    m_hiddenSelected.clear();
    m_selectionLeft.clear();
    m_hiddenCurrent = nullptr;
    m_shownChanges.clear();
    m_filterOpened.clear(); // the nodes go, or are reused closed
    // Only shown rows are reported as removed, matching what the view knows.
    const int shownRows = shownChildren(m_root).size();
    if (shownRows > 0)
        beginRemoveRows(QModelIndex(), 0, shownRows - 1);
    if (keepNodes) {
        deletePrevious(); // of a rebuild that never ended
        // A rebuild mostly adds the same records again: their nodes are taken over, with
        // their memory, pinyin and filter forms, instead of deleted and made anew.
        m_root->reuse(nullptr);
        // Registered so deletePrevious frees the top-level nodes that no AddItem takes back.
        m_withPrevious.append(m_root);
    } else {
        // The list is copied and detached before deleting, so the root never holds deleted
        // pointers.
        const QList<TreeItem*> top = m_root->m_children;
        m_root->m_children.clear();
        m_root->m_someHidden = false;
        m_root->m_shown.clear();
        qDeleteAll(top);
    }
    if (shownRows > 0)
        endRemoveRows();
    // Restore targets are dropped here and refilled by the AddItem calls that follow.
    m_nodeToSelect = nullptr;
    m_nodesToCheck.clear();
    m_nodesToExpand.clear();
}

void TreeModel::rememberExpanded(const TreeItem* node)
{
    const QList<TreeItem*>& children = node->m_children;
    for (int i = 0; i < children.size(); ++i) {
        // Only a memory hint four children ahead; the result does not depend on it.
        if (i + 4 < children.size())
            __builtin_prefetch(&children.at(i + 4)->m_children);
        const TreeItem* child = children.at(i);
        if (child->IsExpanded())
            m_expandedKeys.insert(GetItemKey(child));
        rememberExpanded(child);
    }
}

// Copies the template's record, buttons, hover icons, icon and overlays into a reused or new node;
// tmpl itself is not kept. A null parent means top level.
TreeItem* TreeModel::AddItem(TreeItem* tmpl, TreeItem* parent)
{
    if (!tmpl)
        return nullptr;
    if (!parent)
        parent = m_root;
    // An old node of the same type and id under the same parent is reused and gets its record
    // reset; otherwise a new node is made.
    TreeItem* node = takePrevious(parent, tmpl->bean);
    if (node) {
        node->reuse(parent);
        // A reused node with old children of its own is registered, so its untaken children are
        // deleted when the rebuild ends.
        if (!node->m_previousChildren.isEmpty())
            m_withPrevious.append(node);
        node->resetBean(tmpl->bean);
    } else {
        node = new TreeItem(parent);
        node->SetBean(tmpl->bean);
    }
    node->SetButtons(tmpl->Buttons());
    node->SetHoverIcons(tmpl->HoverIcons());
    node->icon = tmpl->icon;
    node->overlays = tmpl->overlays;
    parent->appendChild(node);
    // Outside a rebuild the filter index is dropped rather than updated.
    if (m_updating)
        m_filterIndex.Added(node, parent);
    else
        m_filterIndex.Clear();

    const TreeItemKey key = GetItemKey(node);
    // The key holds the parent's id and type, so a node reopens only under the same parent it was
    // open under.
    if (m_expandedKeys.contains(key))
        m_nodesToExpand.append(node);
    if (m_checkable) {
        // Siblings come one after another: the parent is looked up once for all of them.
        // Its own key joined the set, if at all, when it was added, before its children.
        if (parent != m_keysParent) {
            m_keysParent = parent;
            m_keysParentChecked = m_checkedKeys.contains(GetItemKey(parent));
        }
        // The checks are only queued here. EndUpdate applies them once the whole tree exists.
        if (m_checkedKeys.contains(key)) {
            m_nodesToCheck.append(node);
        } else if (m_keysParentChecked) {
            // A node new under a checked parent comes back checked, and so do its children.
            m_checkedKeys.insert(key);
            m_nodesToCheck.append(node);
        }
    } else if (key == m_currentKey) {
        // Checked against every added node, so when several match the last one added is selected.
        m_nodeToSelect = node;
    }
    return node;
}

namespace {

// Asks for a node's memory ahead of its turn: a rebuild visits tens of thousands of nodes
// spread over the heap, and waiting for each one costs more than the work on it.
void prefetchNode(const TreeItem* node)
{
    const char* at = reinterpret_cast<const char*>(node);
    // One prefetch per 64-byte line of the node, with a write hint.
    for (size_t line = 0; line < sizeof(TreeItem); line += 64)
        __builtin_prefetch(at + line, 1);
}

} // namespace

// Looks at most 16 old children past the last match. Example: old [A, B, C] with m_previousAt 0
// and a record for C gives i = 2 and m_previousAt = 3. B then falls behind the window and is
// deleted at the end.
TreeItem* TreeModel::takePrevious(TreeItem* parent, const CTreeItemBean& record)
{
    // Records come in the order they came before; a few added or gone are looked past.
    const int kLookAhead = 16;
    QList<TreeItem*>& previous = parent->m_previousChildren;
    const int end = qMin(previous.size(), parent->m_previousAt + kLookAhead);
    // No old children left in the window, so the caller makes a new node.
    if (parent->m_previousAt >= end)
        return nullptr;
    const qlonglong id = record.IdValue();
    for (int i = parent->m_previousAt; i < end; ++i) {
        TreeItem* node = previous.at(i);
        if (node && node->bean.nodeType == record.nodeType && node->bean.IdValue() == id) {
            // The slot is emptied so the node is neither taken again nor deleted by
            // deletePrevious.
            previous[i] = nullptr;
            parent->m_previousAt = i + 1;
            // The next node was asked for a turn ago; its name is compared soon.
            if (i + 1 < previous.size() && previous.at(i + 1))
                __builtin_prefetch(previous.at(i + 1)->m_pinyinOf.data_ptr()); // not read
            if (i + 2 < previous.size() && previous.at(i + 2))
                prefetchNode(previous.at(i + 2));
            return node;
        }
    }
    return nullptr;
}

void TreeModel::deletePrevious()
{
    // Deletes only the old nodes that no AddItem took; taken slots are null.
    for (TreeItem* node : qAsConst(m_withPrevious)) {
        qDeleteAll(node->m_previousChildren);
        node->m_previousChildren.clear();
        node->m_previousAt = 0;
    }
    m_withPrevious.clear();
}

// node must be a direct child of parent (the root when null); otherwise nothing happens.
void TreeModel::RemoveItem(TreeItem* node, TreeItem* parent)
{
    if (!node || node == m_root)
        return;
    if (!parent)
        parent = m_root;
    const int at = parent->m_children.indexOf(node);
    if (at < 0)
        return;
    if (m_updating)
        m_filterIndex.Removed(node);
    else
        m_filterIndex.Clear();
    parent->m_children.removeAt(at);
    // Later siblings move up. Removing row 2 of 5 renumbers the old rows 3 and 4 to 2 and 3.
    for (int i = at; i < parent->m_children.size(); ++i)
        parent->m_children.at(i)->m_row = i;
    // Other siblings' cached shown rows go stale and are corrected lazily by shownRow.
    parent->m_shown.removeAll(node);
    node->m_parent = nullptr;

    QList<TreeItem*> subtree{node};
    // Collects node and all its descendants, so every one of them is flagged as removed.
    GetAllItems(node, subtree);
    for (TreeItem* n : qAsConst(subtree))
        n->m_removed = true;
    // During a rebuild the node is detached now but deleted only in EndUpdate, after the pending
    // lists are filtered.
    if (m_updating) {
        // The restore lists may hold these nodes; they go when the rebuild ends.
        m_removed.append(node);
        return;
    }
    // Every list that can point into the subtree is purged before the node is deleted.
    auto removed = [](const TreeItem* n) { return n->m_removed; };
    m_checked.Drop(removed);
    m_previousChecked.erase(std::remove_if(m_previousChecked.begin(), m_previousChecked.end(), removed),
                            m_previousChecked.end());
    m_nodesToCheck.erase(std::remove_if(m_nodesToCheck.begin(), m_nodesToCheck.end(), removed),
                         m_nodesToCheck.end());
    m_nodesToExpand.erase(std::remove_if(m_nodesToExpand.begin(), m_nodesToExpand.end(), removed),
                          m_nodesToExpand.end());
    m_hiddenSelected.erase(std::remove_if(m_hiddenSelected.begin(), m_hiddenSelected.end(), removed),
                           m_hiddenSelected.end());
    m_selectionLeft.erase(std::remove_if(m_selectionLeft.begin(), m_selectionLeft.end(), removed),
                          m_selectionLeft.end());
    m_filterOpened.erase(std::remove_if(m_filterOpened.begin(), m_filterOpened.end(), removed),
                           m_filterOpened.end());
    if (m_hiddenCurrent && m_hiddenCurrent->m_removed)
        m_hiddenCurrent = nullptr;
    if (m_nodeToSelect && m_nodeToSelect->m_removed)
        m_nodeToSelect = nullptr;
    delete node;
}

void TreeModel::deleteRemoved()
{
    qDeleteAll(m_removed);
    m_removed.clear();
}

// The reset ends before checks, selection and expansion are restored, because those need valid
// indexes.
void TreeModel::EndUpdate(bool sort, bool restore)
{
    // Sorting runs while the model is still in its reset, so the view never sees the unsorted
    // order.
    if (sort)
        SortItems(m_root, false);
    deletePrevious();
    endResetModel();
    m_updating = false;
    m_filterIndex.EndAdding(); // unless the sort or the order of adding left it to be built
    m_expandMarksKept = true;  // every node is new or reused, and closed
    m_anyHidden = false; // every node is new or reused, and shown
    if (restore) {
        if (m_checkable) {
            // setCheck also updates each node's ancestors. Nodes removed after being queued are
            // skipped.
            for (TreeItem* node : qAsConst(m_nodesToCheck)) {
                if (!node->m_removed)
                    setCheck(node, Qt::Checked);
            }
        } else if (m_nodeToSelect && !m_nodeToSelect->m_removed && m_view) {
            m_view->setCurrentIndex(indexOf(m_nodeToSelect));
        }
    }
    // Runs even without restore, and then applies the view's default expansion.
    RestoreExpansion(restore);
    // Removed nodes are purged here because RemoveItem did not touch these lists during the
    // rebuild.
    m_nodesToCheck.erase(std::remove_if(m_nodesToCheck.begin(), m_nodesToCheck.end(),
                                        [](const TreeItem* n) { return n->m_removed; }),
                         m_nodesToCheck.end());
    m_nodesToExpand.erase(std::remove_if(m_nodesToExpand.begin(), m_nodesToExpand.end(),
                                         [](const TreeItem* n) { return n->m_removed; }),
                          m_nodesToExpand.end());
    if (m_nodeToSelect && m_nodeToSelect->m_removed)
        m_nodeToSelect = nullptr;
    // Removed nodes are deleted last, once no list can still point at them.
    deleteRemoved();
}

// The new rows go after the existing children. count must equal the number of children added
// before EndAppend.
void TreeModel::BeginAppend(TreeItem* parent, int count)
{
    m_appendParent = parent ? parent : m_root;
    m_appendFirst = m_appendParent->m_children.size();
    // A null parent gives an invalid index, which stands for the root.
    beginInsertRows(indexOf(parent), m_appendFirst, m_appendFirst + count - 1);
}

void TreeModel::EndAppend(bool expand)
{
    endInsertRows();
    const TreeItem* parent = m_appendParent;
    m_appendParent = nullptr;
    if (!expand || !m_view || !parent)
        return;
    // Stored while a layout is pending, the openings cost no layout each.
    scheduleViewLayout();
    const QList<TreeItem*>& children = parent->m_children;
    for (int i = m_appendFirst; i < children.size(); ++i)
        expandSubtree(children.at(i));
}

// Stops at nodes whose children are all leaves, since those children have nothing to open.
void TreeModel::expandSubtree(const TreeItem* node)
{
    if (!node->hasChildren())
        return;
    m_view->expand(indexOf(node));
    if (node->m_childLeaves)
        return;
    for (const TreeItem* child : node->m_children)
        expandSubtree(child);
}

// Shows every node again and applies the default expansion. Checks and keys are left as they are.
void TreeModel::Refresh()
{
    beginResetModel();
    clearHiddenFlags(m_root);
    endResetModel();
    m_expandMarksKept = false;
    RestoreExpansion(false);
}

void TreeModel::expandTopLevel()
{
    for (TreeItem* item : qAsConst(m_root->m_children))
        m_view->expand(indexOf(item));
}

// Sets the saved position of one scroll bar. Example: a saved position of 900 with a maximum of
// 500 forces a layout first, so the range is current before the value is set.
void TreeModel::restoreScroll(bool vertical)
{
    const int pos = vertical ? m_verticalPos : m_horizontalPos;
    QScrollBar* bar = vertical ? m_view->verticalScrollBar() : m_view->horizontalScrollBar();
    // The view lays out lazily; its ranges must be current before a position is set.
    if (pos > bar->maximum())
        m_view->doItemsLayout();
    bar->setValue(pos);
}

void TreeModel::RestoreExpansion(bool restore)
{
    if (!m_view)
        return;
    // With restore, the queued nodes reopen, or the top level when none could be opened, and the
    // vertical position comes back. Without restore the view's expand-all setting decides.
    if (restore) {
        bool expanded = false;
        for (TreeItem* node : qAsConst(m_nodesToExpand)) {
            if (node->m_removed)
                continue;
            // IndexOfItem returns an invalid index for nodes hidden or detached on the way up to
            // the root.
            m_view->expand(IndexOfItem(node));
            expanded = true;
        }
        if (!expanded)
            expandTopLevel();
        restoreScroll(true);
    } else {
        const auto* view = qobject_cast<const TreeViewEx*>(m_view);
        if (view && view->IsExpandAll())
            m_view->expandAll();
        else
            expandTopLevel();
    }
    // The horizontal position is restored whenever horizontal scrolling is on, with or without
    // restore.
    if (m_horizontalScroll)
        restoreScroll(false);
}

void TreeModel::SortItems(TreeItem* node, bool descending)
{
    if (!node)
        node = m_root;
    // The filter index depends on child order, so it is dropped before sorting.
    m_filterIndex.Clear();
    sortChildren(node, descending);
}

void TreeModel::sortChildren(TreeItem* node, bool descending)
{
    // Only the children of device nodes are ordered by sortKey before their names.
    const bool byKey = node->bean.nodeType == TREE_NODE_DEVICE;
    // Stable: of equal nodes the earlier stays first.
    std::stable_sort(node->m_children.begin(), node->m_children.end(),
                     [byKey, descending](const TreeItem* a, const TreeItem* b) {
                         const uint ta = uint(a->bean.nodeType);
                         const uint tb = uint(b->bean.nodeType);
                         // Type comes first, lowest bit first, so organisations (0x1) come before
                         // devices (0x4) and devices before cameras (0x8). Descending does not
                         // reverse the type order.
                         if (ta != tb)
                             return ta < tb;
                         if (byKey && a->bean.sortKey != b->bean.sortKey)
                             return descending ? a->bean.sortKey > b->bean.sortKey
                                               : a->bean.sortKey < b->bean.sortKey;
                         // Names are compared by their pinyin form.
                         return descending ? b->bean.pinyin < a->bean.pinyin
                                           : a->bean.pinyin < b->bean.pinyin;
                     });
    // The shown list is rebuilt in the new order, with each child's cached shown row set to match.
    if (node->m_someHidden)
        node->m_shown.clear();
    for (int i = 0; i < node->m_children.size(); ++i) {
        TreeItem* child = node->m_children.at(i);
        child->m_row = i;
        if (node->m_someHidden && !child->m_hidden) {
            child->m_shownRow = node->m_shown.size();
            node->m_shown.append(child);
        }
        sortChildren(child, descending);
    }
}

// ---- nodes ----

TreeItemKey TreeModel::GetItemKey(const TreeItem* item) const
{
    // A null item gives the default key. Top-level nodes carry the root's id and type as their
    // parent part.
    TreeItemKey key;
    if (!item)
        return key;
    key.id = item->bean.IdValue();
    key.nodeType = item->bean.nodeType;
    if (const TreeItem* parent = item->parent()) {
        key.parentId = parent->bean.IdValue();
        key.parentNodeType = parent->bean.nodeType;
    }
    return key;
}

// Pre-order, descendants only; the start node itself is not added.
void TreeModel::GetAllItems(TreeItem* node, QList<TreeItem*>& out) const
{
    const TreeItem* start = node ? node : m_root;
    for (TreeItem* child : start->m_children) {
        out.append(child);
        GetAllItems(child, out);
    }
}

QModelIndex TreeModel::IndexOfItem(const TreeItem* item) const
{
    if (!item || item == m_root || item->m_removed)
        return QModelIndex();
    // Each node on the way up must be attached, have a row and be shown; otherwise the index is
    // invalid.
    for (const TreeItem* n = item; n != m_root; n = n->parent()) {
        if (!n->parent() || n->row() < 0 || shownRow(n) < 0)
            return QModelIndex();
    }
    return indexOf(item);
}

TreeItem* TreeModel::GetCurrentItem() const
{
    return m_view ? ItemOf(m_view->currentIndex()) : nullptr;
}

QVariant TreeModel::GetCurrentId() const
{
    const TreeItem* item = GetCurrentItem();
    // -1 when there is no current row.
    return item ? item->bean.id : QVariant(-1);
}

void TreeModel::clearHiddenFlags(TreeItem* node)
{
    // Rebuilt trees start with nothing hidden: no walk over every node then.
    if (node == m_root) {
        // The full walk happens only when something was hidden since the last rebuild.
        if (!m_anyHidden)
            return;
        m_anyHidden = false;
        m_filterIndex.ShowAll();
    }
    node->m_someHidden = false;
    node->m_shown.clear();
    for (TreeItem* child : qAsConst(node->m_children)) {
        child->m_hidden = false;
        clearHiddenFlags(child);
    }
}

// ---- checks ----

bool TreeModel::isChecked(const TreeItem* item) const
{
    // A node with visible children is checked only when every visible child is; a node without
    // them is checked by membership alone. Example: one checked child plus one hidden unchecked
    // child counts as checked. Each call walks the subtree.
    bool anyVisible = false;
    for (const TreeItem* child : item->m_children) {
        if (child->m_hidden)
            continue;
        if (!isChecked(child))
            return false;
        anyVisible = true;
    }
    return anyVisible || TreeCheckSet::Contains(item);
}

bool TreeModel::allVisibleChildrenChecked(const TreeItem* item) const
{
    // Unlike isChecked, this gives true when there are no visible children.
    for (const TreeItem* child : item->m_children) {
        if (!child->m_hidden && !isChecked(child))
            return false;
    }
    return true;
}

bool TreeModel::AllVisibleChildrenChecked(const QModelIndex& index) const
{
    const TreeItem* item = ItemOf(index);
    return item && allVisibleChildrenChecked(item);
}

void TreeModel::SetCheckable(bool checkable)
{
    m_checkable = checkable;
    m_delegate->setCheckable(checkable);
}

void TreeModel::SetCheck(const QModelIndex& index, const QVariant& value, int role)
{
    TreeItem* item = ItemOf(index);
    if (!item || index.column() != 0)
        return;
    if (role == Qt::EditRole)
        emit text_changed(index, value); // the owner renames and rebuilds
    else if (role == Qt::CheckStateRole)
        setCheck(item, static_cast<Qt::CheckState>(value.toInt()));
}

void TreeModel::toggleMember(TreeItem* item)
{
    // Flips the node's membership in the check set.
    if (TreeCheckSet::Contains(item))
        m_checked.RemoveAll(item);
    else
        m_checked.Append(item);
    // Outside a quiet walk, only shown rows are reported to the view.
    if (m_quietChecks)
        return; // the whole subtree is repainted once
    const QModelIndex index = indexOf(item);
    if (index.isValid())
        emit dataChanged(index, index);
}

void TreeModel::setCheck(TreeItem* item, Qt::CheckState state)
{
    // Down first, the ancestors once at the end: checking the root costs one walk of the
    // tree, not one walk of the siblings per node.
    const bool wasQuiet = m_quietChecks;
    // Quiet while walking a subtree, so toggleMember emits nothing for each node. The outermost
    // call reports one change and repaints once; nested calls keep the outer quiet state.
    m_quietChecks = item->hasChildren();
    setCheckDown(item, state == Qt::Checked);
    m_quietChecks = wasQuiet;
    if (item->hasChildren() && !wasQuiet) {
        const QModelIndex index = indexOf(item);
        emit dataChanged(index, index);
        if (m_view)
            m_view->viewport()->update();
    }
    // The ancestors are updated once, after the whole subtree.
    updateParentCheck(item);
}

void TreeModel::setCheckDown(TreeItem* item, bool checked)
{
    // Children hidden by the filter keep their state.
    for (TreeItem* child : qAsConst(item->m_children)) {
        // Recurses only into visible children whose derived state differs. A leaf is flipped by
        // its own membership test below.
        if (!child->m_hidden && isChecked(child) != checked)
            setCheckDown(child, checked);
    }
    // Its visible children now have the state, so the node has it as a member too.
    if (TreeCheckSet::Contains(item) != checked)
        toggleMember(item);
}

void TreeModel::UpdateParentCheck(const QModelIndex& index)
{
    if (TreeItem* item = ItemOf(index))
        updateParentCheck(item);
}

void TreeModel::updateParentCheck(TreeItem* item)
{
    // Walks up to, but not including, the root. Example: checking the last unchecked channel adds
    // its device; if the device's organisation is then full, it is added too.
    for (TreeItem* parent = item->parent(); parent && parent != m_root; parent = parent->parent()) {
        const bool member = TreeCheckSet::Contains(parent);
        if (allVisibleChildrenChecked(parent) == member)
            return; // the first ancestor whose membership does not change ends the walk
        toggleMember(parent);
    }
}

void TreeModel::UncheckAll()
{
    // An empty set needs no repaint and no signal.
    if (m_checked.IsEmpty())
        return;
    // Every member leaves, the hidden ones too: no node stays checked.
    m_checked.Clear();
    if (m_view)
        m_view->viewport()->update();
    m_previousChecked.clear();
    emit check_changed();
}

bool TreeModel::RestorePreviousChecks()
{
    // No signal and no repaint follow; the caller refreshes the view.
    const QList<TreeItem*> now = m_checked.Items();
    if (now == m_previousChecked)
        return false;
    m_checked.Assign(m_previousChecked);
    return true;
}

void TreeModel::SetCheckedIds(const QList<qlonglong>& ids, int typeMask, bool, const QModelIndex& parent)
{
    // Empty ids unchecks everything, shows every node, reapplies the default expansion and filters
    // again with the current text.
    if (ids.isEmpty()) {
        m_checked.Clear();
        beginResetModel();
        clearHiddenFlags(m_root);
        endResetModel();
        m_expandMarksKept = false;
        RestoreExpansion(false);
        Filter(m_filterText);
        return;
    }
    TreeItem* start = m_root;
    if (parent.isValid()) {
        start = ItemOf(parent);
        if (!start)
            return;
    } else {
        // Without a parent index all earlier checks are dropped; with one, checks outside that
        // subtree are kept.
        m_checked.Clear();
    }
    setCheckedIds(QSet<qlonglong>(ids.begin(), ids.end()), typeMask, start);
}

void TreeModel::setCheckedIds(const QSet<qlonglong>& ids, int typeMask, TreeItem* parent)
{
    for (TreeItem* child : qAsConst(parent->m_children)) {
        // A node matches when its type bit is in typeMask and its id is in the set, at any depth.
        // Each match updates its ancestors.
        if ((typeMask & child->bean.nodeType) && ids.contains(child->bean.IdValue())) {
            m_checked.Append(child);
            updateParentCheck(child);
        }
        if (child->hasChildren())
            setCheckedIds(ids, typeMask, child);
    }
}

void TreeModel::GetCheckedIds(QList<qlonglong>& out, int typeMask, bool treeOrder, bool unique) const
{
    out.clear();
    QList<TreeItemKey> keys;
    // Starts in check-set order and keeps only the types in typeMask.
    for (TreeItem* item : m_checked.Items()) {
        if (typeMask & item->bean.nodeType)
            keys.append(GetItemKey(item));
    }
    // treeOrder replaces that order with the tree's pre-order, found by matching full keys over
    // every node.
    if (treeOrder && !keys.isEmpty()) {
        const QSet<TreeItemKey> wanted(keys.begin(), keys.end());
        QList<TreeItem*> all;
        GetAllItems(nullptr, all);
        keys.clear();
        for (TreeItem* item : qAsConst(all)) {
            const TreeItemKey key = GetItemKey(item);
            if (wanted.contains(key))
                keys.append(key);
        }
    }
    QSet<qlonglong> seen;
    for (const TreeItemKey& key : qAsConst(keys)) {
        // With unique, an id already taken is skipped. The same id can occur under two parents or
        // with two types.
        if (unique && seen.contains(key.id))
            continue;
        seen.insert(key.id);
        out.append(key.id);
    }
}

void TreeModel::GetCheckedItems(QList<TreeItem*>& out, int nodeType) const
{
    out.clear();
    for (TreeItem* item : m_checked.Items()) {
        // Exact type match, not a mask.
        if (item->bean.nodeType == nodeType)
            out.append(item);
    }
}

void TreeModel::GetVisibleIds(int nodeType, QList<qlonglong>& out, const QModelIndex& parent) const
{
    if (!parent.isValid()) {
        // Top-level nodes themselves are never taken.
        for (const TreeItem* top : m_root->m_children)
            getVisibleIds(nodeType, out, top);
        return;
    }
    if (const TreeItem* item = ItemOf(parent))
        getVisibleIds(nodeType, out, item);
}

void TreeModel::getVisibleIds(int nodeType, QList<qlonglong>& out, const TreeItem* parent) const
{
    for (const TreeItem* child : parent->m_children) {
        // A hidden node is not taken, but its children are still visited.
        if (!child->m_hidden && child->bean.nodeType == nodeType)
            out.append(child->bean.IdValue());
        getVisibleIds(nodeType, out, child);
    }
}

// ---- look-ups ----

void TreeModel::SelectItem(const QVariant& id, int nodeType, const QModelIndex& parent)
{
    TreeItem* start = parent.isValid() ? ItemOf(parent) : m_root;
    if (start)
        selectItem(id, nodeType, start);
}

// Depth-first, pre-order. The return ends only the loop over one set of siblings; the caller's
// loop goes on, so a later match elsewhere can move the current index again.
void TreeModel::selectItem(const QVariant& id, int nodeType, TreeItem* parent)
{
    for (TreeItem* child : qAsConst(parent->m_children)) {
        // Ids are compared as QVariant values. TREE_NODE_ANY matches every type.
        if (child->bean.id == id && (nodeType == TREE_NODE_ANY || child->bean.nodeType == nodeType)) {
            const QModelIndex index = indexOf(child);
            if (m_view) {
                m_view->setCurrentIndex(index);
                m_view->scrollTo(index, QAbstractItemView::EnsureVisible);
            }
            return; // the visit of these siblings ends here
        }
        selectItem(id, nodeType, child);
    }
}
