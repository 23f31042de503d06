// The member import: the template, the row parser, an import of the sample file end to end
// and closing the dialog while an import runs.
#include "common/csv_line.h"
#include "common/txt_err_code.h"
#include "face/face_import_dlg.h"
#include "face/face_import_rows.h"
#include "face/face_libform.h"

#include "face_fixture.h"
#include "chosen_files.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace face_tst_face_import {

using namespace FaceFixture;

namespace {

// Numbers the attributes from 1 in the order given and takes each pair's int as bEnable, so
// {{"Height", 1}, {"B", 0}} yields index 1 "Height" enabled and index 2 "B" disabled.
std::list<CCustomProperty> attributes(const std::vector<std::pair<const char*, int>>& named)
{
    std::list<CCustomProperty> props;
    long long index = 1;
    for (const auto& n : named) {
        CCustomProperty p;
        p.nIndex = index++;
        p.strName = n.first;
        p.bEnable = n.second;
        props.push_back(p);
    }
    return props;
}

// The demo attribute names on the fixture site: 1 "Height", 2 "Department 部门", 3 "Car".
void nameAttributesAsTheSample()
{
    const char* names[] = {"Height", "Department 部门", "Car"};
    for (int i = 0; i < 3; ++i) {
        CCustomProperty p;
        // Each attribute is read before it is renamed, so FaceEditProperty gets its other fields,
        // such as the enable flag, unchanged.
        QCOMPARE(Svc()->FaceGetPropertyInfo(i + 1, p), 0);
        p.strName = names[i];
        QCOMPARE(Svc()->FaceEditProperty(p), 0);
    }
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening with WriteOnly truncates an existing file, and the QFile closes when it leaves
    // scope, so the bytes are on disk once the helper returns.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Renders a member as name|gender|birth|idType|idNo|picName|picBytes|attributes, the form the
// parseRow data uses; attributes appear as index=value joined by commas, and the last field is
// empty when the member has none.
QString summary(const CFaceInfo& m)
{
    QStringList props;
    for (const auto& p : m.mapCustomProperty)
        props << QStringLiteral("%1=%2").arg(p.first).arg(QString::fromStdString(p.second));
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(QString::fromStdString(m.strName))
        .arg(m.nGender)
        .arg(QString::fromStdString(m.strBirth))
        .arg(m.nIdType)
        .arg(QString::fromStdString(m.strIdNo))
        .arg(QString::fromStdString(m.strLibPicName))
        .arg(m.byLibPic.size())
        .arg(props.join(QLatin1Char(',')));
}

// One string per table row, cells joined by '|'; a cell with no item shows as empty text, so an
// absent item and an empty one read the same.
QStringList tableRows(QTableWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Starts an import of the file in the dialog as the operator does.
void startImport(FaceImportDlg* dlg, const QString& file)
{
    // Uses the dialog's own child widgets, so the import starts through the same button handler
    // the operator triggers.
    dlg->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(file);
    dlg->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
}

// A good photo in the folder as "p.jpg"; its path.
QString writePhoto(const QTemporaryDir& dir)
{
    // Returns an empty path when the test data can't be read, which callers take as a reason to
    // build nothing.
    QFile photo(TestSupport::TestData(QStringLiteral("face/import/photos/face_01.jpg")));
    if (!photo.open(QIODevice::ReadOnly))
        return QString();
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    writeFile(path, photo.readAll());
    return path;
}

// A file of n good rows sharing one photo.
QString manyRows(const QTemporaryDir& dir, int n)
{
    if (writePhoto(dir).isEmpty())
        return QString();
    // The header has the fixed columns only; row i reads "Row i", gender 0, birth 2000/1/1, empty
    // place, ID type 0, ID No. MANY-i and image p.jpg beside the file, so n = 3 gives MANY-0 to
    // MANY-2.
    QByteArray csv = FaceImportRows::HeaderLine({});
    for (int i = 0; i < n; ++i)
        csv += QStringLiteral("Row %1,0,2000/1/1,,,,0,MANY-%1,p.jpg\n").arg(i).toUtf8();
    const QString file = dir.filePath(QStringLiteral("many.csv"));
    writeFile(file, csv);
    return file;
}

} // namespace

class TstFaceImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void templateHeader();
    void templateDownload();
    void parseRow_data();
    void parseRow();
    void progressOfTheFile();
    void importOfTheSample();
    void importRefusedBeforeTheDialog();
    void fileErrors();
    void hostileFiles_data();
    void hostileFiles();
    void rowsReadAsTheExportsWriteThem();
    void closingAsksBeforeItStops();
    void aRunRefusedIsReportedRowByRow();
    void destroyedWhileAReportWaits();

private:
    // Both are rebuilt for each test in init; the probe is released in cleanup, the folder when
    // the next init replaces it or the test object goes.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstFaceImport::init()
{
    FreshLoggedIn();
    m_messages.reset(new MessageProbe);
    m_dir.reset(new QTemporaryDir);
}

void TstFaceImport::cleanup()
{
    // The chooser set in templateDownload captures that test's locals, so it is cleared here and
    // no later test calls a lambda whose captures are gone.
    PanePrompts::SetSaveFileChooser(nullptr);
    m_messages.reset();
}

void TstFaceImport::templateHeader()
{
    // B, D and E are disabled, so only Height and Car sit between the eight fixed columns and
    // Image Path, and the line ends in a newline.
    const QByteArray header = FaceImportRows::HeaderLine(
        attributes({{"Height", 1}, {"B", 0}, {"Car", 1}, {"D", 0}, {"E", 0}}));
    QCOMPARE(header,
             QByteArray("Name,Gender (0-Male 1-Female),Date of Birth (yyyy/M/d),Country,Province,"
                        "City,ID Type (0-ID 1-Passport 2-Driver's License),ID No.,Height,Car,"
                        "Image Path\n"));
    // A name with a comma or a quote is quoted, and reads back as the same column.
    const QByteArray quoted = FaceImportRows::HeaderLine(
        attributes({{"Car, \"Sedan\"", 1}, {"高度", 1}, {"C", 0}, {"D", 0}, {"E", 0}}));
    // The quotes inside the name are doubled and the whole cell is quoted; the non-ASCII name is
    // written as UTF-8 bytes with no byte-order mark in front.
    QVERIFY(quoted.endsWith("ID No.,\"Car, \"\"Sedan\"\"\",高度,Image Path\n"));
    QVERIFY(!quoted.startsWith("\xEF\xBB\xBF"));
    // Index 8 is the last fixed column, Image Path; past it the title is empty.
    QCOMPARE(FaceLibForm::getTemplateColTitle(8), QStringLiteral("Image Path"));
    QCOMPARE(FaceLibForm::getTemplateColTitle(9), QString());
}

void TstFaceImport::templateDownload()
{
    CCustomProperty p;
    QCOMPARE(Svc()->FaceGetPropertyInfo(2, p), 0);
    // Disabling attribute 2 leaves only Attribute1 and Attribute3 in the downloaded header.
    p.bEnable = 0;
    QCOMPARE(Svc()->FaceEditProperty(p), 0);
    FaceLibForm page;
    QString answer = m_dir->filePath(QStringLiteral("template.csv"));
    QStringList asked;
    // The hook records what the page asks for and answers with whatever answer holds at the time,
    // so the later cases only reassign answer.
    PanePrompts::SetSaveFileChooser(
        [&](QWidget*, const QString& caption, const QString& start, const QString& filter) {
            asked << caption << start << filter;
            return answer;
        });
    // The old file is longer than the header, so checking the end of the written file shows the
    // download truncates rather than writing over the start.
    writeFile(answer, "an older file, longer than the header it becomes\n");
    page.on_btnDownload_clicked();
    QCOMPARE(asked, (QStringList{"Download Template", "Template", "Template File(*.csv)"}));
    QFile written(answer);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().endsWith("ID No.,Attribute1,Attribute3,Image Path\n"));
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Template downloaded successfully."});

    // A path in a folder that does not exist cannot be opened, which the page reports as a type-0
    // message.
    answer = m_dir->filePath(QStringLiteral("no/such/folder/template.csv"));
    page.on_btnDownload_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Failed to open file."});
    answer.clear(); // cancelled
    page.on_btnDownload_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList());
}

