// The access control and alarm host pages: their tabs by the user's rights, rebuilt at every
// initialisation without duplicates, the hidden forms kept, and the forms reset.
#include "access/accessctrl_chnform.h"
#include "access/accessctrl_form.h"
#include "access/accessctrl_peopleform.h"
#include "access/accessctrl_rcdform.h"
#include "access/alarmhost_chnform.h"
#include "access/alarmhost_form.h"
#include "access/alarmhost_groupform.h"
#include "access_fixture.h"
#include "test_main.h"

#include <QTabWidget>
#include <QtTest>

namespace access_tst_access_pages {

using namespace AccessFixture;

namespace {

// Reads the titles of the page's tabWidget in index order; the page must have a child of that
// name, as the pointer is used directly.
QStringList TabTitles(QWidget* page)
{
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// "tab" for a form among the tabs, "hidden" for one out of them and hidden, "shown" for a
// form out of the tabs that still shows.
QString Place(QWidget* page, QWidget* form)
{
    // Tab membership is checked first, so a form in the tabs reports "tab" whatever its hidden
    // flag.
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    if (tabs->indexOf(form) >= 0)
        return QStringLiteral("tab");
    return form->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown");
}

// Maps whether a form belongs in the tabs to the expected Place value; a form left out must be
// hidden, never "shown".
QString Expected(bool tab)
{
    return tab ? QStringLiteral("tab") : QStringLiteral("hidden");
}

int CurrentTab(QWidget* page)
{
    return page->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex();
}

// Rights are switched off through the service test control before a page is built, so initPage
// sees the reduced set.
void Deny(const QList<int>& rights)
{
    for (int right : rights)
        SvcTest::SetPermission(right, false);
}

} // namespace

// Each test starts from a fresh site with the admin logged in, then builds the pages directly and
// drives initPage and onPageOpened by hand.
class TstAccessPages : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void builtWithoutTabs();
    void accessTabsByRights_data();
    void accessTabsByRights();
    void accessTabsRebuiltOnOpening();
    void alarmHostTabsByRights_data();
    void alarmHostTabsByRights();
};

void TstAccessPages::init()
{
    TestSupport::FreshSite();
    LogIn();
}

// A page never initialised has page id TAB_PAGE_COUNT, is not in a tab, and has no tabs and
// current index -1, for both page kinds.
void TstAccessPages::builtWithoutTabs()
{
    AccessCtrlForm access;
    AlarmHostForm host;
    for (PageForm* page : {static_cast<PageForm*>(&access), static_cast<PageForm*>(&host)}) {
        QCOMPARE(page->GetPageId(), TAB_PAGE_COUNT);
        QVERIFY(!page->IsInTab());
        QCOMPARE(TabTitles(page), QStringList());
        QCOMPARE(CurrentTab(page), -1);
    }
    QCOMPARE(access.objectName(), QStringLiteral("AccessCtrlForm"));
    QCOMPARE(host.objectName(), QStringLiteral("AlarmHostForm"));
}

// Each row gives the denied rights, the expected tab titles in order, and how often one initPage
// resets the record and personnel forms; a form is reset once exactly when its tab is present,
// e.g. denying 16 and 17 leaves only Personnel Management with one personnel reset.
void TstAccessPages::accessTabsByRights_data()
{
    QTest::addColumn<QList<int>>("denied");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<int>("recordResets");
    QTest::addColumn<int>("personResets");
    QTest::newRow("all three") << QList<int>{}
                               << QStringList{"Manual Control",
                                              "Entry/Exit Records",
                                              "Personnel Management"}
                               << 1 << 1;
    QTest::newRow("personnel only")
        << QList<int>{16, 17} << QStringList{"Personnel Management"} << 0 << 1;
    QTest::newRow("doors only") << QList<int>{16, 18} << QStringList{"Manual Control"} << 0 << 0;
    QTest::newRow("none") << QList<int>{16, 17, 18} << QStringList{} << 0 << 0;
}

// The current tab is 0 whenever any tab exists and -1 when none does.
void TstAccessPages::accessTabsByRights()
{
    QFETCH(QList<int>, denied);
    QFETCH(QStringList, tabs);
    QFETCH(int, recordResets);
    QFETCH(int, personResets);
    Deny(denied);
    AccessCtrlForm page;
    page.initPage();
    QCOMPARE(TabTitles(&page), tabs);
    QCOMPARE(CurrentTab(&page), tabs.isEmpty() ? -1 : 0);
    QCOMPARE(page.RcdForm()->ResetCount(), recordResets);
    QCOMPARE(page.PersonForm()->ResetCount(), personResets);
    QCOMPARE(Place(&page, page.ChnForm()), Expected(tabs.contains(QStringLiteral("Manual Control"))));
    QCOMPARE(Place(&page, page.RcdForm()), Expected(recordResets > 0));
    QCOMPARE(Place(&page, page.PersonForm()), Expected(personResets > 0));

    // A second login of the same user: the same tabs, none doubled.
    page.initPage();
    QCOMPARE(TabTitles(&page), tabs);
}

// Opening the page again resets the record and personnel forms a second time, so each count
// reaches 2, while the three tabs are rebuilt and the door table keeps its four rows.
void TstAccessPages::accessTabsRebuiltOnOpening()
{
    AccessCtrlForm page;
    page.initPage();
    QVERIFY(Choose(page.ChnForm()->Panel(), 51, 4));
    QCOMPARE(page.ChnForm()->Table()->rowCount(), 4);
    page.onPageOpened();
    QCOMPARE(TabTitles(&page).size(), 3);
    QCOMPARE(page.RcdForm()->ResetCount(), 2);
    QCOMPARE(page.PersonForm()->ResetCount(), 2);
    // The door table is left as it was.
    QCOMPARE(page.ChnForm()->Table()->rowCount(), 4);

    // The next user without door control loses the tab; the form lives on.
    SvcTest::SetPermission(17, false);
    // With right 17 denied, initPage drops Manual Control; the door form is hidden but keeps its
    // rows, showing that forms outlive their tabs.
    page.initPage();
    QCOMPARE(TabTitles(&page), (QStringList{"Entry/Exit Records", "Personnel Management"}));
    QCOMPARE(Place(&page, page.ChnForm()), QStringLiteral("hidden"));
    QCOMPARE(page.ChnForm()->Table()->rowCount(), 4);
}

// Denying 14 leaves only Zone and denying 15 leaves only Partition, so right 14 governs Partition
// and 15 governs Zone.
void TstAccessPages::alarmHostTabsByRights_data()
{
    QTest::addColumn<QList<int>>("denied");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("both") << QList<int>{} << QStringList{"Partition", "Zone"};
    QTest::newRow("zones only") << QList<int>{14} << QStringList{"Zone"};
    QTest::newRow("partitions only") << QList<int>{15} << QStringList{"Partition"};
    QTest::newRow("none") << QList<int>{14, 15} << QStringList{};
}

// initPage runs twice before the check, so a tab appended instead of rebuilt would show up as a
// doubled title.
void TstAccessPages::alarmHostTabsByRights()
{
    QFETCH(QList<int>, denied);
    QFETCH(QStringList, tabs);
    Deny(denied);
    AlarmHostForm page;
    page.initPage();
    page.initPage();
    QCOMPARE(TabTitles(&page), tabs);
    QCOMPARE(CurrentTab(&page), tabs.isEmpty() ? -1 : 0);
    QCOMPARE(Place(&page, page.GroupForm()), Expected(tabs.contains(QStringLiteral("Partition"))));
    QCOMPARE(Place(&page, page.ChnForm()), Expected(tabs.contains(QStringLiteral("Zone"))));
}

} // namespace access_tst_access_pages

OMNILO_TEST_MAIN(access_tst_access_pages::TstAccessPages)
#include "tst_access_pages.moc"
