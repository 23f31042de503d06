#include "site/channel_records.h"

#include "core/store.h"
#include "core/svc_core.h"
#include "site/cloud_own.h"
#include "site/decoder_rows.h"
#include "site/site_rows.h"
#include "svc_errors.h"

#include <QMutexLocker>
#include <QSqlQuery>
#include <QVariant>

#include <list>

namespace omnilo::svc {

int ChannelRecords::record(SvcCore& core, long long channelId, CChannelBean& channel)
{
    // Ids name positive devices and their channels only.
    if (channelId <= 0)
        return SVC_ERR_NOT_FOUND;
    CChannelBean found;
    bool ofSite = true;
    if (!m_records.find(core.store().deviceChanges(), channelId, found)) {
        if (const int rc = read(core, channelId, found, ofSite))
            return rc;
    }
    // The cloud's own answer carries no site rights.
    if (ofSite) {
        int mask = core.channelRightsMask(channelId);
        if (ChannelIndexOf(channelId) == 0)
            mask &= core.deviceRightsMask(channelId);
        found.capFlags &= mask;
    }
    channel = found;
    return 0;
}

void ChannelRecords::warm(SvcCore& core, long long channelId)
{
    CChannelBean unused;
    record(core, channelId, unused);
}

int ChannelRecords::read(SvcCore& core, long long channelId, CChannelBean& channel, bool& ofSite)
{
    Store& store = core.store();
    std::list<CChannelBean> found;
    {
        // Held over every read of the record, so that no write comes between them and the
        // count it is kept at.
        QMutexLocker storeLock(&store.mutex());
        const quint64 at = store.deviceChanges();
        if (!SelectRows(store,
                        QStringLiteral("SELECT %1 FROM channel c WHERE c.id = ?")
                            .arg(QLatin1String(kChannelColumns)),
                        {channelId},
                        [&found](const QSqlQuery& q) { found.push_back(ReadChannel(q)); }))
            return SVC_ERR_DB_OPERATE;
        // A decoding output comes with its output modes.
        const bool output = !found.empty() && found.front().chnType == CHN_DECODE;
        if (output) {
            if (const int rc = FillOutputModes(store, found))
                return rc;
            // The windows on an output of a DC decoder or card split in 1, 4, 9 or 16 panes.
            found.front().layoutList = {LAYOUT_1, LAYOUT_4, LAYOUT_9, LAYOUT_16};
        }
        bool deviceFound = false;
        // A device's own id answers for the device too, also when it has no channel 0.
        if (ChannelIndexOf(channelId) == 0 &&
            !SelectRows(
                store,
                QStringLiteral(
                    "SELECT id, name, state, cap_flags, owner_key FROM device WHERE id = ?"),
                {channelId},
                [&](const QSqlQuery& q) {
                    deviceFound = true;
                    if (found.empty()) {
                        CChannelBean own;
                        own.id = q.value(0).toLongLong();
                        own.name = q.value(1).toString().toUtf8().toStdString();
                        own.state = q.value(2).toInt();
                        own.ownerKey = q.value(4).toLongLong();
                        found.push_back(own);
                    }
                    found.front().capFlags |= q.value(3).toInt();
                }))
            return SVC_ERR_DB_OPERATE;
        if (!found.empty()) {
            if (const int rc = FillPtzSettings(store, found.front()))
                return rc;
            channel = found.front();
            if (!output)
                m_records.keep(at, channelId, channel);
            return 0;
        }
        if (ChannelIndexOf(channelId) != 0 || deviceFound)
            return SVC_ERR_NOT_FOUND;
    }
    CloudOwnRow row;
    if (FindCloudDevice(core, channelId, row))
        return SVC_ERR_NOT_FOUND;
    // The site does not manage it: the cloud answers for the device.
    ofSite = false;
    channel = CChannelBean();
    channel.id = row.device.id;
    channel.name = row.localName;
    channel.state = row.device.status;
    channel.capFlags = CHN_RIGHT_REMOTE_CONFIG | (row.timeSync ? CHN_RIGHT_TIME_SYNC : 0);
    return 0;
}

} // namespace omnilo::svc
