// The main window's title bar: the system menu per user, the user button after server and
// cloud logins, the window buttons, dragging and the user manual; and the central area.
#include "common/pop_info.h"
#include "login_helpers.h"
#include "shell/custom_tab_widget.h"
#include "base/dialog_ex.h"
#include "shell/frame_title.h"
#include "test_support.h"
#include "test_main.h"

#include "common_util.h"
#include "service_manager.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace shell_tst_frame_title {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Separators become "-", so a whole menu, with its grouping, compares as one string list.
QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* a : actions)
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Returns the first action whose text matches exactly, or nullptr. Callers that call trigger() on
// the result directly rely on the entry existing.
QAction* Entry(const QMenu* menu, const QString& text)
{
    const QList<QAction*> actions = menu->actions();
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

void SendMouse(
    QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The position is derived from the global point. Button and buttons are passed separately, so
    // a press with the right button can be followed by a move that reports the left button held.
    QMouseEvent event(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Receives the URLs the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Holds every URL handed over, in order, so a test can check that exactly one was opened.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls the handler through the meta-object by the slot name "open", which
    // takes a const QUrl&. The method therefore has to be a slot with that signature.
    void open(const QUrl& url) { urls << url; }
};

} // namespace

class TstFrameTitle : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void namesAndTitle();
    void menuOfAdministrator();
    void menuOfUserWithoutRights();
    void menuFollowsNewLogin();
    void userButtonAfterCloudLogin();
    void serviceAndManualFlags();
    void entriesSignal();
    void maximiseButtons();
    void dragging();
    void userManualFallsBackToEnglish();
    void userManualFailure();
    void aboutAndServiceDialogs();

private:
    // The lookup is by objectName and gives null when no such button exists.
    QPushButton* Button(const char* name)
    {
        return m_title->findChild<QPushButton*>(QLatin1String(name));
    }
    // The menu is fetched again each time because InitSysMenu replaces it; menuFollowsNewLogin
    // shows the old menu being deleted.
    QMenu* SystemMenu() { return Button("FrameMenu")->menu(); }
    void NewTitle()
    {
        // The title is rebuilt so it reads the login, configuration and customized information
        // current at construction.
        delete m_title;
        m_title = new FrameTitle(nullptr);
        m_title->resize(1200, 60);
        m_title->show();
        // The title waits until it is exposed, so the isVisible checks reflect the real window.
        QVERIFY(QTest::qWaitForWindowExposed(m_title));
    }

    FrameTitle* m_title = nullptr;
};

void TstFrameTitle::init()
{
    TestSupport::FreshSite();
    LoginHelpers::UseOwnAppFolder();
}

void TstFrameTitle::cleanup()
{
    delete m_title;
    m_title = nullptr;
}

void TstFrameTitle::namesAndTitle()
{
    CCustomizedInfo info;
    // The non-ASCII product name shows whether the text reaches the label and the About entry
    // unchanged.
    info.productName = "监控 Omnilo";
    SvcTest::SetCustomizedInfo(info);
    NewTitle();
    QCOMPARE(m_title->objectName(), QStringLiteral("FrameTitle"));
    for (const char* name : {"FrameMenu",
                             "FrameUser",
                             "FrameLock",
                             "FrameManual",
                             "FrameService",
                             "FrameMin",
                             "FrameMaxRestore",
                             "FrameClose"})
        QVERIFY2(Button(name), name);
    QVERIFY(m_title->findChild<QFrame*>(QStringLiteral("MainFrameTitle")));
    QVERIFY(Button("FrameMaxRestore")->isCheckable());
    QCOMPARE(m_title->height(), 60);
    // The label appends " Video Management Software" to the product name, and the About entry puts
    // "About " before it.
    QCOMPARE(m_title->findChild<QLabel*>(QStringLiteral("lblAppName"))->text(),
             QStringLiteral("监控 Omnilo Video Management Software"));
    QVERIFY(Entry(SystemMenu(), QStringLiteral("About 监控 Omnilo")));
    // The tab widget lives inside the MainFrameTitle frame of the title bar.
    QCOMPARE(m_title->TabWidget()->parentWidget(),
             m_title->findChild<QFrame*>(QStringLiteral("MainFrameTitle")));
}

