#include "common/operator_file.h"

#include <QFileInfo>

OperatorFile::Problem OperatorFile::Check(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    // A symbolic link counts by what it points to.
    if (!info.isFile())
        return NotRegular;
    return info.size() > maxBytes ? TooLarge : Usable;
}

QString OperatorFile::NotRegularText()
{
    return tr("Please select a regular file.");
}
