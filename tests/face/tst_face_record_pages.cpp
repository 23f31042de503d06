// The face record pages: searching and paging through the service's count, the tile grids,
// the detail panels beside them and the exports with their pictures.
#include "face_fixture.h"
#include "csv_read.h"

#include "common/custom_edit.h"
#include "common/face_show_pictrue_wdt.h"
#include "common/pic_table_widget.h"
#include "face/face_record_black.h"
#include "face/face_record_passing.h"
#include "face/face_record_passing_detial.h"
#include "face/face_record_white.h"
#include "ui_face_record_black.h"
#include "ui_face_record_passing.h"
#include "ui_face_record_passing_detial.h"
#include "ui_face_record_white.h"
#include "test_main.h"

#include "common_util.h"

#include <QBuffer>
#include <QDir>
#include <QSet>
#include <QImage>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>

namespace face_tst_face_record_pages {

using namespace FaceFixture;

namespace {

const int kNow = int(QDateTime::currentSecsSinceEpoch());

// Encodes a uniform grey picture of the given size as JPEG bytes in memory. The tests tell
// pictures apart by size: 64 x 36 for the snapshot, 20 x 24 for the face and 10 x 10 for the
// library photo. The detail panel's kept snapshot, for example, is checked against 64 x 36.
QByteArray jpegOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// n records of the type, the newest first named "#1"; alarms of the list kind.
void storeRecords(int n, int recordType, int libType = FACE_LIB_BLACK)
{
    // Counts down from n to 1, so #n is the oldest (kNow - 60n) and #1 the newest (kNow - 60).
    // With n = 3, #3 is at kNow - 180, #2 at kNow - 120 and #1 at kNow - 60. The pages list the
    // newest first, so page 1 starts with #1 and the last page ends with #n.
    for (int i = n; i >= 1; --i) {
        CFaceAlarmLogInfo r;
        r.nTime = kNow - 60 * i;
        r.nLibType = tagFaceLibType(libType);
        r.strAlarmSrc = "Cam " + std::to_string(i);
        r.nSimilarity = 87;
        r.faceInfo.strName = "#" + std::to_string(i);
        r.faceInfo.nGender = 0;
        r.bySnapPic = jpegOf(64, 36);
        r.byFacePic = jpegOf(20, 24);
        r.strSnapPicName = "s.jpg";
        // A failed QVERIFY here returns from this helper only, not from the calling test. The
        // store must report a value above zero.
        QVERIFY(SvcTest::StoreFaceRecord(r, recordType) > 0);
    }
}

// Collects the names in page order, so a whole page can be compared with one QStringList.
QStringList names(const QList<CFaceAlarmLogInfo>& records)
{
    QStringList out;
    for (const CFaceAlarmLogInfo& r : records)
        out << QString::fromStdString(r.faceInfo.strName);
    return out;
}

// Gives -1 for a cell without a tile widget. The tests use this to find the empty end of a last
// row and to build ids that no record has.
int tileIdAt(PicTableWidget* grid, int row, int column)
{
    auto* tile = qobject_cast<FaceShowPictrueWdt*>(grid->cellWidget(row, column));
    return tile ? tile->id() : -1;
}

// setText alone does not emit editingFinished. The signal is emitted here, as pressing Enter or
// leaving the box would, so the page reacts to the typed number.
void typePage(CustomEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

// Each slot is a Qt Test function, with init and cleanup run around every one. Each test therefore
// starts on a fresh fixture site with a login, new message and question probes, and a new
// temporary folder.
class TstFaceRecordPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void blackPaging();
    void typedPageNumbers_data();
    void typedPageNumbers();
    void passingTotals();
    void startEqualToEndIsRefused();
    void grids();
    void passingGridFollowsItsWidth();
    void passingTilesFitTheirCells();
    void passingDetailKeepsTheClickedTile();
    void passingDetailWithoutSnapshot();
    void blacklistExport();
    void emptyExport();
    void exportWritesEveryPictureOnce();
    void whitelistExport();
    void unopenableExport();
    void pagingAfterAnExport();

private:
    QString exportTo(FaceRecordPage* page, const QString& name);

    // Collects the messages the pages show. TakeTyped entries carry a leading number and a colon,
    // as in "0: Failed to open file.", and Take gives the bare texts.
    std::unique_ptr<MessageProbe> m_messages;
    // Receives the question prompts, such as "2: Export finished." after an export completes.
    std::unique_ptr<Questions> m_questions;
    // Holds this test's export files and the Image folders written beside them. Replacing it in
    // init deletes the previous folder, since QTemporaryDir removes its folder when destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstFaceRecordPages::init()
{
    // Resets the service to the fixture site before logging in, so no records from an earlier test
    // remain. The QCOMPARE ends the test when the login does not return 0.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.reset(new MessageProbe);
    m_questions.reset(new Questions);
    m_dir.reset(new QTemporaryDir);
}

void TstFaceRecordPages::cleanup()
{
    // The chooser is set through a static PanePrompts call, so it outlives the test object.
    // Clearing it here keeps the next test from writing to this test's path.
    PanePrompts::SetSaveFileChooser(nullptr);
    m_questions.reset();
    m_messages.reset();
}

// Answers the save prompt with a file in the temporary folder, then clicks export. It waits up to
// 20 s, running the event loop, until the page is no longer busy. It returns an empty string only
// on a timeout. Otherwise it returns the path even when the export failed, as unopenableExport
// relies on.
QString TstFaceRecordPages::exportTo(FaceRecordPage* page, const QString& name)
{
    const QString path = m_dir->filePath(name);
    // Answers every prompt with the path, whatever arguments it receives.
    PanePrompts::SetSaveFileChooser([path](QWidget*, const QString&, const QString&, const QString&) {
        return path;
    });
    page->on_exportBtn_clicked();
    if (!QTest::qWaitFor([page] { return !page->IsBusy(); }, 20000))
        return QString();
    return path;
}

void TstFaceRecordPages::blackPaging()
{
    storeRecords(33, FACE_RECORD_ALARM);
    // Reads the current time once at start-up, so every record stored in a run is timed from the
    // same second; storeRecords places record i at kNow - 60 * i.
    FaceRecordBlack page;
    Ui::FaceRecordBlack* ui = page.form();
    page.on_queryBtn_clicked();
    // 33 records at 16 per page make ceil(33/16) = 3 pages, shown as "/3". Page 1 holds 16
    // records, starting with the newest.
    QCOMPARE(page.TotalCount(), 33);
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/3"));
    QCOMPARE(page.Records().size(), 16);
    QCOMPARE(page.Records().first().faceInfo.strName, std::string("#1"));
    // On the first page only next and last are enabled.
    QVERIFY(!ui->homeBtn->isEnabled() && !ui->prevBtn->isEnabled());
    QVERIFY(ui->nextBtn->isEnabled() && ui->lastBtn->isEnabled());
    // Page 3 holds 33 - 2 * 16 = 1 record, the oldest one, #33, and next is disabled there.
    page.on_lastBtn_clicked();
    QCOMPARE(names(page.Records()), QStringList{"#33"});
    QVERIFY(!ui->nextBtn->isEnabled());
    // A per-page change loads page 1 without counting again.
    SvcTest::ClearCalls();
    // Index 2 gives 32 per page, as the record count below shows. 33 records then make 2 pages,
    // and the page box returns to 1.
    ui->perPageNumberCombo->setCurrentIndex(2);
    // FaceAlarmQueryElement is the counting call here. Zero calls show that the earlier total was
    // reused.
    QCOMPARE(SvcTest::CountCalls("FaceAlarmQueryElement"), 0);
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/2"));
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(page.Records().size(), 32);
    // A search loads the page in the page box.
    page.on_nextBtn_clicked();
    page.on_queryBtn_clicked();
    QCOMPARE(page.CurrentPage(), 2);
    QCOMPARE(names(page.Records()), QStringList{"#33"});
}

void TstFaceRecordPages::typedPageNumbers_data()
{
    // Each row gives the typed text, the number the box shows afterwards, and how many
    // FaceAlarmGetElement fetches the text caused. 0 and negative numbers become 1 with no fetch,
    // since page 1 is already shown. 99 is clamped to the last page, 3, and fetched once.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("fetches");
    QTest::newRow("0") << "0" << "1" << 0;
    QTest::newRow("negative") << "-4" << "1" << 0;
    QTest::newRow("99 of 3") << "99" << "3" << 1;
    QTest::newRow("2") << "2" << "2" << 1;
}

void TstFaceRecordPages::typedPageNumbers()
{
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(int, fetches);
    // After the search, page 1 of 3 pages (33 records at 16) is shown. Clearing the calls
    // afterwards leaves only the fetches caused by the typed number.
    storeRecords(33, FACE_RECORD_ALARM);
    FaceRecordBlack page;
    page.on_queryBtn_clicked();
    SvcTest::ClearCalls();
    typePage(page.form()->pageEdit, typed);
    QCOMPARE(page.form()->pageEdit->text(), box);
    QCOMPARE(SvcTest::CountCalls("FaceAlarmGetElement"), fetches);
    // The page shown follows the box, so a clamped number is also the current page.
    QCOMPARE(page.CurrentPage(), box.toInt());
}

void TstFaceRecordPages::passingTotals()
{
    FaceRecordPassing page;
    Ui::FaceRecordPassing* ui = page.form();
    page.on_queryBtn_clicked();
    // With no records, the label has no range part and the count still reads "/1", not "/0". All
    // four paging buttons are disabled.
    QCOMPARE(ui->labelTotal->text(), QStringLiteral("Total 0"));
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/1"));
    for (QPushButton* b : {ui->homeBtn, ui->prevBtn, ui->nextBtn, ui->lastBtn})
        QVERIFY(!b->isEnabled());

    // 40 records at 16 per page make 3 pages. The typed 3 is ignored by this page's search.
    storeRecords(40, FACE_RECORD_PASS);
    ui->pageEdit->setText(QStringLiteral("3"));
    page.on_queryBtn_clicked(); // a search always shows page 1
    // The range gives the 1-based first and last positions on the page.
    QCOMPARE(ui->labelTotal->text(), QStringLiteral("1 - 16 Total 40"));
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/3"));
    page.on_lastBtn_clicked();
    // The last page starts at offset 32, so it shows positions 33 to 40, which is 40 - 32 = 8
    // records.
    QCOMPARE(ui->labelTotal->text(), QStringLiteral("33 - 40 Total 40"));
    QCOMPARE(page.Records().size(), 8);
}

void TstFaceRecordPages::startEqualToEndIsRefused()
{
    FaceRecordPassing passing;
    // A start equal to the end is refused, not only a start after the end.
    passing.form()->oEndTimeEdit->setDateTime(passing.form()->oStartTimeEdit->dateTime());
    FaceRecordWhite white;
    // The whitelist page checks the times only while its time box is ticked.
    white.form()->oTimeChk->setChecked(true);
    white.form()->oEndTimeEdit->setDateTime(white.form()->oStartTimeEdit->dateTime());
    SvcTest::ClearCalls();
    passing.on_queryBtn_clicked();
    white.on_queryBtn_clicked();
    // Both refusals come before any query, so no counting call reaches the service.
    QCOMPARE(SvcTest::CountCalls("FaceAlarmQueryElement"), 0);
    const QString refused = QStringLiteral("0: The start time should be earlier than the end time.");
    // The same typed refusal comes from each page, in the order the searches ran.
    QCOMPARE(m_messages->TakeTyped(), (QStringList{refused, refused}));
    // Without the time filter the whitelist page takes the two times as they are.
    white.form()->oTimeChk->setChecked(false);
    white.on_queryBtn_clicked();
    // The calls were not cleared, so this single call is the whitelist search's.
    QCOMPARE(SvcTest::CountCalls("FaceAlarmQueryElement"), 1);
}

void TstFaceRecordPages::grids()
{
    // 17 records at 16 per page leave only #17 on page 2.
    storeRecords(17, FACE_RECORD_ALARM);
    FaceRecordBlack black;
    black.on_queryBtn_clicked();
    black.on_nextBtn_clicked();
    PicTableWidget* grid = black.form()->tableWidget;
    // The blacklist grid is 4 columns wide. One record fills one cell, and the rest of the row has
    // no tile (-1).
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(tileIdAt(grid, 0, 0), int(black.Records().first().nId));
    QCOMPARE(tileIdAt(grid, 0, 1), -1);
    // Face and member photo side by side, the tile wide enough for both.
    QVERIFY(qobject_cast<FaceShowPictrueWdt*>(grid->cellWidget(0, 0))->width() >= 2 * 154);

    // Starts again from an empty logged-in site, so the whitelist grid shows only the 10 records
    // stored next.
    FaceFixture::FreshLoggedIn(SvcTest::Site::Fixture);
    storeRecords(10, FACE_RECORD_ALARM, FACE_LIB_WHITE);
    FaceRecordWhite white;
    white.on_queryBtn_clicked();
    grid = white.form()->tableWidget;
    // The whitelist grid is 8 wide. 10 records fill row 0 (columns 0 to 7) and columns 0 and 1 of
    // row 1, so column 2 of row 1 is empty.
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), 8);
    QVERIFY(tileIdAt(grid, 0, 7) > 0);
    QVERIFY(tileIdAt(grid, 1, 1) > 0);
    QCOMPARE(tileIdAt(grid, 1, 2), -1);
    // The clicked tile's record opens beside the grid.
    white.OnCellClicked(tileIdAt(grid, 1, 0));
    QVERIFY(!white.form()->frameDetail->isHidden());
    // No record has this id, and clicking it hides the detail panel again.
    white.OnCellClicked(123456789);
    QVERIFY(white.form()->frameDetail->isHidden());
}

void TstFaceRecordPages::passingGridFollowsItsWidth()
{
    storeRecords(16, FACE_RECORD_PASS);
    FaceRecordPassing page;
    page.resize(1300, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.on_queryBtn_clicked();
    PicTableWidget* grid = page.form()->tableWidget;
    // Tiles per row are the grid width divided by 246, with at least 1. A 1200 px grid holds 4,
    // since 1200 / 246 = 4.9. Rows round up: 16 tiles at 5 per row need (16 + 4) / 5 = 4 rows.
    const int perRow = qMax(1, grid->width() / 246);
    QCOMPARE(grid->columnCount(), perRow);
    QCOMPARE(grid->rowCount(), (16 + perRow - 1) / perRow);
    // Cells stay 244 x 294 at any width; only the number of columns changes.
    QCOMPARE(grid->columnWidth(0), 244);
    QCOMPARE(grid->rowHeight(0), 294);
    // A resize lays the tiles out again for the new width.
    page.resize(900, 900);
    // The grid is laid out again after the resize call has returned, so the count is retried until
    // it matches the new width.
    QTRY_COMPARE(grid->columnCount(), qMax(1, grid->width() / 246));
    QCOMPARE(grid->rowCount(), (16 + grid->columnCount() - 1) / grid->columnCount());
}

// Each tile stays inside its 244 x 294 cell: its picture at the top left, its texts within
// it, a name too long for it elided with the whole name as the tool tip.
void TstFaceRecordPages::passingTilesFitTheirCells()
{
    storeRecords(3, FACE_RECORD_PASS);
    // Long and partly non-Latin, so it cannot fit a tile's label and must be elided.
    const QString longName = QStringLiteral("Parking Level 2 North Entrance Camera 北门停车场");
    CFaceAlarmLogInfo r;
    r.nTime = kNow - 30;
    r.strAlarmSrc = longName.toStdString();
    r.bySnapPic = jpegOf(64, 36);
    r.byFacePic = jpegOf(20, 24);
    // This fourth record, at kNow - 30, is the newest of the four.
    QVERIFY(SvcTest::StoreFaceRecord(r, FACE_RECORD_PASS) > 0);
    FaceRecordPassing page;
    page.resize(1300, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Whatever the time of day: the records of the last minutes are in.
    page.form()->oStartTimeEdit->setDateTime(QDateTime::currentDateTime().addDays(-1));
    page.on_queryBtn_clicked();
    PicTableWidget* grid = page.form()->tableWidget;
    // At 1300 px at least 4 tiles fit a row, so all four records lie in row 0.
    QVERIFY(grid->columnCount() >= 4);
    bool elided = false;
    for (int column = 0; column < 4; ++column) {
        auto* tile = qobject_cast<FaceShowPictrueWdt*>(grid->cellWidget(0, column));
        QVERIFY(tile);
        const QRect cell = grid->visualRect(grid->model()->index(0, column));
        QCOMPARE(cell.size(), QSize(244, 294));
        // The tile's geometry can settle after the query returns, so the check is retried. On
        // failure it prints the tile's position and size.
        QTRY_VERIFY2(cell.contains(tile->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
            .arg(tile->x()).arg(tile->y()).arg(tile->width()).arg(tile->height())));
        for (QLabel* label : tile->findChildren<QLabel*>()) {
            // The label's rectangle in tile coordinates, to check that it lies wholly inside the
            // tile.
            const QRect inTile(label->mapTo(tile, QPoint(0, 0)), label->size());
            QVERIFY2(tile->rect().contains(inTile), qPrintable(label->text()));
            // A label with a pixmap is the picture; every other label is a text.
            if (!label->pixmap(Qt::ReturnByValue).isNull()) {
                // At the top left of its frame, no band beside it.
                const auto* frame = qobject_cast<QFrame*>(label->parentWidget());
                QVERIFY(frame);
                QCOMPARE(label->pos(), frame->contentsRect().topLeft());
                // The picture is 220 px wide, or narrower only when its frame is.
                QCOMPARE(label->width(), qMin(220, frame->contentsRect().width()));
                continue;
            }
            // Each text must fit its label's contents width in the label's font, so a text that is
            // too long has to be elided.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text())
                         <= label->contentsRect().width(),
                     qPrintable(label->text()));
            // The elided label keeps the whole name as its tool tip and shows a shorter text.
            if (label->toolTip() == longName) {
                elided = true;
                QVERIFY(label->text() != longName);
            }
        }
    }
    // Fails unless some label carried the long name as its tool tip.
    QVERIFY(elided);
}

void TstFaceRecordPages::passingDetailKeepsTheClickedTile()
{
    storeRecords(16, FACE_RECORD_PASS);
    FaceRecordPassing page;
    page.resize(1400, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.on_queryBtn_clicked();
    QVERIFY(page.form()->frameDetail->isHidden());
    PicTableWidget* grid = page.form()->tableWidget;
    // The column count before the panel opens, since the panel takes room from the grid.
    const int wide = grid->columnCount();
    // Row 1, column 1, so the check below must find the tile again after the grid has been laid
    // out anew.
    const int id = tileIdAt(grid, 1, 1);
    page.OnCellClicked(id);
    QVERIFY(page.form()->frameDetail->isVisible());
    QCOMPARE(page.CurrentId(), id);
    // The narrower grid follows the same width / 246 rule.
    QVERIFY(grid->columnCount() <= wide);
    QCOMPARE(grid->columnCount(), qMax(1, grid->width() / 246));
    // The current cell is moved to wherever the clicked tile now sits.
    QCOMPARE(tileIdAt(grid, grid->currentRow(), grid->currentColumn()), id);
    // Records fill the grid row by row, so the record index is row * columns + column. Row 1,
    // column 1 at 4 columns is record 5.
    QCOMPARE(page.form()->oDetailForm->findChild<QLineEdit*>("oAlarmSrc")->text(),
             QString::fromStdString(page.Records().at(grid->currentRow() * grid->columnCount()
                                                      + grid->currentColumn()).strAlarmSrc));
    // The panel's scene came from the service at full size.
    QCOMPARE(page.form()->oDetailForm->keptSnapshot().size(), QSize(64, 36));
    // A page fetch closes it again.
    page.on_homeBtn_clicked();
    QVERIFY(page.form()->frameDetail->isHidden());
    // With the panel closed, no record is current (-1).
    QCOMPARE(page.CurrentId(), -1);
}

void TstFaceRecordPages::passingDetailWithoutSnapshot()
{
    FaceRecordPassingDetial panel;
    CFaceAlarmLogInfo r;
    r.nId = 424242; // no such record: the call fails
    r.strAlarmSrc = "Gate, North";
    r.nTime = kNow;
    SvcTest::ClearLog();
    // Although the picture call fails, the panel still fills its text fields from the record it
    // was given.
    panel.setAlarmInfo(r);
    QVERIFY(panel.keptSnapshot().isNull());
    // Without a snapshot, the OK button stays hidden.
    QVERIFY(panel.findChild<QPushButton*>("btnOk")->isHidden());
    QVERIFY(SvcTest::HasLogLine(2, "Get face bigpic failed"));
    QCOMPARE(panel.findChild<QLineEdit*>("oAlarmSrc")->text(), QStringLiteral("Gate, North"));
    // Only checks that some time text is set, whatever the local format.
    QVERIFY(!panel.findChild<QLineEdit*>("oTime")->text().isEmpty());
}

void TstFaceRecordPages::blacklistExport()
{
    CFaceAlarmLogInfo r;
    r.nTime = kNow;
    r.strAlarmSrc = "Gate 2, North";
    // Quotes and a comma check that the CSV quoting reads back unchanged.
    r.faceInfo.strName = "Wang \"Big\" Wei, Jr";
    r.faceInfo.nGender = 1;
    r.faceInfo.strBirth = "1985/3/7";
    // A value starting with "=" is written with a leading apostrophe, as the check on column 5
    // shows.
    r.faceInfo.strIdNo = "=110";
    // A name with a folder part. The written file keeps only "lib.jpg" and lands in the Image
    // folder.
    r.faceInfo.strLibPicName = "../lib.jpg";
    r.faceInfo.byLibPic = jpegOf(10, 10);
    r.bySnapPic = jpegOf(64, 36);
    r.byFacePic = jpegOf(20, 24);
    QVERIFY(SvcTest::StoreFaceRecord(r, FACE_RECORD_ALARM) > 0);
    FaceRecordBlack page;
    const QString path = exportTo(&page, "black.csv");
    QCOMPARE(m_questions->Take(), QStringList{"2: Export finished."});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts without a UTF-8 byte order mark.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = ReadCsv(bytes);
    // One header row and one record row.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0),
             (QStringList{"Alarm Time", "Alarm Source", "Name", "Gender", "Date of Birth", "ID No.",
                          "Country", "Province", "City", "Snapshot Image", "Face Image",
                          "Library Photo"}));
    const QStringList& line = rows.at(1);
    QCOMPARE(line.size(), 12);
    QCOMPARE(line.at(1), QStringLiteral("Gate 2, North"));
    QCOMPARE(line.at(2), QStringLiteral("Wang \"Big\" Wei, Jr"));
    // nGender 1 is written as "Male".
    QCOMPARE(line.at(3), QStringLiteral("Male"));
    QCOMPARE(line.at(5), QStringLiteral("'=110"));
    const QString image = QFileInfo(path).absolutePath() + QStringLiteral("/Image/");
    // The stored names became the files' names; the library photo kept no folder part.
    QCOMPARE(line.at(11), image + QStringLiteral("lib.jpg"));
    // Each picture cell holds the path of a file that exists.
    QVERIFY(QFileInfo(line.at(9)).isFile());
    QVERIFY(QFileInfo(line.at(10)).isFile());
    QVERIFY(QFileInfo(line.at(11)).isFile());
}

void TstFaceRecordPages::emptyExport()
{
    FaceRecordPassing page;
    const QString path = exportTo(&page, "none.csv");
    // An export with no records still ends with the same question.
    QCOMPARE(m_questions->Take(), QStringList{"2: Export finished."});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The passing page writes a four-column header and nothing else.
    QCOMPARE(ReadCsv(file.readAll()),
             (QList<QStringList>{{"Alarm Time", "Alarm Source", "Snapshot Image", "Face Image"}}));
    const QDir image(QFileInfo(path).absolutePath() + QStringLiteral("/Image"));
    QVERIFY(image.exists());
    // The Image folder is created even when no picture is written into it.
    QVERIFY(image.isEmpty());
}

void TstFaceRecordPages::exportWritesEveryPictureOnce()
{
    QVERIFY(SvcTest::SeedFaceRecords(2, 0)); // two captures whose pictures share their names
    // and one without pictures from a camera whose name holds a comma
    CFaceAlarmLogInfo comma;
    comma.nTime = kNow - 60;
    comma.strAlarmSrc = "Gate 2, North 北门";
    QVERIFY(SvcTest::StoreFaceRecord(comma, FACE_RECORD_PASS) > 0);
    FaceRecordPassing page;
    // Widens the search to the last month before exporting.
    page.on_btnLast1Month_clicked();
    const QString path = exportTo(&page, "passing.csv");
    QCOMPARE(m_questions->Take(), QStringList{"2: Export finished."});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(file.readAll());
    // The header plus three records.
    QCOMPARE(rows.size(), 4);
    QSet<QString> scenes;
    QStringList sources;
    for (int i = 1; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).size(), 4);
        sources << rows.at(i).at(1);
        // The comma record has no pictures, so its scene cell is empty and is not collected.
        if (!rows.at(i).at(2).isEmpty())
            scenes << rows.at(i).at(2);
    }
    const QString image = QFileInfo(path).absolutePath() + QStringLiteral("/Image/");
    // Two scenes stored under one name become two files, the second with "_1" before the
    // extension.
    QCOMPARE(scenes, (QSet<QString>{image + "shared_scene.jpg", image + "shared_scene_1.jpg"}));
    for (const QString& written : scenes)
        QVERIFY(QFileInfo(written).isFile());
    // The source with a comma reads back whole, in its own cell.
    QVERIFY(sources.contains(QStringLiteral("Gate 2, North 北门")));
}

