#include "common/csv_record_reader.h"

#include <QIODevice>

namespace {

// Characters decoded at a time: small against the bound, large against the call's cost.
const int kCsvChunkChars = 16384;

} // namespace

CsvRecordReader::CsvRecordReader(QIODevice* device, int maxRecordChars)
    : m_device(device)
    , m_stream(device)
    , m_maxChars(maxRecordChars)
{
    m_stream.setCodec("UTF-8"); // a byte-order mark still selects its own encoding
}

qint64 CsvRecordReader::DevicePos() const
{
    return m_device->pos();
}

bool CsvRecordReader::Fill()
{
    if (m_at < m_buffer.size())
        return true;
    m_buffer = m_stream.read(kCsvChunkChars);
    m_at = 0;
    return !m_buffer.isEmpty();
}

CsvRecordReader::Result CsvRecordReader::Next(QStringList& cells)
{
    cells.clear();
    if (m_tooLong)
        return TooLong;
    QString cell;
    int taken = 0;          // characters of this record, its separators included
    bool quoted = false;    // inside a quoted cell
    bool cellStart = true;  // nothing of the cell read yet
    bool pendingCr = false; // a carriage return outside quotes, kept unless a line feed follows
    while (Fill()) {
        const QChar c = m_buffer.at(m_at++);
        if (++taken > m_maxChars) {
            m_tooLong = true;
            cells.clear();
            return TooLong;
        }
        if (quoted) {
            if (c != QLatin1Char('"')) {
                cell += c;
                continue;
            }
            // A quote closes the cell unless a second one follows.
            if (!Fill() || m_buffer.at(m_at) != QLatin1Char('"')) {
                quoted = false;
                continue;
            }
            ++m_at;
            ++taken;
            cell += c;
            continue;
        }
        if (pendingCr) {
            pendingCr = false;
            if (c == QLatin1Char('\n')) {
                cells << cell;
                return Record;
            }
            cell += QLatin1Char('\r');
        }
        if (c == QLatin1Char('"') && cellStart) {
            quoted = true;
            cellStart = false;
        } else if (c == QLatin1Char(',')) {
            cells << cell;
            cell.clear();
            cellStart = true;
        } else if (c == QLatin1Char('\n')) {
            cells << cell;
            return Record;
        } else if (c == QLatin1Char('\r')) {
            pendingCr = true;
            cellStart = false;
        } else {
            // Text after a closing quote belongs to the cell as written.
            cell += c;
            cellStart = false;
        }
    }
    if (taken == 0)
        return End;
    // The last record without a line break; a cell still quoted ends with the file.
    cells << cell;
    return Record;
}
