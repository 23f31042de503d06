#pragma once

#include <QDateTime>
#include <QString>

namespace omnilo::svc {

// A file name part built from data: characters not allowed in file names replaced, no
// folder part left.
QString SafeFileName(const QString& name);
// Reserves a new file <folder><name>/<yyyyMMdd>/<name>_<yyyyMMddhhmmsszzz><extension> with
// name made safe; "(1)", "(2)", ... follow the stem when it is taken. Empty when the folder
// cannot be created.
QString ReserveMediaFile(const QString& folder,
                         const QString& name,
                         const QDateTime& at,
                         const QString& extension);

} // namespace omnilo::svc
