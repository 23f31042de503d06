/*
 * Builds the two-tab alarm configuration page from its form and ties each source tree to its
 * linkage editor. A channel chosen in the camera tree goes to the camera editor's OnSelCamera, and
 * one chosen in the device tree goes to the device editor's OnSelDevice.
 */
#include "alarm/zevalarmconfig_form.h"

#include "ui_zevalarmconfig_form.h"

ZevAlarmConfigForm::ZevAlarmConfigForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::ZevAlarmConfigForm)
{
    ui->setupUi(this);
    // These object names pick the style sheet's rules for panels and panel buttons.
    ui->frame_camera->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_device->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oDeviceAlarmBtn->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oCameraAlarmBtn->setObjectName(QStringLiteral("PanelCtrl"));
    // Only the linkage editors widen with the page.
    for (QSplitter* splitter : {ui->frame_camera, ui->frame_device}) {
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
    }
    ui->oDeviceAlarmBtn->setText(tr("Device"));
    ui->oCameraAlarmBtn->setText(tr("Camera"));
    connect(ui->oGroupPanel, &AlarmCfgCameraPanel::select_chn, ui->oCameraLinkCfg,
            &AlarmConfigLinkCfg::OnSelCamera);
    connect(ui->oDevicePanel, &AlarmCfgDevicePanel::select_chn, ui->oDeviceLinkCfg,
            &AlarmConfigLinkCfg::OnSelDevice);
}

ZevAlarmConfigForm::~ZevAlarmConfigForm()
{
    delete ui;
}

// Clears the source each editor had chosen, then asks both trees for a delayed refresh, so no
// earlier selection stays on show.
void ZevAlarmConfigForm::initPage()
{
    ui->oCameraLinkCfg->ResetSource();
    ui->oDeviceLinkCfg->ResetSource();
    ui->oGroupPanel->DelayRefreshTree();
    ui->oDevicePanel->DelayRefreshTree();
}
