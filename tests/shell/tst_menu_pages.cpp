// The pages of the system menu: entries by the user's rights, made when first opened after a
// login, one page however it moves between windows, saved at logout, deleted with it and made
// anew when the next login reopens them.
#include "frame_helpers.h"
#include "shell/auxiliary_monitor_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame_title.h"
#include "shell/maintabbutton.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_main.h"

#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <iterator>

namespace shell_tst_menu_pages {

namespace {

using FrameHelpers::SpyPage;

// How many pages of each kind the factory has made; reset in init so the counts belong to one
// test.
int g_made[TAB_PAGE_END] = {};

// Installed as the frame's page factory, so every page a frame makes is a SpyPage, which the
// static_cast in Spy depends on.
PageForm* MakeCountedSpy(TAB_PAGE_E page)
{
    ++g_made[page];
    return new SpyPage;
}

// Reads the actions of the menu attached to the frame's "FrameMenu" button, in menu order.
QStringList MenuTexts(Frame* frame)
{
    auto* button = frame->findChild<QPushButton*>(QStringLiteral("FrameMenu"));
    QStringList texts;
    const QList<QAction*> actions = button->menu()->actions();
    for (const QAction* a : actions)
        texts << a->text();
    return texts;
}

// Returns nullptr when no entry has that text; callers trigger the result straight away.
QAction* MenuEntry(Frame* frame, const QString& text)
{
    auto* button = frame->findChild<QPushButton*>(QStringLiteral("FrameMenu"));
    const QList<QAction*> actions = button->menu()->actions();
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The open pages are stored per server address and user; this reads the value kept for admin at
// 127.0.0.1.
QString StoredPages()
{
    QSettings settings(TestSupport::DataDir() + QStringLiteral("config.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("127.0.0.1_admin/LastOpenPage")).toString();
}

// Withdraws each listed right so the next login sees it as missing.
void Deny(std::initializer_list<int> rights)
{
    for (int right : rights)
        SvcTest::SetPermission(right, false);
}

} // namespace

class TstMenuPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entriesFollowRights_data();
    void entriesFollowRights();
    void alarmPlanFollowsAlarmConfiguration_data();
    void alarmPlanFollowsAlarmConfiguration();
    void openingMakesOnePageAndTab();
    void dragOutAndBackKeepsOnePage();
    void savedAtLogoutRemadeAtLogin();
    void withoutRightsNothingRestored();

private:
    // The factory is set before the frame is built and the login done, so every page made after
    // this point is counted; Login returning 0 means success.
    void Start()
    {
        Frame::SetPageFactory(&MakeCountedSpy);
        m_frame = new Frame(nullptr);
        QCOMPARE(FrameHelpers::Login(), 0);
        m_frame->MaximizeAndInit();
        m_frame->show();
    }
    // Logs out, which saves and deletes the pages, then logs in again, which reopens the saved
    // pages.
    void Relogin()
    {
        m_frame->SetLoggedIn(false);
        QCOMPARE(FrameHelpers::Login(), 0);
        m_frame->SetLoggedIn(true);
    }
    SpyPage* Spy(TAB_PAGE_E page) { return static_cast<SpyPage*>(m_frame->Page(page)); }
    CCustomTabWidget* Tabs() { return m_frame->TabWidget(); }

    Frame* m_frame = nullptr;
};

void TstMenuPages::initTestCase()
{
    // Closing or deleting the frame and its auxiliary windows between tests must not end the
    // application.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TstMenuPages::init()
{
    FrameHelpers::FreshSite();
    std::fill(std::begin(g_made), std::end(g_made), 0);
}

void TstMenuPages::cleanup()
{
    FrameHelpers::DeleteFrame(m_frame);
}

void TstMenuPages::entriesFollowRights_data()
{
    // Each row withdraws some rights and lists the entries expected between "Device Management"
    // and "User Management".
    QTest::addColumn<QList<int>>("denied");
    QTest::addColumn<QStringList>("entries");
    const QString access = QStringLiteral("Access Control");
    const QString host = QStringLiteral("Alarm Host");
    const QString face = QStringLiteral("Face Recognition");
    const QString vehicle = QStringLiteral("Vehicle");
    QTest::newRow("all") << QList<int>{} << QStringList{access, host, face, vehicle};
    // Withdrawing only part of a group keeps its entry; here 17 and 18 go but 16 stays, and Access
    // Control is still listed, while withdrawing 16, 17 and 18 together removes it.
    QTest::newRow("records only") << QList<int>{17, 18} << QStringList{access, host, face, vehicle};
    QTest::newRow("no door rights") << QList<int>{16, 17, 18} << QStringList{host, face, vehicle};
    QTest::newRow("zones only") << QList<int>{14} << QStringList{access, host, face, vehicle};
    QTest::newRow("no host rights") << QList<int>{14, 15} << QStringList{access, face, vehicle};
    QTest::newRow("pass-through records only")
        << QList<int>{21} << QStringList{access, host, face, vehicle};
    QTest::newRow("no face rights") << QList<int>{21, 23} << QStringList{access, host, vehicle};
    QTest::newRow("alarm records of vehicles only")
        << QList<int>{24, 25, 26} << QStringList{access, host, face, vehicle};
    QTest::newRow("no vehicle rights") << QList<int>{24, 25, 26, 27} << QStringList{access, host, face};
    // With every listed right withdrawn, "User Management" follows "Device Management" directly.
    QTest::newRow("none") << QList<int>{14, 15, 16, 17, 18, 21, 23, 24, 25, 26, 27} << QStringList{};
}

void TstMenuPages::entriesFollowRights()
{
    QFETCH(QList<int>, denied);
    QFETCH(QStringList, entries);
    for (int right : denied)
        SvcTest::SetPermission(right, false);
    Start();
    const QStringList texts = MenuTexts(m_frame);
    const int device = texts.indexOf(QStringLiteral("Device Management"));
    // Greater than zero rather than non-negative: at least one entry comes before it.
    QVERIFY(device > 0);
    QCOMPARE(texts.mid(device + 1, entries.size()), entries);
    // Also checks that nothing else sits between the expected entries and "User Management".
    QCOMPARE(texts.at(device + 1 + entries.size()), QStringLiteral("User Management"));
    // No page is made before it is opened; a refused page is not made by any path.
    QVERIFY(!m_frame->Page(TAB_PAGE_ACCESS_CTRL));
    // Opening a page by id, without going through the menu, must still make nothing when its entry
    // is missing.
    m_frame->OpenPage(TAB_PAGE_ACCESS_CTRL);
    m_frame->OpenPage(TAB_PAGE_ALARM_HOST);
    QCOMPARE(m_frame->Page(TAB_PAGE_ACCESS_CTRL) != nullptr,
             entries.contains(QStringLiteral("Access Control")));
    QCOMPARE(m_frame->Page(TAB_PAGE_ALARM_HOST) != nullptr,
             entries.contains(QStringLiteral("Alarm Host")));
    m_frame->OpenPage(TAB_PAGE_VEHICLE);
    QCOMPARE(m_frame->Page(TAB_PAGE_VEHICLE) != nullptr, entries.contains(QStringLiteral("Vehicle")));
    m_frame->OpenPage(TAB_PAGE_FACE);
    QCOMPARE(m_frame->Page(TAB_PAGE_FACE) != nullptr, entries.contains(QStringLiteral("Face Recognition")));
}

void TstMenuPages::alarmPlanFollowsAlarmConfiguration_data()
{
    QTest::addColumn<bool>("capability");
    QTest::addColumn<bool>("right");
    QTest::newRow("both") << true << true;
    QTest::newRow("no capability") << false << true;
    QTest::newRow("no right") << true << false;
}

void TstMenuPages::alarmPlanFollowsAlarmConfiguration()
{
    QFETCH(bool, capability);
    QFETCH(bool, right);
    // Alarm Configuration and Alarm Plan need both UI capability 7 and permission 2; losing either
    // removes both entries and stops the plan page being made.
    SvcTest::SetUiCapability(7, capability);
    SvcTest::SetPermission(2, right);
    Start();
    const QStringList texts = MenuTexts(m_frame);
    const int config = texts.indexOf(QStringLiteral("Alarm Configuration"));
    const int plan = texts.indexOf(QStringLiteral("Alarm Plan"));
    QCOMPARE(config >= 0, capability && right);
    QCOMPARE(plan >= 0, capability && right);
    // When shown, the plan entry comes straight after the configuration entry.
    if (plan >= 0)
        QCOMPARE(plan, config + 1);
    m_frame->OpenPage(TAB_PAGE_ALARM_PLAN);
    QCOMPARE(m_frame->Page(TAB_PAGE_ALARM_PLAN) != nullptr, capability && right);
}

void TstMenuPages::openingMakesOnePageAndTab()
{
    Start();
    MenuEntry(m_frame, QStringLiteral("Access Control"))->trigger();
    SpyPage* page = Spy(TAB_PAGE_ACCESS_CTRL);
    QVERIFY(page);
    QCOMPARE(page->GetPageId(), TAB_PAGE_ACCESS_CTRL);
    // The page is initialised once and opened once when first made, and becomes the current tab
    // with its button shown.
    QCOMPARE(page->inits, 1);
    QCOMPARE(page->opened, 1);
    QCOMPARE(Tabs()->CurrentPage(), TAB_PAGE_ACCESS_CTRL);
    QCOMPARE(Tabs()->TabButton(TAB_PAGE_ACCESS_CTRL)->isVisible(), true);

    m_frame->OpenPage(TAB_PAGE_HOME);
    MenuEntry(m_frame, QStringLiteral("Access Control"))->trigger();
    // Opening it again after switching away reuses the same page: the factory is not called a
    // second time, it is not initialised again, and no second tab is added.
    QCOMPARE(Spy(TAB_PAGE_ACCESS_CTRL), page);
    QCOMPARE(g_made[TAB_PAGE_ACCESS_CTRL], 1);
    QCOMPARE(page->inits, 1);
    QCOMPARE(Tabs()->GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_ACCESS_CTRL}));
    QCOMPARE(Tabs()->CurrentPage(), TAB_PAGE_ACCESS_CTRL);
}

void TstMenuPages::dragOutAndBackKeepsOnePage()
{
    Start();
    m_frame->OpenPage(TAB_PAGE_PLAYBACK);
    // A tab is closed without deleting its page before it is dragged out, and dragTab_out then
    // moves that page into a new auxiliary window.
    Tabs()->CloseTab(TAB_PAGE_PLAYBACK, false);
    emit Tabs()->dragTab_out(TAB_PAGE_PLAYBACK);
    QCOMPARE(m_frame->AuxWindows().size(), 1);
    AuxiliaryMonitorForm* window = m_frame->AuxWindows().first();

    // Made after the auxiliary window: both bars learn of it.
    m_frame->OpenPage(TAB_PAGE_ALARM_HOST);
    SpyPage* page = Spy(TAB_PAGE_ALARM_HOST);
    Tabs()->CloseTab(TAB_PAGE_ALARM_HOST, false);
    // Dropping on the window's tab widget moves the page into that window; the dropped page comes
    // first in the window's tab list.
    window->TabWidget()->OnDropEvent(TAB_PAGE_ALARM_HOST);
    QCOMPARE(window->GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_ALARM_HOST, TAB_PAGE_PLAYBACK}));
    QCOMPARE(page->window(), window);

