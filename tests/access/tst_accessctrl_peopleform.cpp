// The personnel management tab: ticks and the current person, the buttons, the filter and
// reloads, the events of other clients, and the card table.
#include "access/accessctrl_card_dlg.h"
#include "access/accessctrl_peopleform.h"
#include "access/accessctrl_person_dlg.h"
#include "access/acs_person_model_ex.h"
#include "access/acs_person_view_ex.h"
#include "access_fixture.h"
#include "common/txt_err_code.h"
#include "dialog_driver.h"
#include "event_helpers.h"
#include "question_helpers.h"
#include "test_main.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QSignalSpy>
#include <QtTest>

namespace access_tst_accessctrl_peopleform {

using namespace AccessFixture;

namespace {

// Fixture persons; the comments give the cards and companies the tests rely on, e.g. the filter
// "acme" keeps Anna and Zed.
const long long kAnna = 1; // cards C-001, C-002; company Acme
const long long kWang = 2; // card C-003
const long long kZed = 3;  // no card; company Acme

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

QString errText(int rc)
{
    return TxtErrCode::GetInstance()->GetErrText(rc);
}

// Tick ids come back in no fixed order; sorting makes list comparisons reliable.
QList<qint64> sorted(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// init registers COMMON_ID, creates the message probe and shows a fresh form, then drops the
// load's messages and calls so each test starts with empty records.
class TstAccessCtrlPeopleForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tableShowsPersons();
    void pressOnNameTicksAloneAndShowsCards();
    void pressOnBoxTogglesTickKeepsCards();
    void pressBelowRowsClearsOnlyCurrentIndex();
    void keyboardMovesCurrentWithoutCards();
    void headerTicksAllThenNone();
    void headerUnderFilterTicksVisibleRows();
    void editNeedsExactlyOneTick();
    void deleteAsksAndSummarises();
    void assignNeedsCurrentPerson();
    void filterUnticksHiddenPersons();
    void reloadAfterAddKeepsTicksKeywordAndScroll();
    void failedLoads();
    void addedByAnotherClientAppearsOnce();
    void modifiedByAnotherClient();
    void deletedByAnotherClient();
    void cardEventsAndOtherTypes();
    void cardTableAndDeletion();
    void cardRowThatCannotBeFound();
    void withoutRightOrLogin();
    void resetData();

private:
    AcsPersonViewEx* View() { return m_form->PersonView(); }
    AcsPersonModelEx* Model() { return m_form->PersonModel(); }
    QTableWidget* Cards() { return m_form->CardTable(); }
    // Scans column 1's UserRole for the person id; returns -1 when the person has no row, e.g.
    // after a deletion.
    int RowOf(qint64 id)
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->index(row, 1).data(Qt::UserRole).toLongLong() == id)
                return row;
        }
        return -1;
    }
    // The visual rect of a person's cell, used so presses land on real row geometry.
    QRect Cell(qint64 id, int column) { return View()->visualRect(Model()->index(RowOf(id), column)); }
    // Asks the view's style where it draws the check indicator in column 0, so the click hits the
    // box itself rather than the rest of the cell.
    void PressBox(qint64 id)
    {
        QStyleOptionViewItem option;
        option.initFrom(View()->viewport());
        option.rect = Cell(id, 0);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = View()->style()->subElementRect(
            QStyle::SE_ItemViewItemCheckIndicator, &option, View());
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, box.center());
    }
    void Press(qint64 id, int column)
    {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, Cell(id, column).center());
    }
    // The model's ticked ids, sorted.
    QList<qint64> Ticks() { return sorted(Model()->Ticks().Ids()); }
    // Column 1 of the card table holds the card number, one row per card.
    QStringList CardNumbers()
    {
        QStringList numbers;
        for (int row = 0; row < Cards()->rowCount(); ++row)
            numbers << Cards()->item(row, 1)->text();
        return numbers;
    }
    // Rebuilds the site, logs in and replaces the form, then waits until the window is exposed so
    // that mouse clicks hit laid-out rows.
    void ShowFixture(SvcTest::Site site = SvcTest::Site::Fixture)
    {
        TestSupport::FreshSite(site);
        QCOMPARE(TestSupport::LogIn(), 0);
        delete m_form;
        m_form = new AccessCtrlPersonForm;
        m_form->resize(1000, 500);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }
    // Clicks 5 pixels into the section, inside the header's viewport.
    void PressHeader(int section)
    {
        QHeaderView* header = View()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, 5));
    }
    // Reads the stored person, changes its remarks and saves it through the service manager, then
    // delivers the queued events so the form reacts as to another client.
    void AnotherClientModifies(long long id, const char* remarks)
    {
        CAcsPerson p;
        p.id = id;
        QCOMPARE(svc()->ACSPersonCtrl(ACS_PERSON_QUERY, p), 0);
        p.remarks = remarks;
        QCOMPARE(svc()->ACSPersonCtrl(ACS_PERSON_MODIFY, p), 0);
        EventHelpers::Deliver();
    }

    AccessCtrlPersonForm* m_form = nullptr;
    MessageProbe* m_messages = nullptr;
};

