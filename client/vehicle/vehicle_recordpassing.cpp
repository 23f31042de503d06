#include "vehicle/vehicle_recordpassing.h"

#include "ui_vehicle_recordpassing.h"

#include "vehicle/export_passing_record_thread.h"
#include "vehicle/vehicle_recordpassingdetail.h"

VehicleRecordPassing::VehicleRecordPassing(QWidget* parent)
    : VehicleRecordPage(parent)
    , ui(new Ui::VehicleRecordPassing)
{
    ui->setupUi(this);
    InitPage({ui->oStartTimeEdit, ui->oEndTimeEdit, ui->btnToday, ui->btnLast7Days,
              ui->btnLast1Month, ui->oNameEdit, ui->oplateBox, ui->oPlatelineEdit,
              ui->oVehicleTypeBox, ui->oPlateCorBox, ui->oVehicleCorBox, nullptr,
              ui->queryBtn, ui->resetBtn, ui->exportBtn, ui->tableWidget, ui->labelTotal,
              ui->perPageNumberCombo, ui->homeBtn, ui->prevBtn, ui->nextBtn, ui->lastBtn,
              ui->pageEdit, ui->totalNumberLable, ui->frameDetail, ui->frame, ui->downframe,
              ui->btnShow},
             {tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"),
              tr("Vehicle Type"), tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time"),
              tr("Speed")});
}

VehicleRecordPassing::~VehicleRecordPassing()
{
    delete ui;
}

VehicleRecordPassingDetail* VehicleRecordPassing::DetailForm() const
{
    return ui->oDetailForm;
}

void VehicleRecordPassing::ShowDetail(CVehicleRecordLogInfo& record)
{
    ui->oDetailForm->SetRecordInfo(record);
}

void VehicleRecordPassing::ClearDetail()
{
    ui->oDetailForm->ClearRecordInfo();
}

QStringList VehicleRecordPassing::ExportPrompt() const
{
    return {tr("Export Passing Records"), tr("Passing Records"), tr("Passing Records(*.csv)")};
}

TaskThread* VehicleRecordPassing::MakeExport(const QString& path, int count) const
{
    return new ExportPassingRecordThread(path, count);
}

bool VehicleRecordPassing::IsExport(TaskThread* task) const
{
    return qobject_cast<ExportPassingRecordThread*>(task) != nullptr;
}
