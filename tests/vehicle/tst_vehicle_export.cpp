// The export of the vehicle record pages: the CSV file read back, the plate pictures beside
// it, and what the operator is told.
#include "vehicle/vehicle_recordalarm.h"
#include "vehicle/vehicle_recordpassing.h"
#include "common/txt_err_code.h"
#include "video/pane_prompts.h"
#include "csv_read.h"
#include "vehicle_fixture.h"
#include "../tree/panel_probe.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace vehicle_tst_vehicle_export {

// Each test drives a record page's export through the save-file chooser and question hooks that
// init and SaveTo install, then checks the CSV read back, the Image folder beside it and the
// messages recorded.
class TstVehicleExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileAndPictures();
    void noMatch();
    void unopenableFile();
    void failedFetch();
    void pagingAfterExportReadsTheSearch();

private:
    QString SaveTo(const QString& path)
    {
        // The chooser logs each call as "caption|start|filter" into m_prompts and answers with
        // path, so every test can check the one dialog it asked for; cleanup removes it because
        // the lambda captures this.
        PanePrompts::SetSaveFileChooser(
            [this, path](QWidget*, const QString& caption, const QString& start,
                         const QString& filter) {
                m_prompts << caption + QLatin1Char('|') + start + QLatin1Char('|') + filter;
                return path;
            });
        // Returning the same path lets a test keep the file it will read back.
        return path;
    }
    // Runs the page's export to its end.
    void Export(VehicleRecordPage* page)
    {
        page->on_exportBtn_clicked();
        // The click only starts the work; waiting up to 60 seconds for IsBusy to clear keeps the
        // checks below from reading a half-written file or missing the closing message.
        QTRY_VERIFY_WITH_TIMEOUT(!page->IsBusy(), 60000);
    }
    QList<QStringList> Rows(const QString& path) const
    {
        // Returns no rows when the file cannot be opened, so a file that was never written
        // compares as size 0 instead of failing here.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return ReadCsv(file.readAll());
    }

    // A fresh temporary folder for each test, created in init, so files and the Image folder from
    // one test never reach another.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Collects the messages shown to the operator; TakeTyped yields them as "type: text".
    std::unique_ptr<MessageProbe> m_probe;
    // Each save-file chooser call as "caption|start|filter".
    QStringList m_prompts;
    // Each question put to the operator as "type: text"; an error path leaves this empty.
    QStringList m_answers;
};

void TstVehicleExport::initTestCase()
{
    VehicleFixture::Open();
}

void TstVehicleExport::init()
{
    // Every test starts logged in; a failed login stops it here.
    QCOMPARE(TestSupport::LogIn(), 0);
    m_dir = std::make_unique<QTemporaryDir>();
    m_probe = std::make_unique<MessageProbe>();
    m_prompts.clear();
    m_answers.clear();
    // The question hook records the prompt and answers 1 so the export never waits on a real
    // dialog.
    PanePrompts::SetQuestion([this](int type, const QString& text) {
        m_answers << QStringLiteral("%1: %2").arg(type).arg(text);
        return 1;
    });
}

void TstVehicleExport::cleanup()
{
    // The probe goes first, then both hooks are set to null so nothing calls lambdas bound to this
    // finished test.
    m_probe.reset();
    PanePrompts::SetSaveFileChooser(nullptr);
    PanePrompts::SetQuestion(nullptr);
    // Faults set by FailFor in failedFetch would otherwise hit the fetches of later tests.
    SvcTest::ClearFaults();
}

