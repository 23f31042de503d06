// The entry/exit record tab: its conditions, paging, quick ranges, table and export.
#include "access/accessctrl_rcdform.h"
#include "access/rcd_model_ex.h"
#include "access/rcd_view_ex.h"
#include "common/txt_err_code.h"
#include "video/pane_prompts.h"
#include "service_manager.h"
#include "../tree/panel_probe.h"
#include "csv_read.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace access_tst_accessctrl_rcdform {

namespace {

// 31 May 2024 noon, local: the day the tab opens on.
QDateTime rcdNow()
{
    return QDateTime(QDate(2024, 5, 31), QTime(12, 0));
}

// n events of today, a minute apart from 00:01 on, oldest first; door "Door i", person
// "Person i", card "C-i", every event of an odd number with an authorization.
std::vector<CAcsLog> rcdLogs(int n)
{
    std::vector<CAcsLog> logs;
    // Event i comes 60·i seconds after 00:01 of rcdNow's day, so rcdLogs(25) ends at 00:25.
    const qint64 first = QDateTime(rcdNow().date(), QTime(0, 1)).toSecsSinceEpoch();
    for (int i = 0; i < n; ++i) {
        CAcsLog log;
        // The table names 100999 (even i) "Door Access Control" and 100501 (odd i) "Door Forced
        // Open", as tableColumns checks.
        log.eventCode = i % 2 ? 100501 : 100999;
        log.eventTime = static_cast<int>(first + 60 * i);
        log.doorName = QStringLiteral("Door %1").arg(i).toStdString();
        // Door numbers cycle 1 to 4: event 0 has "1", event 5 has "2".
        log.doorNo = std::to_string(i % 4 + 1);
        log.personName = QStringLiteral("Person %1").arg(i).toStdString();
        log.cardNo = QStringLiteral("C-%1").arg(i).toStdString();
        log.telephone = "555";
        log.company = "Acme";
        log.department = "Gate";
        // Only odd events get an authorization, so even rows show "--" in that column.
        if (i % 2)
            log.authLocks = "A";
        logs.push_back(log);
    }
    return logs;
}

// Same text the form shows for a service code, so failure messages are compared without copying
// them.
QString errText(int rc)
{
    return TxtErrCode::GetInstance()->GetErrText(rc);
}

} // namespace

class TstAccessCtrlRcdForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void conditionsInOrder();
    void startMustBeBeforeEnd();
    void searchAndPages_data();
    void searchAndPages();
    void emptyResult();
    void pageSizeChange();
    void typedPageFetchesOnce();
    void prevAndNextAtTheEnds();
    void pagingKeepsTheSearchedConditions();
    void failedPageFetchKeepsRows();
    void failedSearchLeavesNothingToPage();
    void quickRanges_data();
    void quickRanges();
    void quickRangeMarks();
    void resetKeepsTheTable();
    void tableColumns();
    void headerTicksAllThenNone();
    void exportBeforeSearch();
    void exportBatches_data();
    void exportBatches();
    void exportFile();
    void exportCancelled();
    void exportUnopenable();
    void exportFailedBatch();
    void exportWriteFailure();

