/*
 * Keeps checked nodes as entries stamped with the node's generation. Removing a node bumps its
 * generation and zeroes its count, so its old entries go stale without being searched for. compact
 * later drops the stale entries.
 */
#include "tree/tree_check_set.h"

#include "tree/tree_item.h"

bool TreeCheckSet::Contains(const TreeItem* item)
{
    return item && item->m_checkRefs > 0;
}

bool TreeCheckSet::isLive(const Entry& e) const
{
    return e.generation == e.item->m_checkGeneration;
}

void TreeCheckSet::Append(TreeItem* item)
{
    m_entries.append({item, item->m_checkGeneration});
    ++item->m_checkRefs;
    ++m_live;
}

void TreeCheckSet::RemoveAll(TreeItem* item)
{
    if (item->m_checkRefs == 0)
        return;
    // The entries stay behind until compacted; a new generation makes them stale.
    m_live -= item->m_checkRefs;
    item->m_checkRefs = 0;
    ++item->m_checkGeneration;
    // Example: 1600 entries with 500 live leave 1100 stale, which is over max(1024, 500), so they
    // are compacted.
    if (m_entries.size() - m_live > qMax(1024, m_live))
        compact();
}

void TreeCheckSet::compact()
{
    QVector<Entry> live;
    live.reserve(m_live);
    for (const Entry& e : qAsConst(m_entries)) {
        if (isLive(e))
            live.append(e);
    }
    m_entries.swap(live);
}

void TreeCheckSet::Clear()
{
    for (const Entry& e : qAsConst(m_entries)) {
        // A node listed twice is reset and bumped twice, which still leaves every old entry stale.
        e.item->m_checkRefs = 0;
        ++e.item->m_checkGeneration;
    }
    m_entries.clear();
    m_live = 0;
}

QList<TreeItem*> TreeCheckSet::Items() const
{
    QList<TreeItem*> items;
    items.reserve(m_live);
    for (const Entry& e : m_entries) {
        if (isLive(e))
            items.append(e.item);
    }
    return items;
}

void TreeCheckSet::Assign(const QList<TreeItem*>& items)
{
    Clear();
    for (TreeItem* item : items)
        Append(item);
}
