// The vehicle record pages: their conditions, paging, failures and quick ranges.
#include "vehicle/vehicle_recordalarm.h"
#include "vehicle/vehicle_recordpassing.h"
#include "common/txt_err_code.h"
#include "vehicle_fixture.h"
#include "../tree/panel_probe.h"
#include "test_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace vehicle_tst_vehicle_record_pages {

namespace {

using Items = std::list<CAlarmQueryCondItem>;

// Formats a time as whole seconds since the epoch, in decimal, which is the form the expected
// condition items carry as their values.
std::string secs(const QDateTime& t)
{
    return std::to_string(t.toSecsSinceEpoch());
}

} // namespace

// A Qt Test case: each private slot runs as one test, with init before it and cleanup after it, so
// every test starts with freshly built pages, a fresh message probe and an empty call log.
class TstVehicleRecordPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void conditionWithEverythingAll();
    void conditionWithFilters();
    void timeBefore1970();
    void paging();
    void pageSizeAndTypedPages();
    void emptyResult();
    void failedFetchKeepsThePage();
    void startEqualToEndCallsNothing();
    void quickRanges();
    void tableRows();

private:
    // Returns null when no child of that type has the name. The callers use the result without a
    // check, so every widget they name must exist on the page.
    template<class T>
    T* Child(QWidget* page, const char* name) const
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    // Reads labels on the alarm page only. Labels on the passing page have to be reached through
    // Child.
    QString Text(const char* name) const { return Child<QLabel>(m_alarm.get(), name)->text(); }
    QPushButton* Paging(const char* name) const { return Child<QPushButton>(m_alarm.get(), name); }
    // The fixture holds 45 records that match. At the default 20 rows per page that makes three
    // pages of 20, 20 and 5, which the paging tests rely on.
    void SearchAll()
    {
        VehicleFixture::CoverAll(m_alarm.get());
        m_alarm->on_queryBtn_clicked();
        QCOMPARE(m_alarm->TotalCount(), 45);
    }
    // Returns the states in the order first, previous, next, last, the same order as the lists
    // they are compared with.
    QList<bool> PagingEnabled() const
    {
        return {Paging("FirstPage")->isEnabled(), Paging("PrevPage")->isEnabled(),
                Paging("NextPage")->isEnabled(), Paging("LastPage")->isEnabled()};
    }

    std::unique_ptr<MessageProbe> m_probe;
    std::unique_ptr<VehicleRecordAlarm> m_alarm;
    std::unique_ptr<VehicleRecordPassing> m_passing;
};

// Opens the fixture once, before any test runs.
void TstVehicleRecordPages::initTestCase()
{
    VehicleFixture::Open();
}

void TstVehicleRecordPages::init()
{
    // The service clock is pinned before the pages are built, because their default start and end
    // times come from it.
    SvcTest::SetCurTime(N_TIME_T(VehicleFixture::Now().toSecsSinceEpoch()));
    QCOMPARE(TestSupport::LogIn(), 0);
    m_probe = std::make_unique<MessageProbe>();
    m_alarm = std::make_unique<VehicleRecordAlarm>();
    m_passing = std::make_unique<VehicleRecordPassing>();
    // Clearing the calls last keeps anything the constructors fetched out of each test's counts.
    SvcTest::ClearCalls();
}

// The pages are destroyed before the probe that records their messages. Faults armed but never
// consumed are cleared so they cannot fire in the next test.
void TstVehicleRecordPages::cleanup()
{
    m_alarm.reset();
    m_passing.reset();
    m_probe.reset();
    SvcTest::ClearFaults();
}

void TstVehicleRecordPages::conditionWithEverythingAll()
{
    // The default range is today from 00:00:00 to 23:59:59, by the pinned fixture time.
    const QDateTime start(VehicleFixture::Now().date(), QTime(0, 0));
    const QDateTime end(VehicleFixture::Now().date(), QTime(23, 59, 59));
    CAlarmQueryCond cond;
    m_passing->BuildQueryCond(cond);
    // The items are compared in list order, so the order of the conditions is part of what is
    // checked.
    QVERIFY(cond.items == (Items{{1, 3, secs(start)}, {1, 4, secs(end)}, {1, 7, ""}}));
    QCOMPARE(cond.count, 20);
    QCOMPARE(cond.offset, 0);
    // The alarm page sends its cause "ALL" as 5.
    m_alarm->BuildQueryCond(cond);
    // The cause item goes between the two times and the empty trailing item.
    QVERIFY(cond.items
            == (Items{{1, 3, secs(start)}, {1, 4, secs(end)}, {19, 0, "5"}, {1, 7, ""}}));
}