private:
    // Looks up by object name; the paging buttons are named FirstPage, PrevPage, NextPage and
    // LastPage, the page number edit customEditPage.
    template<class T>
    T* Child(const char* name) const
    {
        return m_form->findChild<T*>(QLatin1String(name));
    }
    QPushButton* Paging(const char* styleName) const { return Child<QPushButton>(styleName); }
    QLineEdit* PageEdit() const { return Child<QLineEdit>("customEditPage"); }
    QString Text(const char* label) const { return Child<QLabel>(label)->text(); }
    // Keeps the arguments of each FindACSLogs call as start,count,conditions: "0,20,2" is the
    // first 20 records under the two time conditions.
    QStringList FindCalls() const
    {
        QStringList out;
        for (const SvcTest::Call& c : SvcTest::Calls()) {
            if (c.op == "FindACSLogs")
                out << QString::fromStdString(c.args);
        }
        return out;
    }
    // Loads n events into the service, searches once, then drops that search's calls and messages
    // so a test sees only what follows.
    void Search(int n)
    {
        QVERIFY(SvcTest::SetAcsLogs(rcdLogs(n)));
        m_form->on_btnQuery_clicked();
        SvcTest::ClearCalls();
        m_probe->Take();
    }
    // Replaces the save dialog: records caption|start|filter in m_dialogs and returns a path in
    // the temporary directory, which exists only if the export writes it.
    QString SaveTo(const QString& name)
    {
        const QString path = m_dir->filePath(name);
        PanePrompts::SetSaveFileChooser([this, path](QWidget*, const QString& caption,
                                                     const QString& start, const QString& filter) {
            m_dialogs << caption + QLatin1Char('|') + start + QLatin1Char('|') + filter;
            return path;
        });
        return path;
    }

    std::unique_ptr<AccessCtrlRcdForm> m_form;
    std::unique_ptr<MessageProbe> m_probe;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_dialogs;
};

// One fresh site serves every test here; each test brings its own events through SetAcsLogs.
void TstAccessCtrlRcdForm::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TstAccessCtrlRcdForm::init()
{
    // The service clock is set before the form is built, so the form opens on rcdNow's day, 00:00
    // to 23:59:59.
    SvcTest::SetCurTime(N_TIME_T(rcdNow().toSecsSinceEpoch()));
    QCOMPARE(TestSupport::LogIn(), 0);
    m_probe = std::make_unique<MessageProbe>();
    m_form = std::make_unique<AccessCtrlRcdForm>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
    SvcTest::ClearCalls();
}

// Faults are cleared so an unused FailNext or FailFor cannot reach the next test; the chooser goes
// back with the form.
void TstAccessCtrlRcdForm::cleanup()
{
    m_form.reset();
    m_probe.reset();
    PanePrompts::SetSaveFileChooser(nullptr);
    SvcTest::ClearFaults();
    SvcTest::SetCurTime(0);
}

// Combo index 1 means 30 per page. Conditions come out as start time, end time, door name, then
// the other texts, sent as typed; an empty edit adds none.
void TstAccessCtrlRcdForm::conditionsInOrder()
{
    auto* start = Child<QDateTimeEdit>("NoPopupDateTimeEdit");
    QCOMPARE(start->dateTime(), QDateTime(rcdNow().date(), QTime(0, 0)));
    Child<QLineEdit>("lineEditCardNo")->setText(QStringLiteral("C-1 "));
    Child<QLineEdit>("lineEditDoorName")->setText(QStringLiteral(" 后门"));
    Child<QComboBox>("comboBoxRecordNoPerPage")->setCurrentIndex(1);
    CAcsLogQueryInfo query;
    m_form->getQueryCondition(query);
    QCOMPARE(query.count, 30);
    QCOMPARE(query.start, 0);
    QCOMPARE(query.condCount, 4);
    const qint64 day = QDateTime(rcdNow().date(), QTime(0, 0)).toSecsSinceEpoch();
    // The end bound is the day plus 86399 seconds, 23:59:59; the door and card texts keep their
    // spaces.
    const std::list<CAcsLogQueryCond> expected{{2, 3, std::to_string(day)},
                                               {2, 4, std::to_string(day + 86399)},
                                               {1, 5, " 后门"},
                                               {3, 5, "C-1 "}};
    QVERIFY(query.conds == expected);
    // A person name goes in before the card number, at index 3, raising the count from 4 to 5.
    Child<QLineEdit>("lineEditPersonName")->setText(QStringLiteral("Anna"));
    m_form->getQueryCondition(query);
    QCOMPARE(query.condCount, 5);
    QCOMPARE(std::next(query.conds.begin(), 3)->field, 0);
}

