// Test controls of the channels' settings.
#include "svc_test_control.h"

#include "control_core.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "site/channel_settings.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace SvcTest {

namespace {
// Stores the record's sizeof(Record) raw bytes in the channel's given configuration column.
// Because the memory is copied byte for byte, Record must be a plain layout. Returns true only
// when WriteCfgRecord returns 0.
template<class Record>
bool writeRawRecord(long long channelId, CfgColumn column, const Record& record)
{
    return WriteCfgRecord(core().store(), channelId, column,
                          QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record)))
           == 0;
}
} // namespace

// Returns true only when the transaction commits and exactly one row was updated, so an unknown
// channel id gives false.
bool SetChannelState(long long channelId, int state)
{
    bool changed = false;
    const int rc = WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        if (!RunStatement(q, QStringLiteral("UPDATE channel SET state = ? WHERE id = ?"),
                          {state, channelId}))
            return false;
        // With an unknown id, the transaction still commits with no rows touched, and changed
        // alone makes the result false.
        changed = q.numRowsAffected() == 1;
        return true;
    });
    return rc == 0 && changed;
}

// Each overload writes one record type into its own column: image, streams, OSD content or OSD
// style.
bool WriteChannelRecord(long long channelId, const CImageBean& image)
{
    return writeRawRecord(channelId, CfgColumn::Image, image);
}

bool WriteChannelRecord(long long channelId, const tagVideoStreamInfoList& streams)
{
    return writeRawRecord(channelId, CfgColumn::Streams, streams);
}

bool WriteChannelRecord(long long channelId, const tagOsdContent& content)
{
    return writeRawRecord(channelId, CfgColumn::OsdContent, content);
}

bool WriteChannelRecord(long long channelId, const tagOsdContentStyle& style)
{
    return writeRawRecord(channelId, CfgColumn::OsdStyle, style);
}

} // namespace SvcTest
