#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <unordered_map>

namespace omnilo::svc {

// Copies of stored rows by key, kept while one of the store's counts of changes stays where it
// stood when they were read. A writer counts its change before it commits, so a reader checks
// the count without the store's lock and takes only the copies' own: it never waits there
// behind the searches of other threads. Any thread.
template<class Key, class Value> class CountedCopies
{
public:
    // The copy of the key, while the count is still `now` (read just before).
    bool find(quint64 now, const Key& key, Value& value)
    {
        QMutexLocker lock(&m_mutex);
        if (m_at != now + 1) {
            m_copies.clear(); // a count that moved drops every copy
            m_at = 0;
            return false;
        }
        const auto found = m_copies.find(key);
        if (found == m_copies.end())
            return false;
        value = found->second;
        return true;
    }
    // Keeps a copy read under the store's lock at the count `at`.
    void keep(quint64 at, const Key& key, const Value& value)
    {
        QMutexLocker lock(&m_mutex);
        if (m_at != at + 1) {
            m_copies.clear();
            m_at = at + 1;
        }
        m_copies[key] = value;
    }

private:
    QMutex m_mutex;   // guards the two below; taken alone or after the store's
    quint64 m_at = 0; // the count + 1 when the copies were read, 0 none
    std::unordered_map<Key, Value> m_copies;
};

} // namespace omnilo::svc
