// The main window: its pages and tabs, module buttons, full screen, geometry, and users
// arriving and leaving through SetLoggedIn, exit and the window system's close.
#include "alarm/alarm_view_widget.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/pop_alarm_list.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "config/sys_config_dlg.h"
#include "frame_helpers.h"
#include "download/task_window.h"
#include "live/live_form.h"
#include "login_helpers.h"
#include "playback/playback_form.h"
#include "base/celebrate.h"
#include "shell/custom_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame.h"
#include "shell/frame_pop.h"
#include "shell/frame_statue.h"
#include "shell/frame_title.h"
#include "shell/login_dlg.h"
#include "event_helpers.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QtTest>

namespace shell_tst_frame {

namespace {

using FrameHelpers::MakeSpy;
using FrameHelpers::SpyPage;

// The single service manager every test here talks to.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Opens a session on the local address and port 9000 and expects result 0.
void Login(const char* user, const char* password)
{
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, user, password), 0);
}

// Answers the question box with the given button whenever it shows, and keeps its texts.
class Operator
{
public:
    // Polls every 5 ms on a timer it owns, so it keeps answering inside the nested event loops of
    // modal dialogs and stops when the object goes out of scope; tests use inner blocks to limit
    // which answer is active.
    explicit Operator(const char* button)
        : m_button(button)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    // Texts of the question boxes seen, in order.
    QStringList questions;
    // How many client configuration dialogs were seen and rejected.
    int configDialogs = 0;

private:
    // Visits every visible top-level window: a question box has its text recorded and the chosen
    // button clicked, a configuration dialog is counted and rejected.
    void Poll()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            if (!w->isVisible())
                continue;
            if (auto* box = qobject_cast<MyMessagBox*>(w)) {
                questions << box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
                box->findChild<QPushButton*>(QLatin1String(m_button))->click();
            } else if (auto* config = qobject_cast<SysConfigDlg*>(w)) {
                ++configDialogs;
                config->reject();
            }
        }
    }
    // Only the pointer is kept, so the name must outlive the Operator; the tests pass string
    // literals.
    const char* m_button;
    QTimer m_timer;
};

// The menu's action texts in order, for checking what the current user's rights allow.
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* a : actions)
        texts << a->text();
    return texts;
}

} // namespace

class TstFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void builtWithHomeTabOnly();
    void windowTitleIsUtf8();
    void modulesOpenTheirPages_data();
    void modulesOpenTheirPages();
    void invalidModuleIsLogged();
    void clientConfigurationIsModal();
    void livePageChoice();
    void fullScreenHidesFrame();
    void maximiseAndRestore();
    void celebrationKey();
    void alarmViewAndRecords();
    void loginAndLogout();
    void switchUserAndLock();
    void shownWithoutLogin();
    void exitNeedsPermission();
    void exitAsksFirst();
    void closeRequest();
    void destructionRenewsSingletons();
    void popPanelDocksOnStatusBar();
    void popPanelFollowsMainWindow();
    void alarmViewNeedsLinkVideo();
    void downloadQuestions_data();
    void downloadQuestions();
    void logoutStopsDownloadsLoginClearsAlarms();

private:
    // The factory must be set before construction, since the Frame builds its pages then; with
    // spies on, every page is a SpyPage that counts inits, opens and closes.
    Frame* NewFrame(bool spies = true)
    {
        Frame::SetPageFactory(spies ? &MakeSpy : nullptr);
        m_frame = new Frame(nullptr);
        return m_frame;
    }
    // An unchecked cast: valid only for a frame built with spies.
    SpyPage* Spy(TAB_PAGE_E page) { return static_cast<SpyPage*>(m_frame->Page(page)); }
    // Logged in as admin and shown as after the start-up.
    void Start()
    {
        Login("admin", "admin123");
        m_frame->MaximizeAndInit();
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    }
    CCustomTabWidget* Tabs() { return m_frame->TabWidget(); }

    // Owned here and deleted in cleanup.
    Frame* m_frame = nullptr;
};

