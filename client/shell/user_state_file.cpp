#include "shell/user_state_file.h"

#include "base/settings_file.h"

#include "common/safe_file_name.h"

#include "common_util.h"
#include "service_manager.h"
#include "user_records.h"

#include <QFile>
#include <QFileInfo>

namespace {

CUserBean LoggedInUser()
{
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    return user;
}

QString DataFolder()
{
    return QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str());
}

// Created for its owner alone before QSettings first writes it: QSettings keeps a file's
// rights when it saves, and the rest of the data folder holds remembered passwords.
QString OwnerOnly(const QString& path)
{
    if (SettingsFile::Usable(path).isEmpty())
        return QString();
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return path;
}

} // namespace

namespace UserStateFile {

QString GroupName()
{
    const CUserBean user = LoggedInUser();
    return QString::fromUtf8(user.serverAddress.c_str()) + QLatin1Char('_')
           + QString::fromUtf8(user.userName.c_str());
}

QString ConfigPath()
{
    return OwnerOnly(DataFolder() + QStringLiteral("config.ini"));
}

QString ScreensPath()
{
    // A user's name may hold a folder part ("../x"); its file stays in the data folder.
    const QString user = QString::fromLatin1(LoggedInUser().userName.c_str());
    return OwnerOnly(DataFolder() + DistinctSafeFileName(user) + QStringLiteral("_screen.ini"));
}

} // namespace UserStateFile
