#pragma once

#include "face/face_record_export_thread.h"

// The blacklist alarms: the member, the times and all three pictures.
class ExportBRecordThread : public FaceRecordExportThread
{
    Q_OBJECT

public:
    ExportBRecordThread(const QString& path, int count);

protected:
    QStringList Header() const override;
    QStringList Fields(const CFaceAlarmLogInfo& record) const override;
    bool WithLibraryPhoto() const override { return true; }
};
