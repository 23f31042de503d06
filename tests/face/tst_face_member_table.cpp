// The member table: the Operation cell's icons, icon clicks, checks by member id.
#include "face/face_lib_member_delegate.h"
#include "face/face_lib_member_view_ex.h"
#include "face/face_lib_memeber_model.h"
#include "face/face_operation_cell.h"

#include "face_fixture.h"
#include "test_main.h"

#include <QHeaderView>
#include <QSignalSpy>

namespace face_tst_face_member_table {

using namespace FaceFixture;

namespace {

// Every member gets the same country, province and city, which the location column joins with
// spaces.
CFaceInfo member(long long id, const char* name)
{
    CFaceInfo m;
    m.nId = id;
    m.strName = name;
    m.strCountry = "中国";
    m.strProvince = "北京";
    m.strCity = "海淀";
    return m;
}

// Reads the check state of column 0 for each row and returns the checked rows in ascending order.
QList<int> checkedRowsOf(FaceLibMemeberModel& model)
{
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row, 0), Qt::CheckStateRole).toInt() == Qt::Checked)
            rows << row;
    }
    return rows;
}

} // namespace

class TstFaceMemberTable : public QObject
{
    Q_OBJECT

private slots:
    void operationCell_data();
    void operationCell();
    void cellTexts();
    void editIconOfRowThree();
    void checkAllSkipsHiddenRows();
    void sortingKeepsChecksWithTheirMembers();
};

// The edit icon covers x 49..72 and y 3..26. The delete icon starts at cell.right() - 73, so with
// right at 149 it covers x 76..99. The expected hits skip each icon's leftmost column and its top
// and bottom rows, but keep its rightmost column. The gap 73..75 belongs to no icon.
void TstFaceMemberTable::operationCell_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("hit");
    const QRect cell(0, 0, 150, 30); // h 49, v 3
    // In the moved cell the edit icon spans 349..372 and the delete icon 376..399, both from y 63
    // to y 86.
    const QRect moved(300, 60, 150, 30);
    QTest::newRow("edit, inside") << cell << QPoint(50, 4) << int(FaceOperationCell::Edit);
    QTest::newRow("edit, its left edge") << cell << QPoint(49, 10) << int(FaceOperationCell::None);
    QTest::newRow("edit, last column") << cell << QPoint(72, 25) << int(FaceOperationCell::Edit);
    QTest::newRow("edit, right of it") << cell << QPoint(73, 10) << int(FaceOperationCell::None);
    QTest::newRow("between the icons") << cell << QPoint(75, 10) << int(FaceOperationCell::None);
    QTest::newRow("delete, its left edge")
        << cell << QPoint(76, 10) << int(FaceOperationCell::None);
    QTest::newRow("delete, inside") << cell << QPoint(77, 10) << int(FaceOperationCell::Delete);
    QTest::newRow("delete, last column")
        << cell << QPoint(99, 10) << int(FaceOperationCell::Delete);
    QTest::newRow("delete, right of it") << cell << QPoint(100, 10) << int(FaceOperationCell::None);
    QTest::newRow("above the icons") << cell << QPoint(60, 3) << int(FaceOperationCell::None);
    QTest::newRow("below the icons") << cell << QPoint(60, 26) << int(FaceOperationCell::None);
    QTest::newRow("moved cell, edit") << moved << QPoint(350, 70) << int(FaceOperationCell::Edit);
    QTest::newRow("moved cell, delete")
        << moved << QPoint(390, 80) << int(FaceOperationCell::Delete);
}

void TstFaceMemberTable::operationCell()
{
    QFETCH(QRect, cell);
    QFETCH(QPoint, point);
    QFETCH(int, hit);
    const FaceOperationCell icons(cell);
    // Both icons are placed relative to the cell's corners, so moving the cell moves them with it.
    QCOMPARE(icons.EditIcon(), QRect(cell.left() + 49, cell.top() + 3, 24, 24));
    QCOMPARE(icons.DeleteIcon(), QRect(cell.right() - 73, cell.top() + 3, 24, 24));
    QCOMPARE(int(icons.HitAt(point)), hit);
}

