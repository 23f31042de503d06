/*
 * Applies a device's state change and tells the rest of the service about it, and gives a
 * simulated device its state from its address and password.
 */
#include "device_state.h"

#include "audio/voice_manager.h"
#include "decoder_rows.h"
#include "site_rows.h"
#include "store_transaction.h"
#include "stream_engine.h"
#include "svc_core.h"

#include "service_manager.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace omnilo::svc {

int ChangeDeviceState(SvcCore& core, long long deviceId, int state)
{
    // The device and all its channels change in one transaction; on failure nothing is raised and
    // the error is returned.
    const int rc = WriteInTransaction(core.store(), [&](QSqlQuery& q) {
        return RunStatement(q, QStringLiteral("UPDATE device SET state = ? WHERE id = ?"),
                            {state, deviceId})
               && RunStatement(q, QStringLiteral("UPDATE channel SET state = ? WHERE dev_id = ?"),
                               {state, deviceId});
    });
    if (rc)
        return rc;
    RaiseDeviceTreeChanged(core.dispatcher());
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_DEVICE_STATUS;
    event->lParam1 = deviceId;
    event->lParam2 = state;
    core.dispatcher().post(EVT_GROUP_DEVICE, event);
    // Streams hear only of an offline state, while the voice manager hears of every change.
    if (!IsOnlineState(state))
        core.streams().deviceOffline(static_cast<DEV_ID>(deviceId));
    core.voice().deviceChanged(deviceId);
    if (IsDecoder(core.store(), deviceId))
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

int SimulatedDeviceState(const std::string& address, const std::string& password)
{
    const QStringList octets = QString::fromStdString(address).split(QLatin1Char('.'));
    bool numeric = false;
    const int last = octets.size() == 4 ? octets.last().toInt(&numeric) : -1;
    if (numeric && last >= 250 && last <= 254)
        return SVC_ERR_DEVICE_OFFLINE;
    if (password.empty())
        return SVC_ERR_DEVICE_PASSWORD;
    return 0;
}

} // namespace omnilo::svc
