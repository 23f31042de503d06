/*
 * Finds the data and executable folders and keeps the data folder private to its owner; every path
 * returned ends in '/'. DataDir prefers OMNILO_DATA_DIR, then Qt's generic data location, then
 * ~/.local/share, appending Omnilo to the latter two.
 */
#include "core/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace omnilo::svc {

namespace {
QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// Keeps the owner's rights as they are: a read-only file stays read-only.
void restrictToOwner(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    // lstat and the S_ISLNK check leave symbolic links alone, so chmod does not follow them to
    // another file. For example, 0644 becomes 0600, 0444 becomes 0400, and 0600 is not touched.
    if (::lstat(name.constData(), &info) == 0 && !S_ISLNK(info.st_mode) && (info.st_mode & 077))
        ::chmod(name.constData(), info.st_mode & 0700);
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
    return withSeparator(base + QStringLiteral("/Omnilo"));
}

bool MakeDataDir()
{
    const QString dir = DataDir();
    // An existing folder keeps its rights here; RestrictDataDir tightens them.
    if (QFileInfo::exists(dir))
        return true;
    return QDir().mkpath(dir) && ::chmod(QFile::encodeName(dir).constData(), 0700) == 0;
}

void RestrictDataDir()
{
    const QString dir = DataDir();
    restrictToOwner(dir);
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files)
        restrictToOwner(file.filePath());
}

QString ModuleDir()
{
    if (QCoreApplication::instance())
        return withSeparator(QCoreApplication::applicationDirPath());
    return withSeparator(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(
        QLatin1Char('/'), 0, -2));
}

} // namespace omnilo::svc