void TstAccessCtrlPeopleForm::init()
{
    // Registration lets QSignalSpy store the COMMON_ID argument of SelectPersonSignal.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    m_messages = new MessageProbe;
    ShowFixture();
    m_messages->Take();
    SvcTest::ClearCalls();
}

void TstAccessCtrlPeopleForm::cleanup()
{
    delete m_form;
    m_form = nullptr;
    delete m_messages;
}

// Rows are sorted by name, so Anna is row 0; row 5 lies past the three rows and yields an empty
// QVariant. At first no person is current and the card table is empty.
void TstAccessCtrlPeopleForm::tableShowsPersons()
{
    QCOMPARE(Model()->rowCount(), 3);
    QCOMPARE(Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("√"));
    QCOMPARE(Model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Phone Number"));
    // By name.
    QCOMPARE(RowOf(kAnna), 0);
    const QModelIndex anna = Model()->index(RowOf(kAnna), 2);
    QCOMPARE(anna.data().toString(), QStringLiteral("Female"));
    QCOMPARE(Model()->index(RowOf(kWang), 1).data().toString(), QStringLiteral("王强"));
    QCOMPARE(Model()->index(RowOf(kWang), 2).data().toString(), QStringLiteral("Male"));
    QCOMPARE(Model()->index(RowOf(kAnna), 7).data().toString(), QStringLiteral("Day shift"));
    QCOMPARE(Model()->index(5, 1).data(), QVariant());
    QCOMPARE(View()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(m_form->findChild<QFrame*>(QStringLiteral("PanelFrame5"))->minimumWidth(), 370);
    QVERIFY(m_form->findChild<QFrame*>(QStringLiteral("FramePeopleform1")));
    QCOMPARE(View()->CurrentPerson(), COMMON_ID(-1));
    QCOMPARE(Cards()->rowCount(), 0);
}

// Pressing a name drops Zed's tick, ticks only Anna, emits one choice, makes her current and loads
// her two cards numbered from 1.
void TstAccessCtrlPeopleForm::pressOnNameTicksAloneAndShowsCards()
{
    Model()->setData(Model()->index(RowOf(kZed), 0), Qt::Checked, Qt::CheckStateRole);
    QSignalSpy chosen(View(), &AcsPersonViewEx::SelectPersonSignal);
    Press(kAnna, 1);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toLongLong(), kAnna);
    QCOMPARE(Ticks(), QList<qint64>{kAnna});
    QCOMPARE(View()->CurrentPerson(), kAnna);
    QCOMPARE(CardNumbers(), (QStringList{"C-001", "C-002"}));
    QCOMPARE(Cards()->item(1, 0)->text(), QStringLiteral("2"));
}

// Pressing Wang's box adds his tick and makes him current without a choice signal, so Anna's cards
// stay shown; a second box press removes only his tick.
void TstAccessCtrlPeopleForm::pressOnBoxTogglesTickKeepsCards()
{
    Press(kAnna, 3);
    QSignalSpy chosen(View(), &AcsPersonViewEx::SelectPersonSignal);
    PressBox(kWang);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(Ticks(), (QList<qint64>{kAnna, kWang}));
    QCOMPARE(View()->CurrentPerson(), kWang);
    QCOMPARE(CardNumbers(), (QStringList{"C-001", "C-002"}));
    PressBox(kWang);
    QCOMPARE(Ticks(), QList<qint64>{kAnna});
}

// A press below the last row clears the current index but keeps the selected row, the current
// person and the tick.
void TstAccessCtrlPeopleForm::pressBelowRowsClearsOnlyCurrentIndex()
{
    Press(kZed, 1);
    QVERIFY(View()->currentIndex().isValid());
    QSignalSpy chosen(View(), &AcsPersonViewEx::SelectPersonSignal);
    const QRect last = Cell(kZed, 1);
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                      QPoint(last.center().x(), View()->viewport()->height() - 5));
    QCOMPARE(chosen.count(), 0);
    QVERIFY(!View()->currentIndex().isValid());
    QCOMPARE(View()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(View()->CurrentPerson(), kZed);
    QCOMPARE(Ticks(), QList<qint64>{kZed});
}

// The arrow key moves the current person but issues no card query, so the card table still shows
// Anna's cards.
void TstAccessCtrlPeopleForm::keyboardMovesCurrentWithoutCards()
{
    Press(kAnna, 1);
    SvcTest::ClearCalls();
    QTest::keyClick(View(), Qt::Key_Down);
    QCOMPARE(View()->CurrentPerson(), Model()->index(RowOf(kAnna) + 1, 1).data(Qt::UserRole).toLongLong());
    QCOMPARE(CardNumbers(), (QStringList{"C-001", "C-002"}));
    QVERIFY(CallsOf("GetACSPersonCardList").isEmpty());
}

// The header ticks everyone while the current person and cards stay; a second press unticks all
// and the rows keep their name order.
void TstAccessCtrlPeopleForm::headerTicksAllThenNone()
{
    Press(kAnna, 1);
    PressHeader(0);
    QCOMPARE(Ticks(), (QList<qint64>{kAnna, kWang, kZed}));
    QCOMPARE(View()->CurrentPerson(), kAnna);
    QCOMPARE(Cards()->rowCount(), 2);
    PressHeader(0);
    QCOMPARE(Ticks(), QList<qint64>());
    // The rows stay in name order.
    QCOMPARE(RowOf(kAnna), 0);
}

// Under the "acme" filter both header presses end with only Anna and Zed ticked, the rows the
// filter leaves visible.
void TstAccessCtrlPeopleForm::headerUnderFilterTicksVisibleRows()
{
    m_form->onFilter(QStringLiteral("acme"));
    for (int press = 0; press < 2; ++press) {
        PressHeader(0);
        QCOMPARE(Ticks(), (QList<qint64>{kAnna, kZed}));
    }
}

// Two ticks or none give the prompt without any service call; with exactly one tick the dialog
// edits the ticked person, Zed, not the current one, Anna, and afterwards the current person and
// cards are cleared.
void TstAccessCtrlPeopleForm::editNeedsExactlyOneTick()
{
    Model()->Ticks().Tick(kAnna);
    Model()->Ticks().Tick(kZed);
    m_form->on_btnModify_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select one item.")});
    Model()->Ticks().Clear();
    m_form->on_btnModify_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select one item.")});
    QVERIFY(CallsOf("ACSPersonCtrl").isEmpty());

    Press(kAnna, 1);
    Model()->setData(Model()->index(RowOf(kAnna), 0), Qt::Unchecked, Qt::CheckStateRole);
    Model()->setData(Model()->index(RowOf(kZed), 0), Qt::Checked, Qt::CheckStateRole);
    QString shown;
    DialogDriver::OnNext<AccessCtrlPersonDlg>([&shown](AccessCtrlPersonDlg* d) {
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("lineEditPersonName"));
        shown = name->text();
        name->setText(QStringLiteral("Zed Two"));
        d->on_btnOk_clicked();
    });
    m_form->on_btnModify_clicked();
    QCOMPARE(shown, QStringLiteral("Zed"));
    QCOMPARE(Model()->index(RowOf(kZed), 1).data().toString(), QStringLiteral("Zed Two"));
    QCOMPARE(View()->CurrentPerson(), COMMON_ID(-1));
    QCOMPARE(Cards()->rowCount(), 0);
}