    // Opening it again raises the window that holds it.
    m_frame->OpenPage(TAB_PAGE_ALARM_HOST);
    QCOMPARE(g_made[TAB_PAGE_ALARM_HOST], 1);
    QCOMPARE(Tabs()->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});

    window->TabWidget()->CloseTab(TAB_PAGE_ALARM_HOST, false);
    Tabs()->OnDropEvent(TAB_PAGE_ALARM_HOST);
    QCOMPARE(Spy(TAB_PAGE_ALARM_HOST), page);
    QCOMPARE(page->window(), m_frame);
    // Moving the page back into the frame neither recreates it nor counts as closing it.
    QCOMPARE(page->closed, 0);
    QCOMPARE(Tabs()->GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_ALARM_HOST}));
    QCOMPARE(window->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_PLAYBACK});

    // Another window made later holds it too, through the page widgets it is built with.
    Tabs()->CloseTab(TAB_PAGE_ALARM_HOST, false);
    emit Tabs()->dragTab_out(TAB_PAGE_ALARM_HOST);
    QCOMPARE(m_frame->AuxWindows().size(), 2);
    QCOMPARE(m_frame->AuxWindows().at(1)->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_ALARM_HOST});
    QCOMPARE(g_made[TAB_PAGE_ALARM_HOST], 1);
}