void TstVehicleExport::fileAndPictures()
{
    // A capture after the fixture's last, so the newest line.
    const qint64 after = 1709251200 + 100 * 3600;
    // Raises a capture at 1709251200 plus 100 hours; a result above 0 counts as raised.
    const unsigned raised = SvcTest::RaisePlateCapture(3, after, "鲁K60000");
    QVERIFY(raised > 0);
    VehicleRecordPassing page;
    VehicleFixture::CoverAll(&page);
    const QString path = SaveTo(m_dir->filePath(QStringLiteral("passing.csv")));
    Export(&page);
    // Exactly one chooser call, with the page's caption, starting name and CSV filter.
    QCOMPARE(m_prompts, QStringList{"Export Passing Records|Passing Records|Passing Records(*.csv)"});
    // The run ends with one type-2 question reporting success.
    QCOMPARE(m_answers, QStringList{"2: Export finished."});
    const QList<QStringList> rows = Rows(path);
    // 102 rows: the header and 101 records, the fixture's 100 passing records plus the one raised
    // above.
    QCOMPARE(rows.size(), 102);
    QCOMPARE(rows.at(0), (QStringList{"Plate Image", "Plate No.", "Plate Color", "Plate Type",
                                      "Vehicle Type", "Vehicle Color", "Camera Name",
                                      "Snapshot Time", "Speed"}));
    // Every row, the header included, has 9 fields, so the camera name "Gate, North 北门-Camera 1"
    // and its comma read back as one field.
    for (const QStringList& row : rows)
        QCOMPARE(row.size(), 9);
    // The raised capture: its picture beside the file, its speed with the unit.
    const QString folder = QFileInfo(path).absolutePath() + QStringLiteral("/Image/");
    // Row 1 is the newest record, which is the capture raised above.
    QCOMPARE(rows.at(1).at(1), QStringLiteral("鲁K60000"));
    QCOMPARE(rows.at(1).at(6), QStringLiteral("Gate, North 北门-Camera 1"));
    QCOMPARE(rows.at(1).at(8), QStringLiteral("60km/h"));
    QVERIFY(rows.at(1).at(0).startsWith(folder));
    std::list<CVehicleRecordLogInfo> first;
    // Element 0 of the passing records is the newest stored one, whose plate picture must match
    // the written file byte for byte.
    QCOMPARE(CServiceManager::GetInstance()->VehicleRecordGetElement(0, 1, VEHICLE_RECORD_PASSING,
                                                                     first),
             0);
    QFile picture(rows.at(1).at(0));
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QCOMPARE(picture.readAll(), first.front().platePic);
    // No plate picture: an empty first field; unit 2: the bare number.
    QCOMPARE(rows.at(2).at(0), QString());
    // 3000000000 is past the signed 31-bit range and must print as unsigned with its km/h unit.
    QCOMPARE(rows.at(5).at(8), QStringLiteral("3000000000km/h"));
    QVERIFY(!rows.at(6).at(8).isEmpty());
    bool ok = false;
    rows.at(6).at(8).toUInt(&ok);
    QVERIFY(ok);
    // Two captures of one name keep both pictures; a name with folders stays in the folder.
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QVERIFY(files.contains(QStringLiteral("shared_plate.jpg")));
    QVERIFY(files.contains(QStringLiteral("shared_plate_1.jpg")));
    QVERIFY(files.contains(QStringLiteral("evil.jpg")));
    // 100 picture files for 101 data rows.
    QCOMPARE(files.size(), 100);
    // The name with folder parts lands flat in Image: no sub folder next to the CSV or inside
    // Image.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("sub/evil.jpg"))));
    QVERIFY(!QDir(folder + QStringLiteral("sub")).exists());
}

// An alarm search for the name "nowhere" matches nothing.
void TstVehicleExport::noMatch()
{
    VehicleRecordAlarm page;
    VehicleFixture::CoverAll(&page);
    page.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("nowhere"));
    const QString path = SaveTo(m_dir->filePath(QStringLiteral("alarms.csv")));
    Export(&page);
    QCOMPARE(m_prompts, QStringList{"Export Alarm Records|Alarm Records|Alarm Records(*.csv)"});
    // Only the header row is written, yet the Image folder is still created and success is still
    // reported.
    QCOMPARE(Rows(path).size(), 1);
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("Image"))).exists());
    QCOMPARE(m_answers, QStringList{"2: Export finished."});
}

// No CoverAll here: the export fails at the file before any record counts.
void TstVehicleExport::unopenableFile()
{
    VehicleRecordAlarm page;
    // The parent folders do not exist, so the file cannot be opened.
    SaveTo(m_dir->filePath(QStringLiteral("missing/folder/alarms.csv")));
    Export(&page);
    QVERIFY(m_answers.isEmpty());
    // The failure reaches the operator as a type-0 message, not as a question.
    QCOMPARE(m_probe->TakeTyped(), QStringList{"0: Failed to open file."});
    // The export creates none of the missing folders.
    QVERIFY(!QDir(m_dir->filePath(QStringLiteral("missing"))).exists());
}

void TstVehicleExport::failedFetch()
{
    VehicleRecordAlarm page;
    VehicleFixture::CoverAll(&page);
    const QString path = SaveTo(m_dir->filePath(QStringLiteral("alarms.csv")));
    // From now on, VehicleRecordGetElement called with the arguments "3,1,1" fails with code 8.
    SvcTest::FailFor("VehicleRecordGetElement", "3,1,1", 8);
    Export(&page);
    QVERIFY(m_answers.isEmpty());
    // The operator sees code 8's text as a type-0 message, and no success question is asked.
    QCOMPARE(m_probe->TakeTyped(), QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(8)});
    // What could be written is there.
    QCOMPARE(Rows(path).size(), 45);
}

void TstVehicleExport::pagingAfterExportReadsTheSearch()
{
    // Unlike the other tests, this one opens the fixture again and repeats the login after it, and
    // then the search counts 100 passing records.
    VehicleFixture::Open();
    QCOMPARE(TestSupport::LogIn(), 0);
    VehicleRecordPassing page;
    VehicleFixture::CoverAll(&page);
    page.on_queryBtn_clicked();
    QCOMPARE(page.TotalCount(), 100);
    // The name is edited but not searched, so the export reads the form while the last search
    // still covers all 100.
    page.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Camera 1"));
    SaveTo(m_dir->filePath(QStringLiteral("passing.csv")));
    Export(&page);
    // "Next" must page through the last search, keeping its total of 100, and not the edited name
    // the export read.
    page.on_nextBtn_clicked();
    QCOMPARE(page.Records().front().recordId, 80u);
    QCOMPARE(page.TotalCount(), 100);
}

} // namespace vehicle_tst_vehicle_export

OMNILO_TEST_MAIN(vehicle_tst_vehicle_export::TstVehicleExport)
#include "tst_vehicle_export.moc"