void TstFaceImport::parseRow_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("parsed");
    // The header lists all fixed columns plus the Height attribute; parseRow presets the member's
    // gender to 1 so each row shows which fields it overwrites.
    const QString all = QString::fromUtf8(
        "Name,Gender (0-Male 1-Female),Date of Birth (yyyy/M/d),Country,Province,City,"
        "ID Type (0-ID 1-Passport 2-Driver's License),ID No.,Height,Image Path");
    // name|gender|birth|idType|idNo|picName|picBytes|attributes
    QTest::newRow("gender 0 is male")
        << all << "A,0,1990/1/2,,,,1,X1,170,ok.jpg" << 0 << "A|1|1990/1/2|1|X1|ok.jpg|100|1=170";
    // The file's gender codes are swapped on reading: "0" gives nGender 1 and "1" gives 0, and
    // empty, " 0" and "00" also give 0, so only the exact text "0" yields 1.
    QTest::newRow("gender 1") << all << "A,1,,,,,0,X1,,ok.jpg" << 0 << "A|0||0|X1|ok.jpg|100|1=";
    QTest::newRow("gender empty") << all << "A,,,,,,0,X1,,ok.jpg" << 0 << "A|0||0|X1|ok.jpg|100|1=";
    QTest::newRow("gender blank 0")
        << all << "A, 0,,,,,0,X1,,ok.jpg" << 0 << "A|0||0|X1|ok.jpg|100|1=";
    QTest::newRow("gender 00") << all << "A,00,,,,,0,X1,,ok.jpg" << 0 << "A|0||0|X1|ok.jpg|100|1=";
    // An ID type that is not a number reads as 0, while an unlisted number such as 7 is kept as it
    // stands.
    QTest::newRow("ID type x") << all << "A,0,,,,,x,X1,,ok.jpg" << 0 << "A|1||0|X1|ok.jpg|100|1=";
    QTest::newRow("ID type 7") << all << "A,0,,,,,7,X1,,ok.jpg" << 0 << "A|1||7|X1|ok.jpg|100|1=";
    // An empty ID number stops the row before its photo and attributes are read, so picture name,
    // size and attributes stay empty.
    QTest::newRow("empty ID number") << all << "A,0,1990/1/2,,,,2,,170,ok.jpg"
                                     << int(SVC_ERR_FACE_EMPTY_ID_NO) << "A|1|1990/1/2|2|||0|";
    // 524288 bytes is the largest photo taken; one byte more is refused with
    // SVC_ERR_IMAGE_TOO_LARGE, keeping the picture name but no bytes.
    QTest::newRow("photo of 524288 bytes")
        << all << "A,0,,,,,0,X1,,limit.jpg" << 0 << "A|1||0|X1|limit.jpg|524288|1=";
    QTest::newRow("photo of 524289 bytes")
        << all << "A,0,,,,,0,X1,,over.jpg" << int(SVC_ERR_IMAGE_TOO_LARGE)
        << "A|1||0|X1|over.jpg|0|";
    // An empty image path and a path with no file behind it both end in SVC_ERR_IO.
    QTest::newRow("empty path") << all << "A,0,,,,,0,X1,," << int(SVC_ERR_IO) << "A|1||0|X1||0|";
    QTest::newRow("missing photo")
        << all << "A,0,,,,,0,X1,,gone.jpg" << int(SVC_ERR_IO) << "A|1||0|X1|gone.jpg|0|";
    // Columns are found by their titles, not their places: reordered ones still fill the right
    // fields, missing ones leave defaults and an unknown one such as Extra is ignored.
    QTest::newRow("columns reordered, missing and extra")
        << "Image Path,Extra,ID No.,Name,Height"
        << "ok.jpg,zz,X9,B,181" << 0 << "B|1||0|X9|ok.jpg|100|1=181";
    // A row that ends after its gender still returns 0: cells past its end, the ID number and
    // image path among them, are treated as absent rather than empty, so neither check applies.
    QTest::newRow("row shorter than the header") << all << "C,1" << 0 << "C|0||0|||0|";
    // Without an ID No. column the empty-ID check is skipped entirely.
    QTest::newRow("no ID column, no check") << "Name,Image Path"
                                            << "D,ok.jpg" << 0 << "D|1||0||ok.jpg|100|";
    // The image path is resolved against the CSV's folder, and the member keeps only the file
    // name, here inner.jpg of 50 bytes.
    QTest::newRow("photo in a sub-folder beside the file")
        << "Name,ID No.,Image Path"
        << "E,X1,sub/inner.jpg" << 0 << "E|1||0|X1|inner.jpg|50|";
    // The quoted header cell is unquoted before matching, so it reaches attribute 3, Car, "Sedan".
    QTest::newRow("quoted attribute header")
        << "Name,ID No.,\"Car, \"\"Sedan\"\"\",Image Path"
        << "F,X1,Volvo,ok.jpg" << 0 << "F|1||0|X1|ok.jpg|100|3=Volvo";
    // Titles are matched by exact text, so a template in another language fills nothing, not even
    // the name, yet the row still returns 0 with the preset gender.
    QTest::newRow("another language's template matches nothing")
        << QString::fromUtf8("姓名,证件号,图片路径") << "G,X1,ok.jpg" << 0 << "|1||0|||0|";
}

