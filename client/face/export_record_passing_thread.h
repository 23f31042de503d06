#pragma once

#include "face/face_record_export_thread.h"

// The pass-through records: time, source, snapshot and face.
class ExportRecordPassingThread : public FaceRecordExportThread
{
    Q_OBJECT

public:
    ExportRecordPassingThread(const QString& path, int count);
};