void TstFrame::initTestCase()
{
    // As in the client: closing windows never ends the event loop by itself.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// Each test starts from a fresh site and its own application folder.
void TstFrame::init()
{
    TestSupport::FreshSite();
    LoginHelpers::UseOwnAppFolder();
}

void TstFrame::cleanup()
{
    // Hidden with a user logged in, the dialog hands the user back instead of ending the
    // program.
    LoginDlg* login = LoginDlg::GetInstance();
    // Unless the session already reports status 1, admin logs in before the dialog is hidden.
    if (login->isVisible()) {
        if (Svc()->SessionGetLoginStatus() != 1)
            Login("admin", "admin123");
        login->hide();
    }
    // Deleting the frame also lets the singletons drop it, as destructionRenewsSingletons checks.
    delete m_frame;
    m_frame = nullptr;
    // Reset so the next test's NewFrame chooses its pages itself.
    Frame::SetPageFactory(nullptr);
}

// Built with real pages: it starts hidden, with only the home tab open.
void TstFrame::builtWithHomeTabOnly()
{
    NewFrame(false);
    QCOMPARE(m_frame->objectName(), QStringLiteral("CustomTabPane"));
    QVERIFY(m_frame->isHidden());
    QVERIFY(m_frame->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(Tabs()->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});
    QVERIFY(qobject_cast<CustomForm*>(m_frame->Page(TAB_PAGE_HOME)));
    // Screen ids of the four live pages; playback takes 1 and the alarm view 5.
    const int screens[] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        auto* live = qobject_cast<LiveForm*>(m_frame->Page(static_cast<TAB_PAGE_E>(i + 1)));
        QVERIFY(live);
        QCOMPARE(live->nScreenId, screens[i]);
    }
    QCOMPARE(qobject_cast<PlayBackForm*>(m_frame->Page(TAB_PAGE_PLAYBACK))->nScreenId, 1);
    // Each page's id equals its index, and only the home page, index 0, starts in a tab.
    for (int i = 0; i < TAB_PAGE_COUNT; ++i) {
        PageForm* page = m_frame->Page(static_cast<TAB_PAGE_E>(i));
        QCOMPARE(int(page->GetPageId()), i);
        QCOMPARE(page->IsInTab(), i == 0);
    }
    QCOMPARE(m_frame->AlarmView()->nScreenId, 5);
    QVERIFY(m_frame->AlarmView()->isHidden());
    QCOMPARE(m_frame->Title()->objectName(), QStringLiteral("title"));
    QCOMPARE(m_frame->Title()->height(), 62);
}

void TstFrame::windowTitleIsUtf8()
{
    CCustomizedInfo info;
    info.productName = "视频 Omnilo";
    SvcTest::SetCustomizedInfo(info);
    NewFrame();
    // The product name comes through as UTF-8, padded by twelve spaces.
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("视频 Omnilo") + QString(12, QLatin1Char(' ')));
}

void TstFrame::modulesOpenTheirPages_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("page");
    // Page opened by each module button, in button order; -1 marks the one button that opens no
    // tab and gets no row.
    const int pages[] = {0, 1, 5, 6, 7, 8, 9, 10, -1, 11, 12, 13, 14, 15, 16, 17};
    for (int module = 0; module < PAGE_BTN_COUNT; ++module) {
        if (pages[module] >= 0)
            QTest::addRow("module %d", module) << module << pages[module];
    }
}

void TstFrame::modulesOpenTheirPages()
{
    QFETCH(int, module);
    QFETCH(int, page);
    NewFrame();
    m_frame->showTab_slot(module);
    QCOMPARE(int(Tabs()->CurrentPage()), page);
    // Home is always tab 0, so any other page opens at index 1 beside it.
    QCOMPARE(int(Tabs()->GetOpenTabs().at(page == 0 ? 0 : 1)), page);
    QCOMPARE(Tabs()->GetOpenTabs().size(), page == 0 ? 1 : 2);

    // Opening it again makes the same tab current; no second tab.
    m_frame->showTab_slot(PAGE_BTN_HOME);
    // The same page opened again, by OpenPage this time.
    m_frame->OpenPage(static_cast<TAB_PAGE_E>(page));
    QCOMPARE(int(Tabs()->CurrentPage()), page);
    QCOMPARE(Tabs()->GetOpenTabs().size(), page == 0 ? 1 : 2);
}

void TstFrame::invalidModuleIsLogged()
{
    NewFrame();
    // 16 is one past the last index of the module table above, and -1 is below the first; both are
    // only logged.
    m_frame->showTab_slot(16);
    m_frame->showTab_slot(-1);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid btn [16]"));
    QVERIFY(SvcTest::HasLogLine(3, "Invalid btn [-1]"));
    QCOMPARE(Tabs()->GetOpenTabs().size(), 1);
}

