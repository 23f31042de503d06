/*
 * Implements CCommonUtil's path, file-name, address and time helpers over Qt. Data folders are
 * created on request, picture files are listed by extension, a taken file name gets a numbered
 * variant, dotted IPv4 text is packed into an integer, and local times convert to and from
 * "yyyy-MM-dd hh:mm:ss". SelectAssignedFile first lets the service core force a result, then opens
 * the file's folder in the desktop file browser.
 */
#include "common_util.h"

#include "data_paths.h"
#include "service_manager.h"
#include "svc_core.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QUrl>

using omnilo::svc::DataDir;
using omnilo::svc::ModuleDir;

namespace {
// mkpath succeeds on a folder that already exists, so each getter can be called repeatedly; a
// failure to create the folder is not reported.
std::string ensureDir(const QString& dir)
{
    QDir().mkpath(dir);
    return dir.toStdString();
}
} // namespace

std::string CCommonUtil::GetModulePath()
{
    return ModuleDir().toStdString();
}

std::string CCommonUtil::GetDefaultDataPath()
{
    return ensureDir(DataDir());
}

std::string CCommonUtil::GetPicTempDir()
{
    return ensureDir(DataDir() + QStringLiteral("PicTemp/"));
}

std::string CCommonUtil::GetLitPicTempDir()
{
    return ensureDir(DataDir() + QStringLiteral("LitPicTemp/"));
}

int CCommonUtil::FindPicFilesInDir(const std::string& dir, std::list<std::string>& files)
{
    QDir d(QString::fromStdString(dir));
    if (!d.exists())
        return 8; // object not found
    const QStringList filters = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                 QStringLiteral("*.png"), QStringLiteral("*.bmp")};
    d.setNameFilters(filters);
    // The list is cleared first and then receives absolute paths sorted by name.
    files.clear();
    const QFileInfoList found = d.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& fi : found)
        files.push_back(fi.absoluteFilePath().toStdString());
    return 0;
}

std::string CCommonUtil::GenSameFileName(const std::string& path)
{
    const QString original = QString::fromStdString(path);
    if (!QFileInfo::exists(original))
        return path;
    const QFileInfo fi(original);
    const QString dir = fi.path();
    const QString base = fi.completeBaseName();
    const QString suffix = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    // Counts up from 1 until a name is free: with "a.jpg" and "a(1).jpg" present, "dir/a(2).jpg"
    // is returned.
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1/%2(%3)%4").arg(dir, base).arg(n).arg(suffix);
        if (!QFileInfo::exists(candidate))
            return candidate.toStdString();
    }
}

unsigned long CCommonUtil::ToULongIp(const std::string& ip)
{
    const QStringList parts = QString::fromStdString(ip).trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    unsigned long value = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const unsigned int octet = part.toUInt(&ok, 10); // "010" is ten, not eight
        if (!ok || octet > 255)
            return 0;
        value = (value << 8) | octet;
    }
    return value;
}

N_TIME_T CCommonUtil::AscLocalTime2SysTime(const std::string& text)
{
    const QDateTime dt = QDateTime::fromString(QString::fromStdString(text).trimmed(),
                                               QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // -1 marks text that is not a valid local time in exactly this format.
    if (!dt.isValid())
        return -1;
    return static_cast<N_TIME_T>(dt.toSecsSinceEpoch());
}

std::string CCommonUtil::GetLocalTimeString(N_TIME_T t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        .toStdString();
}

int CCommonUtil::SelectAssignedFile(const std::string& path)
{
    // A non-zero result forced by the service core for this call is returned before anything else
    // is checked.
    if (const int forced = CServiceManager::GetInstance()->core().enter("SelectAssignedFile", path))
        return forced;
    const QFileInfo file(QString::fromUtf8(path.c_str()));
    if (!file.exists())
        return SVC_ERR_FILE_NOT_EXIST;
    // A headless session has no file browser to show it in.
    const QString platform = QGuiApplication::platformName();
    if (platform.isEmpty() || platform == QLatin1String("offscreen")
        || platform == QLatin1String("minimal"))
        return 0;
    // Opens the folder that contains the file, not the file itself.
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
    return opened ? 0 : SVC_ERR_FAILED;
}
