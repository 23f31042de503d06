#include "vehicle/vehicle_config_form.h"

#include "ui_vehicle_config_form.h"

VehicleConfigForm::VehicleConfigForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VehicleConfigForm)
{
    ui->setupUi(this);
}

VehicleConfigForm::~VehicleConfigForm()
{
    delete ui;
}

void VehicleConfigForm::InitForm() {}
