#include "video/res_channel.h"

#include "base/sys_log.h"

#include "service_manager.h"

CHN_ID ResolveResChannel(CHN_ID channel, const std::string& devKey)
{
    if (devKey.empty())
        return channel;
    CDeviceBean device;
    if (CServiceManager::GetInstance()->DevGetElement(devKey, device) == 0)
        return device.id;
    // A device no longer found by its key: its channel is still what was saved.
    OMNILO_LOG(4,
               QStringLiteral("Device [%1] not found, playing channel [%2]")
                   .arg(QString::fromStdString(devKey))
                   .arg(channel));
    return channel;
}

std::string ResDevKeyOf(CHN_ID channel, const std::string& deviceKey)
{
    return ChannelIndexOf(channel) == 0 ? deviceKey : std::string();
}
