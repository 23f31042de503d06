/*
 * Keeps counted search rows under handles and releases them by a made-up progress. start stores
 * the rows under the next handle, poll steps the progress, rows hands out the leading share of
 * rows that progress covers, and stop forgets the search. Test controls can pin progress at 68 or
 * make the next search empty.
 */
#include "count/traffic_searches.h"

#include "svc_errors.h"

namespace omnilo::svc {

TrafficSearches& TrafficSearches::Instance()
{
    static TrafficSearches searches;
    return searches;
}

long long TrafficSearches::start(std::vector<CTrafficStatisticsData> rows)
{
    QMutexLocker lock(&m_mutex);
    Search search;
    // Used up by one start: that search keeps no rows.
    if (m_emptyNext)
        m_emptyNext = false;
    else
        search.rows = std::move(rows);
    const long long handle = ++m_lastHandle;
    m_searches.emplace(handle, std::move(search));
    return handle;
}

int TrafficSearches::poll(long long handle, unsigned int& percent)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_searches.find(handle);
    if (it == m_searches.end())
        return SVC_ERR_NOT_FOUND;
    Search& search = it->second;
    // Each poll moves the progress 0 to 34 to 68 to 100; while held, it stays at 68.
    if (search.percent < 34)
        search.percent = 34;
    else if (search.percent < 68)
        search.percent = 68;
    else if (!m_hold)
        search.percent = 100;
    percent = search.percent;
    return 0;
}

int TrafficSearches::rows(long long handle, std::list<CTrafficStatisticsData>& out) const
{
    QMutexLocker lock(&m_mutex);
    out.clear();
    const auto it = m_searches.find(handle);
    if (it == m_searches.end())
        return SVC_ERR_NOT_FOUND;
    const Search& search = it->second;
    // The leading rows the progress covers, rounded down: 3 rows give 1 at 34 %, 2 at 68 % and
    // none before the first poll.
    const size_t done = search.rows.size() * search.percent / 100;
    out.assign(search.rows.begin(), search.rows.begin() + long(done));
    return 0;
}

void TrafficSearches::stop(long long handle)
{
    QMutexLocker lock(&m_mutex);
    m_searches.erase(handle);
}

void TrafficSearches::holdBelowComplete(bool hold)
{
    QMutexLocker lock(&m_mutex);
    m_hold = hold;
}

void TrafficSearches::emptyNextResult()
{
    QMutexLocker lock(&m_mutex);
    m_emptyNext = true;
}

int TrafficSearches::openSearches() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_searches.size());
}

void TrafficSearches::reset()
{
    QMutexLocker lock(&m_mutex);
    m_searches.clear();
    m_hold = false;
    m_emptyNext = false;
}

} // namespace omnilo::svc
