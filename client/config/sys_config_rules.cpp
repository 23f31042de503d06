/*
 * Holds the dialog's widget-free decisions as free functions over plain values. Pages call them
 * with what their widgets show and with the stored record.
 */
#include "config/sys_config_rules.h"

#include "common_util.h"

#include <QDir>
#include <QFileInfo>

namespace SysConfigRules {

int StackIndexOfText(const QString& text, const QMap<int, QString>& names)
{
    // Page keys and the stack index each shows, in the order they are compared.
    static const QList<QPair<QList<int>, int>> kOrder = {
        {{1, 0}, 0}, {{3}, 2}, {{2}, 1}, {{5, 4}, 3}, {{7, 8}, 4},
        {{9}, 5},    {{10}, 6}, {{11}, 7}, {{12}, 8},
    };
    for (const auto& [keys, index] : kOrder) {
        for (int key : keys) {
            if (names.contains(key) && names.value(key) == text)
                return index;
        }
    }
    return -1;
}

int SaveInOrder(const QList<std::function<int()>>& saves)
{
    for (const auto& save : saves) {
        // Saves after the first failure do not run, and the failing code is not passed on; the
        // caller gets only 1.
        if (save() != 0)
            return 1;
    }
    return 0;
}

GpuOutcome GpuDecision(int storedMode, int wantedMode, const tagGpuAbleState& ability)
{
    if (wantedMode == storedMode)
        return GpuOutcome::Unchanged;
    if (wantedMode == 0 || ability.h264Able != 0 || ability.h265Able != 0)
        return GpuOutcome::Restart;
    return GpuOutcome::Unsupported;
}

FolderOutcome ChooseFolder(const QString& chosen, QString& shown)
{
    if (chosen.isEmpty())
        return FolderOutcome::Cancelled;
    // The length is tested before the final slash is added, so a chosen folder of 128 characters
    // is accepted and is 129 characters long before conversion.
    if (chosen.size() > kMaxFolderLength)
        return FolderOutcome::TooLong;
    QString path = chosen;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    shown = QString::fromUtf8(CCommonUtil::ConvertFolderPath(path.toUtf8().toStdString()).c_str());
    return FolderOutcome::Accepted;
}

bool SampleRateFree(int compression)
{
    return compression == kAacLc;
}

int ChoiceValue(bool hasCurrent, int current, int stored)
{
    return hasCurrent ? current : stored;
}

int CheckValue(bool checked, bool shownChecked, int stored)
{
    if (checked == shownChecked)
        return stored;
    return checked ? 1 : 0;
}

QString ExportArchivePath(const QString& chosen)
{
    const QString suffix = QStringLiteral(".zip");
    return chosen.endsWith(suffix, Qt::CaseSensitive) ? chosen : chosen + suffix;
}

QString SoundFolder(const QString& rowPath, const QString& soundFolder)
{
    const QString row = rowPath.trimmed();
    // A row such as "/d/s/a.wav" gives "/d/s"; a blank or all-space row gives soundFolder with its
    // redundant separators removed.
    if (row.isEmpty())
        return QDir::cleanPath(soundFolder);
    return QFileInfo(QDir::fromNativeSeparators(row)).absolutePath();
}

QString SoundTarget(const QString& folder, const QString& chosen)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + QFileInfo(chosen).fileName());
}

} // namespace SysConfigRules
