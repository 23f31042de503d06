/*
 * Keeps one remembered save folder for the whole process in a function-local static: StartPath
 * reads it and Finish writes it, so each finished save sets where the next dialog opens. StartPath
 * falls back from that folder to the documents location and then to the home folder. Finish takes
 * the extension from the filter text. ResetLastFolder empties the static, which sends StartPath
 * back to its fallbacks.
 */
#include "common/save_file_name.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
QString& LastSaveFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString SaveFileName::StartPath(const QString& suggested)
{
    // An absolute suggestion is used as given, so the remembered folder only places relative
    // names.
    if (!suggested.isEmpty() && QFileInfo(suggested).isAbsolute())
        return suggested;
    // Each candidate is skipped when it is empty or no longer an existing folder; with last folder
    // "/data" and suggested "log.csv" the result is "/data/log.csv".
    QString folder = LastSaveFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return suggested.isEmpty() ? folder : QDir(folder).filePath(suggested);
}

QString SaveFileName::Finish(const QString& chosen, const QString& filter)
{
    if (chosen.isEmpty())
        return chosen;
    QString path = chosen;
    // Only patterns of letters and digits count, so "*.*" adds nothing to the count; "Log(*.csv)"
    // gives one pattern with extension "csv".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    QRegularExpressionMatchIterator it = pattern.globalMatch(filter);
    QString extension;
    int patterns = 0;
    while (it.hasNext()) {
        extension = it.next().captured(1);
        ++patterns;
    }
    // A file or device the operator chose as it is (he was asked to overwrite it), or a folder
    // for the caller to refuse, keeps its name.
    if (patterns == 1 && !QFileInfo::exists(path) && QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + extension;
    // Stored after the extension is added, even for an existing file, so the folder is remembered
    // for every non-empty choice.
    LastSaveFolder() = QFileInfo(path).absolutePath();
    return path;
}

void SaveFileName::ResetLastFolder()
{
    LastSaveFolder().clear();
}
