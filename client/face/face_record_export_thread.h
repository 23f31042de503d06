#pragma once

#include "base/task_thread.h"

#include "face_records.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ExportPicNames;

// Writes every record of the service's last face record count to a CSV file, one fetch a
// record, with the record's pictures in the folder "Image" beside it. Runs on its own thread.
// Result: 0 when every fetch and write succeeded, kOpenFailed when the file could not be
// opened, else the first failure's code (6 for a file that could not be written).
class FaceRecordExportThread : public TaskThread
{
    Q_OBJECT

public:
    static constexpr int kOpenFailed = -1;

    FaceRecordExportThread(tagFaceRecordType type, const QString& path, int count);

    QString filePath;
    int recordCount = 0;

    int DoTask() override;

protected:
    // By default time, source, then the snapshot and face columns.
    virtual QStringList Header() const;
    // The columns before the picture columns.
    virtual QStringList Fields(const CFaceAlarmLogInfo& record) const;
    // Whether the member's library photo follows the snapshot and face columns.
    virtual bool WithLibraryPhoto() const { return false; }

    static QString Text(const std::string& utf8);
    static QString TimeText(int time);

private:
    // Writes the picture under its record's name; the path written, or "" for none.
    QString WritePicture(const QByteArray& bytes, const std::string& name, ExportPicNames& names,
                         const QString& folder, int& failure) const;

    tagFaceRecordType m_type;
};
