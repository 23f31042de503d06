#pragma once

#include "core/counted_copies.h"
#include "device_records.h"

namespace omnilo::svc {

class Store;
class SvcCore;

// The records GetChnInfo answers with, as the site stores them (before the user's rights),
// kept while the device and channel tables do not change. A pane reads its channel's record
// on the UI thread at every status change: a kept one is read without the store's lock, so
// the UI thread never waits there behind the searches of the pane workers.
class ChannelRecords
{
public:
    // The channel's or device's record with the logged-in user's rights ANDed in: 0,
    // SVC_ERR_NOT_FOUND, or SVC_ERR_DB_OPERATE. Any thread.
    int record(SvcCore& core, long long channelId, CChannelBean& channel);
    // Reads the record now unless it is kept: a play or search on a pane's worker, before
    // the pane's first read of the record on the UI thread.
    void warm(SvcCore& core, long long channelId);

private:
    // Reads the record: kept unless it is a decoding output (its modes are another table's)
    // or a cloud device's.
    int read(SvcCore& core, long long channelId, CChannelBean& channel, bool& ofSite);

    CountedCopies<long long, CChannelBean> m_records; // by the store's deviceChanges()
};

} // namespace omnilo::svc
