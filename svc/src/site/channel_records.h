#pragma once

#include "device_records.h"

#include <QMutex>
#include <QtGlobal>

#include <unordered_map>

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
    // A record of the site, read since the tables last changed.
    bool find(const Store& store, long long channelId, CChannelBean& channel);
    // Reads the record: kept unless it is a decoding output (its modes are another table's)
    // or a cloud device's.
    int read(SvcCore& core, long long channelId, CChannelBean& channel, bool& ofSite);

    QMutex m_mutex;   // guards the two below; taken alone or after the store's
    quint64 m_at = 0; // the store's deviceChanges() + 1 when the records were read, 0 none
    std::unordered_map<long long, CChannelBean> m_records;
};

} // namespace omnilo::svc