// No ticks gives the prompt; declining the question sends nothing and keeps the ticks; accepting
// sends ids "3 1", in the order ticked here, and with Zed failing the summary reads 1 succeeded, 1
// failed.
void TstAccessCtrlPeopleForm::deleteAsksAndSummarises()
{
    m_form->on_btnDelete_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select at least one item.")});

    Model()->Ticks().Tick(kAnna);
    Model()->Ticks().Tick(kZed);
    QuestionHelpers::AnswerQuestion(false);
    m_form->on_btnDelete_clicked();
    QVERIFY(CallsOf("BatchDeleteACSPerson").isEmpty());
    QCOMPARE(Ticks(), (QList<qint64>{kAnna, kZed}));

    SvcTest::FailItem("BatchDeleteACSPerson", kZed, SVC_ERR_DB_OPERATE);
    Press(kWang, 1);
    Model()->Ticks().Clear();
    Model()->Ticks().Tick(kZed);
    Model()->Ticks().Tick(kAnna);
    QuestionHelpers::AnswerQuestion(true);
    m_form->on_btnDelete_clicked();
    QCOMPARE(CallsOf("BatchDeleteACSPerson"), QStringList{QStringLiteral("3 1")});
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Result: 1 succeeded, 1 failed.")});
    // After the batch all ticks, the current person and the cards are cleared, and only the
    // deleted Anna's row is gone.
    QCOMPARE(Ticks(), QList<qint64>());
    QCOMPARE(Model()->rowCount(), 2);
    QCOMPARE(RowOf(kAnna), -1);
    QCOMPARE(View()->CurrentPerson(), COMMON_ID(-1));
    QCOMPARE(Cards()->rowCount(), 0);
}