void TstAccessCtrlRcdForm::startMustBeBeforeEnd()
{
    // Equal start and end are refused, so the start must be strictly earlier; type 0 goes with
    // failures here and 1 with notices, and nothing is fetched.
    auto edits = m_form->findChildren<QDateTimeEdit*>();
    edits.at(0)->setDateTime(edits.at(1)->dateTime());
    m_form->on_btnQuery_clicked();
    QCOMPARE(m_probe->TakeTyped(),
             QStringList{"0: The start time should be earlier than the end time."});
    QVERIFY(FindCalls().isEmpty());
}

void TstAccessCtrlRcdForm::searchAndPages_data()
{
    // Worked: 45 records at 20 a page make 3 pages, the last starting at 40 with the remaining 5;
    // 40 make exactly 2 pages, the last at 20; 10 fit on one.
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("lastFetch"); // start,count of the last page

    QTest::newRow("45") << 45 << "/ 3" << "40,5";
    QTest::newRow("40") << 40 << "/ 2" << "20,20";
    QTest::newRow("10") << 10 << "/ 1" << "0,10";
}

void TstAccessCtrlRcdForm::searchAndPages()
{
    QFETCH(int, total);
    QFETCH(QString, pages);
    QFETCH(QString, lastFetch);

    QVERIFY(SvcTest::SetAcsLogs(rcdLogs(total)));
    m_form->on_btnQuery_clicked();
    // Every search starts at record 0 with 20 per page and the two time conditions; the model
    // holds at most one page.
    QCOMPARE(FindCalls(), QStringList{"0,20,2"});
    QCOMPARE(Text("labelTotalRecord"), QStringLiteral("%1 Record(s)").arg(total));
    QCOMPARE(Text("labelTotalPage"), pages);
    QCOMPARE(m_form->Model()->rowCount(), qMin(total, 20));
    SvcTest::ClearCalls();
    // Last asks for the rest; on one page it fetches that page again.
    if (m_form->PageCount() == 1)
        m_form->refreshRecords();
    else
        Paging("LastPage")->click();
    QCOMPARE(FindCalls(), QStringList{lastFetch + QStringLiteral(",2")});
    // On the last page Last and Next are off; First is on only when a page lies before it.
    QVERIFY(!Paging("LastPage")->isEnabled());
    QVERIFY(!Paging("NextPage")->isEnabled());
    QCOMPARE(Paging("FirstPage")->isEnabled(), m_form->PageCount() > 1);
}

