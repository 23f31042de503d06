/*
 * Tests two check-box tables: CustomTableWdt, where a click on header section 0 checks or unchecks
 * the box of every row, and PicTableWidget, a grid of FaceShowPictrueWdt tiles that are checked,
 * selected and reported by id. Each slot builds its table in place, puts widgets into cells and
 * drives the table through header signals, cellClicked or direct calls, then reads the boxes or
 * style sheets back. A box may sit directly in a cell or inside a container with a layout, and
 * both forms must be found.
 */
#include "common/custom_table_wdt.h"
#include "common/pic_table_widget.h"
#include "common/face_show_pictrue_wdt.h"
#include "test_main.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace common_tst_check_all_tables {

namespace {

// The style sheet a current tile carries; any tile that is not current must have a different
// sheet.
const QString kCurrentFrame = QStringLiteral("#picFrame{border:2px solid rgb(255, 153, 51); background-color: #ffffff;}");

// A row cell as the download pages build them: a container with its layout first.
QWidget* boxInContainer(QCheckBox** box)
{
    // The layout is created before the box, as in the container cells of the download pages.
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    *box = new QCheckBox(container);
    layout->addWidget(*box);
    return container;
}

} // namespace

class TestCheckAllTables : public QObject
{
    Q_OBJECT

private slots:
    void headerChecksAndUnchecksAll();
    void containerRows();
    void tilesCheckedAndCollected();
    void currentTileFollowsCell();
    void clickOnTileReportsId();
};

void TestCheckAllTables::headerChecksAndUnchecksAll()
{
    CustomTableWdt table;
    table.setColumnCount(2);
    table.setRowCount(3);
    QCheckBox* boxes[3];
    for (int row = 0; row < 3; ++row) {
        boxes[row] = new QCheckBox;
        table.setCellWidget(row, 0, boxes[row]);
    }
    boxes[1]->setChecked(true);

    // A click on section 1 leaves the boxes unchanged.
    emit table.horizontalHeader()->sectionClicked(1);
    QVERIFY(!table.IsRowChecked(0));
    // With only row 1 checked, the first click on section 0 checks every row, and the second click
    // unchecks them all.
    emit table.horizontalHeader()->sectionClicked(0);
    QVERIFY(table.AreAllRowsChecked());
    emit table.horizontalHeader()->sectionClicked(0);
    QVERIFY(!table.IsRowChecked(0) && !table.IsRowChecked(1) && !table.IsRowChecked(2));

    // With check-all disabled, clicks on section 0 leave the rows as they are.
    table.SetCheckAllEnabled(false);
    emit table.horizontalHeader()->sectionClicked(0);
    QVERIFY(!table.IsRowChecked(0));

    CustomTableWdt empty;
    // A table with no rows counts as all checked.
    QVERIFY(empty.AreAllRowsChecked());
}

void TestCheckAllTables::containerRows()
{
    CustomTableWdt table;
    table.setColumnCount(1);
    table.setRowCount(3);
    QCheckBox* inner = nullptr;
    table.setCellWidget(0, 0, boxInContainer(&inner));
    auto* noBox = new QWidget;
    new QHBoxLayout(noBox);
    new QLabel(noBox);
    table.setCellWidget(1, 0, noBox);

    // SetRowChecked reaches the box inside the container through the container's layout.
    table.SetRowChecked(0, true);
    QVERIFY(inner->isChecked());
    QVERIFY(table.IsRowChecked(0));
    table.SetRowChecked(1, true); // nothing to check there
    QVERIFY(!table.IsRowChecked(1));
    QVERIFY(!table.IsRowChecked(2)); // no cell widget at all
    // Rows 1 and 2 can never be checked, so the table is never all checked, and the click leaves
    // row 0 checked.
    emit table.horizontalHeader()->sectionClicked(0);
    QVERIFY(table.IsRowChecked(0));
    QVERIFY(!table.AreAllRowsChecked());
}

void TestCheckAllTables::tilesCheckedAndCollected()
{
    PicTableWidget grid;
    grid.setRowCount(2);
    grid.setColumnCount(3);
    // A second argument of true gives the tile a check box; the tile built later with false has
    // none.
    grid.setCellWidget(0, 0, new FaceShowPictrueWdt(11, true));
    grid.setCellWidget(0, 2, new FaceShowPictrueWdt(12, true));
    grid.setCellWidget(1, 1, new FaceShowPictrueWdt(21, true));
    QVERIFY(!grid.IsAllChecked());

    // Id 99 has no tile and is skipped, so only tile 21 becomes checked.
    grid.CheckIds({21, 99});
    QList<int> ids = {7};
    // GetCheckedIds appends to the list without clearing it, so 7 stays in front of 21.
    grid.GetCheckedIds(ids);
    QCOMPARE(ids, (QList<int>{7, 21}));
    grid.CheckIds({});
    grid.SetAllChecked(true);
    QVERIFY(grid.IsAllChecked());
    ids.clear();
    grid.GetCheckedIds(ids);
    // The ids come in cell order, row by row: (0,0) holds 11, (0,2) holds 12 and (1,1) holds 21.
    QCOMPARE(ids, (QList<int>{11, 12, 21}));

    // A tile without a box makes the grid never all checked.
    grid.setCellWidget(1, 2, new FaceShowPictrueWdt(22, false));
    grid.SetAllChecked(true);
    QVERIFY(!grid.IsAllChecked());
    // An empty grid counts as all checked.
    QVERIFY(PicTableWidget().IsAllChecked());
}

void TestCheckAllTables::currentTileFollowsCell()
{
    PicTableWidget grid;
    grid.setRowCount(2);
    grid.setColumnCount(2);
    auto* first = new FaceShowPictrueWdt(5, false);
    auto* second = new FaceShowPictrueWdt(6, false);
    auto* again = new FaceShowPictrueWdt(6, false);
    grid.setCellWidget(0, 0, first);
    grid.setCellWidget(0, 1, second);
    grid.setCellWidget(1, 0, again);

    grid.SelectById(5);
    QCOMPARE(first->styleSheet(), kCurrentFrame);
    // Two tiles carry id 6, and the one in row 1 becomes current while the frame leaves every
    // other tile.
    grid.SelectById(6); // the last row holding the id wins
    QCOMPARE(grid.currentRow(), 1);
    QVERIFY(first->styleSheet() != kCurrentFrame);
    QVERIFY(second->styleSheet() != kCurrentFrame);
    QCOMPARE(again->styleSheet(), kCurrentFrame);
    // Moving to a cell without a tile takes the frame off the tile that was current.
    grid.setCurrentCell(1, 1); // no tile there
    QVERIFY(again->styleSheet() != kCurrentFrame);
}

void TestCheckAllTables::clickOnTileReportsId()
{
    PicTableWidget grid;
    grid.setRowCount(1);
    grid.setColumnCount(2);
    grid.setCellWidget(0, 0, new FaceShowPictrueWdt(42, false));
    QSignalSpy clicked(&grid, &PicTableWidget::picClicked);
    // A click on an empty cell emits nothing; a click on a tile's cell emits picClicked once,
    // carrying the tile's id.
    emit grid.cellClicked(0, 1);
    QCOMPARE(clicked.count(), 0);
    emit grid.cellClicked(0, 0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 42);
}

} // namespace common_tst_check_all_tables

OMNILO_TEST_MAIN(common_tst_check_all_tables::TestCheckAllTables)
#include "tst_check_all_tables.moc"
