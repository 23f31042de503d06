#pragma once

#include <QDateTime>
#include <QString>

namespace omnilo::svc {

extern const int kMaxFileNameBytes;
extern const int kSameNameBytes;

// A file name part built from data: characters not allowed in file names replaced, no
// folder part left.
QString SafeFileName(const QString& name);
// The name cut to at most maxBytes of UTF-8 (a file system's limit is in bytes, and a CJK
// character takes three): the last keepTail characters, the part that tells files apart,
// stay whole; the head is cut at a character's boundary.
QString FitFileName(const QString& name, int maxBytes, int keepTail = 0);
// Reserves a new file <folder><name>/<yyyyMMdd>/<name>_<yyyyMMddhhmmsszzz><extension> with
// name made safe and short enough for a file name; "(1)", "(2)", ... follow the stem when it
// is taken. Empty when the folder cannot be created.
QString ReserveMediaFile(const QString& folder,
                         const QString& name,
                         const QDateTime& at,
                         const QString& extension);

} // namespace omnilo::svc
