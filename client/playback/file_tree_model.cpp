/*
 * Exposes a tree of FileTreeItem to Qt views, each index carrying its item as the internal pointer
 * under an invisible, owned root. Group rows show their text in the start column; record rows show
 * start time, span and type. A leaf reports its own check flag, while a parent reports checked
 * when every visible child is checked. SetCheckState pushes a value down to visible children, and
 * UpdateParentCheck carries changes up to the ancestors. The constructor installs its own delegate
 * on the view, and the view is also asked which rows are hidden.
 */
#include "playback/file_tree_model.h"

#include "base/sys_log.h"
#include "playback/file_tree_delegate.h"

#include "common_util.h"

#include <QTreeView>

FileTreeModel::FileTreeModel(QTreeView* view, QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(new FileTreeItem)
    , m_delegate(new FileTreeDelegate(view, nullptr))
    , m_view(view)
{
    if (view)
        view->setItemDelegate(m_delegate);
}

FileTreeModel::~FileTreeModel()
{
    delete m_root;
    delete m_delegate;
}

FileTreeItem* FileTreeModel::ItemOf(const QModelIndex& index) const
{
    // Indexes from other models are rejected, so the internal pointer is cast only when this model
    // created it.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<FileTreeItem*>(index.internalPointer());
}

QModelIndex FileTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // Top-level rows are children of m_root, which has no index of its own.
    const FileTreeItem* parentItem = parent.isValid() ? ItemOf(parent) : m_root;
    FileTreeItem* child = parentItem ? parentItem->child(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex FileTreeModel::parent(const QModelIndex& index) const
{
    const FileTreeItem* item = ItemOf(index);
    if (!item || item == m_root)
        return QModelIndex();
    FileTreeItem* parentItem = item->parent();
    // A parent that is the root maps to the invalid index, which is how top-level rows are marked
    // for Qt.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int FileTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    const FileTreeItem* item = parent.isValid() ? ItemOf(parent) : m_root;
    return item ? item->childCount() : 0;
}

int FileTreeModel::columnCount(const QModelIndex& /*parent*/) const
{
    return ColumnCount;
}

QVariant FileTreeModel::data(const QModelIndex& index, int role) const
{
    FileTreeItem* item = ItemOf(index);
    if (!item)
        return QVariant();
    if (role == Qt::DisplayRole)
        return GetItemText(item, index.column());
    if (index.column() != 0)
        return QVariant();
    if (role == Qt::CheckStateRole)
        return reportedCheck(index);
    if (role == Qt::UserRole)
        return item->bean.record == m_playing;
    return QVariant();
}

int FileTreeModel::reportedCheck(const QModelIndex& index) const
{
    const FileTreeItem* item = ItemOf(index);
    if (!item)
        return Qt::Unchecked;
    if (!item->hasChildren())
        return item->checked ? Qt::Checked : Qt::Unchecked;
    // A parent's reported check is worked out from its children; its stored flag is not used here.
    return IsAllChildrenChecked(index) ? Qt::Checked : Qt::Unchecked;
}

bool FileTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Every setData goes through SetCheckState with notification; other roles and columns are
    // ignored there but still report success.
    SetCheckState(index, value, role, true);
    return true;
}

bool FileTreeModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // Only announces the range to views; the items themselves come from AddItem or AddEmptyItems,
    // which emit nothing.
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool FileTreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (count <= 0)
        return false;
    FileTreeItem* parentItem = parent.isValid() ? ItemOf(parent) : m_root;
    if (!parentItem || row < 0 || row + count > parentItem->childCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    // Each removal shifts the next child into `row`, so removing row 2 three times takes out the
    // rows first at 2, 3 and 4.
    for (int i = 0; i < count; ++i)
        parentItem->RemoveChild(parentItem->child(row));
    endRemoveRows();
    return true;
}

Qt::ItemFlags FileTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

FileTreeItem* FileTreeModel::AddItem(const FileTreeItem& prepared, FileTreeItem* parent)
{
    auto* item = new FileTreeItem;
    item->bean = prepared.bean;
    item->buttons = prepared.buttons;
    item->hoverIcons = prepared.hoverIcons;
    (parent ? parent : m_root)->AppendChild(item);
    return item;
}

void FileTreeModel::Clear()
{
    const int n = m_root->childCount();
    if (n == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, n - 1);
    while (m_root->hasChildren())
        m_root->RemoveChild(m_root->child(0));
    endRemoveRows();
}

int FileTreeModel::GetAllItems(FileTreeItem* from, QList<FileTreeItem*>& out) const
{
    // Walks depth-first, each node before its children; the count returned covers only the direct
    // children of `from`.
    FileTreeItem* node = from ? from : m_root;
    for (int i = 0; i < node->childCount(); ++i) {
        out.append(node->child(i));
        GetAllItems(node->child(i), out);
    }
    return node->childCount();
}

bool FileTreeModel::IsTopLevel(FileTreeItem* item) const
{
    return item && item->parent() == m_root;
}

void FileTreeModel::HideEmptyGroups()
{
    if (!m_view)
        return;
    // Only top-level groups are hidden, and only when they have no children.
    for (int row = 0; row < m_root->childCount(); ++row)
        m_view->setRowHidden(row, QModelIndex(), !m_root->child(row)->hasChildren());
}

bool FileTreeModel::IsAllChildrenChecked(const QModelIndex& index) const
{
    const FileTreeItem* item = ItemOf(index);
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return false;
    }
    for (int row = 0; row < item->childCount(); ++row) {
        // Hidden rows never block; a node with no children therefore counts as all checked.
        if (reportedCheck(this->index(row, 0, index)) == Qt::Unchecked
            && !(m_view && m_view->isRowHidden(row, index)))
            return false;
    }
    return true;
}

