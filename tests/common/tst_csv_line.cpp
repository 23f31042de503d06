// CSV lines read back by an RFC 4180 reader: commas, quotes, line breaks and Chinese text
// stay inside their field.
#include "common/csv_line.h"
#include "csv_read.h"

#include <QtTest>

class TstCsvLine : public QObject
{
    Q_OBJECT
private slots:
    void readsBack();
    void plainFieldsUnchanged();
};

void TstCsvLine::readsBack()
{
    const QList<QStringList> rows{
        {"2024-05-01 08:00:00", QStringLiteral("大门, east"), "say \"hi\"", "two\nlines", "cr\r"},
        {"", QStringLiteral("已处理"), "\"", ",", "end"},
    };
    QByteArray file;
    for (const QStringList& r : rows)
        file += CsvLine::Join(r);
    QVERIFY(!file.startsWith("\xEF\xBB\xBF"));
    QVERIFY(file.endsWith('\n'));
    QCOMPARE(ReadCsv(file), rows);
}

void TstCsvLine::plainFieldsUnchanged()
{
    QCOMPARE(CsvLine::Join({"Alarm Time", "Level 1", "a b"}), QByteArray("Alarm Time,Level 1,a b\n"));
    QCOMPARE(CsvLine::Field(QStringLiteral("x\"y")), QStringLiteral("\"x\"\"y\""));
}

QTEST_GUILESS_MAIN(TstCsvLine)
#include "tst_csv_line.moc"
