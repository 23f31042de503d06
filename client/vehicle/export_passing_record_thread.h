#pragma once

#include "vehicle/vehicle_record_export.h"

#include <QCoreApplication>

// The export of the passing records that match the page's filter.
class ExportPassingRecordThread : public VehicleRecordExport
{
    Q_OBJECT

public:
    ExportPassingRecordThread(const QString& filePath, int recordCount)
        : VehicleRecordExport(VEHICLE_RECORD_PASSING, filePath, recordCount)
    {}

protected:
    QStringList Header() const override;
    const char* LogSource() const override { return "code/UI/vehicle_recordpassing"; }
};