void TstFrame::clientConfigurationIsModal()
{
    NewFrame();
    Operator op("btnCancel");
    // The dialog runs modally, so the call returns only after the Operator rejects it; no tab
    // opens.
    m_frame->showTab_slot(PAGE_BTN_SYS_CONFIG);
    QCOMPARE(op.configDialogs, 1);
    QCOMPARE(Tabs()->GetOpenTabs().size(), 1);
    QVERIFY(m_frame->findChildren<SysConfigDlg*>().isEmpty()); // gone when it returned
}

void TstFrame::livePageChoice()
{
    NewFrame();
    // Each press of the live button opens the next live page not yet in a tab, 1 to 4, and records
    // it as the last.
    for (int page = 1; page <= 4; ++page) {
        m_frame->showTab_slot(PAGE_BTN_LIVE);
        QCOMPARE(int(Tabs()->CurrentPage()), page);
        QCOMPARE(int(m_frame->LastLivePage()), page);
    }
    // All four in tabs: the one opened last comes again.
    m_frame->showTab_slot(PAGE_BTN_HOME);
    // With all four open, the last one opened comes to the front and no tab is added.
    m_frame->OnShowLive();
    QCOMPARE(Tabs()->CurrentPage(), TAB_PAGE_LIVE4);
    QCOMPARE(Tabs()->GetOpenTabs().size(), 5);

    // With LIVE2 closed, the button opens it again; it is then the last opened, so a second press
    // keeps it current.
    Tabs()->CloseTab(TAB_PAGE_LIVE2, true);
    m_frame->showTab_slot(PAGE_BTN_LIVE);
    QCOMPARE(Tabs()->CurrentPage(), TAB_PAGE_LIVE2);
    m_frame->showTab_slot(PAGE_BTN_HOME);
    m_frame->showTab_slot(PAGE_BTN_LIVE);
    QCOMPARE(Tabs()->CurrentPage(), TAB_PAGE_LIVE2);
}

void TstFrame::fullScreenHidesFrame()
{
    NewFrame();
    Start();
    // Enough tabs that the playback tab ends in the overflow list.
    m_frame->OpenPage(TAB_PAGE_PLAYBACK);
    // Opening every page from EMAP to the end pushes the playback tab into the overflow list.
    for (int page = TAB_PAGE_EMAP; page < TAB_PAGE_COUNT; ++page)
        m_frame->OpenPage(static_cast<TAB_PAGE_E>(page));
    QVERIFY(Tabs()->OverflowButtons().contains(Tabs()->TabButton(TAB_PAGE_PLAYBACK)));

    // A page in the overflow list still hides and shows the frame.
    emit Spy(TAB_PAGE_PLAYBACK)->sig_full_screen(TAB_PAGE_PLAYBACK, true);
    QVERIFY(m_frame->isHidden());
    emit Spy(TAB_PAGE_PLAYBACK)->sig_full_screen(TAB_PAGE_PLAYBACK, false);
    QVERIFY(m_frame->isVisible());

    // A page that no tab of the main window holds changes nothing.
    emit Spy(TAB_PAGE_LIVE1)->sig_full_screen(TAB_PAGE_LIVE1, true);
    // LIVE1 was never opened, so its request is ignored.
    QVERIFY(m_frame->isVisible());
}

