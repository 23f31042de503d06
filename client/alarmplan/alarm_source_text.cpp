/*
 * Turns an alarm source into its shown text, and the type box's data into the set of alarm types a
 * search keeps; both read the library through Svc() on each call.
 */
#include "alarmplan/alarm_source_text.h"

#include "base/svc.h"

namespace {
const qint64 kAllAlarmTypes = 1202;
} // namespace

QString AlarmSourceText(const CAlarmSrcBean& source)
{
    CServiceManager* svc = Svc();
    if (svc->IsDeviceAlarm(source.alarmType, source.sourceId)) {
        CDeviceBean device;
        svc->DevGetElement(source.sourceId, device);
        return QString::fromUtf8(device.name.c_str());
    }
    CChannelBean channel;
    // A channel source needs the channel first, because its device is found through the channel's
    // device id.
    if (svc->GetChnInfo(source.sourceId, channel) != 0)
        return QString();
    CDeviceBean device;
    svc->DevGetElement(channel.devId(), device);
    return QString::fromUtf8(device.name.c_str()) + QLatin1Char(':') +
           QString::fromUtf8(channel.name.c_str());
}

QList<qint64> AlarmSourceTypeSet(qint64 comboData)
{
    QList<qint64> types;
    if (comboData == kAllAlarmTypes)
        return types;
    // Example: 1205 asks the library for group 1205's types, while 5 gives just {5}.
    if (comboData > kAllAlarmTypes) {
        std::list<long long> listed;
        Svc()->GetAlarmType(static_cast<int>(comboData), listed);
        for (long long type : listed)
            types << type;
        return types;
    }
    types << comboData;
    return types;
}
