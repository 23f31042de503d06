#pragma once

#include "tree/logic_device_panel.h"

#include <functional>

// The cameras a camera right covers: every camera of the site, offline ones too, without
// those of cloud devices; logic groups carry none.
class PermissionCameraPanel : public LogicDevicePanel
{
    Q_OBJECT

public:
    explicit PermissionCameraPanel(QWidget* parent = nullptr);

    // Shows only the resources `offered` accepts (all when it is empty) and rebuilds the tree.
    void SetOffered(const std::function<bool(qint64)>& offered);

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;

private:
    std::function<bool(qint64)> m_offered;
};
