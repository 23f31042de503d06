/*
 * Writes operation log entries to a CSV file. The task fetches the entries through LogGetElement
 * and passes them to Write.
 */
#include "users/log_export.h"

#include "common/csv_line.h"
#include "users/log_model.h"

#include "service_manager.h"

#include <QFile>

int LogExport::Write(const QString& path, const std::list<CLogBean>& logs)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return kOpenFailed;
    bool ok = file.write(CsvLine::Join(LogModel::HeaderTexts())) >= 0;
    // Stops at the first short or failed write, while the later steps still run to flush, close
    // and remove the file.
    for (auto it = logs.begin(); ok && it != logs.end(); ++it) {
        const QByteArray line = CsvLine::Join({QString::fromUtf8(it->logTime.c_str()),
                                               QString::fromUtf8(it->logUser.c_str()),
                                               LogModel::ExportText(*it)});
        ok = file.write(line) == line.size();
    }
    // The flush is attempted even after a failed write, and a close error also counts as a
    // failure.
    ok = file.flush() && ok;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (ok)
        return 0;
    // A failed export leaves no partial file.
    file.remove();
    return kWriteFailed;
}

int LogExportTask::DoTask()
{
    std::list<CLogBean> logs;
    const int rc = CServiceManager::GetInstance()->LogGetElement(0, 0, logs);
    // A service error is returned unchanged, and no file is touched.
    if (rc != 0)
        return rc;
    return LogExport::Write(m_path, logs);
}
