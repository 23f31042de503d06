// The History tab over the store: paging, details, acknowledging and the CSV export.
#include "alarm/alarm_history_model_ex.h"
#include "alarm/alarmrecord_confirm_dlg.h"
#include "alarm/alarmrecord_history.h"
#include "alarm/alarmrecord_history_detail_dlg.h"
#include "base/svc.h"
#include "common/custom_check.h"
#include "common/progress_bar_dialog.h"
#include "common/txt_err_code.h"
#include "csv_read.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include "../tree/panel_probe.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace alarm_tst_alarmrecord_history {

namespace {

// Builds one alarm whose time is a fixed base moment plus secs, written as "yyyy-MM-dd HH:mm:ss".
// For example, secs 240 gives the base plus four minutes. Type and source id are fixed, so the
// alarms built here differ only in time and source name.
CAlarmBean StoredAt(int secs, const char* source = "Gate 大门")
{
    CAlarmBean a;
    a.alarmType = 501;
    a.sourceId = 7;
    a.sourceName = source;
    // The zero-padded text form sorts the same way as the times it stands for. The tests later
    // compare against strings in this exact form.
    a.alarmTime = QDateTime(QDate(2024, 5, 1), QTime(8, 0))
                      .addSecs(secs)
                      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                      .toStdString();
    return a;
}

// n alarms a minute apart; the newest is the last.
void StoreMany(int n, const char* source = "Gate 大门")
{
    // The i-th alarm is 60*i seconds after the base. With n = 45 the oldest is at +0 and the
    // newest at +44 minutes. All of them go to the store in a single call.
    std::vector<CAlarmBean> alarms;
    for (int i = 0; i < n; ++i)
        alarms.push_back(StoredAt(60 * i, source));
    SvcTest::StoreAlarms(alarms);
}

// Runs the answer on the next modal dialog of the type.
template<class Dialog> void OnModal(std::function<void(Dialog*)> answer)
{
    // The zero-delay timer runs once the event loop spins inside the dialog's exec, which is after
    // the code under test has opened the modal. Calling the answer directly would find no modal
    // widget. QVERIFY inside the lambda only leaves the lambda, so a missing dialog is recorded as
    // a failure and the answer is skipped.
    QTimer::singleShot(0, [answer] {
        auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        answer(dlg);
    });
}

// Gathers the argument strings of the recorded "AlarmGetElement" calls, in call order. The batch
// tests read each one as "offset,count", for example "400,50".
QStringList ExportCalls()
{
    QStringList args;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "AlarmGetElement")
            args << QString::fromStdString(call.args);
    }
    return args;
}

} // namespace

// QtTest runs init before each slot and cleanup after it. Every test therefore starts from a fresh
// fixture site, a logged-in session, a new message probe, a new temporary directory and a new
// form.
class TstAlarmRecordHistory : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void paging();
    void recountMovesThePageBox();
    void emptyResult();
    void pageTextClamps_data();
    void pageTextClamps();
    void pageSizeKeepsTotal();
    void refusedTimeRange();
    void groupSendsItsTypes();
    void detailsNeedACheckOfThisPage();
    void doubleClickShowsDetails();
    void remarkShowsAsTyped();
    void acknowledgeSkipsAcknowledged();
    void exportWritesAllBatches();
    void exportQuotesAndReadsBack();
    void exportDuringAFloodHoldsTheSearch();
    void exportBatchFailure();
    void exportStop();
    void exportUnopenableFile();
    void exportFullDisk();
    void exportKeepsTheSearch();
    void exportForgottenAfterLogin();

private:
    void NewForm();
    QString Text(const char* name) const;
    QPushButton* Button(const char* name) const;
    void Export(const QString& path);

    // Collects the message boxes shown by the form. TakeTyped gives each one as its type, a colon
    // and its text.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<AlarmRecordHistory> m_form;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Counts how often the export asked for a save path, so a test can prove the question never
    // came.
    int m_asked = 0;
};

void TstAlarmRecordHistory::init()
{
    // The small site keeps no alarms of its own.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    // The session is opened before NewForm, so the form is built and reset against a logged-in
    // user.
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    m_messages = std::make_unique<MessageProbe>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_asked = 0;
    NewForm();
}

void TstAlarmRecordHistory::cleanup()
{
    // The form goes before the probe it reports to. The save-path hook is cleared so a lambda
    // holding this test object and an old path is not reused by a later test.
    m_form.reset();
    m_messages.reset();
    AlarmRecordHistory::SetSaveFileQuestion({});
}

