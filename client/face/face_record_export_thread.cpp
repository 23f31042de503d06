/*
 * Exports face alarm records of one type to a CSV file, with their pictures saved beside it.
 * DoTask writes the header, then fetches each record at offsets 0 to recordCount-1 one at a time.
 * Each record's row holds the columns from Fields plus one path for each picture written. Header,
 * Fields and WithLibraryPhoto are virtual, so each record kind sets its own columns. Failures do
 * not stop the export; only the first failure's code is kept and returned.
 */
#include "face/face_record_export_thread.h"

#include "base/sys_log.h"
#include "common/csv_line.h"
#include "common/export_pic_names.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

FaceRecordExportThread::FaceRecordExportThread(tagFaceRecordType type, const QString& path,
                                               int count)
    : filePath(path)
    , recordCount(count)
    , m_type(type)
{}

int FaceRecordExportThread::DoTask()
{
    QFile file(filePath);
    // Truncate replaces any earlier file at the chosen path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        OMNILO_LOG(4, QStringLiteral("Open file [%1] failed").arg(filePath));
        return kOpenFailed;
    }
    // Pictures go into an Image folder in the CSV's own directory.
    const QString folder = QFileInfo(filePath).absolutePath() + QStringLiteral("/Image/");
    QDir().mkpath(folder);
    int failure = 0;
    // Only a short write counts as a failure. The first error recorded, from any source, is never
    // overwritten.
    const auto writeLine = [&](const QStringList& fields) {
        const QByteArray line = CsvLine::Join(fields);
        if (file.write(line) != line.size() && failure == 0)
            failure = SVC_ERR_IO;
    };
    writeLine(Header());
    CServiceManager* svc = CServiceManager::GetInstance();
    ExportPicNames names;
    std::list<CFaceAlarmLogInfo> list;
    for (int i = 0; i < recordCount; ++i) {
        // Each call asks for one record at offset i. A failed fetch records its code, if it is the
        // first failure, and skips that record.
        if (const int rc = svc->FaceAlarmGetElement(i, 1, m_type, list)) {
            if (failure == 0)
                failure = rc;
            continue;
        }
        for (const CFaceAlarmLogInfo& record : list) {
            QStringList fields = Fields(record);
            fields << WritePicture(record.bySnapPic, record.strSnapPicName, names, folder, failure)
                   << WritePicture(record.byFacePic, record.strFacePicName, names, folder, failure);
            // The picture columns always follow Fields, in this order: snapshot, face, then the
            // library photo when the subclass asks for it.
            if (WithLibraryPhoto())
                fields << WritePicture(record.faceInfo.byLibPic, record.faceInfo.strLibPicName,
                                       names, folder, failure);
            writeLine(fields);
        }
    }
    // A failed flush is also reported as an I/O error, so data still in the buffer is not lost
    // without notice.
    if (!file.flush() && failure == 0)
        failure = SVC_ERR_IO;
    file.close();
    return failure;
}

QString FaceRecordExportThread::WritePicture(const QByteArray& bytes, const std::string& name,
                                             ExportPicNames& names, const QString& folder,
                                             int& failure) const
{
    // A missing picture or name gives an empty column, not a failure.
    if (bytes.isNull() || name.empty())
        return QString();
    // The record's name is decoded as local 8-bit text. ExportPicNames::Take may decline it with
    // an empty name, which also gives an empty column.
    const QString fileName = names.Take(QString::fromLocal8Bit(name.c_str(), int(name.size())));
    if (fileName.isEmpty())
        return QString();
    const QString path = folder + fileName;
    QFile file(path);
    // A short write is treated like a failed open: it is logged, counted as an I/O error if it is
    // the first failure, and leaves the column empty.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        OMNILO_LOG(4, QStringLiteral("Open file [%1] failed").arg(path));
        if (failure == 0)
            failure = SVC_ERR_IO;
        return QString();
    }
    return path;
}

QString FaceRecordExportThread::Text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.c_str(), int(utf8.size()));
}

QString FaceRecordExportThread::TimeText(int time)
{
    return Text(CCommonUtil::GetLocalTimeString(time));
}

QStringList FaceRecordExportThread::Header() const
{
    return {tr("Alarm Time"), tr("Alarm Source"), tr("Snapshot Image"), tr("Face Image")};
}

QStringList FaceRecordExportThread::Fields(const CFaceAlarmLogInfo& r) const
{
    return {TimeText(r.nTime), Text(r.strAlarmSrc)};
}
