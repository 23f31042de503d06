#pragma once

#include "tree/logic_device_panel.h"

#include <QList>

// The checkable camera tree of the recording plan's "Copy To": the online channels that the
// owner of the source device also records.
class RecPlanCopyPanel : public LogicDevicePanel
{
    Q_OBJECT

public:
    explicit RecPlanCopyPanel(QWidget* parent = nullptr);

    // Shared by every panel of the class; the first entry is the source device. A panel
    // sees a new list at its next rebuild.
    static void SetSourceDevices(const QList<qlonglong>& devices);
    static QList<qlonglong> SourceDevices();

protected:
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;
};