// Without a current person the prompt appears; id 99 does not exist, so the not-found text shows
// and no dialog opens even though one is awaited five times; with Zed current the dialog shows his
// name and card Z-1 fills the table.
void TstAccessCtrlPeopleForm::assignNeedsCurrentPerson()
{
    m_form->on_btnBind_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please select one item.")});

    int opened = 0;
    View()->SetCurrentPerson(99);
    DialogDriver::OnNext<AccessCtrlCardDlg>([&opened](AccessCtrlCardDlg* d) {
        ++opened;
        d->on_btnCancel_clicked();
    }, 5);
    m_form->on_btnBind_clicked();
    QCOMPARE(m_messages->Take(), QStringList{errText(SVC_ERR_NOT_FOUND)});

    Press(kZed, 1);
    QString name;
    DialogDriver::OnNext<AccessCtrlCardDlg>([&name](AccessCtrlCardDlg* d) {
        name = d->findChild<QLabel*>(QStringLiteral("lblName"))->text();
        d->findChild<QLineEdit*>(QStringLiteral("lineEditCardNo"))->setText(QStringLiteral("Z-1"));
        d->on_btnOk_clicked();
    });
    m_form->on_btnBind_clicked();
    QCOMPARE(name, QStringLiteral("Zed"));
    QCOMPARE(CardNumbers(), QStringList{QStringLiteral("Z-1")});
    QCOMPARE(opened, 0);
}

