/*
 * Changes a device's state in the store and tells the observers through the dispatcher.
 * ChangeDeviceState writes the device and channel rows in one transaction while holding the store
 * mutex, then updates the channel and device indexes. With the lock released, it posts the
 * tree-changed and status events, calls the core's offline handling for a state that is not
 * online, and raises the decoder event when the device's dev_class is 1. SimulatedDeviceState
 * derives a state from an address and a password without touching the store.
 */
#include "site/device_state.h"

#include "site/decoder_rows.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "site/channel_index.h"
#include "site/device_index.h"

#include "service_manager.h"

#include <QMutexLocker>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace omnilo::svc {

namespace {

// Devices change state often: the statements are parsed once for the connection.
bool DeviceStateExec(Store& store, const QString& sql, long long deviceId, int state)
{
    // The bindings follow the placeholders in order: the new state, the device id, then the state
    // again for the "state <> ?" test.
    QSqlQuery& q = store.prepared(sql);
    q.bindValue(0, state);
    q.bindValue(1, deviceId);
    q.bindValue(2, state);
    const bool ok = q.exec();
    q.finish();
    return ok;
}

} // namespace

int ChangeDeviceState(SvcCore& core, long long deviceId, int state)
{
    bool decoder = false;
    {
        // Held across the write, so the channel index knows the change is this one alone.
        QMutexLocker lock(&core.store().mutex());
        // The count is read under the same lock as the write, so no other writer's change falls
        // between it and this update.
        const quint64 before = core.store().deviceChanges();
        const int rc = WriteInTransaction(core.store(), [&](QSqlQuery&) {
            Store& store = core.store();
            // Rows already in the state are left alone: nothing of theirs goes to the log.
            if (!DeviceStateExec(store,
                                 QStringLiteral("UPDATE device SET state = ?"
                                                " WHERE id = ? AND state <> ?"),
                                 deviceId, state)
                || !DeviceStateExec(store,
                                    QStringLiteral("UPDATE channel SET state = ?"
                                                   " WHERE dev_id = ? AND state <> ?"),
                                    deviceId, state))
                return false;
            // Whether decoder pages are to hear of it, read in the same transaction.
            QSqlQuery& kind = store.prepared(QStringLiteral("SELECT dev_class FROM device WHERE id = ?"));
            kind.bindValue(0, deviceId);
            if (!kind.exec())
                return false;
            // A missing device row leaves decoder false, so an unknown id raises no decoder event.
            decoder = kind.next() && kind.value(0).toInt() == 1;
            kind.finish();
            return true;
        });
        // A failed write returns the transaction's code before any index or observer hears of it.
        if (rc)
            return rc;
        core.channelIndex().deviceStateChanged(core.store(), before, deviceId, state);
        core.deviceIndex().deviceStateChanged(core.store(), before, deviceId, state);
    }
    // The events are posted outside the store lock. They are posted even when the UPDATEs touched
    // no row because the state was already set.
    RaiseDeviceTreeChanged(core.dispatcher());
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_DEVICE_STATUS;
    event->lParam1 = deviceId;
    event->lParam2 = state;
    core.dispatcher().post(EVT_GROUP_DEVICE, event);
    if (!IsOnlineState(state))
        core.deviceOffline(deviceId);
    core.deviceStateChanged(deviceId);
    if (decoder)
        RaiseDecoderEvent(core.dispatcher(), EVT_DECODER_CHANGED);
    return 0;
}

void RaiseDeviceListChanged(SvcCore& core, bool decoder)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_DEVICE_LIST_CHANGED;
    core.dispatcher().post(EVT_GROUP_DEVICE, event);
    RaiseDeviceTreeChanged(core.dispatcher());
    if (decoder)
        RaiseDecoderEvent(core.dispatcher(), EVT_DECODER_CHANGED);
}

void RaiseDevicesLeftSite(SvcCore& core, const std::list<long long>& ids, bool decoder)
{
    // One list-changed event goes out for each id, with lParam2 1. A single tree-changed event
    // then covers the whole batch.
    for (long long id : ids) {
        auto event = std::make_shared<CEventBean>();
        event->eventType = EVT_DEVICE_LIST_CHANGED;
        event->lParam1 = id;
        event->lParam2 = 1;
        core.dispatcher().post(EVT_GROUP_DEVICE, event);
    }
    RaiseDeviceTreeChanged(core.dispatcher());
    if (decoder)
        RaiseDecoderEvent(core.dispatcher(), EVT_DECODER_CHANGED);
}

int SimulatedDeviceState(const std::string& address, const std::string& password)
{
    const QStringList octets = QString::fromStdString(address).split(QLatin1Char('.'));
    bool numeric = false;
    const int last = octets.size() == 4 ? octets.last().toInt(&numeric) : -1;
    // The address test comes first, so an address ending in 250 to 254 reports offline even with
    // an empty password.
    if (numeric && last >= 250 && last <= 254)
        return SVC_ERR_DEVICE_OFFLINE;
    if (password.empty())
        return SVC_ERR_DEVICE_PASSWORD;
    return 0;
}

} // namespace omnilo::svc
