#pragma once

#include "base/task_thread.h"

#include "vehicle_records.h"

#include <QString>
#include <QStringList>

// The task result of an export whose CSV file did not open; other failures return the
// library's or the write's code.
const int kExportOpenFailed = -1;

// Writes every record of the kind's last count into a CSV file, one fetch a record, and each
// plate picture into "Image" beside it under a safe name of its own. Fails with the first
// failing code, after writing what it could; 0 only when every fetch and write succeeded.
class VehicleRecordExport : public TaskThread
{
public:
    VehicleRecordExport(tagVehicleRecordType kind, const QString& filePath, int recordCount);

    int DoTask() override;

    const QString& FilePath() const { return m_filePath; }
    int RecordCount() const { return m_recordCount; }

protected:
    // The nine header texts, in the task's own translation context.
    virtual QStringList Header() const = 0;
    // The log lines' source: "code/UI/" and the page's name.
    virtual const char* LogSource() const = 0;

private:
    void LogOpenFailed(const QString& path) const;

    tagVehicleRecordType m_kind;
    QString m_filePath;
    int m_recordCount;
};
