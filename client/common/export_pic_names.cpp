#include "common/export_pic_names.h"

#include "common/safe_file_name.h"

namespace {

// The part after the last folder separator of either kind.
QString FileNamePart(const QString& name)
{
    const int cut = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(cut + 1);
}

} // namespace

QString ExportPicNames::Take(const QString& picName)
{
    const QString part = FileNamePart(picName);
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
        return QString();
    const QString safe = SafeFileName(part);
    // Names compare without case, so two files stay apart on any file system.
    QString name = safe;
    if (taken.contains(name.toLower())) {
        const int dot = safe.lastIndexOf(QLatin1Char('.'));
        const QString stem = dot > 0 ? safe.left(dot) : safe;
        const QString ext = dot > 0 ? safe.mid(dot) : QString();
        for (int n = 1;; ++n) {
            name = stem + QLatin1Char('_') + QString::number(n) + ext;
            if (!taken.contains(name.toLower()))
                break;
        }
    }
    taken.insert(name.toLower());
    return name;
}