void TstFrameTitle::menuOfAdministrator()
{
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    NewTitle();
    QCOMPARE(MenuTexts(SystemMenu()),
             (QStringList{"Lock",
                          "Switch User",
                          "-",
                          "Control Panel",
                          "Live View",
                          "Playback",
                          "DX Video Wall",
                          "Alarm Records",
                          "Audio",
                          "People Counting",
                          "-",
                          "Alarm Configuration",
                          "Alarm Plan",
                          "Sequence Resource",
                          "View",
                          "E-map",
                          "Device Management",
                          "Access Control",
                          "Alarm Host",
                          "Face Recognition",
                          "Vehicle",
                          "User Management",
                          "Recording Schedule",
                          "Operation Log",
                          "Client Configuration",
                          "-",
                          "User Manual",
                          "About Omnilo VMS",
                          "-",
                          "Exit"}));
}

void TstFrameTitle::menuOfUserWithoutRights()
{
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "operator", "operator123"), 0);
    // Withdrawing all 64 permissions and 32 UI capabilities leaves only the entries that need none
    // of them.
    for (int permission = 0; permission < 64; ++permission)
        SvcTest::SetPermission(permission, false);
    for (int capability = 0; capability < 32; ++capability)
        SvcTest::SetUiCapability(capability, false);
    NewTitle();
    QCOMPARE(MenuTexts(SystemMenu()),
             (QStringList{"Lock",
                          "Switch User",
                          "-",
                          "Control Panel",
                          "Alarm Records",
                          "-",
                          "Client Configuration",
                          "-",
                          "User Manual",
                          "About Omnilo VMS",
                          "-",
                          "Exit"}));
}

void TstFrameTitle::menuFollowsNewLogin()
{
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    NewTitle();
    QMenu* before = SystemMenu();
    QVERIFY(Entry(before, QStringLiteral("Device Management")));
    // QPointer turns null once the old menu is deleted, which is what the check below relies on.
    QPointer<QMenu> watch(before);

    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "operator", "operator123"), 0);
    // The menu follows the new login only when rebuilt. The operator loses the administrative
    // entries and keeps the viewing ones.
    m_title->InitSysMenu();
    QVERIFY(watch.isNull()); // the old menu is gone
    const QStringList entries = MenuTexts(SystemMenu());
    for (const char* gone :
         {"Device Management", "User Management", "DX Video Wall", "Alarm Configuration",
          "Alarm Plan"})
        QVERIFY2(!entries.contains(QLatin1String(gone)), gone);
    for (const char* kept : {"Live View", "Playback", "E-map", "View", "Operation Log"})
        QVERIFY2(entries.contains(QLatin1String(kept)), kept);
}

void TstFrameTitle::userButtonAfterCloudLogin()
{
    NewTitle();
    // Without a cloud login, the user button has no menu and a click asks to switch user.
    QVERIFY(!Button("FrameUser")->menu());
    QSignalSpy switched(m_title, &FrameTitle::switch_user);
    Button("FrameUser")->click();
    QVERIFY(switched.isEmpty()); // queued: after the click has been handled
    QTRY_COMPARE(switched.size(), 1);

    CStartupParam startup;
    startup.cloudLogin = 1;
    // Setting cloudLogin to 1 gives the user button a two-entry menu, and resetting it to 0
    // removes the menu again.
    QCOMPARE(Svc()->SetSysConfig(CFG_STARTUP, startup), 0);
    m_title->InitSysMenu();
    QCOMPARE(MenuTexts(Button("FrameUser")->menu()), (QStringList{"Switch User", "Switch Device"}));
    QSignalSpy device(m_title, &FrameTitle::switch_device);
    Entry(Button("FrameUser")->menu(), QStringLiteral("Switch Device"))->trigger();
    QTRY_COMPARE(device.size(), 1);

    startup.cloudLogin = 0;
    QCOMPARE(Svc()->SetSysConfig(CFG_STARTUP, startup), 0);
    m_title->InitSysMenu();
    QVERIFY(!Button("FrameUser")->menu());
}