void TstAlarmRecordHistory::NewForm()
{
    m_form = std::make_unique<AlarmRecordHistory>();
    m_form->resize(1200, 700);
    // resetView puts the form in its after-login state with no search held.
    // exportForgottenAfterLogin relies on exactly that.
    m_form->resetView();
}

// Returns the text of a named label or line edit. Any other type, or a missing child, gives an
// empty string, so a wrong name shows up as a mismatch.
QString TstAlarmRecordHistory::Text(const char* name) const
{
    QObject* o = m_form->findChild<QObject*>(QLatin1String(name));
    if (auto* label = qobject_cast<QLabel*>(o))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(o))
        return edit->text();
    return QString();
}

// The page bar's buttons share their names with the picture panel's.
QPushButton* TstAlarmRecordHistory::Button(const char* name) const
{
    // Only the page bar and picture panel frames are searched, in that order, so the first frame's
    // button wins. nullptr comes back when neither frame has one.
    for (const char* frame : {"frameRightB", "frameRightM"}) {
        if (auto* b = m_form->findChild<QFrame*>(QLatin1String(frame))
                          ->findChild<QPushButton*>(QLatin1String(name)))
            return b;
    }
    return nullptr;
}

// Installs a save-path hook that counts the question and answers with path. It then starts the
// export and polls the event loop until exporting() turns false. The export therefore runs on the
// event loop, and QTRY_VERIFY's default five-second wait bounds it.
void TstAlarmRecordHistory::Export(const QString& path)
{
    AlarmRecordHistory::SetSaveFileQuestion(
        [this, path](QWidget*, const QString&, const QString&, const QString&) {
            ++m_asked;
            return path;
        });
    m_form->exportFileBtn_slot();
    QTRY_VERIFY(!m_form->exporting());
}

void TstAlarmRecordHistory::paging()
{
    // With 20 rows per page, 45 alarms need ceil(45/20) = 3 pages, hence "/3". The first page
    // holds 20 rows.
    StoreMany(45);
    // Clearing the call log makes Calls().back() below the page fetch that this test triggered.
    SvcTest::ClearCalls();
    m_form->queryBtn_slot();
    QCOMPARE(m_form->totalCount(), 45);
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/3"));
    QCOMPARE(m_form->pageRecords().size(), 20);
    QVERIFY(!Button("FirstPage")->isEnabled());
    QVERIFY(Button("LastPage")->isEnabled());

    Button("LastPage")->click();
    QCOMPARE(Text("pageEdit"), QStringLiteral("3"));
    QCOMPARE(m_form->pageRecords().size(), 5);
    // The oldest five, newest first.
    QCOMPARE(QString::fromStdString(m_form->pageRecords().first().alarmTime),
             QStringLiteral("2024-05-01 08:04:00"));
    // The third page starts at offset 40 and holds the 5 rows left, which gives "40,5". Newest
    // first, its top row is the +4 minute alarm.
    QCOMPARE(SvcTest::Calls().back().args, std::string("40,5"));
    QVERIFY(!Button("NextPage")->isEnabled());
    QVERIFY(Button("PrevPage")->isEnabled());

    Button("PrevPage")->click();
    QCOMPARE(Text("pageEdit"), QStringLiteral("2"));
    // Going back to page 2 fetches offset 20 with a full count of 20.
    QCOMPARE(SvcTest::Calls().back().args, std::string("20,20"));
    // A check stays with its record across pages.
    const qint64 checked = m_form->pageRecords().first().alarmId;
    // Checks are held as alarm ids in the model. Setting one directly and changing page must leave
    // it in place.
    m_form->model()->m_checkIds = {checked};
    Button("FirstPage")->click();
    QCOMPARE(m_form->model()->m_checkIds, QList<qint64>{checked});
}

