/*
 * Narrows the live channel tree to plate-recognition devices and their channels, and marks each
 * channel this tab is playing. Both filters hand over to the base panel once the class matches.
 */
#include "vehicle/vehicle_live_chn_panel.h"

#include "common/playing_registry.h"

#include "service_manager.h"

namespace {
constexpr int kPlateDeviceClass = 5;
}

bool VehicleLiveChnPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    if (device.deviceClass != kPlateDeviceClass)
        return false;
    return DevicePanel::FilterDevice(device, keepNode);
}

bool VehicleLiveChnPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // The logic groups list channels without their devices: their class is checked here.
    if (deviceClassOf(DevIdOfChannel(channel.id)) != kPlateDeviceClass)
        return false;
    // Overlays are emptied first, so the playing sign is the only one this filter adds.
    overlays.clear();
    if (PlayingRegistry::Instance()->IsPlaying(PlayingPage::Vehicle, channel.id))
        overlays.append(QStringLiteral(":/pic/status/playing_sign.png"));
    return DevicePanel::FilterChannel(channel, overlays);
}

// Left empty: vehicle rows get no buttons and no hover icons.
void VehicleLiveChnPanel::GetChannelButtons(const CChannelBean&, QList<TreeItemButton>&,
                                            QStringList&)
{
}
