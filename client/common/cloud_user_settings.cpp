/*
 * Reads and writes the remembered cloud account in the INI file that File names. Each function
 * opens its own QSettings on that file, sets UTF-8 and enters the group; QSettings writes its
 * changes back when it is destroyed at the end of the function. The password is stored through
 * ClearTextEncrypt and read back through ClearTextDecrypt.
 */
#include "common/cloud_user_settings.h"

#include "base/settings_file.h"

#include "common_util.h"

#include <QDir>
#include <QSettings>

namespace {

const char kCloudUserGroup[] = "DevCloudUser";

QString encipherCloudPassword(const QString& password)
{
    std::string stored;
    CCommonUtil::ClearTextEncrypt(password.toUtf8().toStdString(), stored);
    return QString::fromUtf8(stored.c_str());
}

} // namespace

QString CloudUserSettings::File()
{
    // The path to "config.ini" in the data folder goes through SettingsFile::Usable before use.
    return SettingsFile::Usable(QDir(QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()))
                                    .filePath(QStringLiteral("config.ini")));
}

CloudUserSettings CloudUserSettings::Read()
{
    QSettings ini(File(), QSettings::IniFormat);
    // UTF-8 is set before any value is read, so names outside ASCII come back as they were
    // written.
    ini.setIniCodec("UTF-8");
    ini.beginGroup(QLatin1String(kCloudUserGroup));
    CloudUserSettings s;
    s.user = ini.value(QStringLiteral("User")).toString();
    s.rememberPassword = ini.value(QStringLiteral("RememberPassword"), false).toBool();
    std::string clear;
    const QString stored = ini.value(QStringLiteral("Password")).toString();
    // An empty stored value or a non-zero decrypt result leaves the password empty; the user and
    // the flag are still returned.
    if (!stored.isEmpty()
        && CCommonUtil::ClearTextDecrypt(stored.toUtf8().toStdString(), clear) == 0)
        s.password = QString::fromUtf8(clear.c_str());
    return s;
}

void CloudUserSettings::Write(const CloudUserSettings& s)
{
    QSettings ini(File(), QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    ini.beginGroup(QLatin1String(kCloudUserGroup));
    ini.setValue(QStringLiteral("User"), s.user);
    ini.setValue(QStringLiteral("RememberPassword"), s.rememberPassword);
    // Without rememberPassword an empty string is written, overwriting any password stored before.
    ini.setValue(QStringLiteral("Password"),
                 s.rememberPassword ? encipherCloudPassword(s.password) : QString());
}

void CloudUserSettings::RewritePassword(const QString& password)
{
    QSettings ini(File(), QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    ini.beginGroup(QLatin1String(kCloudUserGroup));
    // Only the password key is written; User and RememberPassword keep their stored values.
    ini.setValue(QStringLiteral("Password"), encipherCloudPassword(password));
}
