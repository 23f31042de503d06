#pragma once

#include "face/face_alarm_record_ex.h"

// The live whitelist alarm table of the face monitoring page.
class FaceWhiteAlarmRecordEx : public FaceAlarmRecordEx
{
    Q_OBJECT
public:
    using FaceAlarmRecordEx::FaceAlarmRecordEx;
};
