#include "tree/tree_item.h"

#include "common/pinyin_manager.h"

TreeItem::TreeItem(TreeItem* parent)
    : m_parent(parent)
{}

TreeItem::~TreeItem()
{
    qDeleteAll(m_children);
}

void TreeItem::SetBean(const CTreeItemBean& record)
{
    bean = record;
    PinyinManager::GetInstance()->ToPinyin(bean.name, bean.pinyin);
}

void TreeItem::appendChild(TreeItem* child)
{
    child->m_row = m_children.size();
    m_children.append(child);
}

void TreeItem::removeChild(TreeItem* child)
{
    const int at = m_children.indexOf(child);
    if (at < 0)
        return;
    m_children.removeAt(at);
    for (int i = at; i < m_children.size(); ++i)
        m_children.at(i)->m_row = i;
    delete child;
}

TreeItem* TreeItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int TreeItem::row() const
{
    if (!m_parent)
        return 0;
    const QList<TreeItem*>& siblings = m_parent->m_children;
    if (m_row < 0 || m_row >= siblings.size() || siblings.at(m_row) != this)
        m_row = siblings.indexOf(const_cast<TreeItem*>(this));
    return m_row;
}

QVariant TreeItem::data(int) const
{
    return bean.name;
}
