/*
 * Implements CCommonUtil's file, path, time and layout helpers over Qt, handling paths as UTF-8.
 * Folders are created only after MakeDataDir. Free file names are found by appending (1), (2) and
 * so on before the extension. Local times convert to and from "yyyy-MM-dd hh:mm:ss", and a view
 * layout maps to its pane count. GetRecordFileChnName reads the record configuration for the
 * download folder and format before it picks a free recording name, and SelectAssignedFile first
 * lets the service core force a result.
 */
#include "common_util.h"

#include "core/config_codec.h"
#include "core/data_paths.h"
#include "service_manager.h"
#include "core/svc_core.h"

#include <algorithm>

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
// The data folder first, so that it is created for its owner alone.
std::string ensureDir(const QString& dir)
{
    omnilo::svc::MakeDataDir();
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
    // Appends bare file names sorted by name, without clearing the list or adding the folder.
    const QStringList found = d.entryList(QDir::Files, QDir::Name);
    for (const QString& name : found)
        files.push_back(name.toStdString());
    return 0;
}

std::string CCommonUtil::GenSameFileName(const std::string& path)
{
    const QString full = QString::fromUtf8(path.c_str());
    const QString suffix = QFileInfo(full).suffix();
    const QString extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    // The stem keeps the folder: "/x/a.jpg" splits into "/x/a" and ".jpg", and the stem overload's
    // answer gets the extension put back.
    const std::string stem = full.left(full.size() - extension.size()).toUtf8().toStdString();
    return GenSameFileName(stem, extension.toUtf8().toStdString()) + extension.toUtf8().toStdString();
}

std::string CCommonUtil::GenSameFileName(const std::string& stem, const std::string& extension)
{
    const QString base = QString::fromUtf8(stem.c_str());
    const QString ext = QString::fromUtf8(extension.c_str());
    if (!QFileInfo::exists(base + ext))
        return stem;
    // Counts up from 1: with "a.jpg" and "a(1).jpg" taken, the stem "a(2)" is returned, without
    // the extension.
    for (int n = 1;; ++n) {
        // Joined, not arg()-ed: a '%' in the name must not act as a placeholder.
        const QString candidate = base + QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
        if (!QFileInfo::exists(candidate + ext))
            return candidate.toUtf8().toStdString();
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
    if (!dt.isValid())
        return -1;
    return static_cast<N_TIME_T>(dt.toSecsSinceEpoch());
}

std::string CCommonUtil::GetLocalTimeString(N_TIME_T t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        .toStdString();
}

N_TIME_T CCommonUtil::TimeStringToSecCount(const char* text)
{
    if (!text)
        return -1;
    const QString string = QString::fromUtf8(text);
    const QDateTime dt = QDateTime::fromString(string, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // A time the clock skips parses to another hour: not an inverse.
    if (!dt.isValid() || dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) != string)
        return -1;
    return static_cast<N_TIME_T>(dt.toSecsSinceEpoch());
}

void CCommonUtil::GetDayBeginEndTime(const QDate& day, int& begin, int& end)
{
    // The day runs from 00:00:00 to 23:59:59 local time, and both second counts are narrowed to
    // int.
    begin = static_cast<int>(QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch());
    end = static_cast<int>(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch());
}

int CCommonUtil::GetTimeZone()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The daylight hour is removed to leave the standard offset: UTC+2 during daylight time gives
    // 7200 - 3600 = 3600, hence 1, and UTC-3:30 gives -12600 / 3600 = -3.
    const int offset = now.offsetFromUtc() - (now.isDaylightTime() ? 3600 : 0);
    // Whole hours toward zero, as the zone's standard offset is read by the callers.
    return offset / 3600;
}

int CCommonUtil::GetDST()
{
    // 1 while the current local time is in daylight saving time, otherwise 0.
    return QDateTime::currentDateTime().isDaylightTime() ? 1 : 0;
}

std::string CCommonUtil::GetLocalTimeString2(N_TIME_T t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("hh:mm")).toStdString();
}

std::string CCommonUtil::GetLocalTimeString4(N_TIME_T t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("hh:mm:ss")).toStdString();
}

int CCommonUtil::SelectAssignedFile(const std::string& path)
{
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
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
    return opened ? 0 : SVC_ERR_FAILED;
}