void TstFaceMemberTable::cellTexts()
{
    QList<CFaceInfo> members{member(5, "张三")};
    // A gender of 0 is expected to read as Female.
    members[0].nGender = 0;
    // Columns from 6 onward show custom attributes by key: column 6 holds attribute 1, and column
    // 8 would hold attribute 3, which this member lacks.
    members[0].mapCustomProperty = {{1, "180 cm"}, {2, "Sales"}};
    FaceLibMemeberModel model(nullptr, &members, nullptr);
    auto cell = [&model](int column) {
        return model.data(model.index(0, column), Qt::DisplayRole);
    };
    QCOMPARE(cell(2).toString(), QStringLiteral("Female"));
    QCOMPARE(cell(4).toString(), QStringLiteral("中国 北京 海淀"));
    QCOMPARE(cell(6).toString(), QStringLiteral("180 cm"));
    QVERIFY(!cell(8).isValid()); // no value for attribute 3
    // The Operation column has no display text, only a header.
    QVERIFY(!cell(11).isValid());
    // UserRole on the name column carries the member id.
    QCOMPARE(model.data(model.index(0, 1), Qt::UserRole).toLongLong(), 5LL);
    QCOMPARE(model.headerData(11, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Operation"));
}

void TstFaceMemberTable::editIconOfRowThree()
{
    QList<CFaceInfo> members;
    for (int i = 0; i < 6; ++i)
        members << member(100 + i, qPrintable(QStringLiteral("P%1").arg(i)));
    FaceLibMemberViewEx view;
    FaceLibMemeberModel model(&view, &members, nullptr);
    view.setModel(&model);
    view.setItemDelegate(new FaceLibMemberDelegate(&view, &view));
    view.horizontalHeader()->setStretchLastSection(false);
    // Columns 0..10 are set 30 wide and column 11 is set 150 wide, matching the 150 x 30 cell of
    // the hit-test rows. Turning off last-section stretching keeps that width.
    for (int column = 0; column < 11; ++column)
        view.setColumnWidth(column, 30);
    view.setColumnWidth(11, 150);
    view.resize(700, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The operation rect stays null until the view has laid out row 3, so the test waits for it.
    QTRY_VERIFY(!view.OperationRect(3).isNull());
    QCOMPARE(view.OperationRect(3).size(), QSize(150, 30));

    QSignalSpy edits(&view, &FaceLibMemberViewEx::signalEdit);
    QSignalSpy deletes(&view, &FaceLibMemberViewEx::signalDel);
    const FaceOperationCell cell(view.OperationRect(3));
    // Clicking the edit icon emits signalEdit with the row number and also checks that row; ids
    // are 100 + row, so row 3 reads as 103.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.EditIcon().center());
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.takeFirst().at(0).toInt(), 3);
    QCOMPARE(checkedRowsOf(model), QList<int>{3});
    QCOMPARE(model.CheckedIds(), QList<int>{103});
    const QPoint between((cell.EditIcon().right() + cell.DeleteIcon().left()) / 2,
                         cell.EditIcon().center().y());
    // A click between the icons and a click on row 1's delete icon must emit no edit, and exactly
    // one delete, for row 1.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, between);
    QTest::mouseClick(view.viewport(),
                      Qt::LeftButton,
                      {},
                      FaceOperationCell(view.OperationRect(1)).DeleteIcon().center());
    QCOMPARE(edits.count(), 0);
    QCOMPARE(deletes.count(), 1);
    QCOMPARE(deletes.takeFirst().at(0).toInt(), 1);

    QTest::mouseMove(view.viewport(),
                     FaceOperationCell(view.OperationRect(2)).DeleteIcon().center());
    // HoverState reports the icon under the mouse, and falls back to 0 once the pointer leaves the
    // operation cell.
    QTRY_COMPARE(view.HoverState(2), int(FaceOperationCell::Delete));
    QTest::mouseMove(view.viewport(), QPoint(5, view.OperationRect(2).center().y()));
    QTRY_COMPARE(view.HoverState(2), 0);
}

void TstFaceMemberTable::checkAllSkipsHiddenRows()
{
    QList<CFaceInfo> members;
    for (int i = 0; i < 16; ++i)
        members << member(10 + i, "M");
    FaceLibMemberViewEx view;
    FaceLibMemeberModel model(&view, &members, nullptr);
    view.setModel(&model);
    // With some rows checked, the first CheckAll checks every row and the second unchecks them
    // all.
    for (int row : {1, 4, 9})
        model.setData(model.index(row, 0), Qt::Checked, Qt::CheckStateRole);
    model.CheckAll();
    QCOMPARE(checkedRowsOf(model).size(), 16);
    model.CheckAll();
    QVERIFY(checkedRowsOf(model).isEmpty());

    // A hidden row is skipped by CheckAll: row 2 holds id 12, so 15 of the 16 ids end up checked.
    view.setRowHidden(2, true);
    model.CheckAll();
    QCOMPARE(model.CheckedIds().size(), 15);
    QVERIFY(!model.CheckedIds().contains(12));
}

void TstFaceMemberTable::sortingKeepsChecksWithTheirMembers()
{
    QList<CFaceInfo> members{
        member(1, "Dora"), member(2, "Anna"), member(3, "Carl"), member(4, "Bert")};
    FaceLibMemberViewEx view;
    FaceLibMemeberModel model(&view, &members, nullptr);
    view.setModel(&model);
    model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole); // Dora
    model.setData(model.index(3, 0), Qt::Checked, Qt::CheckStateRole); // Bert
    // Sorting by the name column reorders the shared list itself, which is why the names are read
    // straight from members.
    model.sort(1, Qt::AscendingOrder);
    QStringList names;
    for (const CFaceInfo& m : members)
        names << QString::fromStdString(m.strName);
    QCOMPARE(names, (QStringList{"Anna", "Bert", "Carl", "Dora"}));
    // The check marks move with their members, so Bert and Dora now sit at rows 1 and 3.
    QCOMPARE(checkedRowsOf(model), (QList<int>{1, 3}));
}

} // namespace face_tst_face_member_table

OMNILO_TEST_MAIN(face_tst_face_member_table::TstFaceMemberTable)
#include "tst_face_member_table.moc"
