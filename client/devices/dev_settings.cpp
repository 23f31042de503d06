/*
 * Reads and writes the device logins in "config.ini" in the default data folder, with the path
 * passed through SettingsFile::Usable. Each call opens its own QSettings. Passwords are enciphered
 * before storage and deciphered on read; user names are stored as given.
 */
#include "devices/dev_settings.h"

#include "base/settings_file.h"

#include "common_util.h"

#include <QDir>
#include <QSettings>

QString DevSettings::File()
{
    return SettingsFile::Usable(QDir(QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()))
                                    .filePath(QStringLiteral("config.ini")));
}

namespace {
QString devLoginKey(bool batch, bool password)
{
    // Picks one of four key names; for example, batch true and password false gives "BatchUser".
    if (batch)
        return password ? QStringLiteral("BatchPassword") : QStringLiteral("BatchUser");
    return password ? QStringLiteral("Password") : QStringLiteral("User");
}
} // namespace

void DevSettings::ReadLogin(const QString& group, QString& user, QString& password, bool batch)
{
    QSettings settings(File(), QSettings::IniFormat);
    settings.beginGroup(group);
    user = settings.value(devLoginKey(batch, false)).toString();
    std::string clear;
    // The stored value is the enciphered form, and deciphering it gives the clear password handed
    // back.
    CCommonUtil::ClearTextDecrypt(
        settings.value(devLoginKey(batch, true)).toString().toUtf8().toStdString(), clear);
    password = QString::fromUtf8(clear.c_str());
}

void DevSettings::WriteLogin(const QString& group, const QString& user, const QString& password,
                             bool batch)
{
    std::string stored;
    // The enciphered text is stored as UTF-8 under the password key.
    CCommonUtil::ClearTextEncrypt(password.toUtf8().toStdString(), stored);
    QSettings settings(File(), QSettings::IniFormat);
    settings.beginGroup(group);
    // QSettings writes these changes when it is destroyed at return.
    settings.setValue(devLoginKey(batch, false), user);
    settings.setValue(devLoginKey(batch, true), QString::fromUtf8(stored.c_str()));
}