void TstVehicleRecordPages::conditionWithFilters()
{
    QWidget* page = m_passing.get();
    auto* colour = Child<QComboBox>(page, "oPlateCorBox");
    // findData picks the colour entry whose item data is 3, not the entry at index 3.
    colour->setCurrentIndex(colour->findData(3));
    Child<QComboBox>(page, "perPageNumberCombo")->setCurrentIndex(2);
    CAlarmQueryCond cond;
    m_passing->BuildQueryCond(cond);
    // The colour filter adds one item, third in the list after start and end. Page size index 2
    // asks for 50 rows.
    QCOMPARE(int(cond.items.size()), 4);
    QVERIFY(*std::next(cond.items.begin(), 2) == (CAlarmQueryCondItem{17, 0, "3"}));
    QCOMPARE(cond.count, 50);
    // A plate's characters alone, with a province, and the province alone.
    auto* plate = Child<QLineEdit>(page, "oPlatelineEdit");
    // Index 0 of the province box is "All", so no province is prefixed until index 1 is chosen.
    auto* province = Child<QComboBox>(page, "oplateBox");
    QCOMPARE(province->itemText(0), QStringLiteral("All"));
    QCOMPARE(province->itemText(1), QStringLiteral("京"));
    plate->setText(QStringLiteral("AB12"));
    m_passing->BuildQueryCond(cond);
    QVERIFY(*std::next(cond.items.begin(), 2) == (CAlarmQueryCondItem{15, 5, "AB12"}));
    province->setCurrentIndex(1);
    m_passing->BuildQueryCond(cond);
    QVERIFY(*std::next(cond.items.begin(), 2) == (CAlarmQueryCondItem{15, 5, "京AB12"}));
    plate->clear();
    m_passing->BuildQueryCond(cond);
    QVERIFY(*std::next(cond.items.begin(), 2) == (CAlarmQueryCondItem{15, 5, "京"}));
    // The plate field takes a capital first, then capitals and digits, seven at most.
    for (const char* refused : {"ab12", "1AB", "AB123456"}) {
        plate->clear();
        QTest::keyClicks(plate, QLatin1String(refused));
        QVERIFY2(plate->text() != QLatin1String(refused), refused);
    }
    auto* cause = Child<QComboBox>(m_alarm.get(), "oConReasonBox");
    // Choosing cause data 2 replaces the "5" sent for "ALL".
    cause->setCurrentIndex(cause->findData(2));
    m_alarm->BuildQueryCond(cond);
    QVERIFY(*std::next(cond.items.begin(), 2) == (CAlarmQueryCondItem{19, 0, "2"}));
}

void TstVehicleRecordPages::timeBefore1970()
{
    auto* start = Child<QDateTimeEdit>(m_passing.get(), "oStartTimeEdit");
    // The minimum is lowered first; otherwise the editor would clamp the 1969 date.
    start->setMinimumDateTime(QDateTime(QDate(1960, 1, 1), QTime(0, 0)));
    start->setDateTime(QDateTime(QDate(1969, 12, 31), QTime(0, 0)));
    CAlarmQueryCond cond;
    m_passing->BuildQueryCond(cond);
    // A start before 1970 gives a negative second count. The page is expected to send it as
    // "4294967295" rather than as a signed value.
    QCOMPARE(cond.items.front().value, std::string("4294967295"));
}

