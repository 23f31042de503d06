#pragma once

#include "traffic_records.h"

#include <QMutex>

#include <list>
#include <map>
#include <vector>

namespace omnilo::svc {

// The people-counting searches that have started and not been stopped. A search's rows are
// counted when it starts; its progress then climbs 34, 68, 100 over successive polls, and
// its rows come out channel by channel as the progress passes them.
class TrafficSearches
{
public:
    static TrafficSearches& Instance();

    long long start(std::vector<CTrafficStatisticsData> rows);
    // 0 and the progress, 8 for an unknown handle.
    int poll(long long handle, unsigned int& percent);
    // 0 and the rows done so far, 8 for an unknown handle.
    int rows(long long handle, std::list<CTrafficStatisticsData>& out) const;
    void stop(long long handle);

    // ---- test controls ----
    void holdBelowComplete(bool hold);
    void emptyNextResult();
    int openSearches() const;
    void reset();

private:
    struct Search
    {
        std::vector<CTrafficStatisticsData> rows;
        unsigned int percent = 0;
    };

    mutable QMutex m_mutex; // guards everything below
    std::map<long long, Search> m_searches;
    long long m_lastHandle = 0;
    bool m_hold = false;
    bool m_emptyNext = false;
};

} // namespace omnilo::svc
