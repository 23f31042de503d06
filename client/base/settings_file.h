#pragma once

#include <QString>

// Settings and state files are opened only when they are regular files (or not there yet): a
// FIFO or device node of that name would block the reader for good.
namespace SettingsFile {

// The path when it names a regular file or nothing; otherwise empty, with a log line, so
// that QSettings reads and writes nothing.
QString Usable(const QString& path);

} // namespace SettingsFile
