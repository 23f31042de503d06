#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

class QIODevice;

// Reads a CSV file back record by record as CsvLine writes it: cells split at commas, a cell
// in double quotes keeps its commas, doubled quotes and line breaks, a record ends at a line
// feed outside quotes (a carriage return before it dropped). UTF-8, unless a byte-order mark
// names another encoding. No record grows beyond a bound, so a file without line breaks is
// never read into memory whole.
class CsvRecordReader
{
public:
    enum Result {
        Record,  // cells holds the next record
        End,     // no record is left
        TooLong, // the next record is longer than the bound: the reader stops here
    };

    // Reads from the device's current position; the device stays the caller's.
    CsvRecordReader(QIODevice* device, int maxRecordChars);

    Result Next(QStringList& cells);
    // Where the device stands, in bytes: ahead of the record read by what is buffered.
    qint64 DevicePos() const;

private:
    bool Fill();

    QIODevice* m_device; // not owned
    QTextStream m_stream;
    QString m_buffer;
    int m_at = 0;
    int m_maxChars;
    bool m_tooLong = false;
};
