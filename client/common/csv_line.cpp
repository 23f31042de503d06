/*
 * Builds and reads single CSV lines. Field guards and quotes one text, Join runs every field
 * through Field and ends the line with a line feed, and Split reads a line back into cells. Split
 * does not remove the apostrophe that Field adds, so a guarded cell comes back with it.
 */
#include "csv_line.h"

QString CsvLine::Field(const QString& input, bool guard)
{
    static const QString kSpecial = QStringLiteral(",\"\r\n");
    static const QString kFormulaStart = QStringLiteral("=+-@");
    QString text = input;
    // A spreadsheet runs such a text as a formula; a number is only a number.
    if (guard && !text.isEmpty() && kFormulaStart.contains(text.at(0))) {
        // The whole text must parse as a number to escape the apostrophe: "-5" stays as it is,
        // while "-5 kg" becomes "'-5 kg" and a lone "-" becomes "'-".
        bool number = false;
        text.toDouble(&number);
        if (!number)
            text.prepend(QLatin1Char('\''));
    }
    bool quote = false;
    for (const QChar c : text) {
        if (kSpecial.contains(c)) {
            quote = true;
            break;
        }
    }
    if (!quote)
        return text;
    QString out = text;
    // For example, the text a"b,c gets its quote doubled here and outer quotes added below, giving
    // "a""b,c".
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QStringList CsvLine::Split(const QString& line)
{
    // Without any quote no cell can be quoted, so a plain split gives the same cells; an empty
    // line gives one empty cell.
    if (!line.contains(QLatin1Char('"')))
        return line.split(QLatin1Char(','), Qt::KeepEmptyParts);
    QStringList cells;
    int i = 0;
    const int n = line.size();
    while (true) {
        QString cell;
        if (i < n && line.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (line.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                        cell += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line.at(i++);
            }
            // Text after the closing quote belongs to the cell as written.
            while (i < n && line.at(i) != QLatin1Char(','))
                cell += line.at(i++);
        } else {
            while (i < n && line.at(i) != QLatin1Char(','))
                cell += line.at(i++);
        }
        cells << cell;
        // A comma at the very end of the line leads to one more pass, which adds an empty last
        // cell.
        if (i >= n)
            break;
        ++i; // the comma
    }
    return cells;
}

QByteArray CsvLine::Join(const QStringList& fields, const QList<int>& own)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i)
        quoted << Field(fields.at(i), !own.contains(i));
    return quoted.join(QLatin1Char(',')).toUtf8() + '\n';
}
