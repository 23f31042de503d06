// CSV records read back as the exports write them, and the bound that keeps a file without
// line breaks from being read into memory whole.
#include "common/csv_line.h"
#include "common/csv_record_reader.h"
#include "test_main.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace common_tst_csv_record_reader {

namespace {

// Every record of the bytes; the last result (End or TooLong) in `last`.
QList<QStringList> ReadAll(const QByteArray& bytes, int maxChars = 1000,
                           CsvRecordReader::Result* last = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvRecordReader reader(&buffer, maxChars);
    QList<QStringList> records;
    QStringList cells;
    CsvRecordReader::Result result;
    while ((result = reader.Next(cells)) == CsvRecordReader::Record)
        records << cells;
    if (last)
        *last = result;
    return records;
}

} // namespace

class TstCsvRecordReader : public QObject
{
    Q_OBJECT
private slots:
    void readsWhatJoinWrites();
    void records_data();
    void records();
    void aRecordOverTheBoundStopsTheReader();
    void aHugeFileWithoutLineBreaksIsNotReadWhole();
};

void TstCsvRecordReader::readsWhatJoinWrites()
{
    const QList<QStringList> rows{
        {QStringLiteral("李伟"), "two\nlines", "say \"hi\"", "a, b", "cr\r\nlf", ""},
        {"", "\"", ",", QString(5000, QLatin1Char('x'))},
        {"last"},
    };
    QByteArray file;
    for (const QStringList& r : rows)
        file += CsvLine::Join(r);
    QCOMPARE(ReadAll(file, 10000), rows);
}

void TstCsvRecordReader::records_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::newRow("empty file") << QByteArray() << QList<QStringList>{};
    QTest::newRow("CR LF line ends, last line without one")
        << QByteArray("a,b\r\nc,d") << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("an empty line is one empty cell")
        << QByteArray("a\n\nb\n") << QList<QStringList>{{"a"}, {""}, {"b"}};
    QTest::newRow("empty cells kept, nothing trimmed")
        << QByteArray(",  x ,\n") << QList<QStringList>{{"", "  x ", ""}};
    QTest::newRow("a quote inside a cell is text")
        << QByteArray("ab\"c,d\n") << QList<QStringList>{{"ab\"c", "d"}};
    QTest::newRow("text after the closing quote stays")
        << QByteArray("\"ab\"c,d\n") << QList<QStringList>{{"abc", "d"}};
    QTest::newRow("a lone CR is text") << QByteArray("a\rb\n") << QList<QStringList>{{"a\rb"}};
    QTest::newRow("a NUL is kept")
        << QByteArray("na\0me,x\n", 8) << QList<QStringList>{{QStringLiteral("na") + QChar(0) + "me", "x"}};
    QTest::newRow("a quote left open ends with the file")
        << QByteArray("a,\"b\nc") << QList<QStringList>{{"a", "b\nc"}};
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBFName\n") << QList<QStringList>{{"Name"}};
}

void TstCsvRecordReader::records()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QStringList>, records);
    CsvRecordReader::Result last = CsvRecordReader::Record;
    QCOMPARE(ReadAll(bytes, 1000, &last), records);
    QCOMPARE(last, CsvRecordReader::End);
}

void TstCsvRecordReader::aRecordOverTheBoundStopsTheReader()
{
    // A quoted cell of a megabyte: its line breaks do not end the record.
    const QByteArray file = "ok\n\"" + QByteArray(1024 * 1024, 'x').replace(1000, 1, "\n")
                            + "\"\nafter\n";
    CsvRecordReader::Result last = CsvRecordReader::Record;
    QCOMPARE(ReadAll(file, 65536, &last), QList<QStringList>{{"ok"}});
    QCOMPARE(last, CsvRecordReader::TooLong);
    // At the bound itself the record is read.
    QCOMPARE(ReadAll("abcd\nef", 5), (QList<QStringList>{{"abcd"}, {"ef"}}));
    QCOMPARE(ReadAll("abcde\n", 5, &last), QList<QStringList>{});
    QCOMPARE(last, CsvRecordReader::TooLong);
}

void TstCsvRecordReader::aHugeFileWithoutLineBreaksIsNotReadWhole()
{
    // 2 GiB of NUL bytes after a header, sparse: nothing is written to the disk.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("huge.csv")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.write("Name,ID No.\n") > 0);
    QVERIFY(file.resize(2LL * 1024 * 1024 * 1024));
    QVERIFY(file.seek(0));
    CsvRecordReader reader(&file, 65536);
    QStringList cells;
    QCOMPARE(reader.Next(cells), CsvRecordReader::Record);
    QCOMPARE(cells, (QStringList{"Name", "ID No."}));
    QCOMPARE(reader.Next(cells), CsvRecordReader::TooLong);
    QVERIFY(cells.isEmpty());
    // It read past the bound by one chunk at most, far from the file's end.
    QVERIFY2(reader.DevicePos() < 1024 * 1024, qPrintable(QString::number(reader.DevicePos())));
    QCOMPARE(reader.Next(cells), CsvRecordReader::TooLong);
}

} // namespace common_tst_csv_record_reader

OMNILO_TEST_GUILESS_MAIN(common_tst_csv_record_reader::TstCsvRecordReader)
#include "tst_csv_record_reader.moc"
