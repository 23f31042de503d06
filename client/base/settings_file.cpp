/*
 * Returns the path unchanged when nothing is there or it is a regular file; anything else is
 * logged at level 4 and gives an empty path.
 */
#include "base/settings_file.h"

#include "base/sys_log.h"

#include <QFileInfo>

namespace SettingsFile {

QString Usable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return path;
    OMNILO_LOG(4, QStringLiteral("Not a regular file, left unread: %1").arg(path));
    return QString();
}

} // namespace SettingsFile