// A re-count that leaves fewer pages than the one shown moves the box to the last page left.
void TstAlarmRecordHistory::recountMovesThePageBox()
{
    StoreMany(45);
    m_form->queryBtn_slot();
    Button("LastPage")->click();
    QCOMPARE(Text("pageEdit"), QStringLiteral("3"));
    m_form->findChild<CustomCheck*>(QStringLiteral("timeCheckBox"))->setChecked(true);
    auto edits = m_form->findChildren<QDateTimeEdit*>(QStringLiteral("NoPopupDateTimeEdit"));
    // This range keeps the alarms at +0 to +24 minutes, 25 in all, which makes two pages. The box
    // sat on page 3, so it must fall back to page 2, which holds 25 - 20 = 5 rows.
    edits[0]->setDateTime(QDateTime(QDate(2024, 5, 1), QTime(7, 0)));
    edits[1]->setDateTime(QDateTime(QDate(2024, 5, 1), QTime(8, 24, 30)));
    // This slot re-runs the count with the time range now switched on.
    m_form->addDataToHistory_slot();
    QCOMPARE(m_form->totalCount(), 25);
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/2"));
    QCOMPARE(Text("pageEdit"), QStringLiteral("2"));
    QCOMPARE(m_form->pageRecords().size(), 5);
    QVERIFY(!Button("NextPage")->isEnabled());
    QVERIFY(Button("PrevPage")->isEnabled());
}

void TstAlarmRecordHistory::emptyResult()
{
    SvcTest::ClearCalls();
    // The fixture site holds no alarms. The count is 0, yet the label still shows one page, all
    // four page buttons are disabled, and the fetch asks for "0,0".
    m_form->queryBtn_slot();
    QCOMPARE(m_form->totalCount(), 0);
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/1"));
    for (const char* name : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
        QVERIFY2(!Button(name)->isEnabled(), name);
    QCOMPARE(SvcTest::Calls().back().args, std::string("0,0"));
    QVERIFY(m_form->pageRecords().isEmpty());
}

void TstAlarmRecordHistory::pageTextClamps_data()
{
    // Each row pairs the text typed into the page box with the page it must settle on. With 3
    // pages, anything below 1 or empty becomes 1, and anything past the end becomes 3.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zero") << "0" << "1";
    QTest::newRow("negative") << "-3" << "1";
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("beyond") << "99" << "3";
    QTest::newRow("inside") << "2" << "2";
}

void TstAlarmRecordHistory::pageTextClamps()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    StoreMany(45);
    m_form->queryBtn_slot();
    m_form->findChild<QLineEdit*>(QStringLiteral("pageEdit"))->setText(typed);
    QCOMPARE(Text("pageEdit"), shown);
    // Page 3 holds 45 - 40 = 5 rows; every other page holds 20.
    QCOMPARE(m_form->pageRecords().size(), shown == QLatin1String("3") ? 5 : 20);
}

void TstAlarmRecordHistory::pageSizeKeepsTotal()
{
    StoreMany(45);
    m_form->queryBtn_slot();
    Button("LastPage")->click();
    SvcTest::ClearCalls();
    // Index 1 gives 30 rows per page here. 45 rows then make two pages, and the box goes back to
    // page 1 with 30 rows.
    m_form->findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))->setCurrentIndex(1);
    // The pages are cut from the last count: no new count.
    QCOMPARE(SvcTest::CountCalls("AlarmQueryElement"), 0);
    QCOMPARE(m_form->totalCount(), 45);
    QCOMPARE(Text("pageEdit"), QStringLiteral("1"));
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/2"));
    QCOMPARE(m_form->pageRecords().size(), 30);
}

void TstAlarmRecordHistory::refusedTimeRange()
{
    StoreMany(3);
    auto* time = m_form->findChild<CustomCheck*>(QStringLiteral("timeCheckBox"));
    time->setChecked(true);
    auto edits = m_form->findChildren<QDateTimeEdit*>(QStringLiteral("NoPopupDateTimeEdit"));
    QCOMPARE(edits.size(), 2);
    // An end time equal to the start is refused before anything reaches the store. The form shows
    // a type 0 message and makes no query call.
    edits[1]->setDateTime(edits[0]->dateTime());
    SvcTest::ClearCalls();
    m_form->queryBtn_slot();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: The start time should be earlier than the end time."});
    QCOMPARE(SvcTest::CountCalls("AlarmQueryElement"), 0);
}

