/*
 * Fills the passing detail panel for one record: it fetches the snapshot into the record through
 * the service manager, scales it into its label, keeps the pixmap for the full-size view and fills
 * the shared field grid without a cause. ClearRecordInfo empties the picture and fields but leaves
 * the button as it is.
 */
#include "vehicle/vehicle_recordpassingdetail.h"

#include "ui_vehicle_recordpassingdetail.h"

#include "base/sys_log.h"
#include "common/face_pic_full_screen.h"
#include "vehicle/vehicle_detail_fields.h"
#include "vehicle/vehicle_pic_frame.h"

VehicleRecordPassingDetail::VehicleRecordPassingDetail(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VehicleRecordPassingDetail)
{
    ui->setupUi(this);
    VehicleDetailFields::StyleGrid(ui->gridLayout);
    ui->lableTitle->setObjectName(QStringLiteral("OptionLabel"));
    ui->frameTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    ui->labelPic->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ui->btnShowOrgPic->setObjectName(QStringLiteral("btnOk"));
    m_pFullScreen = new FacePicFullScreen(this);
}

VehicleRecordPassingDetail::~VehicleRecordPassingDetail()
{
    delete m_pFullScreen;
    delete ui;
}

void VehicleRecordPassingDetail::SetRecordInfo(CVehicleRecordLogInfo& record)
{
    // A failed fetch is only logged; the panel still shows whatever the record holds.
    if (CServiceManager::GetInstance()->VehicleGetRecordPicSingle(record) != 0)
        OMNILO_LOG(2, QStringLiteral("Get bigpic failed"));
    ui->btnShowOrgPic->show();
    VehiclePicFrame::Show(record.bigPic, VehiclePicFrame::kSnapshotWidth, m_snapPic, ui->labelPic, ui->btnShowOrgPic);
    // Null in the cause slot: passing records show no cause.
    VehicleDetailFields::Fill({ui->oTime, ui->oName, nullptr, ui->oNum, ui->oPlateCor,
                               ui->oPlateType, ui->oVheicleType, ui->oVehicleCor, ui->oSpeed},
                              record);
}

void VehicleRecordPassingDetail::ClearRecordInfo()
{
    ui->labelPic->clear();
    VehicleDetailFields::Clear({ui->oTime, ui->oName, nullptr, ui->oNum, ui->oPlateCor,
                                ui->oPlateType, ui->oVheicleType, ui->oVehicleCor, ui->oSpeed});
}

QLabel* VehicleRecordPassingDetail::SnapLabel() const
{
    return ui->labelPic;
}

QWidget* VehicleRecordPassingDetail::SnapButton() const
{
    return ui->btnShowOrgPic;
}

void VehicleRecordPassingDetail::on_btnShowOrgPic_clicked()
{
    // Shows the pixmap the last SetRecordInfo stored, not the scaled label image.
    m_pFullScreen->setPixmap(m_snapPic);
    m_pFullScreen->showFullScreen();
}
