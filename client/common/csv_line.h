#pragma once

#include <QByteArray>
#include <QStringList>

// One line of a CSV file: UTF-8, fields joined with ",", a field holding a comma, a double
// quote or a line break quoted with its quotes doubled, so no text breaks the row; a text
// beginning with "=", "+", "-" or "@" gets a leading apostrophe, so no spreadsheet runs it.
class CsvLine
{
public:
    // The fields at the indexes of own are the program's own texts (a placeholder such as
    // "--"): quoted as any field, never given the apostrophe.
    static QByteArray Join(const QStringList& fields, const QList<int>& own = {});
    static QString Field(const QString& text, bool guard = true);
    // The cells of one line read back: split at every comma, empty cells kept, nothing
    // trimmed; only a cell that begins with a double quote is read as quoted (its commas
    // kept, doubled quotes made single), so a line without quotes splits at each comma.
    static QStringList Split(const QString& line);
};