void TstVehicleRecordPages::paging()
{
    SearchAll();
    // 45 records at 20 per page gives three pages. Page 1 covers rows 1 to 20, so only next and
    // last are enabled.
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/3"));
    QCOMPARE(Text("labelTotal"), QStringLiteral("1 - 20 Total 45"));
    QCOMPARE(PagingEnabled(), (QList<bool>{false, false, true, true}));
    Paging("LastPage")->click();
    QCOMPARE(Text("labelTotal"), QStringLiteral("41 - 45 Total 45"));
    QCOMPARE(PagingEnabled(), (QList<bool>{true, true, false, false}));
    // Records holds only the rows on screen, 5 on the last page.
    QCOMPARE(int(m_alarm->Records().size()), 5);
    // Next on the last page asks for nothing; home and last always fetch.
    SvcTest::ClearCalls();
    m_alarm->on_nextBtn_clicked();
    QCOMPARE(SvcTest::CountCalls("VehicleRecordGetElement"), 0);
    m_alarm->on_lastBtn_clicked();
    QCOMPARE(SvcTest::CountCalls("VehicleRecordGetElement"), 1);
    // Going back from page 3 shows rows 21 to 40, and Records is replaced with that page.
    Paging("PrevPage")->click();
    QCOMPARE(Text("labelTotal"), QStringLiteral("21 - 40 Total 45"));
    QCOMPARE(m_alarm->Records().front().recordId, 39u);
}

void TstVehicleRecordPages::pageSizeAndTypedPages()
{
    SearchAll();
    auto* pageEdit = Child<QLineEdit>(m_alarm.get(), "pageEdit");
    pageEdit->setText(QStringLiteral("3"));
    // Typing 3 jumps straight to the last page.
    m_alarm->setCurrentPage();
    QCOMPARE(Text("labelTotal"), QStringLiteral("41 - 45 Total 45"));
    Child<QComboBox>(m_alarm.get(), "perPageNumberCombo")->setCurrentIndex(2);
    // At 50 per page all 45 rows fit on one page.
    QCOMPARE(Text("labelTotal"), QStringLiteral("1 - 45 Total 45"));
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/1"));
    Child<QComboBox>(m_alarm.get(), "perPageNumberCombo")->setCurrentIndex(0);
    const struct
    {
        const char* typed;
        const char* shown;
        int fetches;
    } cases[] = {{"0", "1", 0}, {"-4", "1", 0}, {"99", "3", 1}, {"3", "3", 0}, {"2", "2", 1}};
    for (const auto& c : cases) {
        SvcTest::ClearCalls();
        pageEdit->setText(QLatin1String(c.typed));
        m_alarm->setCurrentPage();
        QCOMPARE(pageEdit->text(), QLatin1String(c.shown));
        QCOMPARE(SvcTest::CountCalls("VehicleRecordGetElement"), c.fetches);
    }
}

void TstVehicleRecordPages::emptyResult()
{
    VehicleFixture::CoverAll(m_alarm.get());
    Child<QLineEdit>(m_alarm.get(), "oNameEdit")->setText(QStringLiteral("nowhere"));
    m_alarm->on_queryBtn_clicked();
    // With no rows, the label drops the range part, the page count stays at one, and every paging
    // button is disabled.
    QCOMPARE(Text("labelTotal"), QStringLiteral("Total 0"));
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/1"));
    QCOMPARE(PagingEnabled(), (QList<bool>{false, false, false, false}));
    QCOMPARE(Child<QTableWidget>(m_alarm.get(), "tableWidget")->rowCount(), 0);
}

void TstVehicleRecordPages::failedFetchKeepsThePage()
{
    SearchAll();
    m_probe->Take();
    SvcTest::FailNext("VehicleRecordGetElement", 8);
    Paging("NextPage")->click();
    // The message is "0: " followed by the service's text for the failed call's code.
    QCOMPARE(m_probe->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(8)});
    QCOMPARE(Text("labelTotal"), QStringLiteral("1 - 20 Total 45"));
    // The field already shows 2, but the label, CurrentPage and Records still hold page 1.
    QCOMPARE(Child<QLineEdit>(m_alarm.get(), "pageEdit")->text(), QStringLiteral("2"));
    QCOMPARE(m_alarm->CurrentPage(), 1);
    QCOMPARE(m_alarm->Records().front().recordId, 79u);
    // A failed count keeps the page too, its field back on 1.
    SvcTest::FailNext("VehicleRecordQueryElement", 2023);
    m_alarm->on_queryBtn_clicked();
    QCOMPARE(m_probe->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(2023)});
    // The table keeps the previous 20 rows even though the count failed.
    QCOMPARE(Child<QTableWidget>(m_alarm.get(), "tableWidget")->rowCount(), 20);
    QCOMPARE(Child<QLineEdit>(m_alarm.get(), "pageEdit")->text(), QStringLiteral("1"));
}