void TstAlarmRecordHistory::groupSendsItsTypes()
{
    // The form starts on the first group, the device alarms.
    m_form->findChild<CustomCheck*>(QStringLiteral("alarmTypeCheckBox"))->setChecked(true);
    CAlarmQueryCond cond;
    // buildQueryCond fills cond for a count of 30. With the type filter on, its first item carries
    // the comma-joined types that GetAlarmType returns for 5000, followed by the fixed item for
    // this site.
    m_form->buildQueryCond(30, cond);
    std::list<long long> types;
    QCOMPARE(Svc()->GetAlarmType(5000, types), 0);
    QStringList joined;
    for (long long t : types)
        joined << QString::number(t);
    // The expected list is built from the same service call, so the test follows whatever types
    // the site assigns to that group.
    const std::list<CAlarmQueryCondItem> expected{
        {2, 9, joined.join(QLatin1Char(',')).toStdString()}, {1, 7, ""}};
    QCOMPARE(cond.items, expected);
    QCOMPARE(cond.count, 30);
}

void TstAlarmRecordHistory::detailsNeedACheckOfThisPage()
{
    StoreMany(25);
    m_form->queryBtn_slot();
    // Details need a checked record; with none checked the form only shows a message.
    Button("historyDetailInfoBtn")->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Please select one record."});

    const qint64 firstPage = m_form->pageRecords().first().alarmId;
    m_form->model()->m_checkIds = {firstPage};
    Button("NextPage")->click();
    // One id is checked on page 1 and one on page 2. Details are still refused with the same text.
    m_form->model()->m_checkIds.append(m_form->pageRecords().first().alarmId);
    Button("historyDetailInfoBtn")->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Please select one record."});
}

void TstAlarmRecordHistory::doubleClickShowsDetails()
{
    StoreMany(2);
    m_form->queryBtn_slot();
    // Row 0 is checked first, so the double click below has an earlier check to replace.
    m_form->model()->m_checkIds = {m_form->pageRecords().at(0).alarmId};
    QString status, user, remarks;
    QSize maximum;
    OnModal<ALarmRecordHistoryDetailInfoDlg>([&](ALarmRecordHistoryDetailInfoDlg* dlg) {
        status = dlg->findChild<QLineEdit*>(QStringLiteral("alarmStatusEdit"))->text();
        user = dlg->findChild<QLineEdit*>(QStringLiteral("confirmUserEdit"))->text();
        remarks = dlg->findChild<QTextEdit*>(QStringLiteral("confirmDescTextEdit"))->toPlainText();
        maximum = dlg->maximumSize();
        dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    // The slot is called directly with a column 2 index of row 1. The answer armed above reads the
    // dialog's fields and then closes it.
    m_form->doubleClickedHistory_slot(m_form->model()->index(1, 2));
    QCOMPARE(maximum, QSize(440, 622));
    QCOMPARE(status, QStringLiteral("Not Acknowledged"));
    QVERIFY(user.isEmpty());
    QVERIFY(remarks.isEmpty());
    // After the double click, the model's checks hold only the double-clicked row's id, and the
    // check on row 0 is gone.
    QCOMPARE(m_form->model()->m_checkIds, QList<qint64>{m_form->pageRecords().at(1).alarmId});
}

void TstAlarmRecordHistory::remarkShowsAsTyped()
{
    CAlarmBean alarm = StoredAt(0, "<i>Gate</i>");
    alarm.state = 1;
    alarm.ackUser = "<u>op</u>";
    alarm.remarks = "<b>x</b>";
    // Markup in the source, user and remarks fields must come back as literal text, so the dialog
    // shows the strings as typed.
    ALarmRecordHistoryDetailInfoDlg dlg(alarm, nullptr);
    QCOMPARE(dlg.findChild<QTextEdit*>(QStringLiteral("confirmDescTextEdit"))->toPlainText(),
             QStringLiteral("<b>x</b>"));
    QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("deviceNameEdit"))->text(),
             QStringLiteral("<i>Gate</i>"));
}

