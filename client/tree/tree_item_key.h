/*
 * Identifies a node by its own id and type together with its parent's id and type. The model
 * stores these keys in sets to find checked, current and expanded nodes again after a rebuild.
 * Equality compares all four fields, and qHash mixes all four.
 */
#pragma once

#include "tree/tree_node_type.h"

#include <QHash>

// How the model recognises a node again after the tree was rebuilt.
struct TreeItemKey
{
    qlonglong parentId = -1;
    qlonglong id = -1;
    int nodeType = TREE_NODE_ANY;
    int parentNodeType = TREE_NODE_ANY;

    bool operator==(const TreeItemKey& o) const
    {
        return parentId == o.parentId && id == o.id && nodeType == o.nodeType
               && parentNodeType == o.parentNodeType;
    }
    bool operator!=(const TreeItemKey& o) const { return !(*this == o); }
};

inline uint qHash(const TreeItemKey& key, uint seed = 0)
{
    return qHash(key.id, seed) ^ qHash(key.parentId, seed + 1) ^ uint(key.nodeType)
           ^ (uint(key.parentNodeType) << 1);
}
