/*
 * Fills the alarm detail panel for one record: it fetches the snapshot and the matched task's
 * photo into the record through the service manager, scales each into its label and fills the
 * shared field grid. The pixmaps that VehiclePicFrame::Show stores stay in members, so the
 * full-size buttons show them later. ClearRecordInfo empties pictures and fields but leaves the
 * buttons and the photo frame as they are.
 */
#include "vehicle/vehicle_recordalarmdetail.h"

#include "ui_vehicle_recordalarmdetail.h"

#include "base/sys_log.h"
#include "common/face_pic_full_screen.h"
#include "vehicle/vehicle_detail_fields.h"
#include "vehicle/vehicle_pic_frame.h"

VehicleRecordAlarmDetail::VehicleRecordAlarmDetail(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VehicleRecordAlarmDetail)
{
    ui->setupUi(this);
    // The photo frame stays hidden until a record's photo has been fetched.
    ui->frameConPic->hide();
    VehicleDetailFields::StyleGrid(ui->gridLayout);
    ui->lableTitle->setObjectName(QStringLiteral("OptionLabel"));
    ui->oConPic->setObjectName(QStringLiteral("OptionValueLabel"));
    ui->frameTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    for (QLabel* label : {ui->labelPic, ui->label, ui->oConPic})
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ui->btnShowOrgSnap->setObjectName(QStringLiteral("btnOk"));
    ui->btnShowOrgVeh->setObjectName(QStringLiteral("btnOk"));
    // With no record there is nothing to enlarge; SetRecordInfo shows both buttons.
    ui->btnShowOrgSnap->hide();
    ui->btnShowOrgVeh->hide();
    m_pFullScreen = new FacePicFullScreen(this);
}

VehicleRecordAlarmDetail::~VehicleRecordAlarmDetail()
{
    delete m_pFullScreen;
    delete ui;
}

void VehicleRecordAlarmDetail::SetRecordInfo(CVehicleRecordLogInfo& record)
{
    ui->btnShowOrgSnap->show();
    ui->btnShowOrgVeh->show();
    CServiceManager* svc = CServiceManager::GetInstance();
    // A failed fetch is only logged; the panel still goes on to show whatever the record holds.
    if (svc->VehicleGetRecordPicSingle(record) != 0)
        OMNILO_LOG(2, QStringLiteral("Get bigpic failed"));
    VehiclePicFrame::Show(record.bigPic, VehiclePicFrame::kSnapshotWidth, m_snapPic, ui->labelPic, ui->btnShowOrgSnap);
    // Without the photo its frame and full-size button are hidden again, so a previous record's
    // photo frame is not left showing.
    if (svc->VehicleGetConPicSingle(record) != 0) {
        ui->frameConPic->hide();
        ui->btnShowOrgVeh->hide();
        OMNILO_LOG(2, QStringLiteral("Get conpic failed"));
    } else {
        VehiclePicFrame::Show(record.conPic, VehiclePicFrame::kPhotoWidth, m_vehiclePic, ui->oConPic,
                              ui->btnShowOrgVeh);
        ui->frameConPic->show();
    }
    // The third slot is the cause field; the passing panel passes null there.
    VehicleDetailFields::Fill({ui->oTime, ui->oName, ui->oReason, ui->oNum, ui->oPlateCor,
                               ui->oPlateType, ui->oVheicleType, ui->oVehicleCor, ui->oSpeed},
                              record);
}

void VehicleRecordAlarmDetail::ClearRecordInfo()
{
    ui->labelPic->clear();
    ui->oConPic->clear();
    VehicleDetailFields::Clear({ui->oTime, ui->oName, ui->oReason, ui->oNum, ui->oPlateCor,
                                ui->oPlateType, ui->oVheicleType, ui->oVehicleCor, ui->oSpeed});
}

QLabel* VehicleRecordAlarmDetail::SnapLabel() const
{
    return ui->labelPic;
}

QLabel* VehicleRecordAlarmDetail::VehicleLabel() const
{
    return ui->oConPic;
}

QWidget* VehicleRecordAlarmDetail::SnapButton() const
{
    return ui->btnShowOrgSnap;
}

QWidget* VehicleRecordAlarmDetail::VehicleButton() const
{
    return ui->btnShowOrgVeh;
}

QWidget* VehicleRecordAlarmDetail::VehicleFrame() const
{
    return ui->frameConPic;
}

void VehicleRecordAlarmDetail::on_btnShowOrgSnap_clicked()
{
    // Shows the pixmap the last SetRecordInfo stored, not the scaled label image.
    m_pFullScreen->setPixmap(m_snapPic);
    m_pFullScreen->showFullScreen();
}

void VehicleRecordAlarmDetail::on_btnShowOrgVeh_clicked()
{
    m_pFullScreen->setPixmap(m_vehiclePic);
    m_pFullScreen->showFullScreen();
}
