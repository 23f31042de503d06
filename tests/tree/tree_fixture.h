#pragma once

#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include <vector>

// A compact description of a tree for the model and view tests.
struct NodeSpec
{
    qlonglong id;
    const char* name;
    int type;
    std::vector<NodeSpec> children = {};
    int status = 0;
    int sortKey = 0;
};

// The record of a node as its NodeSpec describes it.
inline void SetSpec(TreeItem& tmpl, const NodeSpec& spec)
{
    tmpl.bean.id = spec.id;
    tmpl.bean.name = QString::fromUtf8(spec.name);
    tmpl.bean.nodeType = spec.type;
    tmpl.bean.status = spec.status;
    tmpl.bean.sortKey = spec.sortKey;
}

inline TreeItem* AddSpec(TreeModel& model, const NodeSpec& spec, TreeItem* parent)
{
    TreeItem tmpl(nullptr);
    SetSpec(tmpl, spec);
    TreeItem* node = model.AddItem(&tmpl, parent);
    for (const NodeSpec& child : spec.children)
        AddSpec(model, child, node);
    return node;
}

// A whole rebuild through the model's protocol.
inline void Build(TreeModel& model, const std::vector<NodeSpec>& top, bool keepState,
                  bool sort = false)
{
    model.BeginUpdate(keepState);
    for (const NodeSpec& spec : top)
        AddSpec(model, spec, nullptr);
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