// The whitelist's alarms only: time, source, snapshot and face, the pictures written into
// "Image" beside the file.
void TstFaceRecordPages::whitelistExport()
{
    CFaceAlarmLogInfo r;
    r.nTime = kNow - 120;
    r.nLibType = FACE_LIB_WHITE;
    r.strAlarmSrc = "Gate 2, North";
    r.bySnapPic = jpegOf(64, 36);
    r.byFacePic = jpegOf(20, 24);
    QVERIFY(SvcTest::StoreFaceRecord(r, FACE_RECORD_ALARM) > 0);
    // Two blacklist alarms that must not appear in the whitelist export.
    storeRecords(2, FACE_RECORD_ALARM, FACE_LIB_BLACK);
    FaceRecordWhite page;
    const QString path = exportTo(&page, "white.csv");
    QCOMPARE(m_questions->Take(), QStringList{"2: Export finished."});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(file.readAll());
    const QString image = QFileInfo(path).absolutePath() + QStringLiteral("/Image/");
    // Only the whitelist alarm is written: the header plus one row.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0), (QStringList{"Alarm Time", "Alarm Source", "Snapshot Image", "Face Image"}));
    const QStringList& line = rows.at(1);
    QCOMPARE(line.size(), 4);
    // The time cell is CCommonUtil's local time string of the record's seconds.
    QCOMPARE(line.at(0), QString::fromStdString(CCommonUtil::GetLocalTimeString(r.nTime)));
    QCOMPARE(line.at(1), QStringLiteral("Gate 2, North"));
    for (int cell : {2, 3}) {
        QVERIFY2(line.at(cell).startsWith(image), qPrintable(line.at(cell)));
        QFile written(line.at(cell));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Each written file holds exactly the stored bytes.
        QCOMPARE(written.readAll(), cell == 2 ? r.bySnapPic : r.byFacePic);
    }
}

