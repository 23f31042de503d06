#pragma once

#include "tree/copy_to_dlg.h"

#include <QList>

class AlarmCfgCameraPanel;
class AlarmCfgDevicePanel;

// "Copy To" of the alarm configuration: the devices (device mode) or cameras to which the
// linkage of the source is copied, picked by their check boxes.
class CopyAlarmCfgDlg : public CopyToDlg
{
    Q_OBJECT

public:
    explicit CopyAlarmCfgDlg(QWidget* parent = nullptr);

    // Shows the device tree in device mode, else the camera tree.
    void SetDeviceMode(bool deviceMode);
    // The device or camera whose linkage is copied; never handed back as a target.
    void SetSourceId(qlonglong sourceId);
    // The checked devices or cameras of the shown tree, each once, without the source.
    void GetSelectedIds(QList<qlonglong>& ids);

public slots:
    void on_btnOk_clicked() override;

private:
    AlarmCfgDevicePanel* m_devicePanel; // owned by the form
    AlarmCfgCameraPanel* m_cameraPanel; // owned by the form
    bool m_deviceMode = false;
    qlonglong m_sourceId = -1;
};
