#include "core/media_paths.h"

#include <QDir>
#include <QFile>

namespace omnilo::svc {

namespace {
const int kMaxSameName = 10000;
} // namespace

QString SafeFileName(const QString& name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const bool bad = c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c);
        safe += bad ? QLatin1Char('_') : c;
    }
    safe = safe.trimmed();
    // "." and ".." would name a folder; a trailing dot is dropped by some file systems.
    while (safe.endsWith(QLatin1Char('.')))
        safe.chop(1);
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

QString ReserveMediaFile(const QString& folder,
                         const QString& name,
                         const QDateTime& at,
                         const QString& extension)
{
    const QString safe = SafeFileName(name);
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    dir += safe + QLatin1Char('/') + at.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('/');
    if (!QDir().mkpath(dir))
        return QString();
    const QString stem =
        dir + safe + QLatin1Char('_') + at.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // Created here, so that two callers at the same millisecond never share a file.
    for (int n = 0; n < kMaxSameName; ++n) {
        const QString path = n == 0 ? QString(stem + extension)
                                    : QString(stem + QStringLiteral("(%1)").arg(n) + extension);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!file.exists())
            return QString();
    }
    return QString();
}

} // namespace omnilo::svc
