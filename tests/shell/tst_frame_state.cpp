// The per-user state of the main window: the pages of every window, the alarm sub types,
// the play history and the live screens, saved when a user leaves and restored after the
// next login.
#include "frame_helpers.h"
#include "live/history_panel.h"
#include "live/live_form.h"
#include "shell/auxiliary_monitor_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/screen_state.h"
#include "shell/user_state.h"

#include "service_manager.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QtTest>

namespace shell_tst_frame_state {

namespace {

// Live pages stay real: the state goes through them.
PageForm* MakeSpyButLive(TAB_PAGE_E page)
{
    // The range test treats every page numbered from TAB_PAGE_LIVE1 to TAB_PAGE_LIVE4 as live, so
    // it relies on those four being consecutive. Every other page gets a new FrameHelpers::SpyPage
    // on each call.
    return page >= TAB_PAGE_LIVE1 && page <= TAB_PAGE_LIVE4 ? nullptr : new FrameHelpers::SpyPage;
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The config.ini group in which these tests read and seed the admin user's keys, such as
// LastOpenPage, CurrentPage, HistoryId, DetectorAlarm and SidePanelWidth.
const char kAdminGroup[] = "127.0.0.1_admin";
// 5 << 32 is 21474836480, and or-ing 3 gives 21474836483. An id that only fits in 64 bits shows
// whether saving or parsing cuts it to 32 bits.
const CHN_ID kHighChannel = (CHN_ID(5) << 32) | 3; // above 2^31

QString ConfigPath()
{
    // The file name is appended to DataDir() with no separator added, so this relies on DataDir()
    // ending in one.
    return TestSupport::DataDir() + QStringLiteral("config.ini");
}

QString ScreensPath(const char* user)
{
    // For "admin" this gives DataDir() + "admin_screen.ini". The name is used exactly as given, so
    // the helper matches only user names that need no escaping.
    return TestSupport::DataDir() + QLatin1String(user) + QStringLiteral("_screen.ini");
}

QString Stored(const char* group, const char* key)
{
    // A new QSettings is opened on each call, so it reads whatever the frame last wrote to the
    // file. A missing key gives an empty QString.
    QSettings settings(ConfigPath(), QSettings::IniFormat);
    return settings.value(QLatin1String(group) + QLatin1Char('/') + QLatin1String(key)).toString();
}

void Store(const char* group, const char* key, const QString& value)
{
    // The QSettings is destroyed at the end of the function, which flushes the value to disk
    // before a frame is built to read it.
    QSettings settings(ConfigPath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(group) + QLatin1Char('/') + QLatin1String(key), value);
}

// "window:page,page>current|..." for the windows a parse gives.
QString Describe(const QList<UserState::WindowPages>& windows)
{
    // One window with pages 0, 1 and 5 and current page 5 reads "0:0,1,5>5". Windows are joined
    // with '|' in the order the parse returned them.
    QStringList out;
    for (const UserState::WindowPages& w : windows) {
        QStringList pages;
        for (TAB_PAGE_E p : w.pages)
            pages << QString::number(p);
        out << QStringLiteral("%1:%2>%3")
                   .arg(w.window)
                   .arg(pages.join(QLatin1Char(',')))
                   .arg(w.current);
    }
    return out.join(QLatin1Char('|'));
}

CViewRes Channel(CHN_ID id, int stream)
{
    // Only the channel and stream are set; every other field keeps the CViewRes default, so the
    // result compares equal to what a read-back gives.
    CViewRes res;
    res.channel = id;
    res.stream = stream;
    return res;
}

CViewRes Sequence(int id)
{
    // resType 1 marks a sequence pane. screensRoundTrip shows such a pane written with PlayType 6
    // and its seqId as ResId.
    CViewRes res;
    res.resType = 1;
    res.seqId = id;
    return res;
}

} // namespace

class TstFrameState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parseWindows_data();
    void parseWindows();
    void parseIdLists();
    void screensRoundTrip();
    void screenWithoutGroupGetsFreshView();

