#include "config/sound_file_copy.h"

#include "common/operator_file.h"
#include "config/sys_config_rules.h"

#include <QDir>
#include <QFile>

bool SoundFileCopy::IsWave(QIODevice& device)
{
    const QByteArray header = device.read(12);
    return header.size() == 12 && header.startsWith("RIFF") && header.mid(8, 4) == "WAVE";
}

SoundFileCopy::Outcome SoundFileCopy::Run(const QString& chosen, const QString& folder)
{
    Outcome outcome;
    switch (OperatorFile::Check(chosen, kMaxBytes)) {
    case OperatorFile::NotRegular: outcome.refusal = OperatorFile::NotRegularText(); return outcome;
    case OperatorFile::TooLarge:
        outcome.refusal =
            tr("The sound file is larger than %1 MB.").arg(kMaxBytes / (1024 * 1024));
        return outcome;
    case OperatorFile::Usable: break;
    }
    QFile source(chosen);
    if (!source.open(QIODevice::ReadOnly)) // the copy would fail the same way, silently
        return outcome;
    if (!IsWave(source)) {
        outcome.refusal = tr("The file is not a WAV sound.");
        return outcome;
    }
    source.close();
    const QString target = SysConfigRules::SoundTarget(folder, chosen);
    // A file of that name in the folder is used as it is, never overwritten.
    if (QFile::exists(target)) {
        outcome.target = target;
        return outcome;
    }
    // QFile::copy writes beside the target and renames, so no half copy is ever shown.
    if (QDir().mkpath(folder) && QFile::copy(chosen, target))
        outcome.target = target;
    return outcome;
}