void TstAccessCtrlRcdForm::emptyResult()
{
    // Zero records still count as one page, "/ 1", with every paging button off; a size change and
    // First or Last then fetch nothing.
    Search(0);
    QCOMPARE(Text("labelTotalRecord"), QStringLiteral("0 Record(s)"));
    QCOMPARE(Text("labelTotalPage"), QStringLiteral("/ 1"));
    QCOMPARE(m_form->Model()->rowCount(), 0);
    for (const char* name : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
        QVERIFY2(!Paging(name)->isEnabled(), name);
    Child<QComboBox>("comboBoxRecordNoPerPage")->setCurrentIndex(2);
    m_form->on_btnFirst_clicked();
    m_form->on_btnLast_clicked();
    QVERIFY(FindCalls().isEmpty());
}

void TstAccessCtrlRcdForm::pageSizeChange()
{
    Search(120);
    // 120 records at 30 a page, moved to page 2; switching to 50 gives 3 pages (120/50 rounded
    // up), returns to page 1 and fetches its 50 rows once.
    Child<QComboBox>("comboBoxRecordNoPerPage")->setCurrentIndex(1);
    Paging("NextPage")->click();
    SvcTest::ClearCalls();
    Child<QComboBox>("comboBoxRecordNoPerPage")->setCurrentIndex(2);
    QCOMPARE(Text("labelTotalPage"), QStringLiteral("/ 3"));
    QCOMPARE(PageEdit()->text(), QStringLiteral("1"));
    QCOMPARE(FindCalls(), QStringList{"0,50,2"});
    QCOMPARE(Text("labelTotalRecord"), QStringLiteral("120 Record(s)"));
    QCOMPARE(m_form->Model()->rowCount(), 50);
}

void TstAccessCtrlRcdForm::typedPageFetchesOnce()
{
    Search(45);
    PageEdit()->setFocus();
    PageEdit()->selectAll();
    // Typing 9 with 3 pages clamps the edit to 3 and fetches that page once; an emptied edit
    // becomes 1 and fetches the first page.
    QTest::keyClicks(PageEdit(), QStringLiteral("9"));
    QCOMPARE(PageEdit()->text(), QStringLiteral("3"));
    QCOMPARE(FindCalls(), QStringList{"40,5,2"});
    SvcTest::ClearCalls();
    PageEdit()->selectAll();
    QTest::keyClick(PageEdit(), Qt::Key_Backspace);
    QCOMPARE(PageEdit()->text(), QStringLiteral("1"));
    QCOMPARE(FindCalls(), QStringList{"0,20,2"});
}

void TstAccessCtrlRcdForm::prevAndNextAtTheEnds()
{
    Search(45);
    // Prev on page 1 and Next on the last page fetch nothing; from page 3, Prev fetches records 20
    // to 39 and turns both buttons on.
    m_form->on_btnPrev_clicked();
    QVERIFY(FindCalls().isEmpty());
    Paging("LastPage")->click();
    SvcTest::ClearCalls();
    m_form->on_btnNext_clicked();
    QVERIFY(FindCalls().isEmpty());
    QCOMPARE(PageEdit()->text(), QStringLiteral("3"));
    Paging("PrevPage")->click();
    QCOMPARE(FindCalls(), QStringList{"20,20,2"});
    QVERIFY(Paging("PrevPage")->isEnabled());
    QVERIFY(Paging("NextPage")->isEnabled());
}

void TstAccessCtrlRcdForm::pagingKeepsTheSearchedConditions()
{
    Search(45);
    Child<QLineEdit>("lineEditPersonName")->setText(QStringLiteral("Person 1"));
    // Paging reuses the conditions of the last search, two here, not what the fields now hold.
    Paging("NextPage")->click();
    // 11 events would match the edited name: the page is still the search's second one.
    QCOMPARE(FindCalls(), QStringList{"20,20,2"});
    QCOMPARE(m_form->Model()->rowCount(), 20);
    // The library's order is newest first: the second page holds persons 24 down to 5.
    QCOMPARE(m_form->Model()->index(0, 3).data().toString(), QStringLiteral("Person 5"));
    QCOMPARE(Text("labelTotalRecord"), QStringLiteral("45 Record(s)"));
    QCOMPARE(Text("labelTotalPage"), QStringLiteral("/ 3"));
    // The next search takes the edited name.
    SvcTest::ClearCalls();
    // Three conditions now: the two times and the name.
    m_form->on_btnQuery_clicked();
    QCOMPARE(FindCalls(), QStringList{"0,20,3"});
    QCOMPARE(m_form->Total(), 11);
}

void TstAccessCtrlRcdForm::failedPageFetchKeepsRows()
{
    Search(45);
    // Column 1 (Channel Name) of the first row; after the failed fetch of page 2 it and all 20
    // rows stay, the error is shown and the edit already reads 2.
    const QString firstRow = m_form->Model()->index(0, 1).data().toString();
    SvcTest::FailNext("FindACSLogs", SVC_ERR_DB_OPERATE);
    Paging("NextPage")->click();
    QCOMPARE(m_probe->TakeTyped(), QStringList{"0: " + errText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(m_form->Model()->rowCount(), 20);
    QCOMPARE(m_form->Model()->index(0, 1).data().toString(), firstRow);
    QCOMPARE(PageEdit()->text(), QStringLiteral("2"));
}

void TstAccessCtrlRcdForm::failedSearchLeavesNothingToPage()
{
    Search(45);
    // A failed new search clears rows, total and labels and turns paging off; export then reports
    // no records without asking for a file, and a page size change fetches nothing.
    SvcTest::FailNext("FindACSLogs", 5070);
    m_form->on_btnQuery_clicked();
    QCOMPARE(m_probe->TakeTyped(), QStringList{"0: " + errText(5070)});
    QCOMPARE(m_form->Model()->rowCount(), 0);
    QCOMPARE(m_form->Total(), 0);
    QCOMPARE(Text("labelTotalRecord"), QStringLiteral("0 Record(s)"));
    QCOMPARE(Text("labelTotalPage"), QStringLiteral("/ 1"));
    for (const char* name : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
        QVERIFY2(!Paging(name)->isEnabled(), name);
    SvcTest::ClearCalls();
    Child<QComboBox>("comboBoxRecordNoPerPage")->setCurrentIndex(2);
    m_form->on_btnExport_clicked();
    QVERIFY(FindCalls().isEmpty());
    QCOMPARE(m_probe->TakeTyped(), QStringList{"1: No record(s)."});
    QVERIFY(m_dialogs.isEmpty());
}

void TstAccessCtrlRcdForm::quickRanges_data()
{
    // Each range ends today at 23:59:59 and starts at midnight, 7 or 30 days back, or 3 calendar
    // months back clamped to that month's last day, as the leap and non-leap rows show.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("button"); // 7 days, 30 days, 3 months
    QTest::addColumn<QDate>("start");

    QTest::newRow("7 days") << QDate(2024, 5, 31) << 0 << QDate(2024, 5, 24);
    QTest::newRow("30 days") << QDate(2024, 5, 31) << 1 << QDate(2024, 5, 1);
    QTest::newRow("3 months, leap year") << QDate(2024, 5, 31) << 2 << QDate(2024, 2, 29);
    QTest::newRow("3 months") << QDate(2023, 5, 31) << 2 << QDate(2023, 2, 28);
}

void TstAccessCtrlRcdForm::quickRanges()
{
    QFETCH(QDate, today);
    QFETCH(int, button);
    QFETCH(QDate, start);

    // At 09:30 the start still falls at midnight.
    SvcTest::SetCurTime(N_TIME_T(QDateTime(today, QTime(9, 30)).toSecsSinceEpoch()));
    // The three quick buttons share the object name rcdformLabel1; button picks one by
    // findChildren order.
    QPushButton* quick =
        m_form->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1")).value(button);
    QVERIFY(quick);
    // A right press sets the range, and no click marks the button.
    QTest::mousePress(quick, Qt::RightButton);
    QTest::mouseRelease(quick, Qt::RightButton);
    auto edits = m_form->findChildren<QDateTimeEdit*>();
    QCOMPARE(edits.at(0)->dateTime(), QDateTime(start, QTime(0, 0)));
    QCOMPARE(edits.at(1)->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    QVERIFY(!quick->isChecked());
    QVERIFY(FindCalls().isEmpty());
}

void TstAccessCtrlRcdForm::quickRangeMarks()
{
    QList<QPushButton*> quick;
    for (QPushButton* b : m_form->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1")))
        quick << b;
    QCOMPARE(quick.size(), 3);
    // The marks are exclusive: checking the 3-month button clears the 7-day one.
    QTest::mouseClick(quick.at(0), Qt::LeftButton);
    QVERIFY(quick.at(0)->isChecked());
    QTest::mouseClick(quick.at(2), Qt::LeftButton);
    QVERIFY(!quick.at(0)->isChecked());
    QVERIFY(quick.at(2)->isChecked());
    // The same range again changes no date and keeps the mark.
    QTest::mouseClick(quick.at(2), Qt::LeftButton);
    QVERIFY(quick.at(2)->isChecked());
    auto edits = m_form->findChildren<QDateTimeEdit*>();
    // Moving the end by one second breaks the match with the marked range, so the mark goes; no
    // click here searches.
    edits.at(1)->setDateTime(edits.at(1)->dateTime().addSecs(-1));
    QVERIFY(!quick.at(2)->isChecked());
    QVERIFY(FindCalls().isEmpty());
}

void TstAccessCtrlRcdForm::resetKeepsTheTable()
{
    Search(45);
    Paging("NextPage")->click();
    Child<QLineEdit>("lineEditDoorName")->setText(QStringLiteral("x"));
    Child<QLineEdit>("lineEditCardNo")->setText(QStringLiteral("y"));
    auto edits = m_form->findChildren<QDateTimeEdit*>();
    edits.at(0)->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    SvcTest::ClearCalls();
    // The condition reset restores the default day and empty texts but keeps page 2's rows, the
    // page number and the total of 45.
    m_form->on_btnReset_clicked();
    QCOMPARE(Child<QLineEdit>("lineEditDoorName")->text(), QString());
    QCOMPARE(Child<QLineEdit>("lineEditCardNo")->text(), QString());
    QCOMPARE(edits.at(0)->dateTime(), QDateTime(rcdNow().date(), QTime(0, 0)));
    QCOMPARE(edits.at(1)->dateTime(), QDateTime(rcdNow().date(), QTime(23, 59, 59)));
    QCOMPARE(m_form->Model()->rowCount(), 20);
    QCOMPARE(PageEdit()->text(), QStringLiteral("2"));
    QCOMPARE(m_form->Total(), 45);
    QVERIFY(FindCalls().isEmpty());
    // The page's own reset empties it without a search.
    m_form->resetForm();
    QCOMPARE(m_form->Model()->rowCount(), 0);
    QCOMPARE(m_form->Total(), 0);
    QCOMPARE(PageEdit()->text(), QStringLiteral("1"));
    QCOMPARE(Child<QComboBox>("comboBoxRecordNoPerPage")->currentText(), QStringLiteral("20"));
    QVERIFY(FindCalls().isEmpty());
}

// Column 0 is the tick column "√"; columns 1 to 10 hold the record fields, and column 11 yields an
// empty QVariant.
void TstAccessCtrlRcdForm::tableColumns()
{
    Search(3);
    RcdModelEx* model = m_form->Model();
    QCOMPARE(model->columnCount(), 11);
    QStringList headers;
    for (int c = 0; c < 11; ++c)
        headers << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(headers, (QStringList{"√", "Channel Name", "Door No.", "Name", "Alarm Type", "Time",
                                   "Card Number", "Phone Number", "Company", "Department",
                                   "Authorization"}));
    // The library gives the newest first; the table shows them by time ascending.
    QStringList row0, row1;
    for (int c = 1; c < 11; ++c) {
        row0 << model->index(0, c).data().toString();
        row1 << model->index(1, c).data().toString();
    }
    // Event 0 has no authorization and shows "--"; odd events show the "Period:" and "Locks:"
    // parts joined by two spaces, the period empty here.
    QCOMPARE(row0, (QStringList{"Door 0", "1", "Person 0", "Door Access Control",
                                "2024-05-31 00:01:00", "C-0", "555", "Acme", "Gate", "--"}));
    QCOMPARE(row1.at(3), QStringLiteral("Door Forced Open"));
    QCOMPARE(row1.at(4), QStringLiteral("2024-05-31 00:02:00"));
    QCOMPARE(row1.at(9), QStringLiteral("Period:  Locks:A"));
    QCOMPARE(model->index(2, 5).data().toString(), QStringLiteral("2024-05-31 00:03:00"));
    QCOMPARE(model->index(0, 11).data(), QVariant());
    QCOMPARE(AccessCtrlRcdForm::authorizationText("08:00-18:00", "A,B"),
             QStringLiteral("Period:08:00-18:00  Locks:A,B"));
}

void TstAccessCtrlRcdForm::headerTicksAllThenNone()
{
    Search(5);
    RcdModelEx* model = m_form->Model();
    QHeaderView* header = m_form->View()->horizontalHeader();
    // A click on the tick column's header ticks every row, 0 to 4; pressing it again unticks all,
    // and another column's header ticks nothing.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, 5));
    QCOMPARE(model->Ticked(), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(model->index(3, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    emit header->sectionPressed(0);
    QVERIFY(model->Ticked().isEmpty());
    emit header->sectionPressed(2);
    QVERIFY(model->Ticked().isEmpty());
    // setData ticks one row by index; an invalid index is refused with false.
    QVERIFY(model->setData(model->index(2, 0), int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(model->Ticked(), QList<int>{2});
    QVERIFY(!model->setData(QModelIndex(), int(Qt::Checked), Qt::CheckStateRole));
}

void TstAccessCtrlRcdForm::exportBeforeSearch()
{
    // Before any search there is nothing to export: a notice, no save dialog and no fetch.
    SaveTo(QStringLiteral("never.csv"));
    m_form->on_btnExport_clicked();
    QCOMPARE(m_probe->TakeTyped(), QStringList{"1: No record(s)."});
    QVERIFY(m_dialogs.isEmpty());
    QVERIFY(FindCalls().isEmpty());
}

void TstAccessCtrlRcdForm::exportBatches_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("calls");

    // Export fetches in batches asking for 200 each time: 200 records take one call, 201 take two,
    // 450 take three from 0, 200 and 400.
    QTest::newRow("1") << 1 << QStringList{"0,200,2"};
    QTest::newRow("200") << 200 << QStringList{"0,200,2"};
    QTest::newRow("201") << 201 << QStringList{"0,200,2", "200,200,2"};
    QTest::newRow("450") << 450 << QStringList{"0,200,2", "200,200,2", "400,200,2"};
}

void TstAccessCtrlRcdForm::exportBatches()
{
    QFETCH(int, total);
    QFETCH(QStringList, calls);

    Search(total);
    const QString path = SaveTo(QStringLiteral("batches.csv"));
    m_form->on_btnExport_clicked();
    // Each batch carries the search's two conditions; the file holds a header line plus one line
    // per record, so total + 1 rows.
    QCOMPARE(FindCalls(), calls);
    QCOMPARE(m_probe->TakeTyped(), QStringList{"1: Entry/exit records exported successfully."});
    QCOMPARE(m_dialogs, QStringList{"Export Log|Log File|Log(*.csv)"});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(ReadCsv(file.readAll()).size(), total + 1);
}

void TstAccessCtrlRcdForm::exportFile()
{
    std::vector<CAcsLog> logs = rcdLogs(25);
    logs[24].personName = "Brown, Robert";
    logs[23].personName = "张伟";
    logs[22].doorName = "=cmd";
    logs[21].personName = "--";
    QVERIFY(SvcTest::SetAcsLogs(logs));
    m_form->on_btnQuery_clicked();
    // Whatever the table shows: another sort and another page.
    m_form->Model()->sort(3, Qt::DescendingOrder);
    m_form->on_btnNext_clicked();
    const QString path = SaveTo(QStringLiteral("records.csv"));
    m_form->on_btnExport_clicked();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // No UTF-8 byte order mark; the header names differ from the table's, such as Door Name and
    // Telephone.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.startsWith("Door Name,Door No.,Person Name,Alarm Type,Event Time,Card Number,"
                             "Telephone,Company,Department,Authorization\n"));
    // A field holding a comma is written in double quotes.
    QVERIFY(bytes.contains("\"Brown, Robert\""));
    const QList<QStringList> rows = ReadCsv(bytes);
    QCOMPARE(rows.size(), 26);
    // The library's order, newest first.
    // No authorization: the program's own "--", written as it is.
    QCOMPARE(rows.at(1), (QStringList{"Door 24", "1", "Brown, Robert", "Door Access Control",
                                      "2024-05-31 00:25:00", "C-24", "555", "Acme", "Gate",
                                      "--"}));
    QCOMPARE(rows.at(2).at(2), QStringLiteral("张伟"));
    QCOMPARE(rows.at(2).at(3), QStringLiteral("Door Forced Open"));
    QCOMPARE(rows.at(2).last(), QStringLiteral("Period:  Locks:A"));
    // A text starting with = gets an apostrophe in front.
    QCOMPARE(rows.at(3).at(0), QStringLiteral("'=cmd"));
    // The same text from outside keeps its apostrophe.
    QCOMPARE(rows.at(4).at(2), QStringLiteral("'--"));
    // Row i holds event 25 - i: row 1 is 00:25, row 25 is 00:01.
    for (int i = 1; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).at(4),
                 QDateTime(rcdNow().date(), QTime(0, 1)).addSecs(60 * (25 - i))
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
}

void TstAccessCtrlRcdForm::exportCancelled()
{
    Search(3);
    // An empty path from the chooser ends the export quietly: no message, no fetch and no file.
    PanePrompts::SetSaveFileChooser(
        [this](QWidget*, const QString&, const QString&, const QString&) {
            m_dialogs << QStringLiteral("asked");
            return QString();
        });
    m_form->on_btnExport_clicked();
    QCOMPARE(m_dialogs, QStringList{"asked"});
    QVERIFY(m_probe->TakeTyped().isEmpty());
    QVERIFY(FindCalls().isEmpty());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void TstAccessCtrlRcdForm::exportUnopenable()
{
    Search(3);
    // A directory at the chosen path cannot be opened as a file; the open comes before any fetch,
    // so none is made.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.csv")));
    SaveTo(QStringLiteral("folder.csv"));
    m_form->on_btnExport_clicked();
    QCOMPARE(m_probe->TakeTyped(), QStringList{"0: Failed to open file."});
    QVERIFY(FindCalls().isEmpty());
}

void TstAccessCtrlRcdForm::exportFailedBatch()
{
    Search(450);
    const QString path = SaveTo(QStringLiteral("part.csv"));
    // Only the second batch fails: no third is asked for, and the file keeps the header and the
    // first 200 records.
    SvcTest::FailFor("FindACSLogs", "200,200,2", SVC_ERR_DB_OPERATE);
    m_form->on_btnExport_clicked();
    QCOMPARE(FindCalls(), (QStringList{"0,200,2", "200,200,2"}));
    QCOMPARE(m_probe->TakeTyped(), QStringList{"0: " + errText(SVC_ERR_DB_OPERATE)});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(file.readAll());
    QCOMPARE(rows.size(), 201);
    // Newest first among 450 events, file row k holds event 450 - k, so row 200 is Person 250.
    QCOMPARE(rows.at(200).at(2), QStringLiteral("Person 250"));
}

void TstAccessCtrlRcdForm::exportWriteFailure()
{
    // /dev/full, where present, opens but fails every write for lack of space; hosts without it
    // skip this.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no full device here");
    Search(3);
    PanePrompts::SetSaveFileChooser(
        [](QWidget*, const QString&, const QString&, const QString&) {
            return QStringLiteral("/dev/full");
        });
    m_form->on_btnExport_clicked();
    QCOMPARE(m_probe->TakeTyped(), QStringList{"0: Failed to write file."});
}

} // namespace access_tst_accessctrl_rcdform

OMNILO_TEST_MAIN(access_tst_accessctrl_rcdform::TstAccessCtrlRcdForm)
#include "tst_accessctrl_rcdform.moc"
