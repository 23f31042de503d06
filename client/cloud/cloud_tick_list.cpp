/*
 * Keeps the ticked device ids as an ordered list without duplicates. tick skips an id that is
 * already present, and untick removes its single occurrence.
 */
#include "cloud/cloud_tick_list.h"

void CloudTickList::tick(qint64 id)
{
    if (!m_ids.contains(id))
        m_ids.append(id);
}

void CloudTickList::untick(qint64 id)
{
    m_ids.removeOne(id);
}

void CloudTickList::toggleAll(int deviceCount, const QList<qint64>& visibleIds)
{
    const int ticked = m_ids.size();
    m_ids.clear();
    // Example: with 3 of 5 devices ticked, the press ticks every visible id; with 5 of 5 ticked,
    // it leaves none.
    if (ticked != deviceCount)
        m_ids = visibleIds;
}

QList<qint64> CloudTickList::syncChoice(const std::function<bool(qint64)>& qualifies) const
{
    QList<qint64> chosen;
    for (const qint64 id : m_ids) {
        if (qualifies(id))
            chosen.append(id);
    }
    return chosen;
}
