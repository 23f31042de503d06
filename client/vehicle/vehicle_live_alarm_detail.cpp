#include "vehicle/vehicle_live_alarm_detail.h"

#include "ui_vehicle_live_alarm_detail.h"

#include "base/svc.h"

VehicleLiveAlarmDetail::VehicleLiveAlarmDetail(QWidget* parent)
    : VehicleLiveDetail(parent)
    , ui(new Ui::VehicleLiveAlarmDetail)
{
    ui->setupUi(this);
    SetUpForm();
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
    const QPixmap photo = Shown(record.conPic, kPlateWidth, QString());
    ui->label_lConPic->setPixmap(photo);
    ui->label_6->setVisible(!photo.isNull());
    ui->label_lConPic->setVisible(!photo.isNull());
}
