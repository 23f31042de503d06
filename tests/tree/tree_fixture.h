#pragma once

#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include <vector>

// A compact description of a tree for the model and view tests.
struct NodeDesc
{
    qlonglong id;
    const char* name;
    int type;
    std::vector<NodeDesc> children = {};
    int status = 0;
    int sortKey = 0;
};

// The record of a node as its NodeDesc describes it.
inline void SetDesc(TreeItem& tmpl, const NodeDesc& desc)
{
    tmpl.bean.id = desc.id;
    tmpl.bean.name = QString::fromUtf8(desc.name);
    tmpl.bean.nodeType = desc.type;
    tmpl.bean.status = desc.status;
    tmpl.bean.sortKey = desc.sortKey;
}

inline TreeItem* AddDesc(TreeModel& model, const NodeDesc& desc, TreeItem* parent)
{
    TreeItem tmpl(nullptr);
    SetDesc(tmpl, desc);
    TreeItem* node = model.AddItem(&tmpl, parent);
    for (const NodeDesc& child : desc.children)
        AddDesc(model, child, node);
    return node;
}

// A whole rebuild through the model's protocol.
inline void Build(TreeModel& model, const std::vector<NodeDesc>& top, bool keepState,
                  bool sort = false)
{
    model.BeginUpdate(keepState);
    for (const NodeDesc& desc : top)
        AddDesc(model, desc, nullptr);
    model.EndUpdate(sort, keepState);
}

// The first node with this id, depth first.
inline TreeItem* Find(TreeModel& model, qlonglong id, TreeItem* from = nullptr)
{
    QList<TreeItem*> all;
    model.GetAllItems(from, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id)
            return item;
    }
    return nullptr;
}

inline QModelIndex IndexOf(TreeModel& model, qlonglong id)
{
    return model.IndexOfItem(Find(model, id));
}

// Whether the operator finds the node in the tree: the filter leaves the nodes it hides, with
// what is below them, out of the model's rows.
inline bool Shown(TreeModel& model, qlonglong id)
{
    return model.IndexOfItem(Find(model, id)).isValid();
}