void TstAlarmRecordHistory::acknowledgeSkipsAcknowledged()
{
    std::vector<CAlarmBean> alarms{StoredAt(0), StoredAt(60), StoredAt(120)};
    // The middle one was acknowledged without a remark.
    alarms[1].state = 1;
    alarms[1].ackUser = "operator";
    SvcTest::StoreAlarms(alarms);
    m_form->queryBtn_slot();
    Button("historyConfirmBtn")->click();
    // With no check, the confirm button only shows a message and opens no dialog.
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Please select at least one record."});

    QList<qint64> ids;
    for (const CAlarmBean& a : m_form->pageRecords())
        ids << a.alarmId;
    // Only the already-acknowledged record is checked. The form answers with a message and no
    // dialog, which is why no OnModal is armed; a dialog here would block the test.
    m_form->model()->m_checkIds = {ids[1]};
    Button("historyConfirmBtn")->click();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"1: The selected alarm record(s) have been acknowledged."});

    m_form->model()->m_checkIds = ids;
    OnModal<AlarmRecordConfirmDlg>([](AlarmRecordConfirmDlg* dlg) {
        dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    Button("historyConfirmBtn")->click();
    // With all three checked, the dialog is confirmed. The message names the middle record as No.
    // 2, counting positions from one, while the other two are still acknowledged.
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"1: Failed to acknowledge alarm (the No. 2 alarm record has been "
                         "acknowledged)."});
    CAlarmBean stored;
    for (int i : {0, 2}) {
        QVERIFY(SvcTest::StoredAlarm(ids[i], stored));
        QCOMPARE(stored.state, 1);
        QCOMPARE(stored.ackUser, std::string("admin"));
    }
    QVERIFY(SvcTest::StoredAlarm(ids[1], stored));
    QCOMPARE(stored.ackUser, std::string("operator"));
    // Counted again: the page shows the new states, no check left.
    QVERIFY(m_form->model()->m_checkIds.isEmpty());
    for (const CAlarmBean& a : m_form->pageRecords())
        QCOMPARE(a.state, 1);
}

void TstAlarmRecordHistory::exportWritesAllBatches()
{
    SvcTest::FillAlarms(450, 3);
    m_form->queryBtn_slot();
    QCOMPARE(m_form->totalCount(), 450);
    // The log is cleared after the count, so only the export's own fetches are recorded.
    SvcTest::ClearCalls();
    const QString path = m_dir->filePath(QStringLiteral("all.csv"));
    Export(path);
    // 450 rows are fetched in batches of 200: offsets 0, 200 and 400 with counts 200, 200 and 50.
    QCOMPARE(ExportCalls(), (QStringList{"0,200", "200,200", "400,50"}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = ReadCsv(bytes);
    // One header row plus 450 data rows, each with eight fields.
    QCOMPARE(rows.size(), 451);
    QCOMPARE(rows.first(), (QStringList{"Alarm Time", "Alarm Source", "Alarm Type", "Alarm Level",
                                        "Alarm Status", "Acknowledged By", "Acknowledged At",
                                        "Remarks"}));
    for (const QStringList& row : rows)
        QCOMPARE(row.size(), 8);
    // A successful export shows exactly one message, the success text.
    QCOMPARE(m_messages->texts.size(), 1);
    QVERIFY(m_messages->texts.first().startsWith(
        QStringLiteral("Alarm record(s) exported successfully.")));
}

void TstAlarmRecordHistory::exportQuotesAndReadsBack()
{
    // The sources hold a comma, quotes and a newline, and the remarks mix these with other text.
    // Reading the file back intact shows the writer quotes such fields.
    std::vector<CAlarmBean> alarms{StoredAt(0, "Door, \"east\""), StoredAt(60, "大门\n二号")};
    alarms[0].state = 1;
    alarms[0].ackUser = "张伟";
    alarms[0].ackTime = "2024-05-01 09:00:00";
    alarms[0].remarks = "checked, \"all\" clear\n已处理";
    SvcTest::StoreAlarms(alarms);
    m_form->queryBtn_slot();
    const QString path = m_dir->filePath(QStringLiteral("quoted.csv"));
    Export(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(file.readAll());
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[1].at(1), QStringLiteral("大门\n二号"));
    // Rows are written newest first, so row 2 is the older alarm, the one acknowledged with a
    // remark. Its type, level and status come out as display text.
    QCOMPARE(rows[2], (QStringList{"2024-05-01 08:00:00", "Door, \"east\"",
                                   "Motion Detection Started", "Level 1", "Acknowledged", "张伟",
                                   "2024-05-01 09:00:00", "checked, \"all\" clear\n已处理"}));
}

void TstAlarmRecordHistory::exportDuringAFloodHoldsTheSearch()
{
    StoreMany(450);
    m_form->queryBtn_slot();
    QCOMPARE(m_form->totalCount(), 450);
    // Newer than every stored one, so each would shift the pages if they counted.
    int injected = 0;
    // A zero-interval timer fires whenever the event loop is idle, which happens during Export's
    // polling wait. It adds 50 newer alarms per tick, up to 1000.
    QTimer flood;
    connect(&flood, &QTimer::timeout, [&injected] {
        for (int i = 0; i < 50 && injected < 1000; ++i, ++injected) {
            CAlarmBean a = StoredAt(0, "Flood");
            a.alarmTime = "2030-01-01 00:00:00";
            SvcTest::InjectAlarm(a);
        }
    });
    flood.start(0);
    const QString path = m_dir->filePath(QStringLiteral("flood.csv"));
    Export(path);
    flood.stop();
    // This check confirms the flood really overlapped the export; without it, the checks below
    // would prove nothing.
    QVERIFY2(injected > 0, "the flood ran during the export");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(file.readAll());
    QCOMPARE(rows.size(), 451);
    QSet<QString> times;
    for (int i = 1; i < rows.size(); ++i) {
        QCOMPARE(rows[i].at(1), QStringLiteral("Gate 大门"));
        times.insert(rows[i].at(0));
    }
    // All 450 rows come from the original source with distinct times, so no batch was shifted by
    // the new arrivals.
    QCOMPARE(times.size(), 450); // none twice, none missing
}

void TstAlarmRecordHistory::exportBatchFailure()
{
    SvcTest::FillAlarms(450, 5);
    m_form->queryBtn_slot();
    // Only the second batch ("200,200") fails, with the given code.
    SvcTest::FailFor("AlarmGetElement", "200,200", SVC_ERR_DB_OPERATE);
    const QString path = m_dir->filePath(QStringLiteral("failed.csv"));
    Export(path);
    // The error text for the code comes first, followed by the export failure message.
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE),
                          "1: Failed to export alarm record(s)."}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file keeps what was written before the failure: the header plus the first batch's 200
    // rows.
    QCOMPARE(ReadCsv(file.readAll()).size(), 201);
}

