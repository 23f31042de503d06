#pragma once

#include <QCoreApplication>
#include <QString>

// A file the operator chose, checked before anything opens it: only a regular file (a FIFO
// or a device would block the read for good, a folder reads as nothing), within the size
// its use allows. Safe on any thread; it only asks the file system about the path.
class OperatorFile
{
    Q_DECLARE_TR_FUNCTIONS(OperatorFile)

public:
    enum Problem { Usable, NotRegular, TooLarge };

    static Problem Check(const QString& path, qint64 maxBytes);
    // What the operator reads when the path is no regular file.
    static QString NotRegularText();
};
