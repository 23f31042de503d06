#include "vehicle/vehicle_live_snap_detail.h"

#include "ui_vehicle_live_snap_detail.h"

#include "base/svc.h"

VehicleLiveSnapDetail::VehicleLiveSnapDetail(QWidget* parent)
    : VehicleLiveDetail(parent)
    , ui(new Ui::VehicleLiveSnapDetail)
{
    ui->setupUi(this);
    SetUpForm();
}

VehicleLiveSnapDetail::~VehicleLiveSnapDetail()
{
    delete ui;
}

void VehicleLiveSnapDetail::SetSnapInfo(CVehicleRecordLogInfo& record)
{
    // A failure leaves bigPic as it came, empty for a live capture: the failure picture.
    Svc()->VehicleGetRecordPicSingle(record);
    FillShared(record);
}
