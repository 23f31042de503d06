#pragma once

#include "vehicle/vehicle_record_export.h"

#include <QCoreApplication>

// The export of the alarm records that match the page's filter.
class ExportAlarmRecordThread : public VehicleRecordExport
{
    Q_OBJECT

public:
    ExportAlarmRecordThread(const QString& filePath, int recordCount)
        : VehicleRecordExport(VEHICLE_RECORD_ALARM, filePath, recordCount)
    {}

protected:
    QStringList Header() const override;
    const char* LogSource() const override { return "code/UI/vehicle_recordalarm"; }
};
