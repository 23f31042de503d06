#include "core/media_paths.h"

#include <QDir>
#include <QFile>

namespace omnilo::svc {

namespace {
const int kMaxSameName = 10000;
} // namespace

// The limit of a file name on the usual Linux file systems.
const int kMaxFileNameBytes = 255;
// "(9999)", the longest mark of a taken name.
const int kSameNameBytes = 6;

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

QString FitFileName(const QString& name, int maxBytes, int keepTail)
{
    if (name.toUtf8().size() <= maxBytes)
        return name;
    keepTail = qBound(0, keepTail, name.size());
    const QString tail = name.right(keepTail);
    QString head = name.left(name.size() - keepTail);
    const int room = maxBytes - tail.toUtf8().size();
    while (!head.isEmpty() && head.toUtf8().size() > room) {
        head.chop(1);
        // Never half a surrogate pair.
        if (!head.isEmpty() && head.at(head.size() - 1).isHighSurrogate())
            head.chop(1);
    }
    return head + tail;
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
    dir += FitFileName(safe, kMaxFileNameBytes) + QLatin1Char('/')
           + at.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('/');
    if (!QDir().mkpath(dir))
        return QString();
    // The time and a "(n)" after the name, and the extension.
    const QString time = QLatin1Char('_') + at.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    const int nameBytes = kMaxFileNameBytes - int(time.size()) - kSameNameBytes
                          - int(extension.toUtf8().size());
    const QString stem = dir + FitFileName(safe, nameBytes) + time;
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
