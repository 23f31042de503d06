#pragma once

#include "common/pinyin_token.h"
#include "tree/tree_node_type.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The record a tree node carries. A value: the tree copies it and never points into a
// builder's record.
class CTreeItemBean
{
public:
    CTreeItemBean();
    CTreeItemBean(const CTreeItemBean& other) = default;
    CTreeItemBean& operator=(const CTreeItemBean& other);
    virtual ~CTreeItemBean();

    // An id as the tree compares and exports it: a qlonglong as it is, anything else
    // converted, and 0 for what does not convert.
    static qlonglong IdValue(const QVariant& id);
    qlonglong IdValue() const { return IdValue(id); }

    QVariant id;                // channel, device, organisation, view ... id
    QString name;               // row text and tool tip
    QByteArray pinyin;          // sort key of the name (PinyinManager::SortKey)
    int status = 0;             // state code; 0, 2014 and 5095 are online
    int sortKey = 0;            // orders the children of a device before their names
    QStringList texts;          // kept for the owner, never read by the tree
    int nodeType = TREE_NODE_ANY;
};
