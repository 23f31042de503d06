#pragma once

#include "record_records.h"

#include <QMap>

#include <vector>

// The times one record source covers over every channel of a search, for a binary search of
// the play position: begins in order, each with the latest end up to it.
class RecordSpans
{
public:
    using SourceRecords = QMap<RECORD_SRC_E, RECORD_LIST>;

    void Build(const QMap<CHN_ID, SourceRecords>& records, RECORD_SRC_E source);
    // Whether a record of the source holds the time (both ends included).
    bool Covers(N_TIME_T time) const;

private:
    std::vector<N_TIME_T> m_begins;
    std::vector<N_TIME_T> m_latestEnds;
};
