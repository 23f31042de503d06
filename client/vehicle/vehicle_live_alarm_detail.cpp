/*
 * Dialog with the details of one live alarm. The constructor hands the shared base its widgets,
 * captions, pictures and value labels, and SetAlarmInfo adds the matched task's photo to what
 * FillShared shows.
 */
#include "vehicle/vehicle_live_alarm_detail.h"

#include "ui_vehicle_live_alarm_detail.h"

#include "base/svc.h"

VehicleLiveAlarmDetail::VehicleLiveAlarmDetail(QWidget* parent)
    : VehicleLiveDetail(parent)
    , ui(new Ui::VehicleLiveAlarmDetail)
{
    ui->setupUi(this);
    // The caption list starts with the heading; label_lConPic is aligned with the other pictures,
    // but its picture is set here and not by FillShared.
    SetUpForm({ui->downframe,
               ui->btnPre,
               ui->btnNext,
               ui->frameDetails,
               ui->frameTitle,
               {ui->Title, ui->Time, ui->ChnName, ui->PlateNum, ui->PlateCor, ui->PlateType,
                ui->VehicleType, ui->VehicleCor, ui->Cause, ui->Speed},
               {ui->label_largePic, ui->label_littlePic, ui->label_lConPic},
               ui->label_largePic,
               ui->label_littlePic,
               {ui->labelPassingTime, ui->labelChnName, ui->labelCause, ui->labelPlateNum,
                ui->labelPlateColor, ui->labelPlateType, ui->labelVehicleType,
                ui->labelVehicleColor, ui->labelSpeed}});
}

VehicleLiveAlarmDetail::~VehicleLiveAlarmDetail()
{
    delete ui;
}

void VehicleLiveAlarmDetail::SetAlarmInfo(CVehicleRecordLogInfo& record)
{
    // A failure leaves conPic as it was, which then shows or hides the photo.
    Svc()->VehicleGetConPicSingle(record);
    FillShared(record);
    // The photo has no fallback, so missing or undecodable bytes give a null pixmap, which hides
    // label_6 and the photo's label together.
    const QPixmap photo = Shown(record.conPic, kPlateWidth, QString());
    ui->label_lConPic->setPixmap(photo);
    ui->label_6->setVisible(!photo.isNull());
    ui->label_lConPic->setVisible(!photo.isNull());
}