void TstVehicleRecordPages::startEqualToEndCallsNothing()
{
    auto* start = Child<QDateTimeEdit>(m_passing.get(), "oStartTimeEdit");
    auto* end = Child<QDateTimeEdit>(m_passing.get(), "oEndTimeEdit");
    // Start and end are equal, which the page rejects before any count call.
    start->setDateTime(end->dateTime());
    m_passing->on_queryBtn_clicked();
    QCOMPARE(m_probe->TakeTyped(),
             QStringList{"0: The start time should be earlier than the end time."});
    QCOMPARE(SvcTest::CountCalls("VehicleRecordQueryElement"), 0);
}

void TstVehicleRecordPages::quickRanges()
{
    QWidget* page = m_passing.get();
    auto* start = Child<QDateTimeEdit>(page, "oStartTimeEdit");
    auto* end = Child<QDateTimeEdit>(page, "oEndTimeEdit");
    start->setTime(QTime(8, 30));
    end->setTime(QTime(9, 0));
    // The three quick-range buttons share one object name and are indexed in the order
    // findChildren returns them.
    const auto buttons = page->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1"));
    QCOMPARE(buttons.size(), 3);
    const struct
    {
        int button;
        QDate from;
    } cases[] = {{1, QDate(2024, 3, 4)}, {2, QDate(2024, 2, 10)}, {0, QDate(2024, 3, 10)}};
    for (const auto& c : cases) {
        QTest::mouseClick(buttons.at(c.button), Qt::LeftButton);
        // The start keeps the 08:30 set above, while the end is moved to 23:59:59 regardless of
        // the 09:00 it held.
        QCOMPARE(start->dateTime(), QDateTime(c.from, QTime(8, 30)));
        QCOMPARE(end->dateTime(), QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59)));
        // Exactly one button is checked at a time, the one last clicked.
        for (int b = 0; b < 3; ++b)
            QCOMPARE(buttons.at(b)->isChecked(), b == c.button);
    }
    // From the keyboard only the marks change.
    start->setDate(QDate(2024, 1, 1));
    buttons.at(1)->click();
    // The click leaves the hand-set date in place.
    QCOMPARE(start->date(), QDate(2024, 1, 1));
    QVERIFY(buttons.at(1)->isChecked());
}

void TstVehicleRecordPages::tableRows()
{
    VehicleFixture::CoverAll(m_passing.get());
    m_passing->on_queryBtn_clicked();
    auto* table = Child<QTableWidget>(m_passing.get(), "tableWidget");
    // Column 1 keeps the record's id, here 100, in its UserRole data.
    QCOMPARE(table->columnCount(), 9);
    QCOMPARE(table->rowCount(), 20);
    QCOMPARE(table->item(0, 1)->data(Qt::UserRole).toUInt(), 100u);
    // Withheld and spoiled plate pictures both show the built-in picture.
    QVERIFY(!table->item(0, 0)->icon().isNull());
    QVERIFY(!table->item(1, 0)->icon().isNull());
    // Large speeds are shown without grouping, with the unit text appended directly.
    QCOMPARE(table->item(3, 8)->text(), QStringLiteral("3000000000km/h"));
    // Unit 2 has no text: the bare number.
    const CVehicleRecordLogInfo& unitless = *std::next(m_passing->Records().begin(), 4);
    QCOMPARE(unitless.speedUnit, 2);
    QCOMPARE(table->item(4, 8)->text(), QString::number(unitless.speed));
    // The location cell joins its two names with "-".
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("Gate, North 北门-Camera 2"));
    // A click on any cell opens the row's record in the panel.
    m_passing->OnCellClicked(3, 5);
    // The click loads the row's large picture into the stored record.
    QVERIFY(!std::next(m_passing->Records().begin(), 3)->bigPic.isEmpty());
}

} // namespace vehicle_tst_vehicle_record_pages

// The moc output included below is needed because this source file declares a Q_OBJECT class.
OMNILO_TEST_MAIN(vehicle_tst_vehicle_record_pages::TstVehicleRecordPages)
#include "tst_vehicle_record_pages.moc"