void TstFaceImport::parseRow()
{
    QFETCH(QString, header);
    QFETCH(QString, row);
    QFETCH(int, result);
    QFETCH(QString, parsed);
    QTemporaryDir csvDir;
    QVERIFY(QDir(csvDir.path()).mkpath(QStringLiteral("sub")));
    // Photos of known sizes: 100 bytes, exactly 524288, one byte over, and 50 bytes in a
    // sub-folder, all in a fresh folder for each data row.
    writeFile(csvDir.filePath(QStringLiteral("ok.jpg")), QByteArray(100, 'a'));
    writeFile(csvDir.filePath(QStringLiteral("limit.jpg")), QByteArray(524288, 'b'));
    writeFile(csvDir.filePath(QStringLiteral("over.jpg")), QByteArray(524289, 'c'));
    writeFile(csvDir.filePath(QStringLiteral("sub/inner.jpg")), QByteArray(50, 'd'));
    const auto props =
        attributes({{"Height", 1}, {"B", 0}, {"Car, \"Sedan\"", 1}, {"D", 0}, {"E", 0}});
    CFaceInfo member;
    member.nGender = 1;
    QCOMPARE(FaceImportRows::ParseRow(
                 CsvLine::Split(header), CsvLine::Split(row), props, member, csvDir.path()),
             result);
    QCOMPARE(summary(member), parsed);
}