void TstFrame::maximiseAndRestore()
{
    NewFrame();
    Login("admin", "admin123");
    m_frame->resize(1100, 800);
    m_frame->move(40, 30);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    const QPoint normalPos = m_frame->pos();

    m_frame->showMax(true);
    const QRect screen = m_frame->screen()->availableGeometry();
    // A screen smaller than the window's minimum size keeps that size.
    const QRect available(screen.topLeft(), screen.size().expandedTo(m_frame->minimumSize()));
    // Maximised, the frame fills the screen's available area, widened to its minimum size where
    // the screen is smaller.
    QVERIFY(m_frame->IsMaximised());
    QTRY_COMPARE(m_frame->geometry(), available);
    QVERIFY(m_frame->findChild<QPushButton*>(QStringLiteral("FrameMaxRestore"))->isChecked());
    // Maximising hands the frame and the screen width to the message singletons.
    QCOMPARE(MyMessagBox::GetInstance()->pMainFrame, m_frame);
    QCOMPARE(MyMessagBox::GetInstance()->nScreenWidth, screen.width());
    QCOMPARE(PopInfo::GetInstance()->pMainFrame, m_frame);

    // No resize leaves the maximised mode.
    m_frame->resize(1200, 900);
    // The resize to 1200 by 900 is undone, and the overlay follows the maximised size.
    QTRY_COMPARE(m_frame->geometry(), available);
    QCOMPARE(m_frame->Overlay()->size(), available.size());

    m_frame->showMax(false);
    QVERIFY(!m_frame->IsMaximised());
    // Restoring brings back the size and position from before maximising.
    QTRY_COMPARE(m_frame->size(), QSize(1100, 800));
    QCOMPARE(m_frame->pos(), normalPos);
    QVERIFY(!m_frame->findChild<QPushButton*>(QStringLiteral("FrameMaxRestore"))->isChecked());
}

void TstFrame::celebrationKey()
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const QKeyEvent key(QEvent::KeyPress, Qt::Key_C, all | Qt::KeypadModifier);
    // Shift, Control and Alt with C are needed and an extra keypad modifier is ignored; the month
    // of the given date decides, as in the live check below.
    QVERIFY(Frame::IsCelebrationKey(key, QDate(2024, 7, 31)));
    QVERIFY(!Frame::IsCelebrationKey(key, QDate(2024, 8, 1)));
    QVERIFY(!Frame::IsCelebrationKey(
        QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier),
        QDate(2024, 7, 1)));
    QVERIFY(
        !Frame::IsCelebrationKey(QKeyEvent(QEvent::KeyPress, Qt::Key_D, all), QDate(2024, 7, 1)));

    NewFrame();
    Start();
    QTest::keyClick(m_frame, Qt::Key_C, all);
    // On a real key press the overlay shows only in the seventh month.
    QCOMPARE(m_frame->Overlay()->isVisible(), QDate::currentDate().month() == 7);
}

void TstFrame::alarmViewAndRecords()
{
    NewFrame(false);
    m_frame->AlarmView()->show();
    // Turning the view off hides it and clears bLinkVideo; turning it on sets the flag again.
    m_frame->showViewSlot(false);
    QVERIFY(m_frame->AlarmView()->isHidden());
    QVERIFY(!m_frame->AlarmView()->bLinkVideo);
    m_frame->showViewSlot(true);
    QVERIFY(m_frame->AlarmView()->bLinkVideo);

    auto* records = qobject_cast<AlarmRecordForm*>(m_frame->Page(TAB_PAGE_ALARM_RECORD));
    records->setCurrentTab(1);
    emit m_frame->AlarmView()->show_alarm_record();
    QCOMPARE(Tabs()->CurrentPage(), TAB_PAGE_ALARM_RECORD);
    // Opening the records from the alarm view also resets them to their first tab.
    QCOMPARE(records->currentTab(), 0);

    // A channel on no map opens nothing; a channel id keeps its 64 bits on the way.
    QSignalSpy located(m_frame->AlarmView(), &AlarmViewWidget::locate_chn_on_map);
    // High word 3 and low word 7 make a value beyond 32 bits; it must arrive whole, and with no
    // map for the channel the current tab stays.
    emit m_frame->AlarmView()->locate_chn_on_map((qint64(3) << 32) | 7);
    QCOMPARE(located.at(0).at(0).toLongLong(), (qint64(3) << 32) | 7);
    QCOMPARE(Tabs()->CurrentPage(), TAB_PAGE_ALARM_RECORD);
}

