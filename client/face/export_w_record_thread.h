#pragma once

#include "face/face_record_export_thread.h"

// The whitelist alarms: time, source, snapshot and face.
class ExportWRecordThread : public FaceRecordExportThread
{
    Q_OBJECT

public:
    ExportWRecordThread(const QString& path, int count);
};