void TstAlarmRecordHistory::exportStop()
{
    SvcTest::FillAlarms(450, 9);
    m_form->queryBtn_slot();
    // The answer is armed before Export, so it presses stop on the progress dialog as soon as that
    // dialog is shown.
    OnModal<ProgressBarDialog>([](ProgressBarDialog* dlg) { dlg->on_btnStopSearch_clicked(); });
    Export(m_dir->filePath(QStringLiteral("stopped.csv")));
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Failed to export alarm record(s)."});
}

void TstAlarmRecordHistory::exportUnopenableFile()
{
    StoreMany(3);
    m_form->queryBtn_slot();
    // The parent folders do not exist, so the file cannot be opened. Only the open failure is
    // reported.
    Export(m_dir->filePath(QStringLiteral("missing/folder/x.csv")));
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Failed to open file."});
}

void TstAlarmRecordHistory::exportFullDisk()
{
    // /dev/full opens normally but fails every write as if the disk were full. The test is skipped
    // where that device is absent.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    StoreMany(3);
    m_form->queryBtn_slot();
    Export(QStringLiteral("/dev/full"));
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Failed to export alarm record(s)."});
}

void TstAlarmRecordHistory::exportKeepsTheSearch()
{
    // Four alarms come from one source and six from another. The name filter below matches only
    // the first four.
    StoreMany(4, "Gate");
    StoreMany(6, "Yard");
    m_form->findChild<CustomCheck*>(QStringLiteral("devNameCheckBox"))->setChecked(true);
    m_form->findChild<QLineEdit*>(QStringLiteral("devNameEdit"))->setText(QStringLiteral("Gate"));
    m_form->queryBtn_slot();
    QCOMPARE(m_form->totalCount(), 4);
    // Changed after the search: the export still writes what the search counted.
    m_form->findChild<CustomCheck*>(QStringLiteral("devNameCheckBox"))->setChecked(false);
    const QString path = m_dir->filePath(QStringLiteral("gate.csv"));
    Export(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(file.readAll());
    QCOMPARE(rows.size(), 5);
    for (int i = 1; i < rows.size(); ++i)
        QCOMPARE(rows[i].at(1), QStringLiteral("Gate"));
}

void TstAlarmRecordHistory::exportForgottenAfterLogin()
{
    StoreMany(3);
    m_form->queryBtn_slot();
    // resetView drops the held search. The export then neither asks for a path nor creates the
    // file.
    m_form->resetView();
    Export(m_dir->filePath(QStringLiteral("none.csv")));
    QCOMPARE(m_asked, 0);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("none.csv"))));
}

} // namespace alarm_tst_alarmrecord_history

OMNILO_TEST_MAIN(alarm_tst_alarmrecord_history::TstAlarmRecordHistory)
#include "tst_alarmrecord_history.moc"
