/*
 * Narrows the live channel tree to devices that detect faces and marks the channels that the face
 * page's panes are playing.
 */
#include "face/face_live_chn_panel.h"

#include "common/playing_registry.h"

bool FaceLiveChnPanel::IsFaceDevice(const CDeviceBean& device)
{
    // Either bit alone is enough.
    return (device.nFaceCapability & (0x4 | 0x8)) != 0;
}

bool FaceLiveChnPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    // Devices that do not detect faces are dropped before the base filter sees them.
    if (!IsFaceDevice(device))
        return false;
    return DevicePanel::FilterDevice(device, keepNode);
}

bool FaceLiveChnPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // Cleared first, before the base filter runs, so no overlays are left over from an earlier
    // call.
    overlays.clear();
    if (PlayingRegistry::Instance()->IsPlaying(PlayingPage::Face, channel.id))
        overlays.append(QStringLiteral(":/pic/status/playing_sign.png"));
    return DevicePanel::FilterChannel(channel, overlays);
}

// Left empty, so channels get no buttons or hover icons.
void FaceLiveChnPanel::GetChannelButtons(const CChannelBean&, QList<TreeItemButton>&, QStringList&)
{
}