void TstFrameTitle::serviceAndManualFlags()
{
    NewTitle();
    QVERIFY(Button("FrameService")->isVisible());
    QVERIFY(Button("FrameManual")->isVisible());

    CCustomizedInfo info;
    info.productName = "Omnilo VMS";
    info.hideCustomerService = 1;
    info.userManual = 2; // the button shows, the entry does not
    SvcTest::SetCustomizedInfo(info);
    m_title->InitSysMenu();
    // InitSysMenu hides the service button and drops the manual entry on the existing title. The
    // manual button itself is checked only on a rebuilt title.
    QVERIFY(Button("FrameService")->isHidden());
    QVERIFY(!Entry(SystemMenu(), QStringLiteral("User Manual")));
    NewTitle();
    QVERIFY(Button("FrameManual")->isVisible());

    info.userManual = 0;
    SvcTest::SetCustomizedInfo(info);
    NewTitle();
    // With userManual set to 0, both the button and the menu entry are gone.
    QVERIFY(Button("FrameManual")->isHidden());
    QVERIFY(!Entry(SystemMenu(), QStringLiteral("User Manual")));
}

void TstFrameTitle::entriesSignal()
{
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    NewTitle();
    QSignalSpy modules(m_title, &FrameTitle::homeBtn_clicked);
    Entry(SystemMenu(), QStringLiteral("Recording Schedule"))->trigger();
    Entry(SystemMenu(), QStringLiteral("Client Configuration"))->trigger();
    QCOMPARE(modules.size(), 2);
    // Each module entry emits homeBtn_clicked with its module number: 14 for Recording Schedule
    // and 8 for Client Configuration.
    QCOMPARE(modules.at(0).at(0).toInt(), 14);
    QCOMPARE(modules.at(1).at(0).toInt(), 8);

    QSignalSpy locked(m_title, &FrameTitle::lock_user);
    Button("FrameLock")->click();
    QCOMPARE(locked.size(), 1); // at once
    QElapsedTimer clock;
    clock.start();
    // The Lock entry emits nothing at once. Its signal comes at least 90 ms later, unlike the Lock
    // button.
    Entry(SystemMenu(), QStringLiteral("Lock"))->trigger();
    QCOMPARE(locked.size(), 1);
    QTRY_COMPARE(locked.size(), 2);
    QVERIFY(clock.elapsed() >= 90);

    QSignalSpy exits(m_title, &FrameTitle::exit_signal);
    Entry(SystemMenu(), QStringLiteral("Exit"))->trigger();
    Button("FrameClose")->click();
    // Both the Exit entry and the close button emit exit_signal.
    QCOMPARE(exits.size(), 2);
    QSignalSpy minimised(m_title, &FrameTitle::showMin);
    Button("FrameMin")->click();
    QCOMPARE(minimised.size(), 1);
}

void TstFrameTitle::maximiseButtons()
{
    NewTitle();
    QSignalSpy max(m_title, &FrameTitle::showMax);
    Button("FrameMaxRestore")->click();
    QCOMPARE(max.size(), 1);
    // The button is checked by the click itself, and the signal asks for the maximised state.
    QCOMPARE(max.at(0).at(0).toBool(), true);
    QVERIFY(m_title->IsMaximised());

    // The main window answers through SetMaxState, which emits nothing.
    m_title->SetMaxState(false);
    QVERIFY(!Button("FrameMaxRestore")->isChecked());
    QCOMPARE(max.size(), 1);

    // A double click at y = 5 inside the title asks to maximise, but it leaves the button
    // unchecked.
    QTest::mouseDClick(m_title, Qt::LeftButton, Qt::NoModifier, QPoint(300, 5));
    QCOMPARE(max.size(), 2);
    QCOMPARE(max.at(1).at(0).toBool(), true);
    QVERIFY(!Button("FrameMaxRestore")->isChecked()); // until the window calls back
}