void TstMenuPages::savedAtLogoutRemadeAtLogin()
{
    Start();
    m_frame->OpenPage(TAB_PAGE_ALARM_HOST);
    m_frame->OpenPage(TAB_PAGE_ACCESS_CTRL);
    Tabs()->CloseTab(TAB_PAGE_ALARM_HOST, false);
    emit Tabs()->dragTab_out(TAB_PAGE_ALARM_HOST);
    // A guarded pointer, so that the check after logout can tell whether the page object was
    // deleted.
    QPointer<SpyPage> first(Spy(TAB_PAGE_ACCESS_CTRL));

    m_frame->SetLoggedIn(false);
    // The saved value is the one the frame's layout at logout is expected to produce: Access
    // Control in the frame and Alarm Host dragged out to an auxiliary window.
    QCOMPARE(StoredPages(), QStringLiteral("0_19%20"));
    // Logout deletes the pages and their tab buttons, so the next login must make them anew.
    QVERIFY(first.isNull());
    QVERIFY(!m_frame->Page(TAB_PAGE_ACCESS_CTRL));
    QVERIFY(!m_frame->Page(TAB_PAGE_ALARM_HOST));
    QVERIFY(!Tabs()->TabButton(TAB_PAGE_ACCESS_CTRL));

    QCOMPARE(FrameHelpers::Login(), 0);
    m_frame->SetLoggedIn(true);
    // Each count rises to 2 because the login reopens the saved pages through the factory, the
    // dragged-out page going back into an auxiliary window.
    QCOMPARE(g_made[TAB_PAGE_ACCESS_CTRL], 2);
    QCOMPARE(g_made[TAB_PAGE_ALARM_HOST], 2);
    QCOMPARE(Tabs()->GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_ACCESS_CTRL}));
    QCOMPARE(m_frame->AuxWindows().size(), 1);
    QCOMPARE(m_frame->AuxWindows().first()->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_ALARM_HOST});
    // Made once and initialised once for this login.
    QCOMPARE(Spy(TAB_PAGE_ACCESS_CTRL)->inits, 1);
    QCOMPARE(Spy(TAB_PAGE_ALARM_HOST)->inits, 1);
    QCOMPARE(Spy(TAB_PAGE_ACCESS_CTRL)->GetPageId(), TAB_PAGE_ACCESS_CTRL);

    // A second login with the same pages never doubles a tab.
    Relogin();
    QCOMPARE(Tabs()->GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_ACCESS_CTRL}));
    QCOMPARE(g_made[TAB_PAGE_ACCESS_CTRL], 3);
}

void TstMenuPages::withoutRightsNothingRestored()
{
    Start();
    m_frame->OpenPage(TAB_PAGE_ACCESS_CTRL);
    m_frame->OpenPage(TAB_PAGE_ALARM_HOST);
    m_frame->SetLoggedIn(false);
    QCOMPARE(StoredPages(), QStringLiteral("0_20_19"));

    // Withdrawing these three rights removes Access Control, so the saved page is skipped at the
    // next login.
    Deny({16, 17, 18});
    QCOMPARE(FrameHelpers::Login(), 0);
    m_frame->SetLoggedIn(true);
    QCOMPARE(Tabs()->GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_ALARM_HOST}));
    QVERIFY(!m_frame->Page(TAB_PAGE_ACCESS_CTRL));
    // Still 1 from before the logout: a page refused by the rights is not made again, neither from
    // the saved list nor in the menu.
    QCOMPARE(g_made[TAB_PAGE_ACCESS_CTRL], 1);
    QVERIFY(!MenuTexts(m_frame).contains(QStringLiteral("Access Control")));
}

} // namespace shell_tst_menu_pages

OMNILO_TEST_MAIN(shell_tst_menu_pages::TstMenuPages)
#include "tst_menu_pages.moc"
