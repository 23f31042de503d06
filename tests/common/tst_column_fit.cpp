// Columns sized to their content as rows arrive, the operator's widths kept, cut cells told
// apart.
#include "common/column_fit.h"
#include "test_main.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace common_tst_column_fit {

class TstColumnFit : public QObject
{
    Q_OBJECT
private slots:
    void fitsAsRowsArriveThenKeepsTheOperatorsWidth();
    void fitsAtFirstShowWhateverTheDelegateSays();
    void fitsCellsFilledAfterTheirRows();
    void aShownTableGoesWithItsWindow();
};

namespace {
// Sizes every cell by the view, as the tables' row delegate does.
class FixedDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), 100};
    }
};

QList<QStandardItem*> Row(const QString& time, const QString& name)
{
    return {new QStandardItem(time), new QStandardItem(name)};
}
} // namespace

void TstColumnFit::fitsAsRowsArriveThenKeepsTheOperatorsWidth()
{
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Alarm Time"), QStringLiteral("Source")});
    QTableView view;
    view.setModel(&model);
    view.resize(600, 300);
    view.setColumnWidth(0, 40);
    view.setColumnWidth(1, 300);
    ColumnFit::Install(&view, {0, 1});
    view.show();

    // An empty table keeps its widths; the first rows widen what cuts them, nothing narrows.
    QCOMPARE(view.columnWidth(0), 40);
    model.appendRow(Row(QStringLiteral("2026-12-13 23:59:59"), QStringLiteral("Cam")));
    const QModelIndex time = model.index(0, 0);
    QVERIFY(view.columnWidth(0) > view.fontMetrics().horizontalAdvance(time.data().toString()));
    QVERIFY(!ColumnFit::IsCut(view, time));
    QCOMPARE(view.columnWidth(1), 300);

    // A row that arrives later, longer than the first (a search filling the table), widens
    // the column again; a short one leaves it.
    model.appendRow(Row(QStringLiteral("2026-12-13 23:59:59 (UTC+08:00)"), QStringLiteral("C")));
    const QModelIndex longer = model.index(1, 0);
    QVERIFY(!ColumnFit::IsCut(view, longer));
    const int fitted = view.columnWidth(0);
    model.appendRow(Row(QStringLiteral("x"), QStringLiteral("y")));
    QCOMPARE(view.columnWidth(0), fitted);
    model.removeRows(1, 2);

    // The operator narrows it: more rows do not undo that, and the cut cell is known.
    const int narrow = qMax(30, view.horizontalHeader()->minimumSectionSize());
    view.setColumnWidth(0, narrow);
    model.appendRow(Row(QStringLiteral("2026-12-14 00:00:00"), QStringLiteral("Door")));
    QCOMPARE(view.columnWidth(0), narrow);
    QVERIFY(ColumnFit::IsCut(view, time));
    QVERIFY(!ColumnFit::IsCut(view, model.index(0, 1)));
}

void TstColumnFit::fitsAtFirstShowWhateverTheDelegateSays()
{
    // Rows filled while hidden, a delegate that knows no content, and a style sheet font
    // that only the shown table has: the shown address is still whole.
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("IP Address"), QStringLiteral("Status")});
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new FixedDelegate(&view));
    view.setStyleSheet(QStringLiteral("QTableView { font-size: 40px; }"));
    view.resize(400, 300);
    view.setColumnWidth(0, 30);
    view.setColumnWidth(1, 30);
    const int narrow = view.columnWidth(0); // the header's minimum may hold it above 30
    ColumnFit::Install(&view, {0, 1});
    model.appendRow(Row(QStringLiteral("192.168.100.200"), QStringLiteral("Online")));
    QCOMPARE(view.columnWidth(0), narrow);

    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QString address = model.index(0, 0).data().toString();
    QVERIFY(view.columnWidth(0) > view.fontMetrics().horizontalAdvance(address));
    QVERIFY(view.fontMetrics().height() >= 40);
    QVERIFY(!ColumnFit::IsCut(view, model.index(0, 0)));
    QVERIFY(!ColumnFit::IsCut(view, model.index(0, 1)));
}

void TstColumnFit::fitsCellsFilledAfterTheirRows()
{
    // A table widget inserts empty rows and sets their items afterwards.
    QTableWidget table(0, 2);
    table.setHorizontalHeaderLabels({QStringLiteral("Channel Name"), QStringLiteral("Preset")});
    table.setColumnWidth(0, 40);
    ColumnFit::Install(&table, {0});
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setRowCount(1);
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("NVR-32 Main-Camera 20")));
    QVERIFY(!ColumnFit::IsCut(table, table.model()->index(0, 0)));
}

void TstColumnFit::aShownTableGoesWithItsWindow()
{
    // The table widget's model resets on its way out, after the view stopped being a table.
    QWidget window;
    auto* page = new QWidget(&window);
    auto* table = new QTableWidget(1, 1, page);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("NVR-32 Main-Camera 20")));
    ColumnFit::Install(table, {0});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(table->isVisible());
    delete page;
}

} // namespace common_tst_column_fit

OMNILO_TEST_MAIN(common_tst_column_fit::TstColumnFit)
#include "tst_column_fit.moc"
