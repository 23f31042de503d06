/*
 * The alarm record page's own parts for the shared record page: its form, with the alarm cause box
 * passed to the shared setup, the alarm detail panel for the clicked record, and the alarm export
 * task with its CSV save prompt. The shared page reaches each through its virtual hooks.
 */
#include "vehicle/vehicle_recordalarm.h"

#include "ui_vehicle_recordalarm.h"

#include "vehicle/export_alarm_record_thread.h"
#include "vehicle/vehicle_recordalarmdetail.h"

VehicleRecordAlarm::VehicleRecordAlarm(QWidget* parent)
    : VehicleRecordPage(parent)
    , ui(new Ui::VehicleRecordAlarm)
{
    ui->setupUi(this);
    // InitPage must follow setupUi, because WidgetsOf reads the form's widgets; a non-null cause
    // box makes the shared table carry a cause column.
    InitPage(WidgetsOf(ui, ui->oConReasonBox));
}

VehicleRecordAlarm::~VehicleRecordAlarm()
{
    delete ui;
}

VehicleRecordAlarmDetail* VehicleRecordAlarm::DetailForm() const
{
    return ui->oDetailForm;
}

void VehicleRecordAlarm::ShowDetail(CVehicleRecordLogInfo& record)
{
    ui->oDetailForm->SetRecordInfo(record);
}

void VehicleRecordAlarm::ClearDetail()
{
    ui->oDetailForm->ClearRecordInfo();
}

QStringList VehicleRecordAlarm::ExportPrompt() const
{
    return {tr("Export Alarm Records"), tr("Alarm Records"), tr("Alarm Records(*.csv)")};
}

TaskThread* VehicleRecordAlarm::MakeExport(const QString& path, int count) const
{
    return new ExportAlarmRecordThread(path, count);
}

bool VehicleRecordAlarm::IsExport(TaskThread* task) const
{
    // Lets the shared page tell its export task apart from other finished tasks.
    return qobject_cast<ExportAlarmRecordThread*>(task) != nullptr;
}