    void savesAndRestoresWindows();
    void restoresSavedWindows_data();
    void restoresSavedWindows();
    void alarmTypesAndHistory();
    void historyWithoutLivePageIsDropped();
    void logoutWaitsForPendingPlays();
    void liveScreensThroughFrame();
    void sidePanelWidthPerUser();
    void firstLogin();
    void stateFilesAreOwnerOnly();
    void thousandsOfWindowsOpenOnePerPage();
    void userNameWithFolderPartStaysInDataFolder();

private:
    // QCOMPARE returns only from this helper on failure, so the calling test continues after a
    // failed login.
    void Login(const char* user = "admin", const char* password = "admin123")
    {
        QCOMPARE(FrameHelpers::Login(user, password), 0);
    }
    void NewFrame()
    {
        // The factory is installed before construction, so the new frame gets spy pages for
        // everything but the four live pages.
        Frame::SetPageFactory(&MakeSpyButLive);
        m_frame = new Frame(nullptr);
    }
    // As after the start-up: logged in, initialised, shown.
    void Start()
    {
        NewFrame();
        Login();
        m_frame->MaximizeAndInit();
        m_frame->show();
    }
    // Logout, then the same user logs in again.
    void Relogin()
    {
        // The logout saves the state, then the session login runs, then the login restores the
        // state for the same user.
        m_frame->SetLoggedIn(false);
        Login();
        m_frame->SetLoggedIn(true);
    }
    // qobject_cast gives null for any page that is not a LiveForm, such as a spy page.
    LiveForm* Live(TAB_PAGE_E page) { return qobject_cast<LiveForm*>(m_frame->Page(page)); }
    CCustomTabWidget* Tabs() { return m_frame->TabWidget(); }

