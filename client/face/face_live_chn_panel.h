#pragma once

#include "tree/live_video_chn_panel.h"

// The channel tree of the face monitoring page: the cameras of devices that detect faces,
// with the playing sign on those the page's panes play, and no favourite stars.
class FaceLiveChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    using LiveVideoChnPanel::LiveVideoChnPanel;

    // A device whose cameras detect faces (capability bit 0x04 or 0x08).
    static bool IsFaceDevice(const CDeviceBean& device);

protected:
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetChannelButtons(const CChannelBean& channel,
                           QList<TreeItemButton>& buttons,
                           QStringList& hoverIcons) override;
};