void TstFrame::loginAndLogout()
{
    NewFrame();
    Login("admin", "admin123");
    // The first login shows the frame, initialises every page but home once and registers the
    // session callback.
    m_frame->SetLoggedIn(true);
    QVERIFY(m_frame->isVisible());
    for (int page = 1; page < TAB_PAGE_COUNT; ++page)
        QCOMPARE(Spy(static_cast<TAB_PAGE_E>(page))->inits, 1);
    QVERIFY(SvcTest::CountCalls("SessionSetCallBack") >= 1);

    // Already shown: no second initialisation.
    m_frame->SetLoggedIn(true);
    // A second SetLoggedIn(true) while shown initialises nothing again.
    QCOMPARE(Spy(TAB_PAGE_LOG)->inits, 1);

    m_frame->OpenPage(TAB_PAGE_PLAYBACK);
    m_frame->OpenPage(TAB_PAGE_DEVICE);
    QCOMPARE(Spy(TAB_PAGE_PLAYBACK)->opened, 1);

    // Logging out hides the frame and closes every open tab but home, once each.
    m_frame->SetLoggedIn(false);
    QVERIFY(m_frame->isHidden());
    QCOMPARE(Tabs()->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});
    for (TAB_PAGE_E page : {TAB_PAGE_PLAYBACK, TAB_PAGE_DEVICE}) {
        QCOMPARE(Spy(page)->closed, 1);
        QVERIFY(!Spy(page)->IsInTab());
    }
    // The log page was never in a tab, so it is not closed.
    QCOMPARE(Spy(TAB_PAGE_LOG)->closed, 0);
    m_frame->SetLoggedIn(false); // already hidden
    QCOMPARE(Spy(TAB_PAGE_PLAYBACK)->closed, 1);

    // The next user: every page initialised again, the menu rebuilt for the new rights.
    Login("operator", "operator123");
    // The next login initialises every page a second time.
    m_frame->SetLoggedIn(true);
    QVERIFY(m_frame->isVisible());
    QCOMPARE(Spy(TAB_PAGE_LOG)->inits, 2);
    auto* menuButton = m_frame->findChild<QPushButton*>(QStringLiteral("FrameMenu"));
    // The menu is rebuilt for the operator's rights: no device management, but playback.
    const QStringList entries = MenuTexts(menuButton->menu());
    QVERIFY(!entries.contains(QStringLiteral("Device Management")));
    QVERIFY(entries.contains(QStringLiteral("Playback")));
}

void TstFrame::switchUserAndLock()
{
    NewFrame();
    Start();
    m_frame->OpenPage(TAB_PAGE_AUDIO);
    LoginDlg* login = LoginDlg::GetInstance();

    // Switching user only opens the login dialog; the frame and its tabs stay as they are until
    // someone logs in.
    emit m_frame->Title()->switch_user();
    QTRY_VERIFY(login->isVisible());
    QCOMPARE(login->GetMode(), int(LoginDlg::SwitchUser));
    QVERIFY(m_frame->isVisible()); // unchanged until someone logs in
    QCOMPARE(Tabs()->GetOpenTabs().size(), 2);
    login->hide(); // given up with the old user still logged in
    QVERIFY(m_frame->isVisible());
    QCOMPARE(Spy(TAB_PAGE_AUDIO)->closed, 0);

    // Locking shows the login dialog in lock mode and hides the frame, keeping its tabs for when
    // the lock ends.
    m_frame->OnLockUser();
    QVERIFY(login->isVisible());
    QCOMPARE(login->GetMode(), int(LoginDlg::Lock));
    QVERIFY(!m_frame->isVisible()); // what it shows stays hidden while locked
    QCOMPARE(Tabs()->GetOpenTabs().size(), 2);
}

void TstFrame::shownWithoutLogin()
{
    NewFrame();
    LoginHelpers::MessageAnswerer answerer;
    // Showing the frame with no session gives the disconnection message and the forced login, and
    // registers no session callback.
    m_frame->show();
    QTRY_COMPARE(answerer.texts,
                 QStringList{QStringLiteral("Disconnected from server. Please log in again.")});
    QCOMPARE(LoginDlg::GetInstance()->GetMode(), int(LoginDlg::Forced));
    QVERIFY(LoginDlg::GetInstance()->isVisible());
    QCOMPARE(SvcTest::CountCalls("SessionSetCallBack"), 0);
    Login("admin", "admin123"); // so that hiding the dialog hands the user back
}

void TstFrame::exitNeedsPermission()
{
    NewFrame();
    Start();
    // With permission 33 off, exit asks nothing and shows the refusal in PopInfo instead.
    SvcTest::SetPermission(33, false);
    Operator op("btnOk");
    m_frame->OnExit();
    // Gives the Operator's 5 ms poll time to find any box that might have appeared.
    QTest::qWait(50);
    QVERIFY(op.questions.isEmpty());
    QVERIFY(m_frame->isVisible());
    QTRY_VERIFY(PopInfo::GetInstance()->isVisible());
    QCOMPARE(
        PopInfo::GetInstance()->findChildren<QLabel*>(QStringLiteral("Infolabel")).at(1)->text(),
        QStringLiteral("You do not have permission for this operation."));
}