void TstFaceImport::progressOfTheFile()
{
    // Progress takes the position reached and the file's size; a size of 0 gives 0 rather than
    // dividing by zero, and 50 of 200 gives 25.
    QCOMPARE(FaceImportRows::Progress(10, 0), 0);
    QCOMPARE(FaceImportRows::Progress(50, 200), 25);
    // Far beyond what an int holds when multiplied by 100.
    QCOMPARE(FaceImportRows::Progress(30000000, 60000000), 50);
    // The percentage is rounded down, so 5000000000 of 5000000001 reads 99, not 100.
    QCOMPARE(FaceImportRows::Progress(5000000000LL, 5000000001LL), 99);
    QCOMPARE(FaceImportRows::Progress(200, 200), 99); // 100 only at the end of the file
}

// Every row of the sample, the refused ones in the failed items with their reasons; the
// page reloads once, when the import ends.
void TstFaceImport::importOfTheSample()
{
    nameAttributesAsTheSample();
    // Clearing calls after the first query means the FaceQueryLib count covers only reloads made
    // during the import.
    const int libId = LibraryWith(FACE_LIB_BLACK, "Target", 0);
    FaceLibForm page;
    page.OnQueryLib(libId);
    SvcTest::ClearCalls();
    int reloadsAtTheEnd = -1;
    QStringList table;
    WhenShown<FaceImportDlg>([&](FaceImportDlg* dlg) {
        // When the non-busy report arrives the count of FaceQueryLib calls so far is kept; 1 means
        // the page had reloaded exactly once by then, not once per run.
        connect(dlg, &FaceImportDlg::RefreshLater, dlg, [&](bool busy, bool) {
            if (!busy)
                reloadsAtTheEnd = SvcTest::CountCalls("FaceQueryLib");
        });
        startImport(dlg, TestSupport::TestData(QStringLiteral("face/import/members.csv")));
        QVERIFY(!dlg->IsIdle());
        // The dialog is busy right after the click, so the import runs without blocking it; the
        // test waits up to 30 seconds for idle, and the bar must then sit at 100.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->IsIdle(), 30000);
        QCOMPARE(dlg->findChild<QProgressBar*>(QStringLiteral("UploadProcessBar"))->value(), 100);
        QTRY_VERIFY(m_messages->texts.contains(QStringLiteral("Import finished.")));
        // Only refused rows reach the table, each with its reason in the last cell; it is read
        // before Cancel closes the dialog and lets on_btnImport_clicked return.
        table = tableRows(dlg->findChild<QTableWidget*>());
        dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    page.on_btnImport_clicked();
    QCOMPARE(reloadsAtTheEnd, 1);
    QCOMPARE(table,
             (QStringList{
                 "No ID Number|Female|1995/5/5|China Hubei Wuhan|ID||Empty ID number.",
                 "Large Photo|Male|1980/2/2|China Hunan Changsha|ID|IMP-0005|"
                 "The image size exceeded the upper limit.",
                 "Missing Photo|Female|1992/6/6|China Jiangsu Suzhou|Passport|IMP-0006|I/O failed.",
                 "Broken Photo|Female|1979/3/3|China Fujian Xiamen|ID|IMP-0008|"
                 "Failed to parse image.",
                 "Li Wei Again|Male|1985/4/12|China Beijing Haidian|ID|IMP-0001|"
                 "The ID number already exists."}));
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Import finished."});

    QStringList added;
    // Every added member must have a stored photo and picture bytes that decode as an image; four
    // of the sample's rows are accepted.
    for (const CFaceInfo& m : page.Members()) {
        added << summary(m);
        QVERIFY(SvcTest::FacePhotoExists(libId, m.nId));
        QVERIFY(!QImage::fromData(m.byLibPic).isNull());
    }
    QCOMPARE(added.size(), 4);
    // Only fields 0 to 5 are compared for these members; the first one's attributes are checked by
    // their ending, where the empty Car attribute shows as 3=.
    QCOMPARE(added.at(0).section(QLatin1Char('|'), 0, 5),
             QString::fromUtf8("Li Wei 李伟|1|1985/4/12|0|IMP-0001|face_01.jpg"));
    QVERIFY(added.at(0).endsWith(QString::fromUtf8("|1=175 cm,2=Sales 销售,3=")));
    QCOMPARE(added.at(2).section(QLatin1Char('|'), 0, 5),
             QString::fromUtf8("周杰|1|1978/1/30|2|IMP-0003|face_03.jpg"));
    QCOMPARE(added.at(3).section(QLatin1Char('|'), 0, 5),
             QStringLiteral("Beside The File|1|1988/9/9|3|IMP-0007|face_07.jpg"));
}

void TstFaceImport::importRefusedBeforeTheDialog()
{
    // With no library chosen the page shows a type-1 message; with the library in use it asks a
    // type-2 question and opens no dialog.
    const int libId = LibraryWith(FACE_LIB_BLACK, "Busy", 3);
    Questions questions;
    FaceLibForm page;
    page.on_btnImport_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Please select a library."});
    page.OnQueryLib(libId);
    UseLibrary(libId);
    page.on_btnImport_clicked();
    QCOMPARE(questions.Take(), QStringList{"2: This face library is in use and cannot be edited."});
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TstFaceImport::fileErrors()
{
    const int libId = LibraryWith(FACE_LIB_BLACK, "Target", 0);
    Questions questions;
    // The dialog is built directly, so each case here goes through its start button without the
    // list page.
    FaceImportDlg dlg(libId, nullptr);
    QSignalSpy refresh(&dlg, &FaceImportDlg::RefreshLater);
    dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    // With no file chosen the dialog asks a question instead of starting, and stays idle.
    QCOMPARE(questions.Take(), QStringList{"2: Please select the file to import."});
    QVERIFY(dlg.IsIdle());

    const QString headerOnly = m_dir->filePath(QStringLiteral("header.csv"));
    // A header with no rows and a file of no bytes both count as empty; a missing path and a
    // folder are both not valid files.
    writeFile(headerOnly, FaceImportRows::HeaderLine({}));
    const QString empty = m_dir->filePath(QStringLiteral("empty.csv"));
    writeFile(empty, QByteArray());
    const QStringList cases{
        headerOnly, empty, m_dir->filePath(QStringLiteral("none.csv")), m_dir->path()};
    const QStringList expected{"0: Empty file.",
                               "0: Empty file.",
                               "0: Please select a valid file.",
                               "0: Please select a valid file."};
    for (int i = 0; i < cases.size(); ++i) {
        refresh.clear();
        startImport(&dlg, cases.at(i));
        QTRY_VERIFY(dlg.IsIdle());
        QTRY_VERIFY(!m_messages->typed.isEmpty());
        QCOMPARE(m_messages->TakeTyped(), QStringList{expected.at(i)});
        // Each attempt sends RefreshLater twice, the second with false then true; the spy is
        // cleared each pass so the count is per attempt.
        QCOMPARE(refresh.size(), 2);
        QCOMPARE(refresh.at(1), (QVariantList{false, true}));
    }
}

// Files that once aborted or froze the client: refused with a message, nothing read whole,
// no member added.
void TstFaceImport::hostileFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Each kind must be refused before any row is sent: the 2 GiB file without a line break by its
    // size, the 1 MB line by the row bound even though a good row precedes it, and the FIFO as not
    // a valid file.
    QTest::newRow("2 GiB without line breaks") << "huge" << "0: The file is larger than 128 MB.";
    QTest::newRow("a line of 1 MB after a good row")
        << "long line" << "0: The file holds a row longer than 64 KB.";
    QTest::newRow("a FIFO") << "fifo" << "0: Please select a valid file.";
}

void TstFaceImport::hostileFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const int libId = LibraryWith(FACE_LIB_BLACK, "Target", 0);
    const QString good = writePhoto(*m_dir);
    const QString file = m_dir->filePath(QStringLiteral("hostile.csv"));
    QByteArray head = FaceImportRows::HeaderLine({});
    if (kind == QLatin1String("long line")) {
        // The good row names the photo by its absolute path; the long row's name cell alone is 1
        // MiB of 'x'.
        head += QStringLiteral("Good,0,,,,,0,G-1,%1\n").arg(good).toUtf8();
        head += "Long," + QByteArray(1024 * 1024, 'x') + ",,,,,0,L-1,p.jpg\n";
    }
    // Only the huge case asks ChosenFiles for a 2 GiB size; the others pass 0.
    const qint64 size = kind == QLatin1String("huge") ? 2LL * 1024 * 1024 * 1024 : 0;
    QVERIFY(ChosenFiles::Make(kind == QLatin1String("fifo") ? ChosenFiles::Kind::Fifo
                                                           : ChosenFiles::Kind::File,
                              file, head, size));
    FaceImportDlg dlg(libId, nullptr);
    SvcTest::ClearCalls();
    startImport(&dlg, file);
    QTRY_VERIFY(dlg.IsIdle());
    QTRY_VERIFY(!m_messages->typed.isEmpty());
    QCOMPARE(m_messages->TakeTyped(), QStringList{message});
    // No FaceImportList call and an empty table show the file was refused as a whole, not row by
    // row.
    QCOMPARE(SvcTest::CountCalls("FaceImportList"), 0);
    QCOMPARE(dlg.findChild<QTableWidget*>()->rowCount(), 0);
}

// As the client's exports write them: a quoted line break stays in its cell; a NUL, a row
// wider than the header and a row without its photo are refused with their own reasons,
// and a text over the library's bound with the library's.
void TstFaceImport::rowsReadAsTheExportsWriteThem()
{
    const int libId = LibraryWith(FACE_LIB_BLACK, "Target", 0);
    const QString photo = writePhoto(*m_dir);
    QByteArray csv = FaceImportRows::HeaderLine({});
    // Rows are written with CsvLine::Join, so quoting and embedded line breaks follow the same
    // rules as the client's exports.
    const auto row = [&](const QStringList& cells) { csv += CsvLine::Join(cells); };
    row({"Two\nLines", "0", "", "", "", "", "0", "Q-1", photo});
    row({QStringLiteral("Nul") + QChar(0) + "Name", "0", "", "", "", "", "0", "N-1", photo});
    row({"Wide", "0", "", "", "", "", "0", "W-1", photo, "extra"});
    row({"No Photo", "1", "", "", "", "", "0", "P-1"});
    // One character over kFaceMemberTextMax gets past the reader and is refused with the library's
    // "Invalid parameter." text.
    row({QString(kFaceMemberTextMax + 1, QLatin1Char('L')), "0", "", "", "", "", "0", "L-1", photo});
    row({"Quoted, \"Fine\"", "1", "", "", "", "", "0", "F-1", photo});
    const QString file = m_dir->filePath(QStringLiteral("exported.csv"));
    writeFile(file, csv);

    FaceImportDlg dlg(libId, nullptr);
    startImport(&dlg, file);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), 30000);
    QTRY_VERIFY(!m_messages->typed.isEmpty());
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Import finished."});
    QStringList reasons;
    for (const QString& failed : tableRows(dlg.findChild<QTableWidget*>()))
        reasons << failed.section(QLatin1Char('|'), 0, 0).left(8) + QLatin1Char(':')
                       + failed.section(QLatin1Char('|'), -1);
    QCOMPARE(reasons,
             (QStringList{QStringLiteral("Nul") + QChar(0) + "Name:The row holds a NUL character.",
                          "Wide:The row has more cells than the header.",
                          "No Photo:The row has no image path.",
                          "LLLLLLLL:Invalid parameter."}));
    CFaceMemberQueryCond cond;
    cond.nPageSize = 16;
    int total = 0;
    std::list<CFaceInfo> members;
    QCOMPARE(Svc()->FaceQueryLib(libId, cond, total, members), 0);
    QStringList names;
    for (const CFaceInfo& m : members)
        names << QString::fromStdString(m.strName);
    // Only the line-break row and the quoted row are stored, in that order.
    QCOMPARE(names, (QStringList{"Two\nLines", "Quoted, \"Fine\""}));
}

