/*
 * Runs on a TaskThread to export the records of the library's current result set. DoTask opens the
 * CSV and, for each of m_recordCount indices, fetches one record. It writes the record's plate
 * picture into an Image folder beside the CSV and appends a row of nine texts under the subclass's
 * Header. The keep lambda holds only the first failing code while the loop carries on, so the
 * result is 0 or that code.
 */
#include "vehicle/vehicle_record_export.h"

#include "common/csv_line.h"
#include "common/export_pic_names.h"
#include "vehicle/vehicle_codes.h"

#include "common_util.h"
#include "service_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

VehicleRecordExport::VehicleRecordExport(tagVehicleRecordType kind,
                                         const QString& filePath,
                                         int recordCount)
    : m_kind(kind)
    , m_filePath(filePath)
    , m_recordCount(recordCount)
{
}

void VehicleRecordExport::LogOpenFailed(const QString& path) const
{
    CServiceManager::GetInstance()->SysLog(QCoreApplication::applicationPid(),
                                           QThread::currentThreadId(), 4, LogSource(), __LINE__,
                                           QStringLiteral("Open file [%1] failed").arg(path));
}

int VehicleRecordExport::DoTask()
{
    QFile csv(m_filePath);
    // Truncate, so a shorter export does not leave the tail of an older file.
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LogOpenFailed(m_filePath);
        return kExportOpenFailed;
    }
    const QString folder = QFileInfo(m_filePath).absolutePath() + QStringLiteral("/Image/");
    // If this fails, each picture's open below fails too and is logged and recorded.
    QDir().mkpath(folder);
    int failure = 0;
    auto keep = [&failure](int rc) {
        if (failure == 0)
            failure = rc;
    };
    auto write = [&csv, &keep](const QByteArray& line) {
        // A short write counts as a failure.
        if (csv.write(line) != line.size())
            keep(SVC_ERR_FILE_WRITE);
    };
    write(CsvLine::Join(Header()));
    ExportPicNames names;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVehicleRecordLogInfo> records;
    for (int i = 0; i < m_recordCount; ++i) {
        // Each index is fetched with a count of 1; a failed fetch records its code and skips that
        // row.
        if (const int rc = svc->VehicleRecordGetElement(i, 1, m_kind, records)) {
            keep(rc);
            continue;
        }
        for (const CVehicleRecordLogInfo& r : records) {
            QString picPath;
            // Only non-null plate bytes get a file; Take gives the name to use, and an empty name
            // writes no picture and leaves the CSV's picture cell empty.
            const QString name = r.platePic.isNull()
                                     ? QString()
                                     : names.Take(QString::fromLocal8Bit(r.platePicName.c_str()));
            if (!name.isEmpty()) {
                QFile pic(folder + name);
                if (pic.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    && pic.write(r.platePic) == r.platePic.size()) {
                    picPath = pic.fileName();
                } else {
                    LogOpenFailed(pic.fileName());
                    keep(SVC_ERR_FILE_WRITE);
                }
            }
            write(CsvLine::Join(
                {picPath, QString::fromUtf8(r.plateNo.c_str()),
                 VehicleCodes::ColorText(r.plateColor), VehicleCodes::PlateTypeText(r.plateType),
                 VehicleCodes::VehicleTypeText(r.vehicleType),
                 VehicleCodes::ColorText(r.vehicleColor), QString::fromUtf8(r.cameraName.c_str()),
                 QString::fromUtf8(CCommonUtil::GetLocalTimeString(r.snapTime).c_str()),
                 VehicleCodes::SpeedText(r.speed, r.speedUnit)}));
        }
    }
    csv.close();
    // Checked after close, which flushes buffered data, so a failure at that point is still
    // reported.
    if (csv.error() != QFileDevice::NoError)
        keep(SVC_ERR_FILE_WRITE);
    return failure;
}
