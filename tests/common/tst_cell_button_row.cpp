// The row of a button inside a table cell's container, found also before the table is laid
// out, and the log lines of a row that cannot be found or has no key.
#include "common/cell_button_row.h"
#include "test_support.h"
#include "test_main.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace common_tst_cell_button_row {

namespace {

// A button in a container in column 2 of the row.
QPushButton* PutButton(QTableWidget& table, int row)
{
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    auto* button = new QPushButton(cell);
    layout->addWidget(button);
    table.setCellWidget(row, 2, cell);
    return button;
}

} // namespace

class TstCellButtonRow : public QObject
{
    Q_OBJECT
private slots:
    void init() { SvcTest::ClearLog(); }
    void rowsAndKeys();
    void failuresAreLogged();
};

void TstCellButtonRow::rowsAndKeys()
{
    QTableWidget table(3, 3);
    QPushButton* first = PutButton(table, 0);
    QPushButton* last = PutButton(table, 2);
    table.setItem(2, 1, new QTableWidgetItem(QStringLiteral("key")));
    QCOMPARE(CellButtonRow::RowOf(&table, first), 0);
    QCOMPARE(CellButtonRow::RowOf(&table, last), 2);
    QCOMPARE(CellButtonRow::KeyItem(&table, last, 1, 3, OMNILO_LOG_SITE)->text(),
             QStringLiteral("key"));
    QVERIFY(SvcTest::LogLines().empty());
    // A row removed above moves the button's row with it.
    table.removeRow(0);
    QCOMPARE(CellButtonRow::RowOf(&table, last), 1);
}

void TstCellButtonRow::failuresAreLogged()
{
    QTableWidget table(2, 3);
    QPushButton* button = PutButton(table, 1);
    QWidget elsewhere;
    auto* stray = new QPushButton(&elsewhere);
    QCOMPARE(CellButtonRow::RowOf(&table, stray), -1);
    QVERIFY(!CellButtonRow::KeyItem(&table, stray, 1, 3, OMNILO_LOG_SITE));
    QVERIFY(SvcTest::HasLogLine(3, "Invalid row [-1]"));
    QVERIFY(!CellButtonRow::KeyItem(&table, button, 1, 4, OMNILO_LOG_SITE));
    QVERIFY(SvcTest::HasLogLine(4, "pItem is null"));
    const auto lines = SvcTest::LogLines();
    QCOMPARE(lines.size(), size_t(2));
    // Under the caller's source.
    QCOMPARE(lines.back().file, std::string("code/UI/tst_cell_button_row"));
}

} // namespace common_tst_cell_button_row

OMNILO_TEST_MAIN(common_tst_cell_button_row::TstCellButtonRow)
#include "tst_cell_button_row.moc"
