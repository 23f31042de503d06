#pragma once

#include <QSet>
#include <QString>

// The picture file names of one record export: a record's picture name becomes a file in the
// export's picture folder and nowhere else, and no picture overwrites another of the same
// export.
class ExportPicNames
{
public:
    // The file name to write for a record's picture name: its file-name part with forbidden
    // characters replaced; "_1", "_2", ... before the extension for a name this export already
    // wrote. Empty when no file is to be written ("", "." or "..", also after the folder part
    // is dropped).
    QString Take(const QString& picName);

private:
    QSet<QString> taken;
};
