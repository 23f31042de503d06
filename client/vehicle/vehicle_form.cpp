/*
 * Builds the vehicle page's four tab forms once, under the tab widget, and hides them. Each
 * initPage hands them to PermissionTabs, each with the right that gates it, its title and the call
 * that starts it afresh. Closing the page stops the live panes. The static text helpers only
 * forward to VehicleCodes, so every view of the module shows the same texts for a code.
 */
#include "vehicle/vehicle_form.h"

#include "common/permission_tabs.h"

#include "ui_vehicle_form.h"

#include "vehicle/vehicle_codes.h"
#include "vehicle/vehicle_config_form.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_recordalarm.h"
#include "vehicle/vehicle_recordpassing.h"

#include "service_manager.h"


namespace {
const int kLiveRight = 24;
const int kPassingRight = 25;
const int kTaskRight = 26;
const int kAlarmRight = 27;
} // namespace

VehicleForm::VehicleForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::VehicleForm)
{
    SetPageId(TAB_PAGE_VEHICLE);
    SetInTab(false);
    ui->setupUi(this);
    m_liveForm = new VehicleLiveForm(ui->tabWidget);
    m_passingForm = new VehicleRecordPassing(ui->tabWidget);
    m_configForm = new VehicleConfigForm(ui->tabWidget);
    m_alarmForm = new VehicleRecordAlarm(ui->tabWidget);
    // Each form starts hidden, so none appears before it is placed as a tab.
    for (QWidget* form : {static_cast<QWidget*>(m_liveForm), static_cast<QWidget*>(m_passingForm),
                          static_cast<QWidget*>(m_configForm), static_cast<QWidget*>(m_alarmForm)})
        form->hide();
}

VehicleForm::~VehicleForm()
{
    // The forms are deleted before ui, while the tab widget they were created under still exists.
    delete m_liveForm;
    delete m_passingForm;
    delete m_configForm;
    delete m_alarmForm;
    delete ui;
}

void VehicleForm::initPage()
{
    // The task tab starts with InitForm, which loads its task list at once; the other three tabs
    // reset their pages.
    PermissionTabs::Rebuild(
        ui->tabWidget,
        {{kLiveRight, m_liveForm, tr("Realtime Monitoring"), [this] { m_liveForm->ResetPage(); }},
         {kPassingRight, m_passingForm, tr("Pass-Thru Records"),
          [this] { m_passingForm->ResetPage(); }},
         {kTaskRight, m_configForm, tr("Vehicle Monitoring"), [this] { m_configForm->InitForm(); }},
         {kAlarmRight, m_alarmForm, tr("Alarm Records"), [this] { m_alarmForm->ResetPage(); }}});
}

void VehicleForm::onPageClosed()
{
    // Only the live tab is told of the close, since it holds the panes and the plate
    // subscriptions.
    m_liveForm->ClosePage();
}

QString VehicleForm::PlateColorText(int code)
{
    return VehicleCodes::ColorText(code);
}

QString VehicleForm::PlateTypeText(int code)
{
    return VehicleCodes::PlateTypeText(code);
}

QString VehicleForm::VehicleColorText(int code)
{
    // Vehicle colors share the plate colors' code table.
    return VehicleCodes::ColorText(code);
}

QString VehicleForm::VehicleTypeText(int code)
{
    return VehicleCodes::VehicleTypeText(code);
}

QString VehicleForm::CauseText(int code)
{
    return VehicleCodes::CauseText(code);
}

QString VehicleForm::SpeedUnitText(int code)
{
    return VehicleCodes::SpeedUnitText(code);
}
