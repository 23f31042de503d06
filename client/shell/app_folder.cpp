/*
 * Gives the client's folder as either the executable's folder or an override set with SetPath, and
 * builds the config and language paths from it.
 */
#include "shell/app_folder.h"

#include "base/settings_file.h"

#include <QCoreApplication>

namespace {
QString& overridePath()
{
    // One override per process, shared by every caller, because the function-local static is
    // created once.
    static QString path;
    return path;
}
} // namespace

QString AppFolder::Path()
{
    const QString& path = overridePath();
    return path.isEmpty() ? QCoreApplication::applicationDirPath() : path;
}

void AppFolder::SetPath(const QString& path)
{
    overridePath() = path;
}

QString AppFolder::ConfigIni()
{
    return SettingsFile::Usable(Path() + QStringLiteral("/config.ini"));
}

QString AppFolder::LangDir()
{
    return Path() + QStringLiteral("/lang/");
}
