/*
 * Maps each alarm record of the shared list onto ten table columns. Column 0 holds the raw
 * plate-picture bytes. The later columns hold the plate, vehicle, camera, time, cause and speed
 * texts, built by VehicleCodes and the shared local-time formatter. The record id serves as the
 * row's key.
 */
#include "vehicle/vehicle_alarm_record_model.h"

#include "vehicle/vehicle_codes.h"

#include "common_util.h"

namespace {
constexpr int kColumns = 10;
}

VehicleAlarmRecordModel::VehicleAlarmRecordModel(QTableView* view,
                                                 QList<CVehicleRecordLogInfo>* list,
                                                 QObject* parent)
    : ListRecordModel(view, list, parent)
{
    m_headerTexts = QStringList{tr("Plate Image"),   tr("Plate No."),    tr("Plate Color"),
                                tr("Plate Type"),    tr("Vehicle Type"), tr("Vehicle Color"),
                                tr("Camera Name"),   tr("Snapshot Time"), tr("Cause"),
                                tr("Speed")};
}

int VehicleAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    // A valid parent means a cell is asking for its children; the table is flat, so only the root
    // has columns.
    return parent.isValid() ? 0 : kColumns;
}

QVariant VehicleAlarmRecordModel::CellText(const CVehicleRecordLogInfo& record, int column) const
{
    switch (column) {
    case 0: return record.platePic;
    case 1: return Utf8(record.plateNo);
    case 2: return VehicleCodes::ColorText(record.plateColor);
    case 3: return VehicleCodes::PlateTypeText(record.plateType);
    case 4: return VehicleCodes::VehicleTypeText(record.vehicleType);
    case 5: return VehicleCodes::ColorText(record.vehicleColor);
    case 6: return Utf8(record.cameraName);
    case 7: return QString::fromStdString(CCommonUtil::GetLocalTimeString(record.snapTime));
    case 8: return VehicleCodes::CauseText(record.cause);
    // Speed and unit are joined without a blank: speed 80 with unit 1 gives "80mph", and a unit
    // code that is not listed leaves just "80".
    case 9: return VehicleCodes::SpeedText(record.speed, record.speedUnit);
    default: return QVariant();
    }
}

QVariant VehicleAlarmRecordModel::RowId(const CVehicleRecordLogInfo& record) const
{
    return uint(record.recordId);
}
