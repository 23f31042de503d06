#pragma once

#include "tree/logic_device_panel.h"

// The camera tree of the wall page: video channels a wall can show, with check boxes, and a
// favourite star on each channel while favourites exist.
class WallChannelPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit WallChannelPanel(QWidget* parent = nullptr);
    ~WallChannelPanel() override;

    // Makes the video channel current and scrolls to it.
    void SelectChannel(CHN_ID channel);

public slots:
    // The stars follow at the next rebuild.
    void OnShowColFlag(bool show);

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetChannelButtons(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                           QStringList& hoverIcons) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;

private:
    bool m_showColButtons = true;
};
