/*
 * Resolves the folders the service reads and writes, each returned with a trailing slash.
 */
#include "data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace omnilo::svc {

namespace {
QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
} // namespace

QString DataDir()
{
    const QByteArray env = qgetenv("OMNILO_DATA_DIR");
    if (!env.isEmpty())
        return withSeparator(QString::fromLocal8Bit(env));
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    // Falls back to ~/.local/share when Qt gives no writable data location.
    return withSeparator(base + QStringLiteral("/Omnilo"));
}

QString ModuleDir()
{
    if (QCoreApplication::instance())
        return withSeparator(QCoreApplication::applicationDirPath());
    // Without an application object, the resolved target of /proc/self/exe with its last path part
    // cut off.
    return withSeparator(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(
        QLatin1Char('/'), 0, -2));
}

} // namespace omnilo::svc