void TstFaceImport::closingAsksBeforeItStops()
{
    const int libId = LibraryWith(FACE_LIB_BLACK, "Target", 0);
    // 500 rows give the import enough runs to be stopped in the middle.
    const QString file = manyRows(*m_dir, 500);
    int answer = 0;
    QStringList asked;
    // The hook records each question and answers with the current value of answer, 0 for No until
    // it is set to 1.
    PanePrompts::SetQuestion([&](int type, const QString& text) {
        asked << QStringLiteral("%1: %2").arg(type).arg(text);
        return answer;
    });
    // Slow rows, so that the import is still going, run after run, when it is asked to stop.
    SvcTest::SetCallLatency("FaceProcessPic", 2);
    auto dlg = std::make_unique<FaceImportDlg>(libId, nullptr);
    QSignalSpy refresh(dlg.get(), &FaceImportDlg::RefreshLater);
    SvcTest::ClearCalls();
    startImport(dlg.get(), file);
    // At least two FaceImportList calls mean two runs have gone out before the first close.
    QTRY_VERIFY(SvcTest::CountCalls("FaceImportList") >= 2);

    // "No": the import goes on.
    dlg->on_btnClose_clicked();
    QCOMPARE(asked.takeFirst(),
             QStringLiteral("1: Closing the page will stop face data import. Continue?"));
    const int before = SvcTest::CountCalls("FaceImportList");
    // More than two further runs after the No show the import kept going.
    QTRY_VERIFY(SvcTest::CountCalls("FaceImportList") > before + 2);
    QVERIFY(!dlg->IsIdle());

    // "Yes" in the middle: stopped and closed, nothing waits on the dialog.
    answer = 1;
    // The worker thread is taken before the close to show it was running when Yes was given.
    QThread* worker = dlg->WorkerThread();
    QVERIFY(worker->isRunning());
    dlg->on_btnClose_clicked();
    // Yes rejects the dialog at once, and the last report is false then true.
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QCOMPARE(refresh.last(), (QVariantList{false, true}));
    dlg.reset();
    SvcTest::SetCallLatency("FaceProcessPic", 0);
    // Once the dialog is gone and queued events are flushed, the count must not grow during the
    // wait.
    SvcTest::FlushEvents();
    const int stopped = SvcTest::CountCalls("FaceImportList");
    QTest::qWait(50); // nothing of the import may still run
    QCOMPARE(SvcTest::CountCalls("FaceImportList"), stopped);
    CFaceMemberQueryCond cond;
    cond.nPageSize = 1000;
    int total = 0;
    std::list<CFaceInfo> members;
    QCOMPARE(Svc()->FaceQueryLib(libId, cond, total, members), 0);
    // Some runs were stored before the stop but not all 500 rows, and each stored member has its
    // photo.
    QVERIFY(total > 2);
    QVERIFY(total < 500);
    for (const CFaceInfo& m : members)
        QVERIFY(SvcTest::FacePhotoExists(libId, m.nId));
    PanePrompts::SetQuestion(nullptr);
}

