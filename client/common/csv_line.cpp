#include "csv_line.h"

QString CsvLine::Field(const QString& input)
{
    static const QString kSpecial = QStringLiteral(",\"\r\n");
    static const QString kFormulaStart = QStringLiteral("=+-@");
    QString text = input;
    // A spreadsheet runs such a text as a formula; a number is only a number.
    if (!text.isEmpty() && kFormulaStart.contains(text.at(0))) {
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
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QByteArray CsvLine::Join(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields)
        quoted << Field(f);
    return quoted.join(QLatin1Char(',')).toUtf8() + '\n';
}