void TstFaceRecordPages::unopenableExport()
{
    storeRecords(1, FACE_RECORD_PASS);
    FaceRecordPassing page;
    // The folder does not exist, so the file cannot be opened. No "Export finished." question
    // appears, only the typed error.
    exportTo(&page, "missing/folder/x.csv");
    QCOMPARE(m_questions->Take(), QStringList());
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Failed to open file."});
    // A record that cannot be fetched is a failure too, with its code's text.
    SvcTest::FailAlways("FaceAlarmGetElement", 1001);
    exportTo(&page, "fails.csv");
    QCOMPARE(m_questions->Take(), QStringList());
    // Exactly one message, the code's text, whatever its wording.
    QCOMPARE(m_messages->Take().size(), 1);
}

void TstFaceRecordPages::pagingAfterAnExport()
{
    storeRecords(20, FACE_RECORD_ALARM);
    FaceRecordBlack page;
    page.on_queryBtn_clicked();
    QCOMPARE(page.TotalCount(), 20);
    // The export asks for Alarm Source "#1" alone.
    page.form()->oNameChk->setChecked(true);
    page.form()->oNameEdit->setText(QStringLiteral("#1"));
    exportTo(&page, "one.csv");
    // The export's search does not replace the page's own result. The total stays 20, and page 2
    // at 16 per page holds #17 to #20.
    page.on_nextBtn_clicked();
    QCOMPARE(page.TotalCount(), 20);
    QCOMPARE(names(page.Records()), (QStringList{"#17", "#18", "#19", "#20"}));
}

} // namespace face_tst_face_record_pages

// The class is declared in this .cpp with Q_OBJECT, so the moc include that follows is needed.
OMNILO_TEST_MAIN(face_tst_face_record_pages::TstFaceRecordPages)
#include "tst_face_record_pages.moc"
