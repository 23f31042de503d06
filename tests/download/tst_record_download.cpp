// The playback page's download dialog: what each search kind offers, its rows, the start
// arguments of each mode, the speed and when it is stored.
#include "download/record_download.h"
#include "download/download_rules.h"
#include "download_fixture.h"

#include "common/custom_table_wdt.h"
#include "test_main.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

namespace download_tst_record_download {

using DownloadFixture::CallsOf;

namespace {

// Channel 0 of device 1.
const CHN_ID kLobby = MakeChannelId(1, 0);
const CHN_ID kHigh = MakeChannelId(2, 5); // a recorder's camera: a 64-bit id

// The four inputs RecordDownload is built from: file lists by channel and source, the default
// clip, and the tags and locks by channel.
struct Inputs
{
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> files;
    CRecordBean clip;
    std::map<CHN_ID, RECORDTAG_LIST> tags;
    std::map<CHN_ID, RECORDLOCK_LIST> locks;
};

// One 600-second backup file on kHigh, a lobby clip from 1700000000 to 1700086399, and one tag and
// one lock for each of the two channels.
Inputs SomeInputs()
{
    Inputs in;
    CRecordBean file;
    file.chnId = kHigh;
    file.beginTime = 1700000000;
    file.endTime = 1700000600;
    file.recordSrc = REC_SRC_BACKUP;
    file.recordType = 10;
    in.files[kHigh][REC_SRC_BACKUP].push_back(file);
    in.clip.chnId = kLobby;
    in.clip.beginTime = 1700000000;
    in.clip.endTime = 1700086399;
    in.clip.recordType = REC_TYPE_NORMAL;
    // Both channels get the tag at 1700001000 and the lock from 1700002000 to 1700002300, so the
    // tag and lock tables each show two rows.
    for (CHN_ID chn : {kHigh, kLobby}) {
        CPlaybackTagInfo tag;
        tag.chnId = chn;
        tag.tagTime = 1700001000;
        tag.tagName = "door";
        in.tags[chn].push_back(tag);
        CPlaybackLockInfo lock;
        lock.chnId = chn;
        lock.beginTime = 1700002000;
        lock.endTime = 1700002300;
        in.locks[chn].push_back(lock);
    }
    return in;
}

} // namespace

// init logs in and builds the log; each test builds its dialog with Make, and cleanup deletes it
// and the log and drops PopInfo.
class TstRecordDownload : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void kindsOfferTheirPages_data();
    void kindsOfferTheirPages();
    void timeRowsAddedAndDeleted();
    void tagRowsStartAroundTheTag();
    void fileRowsKeepTheirSourceAndType();
    void invalidTimeRow();
    void storedSpeeds_data();
    void storedSpeeds();
    void failedStartsKeepTheDialog();
    void cancelStoresNothing();

private:
    // The dialog is kept in m_dialog, which the helpers and cleanup use.
    RecordDownload* Make(int kind, Inputs in = SomeInputs())
    {
        m_dialog = new RecordDownload(in.files, in.clip, in.tags, in.locks, kind, nullptr);
        return m_dialog;
    }
    template<typename T>
    T* Child(const char* name) const
    {
        return m_dialog->findChild<T*>(QLatin1String(name));
    }
    CustomTableWdt* Table(const char* name) const { return Child<CustomTableWdt>(name); }
    void Tick(const char* table, int row) { Table(table)->SetRowChecked(row, true); }
    void Download() { m_dialog->OnDownBtnClicked(); }
    int StoredSpeed() const
    {
        // Reads CFG_RECORD afresh from the library.
        CRecordParam param;
        CServiceManager::GetInstance()->GetSysConfig(CFG_RECORD, param);
        return param.m_nDownloadSpeed;
    }
    // Read, change and write keeps the other record settings; the calls are then cleared so tests
    // see only the dialog's calls.
    void StoreSpeed(int speed)
    {
        CRecordParam param;
        CServiceManager::GetInstance()->GetSysConfig(CFG_RECORD, param);
        param.m_nDownloadSpeed = speed;
        // A speed the library refuses now is stored as an older version may have left it.
        if (CServiceManager::GetInstance()->SetSysConfig(CFG_RECORD, param) != 0)
            QVERIFY(SvcTest::StoreConfigJson(
                CFG_RECORD, QStringLiteral(R"({"downloadSpeed":%1})").arg(speed)));
        SvcTest::ClearCalls();
    }

    MessageLog* m_log = nullptr;
    RecordDownload* m_dialog = nullptr;
};

void TstRecordDownload::init()
{
    DownloadFixture::LoggedIn();
    m_log = new MessageLog;
}

void TstRecordDownload::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    delete m_log;
    PopInfo::DelInstance();
}