    Frame* m_frame = nullptr;
};

void TstFrameState::initTestCase()
{
    // Logging out hides the frame and closes auxiliary windows. Without this setting, closing the
    // last visible window would quit the application in the middle of a test.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TstFrameState::init()
{
    // Runs before every test function and every data row, so no test reads keys or screen files
    // left by another.
    FrameHelpers::FreshSite();
}

void TstFrameState::cleanup()
{
    FrameHelpers::DeleteFrame(m_frame);
}

void TstFrameState::parseWindows_data()
{
    QTest::addColumn<QString>("lastOpen");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QList<int>>("withdrawn");
    QTest::addColumn<QString>("windows");
    // Windows are split on '%' and pages on '_', with one current entry per window. "0_1_5%2_6"
    // with "5%6" gives window 0 with pages 0, 1, 5 and current 5, and window 1 with pages 2, 6 and
    // current 6.
    QTest::newRow("main and one auxiliary") << "0_1_5%2_6"
                                            << "5%6" << QList<int>{} << "0:0,1,5>5|1:2,6>6";
    // Window 1 has no entry in "5", and the result holds only window 0. A window without a current
    // page is not restored.
    QTest::newRow("current of main only") << "0_1_5%2_6"
                                          << "5" << QList<int>{} << "0:0,1,5>5";
    // With 5 and 6 withdrawn, each window falls back to its first remaining page: 0 for window 0
    // and 2 for window 1.
    QTest::newRow("current withdrawn") << "0_1_5%2_6"
                                       << "5%6" << QList<int>{5, 6} << "0:0,1>0|1:2>2";
    // Window 1 loses both pages 2 and 6 and disappears. The next window keeps its own index, which
    // is why the result reads "2:7>7" and not "1:7>7".
    QTest::newRow("all pages withdrawn") << "0_1%2_6%7"
                                         << "1%6%7" << QList<int>{2, 6} << "0:0,1>1|2:7>7";
    // An empty store still yields the main window holding page 0, and page 0 as current.
    QTest::newRow("nothing stored") << ""
                                    << "" << QList<int>{} << "0:0>0";
    // Here "x_1" gives pages 0 and 1, and the current "y" gives 0.
    QTest::newRow("no numbers") << "x_1"
                                << "y" << QList<int>{} << "0:0,1>0";
    // A page goes to the first window that lists it; the current page must be one placed.
    QTest::newRow("page listed twice") << "0_1_1%1_5%5"
                                       << "1%1%5" << QList<int>{} << "0:0,1>1|1:5>5";
}

void TstFrameState::parseWindows()
{
    QFETCH(QString, lastOpen);
    QFETCH(QString, current);
    QFETCH(QList<int>, withdrawn);
    QFETCH(QString, windows);
    // The list holds ints, so contains() compares each page number as an int.
    const auto allowed = [&withdrawn](TAB_PAGE_E page) { return !withdrawn.contains(page); };
    QCOMPARE(Describe(UserState::ParseWindows(lastOpen, current, allowed)), windows);
}

void TstFrameState::parseIdLists()
{
    using Ids = std::list<long long>;
    QCOMPARE(UserState::ParseHistory(QString()), Ids{});
    // The empty field between 7 and 9 ends the list, so 9 is not kept, while the 64-bit value
    // 21474836480 survives.
    QCOMPARE(UserState::ParseHistory(QStringLiteral("21474836480_7__9")), (Ids{21474836480LL, 7}));
    QCOMPARE(UserState::ParseAlarmTypes(QString()), Ids{});
    // Here the non-numeric "x" and the empty field each become 0 and stay in place, unlike the
    // history parse above.
    QCOMPARE(UserState::ParseAlarmTypes(QStringLiteral("12%x%%3")), (Ids{12, 0, 0, 3}));
    // Both the 64-bit id and the negative -1 keep their exact text: "21474836483_-1".
    QCOMPARE(UserState::JoinIds({kHighChannel, -1}, QLatin1Char('_')),
             QString::number(kHighChannel) + QStringLiteral("_-1"));
    QCOMPARE(UserState::JoinIds({}, QLatin1Char('%')), QString());
}

void TstFrameState::screensRoundTrip()
{
    const QString path = ScreensPath("someone");
    {
        // Left over from before: the next save replaces the whole file.
        QSettings old(path, QSettings::IniFormat);
        // The stale group would survive a save that only adds keys. Finding only screen2
        // afterwards shows that the whole file was rewritten.
        old.setValue(QStringLiteral("screen9/layout"), 4);
    }
    CViewBean view;
    view.layout = 7;
    view.panes[0] = Channel(kHighChannel, 1);
    view.panes[3] = Sequence(-5);
    view.panes[63] = Channel(0, 2); // a channel pane without a valid channel
    ScreenState::WriteScreens({{2, view}}, path);

    QSettings raw(path, QSettings::IniFormat);
    QCOMPARE(raw.childGroups(), QStringList{QStringLiteral("screen2")});
    raw.beginGroup(QStringLiteral("screen2"));
    // Channel panes write PlayType 2 and their stream. The sequence pane writes ResId -5, PlayType
    // 6 and Stream 0. The pane on channel 0 is written as ResId -1, PlayType 0 and Stream 255, and
    // its stream 2 is lost.
    const struct
    {
        const char* key;
        qint64 value;
    } expected[] = {
        {"live0ResId", kHighChannel},
        {"live0PlayType", 2},
        {"live0Stream", 1},
        {"live3ResId", -5},
        {"live3PlayType", 6},
        {"live3Stream", 0},
        {"live63ResId", -1},
        {"live63PlayType", 0},
        {"live63Stream", 255},
        {"layout", 7},
    };
    for (const auto& e : expected)
        QCOMPARE(raw.value(QLatin1String(e.key)).toLongLong(), e.value);
    // Three panes with three keys each, plus layout, make 10. None of the untouched panes writes a
    // key.
    QCOMPARE(raw.childKeys().size(), 10);
    raw.endGroup();

    const std::map<int, CViewBean> read = ScreenState::ReadScreens(path);
    const CViewBean& back = read.at(2);
    QCOMPARE(back.layout, 7);
    QCOMPARE(back.panes.size(), size_t(2)); // the pane without a channel is not bound again
    // The read-back compares whole CViewRes values, so the 64-bit channel and stream must both
    // survive.
    QCOMPARE(back.panes.at(0), Channel(kHighChannel, 1));
    QCOMPARE(back.panes.at(3), Sequence(-5));
}

void TstFrameState::screenWithoutGroupGetsFreshView()
{
    const QString path = ScreensPath("someone");
    CViewBean first;
    first.layout = 9;
    first.panes[1] = Channel(kHighChannel, 0);
    CViewBean last;
    last.layout = 3;
    ScreenState::WriteScreens({{0, first}, {4, last}}, path);

    // Screens 2 and 3 have no group: they must not inherit screen 0's layout.
    const std::map<int, CViewBean> read = ScreenState::ReadScreens(path);
    // Four entries come from a file with groups 0 and 4. Screens 0, 2, 3 and 4 are looked up
    // below, so screen 1 is the index that is not in the map.
    QCOMPARE(read.size(), size_t(4));
    QCOMPARE(read.at(0).layout, 9);
    QCOMPARE(read.at(0).panes.size(), size_t(1));
    for (int screen : {2, 3}) {
        // The comparison is with a default-built CViewBean's layout, not with 9, which would have
        // been carried over from screen 0.
        QCOMPARE(read.at(screen).layout, CViewBean().layout);
        QVERIFY(read.at(screen).panes.empty());
    }
    QCOMPARE(read.at(4).layout, 3);
}

void TstFrameState::savesAndRestoresWindows()
{
    Start();
    m_frame->OpenPage(TAB_PAGE_PLAYBACK);
    m_frame->OpenPage(TAB_PAGE_LIVE1); // tabs 0, 1, 5
    m_frame->OpenPage(TAB_PAGE_LIVE2);
    // Closing the tab and then emitting dragTab_out reproduces a user dragging the Live2 tab into
    // a new auxiliary window.
    Tabs()->CloseTab(TAB_PAGE_LIVE2, false);
    emit Tabs()->dragTab_out(TAB_PAGE_LIVE2);
    QCOMPARE(m_frame->AuxWindows().size(), 1);
    m_frame->AuxWindows().first()->AddTab(TAB_PAGE_EMAP); // tabs 2, 6
    // Reopening Playback makes it current in the main window, so 5 is the first current entry that
    // gets stored.
    m_frame->OpenPage(TAB_PAGE_PLAYBACK);

    // The logout hides the frame, stores the layout, closes the auxiliary windows and leaves only
    // Home in the main tabs, as checked below.
    m_frame->SetLoggedIn(false);
    QVERIFY(m_frame->isHidden());
    // The main window stores "0_1_5" and the auxiliary window "2_6", joined by '%'. The current
    // pages follow in the same window order as "5%6".
    QCOMPARE(Stored(kAdminGroup, "LastOpenPage"), QStringLiteral("0_1_5%2_6"));
    QCOMPARE(Stored(kAdminGroup, "CurrentPage"), QStringLiteral("5%6"));
    QVERIFY(m_frame->AuxWindows().isEmpty());
    QCOMPARE(Tabs()->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});

    Login();
    m_frame->SetLoggedIn(true);
    // The tabs come back in their stored order, not in the order the pages were first opened in
    // this test.
    QCOMPARE(Tabs()->GetOpenTabs(),
             (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_LIVE1, TAB_PAGE_PLAYBACK}));
    QCOMPARE(Tabs()->CurrentPage(), TAB_PAGE_PLAYBACK);
    QCOMPARE(m_frame->AuxWindows().size(), 1);
    AuxiliaryMonitorForm* window = m_frame->AuxWindows().first();
    QVERIFY(window->isVisible());
    QCOMPARE(window->GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_LIVE2, TAB_PAGE_EMAP}));
    QCOMPARE(window->GetCurrentTab(), TAB_PAGE_EMAP);

    // The restored window is wired like one dragged out: closing it hands its pages back.
    window->close_slot();
    QVERIFY(m_frame->AuxWindows().isEmpty());
    // The page leaves the closed window but is not reopened as a main-window tab.
    QVERIFY(!m_frame->Page(TAB_PAGE_EMAP)->IsInTab());
}

