// A tick column keeps the width a form gives it when the header lays its sections out again,
// whatever minimum the header's font would impose, also a font that comes later (the style
// sheet's, once the table shows).
#include "common/narrow_columns.h"
#include "test_main.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

namespace common_tst_narrow_columns {

class TstNarrowColumns : public QObject
{
    Q_OBJECT
private slots:
    void theColumnKeepsItsWidth_data();
    void theColumnKeepsItsWidth();
};

void TstNarrowColumns::theColumnKeepsItsWidth_data()
{
    QTest::addColumn<bool>("fontFirst");
    QTest::newRow("font before the widths") << true;
    QTest::newRow("font after the widths") << false;
}

void TstNarrowColumns::theColumnKeepsItsWidth()
{
    QFETCH(bool, fontFirst);
    QTableWidget table(2, 4);
    QFont wide = table.horizontalHeader()->font();
    wide.setPointSize(28);
    QHeaderView probe(Qt::Horizontal);
    probe.setFont(wide);
    QVERIFY(probe.minimumSectionSize() > 25); // what the font alone would keep

    if (fontFirst)
        table.horizontalHeader()->setFont(wide);
    SetColumnWidth(&table, 0, 25);
    SetColumnWidth(&table, 1, 60);
    if (!fontFirst)
        table.horizontalHeader()->setFont(wide);
    table.horizontalHeader()->setStretchLastSection(true);
    table.resize(400, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const int last = table.columnWidth(3);
    table.resize(700, 200);
    QTRY_VERIFY(table.columnWidth(3) > last); // the header laid its sections out again
    QCOMPARE(table.columnWidth(0), 25);
    QCOMPARE(table.columnWidth(1), 60);
}

} // namespace common_tst_narrow_columns

OMNILO_TEST_MAIN(common_tst_narrow_columns::TstNarrowColumns)
#include "tst_narrow_columns.moc"
