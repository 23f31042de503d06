/*
 * Makes a file name by replacing control characters, DEL and the ASCII characters of
 * InvalidFileNameChars with underscores; non-ASCII characters stay. An empty name, "." or ".."
 * becomes as many underscores as it has characters, at least one.
 */
#include "common/safe_file_name.h"

#include "common/shared_tables.h"

#include <QCryptographicHash>

#include <cstring>

namespace {

bool NotAllowed(QChar c)
{
    const ushort u = c.unicode();
    return u < 0x20 || u == 0x7f || (u < 0x80 && std::strchr(InvalidFileNameChars, char(u)));
}

} // namespace

QString SafeFileName(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe) {
        if (NotAllowed(c))
            c = QLatin1Char('_');
    }
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe.fill(QLatin1Char('_'), qMax(1, safe.size()));
    return safe;
}

QString DistinctSafeFileName(const QString& name)
{
    const QString safe = SafeFileName(name);
    if (safe == name)
        return safe;
    const QByteArray mark =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    // A changed name gets "~" and the first eight hex digits of the original's SHA-1. So "a\tb"
    // becomes "a_b~" plus those digits, which keeps it apart from the unchanged name "a_b".
    return safe + QLatin1Char('~') + QString::fromLatin1(mark);
}
