/*
 * Shows one live passing capture in its own form. The constructor builds the generated UI and
 * hands its frames, buttons, title, value labels and both picture labels to the VehicleLiveDetail
 * base through SetUpForm. SetSnapInfo then fetches the capture's snapshot before the base fills
 * the form from the record.
 */
#include "vehicle/vehicle_live_snap_detail.h"

#include "ui_vehicle_live_snap_detail.h"

#include "base/svc.h"

VehicleLiveSnapDetail::VehicleLiveSnapDetail(QWidget* parent)
    : VehicleLiveDetail(parent)
    , ui(new Ui::VehicleLiveSnapDetail)
{
    ui->setupUi(this);
    SetUpForm({ui->downframe,
               ui->btnPre,
               ui->btnNext,
               ui->frameDetails,
               ui->frameTitle,
               {ui->Title, ui->Time, ui->ChnName, ui->PlateNum, ui->PlateCor, ui->PlateType,
                ui->VehicleType, ui->VehicleCor, ui->Speed},
               {ui->label_largePic, ui->label_littlePic},
               ui->label_largePic,
               ui->label_littlePic,
               {ui->labelPassingTime, ui->labelChnName, nullptr, ui->labelPlateNum,
                ui->labelPlateColor, ui->labelPlateType, ui->labelVehicleType,
                ui->labelVehicleColor, ui->labelSpeed}});
}

VehicleLiveSnapDetail::~VehicleLiveSnapDetail()
{
    delete ui;
}

void VehicleLiveSnapDetail::SetSnapInfo(CVehicleRecordLogInfo& record)
{
    // A failure leaves bigPic as it came, empty for a live capture: the failure picture.
    Svc()->VehicleGetRecordPicSingle(record);
    // Runs after the fetch, so the form shows the picture just loaded into the record.
    FillShared(record);
}
