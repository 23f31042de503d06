// Export and import of the client configuration as a zip archive.
#include "service_manager.h"

#include "core/config_archive.h"
#include "core/data_paths.h"
#include "core/op_args.h"
#include "core/svc_core.h"
#include "svc_errors.h"

#include <QFile>
#include <QSaveFile>

using namespace omnilo::svc;

namespace {

// The imported archive waiting for the next start.
QString PendingImportPath()
{
    // A fixed name in the data directory, so a second import before a start replaces the first.
    return DataDir() + QStringLiteral("ImportCfg.zip");
}

} // namespace

int CServiceManager::ExportSysConfig(const std::string& path) const
{
    SVC_ENTER("ExportSysConfig", path);
    if (const int rc = m_core->requireRight(kClientConfigurationRight))
        return rc;
    if (path.empty())
        return SVC_ERR_INVALID_PARAM;
    // The archive holds what ConfigArchiveContent reads from the store and goes to the caller's
    // path.
    return WriteConfigArchive(QString::fromStdString(path),
                              ConfigArchiveContent(m_core->store()));
}

int CServiceManager::ImportSysConfig(const std::string& path) const
{
    SVC_ENTER("ImportSysConfig", path);
    if (const int rc = m_core->requireRight(kClientConfigurationRight))
        return rc;
    const QString source = QString::fromStdString(path);
    QJsonObject records;
    // The archive is parsed only to check it; what waits is a copy of the file's bytes, parsed
    // again at the next start.
    if (path.empty() || ReadConfigArchive(source, records) != 0)
        return SVC_ERR_INVALID_PARAM;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return SVC_ERR_INVALID_PARAM;
    const QByteArray bytes = in.readAll();
    // A missing data directory is created first; failing that, or any part of the write, gives
    // SVC_ERR_IO.
    if (!MakeDataDir())
        return SVC_ERR_IO;
    // Written whole or not at all: a half-copied archive never waits for the next start.
    QSaveFile out(PendingImportPath());
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return SVC_ERR_IO;
    return 0;
}

int CServiceManager::TakeImportCfgEffect()
{
    SVC_ENTER("TakeImportCfgEffect");
    // The store is opened first, and its failure is returned even when no import waits.
    if (const int rc = m_core->openStore())
        return rc;
    const QString pending = PendingImportPath();
    if (!QFile::exists(pending))
        return 0;
    QJsonObject records;
    int rc = ReadConfigArchive(pending, records);
    if (rc == 0)
        rc = ApplyConfigArchive(m_core->store(), records);
    // A bad archive or a failed apply is only logged: the start still returns 0.
    if (rc != 0)
        m_core->log(5, __FILE__, __LINE__,
                    QStringLiteral("The imported configuration %1 was not applied (%2); it is "
                                   "dropped.")
                        .arg(pending)
                        .arg(rc));
    // Removed whether or not it was applied, so the same archive is never tried on a later start.
    QFile::remove(pending);
    return 0;
}
