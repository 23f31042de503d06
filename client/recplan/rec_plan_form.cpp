/*
 * Shows one camera's local recording plan. A device tree picks the camera, the plan read from the
 * service goes into both savedPlan and workingPlan, and the embedded RecPlanEdit edits
 * workingPlan.plan. Before the camera changes, the editor's plan is pulled into workingPlan and
 * compared with savedPlan, and any difference is offered for saving. The Enable checkbox loads the
 * device's default plan when turned on and clears the editor when turned off. Save writes
 * workingPlan and makes it the saved state, and Copy sends it to devices picked in a dialog.
 */
#include "recplan/rec_plan_form.h"

#include "base/svc.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "recplan/plan_messages.h"
#include "recplan/rec_plan_chn_panel.h"
#include "recplan/rec_plan_copy_to.h"
#include "recplan/rec_plan_edit.h"
#include "ui_rec_plan_form.h"


RecPlanForm::RecPlanForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::RecPlanForm)
{
    ui->setupUi(this);
    ui->openCheckBox->setText(tr("Enable"));
    ui->label_3->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frameRecPlanSptLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->localStorageBtn->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->rpf_group1->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->oLocalSaveBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->oLocalCopyBtn->setObjectName(QStringLiteral("btnFour"));
    ui->localStorageBtn->setCursor(Qt::PointingHandCursor);
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    // Everything starts disabled until a camera with a readable plan is selected.
    setControlsEnabled(false);
    ui->oLocalPlan->setPlan(workingPlan.plan);
    connect(ui->groupPanelWidget, &DevicePanel::sel_changed, this, &RecPlanForm::OnSelChanged);
    cameraId = -1;
}

RecPlanForm::~RecPlanForm()
{
    delete ui;
}

RecPlanEdit* RecPlanForm::editor() const
{
    return ui->oLocalPlan;
}

RecPlanChnPanel* RecPlanForm::panel() const
{
    return ui->groupPanelWidget;
}

void RecPlanForm::initPage()
{
    ui->groupPanelWidget->DelayRefreshTree();
    switchCamera(-1);
}

void RecPlanForm::OnSelChanged()
{
    switchCamera(ui->groupPanelWidget->GetCurrentId(8));
}

void RecPlanForm::setControlsEnabled(bool on)
{
    ui->oLocalCopyBtn->setEnabled(on);
    ui->oLocalSaveBtn->setEnabled(on);
    ui->localStorageBtn->setVisible(on);
    ui->openCheckBox->setEnabled(on);
    ui->oLocalPlan->setEditorEnabled(on);
}

void RecPlanForm::enablePlanOffControls()
{
    ui->oLocalSaveBtn->setEnabled(true);
    ui->openCheckBox->setEnabled(true);
    ui->oLocalCopyBtn->setEnabled(true);
}

void RecPlanForm::switchCamera(CHN_ID camera)
{
    // Pending edits for the old camera are offered for saving before any state is reset.
    promptSaveChanges();
    ui->openCheckBox->setChecked(false);
    setControlsEnabled(false);
    ui->oLocalPlan->clearPlan();
    cameraId = camera;
    // A camera id of -1 leaves the page empty and disabled.
    if (camera == -1)
        return;
    // The device id is the low 32 bits of the camera id; for example, camera 0x0000000500000003
    // maps to device 3.
    deviceId = static_cast<DEV_ID>(static_cast<qint32>(camera & 0xffffffff));
    CDeviceBean device;
    if (const int rc = Svc()->DevGetElement(deviceId, device)) {
        ShowPlanFailure(rc);
        return;
    }
    // An offline device leaves the page cleared and disabled.
    if (!IsOnlineState(device.status))
        return;
    CLocalRecordPlanBean read;
    const int rc = Svc()->CameraGetLocalRecordPlan(camera, read);
    // Result 4 is not shown as a failure: the plan is displayed, but the controls stay disabled.
    if (rc != 0 && rc != 4) {
        ShowPlanFailure(rc);
        return;
    }
    savedPlan = read;
    workingPlan = read;
    if (rc == 4) {
        ui->oLocalPlan->setPlan(workingPlan.plan);
        setControlsEnabled(false);
        return;
    }
    ui->oLocalPlan->setHolidaySupported(workingPlan.holidaySupported != 0);
    ui->oLocalPlan->setPlan(workingPlan.plan);
    setControlsEnabled(true);
    // With the plan turned off, only Save, Enable and Copy remain usable.
    if (workingPlan.planEnabled) {
        ui->openCheckBox->setChecked(true);
        ui->localStorageBtn->setVisible(workingPlan.hasStorageCapacity != 0);
    } else {
        ui->openCheckBox->setChecked(false);
        setControlsEnabled(false);
        enablePlanOffControls();
    }
}