// The filter matches case-insensitively here: "ACME" hides Wang and drops his tick and clears
// selection, current person and cards; clearing the filter shows everyone without restoring the
// lost tick.
void TstAccessCtrlPeopleForm::filterUnticksHiddenPersons()
{
    Press(kAnna, 1);
    Model()->Ticks().Tick(kWang);
    Model()->Ticks().Tick(kZed);
    m_form->onFilter(QStringLiteral("ACME"));
    QVERIFY(View()->isRowHidden(RowOf(kWang)));
    QCOMPARE(Ticks(), (QList<qint64>{kAnna, kZed}));
    QVERIFY(View()->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(View()->CurrentPerson(), COMMON_ID(-1));
    QCOMPARE(Cards()->rowCount(), 0);

    m_form->onFilter(QString());
    for (qint64 id : {kAnna, kWang, kZed})
        QVERIFY(!View()->isRowHidden(RowOf(id)));
    QCOMPARE(Ticks(), (QList<qint64>{kAnna, kZed}));
}

// The demo site has 25 persons and "o" hides id 2. After adding Zoe the list reloads with 26 rows;
// the tick on id 4242 is dropped since no row has it, while the first tick, the scroll value 2 and
// the filter survive, and Zoe stays visible because her name holds an "o".
void TstAccessCtrlPeopleForm::reloadAfterAddKeepsTicksKeywordAndScroll()
{
    ShowFixture(SvcTest::Site::Demo);
    m_form->resize(1000, 220);
    QCOMPARE(Model()->rowCount(), 25);
    m_form->onFilter(QStringLiteral("o"));
    QVERIFY(View()->isRowHidden(RowOf(2))); // 张伟 has no "o"
    QScrollBar* scroll = View()->verticalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 2);
    scroll->setValue(2);
    const qint64 first = Model()->index(0, 1).data(Qt::UserRole).toLongLong();
    Model()->Ticks().Tick(first);
    Model()->Ticks().Tick(4242); // gone meanwhile
    qint64 added = -1;
    DialogDriver::OnNext<AccessCtrlPersonDlg>([&added](AccessCtrlPersonDlg* d) {
        d->findChild<QLineEdit*>(QStringLiteral("lineEditPersonName"))->setText(QStringLiteral("Zoe"));
        d->on_btnOk_clicked();
        added = d->Person().id;
    });
    m_form->on_btnAdd_clicked();
    QCOMPARE(Model()->rowCount(), 26);
    QCOMPARE(Model()->Ticks().Ids(), QList<qint64>{first});
    QCOMPARE(scroll->value(), 2);
    QVERIFY(!View()->isRowHidden(RowOf(added)));
    QVERIFY(View()->isRowHidden(RowOf(2)));
}

