/*
 * Copying, assignment and id reading for the tree node record.
 */
#include "tree/c_tree_item_bean.h"

CTreeItemBean::CTreeItemBean()
    : id(0)
{}

// Copies every field one by one, the same as the default copy constructor.
CTreeItemBean& CTreeItemBean::operator=(const CTreeItemBean& other)
{
    id = other.id;
    name = other.name;
    pinyin = other.pinyin;
    status = other.status;
    sortKey = other.sortKey;
    texts = other.texts;
    nodeType = other.nodeType;
    return *this;
}

CTreeItemBean::~CTreeItemBean() = default;

qlonglong CTreeItemBean::IdValue(const QVariant& id)
{
    if (id.userType() == QMetaType::LongLong)
        return id.value<qlonglong>();
    // QVariant::toLongLong returns 0 when the conversion fails.
    return id.toLongLong(); // 0 when it does not convert
}
