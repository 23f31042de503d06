/*
 * Reads a channel's PTZ facts from the channel table for the PTZ commands and posts PTZ events for
 * a channel to the dispatcher's PTZ group. The checks return the service's error codes rather than
 * booleans, so callers pass them straight back.
 */
#include "ptz/ptz_rows.h"

#include "event_records.h"
#include "service_manager.h"
#include "site/site_rows.h"
#include "core/store.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace omnilo::svc {

int CheckPtzCamera(Store& store, CHN_ID channel)
{
    // Checks run in a fixed order: missing or non-video channel, then offline state, then the ptz
    // flag, so an offline camera without PTZ reports SVC_ERR_CAMERA_OFFLINE.
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT chn_type, state, ptz FROM channel WHERE id = ?"));
    q.addBindValue(channel);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    if (!q.next() || q.value(0).toInt() != CHN_VIDEO)
        return SVC_ERR_NOT_FOUND;
    if (!IsOnlineState(q.value(1).toInt()))
        return SVC_ERR_CAMERA_OFFLINE;
    if (q.value(2).toInt() == 0)
        return SVC_ERR_NOT_SUPPORTED;
    return 0;
}

void RaisePtzEvent(SvcCore& core, int type, CHN_ID channel)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = type;
    event->lParam1 = channel;
    core.dispatcher().post(EVT_GROUP_PTZ, event);
}

int PtzSpeedOf(Store& store, CHN_ID channel, int& speed)
{
    // speed starts at 0, so a missing row leaves it out of range and returns SVC_ERR_NOT_FOUND, as
    // does a stored 0 or 10.
    speed = 0;
    const bool ok = SelectRows(store, QStringLiteral("SELECT ptz_speed FROM channel WHERE id = ?"),
                               {channel}, [&](const QSqlQuery& q) { speed = q.value(0).toInt(); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    return speed >= 1 && speed <= 9 ? 0 : SVC_ERR_NOT_FOUND;
}

int FillPtzSettings(Store& store, CChannelBean& channel)
{
    // Channels without the ptz flag keep their fields untouched and return 0.
    if (!channel.ptz)
        return 0;
    const bool ok = SelectRows(
        store, QStringLiteral("SELECT ptz_speed, track_support FROM channel WHERE id = ?"),
        {channel.id}, [&](const QSqlQuery& q) {
            channel.ptzSpeed = q.value(0).toInt();
            channel.trackSupport = q.value(1).toInt();
        });
    return ok ? 0 : SVC_ERR_DB_OPERATE;
}

} // namespace omnilo::svc