void TstFrameState::restoresSavedWindows_data()
{
    QTest::addColumn<QString>("lastOpen");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QList<TAB_PAGE_E>>("mainTabs");
    QTest::addColumn<int>("mainCurrent");
    QTest::addColumn<int>("auxWindows");
    // Device management (page 14) needs permission 28, withdrawn from the user below.
    QTest::newRow("current of main only")
        << "0_1_5%2_6"
        << "5" << QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_LIVE1, TAB_PAGE_PLAYBACK} << 5 << 0;
    // Page 14 is withdrawn. The main window keeps pages 0 and 5, and its current page 14 falls
    // back to 0. Window 1 held only page 14 and is dropped. Window 2 keeps page 6, giving one
    // auxiliary window.
    QTest::newRow("withdrawn page")
        << "0_14_5%14%6"
        << "14%14%6" << QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_PLAYBACK} << 0 << 1;
}

void TstFrameState::restoresSavedWindows()
{
    QFETCH(QString, lastOpen);
    QFETCH(QString, current);
    QFETCH(QList<TAB_PAGE_E>, mainTabs);
    QFETCH(int, mainCurrent);
    QFETCH(int, auxWindows);
    Store(kAdminGroup, "LastOpenPage", lastOpen);
    Store(kAdminGroup, "CurrentPage", current);
    NewFrame();
    Login();
    // Rights are withdrawn after the session login and before SetLoggedIn(true), where the stored
    // pages are restored.
    SvcTest::SetPermission(28, false);
    m_frame->SetLoggedIn(true);
    QCOMPARE(Tabs()->GetOpenTabs(), mainTabs);
    QCOMPARE(int(Tabs()->CurrentPage()), mainCurrent);
    QCOMPARE(m_frame->AuxWindows().size(), auxWindows);
    // The withdrawn page is in no tab anywhere, not even after the fallback.
    QVERIFY(!m_frame->Page(TAB_PAGE_DEVICE)->IsInTab());
}

