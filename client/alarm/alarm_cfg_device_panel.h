#pragma once

#include "alarm/alarm_source_panel.h"
#include "tree/device_panel.h"

// The devices that can be the source of a device alarm linkage, without their channels.
class AlarmCfgDevicePanel : public AlarmSourcePanel<DevicePanel>
{
    Q_OBJECT

public:
    explicit AlarmCfgDevicePanel(QWidget* parent = nullptr);

    // Every device of the tree, checked or not, hidden by the keyword or not.
    void getDeviceIdList(std::list<DEV_ID>& out) const { AppendSourceIds(out); }

signals:
    void select_chn(DEV_ID id);

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    void EmitSource(qlonglong id) override { emit select_chn(id); }
};
