/*
 * Dialog for picking the targets of a linkage copy. It builds a device tree panel and a camera
 * tree panel with check boxes, shows one of them at a time depending on the mode, returns the
 * checked ids of the shown panel except the source, and accepts only when at least one target is
 * checked.
 */
#include "alarm/copy_alarm_cfg_dlg.h"

#include "alarm/alarm_cfg_camera_panel.h"
#include "alarm/alarm_cfg_device_panel.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"

CopyAlarmCfgDlg::CopyAlarmCfgDlg(QWidget* parent)
    : CopyToDlg(QStringLiteral("CopyAlarmCfgDlg"), parent)
    , m_devicePanel(new AlarmCfgDevicePanel(this))
    , m_cameraPanel(new AlarmCfgCameraPanel(this))
{
    m_devicePanel->setObjectName(QStringLiteral("oDevicePanel"));
    m_cameraPanel->setObjectName(QStringLiteral("oGroupPanel"));
    // Targets are picked by their check boxes; the alarm page's own panels have none.
    m_devicePanel->SetTreeModeAndFilter(true, false, false, false, nullptr);
    m_cameraPanel->SetTreeModeAndFilter(true, false, false, false, nullptr);
    AddPanel(m_devicePanel);
    AddPanel(m_cameraPanel);
    // The dialog starts in camera mode.
    SetDeviceMode(false);
}

void CopyAlarmCfgDlg::SetDeviceMode(bool deviceMode)
{
    m_deviceMode = deviceMode;
    m_devicePanel->setVisible(deviceMode);
    m_cameraPanel->setVisible(!deviceMode);
}

void CopyAlarmCfgDlg::SetSourceId(qlonglong sourceId)
{
    m_sourceId = sourceId;
}

void CopyAlarmCfgDlg::GetSelectedIds(QList<qlonglong>& ids)
{
    // Only the panel that is shown is read. Checks in the hidden panel are ignored.
    ids = m_deviceMode ? m_devicePanel->GetCheckedWithout(m_sourceId)
                       : m_cameraPanel->GetCheckedWithout(m_sourceId);
}

void CopyAlarmCfgDlg::on_btnOk_clicked()
{
    QList<qlonglong> ids;
    GetSelectedIds(ids);
    // With nothing checked, the message is shown and the dialog stays open.
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Please select at least one record."), "", -1, ""));
        return;
    }
    accept();
}