void TstFrameState::alarmTypesAndHistory()
{
    Start();
    m_frame->OpenPage(TAB_PAGE_LIVE1);
    // The first list is stored under DetectorAlarm and the second under AccessCtrlAlarm, as the
    // checks after the logout show.
    QCOMPARE(Svc()->InitAlarmSubType({11, 12}, {}), 0);
    QCOMPARE(Svc()->HisAddHistoryItems({kHighChannel, 7}), 0);

    m_frame->SetLoggedIn(false);
    QCOMPARE(Stored(kAdminGroup, "DetectorAlarm"), QStringLiteral("11%12"));
    QCOMPARE(Stored(kAdminGroup, "AccessCtrlAlarm"), QString());
    QCOMPARE(Stored(kAdminGroup, "HistoryId"),
             QString::number(kHighChannel) + QStringLiteral("_7"));
    std::list<long long> left{1};
    Svc()->HisGetHistoryList(left);
    QVERIFY(left.empty()); // the library's history is emptied once saved

    // Another session changed the library's sub types meanwhile.
    QCOMPARE(Svc()->InitAlarmSubType({99}, {98}), 0);
    QList<std::list<CHN_ID>> recovered;
    // Connected before the login because the recovered history is emitted while SetLoggedIn(true)
    // runs.
    connect(Live(TAB_PAGE_LIVE1),
            &LiveForm::recover_history,
            this,
            [&recovered](const std::list<CHN_ID>& ids) { recovered.append(ids); });
    Login();
    m_frame->SetLoggedIn(true);
    // The whole saved history arrives in one emission, in the order it was added.
    QCOMPARE(recovered, QList<std::list<CHN_ID>>{(std::list<CHN_ID>{kHighChannel, 7})});
    std::list<long long> types;
    // The restore replaces the other session's 99 and 98 with the user's own values. The same list
    // is reused without clearing, so the empty result for 5006 shows that GetAlarmType replaces
    // the list's contents.
    Svc()->GetAlarmType(5005, types);
    QCOMPARE(types, (std::list<long long>{11, 12}));
    Svc()->GetAlarmType(5006, types);
    QVERIFY(types.empty());
}

