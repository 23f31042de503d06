#pragma once

// Files an operator may choose that are no ordinary file or too large to read, made in a
// test's temporary folder. A large one is sparse: it takes no room on the disk.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QString>

#include <sys/stat.h>

namespace ChosenFiles {

enum class Kind { Fifo, Folder, File };

// A FIFO or a folder at the path, or a file holding head and, when size is larger, zeros up
// to size.
inline bool Make(Kind kind, const QString& path, const QByteArray& head = {}, qint64 size = 0)
{
    switch (kind) {
    case Kind::Fifo: return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Kind::Folder: return QDir().mkpath(path);
    case Kind::File: break;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size()
           && (size <= head.size() || file.resize(size));
}

} // namespace ChosenFiles

// Rows of a test table name the kind.
Q_DECLARE_METATYPE(ChosenFiles::Kind)
