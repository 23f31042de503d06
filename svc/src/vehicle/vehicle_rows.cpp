/*
 * Maps vehicle captures and tasks between SQL rows and structs. Inserts bind values by position in
 * the order of their INSERT text, and ReadVehicleCapture reads by index in the order
 * kVehicleCaptureColumns lists, so that column list and the reader must change together.
 * VehicleRecordOf turns a stored capture into the record a query returns, drawing the plate
 * picture anew from the plate text and colour. InsertVehicleTask binds the id itself and leaves
 * the remaining fields to BindVehicleTaskFields.
 */
#include "vehicle/vehicle_rows.h"

#include "vehicle/vehicle_pictures.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

// ReadVehicleCapture reads these columns as indexes 0 to 15.
const char kVehicleCaptureColumns[] =
    "id, chn_id, snap_time, camera_name, plate_no, plate_color, plate_type, vehicle_type,"
    " vehicle_color, speed, speed_unit, pic_name, pic_state, alarm, cause, task_id";

QString VehiclePicName(const QString& plate, std::int64_t time)
{
    // The time is formatted in local time, so the same capture gets a different name under another
    // time zone.
    return plate + QLatin1Char('_')
           + QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyyMMddhhmmss"))
           + QStringLiteral(".jpg");
}

bool InsertVehicleCapture(QSqlQuery& q, VehicleCapture& c)
{
    static const QString insert = QStringLiteral(
        "INSERT INTO vehicle_capture(id, chn_id, snap_time, camera_name, plate_no, plate_color,"
        " plate_type, vehicle_type, vehicle_color, speed, speed_unit, pic_name, pic_state, alarm,"
        " cause, task_id) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // A run of captures goes through one prepared statement.
    if (q.lastQuery() != insert && !q.prepare(insert))
        return false;
    // An id of 0 binds NULL in its place; the id the database then reports is written back into
    // c.id.
    q.addBindValue(c.id == 0 ? QVariant() : QVariant(qlonglong(c.id)));
    q.addBindValue(c.channel);
    q.addBindValue(qlonglong(c.time));
    q.addBindValue(c.camera);
    q.addBindValue(c.plate);
    q.addBindValue(c.plateColor);
    q.addBindValue(c.plateType);
    q.addBindValue(c.vehicleType);
    q.addBindValue(c.vehicleColor);
    q.addBindValue(qlonglong(c.speed));
    q.addBindValue(c.speedUnit);
    // The derived name is bound to the row only; c.picName itself stays empty.
    q.addBindValue(c.picName.isEmpty() ? VehiclePicName(c.plate, c.time) : c.picName);
    q.addBindValue(c.picState);
    // The flag is stored as 0 or 1; the reader treats any nonzero value as an alarm.
    q.addBindValue(c.alarm ? 1 : 0);
    q.addBindValue(c.cause);
    q.addBindValue(c.taskId);
    if (!q.exec())
        return false;
    // The id the database reports is cut to 32 bits.
    c.id = std::uint32_t(q.lastInsertId().toLongLong());
    return true;
}

bool InsertVehicleTask(QSqlQuery& q, const CVehicleTaskInfo& t)
{
    // Unlike the capture insert, this statement is prepared on every call.
    q.prepare(QStringLiteral(
        "INSERT INTO vehicle_task(id, state, name, start_time, end_time, cause, remarks, reserved,"
        " photo, plate_no) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(t.id > 0 ? QVariant(t.id) : QVariant());
    BindVehicleTaskFields(q, t);
    return q.exec();
}

void BindVehicleTaskFields(QSqlQuery& q, const CVehicleTaskInfo& t)
{
    q.addBindValue(t.state);
    q.addBindValue(QString::fromStdString(t.name));
    q.addBindValue(t.startTime);
    q.addBindValue(t.endTime);
    q.addBindValue(t.cause);
    q.addBindValue(QString::fromStdString(t.remarks));
    q.addBindValue(QString::fromStdString(t.reserved));
    // An empty photo is bound as a null of byte-array type rather than as an empty value.
    q.addBindValue(t.photo.isEmpty() ? QVariant(QVariant::ByteArray) : QVariant(t.photo));
    q.addBindValue(QString::fromStdString(t.plateNo));
}

VehicleCapture ReadVehicleCapture(const QSqlQuery& q)
{
    VehicleCapture c;
    // q must be positioned on a row selected with kVehicleCaptureColumns, in that order.
    c.id = std::uint32_t(q.value(0).toLongLong());
    c.channel = q.value(1).toLongLong();
    c.time = q.value(2).toLongLong();
    c.camera = q.value(3).toString();
    c.plate = q.value(4).toString();
    c.plateColor = q.value(5).toInt();
    c.plateType = q.value(6).toInt();
    c.vehicleType = q.value(7).toInt();
    c.vehicleColor = q.value(8).toInt();
    c.speed = std::uint32_t(q.value(9).toLongLong());
    c.speedUnit = q.value(10).toInt();
    c.picName = q.value(11).toString();
    c.picState = q.value(12).toInt();
    c.alarm = q.value(13).toInt() != 0;
    c.cause = q.value(14).toInt();
    c.taskId = q.value(15).toInt();
    return c;
}

CVehicleRecordLogInfo VehicleRecordOf(const VehicleCapture& c)
{
    CVehicleRecordLogInfo r;
    // Bit 1 is set on every record and bit 2 only on alarms: a plain capture gets 1, an alarm 3.
    r.kind = 1u | (c.alarm ? 2u : 0u);
    r.channelId = c.channel;
    r.recordId = c.id;
    // The 64-bit time is cut to 32 bits.
    r.snapTime = int32_t(c.time);
    r.cameraName = c.camera.toStdString();
    r.cause = c.cause;
    r.plateNo = c.plate.toStdString();
    r.plateColor = c.plateColor;
    r.plateType = c.plateType;
    r.vehicleType = c.vehicleType;
    r.vehicleColor = c.vehicleColor;
    r.speed = c.speed;
    r.speedUnit = c.speedUnit;
    // NO_PLATE leaves both the name and the picture empty, SPOILED_PLATE draws the plate and then
    // zeroes its header, and every other state carries the intact drawing.
    if (c.picState != VEHICLE_PIC_NO_PLATE) {
        r.platePicName = c.picName.toLocal8Bit().toStdString();
        const QByteArray plate = DrawPlateJpeg(c.plate, c.plateColor);
        r.platePic = c.picState == VEHICLE_PIC_SPOILED_PLATE ? SpoilPicture(plate) : plate;
    }
    // This name comes from the plate alone, so every capture of one plate carries the same
    // big-picture name; no big-picture bytes are set here.
    r.bigPicName = QString(c.plate + QStringLiteral("_big.jpg")).toStdString();
    return r;
}

} // namespace omnilo::svc