void TstFrameState::logoutWaitsForPendingPlays()
{
    Start();
    m_frame->OpenPage(TAB_PAGE_LIVE1);
    // Plays handed to the live page's history just before the logout, written off the UI
    // thread: the saved history holds them all.
    std::list<CHN_ID> played;
    // There are 1000 ids, so a complete join holds 999 '_' separators.
    for (int i = 1; i <= 1000; ++i)
        played.push_back(MakeChannelId(i, 2));
    Live(TAB_PAGE_LIVE1)->History()->AddHistoryItems(played);
    m_frame->SetLoggedIn(false);
    const QString stored = Stored(kAdminGroup, "HistoryId");
    QCOMPARE(stored.count(QLatin1Char('_')), 999);
    // The last id added is the last one stored, so none at the end were lost while the logout
    // waited.
    QVERIFY(stored.endsWith(QString::number(MakeChannelId(1000, 2))));
}

void TstFrameState::historyWithoutLivePageIsDropped()
{
    Start();
    m_frame->OpenPage(TAB_PAGE_LIVE1);
    // The item goes into the library's history before the only live page leaves the main window.
    QCOMPARE(Svc()->HisAddHistoryItems({kHighChannel}), 0);
    // The live page is in an auxiliary window: only the main window's pages take history.
    Tabs()->CloseTab(TAB_PAGE_LIVE1, false);
    emit Tabs()->dragTab_out(TAB_PAGE_LIVE1);

    int recovered = 0;
    // The counter counts emissions only, not their arguments.
    connect(Live(TAB_PAGE_LIVE1), &LiveForm::recover_history, this, [&recovered] { ++recovered; });
    Relogin();
    QCOMPARE(m_frame->AuxWindows().first()->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_LIVE1});
    QCOMPARE(recovered, 0);
    std::list<long long> history;
    Svc()->HisGetHistoryList(history);
    // Neither the live page nor the library keeps the item after the restore.
    QVERIFY(history.empty());
    // Lost for good: the next save stores an empty history.
    m_frame->SetLoggedIn(false);
    QCOMPARE(Stored(kAdminGroup, "HistoryId"), QString());
}

void TstFrameState::liveScreensThroughFrame()
{
    Start();
    CViewBean one;
    one.layout = 4;
    one.panes[0] = Channel(kHighChannel, 255);
    one.panes[5] = Sequence(12);
    // OnPlayView is the path by which a live page takes a view. The logout later saves what each
    // page shows.
    Live(TAB_PAGE_LIVE1)->OnPlayView(one);
    CViewBean four;
    four.layout = 16;
    four.panes[2] = Channel(3, 1);
    Live(TAB_PAGE_LIVE4)->OnPlayView(four);

    m_frame->SetLoggedIn(false);
    QSettings raw(ScreensPath("admin"), QSettings::IniFormat);
    // Four groups for four live pages, numbered 0, 2, 3 and 4 with no screen1. These match the
    // indices ReadScreens returned in screenWithoutGroupGetsFreshView.
    QCOMPARE(raw.childGroups(),
             (QStringList{QStringLiteral("screen0"),
                          QStringLiteral("screen2"),
                          QStringLiteral("screen3"),
                          QStringLiteral("screen4")}));

    CViewBean blank;
    // Blanking both pages means the layouts seen after the login can only come from the saved
    // file.
    for (TAB_PAGE_E page : {TAB_PAGE_LIVE1, TAB_PAGE_LIVE4})
        Live(page)->OnPlayView(blank);
    Login();
    m_frame->SetLoggedIn(true);
    CViewBean back;
    // The pages' grids show the saved layouts again; their panes play what was bound.
    Live(TAB_PAGE_LIVE1)->GetCurView(back);
    QCOMPARE(back.layout, 4);
    Live(TAB_PAGE_LIVE4)->GetCurView(back);
    QCOMPARE(back.layout, 16);
}