void TstFrameTitle::dragging()
{
    NewTitle();
    m_title->move(100, 100);
    const QPoint start = m_title->pos();
    const QPoint grab = m_title->mapToGlobal(QPoint(300, 10));
    // A press with any button, then a move with the left button held, drags.
    SendMouse(m_title, QEvent::MouseButtonPress, grab, Qt::RightButton, Qt::RightButton);
    SendMouse(m_title, QEvent::MouseMove, grab + QPoint(25, 7), Qt::NoButton, Qt::LeftButton);
    // The title moves by the same (25, 7) as the pointer.
    QCOMPARE(m_title->pos(), start + QPoint(25, 7));
    SendMouse(
        m_title, QEvent::MouseButtonRelease, grab + QPoint(25, 7), Qt::LeftButton, Qt::NoButton);
    SendMouse(m_title, QEvent::MouseMove, grab + QPoint(50, 7), Qt::NoButton, Qt::LeftButton);
    // After the release, a move reporting the left button no longer drags.
    QCOMPARE(m_title->pos(), start + QPoint(25, 7)); // released

    // Not while maximised.
    m_title->SetMaxState(true);
    SendMouse(m_title, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    SendMouse(m_title, QEvent::MouseMove, grab + QPoint(40, 40), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_title->pos(), start + QPoint(25, 7));
}

void TstFrameTitle::userManualFallsBackToEnglish()
{
    QCOMPARE(Svc()->SetSysConfig(CFG_LANGUAGE, std::string("Chs")), 0);
    NewTitle();
    UrlCatcher catcher;
    // The file handler catches the manual's URL instead of the desktop. It is unset right away so
    // it does not outlive this test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    Button("FrameManual")->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls.size(), 1);
    // With the language set to "Chs", the opened file is the English manual in the module folder.
    QCOMPARE(catcher.urls.at(0).toLocalFile(),
             QString::fromStdString(CCommonUtil::GetModulePath()) +
                 QStringLiteral("User_Manual_Eng.pdf"));
}

void TstFrameTitle::userManualFailure()
{
    NewTitle();
    QWidget mainFrame;
    // PopInfo is a singleton that keeps this pointer. DelInstance at the end removes it before the
    // local widget is destroyed.
    PopInfo::GetInstance()->pMainFrame = &mainFrame;
    // The headless desktop opens nothing.
    Entry(SystemMenu(), QStringLiteral("User Manual"))->trigger();
    // The failure message shows some time after the trigger, hence the retrying wait.
    QTRY_VERIFY(PopInfo::GetInstance()->isVisible());
    // The message is in the second "Infolabel" label.
    QCOMPARE(
        PopInfo::GetInstance()->findChildren<QLabel*>(QStringLiteral("Infolabel")).at(1)->text(),
        QStringLiteral("Failed to open user manual. Please check PDF tools."));
    PopInfo::DelInstance();
}

// The about entry runs its dialog over the title bar, the service button without a parent;
// each modally, gone when it returns.
void TstFrameTitle::aboutAndServiceDialogs()
{
    NewTitle();
    QStringList shown;
    // A modal dialog blocks the call that opens it. The timer runs inside that dialog's event
    // loop, records each visible DialogEx and closes it, which lets trigger() and click() return.
    QTimer closer;
    closer.setInterval(5);
    connect(&closer, &QTimer::timeout, this, [&] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            auto* dialog = qobject_cast<DialogEx*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            shown << QString::fromLatin1(dialog->metaObject()->className())
                         + (dialog->parentWidget() == m_title ? QStringLiteral(" over the title") : QString());
            dialog->OnCloseWindow();
        }
    });
    closer.start();
    // The About entry is found by its prefix because the rest of its text is the product name.
    QAction* about = nullptr;
    const QList<QAction*> actions = SystemMenu()->actions();
    for (QAction* action : actions) {
        if (action->text().startsWith(QLatin1String("About ")))
            about = action;
    }
    QVERIFY(about);
    about->trigger();
    Button("FrameService")->click();
    // Only the About dialog's parent is the title bar, and the dialogs are recorded in the order
    // they were opened.
    QCOMPARE(shown,
             (QStringList{QStringLiteral("AboutDlg over the title"), QStringLiteral("CustomerServiceDlg")}));
}

} // namespace shell_tst_frame_title

OMNILO_TEST_MAIN(shell_tst_frame_title::TstFrameTitle)
#include "tst_frame_title.moc"