// A run the store refuses halfway through the file: its rows, and only they, are listed
// with the store's reason and missing from the library; the runs around it are stored.
void TstFaceImport::aRunRefusedIsReportedRowByRow()
{
    const int libId = LibraryWith(FACE_LIB_BLACK, "Target", 0);
    const int rows = 300;
    // 300 rows with a latency of 1 on FaceProcessPic split the file into several runs.
    const QString file = manyRows(*m_dir, rows);
    // Slow rows: a run ends after a while, so the file makes several.
    SvcTest::SetCallLatency("FaceProcessPic", 1);
    FaceImportDlg dlg(libId, nullptr);
    SvcTest::ClearCalls();
    startImport(&dlg, file);
    QTRY_VERIFY(SvcTest::CountCalls("FaceImportList") >= 2);
    // Once two runs have gone out, the next FaceImportList call fails with SVC_ERR_DB_OPERATE; the
    // dialog must still end with "Import finished.".
    SvcTest::FailNext("FaceImportList", SVC_ERR_DB_OPERATE);
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), 30000);
    SvcTest::SetCallLatency("FaceProcessPic", 0);
    QTRY_VERIFY(!m_messages->typed.isEmpty());
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Import finished."});

    const QString refused = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE);
    QSet<QString> reported;
    for (const QString& failed : tableRows(dlg.findChild<QTableWidget*>())) {
        // Every listed row carries the store's error text, and cell 5 is its ID No., matched below
        // against what the library holds.
        QCOMPARE(failed.section(QLatin1Char('|'), -1), refused);
        reported << failed.section(QLatin1Char('|'), 5, 5);
    }
    CFaceMemberQueryCond cond;
    cond.nPageSize = 1000;
    int total = 0;
    std::list<CFaceInfo> members;
    QCOMPARE(Svc()->FaceQueryLib(libId, cond, total, members), 0);
    QSet<QString> stored;
    for (const CFaceInfo& m : members)
        stored << QString::fromStdString(m.strIdNo);
    QVERIFY(!reported.isEmpty());
    QVERIFY(stored.contains(QStringLiteral("MANY-0")));
    QVERIFY(!stored.intersects(reported));
    // Stored and reported sets are disjoint and together cover all 300 rows, so each row is either
    // stored or listed, never both or neither; MANY-0, in the first run, is stored.
    QCOMPARE(stored.size() + reported.size(), rows);
}

// Destroyed right after the start: the queued import must not begin once the dialog waits
// for the thread, nor a report made before wait on the dialog.
void TstFaceImport::destroyedWhileAReportWaits()
{
    const int libId = LibraryWith(FACE_LIB_BLACK, "Target", 0);
    const QString file = manyRows(*m_dir, 50);
    auto dlg = std::make_unique<FaceImportDlg>(libId, nullptr);
    QSignalSpy refresh(dlg.get(), &FaceImportDlg::RefreshLater);
    // Destroying the dialog before any event loop runs leaves the first report queued; the last
    // report recorded must be false, false and at most one run may have been sent.
    startImport(dlg.get(), file);
    // No event loop runs here: the first report stays unhandled.
    dlg.reset();
    QCOMPARE(refresh.last(), (QVariantList{false, false}));
    QVERIFY(SvcTest::CountCalls("FaceImportList") <= 1);
}

} // namespace face_tst_face_import

OMNILO_TEST_MAIN(face_tst_face_import::TstFaceImport)
#include "tst_face_import.moc"
