#pragma once

// One item of a batch call: the caller fills the id, the library the item's result.
struct CBatchTaskResult
{
    long long m_llId = 0; // device, channel, view, window, ... id
    int m_nResult = 0;    // 0 succeeded

    bool operator==(const CBatchTaskResult& o) const
    {
        return m_llId == o.m_llId && m_nResult == o.m_nResult;
    }
};
