#pragma once

#include <QList>
#include <QSet>

// The ticked persons of the person table: ids in the order they were ticked, so that
// sorting, filtering and reloading never move a tick to another person.
class AcsPersonTicks
{
public:
    const QList<qint64>& Ids() const { return m_ids; }
    int Count() const { return m_ids.size(); }
    bool Contains(qint64 id) const { return m_ids.contains(id); }

    // Appends an id not ticked yet.
    void Tick(qint64 id);
    void Untick(qint64 id);
    void Clear() { m_ids.clear(); }
    // Drops every id the set does not hold: persons that vanished or are hidden.
    void KeepOnly(const QSet<qint64>& kept);
    // All persons ticked (as many ticks as persons): none; else exactly the visible ones.
    void ToggleAll(int personCount, const QList<qint64>& visibleIds);

private:
    QList<qint64> m_ids;
};
