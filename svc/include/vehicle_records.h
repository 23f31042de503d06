#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>

// One plate capture of a camera (a passing record) or one vehicle alarm.
// Texts are UTF-8, except platePicName (local 8-bit); pictures are encoded image files.
struct CVehicleRecordLogInfo
{
    uint32_t kind = 0; // 1 passing capture, 2 alarm; both may be set
    uint32_t channelId = 0;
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
