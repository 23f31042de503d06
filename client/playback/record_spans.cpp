/*
 * Builds a sorted index of one source's record spans across channels and answers by binary search
 * whether a time falls inside any span.
 */
#include "playback/record_spans.h"

#include <algorithm>
#include <utility>

void RecordSpans::Build(const QMap<CHN_ID, SourceRecords>& records, RECORD_SRC_E source)
{
    std::vector<std::pair<N_TIME_T, N_TIME_T>> spans;
    for (auto chn = records.cbegin(); chn != records.cend(); ++chn) {
        if (chn.key() < 0)
            continue;
        const auto src = chn.value().constFind(source);
        if (src == chn.value().cend())
            continue;
        for (const CRecordBean& record : src.value())
            spans.emplace_back(record.beginTime, record.endTime);
    }
    // Pairs sort by begin, then by end, so begins are ascending for upper_bound.
    std::sort(spans.begin(), spans.end());
    m_begins.clear();
    m_latestEnds.clear();
    m_begins.reserve(spans.size());
    m_latestEnds.reserve(spans.size());
    for (const auto& [begin, end] : spans) {
        m_begins.push_back(begin);
        // A running maximum of ends: spans [10,50], [20,30], [40,45] give latest ends 50, 50, 50,
        // so an early-ending span does not hide a longer earlier one.
        m_latestEnds.push_back(m_latestEnds.empty() ? end : std::max(m_latestEnds.back(), end));
    }
}

bool RecordSpans::Covers(N_TIME_T time) const
{
    // The last record that begins by the time; any record before it ends by its latest end.
    const auto after = std::upper_bound(m_begins.cbegin(), m_begins.cend(), time);
    if (after == m_begins.cbegin())
        return false;
    // Example with begins 10, 20, 40 and latest ends 50, 50, 50: time 35 finds the first later
    // begin at index 2, checks latest end 50 at index 1 and is covered; time 5 finds index 0 and
    // returns false.
    return m_latestEnds[static_cast<size_t>(after - m_begins.cbegin()) - 1] >= time;
}