// A failed reload reports the error but keeps the three rows and the stored persons.
void TstAccessCtrlPeopleForm::failedLoads()
{
    Model()->Ticks().Tick(kWang);
    SvcTest::FailNext("GetACSPersonlist", SVC_ERR_DB_OPERATE);
    m_form->RefreshPersonList();
    QCOMPARE(m_messages->Take(), QStringList{errText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(Model()->rowCount(), 3);
    QCOMPARE(m_form->Persons().size(), size_t(3));

    // On showing, a failure empties the table.
    m_form->hide();
    SvcTest::FailNext("GetACSPersonlist", SVC_ERR_DB_OPERATE);
    m_form->show();
    QCOMPARE(m_messages->Take(), QStringList{errText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(Model()->rowCount(), 0);
    QCOMPARE(Ticks(), QList<qint64>{kWang});
}

// A second added event for the same id does not add a row again: the count stays at four and the
// row keeps the name Yan.
void TstAccessCtrlPeopleForm::addedByAnotherClientAppearsOnce()
{
    CAcsPerson p;
    p.name = "Yan";
    QCOMPARE(svc()->ACSPersonCtrl(ACS_PERSON_ADD, p), 0);
    EventHelpers::Deliver();
    QCOMPARE(Model()->rowCount(), 4);
    CEventBean again;
    again.eventType = EVT_ACS_PERSON_CHANGED;
    again.lParam2 = WALL_OP_ADDED;
    again.items.push_back(CEventValueItem{p.id, 0, 0});
    SvcTest::InjectEvent(EVT_GROUP_ACCESS, again);
    EventHelpers::Deliver();
    QCOMPARE(Model()->rowCount(), 4);
    QCOMPARE(Model()->index(RowOf(p.id), 1).data().toString(), QStringLiteral("Yan"));
}

// An event whose record equals the stored one keeps the current person and cards; a real change
// elsewhere updates column 7 and clears the current person and cards.
void TstAccessCtrlPeopleForm::modifiedByAnotherClient()
{
    Press(kAnna, 1);
    // An equal record changes nothing: the current person and its cards stay.
    CEventBean same;
    same.eventType = EVT_ACS_PERSON_CHANGED;
    same.lParam2 = WALL_OP_MODIFIED;
    same.items.push_back(CEventValueItem{kAnna, 0, 0});
    SvcTest::InjectEvent(EVT_GROUP_ACCESS, same);
    EventHelpers::Deliver();
    QCOMPARE(View()->CurrentPerson(), kAnna);
    QCOMPARE(Cards()->rowCount(), 2);

    AnotherClientModifies(kZed, "Moved");
    QCOMPARE(Model()->index(RowOf(kZed), 7).data().toString(), QStringLiteral("Moved"));
    QCOMPARE(Model()->rowCount(), 3);
    QCOMPARE(View()->CurrentPerson(), COMMON_ID(-1));
    QCOMPARE(Cards()->rowCount(), 0);
}

// Deleting Anna and Wang elsewhere removes their rows and drops Anna's tick; Zed's tick stays.
void TstAccessCtrlPeopleForm::deletedByAnotherClient()
{
    Model()->Ticks().Tick(kAnna);
    Model()->Ticks().Tick(kZed);
    std::list<CBatchTaskResult> items(2);
    items.front().m_llId = kAnna;
    items.back().m_llId = kWang;
    QCOMPARE(svc()->BatchDeleteACSPerson(items), 0);
    EventHelpers::Deliver();
    QCOMPARE(Model()->rowCount(), 1);
    QCOMPARE(RowOf(kAnna), -1);
    QCOMPARE(RowOf(kWang), -1);
    QCOMPARE(Ticks(), QList<qint64>{kZed});
}

// C-100 given to Wang cannot also go to Anna, failing with SVC_ERR_NAME_IN_USE, so card numbers
// are unique across persons; after delivery Anna's cards reload with C-101, seen as two card-list
// calls.
void TstAccessCtrlPeopleForm::cardEventsAndOtherTypes()
{
    Press(kAnna, 1);
    CAcsPersonCard card;
    card.cardNumber = "C-100";
    QCOMPARE(svc()->AddACSPersonCardInfo(kWang, card), 0); // any person's cards
    QCOMPARE(svc()->AddACSPersonCardInfo(kAnna, card), int(SVC_ERR_NAME_IN_USE));
    card.cardNumber = "C-101";
    QCOMPARE(svc()->AddACSPersonCardInfo(kAnna, card), 0);
    SvcTest::ClearCalls();
    EventHelpers::Deliver();
    QCOMPARE(CardNumbers(), (QStringList{"C-001", "C-002", "C-101"}));
    QCOMPARE(CallsOf("GetACSPersonCardList").size(), 2);

    SvcTest::ClearCalls();
    // Event types 76 and 79, and a person event without items, change no row or card and make no
    // service call.
    for (int type : {76, 79}) {
        CEventBean other;
        other.eventType = type;
        other.lParam2 = WALL_OP_DELETED;
        other.items.push_back(CEventValueItem{kAnna, 0, 0});
        SvcTest::InjectEvent(EVT_GROUP_ACCESS, other);
    }
    CEventBean empty;
    empty.eventType = EVT_ACS_PERSON_CHANGED;
    empty.lParam2 = WALL_OP_DELETED;
    SvcTest::InjectEvent(EVT_GROUP_ACCESS, empty);
    EventHelpers::Deliver();
    QCOMPARE(RowOf(kAnna), 0);
    QCOMPARE(Cards()->rowCount(), 3);
    QVERIFY(SvcTest::Calls().empty());
}

// Cards are numbered from 1 and each row has an icon-only delete button; a failed delete reports
// the error and keeps both cards, while a successful one removes the row silently.
void TstAccessCtrlPeopleForm::cardTableAndDeletion()
{
    Press(kAnna, 1);
    QCOMPARE(Cards()->item(0, 0)->text(), QStringLiteral("1"));
    QWidget* cell = Cards()->cellWidget(1, 2);
    auto* remove = cell->findChild<QPushButton*>(QStringLiteral("IconOperatorBtn_Del"));
    QVERIFY(remove && remove->text().isEmpty());

    SvcTest::FailNext("DeleteACSPersonCardInfo", SVC_ERR_DB_OPERATE);
    remove->click();
    QCOMPARE(m_messages->Take(), QStringList{errText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(CardNumbers(), (QStringList{"C-001", "C-002"}));

    remove = Cards()->cellWidget(1, 2)->findChild<QPushButton*>(QStringLiteral("IconOperatorBtn_Del"));
    remove->click();
    QCOMPARE(CardNumbers(), QStringList{QStringLiteral("C-001")});
    QVERIFY(m_messages->Take().isEmpty());

    // No cards, or a failed card query: an empty table, no message.
    Press(kZed, 1);
    QCOMPARE(Cards()->rowCount(), 0);
    SvcTest::FailNext("GetACSPersonCardList", SVC_ERR_DB_OPERATE);
    Press(kAnna, 1);
    QCOMPARE(Cards()->rowCount(), 0);
    QVERIFY(m_messages->Take().isEmpty());
}

// A button outside the card table resolves to row -1; a card row without its number item logs
// "pItem is null" and sends no delete.
void TstAccessCtrlPeopleForm::cardRowThatCannotBeFound()
{
    Press(kAnna, 1);
    QPushButton stray;
    connect(&stray, &QPushButton::clicked, m_form, &AccessCtrlPersonForm::DeleteCardSlot);
    stray.click();
    QVERIFY(SvcTest::HasLogLine(3, "Invalid row [-1]"));
    delete Cards()->takeItem(0, 1);
    Cards()->cellWidget(0, 2)->findChild<QPushButton*>()->click();
    QVERIFY(SvcTest::HasLogLine(4, "pItem is null"));
    QVERIFY(CallsOf("DeleteACSPersonCardInfo").isEmpty());
}

// Without right 18 showing the form reports no permission and leaves no rows; after logout it
// reports the user offline.
void TstAccessCtrlPeopleForm::withoutRightOrLogin()
{
    m_form->hide();
    SvcTest::SetPermission(18, false);
    m_form->show();
    QCOMPARE(m_messages->Take(), QStringList{errText(SVC_ERR_NO_PERMISSION)});
    QCOMPARE(Model()->rowCount(), 0);
    m_form->hide();
    SvcTest::ClearOverrides();
    svc()->SessionLogout();
    m_form->show();
    QCOMPARE(m_messages->Take(), QStringList{errText(SVC_ERR_USER_OFFLINE)});
}

// ResetData clears ticks, cards and the current person; a visible form reloads its three rows,
// while a hidden one stays empty and makes no list call.
void TstAccessCtrlPeopleForm::resetData()
{
    Press(kAnna, 1);
    m_form->ResetData();
    QCOMPARE(Ticks(), QList<qint64>());
    QCOMPARE(Cards()->rowCount(), 0);
    QCOMPARE(View()->CurrentPerson(), COMMON_ID(-1));
    // A tab already showing loads the list again instead of staying empty.
    QCOMPARE(Model()->rowCount(), 3);
    m_form->hide();
    SvcTest::ClearCalls();
    m_form->ResetData();
    QCOMPARE(Model()->rowCount(), 0);
    QVERIFY(CallsOf("GetACSPersonlist").isEmpty());
}

} // namespace access_tst_accessctrl_peopleform

OMNILO_TEST_MAIN(access_tst_accessctrl_peopleform::TstAccessCtrlPeopleForm)
#include "tst_accessctrl_peopleform.moc"
