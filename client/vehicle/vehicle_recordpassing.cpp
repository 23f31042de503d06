/*
 * The passing record page's own parts for the shared record page: its form with no cause box, the
 * passing detail panel for the clicked record, and the passing export task with its CSV save
 * prompt. The shared page reaches each through its virtual hooks.
 */
#include "vehicle/vehicle_recordpassing.h"

#include "ui_vehicle_recordpassing.h"

#include "vehicle/export_passing_record_thread.h"
#include "vehicle/vehicle_recordpassingdetail.h"

VehicleRecordPassing::VehicleRecordPassing(QWidget* parent)
    : VehicleRecordPage(parent)
    , ui(new Ui::VehicleRecordPassing)
{
    ui->setupUi(this);
    // A null cause box: passing records have no cause, so the shared table gets no cause column;
    // setupUi must run first.
    InitPage(WidgetsOf(ui, nullptr));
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
    // Lets the shared page tell its export task apart from other finished tasks.
    return qobject_cast<ExportPassingRecordThread*>(task) != nullptr;
}