void TstRecordDownload::kindsOfferTheirPages_data()
{
    // Per kind: the visible kind buttons, the checked one, the stack page and the row count of
    // that page's table.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("on");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rows"); // of the page shown
    QTest::newRow("normal") << 0 << QStringList{"pushButton_File", "pushButton_Time"}
                            << "pushButton_File" << 0 << 1;
    QTest::newRow("tags") << 100 << QStringList{"pushButton_Tag"} << "pushButton_Tag" << 2 << 2;
    QTest::newRow("locks") << 200 << QStringList{"pushButton_Lock"} << "pushButton_Lock" << 3 << 2;
    QTest::newRow("event") << 1000 << QStringList{"pushButton_File"} << "pushButton_File" << 0 << 1;
    QTest::newRow("vca") << 3000 << QStringList{"pushButton_File"} << "pushButton_File" << 0 << 1;
}

void TstRecordDownload::kindsOfferTheirPages()
{
    QFETCH(int, kind);
    QFETCH(QStringList, visible);
    QFETCH(QString, on);
    QFETCH(int, page);
    QFETCH(int, rows);
    Make(kind);
    // The kind buttons are renamed for the style sheet: found in the form's order.
    const QList<QPushButton*> kinds = m_dialog->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2"));
    QCOMPARE(kinds.size(), 4);
    const QStringList names{"pushButton_File", "pushButton_Time", "pushButton_Tag", "pushButton_Lock"};
    for (int i = 0; i < 4; ++i) {
        // Visibility and check are compared button by button in the form's order.
        QCOMPARE(!kinds.at(i)->isHidden(), visible.contains(names.at(i)));
        QCOMPARE(kinds.at(i)->isChecked(), names.at(i) == on);
    }
    auto* stack = Child<QStackedWidget>("stackedWidget");
    QCOMPARE(stack->currentIndex(), page);
    const char* tables[] = {"FileTableWdt", "TimeTableWdt", "TagTableWdt", "LockTableWdt"};
    // The tables are indexed by page.
    QCOMPARE(Table(tables[page])->rowCount(), rows);
    if (kind == 100) // channel by channel in ascending id
        QCOMPARE(Table("TagTableWdt")->item(0, 1)->text(), QStringLiteral("Lobby Camera-Camera 1"));
}

void TstRecordDownload::timeRowsAddedAndDeleted()
{
    Make(0);
    CustomTableWdt* table = Table("TimeTableWdt");
    auto* add = Child<QPushButton>("btn_Add");
    // The dialog starts with one time row, so three clicks give four.
    for (int i = 0; i < 3; ++i)
        add->click();
    QCOMPARE(table->rowCount(), 4);
    // Mark the rows apart, then delete the second.
    for (int row = 0; row < 4; ++row)
        qobject_cast<QDateTimeEdit*>(table->cellWidget(row, 1))
            ->setDateTime(QDateTime::fromSecsSinceEpoch(1700000000 + row));
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    // The delete button of row 1 sits in column 3.
    table->cellWidget(1, 3)->findChild<QPushButton*>()->click();
    QCOMPARE(table->rowCount(), 3);
    QList<qint64> left;
    for (int row = 0; row < 3; ++row)
        left << qobject_cast<QDateTimeEdit*>(table->cellWidget(row, 1))->dateTime().toSecsSinceEpoch();
    // Rows 0, 2 and 3 remain, in order.
    QCOMPARE(left, (QList<qint64>{1700000000, 1700000002, 1700000003}));
}

