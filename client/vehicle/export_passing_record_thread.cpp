/*
 * Gives the passing-record export its nine translated column titles; VehicleRecordExport does the
 * rest of the work.
 */
#include "vehicle/export_passing_record_thread.h"

QStringList ExportPassingRecordThread::Header() const
{
    return {tr("Plate Image"),    tr("Plate No."),   tr("Plate Color"),
            tr("Plate Type"),     tr("Vehicle Type"), tr("Vehicle Color"),
            tr("Camera Name"),    tr("Snapshot Time"), tr("Speed")};
}