void TstFrame::exitAsksFirst()
{
    NewFrame();
    Start();
    m_frame->OpenPage(TAB_PAGE_WALL);
    {
        // Answered No, exit leaves the frame shown and its tabs open.
        Operator no("btnCancel");
        m_frame->OnExit();
        QCOMPARE(no.questions, QStringList{QStringLiteral("Do you want to quit?")});
        QVERIFY(m_frame->isVisible());
        QCOMPARE(Tabs()->GetOpenTabs().size(), 2);
    }
    Operator yes("btnOk");
    // Queued because a Yes ends the application's event loop, which only runs once exec starts;
    // exec must return 0.
    QTimer::singleShot(0, m_frame, &Frame::OnExit);
    // After the exit the frame is hidden and every tab but home is closed.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(m_frame->isHidden());
    QCOMPARE(Tabs()->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});
    QCOMPARE(Spy(TAB_PAGE_WALL)->closed, 1);
}

void TstFrame::closeRequest()
{
    NewFrame();
    Start();
    SvcTest::SetPermission(33, false); // the window system's close asks all the same
    {
        Operator no("btnCancel");
        // close returns false when refused; the frame stays shown.
        QVERIFY(!m_frame->close());
        QCOMPARE(no.questions, QStringList{QStringLiteral("Do you want to quit?")});
        QVERIFY(m_frame->isVisible());
    }
    // While the celebration shows, the close is refused without a question.
    m_frame->Overlay()->CoverOwner();
    {
        Operator yes("btnOk");
        // While the overlay covers the frame, close is refused and no question comes.
        QVERIFY(!m_frame->close());
        QTest::qWait(30);
        QVERIFY(yes.questions.isEmpty());
    }
    // A click on the overlay hides it, so close asks again.
    QTest::mouseClick(m_frame->Overlay(), Qt::LeftButton);
    QVERIFY(m_frame->Overlay()->isHidden());

    Operator yes("btnOk");
    // Queued for the same reason as in exitAsksFirst; one question, then the loop ends with 0 and
    // the frame is hidden.
    QTimer::singleShot(0, m_frame, [this] { m_frame->close(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(yes.questions.size(), 1);
    QVERIFY(m_frame->isHidden());
}

void TstFrame::destructionRenewsSingletons()
{
    NewFrame();
    Start();
    QCOMPARE(MyMessagBox::GetInstance()->pMainFrame, m_frame);
    // Deleted by hand so the singletons can be checked after the frame is gone.
    delete m_frame;
    m_frame = nullptr;
    // Built anew for the next main window, under the translation installed then.
    QVERIFY(!MyMessagBox::GetInstance()->pMainFrame);
    QVERIFY(!PopInfo::GetInstance()->pMainFrame);
}

// ---- status bar and pop-up panel ----

namespace {

// Where the panel sits: on the status bar's top edge, 6 pixels in from either side.
QRect DockedPopRect(Frame* frame)
{
    // Status geometry is in frame coordinates and the panel is a window of its own, so the corner
    // is mapped to the screen; a status bar 1100 wide gives a panel 1088 wide, 200 high, ending on
    // the bar's top edge.
    const QRect status = frame->StatusBar()->geometry();
    return QRect(frame->mapToGlobal(QPoint(6, status.top() - 200)),
                 QSize(status.width() - 12, 200));
}

QPushButton* StatusButton(Frame* frame, const char* name)
{
    return frame->StatusBar()->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

void TstFrame::popPanelDocksOnStatusBar()
{
    NewFrame();
    QCOMPARE(m_frame->StatusBar()->objectName(), QStringLiteral("status"));
    QVERIFY(m_frame->PopPanel()->isHidden());
    // A child of the frame yet a separate window, so its screen position has to be placed again
    // whenever the frame moves or resizes.
    QCOMPARE(m_frame->PopPanel()->parentWidget(), m_frame);
    QVERIFY(m_frame->PopPanel()->isWindow());
    Login("admin", "admin123");
    m_frame->resize(1100, 800);
    m_frame->move(40, 30);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    QCOMPARE(m_frame->StatusBar()->height(), 40);
    // Placed on show; waited for because placement follows the window system's events.
    QTRY_COMPARE(m_frame->PopPanel()->geometry(), DockedPopRect(m_frame));

    // Maximising, restoring, moving and resizing each place the panel again.
    m_frame->showMax(true);
    QTRY_COMPARE(m_frame->PopPanel()->geometry(), DockedPopRect(m_frame));
    m_frame->showMax(false);
    m_frame->move(120, 70);
    QTRY_COMPARE(m_frame->pos(), QPoint(120, 70));
    QCOMPARE(m_frame->PopPanel()->geometry(), DockedPopRect(m_frame));
    m_frame->resize(1300, 900);
    QTRY_COMPARE(m_frame->PopPanel()->geometry(), DockedPopRect(m_frame));
}

void TstFrame::popPanelFollowsMainWindow()
{
    NewFrame();
    Start();
    FramePop* pop = m_frame->PopPanel();

    // Minimised and restored, an open panel comes back on the page it had.
    StatusButton(m_frame, "FrameAlarm")->click();
    // Switches the open panel to its history page, page 1.
    PopInfo::GetInstance()->on_btnHistory_clicked();
    QVERIFY(pop->isVisible());
    QCOMPARE(pop->CurrentPage(), 1);
    // Minimising hides the panel but isPopShown keeps that it was open.
    m_frame->showMin();
    QVERIFY(pop->isHidden());
    QVERIFY(pop->isPopShown());
    m_frame->OnHideFramePop(); // hidden: nothing happens
    QVERIFY(pop->isHidden());
    QVERIFY(pop->isPopShown());
    // Restoring reopens it on the page it had.
    m_frame->showNormal();
    QTRY_VERIFY(pop->isVisible());
    QCOMPARE(pop->CurrentPage(), 1);

    // Opening the task window puts the messages away for the alarms, then closes them.
    QPushButton* task = StatusButton(m_frame, "FrameTask");
    // With the panel open, opening the task window switches it to the alarm page, page 0.
    task->click();
    QVERIFY(pop->isVisible());
    QCOMPARE(pop->CurrentPage(), 0);
    task->click(); // hides the task window: nothing for the panel
    QVERIFY(pop->isVisible());
    // The third click opens the task window again, and this time the panel closes and forgets it
    // was open.
    task->click();
    QVERIFY(pop->isHidden());
    QVERIFY(!pop->isPopShown());

    // Closed by the user, it stays closed across a restore; a double-click on an alarm
    // hides it but lets it come back.
    m_frame->showMin();
    // Closed by the user, the panel stays closed across the restore.
    m_frame->showNormal();
    QTest::qWait(20);
    QVERIFY(pop->isHidden());

    CAlarmBean alarm;
    alarm.sourceName = "Gate";
    SvcTest::InjectAlarm(alarm);
    // Delivered first so row 0 holds the injected alarm before the double-click.
    EventHelpers::Deliver();
    StatusButton(m_frame, "FrameAlarm")->click();
    QVERIFY(QTest::qWaitForWindowExposed(pop));
    QTableView* view = pop->AlarmList()->view();
    // A double-click on an alarm hides the panel and opens the alarm records, but the panel still
    // counts as open and returns on the alarm page after a restore.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       view->visualRect(view->model()->index(0, 0)).center());
    QVERIFY(pop->isHidden());
    QCOMPARE(Tabs()->CurrentPage(), TAB_PAGE_ALARM_RECORD);
    m_frame->showMin();
    m_frame->showNormal();
    QTRY_VERIFY(pop->isVisible());
    QCOMPARE(pop->CurrentPage(), 0);

    // HideAll hides the panel yet keeps it counted as open.
    m_frame->HideAll();
    QVERIFY(pop->isHidden());
    QVERIFY(pop->isPopShown());
}

void TstFrame::alarmViewNeedsLinkVideo()
{
    NewFrame();
    Start();
    AlarmViewWidget* view = m_frame->AlarmView();
    emit view->show_alarm_view();
    QVERIFY(view->isHidden()); // queued
    QTRY_VERIFY(view->isVisible());
    QVERIFY(!(view->windowState() & Qt::WindowMinimized));

    // Switched off in the panel: hidden at once, and no later request shows it.
    auto* link = m_frame->PopPanel()->findChild<QCheckBox*>();
    // The panel's first check box turns linking off: the view hides at once and later requests
    // leave it hidden.
    link->click();
    QVERIFY(view->isHidden());
    QVERIFY(!view->bLinkVideo);
    emit view->show_alarm_view();
    QTest::qWait(20);
    QVERIFY(view->isHidden());

    // On again, but the login dialog covers the main window.
    link->click();
    // Linking is on again, but the login dialog now covers the frame, so the request still leaves
    // the view hidden.
    m_frame->OnLockUser();
    QVERIFY(LoginDlg::GetInstance()->isVisible());
    emit view->show_alarm_view();
    QTest::qWait(20);
    QVERIFY(view->isHidden());
}

void TstFrame::downloadQuestions_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("question");
    // The cloud device question words it slightly differently.
    const QString stop = QStringLiteral("All current recording download task(s) will stop. Continue?");
    QTest::newRow("switch user") << "OnSwitchUser" << stop;
    QTest::newRow("switch cloud device")
        << "OnSwitchCloudDev"
        << "All current recording download task(s) will be stopped. Continue?";
    QTest::newRow("exit") << "OnExit" << stop;
}

void TstFrame::downloadQuestions()
{
    QFETCH(QString, slot);
    QFETCH(QString, question);
    NewFrame();
    Start();
    m_frame->OpenPage(TAB_PAGE_AUDIO);
    // One waiting task is enough for each of these slots to ask first.
    QVERIFY(EventHelpers::SetTask(1, TASK_STATE_WAITING));
    // Calls cleared so BatchTaskStop is counted from this point.
    SvcTest::ClearCalls();

    // Answered No: nothing changes and the download goes on.
    Operator no("btnCancel");
    // Called by name, so each entry must be an invokable member of Frame.
    QVERIFY(QMetaObject::invokeMethod(m_frame, slot.toLatin1().constData()));
    QCOMPARE(no.questions, QStringList{question});
    QVERIFY(m_frame->isVisible());
    QVERIFY(!LoginDlg::GetInstance()->isVisible());
    QCOMPARE(Tabs()->GetOpenTabs().size(), 2);
    // Answered No: no stop is requested and the task is still unfinished once the events are
    // delivered.
    QCOMPARE(SvcTest::CountCalls("BatchTaskStop"), 0);
    EventHelpers::Deliver();
    QVERIFY(m_frame->StatusBar()->GetTaskWindow()->hasUnfinishedDownload());
}

void TstFrame::logoutStopsDownloadsLoginClearsAlarms()
{
    NewFrame();
    Start();
    TaskWindow* tasks = m_frame->StatusBar()->GetTaskWindow();
    // Task 1 waits, task 2 runs, task 3 has finished.
    QVERIFY(EventHelpers::SetTask(1, TASK_STATE_WAITING));
    QVERIFY(EventHelpers::SetTask(2, TASK_STATE_WAITING));
    QVERIFY(EventHelpers::SetTask(2, TASK_STATE_RUNNING));
    QVERIFY(EventHelpers::SetTask(3, TASK_STATE_WAITING));
    QVERIFY(EventHelpers::SetTask(3, TASK_STATE_FINISHED));
    // An alarm added before the logout, so the next login can be seen clearing it.
    SvcTest::InjectAlarm(CAlarmBean());
    EventHelpers::Deliver();
    QCOMPARE(m_frame->PopPanel()->AlarmList()->rowCount(), 1);

    SvcTest::ClearCalls();
    m_frame->SetLoggedIn(false);
    // Two stop calls, one for each task not yet finished.
    QCOMPARE(SvcTest::CountCalls("BatchTaskStop"), 2);
    EventHelpers::Deliver();
    QVERIFY(!tasks->hasUnfinishedDownload());

    Login("operator", "operator123");
    m_frame->SetLoggedIn(true);
    QCOMPARE(m_frame->StatusBar()->findChild<QLabel*>(QStringLiteral("user"))->text(),
             QStringLiteral("operator"));
    // Logging in again empties the alarm list and its pending count, and the status bar shows the
    // new user.
    QCOMPARE(m_frame->PopPanel()->AlarmList()->rowCount(), 0);
    QCOMPARE(m_frame->PopPanel()->AlarmList()->pendingCount(), 0);
}

} // namespace shell_tst_frame

OMNILO_TEST_MAIN(shell_tst_frame::TstFrame)
#include "tst_frame.moc"
