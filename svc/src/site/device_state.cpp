#include "site/device_state.h"

#include "site/decoder_rows.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "site/channel_index.h"

#include "service_manager.h"

#include <QMutexLocker>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace omnilo::svc {

int ChangeDeviceState(SvcCore& core, long long deviceId, int state)
{
    {
        // Held across the write, so the channel index knows the change is this one alone.
        QMutexLocker lock(&core.store().mutex());
        const quint64 before = core.store().changes();
        const int rc = WriteInTransaction(core.store(), [&](QSqlQuery& q) {
            return RunStatement(q, QStringLiteral("UPDATE device SET state = ? WHERE id = ?"),
                                {state, deviceId})
                   && RunStatement(q, QStringLiteral("UPDATE channel SET state = ? WHERE dev_id = ?"),
                                   {state, deviceId});
        });
        if (rc)
            return rc;
        core.channelIndex().deviceStateChanged(core.store(), before, deviceId, state);
    }
    RaiseDeviceTreeChanged(core.dispatcher());
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_DEVICE_STATUS;
    event->lParam1 = deviceId;
    event->lParam2 = state;
    core.dispatcher().post(EVT_GROUP_DEVICE, event);
    if (!IsOnlineState(state))
        core.deviceOffline(deviceId);
    core.deviceStateChanged(deviceId);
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

void RaiseDevicesLeftSite(SvcCore& core, const std::list<long long>& ids, bool decoder)
{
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
    if (numeric && last >= 250 && last <= 254)
        return SVC_ERR_DEVICE_OFFLINE;
    if (password.empty())
        return SVC_ERR_DEVICE_PASSWORD;
    return 0;
}

} // namespace omnilo::svc
