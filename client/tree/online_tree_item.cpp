/*
 * Turns a tree index into its node only when the node may be played. It checks in turn the index,
 * that the index's model is a TreeModel holding a node for it, and the node's online state.
 */
#include "tree/online_tree_item.h"

#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include "base/sys_log.h"

TreeItem* OnlineTreeItem(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        OMNILO_LOG(3, QStringLiteral("Invalid index"));
        return nullptr;
    }
    const auto* model = qobject_cast<const TreeModel*>(index.model());
    TreeItem* item = model ? model->ItemOf(index) : nullptr;
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return nullptr;
    }
    if (!IsOnlineState(item->bean.status)) {
        OMNILO_LOG(2, QStringLiteral("Node [%1] status is offline ").arg(item->bean.name));
        return nullptr;
    }
    return item;
}
