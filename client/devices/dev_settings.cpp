#include "devices/dev_settings.h"

#include "common_util.h"

#include <QDir>
#include <QSettings>

QString DevSettings::File()
{
    return QDir(QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()))
        .filePath(QStringLiteral("config.ini"));
}

void DevSettings::ReadLogin(const QString& group, QString& user, QString& password)
{
    QSettings settings(File(), QSettings::IniFormat);
    settings.beginGroup(group);
    user = settings.value(QStringLiteral("User")).toString();
    std::string clear;
    CCommonUtil::ClearTextDecrypt(
        settings.value(QStringLiteral("Password")).toString().toUtf8().toStdString(), clear);
    password = QString::fromUtf8(clear.c_str());
}

void DevSettings::WriteLogin(const QString& group, const QString& user, const QString& password)
{
    std::string stored;
    CCommonUtil::ClearTextEncrypt(password.toUtf8().toStdString(), stored);
    QSettings settings(File(), QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("User"), user);
    settings.setValue(QStringLiteral("Password"), QString::fromUtf8(stored.c_str()));
}
