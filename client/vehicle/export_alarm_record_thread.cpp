/*
 * Gives the alarm-record export its nine translated column titles; VehicleRecordExport does the
 * rest.
 */
#include "vehicle/export_alarm_record_thread.h"

QStringList ExportAlarmRecordThread::Header() const
{
    return {tr("Plate Image"),    tr("Plate No."),   tr("Plate Color"),
            tr("Plate Type"),     tr("Vehicle Type"), tr("Vehicle Color"),
            tr("Camera Name"),    tr("Snapshot Time"), tr("Speed")};
}
