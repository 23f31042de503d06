#pragma once

#include "alarm/alarm_source_panel.h"
#include "tree/logic_device_panel.h"

// The cameras that can be the source of a camera alarm linkage, by organisation and by
// logic group.
class AlarmCfgCameraPanel : public AlarmSourcePanel<LogicDevicePanel>
{
    Q_OBJECT

public:
    explicit AlarmCfgCameraPanel(QWidget* parent = nullptr);

    // Every camera node of the tree, checked or not, hidden by the keyword or not.
    void getChannelIdList(std::list<CHN_ID>& out) const { AppendSourceIds(out); }
    // Cameras left out whatever their device; set before the tree is built.
    void SetExcludedCameras(const QList<qlonglong>& ids) { m_excluded = ids; }

signals:
    void select_chn(CHN_ID id);

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;
    void EmitSource(qlonglong id) override { emit select_chn(id); }

private:
    // A failed query shows its error; the device or group then lists no channels.
    static void TakeChannels(int rc, std::list<CChannelBean>& out);

    QList<qlonglong> m_excluded;
};
