#pragma once

#include "face/face_alarm_record_ex.h"

// The live blacklist alarm table of the face monitoring page.
class FaceBlackAlarmRecordEx : public FaceAlarmRecordEx
{
    Q_OBJECT
public:
    using FaceAlarmRecordEx::FaceAlarmRecordEx;
};
