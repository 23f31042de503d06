/*
 * Keeps ticked person ids in tick order. Tick and ToggleAll never add an id twice, and the other
 * methods only remove ids.
 */
#include "access/acs_person_ticks.h"

void AcsPersonTicks::Tick(qint64 id)
{
    if (!m_ids.contains(id))
        m_ids.append(id);
}

void AcsPersonTicks::Untick(qint64 id)
{
    // A single removal is enough because no id is stored twice.
    m_ids.removeOne(id);
}

void AcsPersonTicks::KeepOnly(const QSet<qint64>& kept)
{
    QList<qint64> remaining;
    for (qint64 id : qAsConst(m_ids)) {
        if (kept.contains(id))
            remaining.append(id);
    }
    m_ids = remaining;
}

void AcsPersonTicks::ToggleAll(int personCount, const QList<qint64>& visibleIds)
{
    // Only the counts are compared, so a tick whose person has left the list can still make the
    // counts match.
    if (m_ids.size() == personCount) {
        m_ids.clear();
        return;
    }
    m_ids.clear();
    for (qint64 id : visibleIds)
        Tick(id);
}
