/*
 * Tests a picture tile: its size from the picture size, an optional check box at its top-left
 * corner, the picture and its text lines, and the labelled source and time rows. The constructor
 * takes an id and whether the tile has a check box. setPicSize fixes the picture area, and
 * setContent fills the picture and lines. Tiles placed in a PicTableWidget must show every line in
 * full, and each cell must match its tile's size.
 */
#include "common/face_show_pictrue_wdt.h"
#include "common/pic_table_widget.h"
#include "test_main.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace common_tst_face_show_pictrue_wdt {

class TestFaceShowPictrueWdt : public QObject
{
    Q_OBJECT

private slots:
    void sizes();
    void checkBoxAtCorner();
    void content();
    void sourceRowAboveTimeRow();
    void linesShowBelowThePicture();
};

void TestFaceShowPictrueWdt::sizes()
{
    FaceShowPictrueWdt tile(1, false);
    // The default size before any picture size is set.
    QCOMPARE(tile.size(), QSize(182, 188));
    tile.setPicSize(220, 270);
    // Two pixels more than the picture each way: 220x270 gives 222x272.
    QCOMPARE(tile.size(), QSize(222, 272));
    // Built with false, so the tile has no check box.
    QCOMPARE(tile.checkBox(), nullptr);
    QCOMPARE(tile.id(), 1);
}

void TestFaceShowPictrueWdt::checkBoxAtCorner()
{
    FaceShowPictrueWdt tile(7, true);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    QCheckBox* box = tile.checkBox();
    QVERIFY(box);
    QCOMPARE(box->pos(), QPoint(15, 15));
    QSignalSpy changed(&tile, &FaceShowPictrueWdt::checkStateChanged);
    box->setChecked(true);
    QCOMPARE(changed.count(), 0);
    // setChecked from code emits nothing, and only a user click emits checkStateChanged.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(changed.count(), 1);
}

void TestFaceShowPictrueWdt::content()
{
    FaceShowPictrueWdt tile(1, false);
    tile.setPicSize(220, 270);
    QPixmap wide(230, 270);
    wide.fill(Qt::red);
    // The empty middle line gets no label, so only two texts are found.
    tile.setContent({wide}, {QStringLiteral("Zhang"), QString(), QStringLiteral("110101")});

    const QList<QLabel*> labels = tile.findChildren<QLabel*>();
    QStringList texts;
    QLabel* picture = nullptr;
    // The picture label is the only one that holds a pixmap; all the others are text lines.
    for (QLabel* label : labels) {
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            picture = label;
        else
            texts << label->text();
    }
    QCOMPARE(texts, (QStringList{"Zhang", "110101"}));
    QVERIFY(picture);
    // A 230-wide pixmap in a 220-wide area is cut, not scaled.
    QCOMPARE(picture->size(), QSize(220, 270)); // the picture's right 10 columns are cut

    // A text wider than the picture widens the tile; the picture stays at its left.
    tile.setContent({}, {QString(80, QLatin1Char('W'))});
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    QVERIFY(tile.width() > 300);
    // Still at the contents' top-left, which means the earlier picture label survived a setContent
    // with no pictures.
    QCOMPARE(picture->pos(), picture->parentWidget()->contentsRect().topLeft());
}

void TestFaceShowPictrueWdt::sourceRowAboveTimeRow()
{
    FaceShowPictrueWdt tile(1, false);
    // The time row is added first, yet the source row ends up at row 0.
    tile.addTimeRow(QStringLiteral("2024-01-02 03:04:05"));
    tile.addSourceRow(QStringLiteral("Gate Camera"));
    auto* rows = tile.findChild<QGridLayout*>();
    QVERIFY(rows);
    QCOMPARE(rows->rowCount(), 2);
    auto textAt = [rows](int row, int column) {
        return qobject_cast<QLabel*>(rows->itemAtPosition(row, column)->widget())->text();
    };
    // The left-hand captions are fixed texts set by the tile.
    QCOMPARE(textAt(0, 0), QStringLiteral("Alarm Source"));
    QCOMPARE(textAt(0, 1), QStringLiteral("Gate Camera"));
    QCOMPARE(textAt(1, 0), QStringLiteral("Time"));
}

void TestFaceShowPictrueWdt::linesShowBelowThePicture()
{
    PicTableWidget grid;
    grid.setColumnCount(1);
    grid.setRowCount(1);
    auto* tile = new FaceShowPictrueWdt(3, true);
    QPixmap face(154, 186);
    face.fill(Qt::gray);
    tile->setContent({face}, {QStringLiteral("张三"), QStringLiteral("110101199001011234")});
    grid.setCellWidget(0, 0, tile);
    // Rows and columns are sized from the tile's own size hint.
    grid.resizeRowsToContents();
    grid.resizeColumnsToContents();
    grid.resize(600, 600);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    for (const QString& text : {QStringLiteral("张三"), QStringLiteral("110101199001011234")}) {
        QLabel* line = nullptr;
        for (QLabel* label : tile->findChildren<QLabel*>())
            line = label->text() == text ? label : line;
        QVERIFY(line);
        const QRect shown(line->mapTo(tile, QPoint()), line->size());
        // Each line must be at least one font line tall and lie wholly inside the tile, or it is
        // cut off.
        QVERIFY2(line->height() >= line->fontMetrics().height() && tile->rect().contains(shown),
                 qPrintable(text));
    }
    // The cell takes exactly the tile's size.
    QCOMPARE(grid.rowHeight(0), tile->height());
    QCOMPARE(grid.columnWidth(0), tile->width());
}

} // namespace common_tst_face_show_pictrue_wdt

OMNILO_TEST_MAIN(common_tst_face_show_pictrue_wdt::TestFaceShowPictrueWdt)
#include "tst_face_show_pictrue_wdt.moc"