void TstRecordDownload::tagRowsStartAroundTheTag()
{
    Make(100);
    Tick("TagTableWdt", 0);
    Tick("TagTableWdt", 1);
    // Row 0 (the lobby) gets 45 in column 5, and both columns of row 1 are cleared.
    qobject_cast<QLineEdit*>(Table("TagTableWdt")->cellWidget(0, 5))->setText(QStringLiteral("45"));
    qobject_cast<QLineEdit*>(Table("TagTableWdt")->cellWidget(1, 4))->clear();
    qobject_cast<QLineEdit*>(Table("TagTableWdt")->cellWidget(1, 5))->clear();
    Download();
    const QString lobby = QString::number(kLobby);
    // The lobby runs from 1700000970 to 1700001045, 30 seconds before and 45 after the tag at
    // 1700001000; the cleared row starts and ends at the tag time.
    QCOMPARE(CallsOf("AvRecordStartDownload"),
             (QStringList{lobby + QStringLiteral(",1,18,1700000970,1700001045,1"),
                          QString::number(kHigh) + QStringLiteral(",1,18,1700001000,1700001000,1")}));
    // All starts succeeded, so the dialog is accepted.
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void TstRecordDownload::fileRowsKeepTheirSourceAndType()
{
    Make(1000);
    // The row shows the file's own type and source texts.
    QCOMPARE(Table("FileTableWdt")->item(0, 5)->text(), QStringLiteral("VCA"));
    QCOMPARE(Table("FileTableWdt")->item(0, 6)->text(), QStringLiteral("Backup"));
    Download();
    // Nothing ticked: a prompt and no download.
    QCOMPARE(m_log->Take(), QStringList{QStringLiteral("Please select at least one item.")});
    QVERIFY(CallsOf("AvRecordStartDownload").isEmpty());
    Tick("FileTableWdt", 0);
    Download();
    // The backup storage of the demo site may hold nothing there: the call is what counts.
    QCOMPARE(CallsOf("AvRecordStartDownload"),
             QStringList{QString::number(kHigh) + QStringLiteral(",4,10,1700000000,1700000600,1")});
}

void TstRecordDownload::invalidTimeRow()
{
    Inputs in = SomeInputs();
    in.clip.endTime = in.clip.beginTime; // the default range is empty
    Make(0, in);
    // The second time row is added, and row 0's end is set 60 seconds after the clip's start.
    Child<QPushButton>("btn_Add")->click();
    auto* second = Table("TimeTableWdt");
    qobject_cast<QDateTimeEdit*>(second->cellWidget(0, 2))
        ->setDateTime(QDateTime::fromSecsSinceEpoch(in.clip.beginTime + 60));
    // First row valid, second row not: the first starts, then the message.
    m_dialog->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).at(1)->click();
    Tick("TimeTableWdt", 0);
    Tick("TimeTableWdt", 1);
    Download();
    // Only row 0 starts; row 1 then produces the start-time message.
    QCOMPARE(CallsOf("AvRecordStartDownload"),
             QStringList{QString::number(kLobby) + QStringLiteral(",2,18,%1,%2,1")
                                                       .arg(in.clip.beginTime)
                                                       .arg(in.clip.beginTime + 60)});
    QVERIFY(m_log->Take().contains(QStringLiteral("The start time should be earlier than the end time.")));
}

void TstRecordDownload::storedSpeeds_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checked"); // visible button checked, or none
    // A stored 2 checks no visible button, an unknown 7 checks radio_high and 0 checks radio_low.
    QTest::newRow("top") << 2 << "";
    QTest::newRow("unknown") << 7 << "radio_high";
    QTest::newRow("normal") << 0 << "radio_low";
}

void TstRecordDownload::storedSpeeds()
{
    QFETCH(int, stored);
    QFETCH(QString, checked);
    StoreSpeed(stored);
    Make(200);
    for (const char* name : {"radio_high", "radio_low"})
        QCOMPARE(Child<QRadioButton>(name)->isChecked(), checked == QLatin1String(name));
    // The instant option is hidden for this kind.
    QVERIFY(Child<QRadioButton>("radio_instant")->isHidden());
    Tick("LockTableWdt", 0);
    Download();
    const int expected = DownloadRules::SpeedButtonFor(stored);
    // The start's last argument, and the speed stored afterwards, are SpeedButtonFor(stored).
    QVERIFY(CallsOf("AvRecordStartDownload").first().endsWith(QLatin1Char(',') + QString::number(expected)));
    QCOMPARE(StoredSpeed(), expected);
}

void TstRecordDownload::failedStartsKeepTheDialog()
{
    StoreSpeed(1);
    Make(200);
    Child<QRadioButton>("radio_low")->setChecked(true);
    // Every start fails, not only the next one.
    SvcTest::FailAlways("AvRecordStartDownload", SVC_ERR_CAMERA_OFFLINE);
    Tick("LockTableWdt", 0);
    Download();
    // A single failed row shows its error text; two failed rows show the count summary instead.
    QCOMPARE(m_log->Take(), QStringList{QStringLiteral("Camera offline.")});
    Tick("LockTableWdt", 1);
    Download();
    QCOMPARE(m_log->Take(), QStringList{QStringLiteral("Result: 0 succeeded, 2 failed.")});
    // After failures the dialog is rejected and the stored speed stays 1, although radio_low is
    // checked.
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(StoredSpeed(), 1);

    // A failed fresh read writes nothing over the stored folder.
    SvcTest::ClearFaults();
    // The starts now succeed, but the fresh configuration read fails once.
    SvcTest::FailNext("GetSysConfig", SVC_ERR_DB_OPERATE);
    SvcTest::ClearCalls();
    Download();
    QVERIFY(CallsOf("SetSysConfig").isEmpty());
    // The download still counts: the dialog is accepted without storing anything.
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void TstRecordDownload::cancelStoresNothing()
{
    StoreSpeed(1);
    Make(0);
    Child<QRadioButton>("radio_low")->setChecked(true);
    // Cancel rejects the dialog and stores nothing, so the speed stays 1 despite radio_low.
    Child<QPushButton>("btnCancel")->click();
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QVERIFY(CallsOf("SetSysConfig").isEmpty());
    QCOMPARE(StoredSpeed(), 1);
}

} // namespace download_tst_record_download

// Runs the test class.
OMNILO_TEST_MAIN(download_tst_record_download::TstRecordDownload)
#include "tst_record_download.moc"
