#include "vehicle/vehicle_form.h"

#include "ui_vehicle_form.h"

#include "common/permission_tabs.h"
#include "vehicle/vehicle_codes.h"
#include "vehicle/vehicle_config_form.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_recordalarm.h"
#include "vehicle/vehicle_recordpassing.h"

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
    for (QWidget* form : {static_cast<QWidget*>(m_liveForm), static_cast<QWidget*>(m_passingForm),
                          static_cast<QWidget*>(m_configForm), static_cast<QWidget*>(m_alarmForm)})
        form->hide();
}

VehicleForm::~VehicleForm()
{
    delete m_liveForm;
    delete m_passingForm;
    delete m_configForm;
    delete m_alarmForm;
    delete ui;
}

void VehicleForm::initPage()
{
    VehicleLiveForm* live = m_liveForm;
    VehicleRecordPassing* passing = m_passingForm;
    VehicleConfigForm* config = m_configForm;
    VehicleRecordAlarm* alarm = m_alarmForm;
    PermissionTabs::Rebuild(
        ui->tabWidget,
        {{kLiveRight, live, tr("Realtime Monitoring"), [live] { live->ResetPage(); }},
         {kPassingRight, passing, tr("Pass-Thru Records"), [passing] { passing->ResetPage(); }},
         {kTaskRight, config, tr("Vehicle Monitoring"), [config] { config->InitForm(); }},
         {kAlarmRight, alarm, tr("Alarm Records"), [alarm] { alarm->ResetPage(); }}});
}

void VehicleForm::onPageClosed()
{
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
