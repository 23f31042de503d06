// CSV lines read back by an RFC 4180 reader: commas, quotes, line breaks and Chinese text
// stay inside their field.
#include "common/csv_line.h"
#include "csv_read.h"
#include "test_main.h"

#include <QtTest>

namespace common_tst_csv_line {

// Checks that Join output reads back through an independent CSV reader, how Field treats text that
// starts like a formula, and that Split reads back what Join writes.
class TstCsvLine : public QObject
{
    Q_OBJECT
private slots:
    void readsBack();
    void plainFieldsUnchanged();
    void formulasStayText_data();
    void formulasStayText();
    void splitsALine_data();
    void splitsALine();
};

void TstCsvLine::readsBack()
{
    // The fields mix commas, quotes, an LF, a lone CR, Chinese text and empty strings, and each
    // must come back from ReadCsv in its own field.
    const QList<QStringList> rows{
        {"2024-05-01 08:00:00", QStringLiteral("大门, east"), "say \"hi\"", "two\nlines", "cr\r"},
        {"", QStringLiteral("已处理"), "\"", ",", "end"},
    };
    QByteArray file;
    for (const QStringList& r : rows)
        file += CsvLine::Join(r);
    // Join writes no UTF-8 byte-order mark and ends each line with a line break.
    QVERIFY(!file.startsWith("\xEF\xBB\xBF"));
    QVERIFY(file.endsWith('\n'));
    QCOMPARE(ReadCsv(file), rows);
}

void TstCsvLine::plainFieldsUnchanged()
{
    QCOMPARE(CsvLine::Join({"Alarm Time", "Level 1", "a b"}), QByteArray("Alarm Time,Level 1,a b\n"));
    QCOMPARE(CsvLine::Field(QStringLiteral("x\"y")), QStringLiteral("\"x\"\"y\""));
    // The program's own fields keep their text, quoted where they must be.
    QCOMPARE(CsvLine::Join({"--", "--", "-1,-2"}, {1, 2}), QByteArray("'--,--,\"-1,-2\"\n"));
}

void TstCsvLine::formulasStayText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // A field that starts with =, +, - or @ gains a leading apostrophe, unless it is a plain
    // number such as -12.5 or +3, so "-2+3" is still marked; the apostrophe comes before quotes
    // are doubled and the field is wrapped.
    QTest::newRow("sum") << "=SUM(A1:A9)" << "'=SUM(A1:A9)";
    QTest::newRow("plus call") << "+cmd|' /C calc'!A0" << "'+cmd|' /C calc'!A0";
    QTest::newRow("minus") << "-2+3" << "'-2+3";
    QTest::newRow("at") << "@SUM(1)" << "'@SUM(1)";
    QTest::newRow("quoted too") << "=HYPERLINK(\"x\",1)" << "\"'=HYPERLINK(\"\"x\"\",1)\"";
    QTest::newRow("negative number") << "-12.5" << "-12.5";
    QTest::newRow("signed number") << "+3" << "+3";
    QTest::newRow("inside") << "a=b" << "a=b";
}

void TstCsvLine::formulasStayText()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(CsvLine::Field(text), written);
}

void TstCsvLine::splitsALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");
    // Split trims nothing and keeps empty cells, so a trailing comma gives a final empty cell and
    // an empty line gives one empty cell.
    QTest::newRow("every comma splits") << "a,,b, c ," << QStringList{"a", "", "b", " c ", ""};
    QTest::newRow("empty line") << "" << QStringList{""};
    QTest::newRow("inner quotes are characters")
        << "Li \"Lee\" Wei,x" << QStringList{"Li \"Lee\" Wei", "x"};
    QTest::newRow("a quoted cell keeps its comma")
        << "\"Car, \"\"Sedan\"\"\",高度,\"\"" << QStringList{"Car, \"Sedan\"", "高度", ""};
    // An unclosed quote runs to the end of the line, commas included.
    QTest::newRow("unclosed quote takes the rest") << "a,\"b,c" << QStringList{"a", "b,c"};
}

void TstCsvLine::splitsALine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    QCOMPARE(CsvLine::Split(line), cells);
    // Without quotes, Split must agree exactly with QString::split on commas.
    if (!line.contains(QLatin1Char('"'))) {
        QCOMPARE(CsvLine::Split(line), line.split(QLatin1Char(',')));
        return;
    }
    // What Join writes, Split reads back.
    QByteArray joined = CsvLine::Join(cells);
    // The line break that Join appends is chopped, since Split reads a single line without it.
    joined.chop(1);
    QCOMPARE(CsvLine::Split(QString::fromUtf8(joined)), cells);
}

} // namespace common_tst_csv_line

OMNILO_TEST_GUILESS_MAIN(common_tst_csv_line::TstCsvLine)
#include "tst_csv_line.moc"
