#pragma once

#include "discovery_records.h"

// A row of the discovery list: the answer with its check mark and whether the device is
// already managed.
struct COnLineDevBean : CDiscoveryBean
{
    COnLineDevBean() = default;
    explicit COnLineDevBean(const CDiscoveryBean& answer)
        : CDiscoveryBean(answer)
    {
    }

    bool m_bChecked = false;
    bool m_bAdded = false;
};
