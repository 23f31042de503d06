#pragma once

#include "svc_types.h"

#include <QByteArray>
#include <QMetaType>

#include <cstdint>
#include <string>

// One plate capture of a camera (a passing record) or one vehicle alarm.
// Texts are UTF-8, except platePicName (local 8-bit); pictures are encoded image files.
struct CVehicleRecordLogInfo
{
    uint32_t kind = 0; // 1 passing capture, 2 alarm; both may be set
    CHN_ID channelId = 0;
    uint32_t recordId = 0;
    int32_t snapTime = 0;
    std::string cameraName;
    int32_t cause = 0;
    std::string plateNo;
    int32_t plateColor = 0;
    int32_t plateType = 0;
    int32_t vehicleType = 0;
    int32_t vehicleColor = 0;
    uint32_t speed = 0;
    int32_t speedUnit = 0; // 0 km/h, 1 mph
    std::string platePicName;
    QByteArray platePic;
    std::string bigPicName;
    QByteArray bigPic;
    std::string conPicName;
    QByteArray conPic;

    bool operator==(const CVehicleRecordLogInfo& o) const
    {
        return kind == o.kind && channelId == o.channelId && recordId == o.recordId
               && snapTime == o.snapTime && cameraName == o.cameraName && cause == o.cause
               && plateNo == o.plateNo && plateColor == o.plateColor && plateType == o.plateType
               && vehicleType == o.vehicleType && vehicleColor == o.vehicleColor
               && speed == o.speed && speedUnit == o.speedUnit && platePicName == o.platePicName
               && platePic == o.platePic && bigPicName == o.bigPicName && bigPic == o.bigPic
               && conPicName == o.conPicName && conPic == o.conPic;
    }
};

// The largest task photo the library stores, in bytes.
constexpr int kVehicleTaskPhotoMax = 2097152;
// A task name holds 1 to this many characters.
constexpr int kVehicleTaskNameMax = 20;
// A plate holds its province and at most seven letters and digits.
constexpr int kVehicleTaskPlateMax = 8;

// One vehicle monitoring task: a watched plate with its period, cause and photo.
struct CVehicleTaskInfo
{
    int32_t id = -1; // -1 for a task to add
    int32_t state = 1; // 1 enabled, 0 disabled
    std::string name;
    int32_t startTime = 0;
    int32_t endTime = 0;
    int32_t cause = 0; // 0 to 4; 65535 any other
    std::string remarks;
    std::string reserved; // the library's own; the client sends back what it read
    QByteArray photo;     // .jpg, .png or .bmp bytes, at most 2 MiB; empty for none
    std::string plateNo;  // province character, then the plate characters

    bool operator==(const CVehicleTaskInfo& o) const
    {
        return id == o.id && state == o.state && name == o.name && startTime == o.startTime
               && endTime == o.endTime && cause == o.cause && remarks == o.remarks
               && reserved == o.reserved && photo == o.photo && plateNo == o.plateNo;
    }
};

// The record kinds of the vehicle searches.
enum tagVehicleRecordType {
    VEHICLE_RECORD_PASSING = 0, // every capture
    VEHICLE_RECORD_ALARM = 1,   // captures that matched a monitoring task
};

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(CVehicleTaskInfo)
