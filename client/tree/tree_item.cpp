#include "tree/tree_item.h"

#include "common/pinyin_manager.h"

TreeItem::TreeItem(TreeItem* parent)
    : m_parent(parent)
{}

TreeItem::~TreeItem()
{
    qDeleteAll(m_children);
    qDeleteAll(m_previousChildren);
}

void TreeItem::SetBean(const CTreeItemBean& record)
{
    bean = record;
    PinyinManager* pinyin = PinyinManager::GetInstance();
    bean.pinyin = pinyin->SortKey(bean.name);
    m_pinyinOf = bean.name;
    m_pinyinReadings = pinyin->Readings();
}

void TreeItem::resetBean(const CTreeItemBean& record)
{
    if (m_pinyinOf.isNull() || m_pinyinOf != record.name
        || m_pinyinReadings != PinyinManager::GetInstance()->Readings()) {
        SetBean(record);
        return;
    }
    // The kept name is the same text; keeping its string keeps the filter's form of it.
    // Swapped out and back, the kept strings are not counted up and down.
    QString name;
    QByteArray pinyin;
    name.swap(bean.name);
    pinyin.swap(bean.pinyin);
    bean = record;
    bean.name.swap(name);
    bean.pinyin.swap(pinyin);
    if (!bean.name.isSharedWith(m_pinyinOf))
        bean.name = m_pinyinOf; // the name had more appended after its pinyin was made
}

void TreeItem::reuse(TreeItem* parent)
{
    m_parent = parent;
    qDeleteAll(m_previousChildren);
    m_previousChildren.clear();
    m_previousChildren.swap(m_children);
    m_children.reserve(m_previousChildren.size()); // mostly as many come back
    m_previousAt = 0;
    textRole = 0;
    m_expanded = false;
    m_paintedRect = QRect();
    m_buttonsLeft = 0;
    m_hoverButton = -1;
    m_row = -1;
    m_hidden = false;
    m_someHidden = false;
    m_childLeaves = true;
    m_shown.clear();
    m_shownRow = -1;
    m_removed = false;
    m_openedByFilter = false;
}

void TreeItem::appendChild(TreeItem* child)
{
    if (m_children.isEmpty() && m_parent)
        m_parent->m_childLeaves = false; // this node is no leaf any more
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
    m_shown.removeAll(child);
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
