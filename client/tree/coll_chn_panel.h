#pragma once

#include "tree/logic_device_panel.h"

// The channel tree of the add-channels dialog: video channels of encoding devices, as
// the service library lists them for one use type.
class CollChnPanel : public LogicDevicePanel
{
    Q_OBJECT

public:
    explicit CollChnPanel(QWidget* parent = nullptr);

    void SetUseType(int useType);
    // Ticked video channels; a channel ticked under two groups is listed once.
    bool GetCheckedChannelIds(QList<qlonglong>& out, bool treeOrder);

protected:
    // A tree of one use type in the given drag mode, built once.
    CollChnPanel(QWidget* parent, int useType, bool dragEnable, bool dragOffline);

    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    void GetLogicChannelList(qlonglong group, std::list<CChannelBean>& out) override;

private:
    // Read by the base's first rebuild, before the dialog sets it.
    int m_useType = 0;
};
