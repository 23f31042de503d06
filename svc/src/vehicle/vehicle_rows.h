#pragma once

#include "vehicle_records.h"

#include <QString>

#include <cstdint>

class QSqlQuery;

namespace omnilo::svc {

// Picture states of a stored capture.
enum VehiclePicState {
    VEHICLE_PIC_ALL = 0,
    VEHICLE_PIC_NO_PLATE = 1,     // no plate picture and no name
    VEHICLE_PIC_SPOILED_PLATE = 2, // plate bytes no decoder reads
    VEHICLE_PIC_NO_SNAPSHOT = 3,
};

// One stored capture as its row holds it.
struct VehicleCapture
{
    std::uint32_t id = 0;
    long long channel = 0;
    std::int64_t time = 0;
    QString camera;
    QString plate;
    int plateColor = 0;
    int plateType = 0;
    int vehicleType = 0;
    int vehicleColor = 0;
    std::uint32_t speed = 0;
    int speedUnit = 0;
    QString picName; // empty: "<plate>_<yyyyMMddhhmmss>.jpg"
    int picState = VEHICLE_PIC_ALL;
    bool alarm = false;
    int cause = 0;
    int taskId = 0;
};

// The plate picture's name when the row gives none.
QString VehiclePicName(const QString& plate, std::int64_t time);

// Stores the capture (id taken when 0) and writes the id back; q is in a transaction.
bool InsertVehicleCapture(QSqlQuery& q, VehicleCapture& capture);
bool InsertVehicleTask(QSqlQuery& q, const CVehicleTaskInfo& task);
// Binds the task's fields from state to plate_no, in the table's column order.
void BindVehicleTaskFields(QSqlQuery& q, const CVehicleTaskInfo& task);

// The columns that ReadVehicleCapture reads, in its order.
extern const char kVehicleCaptureColumns[];
VehicleCapture ReadVehicleCapture(const QSqlQuery& q);

// The record a query returns: attributes and the plate picture, as drawn from the row.
CVehicleRecordLogInfo VehicleRecordOf(const VehicleCapture& capture);

} // namespace omnilo::svc