void TstFrameState::sidePanelWidthPerUser()
{
    Start();
    Tabs()->AddTab(TAB_PAGE_LIVE1, true, true);
    LiveForm* live = Live(TAB_PAGE_LIVE1);
    // The panel width is known only after the page has been laid out, hence the retrying wait.
    QTRY_VERIFY(live->isVisible() && live->SidePanelWidth() > 0);
    const int own = live->SidePanelWidth();
    // An offset of 57 makes the width differ from the page's own, so every later comparison can
    // tell the two apart.
    const int wide = own + 57;
    live->SetSidePanelWidth(wide);
    QTRY_COMPARE(live->SidePanelWidth(), wide);

    m_frame->SetLoggedIn(false);
    // The stored value begins "<width>_". Only that prefix is checked here.
    QVERIFY(Stored(kAdminGroup, "SidePanelWidth").startsWith(QString::number(wide) + QLatin1Char('_')));
    // Another user sees the panel as it asks to be, and leaves it so.
    QCOMPARE(FrameHelpers::Login("operator", "operator123"), 0);
    m_frame->SetLoggedIn(true);
    // The operator has no stored width, so the panel returns to the width the page asked for
    // itself.
    QTRY_COMPARE(live->SidePanelWidth(), own);
    m_frame->SetLoggedIn(false);
    Login();
    m_frame->SetLoggedIn(true);
    // Logging back in as admin restores the admin's width, even though the operator's session left
    // a different one.
    QTRY_COMPARE(live->SidePanelWidth(), wide);
}

void TstFrameState::firstLogin()
{
    NewFrame();
    // Whatever the pages showed before, the first login gives each an empty view.
    CViewBean shown;
    shown.layout = 9;
    shown.panes[0] = Channel(kHighChannel, 0);
    // Each live page shows layout 9 with a bound pane before any login.
    for (TAB_PAGE_E page : {TAB_PAGE_LIVE1, TAB_PAGE_LIVE2, TAB_PAGE_LIVE3, TAB_PAGE_LIVE4})
        Live(page)->OnPlayView(shown);
    Login("operator", "operator123");
    // Calls are cleared after the session login, so only the calls made by SetLoggedIn(true) are
    // counted.
    SvcTest::ClearCalls();
    m_frame->SetLoggedIn(true);

    QCOMPARE(Tabs()->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});
    QCOMPARE(Tabs()->CurrentPage(), TAB_PAGE_HOME);
    QVERIFY(m_frame->AuxWindows().isEmpty());
    QCOMPARE(SvcTest::CountCalls("InitAlarmSubType"), 1);
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "InitAlarmSubType")
            QCOMPARE(call.args, std::string("0,0"));
    }
    for (TAB_PAGE_E page : {TAB_PAGE_LIVE1, TAB_PAGE_LIVE2, TAB_PAGE_LIVE3, TAB_PAGE_LIVE4}) {
        CViewBean view;
        Live(page)->GetCurView(view);
        for (const auto& pane : view.panes)
            QVERIFY(pane.second == CViewRes());
        QCOMPARE(view.layout, CViewBean().layout);
    }
}