void RecPlanForm::promptSaveChanges()
{
    // A disabled Save button means no editable plan is loaded, so nothing is compared or prompted.
    if (!ui->oLocalSaveBtn->isEnabled())
        return;
    ui->oLocalPlan->getPlan(workingPlan.plan);
    if (workingPlan == savedPlan)
        return;
    if (MyMessagBox::ShowMessage(
            1, tr("The recording schedule has been changed. Save the settings?")) != 1)
        return;
    if (const int rc = Svc()->CameraSetLocalRecordPlan(cameraId, workingPlan))
        ShowPlanFailure(rc);
    else
        PopInfo::Show(1, tr("Configuration succeeded"));
}

void RecPlanForm::on_openCheckBox_clicked()
{
    if (!ui->openCheckBox->isChecked()) {
        // Turning the plan off changes only the enabled flag, so workingPlan now differs from
        // savedPlan and Save sends the change.
        workingPlan.planEnabled = 0;
        setControlsEnabled(false);
        ui->oLocalPlan->clearPlan();
        enablePlanOffControls();
        return;
    }
    setControlsEnabled(true);
    // Read into a copy: a failed read leaves the working plan as it was.
    CLocalRecordPlanBean defaults;
    // A failed read leaves the controls enabled and the editor holding its earlier plan.
    if (const int rc = Svc()->CameraGetDefaultLocalRecordPlan(cameraId, defaults)) {
        ShowPlanFailure(rc);
        return;
    }
    workingPlan = defaults;
    // A newly enabled plan starts from the device defaults, with the store type set to 0 and the
    // enabled flag set.
    workingPlan.storeSource.storeType = 0;
    workingPlan.planEnabled = 1;
    ui->localStorageBtn->setVisible(workingPlan.hasStorageCapacity != 0);
    ui->oLocalPlan->setHolidaySupported(workingPlan.holidaySupported != 0);
    ui->oLocalPlan->setPlan(workingPlan.plan);
}

void RecPlanForm::on_oLocalSaveBtn_clicked()
{
    // The editor's current plan is pulled into workingPlan before it is written; savedPlan follows
    // only on success.
    ui->oLocalPlan->getPlan(workingPlan.plan);
    if (const int rc = Svc()->CameraSetLocalRecordPlan(cameraId, workingPlan)) {
        ShowPlanFailure(rc);
        return;
    }
    PopInfo::Show(1, tr("Configuration succeeded"));
    savedPlan = workingPlan;
}

void RecPlanForm::on_oLocalCopyBtn_clicked()
{
    auto* dlg = new RecPlanCopyTo(QList<qlonglong>{deviceId}, this);
    if (dlg->exec() == 1) {
        QList<qlonglong> ids;
        dlg->GetSelectedIds(ids);
        std::list<long long> targets(ids.begin(), ids.end());
        // The latest editor contents are pulled first, so unsaved edits are what gets copied.
        ui->oLocalPlan->getPlan(workingPlan.plan);
        // The task window follows the batch; a batch refused whole never starts one.
        if (const int rc = Svc()->CopyRecplan(targets, workingPlan, 0))
            ShowPlanFailure(rc);
    }
    delete dlg;
}

void RecPlanForm::on_localStorageBtn_clicked()
{
}
