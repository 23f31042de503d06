/*
 * Reads org, device and channel rows from the store into their records, using column lists whose
 * order must match the readers' column indices. SelectRows runs a cached prepared query under the
 * store's lock and passes each row to a caller's reader, such as ReadOrg, ReadDevice or
 * ReadChannel. ReadChannel adapts the query to the header's ReadChannelInto template through
 * QueryRow. RaiseDeviceTreeChanged posts the tree change event once callers have changed these
 * rows.
 */
#include "site/site_rows.h"

#include "site/device_refresh.h"
#include "core/password_cipher.h"

#include "core/dispatcher.h"
#include "event_records.h"
#include "service_manager.h"
#include "core/store.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace omnilo::svc {

// Five columns, in the order ReadOrg reads as columns 0 to 4.
const char kOrgColumns[] = "id, parent_id, kind, name, order_no";
// Twenty-four columns in ReadDevice's order. Column 14 counts the device's channel rows when the
// query runs, so channelCount comes from no stored field.
const char kDeviceColumns[] =
    "d.id, d.parent_id, d.org_id, d.dev_class, d.dev_type, d.state, d.name, d.ip, d.port,"
    " d.user_name, d.password, d.model, d.serial, d.version,"
    " (SELECT COUNT(*) FROM channel WHERE channel.dev_id = d.id), d.order_no, d.update_flag,"
    " d.owner_key, d.device_code, d.lookup_key, d.device_config, d.alt_address, d.address_mode,"
    " d.face_cap";
// Columns first to first+8 of ReadChannelInto; the trailing comma lets the next columns follow.
#define OMNILO_CHANNEL_OWN_COLUMNS                                                                 \
    "c.id, c.chn_type, c.state, c.name, c.ptz, c.audio_kind, c.order_no, c.smart_search,"          \
    " c.cap_flags, "
// Video channels have three streams, two on recorders, one on thermal cameras.
#define OMNILO_CHANNEL_STREAMS(devType)                                                            \
    " CASE WHEN c.chn_type <> 0 THEN 0 WHEN " devType " IN (1, 36869) THEN 2"                      \
    " WHEN " devType " = 1024 THEN 1 ELSE 3 END,"
// Nineteen columns in ReadChannelInto's order. The owner key and stream count come from the owning
// device's row. For a video channel (chn_type 0), the audio channel is the id of the device's type
// 4 channel with the lowest chn_index, or 0 if it has none.
const char kChannelColumns[] =
    OMNILO_CHANNEL_OWN_COLUMNS "(SELECT owner_key FROM device WHERE device.id = c.dev_id),"
    OMNILO_CHANNEL_STREAMS("(SELECT dev_type FROM device WHERE device.id = c.dev_id)")
    // Two-way audio runs on the device's first audio channel.
    " CASE WHEN c.chn_type <> 0 THEN 0 ELSE IFNULL((SELECT a.id FROM channel a"
    " WHERE a.dev_id = c.dev_id AND a.chn_type = 4 ORDER BY a.chn_index LIMIT 1), 0) END,"
    " c.frame_step, c.linked_video, c.door_state, c.alarm_point_kind, c.alarm_point_state,"
    " c.people_count, c.bell_kind";
// Keeps the same nineteen positions with 0 at 9 to 11, so ReadChannelInto reads it unchanged
// without the per-row subqueries.
const char kChannelColumnsOwn[] =
    OMNILO_CHANNEL_OWN_COLUMNS "0, 0, 0, c.frame_step, c.linked_video, c.door_state,"
    " c.alarm_point_kind, c.alarm_point_state, c.people_count, c.bell_kind";

// Must agree with the SQL CASE above. For example, chnType 0 with devType 36869 gives 2, with 1024
// gives 1, and with 5 gives 3; chnType 4 gives 0.
int ChannelStreamCount(int chnType, int devType)
{
    if (chnType != 0)
        return 0;
    if (devType == 1 || devType == 36869)
        return 2;
    return devType == 1024 ? 1 : 3;
}
#undef OMNILO_CHANNEL_STREAMS
#undef OMNILO_CHANNEL_OWN_COLUMNS

namespace {
std::string text(const QSqlQuery& q, int column)
{
    // A NULL column gives an empty string.
    return q.value(column).toString().toUtf8().toStdString();
}
} // namespace

COrgBean ReadOrg(const QSqlQuery& q)
{
    COrgBean org;
    org.id = q.value(0).toLongLong();
    org.parentId = q.value(1).toLongLong();
    org.kind = q.value(2).toInt();
    org.name = text(q, 3);
    org.orderNo = q.value(4).toInt();
    return org;
}

CDeviceBean ReadDevice(const QSqlQuery& q)
{
    CDeviceBean d;
    d.id = q.value(0).toLongLong();
    d.parentId = q.value(1).toLongLong();
    d.orgId = q.value(2).toLongLong();
    d.deviceClass = q.value(3).toInt();
    d.deviceType = q.value(4).toInt();
    d.status = q.value(5).toInt();
    d.name = text(q, 6);
    d.address = text(q, 7);
    d.port = q.value(8).toInt();
    d.userName = text(q, 9);
    d.password = text(q, 10);
    // The column holds the ciphered form; the record leaves with the plain one.
    PasswordCipher::DecipherInPlace(d.password);
    d.model = text(q, 11);
    d.serial = text(q, 12);
    d.versionInfo = text(q, 13);
    d.channelCount = q.value(14).toInt();
    d.orderNo = q.value(15).toInt();
    d.updateFlag = q.value(16).toInt();
    d.ownerKey = q.value(17).toLongLong();
    d.deviceCode = text(q, 18);
    d.lookupKey = text(q, 19);
    d.deviceConfig = text(q, 20);
    d.altAddress = text(q, 21);
    d.addressMode = q.value(22).toInt();
    d.nFaceCapability = q.value(23).toInt();
    // Not a column: taken from DeviceRefresh by the device id on each read.
    d.refreshState = DeviceRefresh::StateOf(d.id);
    return d;
}

namespace {
// Gives a query the integer/text interface ReadChannelInto expects; it holds a reference, so it
// lives no longer than the query.
struct QueryRow
{
    const QSqlQuery& q;
    long long integer(int column) const { return q.value(column).toLongLong(); }
    // Qualified so that it calls the file's free text helper, which this member of the same name
    // would otherwise hide.
    std::string text(int column) const { return ::omnilo::svc::text(q, column); }
};
} // namespace

CChannelBean ReadChannel(const QSqlQuery& q, int first)
{
    CChannelBean c;
    ReadChannelInto(QueryRow{q}, first, c);
    return c;
}

bool SelectRows(Store& store, const QString& sql, const QVariantList& binds,
                const std::function<void(const QSqlQuery&)>& onRow)
{
    // The lock is held through exec, every onRow call and finish, so callbacks run while the store
    // is locked.
    QMutexLocker lock(&store.mutex());
    // The trees ask the same few questions thousands of times a rebuild: parse them once.
    QSqlQuery& q = store.prepared(sql);
    // Positional: bind i fills the i-th placeholder.
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds.at(i));
    const bool ok = q.exec();
    // A failed exec delivers no rows and returns false.
    while (ok && q.next())
        onRow(q);
    // Releases the result set so the cached query is idle for its next caller.
    q.finish();
    return ok;
}

void RaiseDeviceTreeChanged(Dispatcher& dispatcher)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_DEVICE_TREE_CHANGED;
    dispatcher.post(EVT_GROUP_DEVICE, event);
}

} // namespace omnilo::svc