int CCommonUtil::GetWndCountByViewLayout(int layout)
{
    // The client's layout engine shows exactly these counts; ids without an arrangement of
    // their own fall back to its 2 x 2.
    switch (layout) {
    case LAYOUT_1: return 1;
    case LAYOUT_3: return 3;
    case LAYOUT_5_2: return 5;
    case LAYOUT_6: return 6;
    case LAYOUT_7: return 7;
    case LAYOUT_8: return 8;
    case LAYOUT_9: return 9;
    case LAYOUT_10_1:
    case LAYOUT_10_2: return 10;
    case LAYOUT_13: return 13;
    case LAYOUT_16: return 16;
    case LAYOUT_17: return 17;
    case LAYOUT_25: return 25;
    case LAYOUT_32: return 32;
    case LAYOUT_36: return 36;
    case LAYOUT_64: return 64;
    default: return 4;
    }
}

std::string CCommonUtil::GetFilePath(const std::string& path)
{
    const QString text = QString::fromUtf8(path.c_str());
    // The last separator of either kind counts, so "C:\a/b\c.ts" gives "C:\a/b\" with the
    // separator kept; with no separator the folder part is empty.
    const int cut = std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? std::string() : text.left(cut + 1).toUtf8().toStdString();
}

std::string CCommonUtil::GetFileName(const std::string& path)
{
    const QString text = QString::fromUtf8(path.c_str());
    const int cut = std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    // With no separator, cut is -1 and the whole text is the name.
    return text.mid(cut + 1).toUtf8().toStdString();
}

std::string CCommonUtil::SecCountToString2(int seconds)
{
    // Negative counts show as 00:00:00, and hours do not wrap: 90061 seconds gives 25:01:01.
    const int s = std::max(seconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'))
        .toStdString();
}

int CCommonUtil::GetRecordFileChnName(std::string& fileName)
{
    // Starts from the defaults, so any field GetSysConfig does not fill keeps its default, and an
    // empty download path falls back to the default one.
    CRecordParam param = omnilo::svc::DefaultRecordParam();
    CServiceManager::GetInstance()->GetSysConfig(CFG_RECORD, param);
    if (param.downloadPath.empty())
        param.downloadPath = omnilo::svc::DefaultRecordParam().downloadPath;
    const QDir folder(QString::fromUtf8(param.downloadPath.c_str()));
    // The suffix of the configured download format; a name may carry either.
    const QString suffix = param.downloadFormat == 0 ? QStringLiteral(".mp4") : QStringLiteral(".ts");
    QString stem = QString::fromUtf8(fileName.c_str());
    // Either known extension is cut off first, so "cam1.ts" and "cam1" both give the stem "cam1".
    for (const QString& known : {QStringLiteral(".ts"), QStringLiteral(".mp4")}) {
        if (stem.endsWith(known)) {
            stem.chop(known.size());
            break;
        }
    }
    // n = 0 tries the bare stem. A candidate is free only when neither it nor it with the suffix
    // exists in the folder: with "cam1.mp4" present and format 0, the name becomes "cam1(1).mp4".
    for (int n = 0;; ++n) {
        // Joined, not arg()-ed: a '%' in the name must not act as a placeholder.
        const QString candidate =
            n ? stem + QLatin1Char('(') + QString::number(n) + QLatin1Char(')') : stem;
        if (!QFileInfo::exists(folder.filePath(candidate))
            && !QFileInfo::exists(folder.filePath(candidate + suffix))) {
            // fileName receives the bare name with its suffix, without the folder.
            fileName = (candidate + suffix).toUtf8().toStdString();
            return 0;
        }
    }
}

int CCommonUtil::FindFileExists(std::string path)
{
    // Gives 1 for any existing path, whether a file or a folder.
    return QFileInfo::exists(QString::fromUtf8(path.c_str())) ? 1 : 0;
}

std::string CCommonUtil::ConvertFolderPath(const std::string& path)
{
    // Turns "/" into the platform's separator; where that is already "/", the path comes back
    // unchanged.
    return QDir::toNativeSeparators(QString::fromUtf8(path.c_str())).toUtf8().toStdString();
}

int CCommonUtil::GetRecordFileRealName(const std::string& folder, const std::string& fileName,
                                       int kind)
{
    (void)kind;
    const QString file = QDir(QString::fromUtf8(folder.c_str()))
                             .filePath(QString::fromUtf8(fileName.c_str()));
    // kind is not consulted; the result is 0 only when the joined path is a file, not a folder.
    return QFileInfo(file).isFile() ? 0 : SVC_ERR_FILE_NOT_EXIST;
}
