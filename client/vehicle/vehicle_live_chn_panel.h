#pragma once

#include "tree/live_video_chn_panel.h"

// The channel tree of the live vehicle tab: the cameras of plate-recognition devices (device
// class 5), with the playing sign on those the tab's panes play, and no row buttons.
class VehicleLiveChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    using LiveVideoChnPanel::LiveVideoChnPanel;

protected:
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetChannelButtons(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                           QStringList& hoverIcons) override;
};
