#include "vehicle/vehicle_live_form.h"

#include "ui_vehicle_live_form.h"

#include "service_manager.h"

VehicleLiveForm::VehicleLiveForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VehicleLiveForm)
{
    ui->setupUi(this);
}

VehicleLiveForm::~VehicleLiveForm()
{
    delete ui;
}

void VehicleLiveForm::ResetPage() {}

void VehicleLiveForm::ClosePage()
{
    CServiceManager::GetInstance()->SmartSubscribeClear();
}