void TstFrameState::stateFilesAreOwnerOnly()
{
    Start();
    m_frame->OpenPage(TAB_PAGE_LIVE1);
    m_frame->SetLoggedIn(false);
    for (const QString& path : {ConfigPath(), ScreensPath("admin")}) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // QFile::permissions adds the ReadUser, WriteUser and ExeUser bits (the 0x0F00 range) for
        // the process itself. Masking them leaves the owner, group and other bits. These must
        // equal ReadOwner | WriteOwner (0x6000), so group and others get nothing.
        const int userFlags = 0x0F00; // Qt's flags of the calling user, whoever owns the file
        QCOMPARE(int(QFile::permissions(path)) & ~userFlags,
                 int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
}

void TstFrameState::thousandsOfWindowsOpenOnePerPage()
{
    QStringList windows{QStringLiteral("0_1")};
    QStringList currents{QStringLiteral("1")};
    for (int w = 1; w < 2000; ++w) {
        // Window w lists pages 2, 5, 6 and w % TAB_PAGE_COUNT. Window 1 gets 2, 5, 6 and page 1,
        // which the main window already holds. Each later window can only add its last page if no
        // window has it yet. For example, w = 2 adds nothing, while w = 3 places page 3.
        windows << QStringLiteral("2_5_6_%1").arg(w % TAB_PAGE_COUNT);
        currents << QStringLiteral("6");
    }
    Store(kAdminGroup, "LastOpenPage", windows.join(QLatin1Char('%')));
    Store(kAdminGroup, "CurrentPage", currents.join(QLatin1Char('%')));
    NewFrame();
    Login();
    m_frame->SetLoggedIn(true);

    QList<QList<TAB_PAGE_E>> tabs;
    tabs << Tabs()->GetOpenTabs();
    for (const AuxiliaryMonitorForm* window : m_frame->AuxWindows())
        tabs << window->GetOpenTabs();
    QSet<int> placed;
    int count = 0;
    for (const QList<TAB_PAGE_E>& pages : qAsConst(tabs)) {
        count += pages.size();
        for (TAB_PAGE_E page : pages)
            placed.insert(page);
    }
    // If the total number of tabs equals the number of distinct pages, no page appears twice.
    QCOMPARE(count, placed.size()); // no page in two places
    // Windows left with no new page are dropped, so the 1999 stored windows shrink to fewer than
    // one per page.
    QVERIFY(m_frame->AuxWindows().size() < TAB_PAGE_COUNT);
    QCOMPARE(m_frame->AuxWindows().first()->GetOpenTabs(),
             (QList<TAB_PAGE_E>{TAB_PAGE_LIVE2, TAB_PAGE_PLAYBACK, TAB_PAGE_EMAP}));
}

void TstFrameState::userNameWithFolderPartStaysInDataFolder()
{
    // A user name with a parent-folder part would, if used as given, put the screen file outside
    // the data folder.
    QVERIFY(SvcTest::AddAdministrator("../x", "secret"));
    NewFrame();
    Login("../x", "secret");
    m_frame->MaximizeAndInit();
    m_frame->show();
    CViewBean one;
    one.layout = 4;
    one.panes[0] = Channel(kHighChannel, 0);
    Live(TAB_PAGE_LIVE1)->OnPlayView(one);
    m_frame->SetLoggedIn(false);

    const QDir data(TestSupport::DataDir());
    // The unescaped path would lie one level above the data folder.
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("../x_screen.ini"))));
    const QStringList files =
        data.entryList({QStringLiteral("*_screen.ini")}, QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 1);
    // The name is stored escaped. Only its ".._x~" prefix is checked, and the rest is left open.
    QVERIFY2(files.first().startsWith(QStringLiteral(".._x~")), qPrintable(files.first()));

    // The same user finds the view again.
    CViewBean blank;
    Live(TAB_PAGE_LIVE1)->OnPlayView(blank);
    Login("../x", "secret");
    // The restore must derive the same escaped file name from the same user name to find the saved
    // view.
    m_frame->SetLoggedIn(true);
    CViewBean back;
    Live(TAB_PAGE_LIVE1)->GetCurView(back);
    QCOMPARE(back.layout, 4);
}

} // namespace shell_tst_frame_state

OMNILO_TEST_MAIN(shell_tst_frame_state::TstFrameState)
#include "tst_frame_state.moc"