bool FileTreeModel::SetCheckState(const QModelIndex& index, const QVariant& state, int role,
                                  bool notify)
{
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    FileTreeItem* item = ItemOf(index);
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return true;
    }
    const int value = state.toInt();
    // Only a real change emits dataChanged and updates the ancestors.
    if ((value == Qt::Unchecked && item->checked) || (value == Qt::Checked && !item->checked)) {
        item->checked = value == Qt::Checked;
        emit dataChanged(index, index);
        UpdateParentCheck(index);
    }
    for (int row = 0; row < item->childCount(); ++row) {
        const QModelIndex child = this->index(row, 0, index);
        // Children are set with notify false, so check_changed is emitted once, by the outermost
        // call; hidden children keep their state.
        if (reportedCheck(child) != value && !(m_view && m_view->isRowHidden(row, index)))
            SetCheckState(child, state, Qt::CheckStateRole, false);
    }
    if (notify)
        emit check_changed();
    return true;
}

void FileTreeModel::UpdateParentCheck(const QModelIndex& index)
{
    const QModelIndex parentIndex = index.parent();
    if (!parentIndex.isValid())
        return;
    FileTreeItem* parentItem = ItemOf(parentIndex);
    if (!parentItem) {
        OMNILO_LOG(4, QStringLiteral("pFatherItem is null"));
        return;
    }
    const bool all = IsAllChildrenChecked(parentIndex);
    // Propagation upward stops at the first ancestor whose flag already matches.
    if (all == parentItem->checked)
        return;
    parentItem->checked = all;
    emit dataChanged(parentIndex, parentIndex);
    UpdateParentCheck(parentIndex);
}

QVariant FileTreeModel::GetItemText(FileTreeItem* item, int column) const
{
    if (!item)
        return QVariant();
    if (item->bean.IsGroup())
        return column == StartColumn ? QVariant(item->bean.text) : QVariant();
    const CRecordBean& record = item->bean.record;
    switch (column) {
    case StartColumn:
        return QString::fromUtf8(CCommonUtil::GetLocalTimeString(record.beginTime).c_str());
    case SpanColumn:
        // The span is the end time minus the begin time, in seconds, formatted by SpanText.
        return SpanText(record.endTime - record.beginTime);
    case TypeColumn:
        return record.recordType == REC_TYPE_ALARM ? tr("Alarm") : tr("General");
    default:
        return QVariant();
    }
}

QString FileTreeModel::SpanText(int seconds)
{
    const QLatin1Char zero('0');
    // 3725 seconds gives "01:02:05"; 360000 gives "100:00:00", since the hours only have a minimum
    // width.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg((seconds % 3600) / 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}
