/*
 * Main window of the client: it builds the pages, hands them to the title bar's tab widget over
 * the central page stack, and runs login, logout and quit. The home page and the fixed pages are
 * made at construction; menu pages are made on demand by MakeMenuPage and deleted at logout, and
 * each creation or deletion is announced to the main tab widget and to every auxiliary window's.
 * Logging in restores tabs, auxiliary windows, side panel widths, history and screens from the
 * user state files; logging out or quitting saves them first and only then closes the tabs. Update
 * copies the service events of interest and queues them to OnReportEvent, which shows failure
 * messages or sends alarm sound texts to a handler living on its own thread.
 */
#include "shell/frame.h"

#include "ui_frame.h"

#include "alarm/alarm_view_widget.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/zevalarmconfig_form.h"
#include "audio/audio_form.h"
#include "common/alarm_texts.h"
#include "common/my_messag_box.h"
#include "common/pinyin_manager.h"
#include "common/pop_info.h"
#include "base/sys_log.h"
#include "base/window_focus.h"
#include "common/txt_err_code.h"
#include "config/sys_config_dlg.h"
#include "devices/dev_manage_form.h"
#include "download/task_window.h"
#include "emap/map_form.h"
#include "live/history_panel.h"
#include "live/live_form.h"
#include "tree/live_video_chn_panel.h"
#include "live/patrol_form.h"
#include "live/view_config_form.h"
#include "passenger/passenger_form.h"
#include "playback/playback_form.h"
#include "recplan/rec_plan_form.h"
#include "shell/alarm_voice_text.h"
#include "shell/auxiliary_monitor_form.h"
#include "base/celebrate.h"
#include "shell/custom_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame_central.h"
#include "shell/frame_pop.h"
#include "shell/frame_statue.h"
#include "shell/frame_title.h"
#include "shell/login_dlg.h"
#include "shell/menu_pages.h"
#include "shell/module_rules.h"
#include "shell/pic_transfer_thread.h"
#include "shell/play_sound_handle.h"
#include "shell/screen_state.h"
#include "shell/user_state.h"
#include "shell/user_state_file.h"
#include "users/log_form.h"
#include "users/user_form.h"
#include "wall/page/wall_form.h"
#include "wall/page/wall_operate_form.h"

#include "service_manager.h"

#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QThread>

#include <memory>

namespace {

// The page a module opens; the live view and the client configuration are chosen apart.
const int kPageOfModule[PAGE_BTN_COUNT] = {
    TAB_PAGE_HOME,
    -1,
    TAB_PAGE_PLAYBACK,
    TAB_PAGE_EMAP,
    TAB_PAGE_WALL,
    TAB_PAGE_VIEW,
    TAB_PAGE_ALARM_CONFIG,
    TAB_PAGE_ALARM_RECORD,
    -1,
    TAB_PAGE_SEQUENCE,
    TAB_PAGE_AUDIO,
    TAB_PAGE_PASSENGER,
    TAB_PAGE_DEVICE,
    TAB_PAGE_USER,
    TAB_PAGE_RECPLAN,
    TAB_PAGE_LOG,
};

// Permission number passed to the session's permission query by OnExit.
const int kExitPermission = 33;
// Alarm type groups whose selected ids SaveState writes into the user state.
const int kDetectorAlarmGroup = 5005;
const int kAccessCtrlAlarmGroup = 5006;
const int kAlarmViewScreen = 5;

} // namespace

// Optional hook for building a page elsewhere; with no factory, or when it returns null, the
// built-in constructors are used.
Frame::PageFactory Frame::s_pageFactory = nullptr;

Frame::Frame(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::Frame)
    , m_celebrate(new Celebrate)
    , m_alarmView(new AlarmViewWidget(kAlarmViewScreen, nullptr))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CustomTabPane"));
    CCustomTabWidget::SetPageHome(this);

    // Order matters: SetUpTabs reads the m_pages entries CreatePages fills, and PlacePopPanel and
    // ConnectPopPanel use the panel SetUpPopPanel creates.
    CreatePages();
    SetUpTabs();
    SetUpPopPanel();
    m_celebrate->SetOwner(this);
    PlacePopPanel();
    m_alarmView->hide();

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(CFG_CUSTOMIZED, info);
    setWindowTitle(QString::fromUtf8(info.productName.c_str()) + QString(12, QLatin1Char(' ')));

    ConnectBars();
    ConnectPopPanel();
    // Each home page module button's id reaches showTab_slot as a module number, checked there
    // against PAGE_BTN_COUNT.
    for (QButtonGroup* group : {m_home->CommonGroup(), m_home->BasicGroup()})
        connect(group, &QButtonGroup::idClicked, this, &Frame::showTab_slot);
    m_login = LoginDlg::GetInstance();
    m_login->SetMainWindow(this);
    PinyinManager::PreloadReadings(); // read by now, not at the first sort
    StartSoundThread();
    AttachServiceEvents();
}

Frame::~Frame()
{
    // Detached first, so no service event is delivered to a window whose members are being
    // deleted.
    DetachServiceEvents();
    // The login dialog outlives every main window.
    if (m_login)
        m_login->SetMainWindow(nullptr);
    // Every page after the home page, menu pages included; deleting a null entry does nothing.
    for (int i = TAB_PAGE_LIVE1; i < TAB_PAGE_END; ++i)
        delete m_pages[i];
    qDeleteAll(m_auxWindows); // after the pages, which some of them may hold
    delete m_celebrate;
    delete m_alarmView;
    delete m_framePop;
    delete ui; // the home page goes with the central area that holds it
    StopBackgroundThreads();
    // Built again by the next main window, under the translation then installed.
    PopInfo::DelInstance();
    MyMessagBox::DelInstance();
    TxtErrCode::DelInstance();
}

void Frame::SetPageFactory(PageFactory factory)
{
    s_pageFactory = factory;
}

void Frame::CreatePages()
{
    // Asks the factory first and falls back to build; the id is stamped on the page whichever made
    // it.
    auto put = [this](TAB_PAGE_E page, auto build) {
        PageForm* form = s_pageFactory ? s_pageFactory(page) : nullptr;
        if (!form)
            form = build();
        form->SetPageId(page);
        m_pages[page] = form;
    };
    // The home page is never taken from the factory.
    m_home = new CustomForm;
    m_home->SetPageId(TAB_PAGE_HOME);
    m_pages[TAB_PAGE_HOME] = m_home;
    put(TAB_PAGE_LIVE1, [] { return new LiveForm(0, nullptr); });
    put(TAB_PAGE_LIVE2, [] { return new LiveForm(2, nullptr); });
    put(TAB_PAGE_LIVE3, [] { return new LiveForm(3, nullptr); });
    put(TAB_PAGE_LIVE4, [] { return new LiveForm(4, nullptr); });
    put(TAB_PAGE_PLAYBACK, [] { return new PlayBackForm(1, nullptr); });
    put(TAB_PAGE_ALARM_CONFIG, [] { return new ZevAlarmConfigForm(nullptr); });
    put(TAB_PAGE_ALARM_RECORD, [] { return new AlarmRecordForm(nullptr); });
    put(TAB_PAGE_EMAP, [] { return new MapForm(nullptr); });
    put(TAB_PAGE_VIEW, [] { return new ViewConfigForm(nullptr); });
    put(TAB_PAGE_WALL, [] { return new WallForm(nullptr); });
    put(TAB_PAGE_SEQUENCE, [] { return new PatrolForm(nullptr); });
    put(TAB_PAGE_AUDIO, [] { return new AudioForm(nullptr); });
    put(TAB_PAGE_PASSENGER, [] { return new PassengerForm(nullptr); });
    put(TAB_PAGE_DEVICE, [] { return new DevManageForm(nullptr); });
    put(TAB_PAGE_USER, [] { return new UserForm(nullptr); });
    put(TAB_PAGE_RECPLAN, [] { return new RecPlanForm(nullptr); });
    put(TAB_PAGE_LOG, [] { return new LogForm(nullptr); });

    for (TAB_PAGE_E page : {TAB_PAGE_LIVE1,
                            TAB_PAGE_LIVE2,
                            TAB_PAGE_LIVE3,
                            TAB_PAGE_LIVE4,
                            TAB_PAGE_PLAYBACK,
                            TAB_PAGE_PASSENGER}) {
        // UniqueConnection keeps a repeated connect of the same page from delivering the signal
        // twice.
        connect(m_pages[page],
                &PageForm::sig_full_screen,
                this,
                &Frame::OnVideoFullScreen,
                Qt::UniqueConnection);
    }
    // The login dialog tells the live pages once whether the favourites can be used.
    for (TAB_PAGE_E page : {TAB_PAGE_LIVE1, TAB_PAGE_LIVE2, TAB_PAGE_LIVE3, TAB_PAGE_LIVE4}) {
        // The factory may return another PageForm type, so pages that are not LiveForm are skipped
        // instead of cast blindly.
        auto* live = qobject_cast<LiveForm*>(m_pages[page]);
        if (!live)
            continue;
        connect(LoginDlg::GetInstance(), &LoginDlg::hide_collect, live,
                &LiveForm::OnHideShowCollectPanel);
        connect(LoginDlg::GetInstance(), &LoginDlg::hide_chn_col_btn, live->ChannelPanel(),
                &LiveVideoChnPanel::OnShowColFlag);
    }
    if (auto* playback = qobject_cast<PlayBackForm*>(m_pages[TAB_PAGE_PLAYBACK])) {
        connect(LoginDlg::GetInstance(), &LoginDlg::hide_collect, playback,
                &PlayBackForm::OnHideShowCollectPanel);
        connect(LoginDlg::GetInstance(), &LoginDlg::hide_chn_col_btn, playback,
                &PlayBackForm::OnShowColFlag);
    }
    if (auto* wall = qobject_cast<WallForm*>(m_pages[TAB_PAGE_WALL])) {
        connect(LoginDlg::GetInstance(), &LoginDlg::hide_collect, wall->operateForm(),
                &WallOperateForm::OnHideShowCollectPanel);
        connect(LoginDlg::GetInstance(), &LoginDlg::hide_chn_col_btn, wall->operateForm(),
                &WallOperateForm::hide_chn_col_btn);
    }
}

// Returns the existing menu page, or builds one with the factory first and MenuPages::Build
// second; null for a page outside the menu range or when neither builds it.
PageForm* Frame::MakeMenuPage(TAB_PAGE_E page, bool init)
{
    if (!IsMenuPage(page))
        return nullptr;
    if (m_pages[page])
        return m_pages[page];
    PageForm* form = s_pageFactory ? s_pageFactory(page) : nullptr;
    if (!form)
        form = MenuPages::Build(page);
    if (!form)
        return nullptr;
    form->SetPageId(page);
    m_pages[page] = form;
    // RestorePages passes false because InitAfterLogin later calls initPage on every page, which
    // would otherwise run it twice.
    if (init)
        form->initPage();
    // The main tab widget and every auxiliary window learn of the new page, so any of them can
    // give it a tab.
    TabWidget()->SetPageWidget(page, form);
    for (AuxiliaryMonitorForm* window : qAsConst(m_auxWindows))
        window->TabWidget()->SetPageWidget(page, form);
    return form;
}

void Frame::DeleteMenuPages()
{
    // Walks the menu range only; the fixed pages stay until the window is destroyed.
    for (int i = TAB_PAGE_COUNT + 1; i < TAB_PAGE_END; ++i) {
        const auto page = static_cast<TAB_PAGE_E>(i);
        if (!m_pages[page])
            continue;
        // Every tab widget forgets the page before it is deleted, so none keeps a tab or stack
        // entry for a dead widget.
        TabWidget()->SetPageWidget(page, nullptr);
        for (AuxiliaryMonitorForm* window : qAsConst(m_auxWindows))
            window->TabWidget()->SetPageWidget(page, nullptr);
        delete m_pages[page];
        m_pages[page] = nullptr;
    }
}

void Frame::SetUpTabs()
{
    CCustomTabWidget* tabs = TabWidget();
    // The stack must be in place before InitTabs.
    tabs->pStackedLayout = ui->body->PageStack();
    tabs->InitTabs(PageWidgets(), true);
    tabs->InitMenu();
    tabs->AddPage(TAB_PAGE_HOME, m_home);
    tabs->ShowTab(TAB_PAGE_HOME, false, true);
}

QVector<QWidget*> Frame::PageWidgets() const
{
    QVector<QWidget*> pages;
    // One entry per TAB_PAGE_E value in order, nulls included, which is the layout InitTabs and
    // auxiliary windows expect.
    for (PageForm* page : m_pages)
        pages.append(page);
    return pages;
}

void Frame::ConnectBars()
{
    FrameTitle* title = ui->title;
    connect(title, &FrameTitle::showMax, this, &Frame::showMax);
    connect(title, &FrameTitle::showMin, this, &Frame::showMin);
    connect(title, &FrameTitle::switch_user, this, &Frame::OnSwitchUser);
    connect(title, &FrameTitle::switch_device, this, &Frame::OnSwitchCloudDev);
    connect(title, &FrameTitle::lock_user, this, &Frame::OnLockUser);
    // The home button sends a module number, not a page, so it goes through showTab_slot.
    connect(title, &FrameTitle::homeBtn_clicked, this, &Frame::showTab_slot);
    // Menu entries already name a page and open it directly.
    connect(title, &FrameTitle::menuPage_clicked, this, &Frame::OpenPage);
    connect(title, &FrameTitle::exit_signal, this, &Frame::OnExit);
    connect(ui->body, &FrameCentral::exit_signal, this, &Frame::OnExit);
    connect(TabWidget(), &CCustomTabWidget::dragTab_out, this, &Frame::OnDragTabOut);
    connect(m_alarmView, &AlarmViewWidget::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(m_alarmView, &AlarmViewWidget::locate_chn_on_map, this, &Frame::OnLocateChnOnMap);
}

PageForm* Frame::Page(TAB_PAGE_E page) const
{
    // Null for any value outside 0..TAB_PAGE_END-1 instead of reading past the array.
    return page >= 0 && page < TAB_PAGE_END ? m_pages[page] : nullptr;
}

FrameTitle* Frame::Title() const
{
    return ui->title;
}

CCustomTabWidget* Frame::TabWidget() const
{
    return ui->title->TabWidget();
}

int Frame::IsModuleAllowed(PAGE_BTN_E id)
{
    // Out of range ids are logged and refused with 0 before ModuleRules is asked.
    if (id < 0 || id >= PAGE_BTN_COUNT) {
        OMNILO_LOG(4, QStringLiteral("Invalid btn [%1]").arg(static_cast<int>(id)));
        return 0;
    }
    return ModuleRules::IsModuleAllowed(id);
}

int Frame::IsPageAllowed(TAB_PAGE_E page)
{
    // Accepts a menu page or a fixed page below TAB_PAGE_COUNT; anything else is logged and
    // refused with 0.
    if (!IsMenuPage(page) && (page < 0 || page >= TAB_PAGE_COUNT)) {
        OMNILO_LOG(4, QStringLiteral("Invalid tab page [%1]").arg(static_cast<int>(page)));
        return 0;
    }
    return ModuleRules::IsPageAllowed(page);
}

bool Frame::IsCelebrationKey(const QKeyEvent& event, const QDate& today)
{
    const Qt::KeyboardModifiers needed = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // All three of Shift, Ctrl and Alt must be held, other modifiers being allowed too, and only
    // in July; for example Ctrl+Alt+C alone gives false.
    return event.key() == Qt::Key_C && (event.modifiers() & needed) == needed && today.month() == 7;
}

void Frame::showTab_slot(int button)
{
    if (button < 0 || button >= PAGE_BTN_COUNT) {
        OMNILO_LOG(3, QStringLiteral("Invalid btn [%1]").arg(button));
        return;
    }
    // Live and system configuration are handled here; every other module opens the page
    // kPageOfModule gives it.
    if (button == PAGE_BTN_LIVE) {
        OnShowLive();
    } else if (button == PAGE_BTN_SYS_CONFIG) {
        // Modal: the slot returns only after the dialog is closed.
        SysConfigDlg dialog(0, this);
        dialog.exec();
    } else {
        OpenPage(static_cast<TAB_PAGE_E>(kPageOfModule[button]));
    }
}

void Frame::OnShowLive()
{
    // Opens the first of the four live pages not yet in a tab and remembers it; with all four in
    // tabs it goes back to the one opened last. Example: LIVE1 and LIVE2 in tabs opens LIVE3.
    for (TAB_PAGE_E page : {TAB_PAGE_LIVE1, TAB_PAGE_LIVE2, TAB_PAGE_LIVE3, TAB_PAGE_LIVE4}) {
        if (!m_pages[page]->IsInTab()) {
            OpenPage(page);
            m_lastLivePage = page;
            return;
        }
    }
    OpenPage(m_lastLivePage);
}

void Frame::OpenPage(TAB_PAGE_E page)
{
    // A menu page must be allowed and buildable before any tab widget is asked; a refusal does
    // nothing visible.
    if (IsMenuPage(page) && (!IsPageAllowed(page) || !MakeMenuPage(page, true)))
        return;
    // An auxiliary window already holding the page takes precedence and is raised.
    for (AuxiliaryMonitorForm* window : qAsConst(m_auxWindows)) {
        if (window->SetCurrentTab(page, false, true)) {
            window->raise();
            return;
        }
    }
    CCustomTabWidget* tabs = TabWidget();
    // The main tab widget switches to the page, or adds it when it has no tab yet.
    if (!tabs->SetCurrentTab(page, false, true))
        tabs->AddTab(page, false, false);
}

void Frame::OnVideoFullScreen(TAB_PAGE_E page, bool full)
{
    // Only auxiliary windows whose current tab is the page follow the full screen change.
    for (AuxiliaryMonitorForm* window : qAsConst(m_auxWindows)) {
        if (window->GetCurrentTab() == page)
            window->OnVideoFullScreen(full);
    }
    // The main window hides while one of its open pages is full screen and shows again when it
    // leaves.
    if (TabWidget()->GetOpenTabs().contains(page))
        setVisible(!full);
}

void Frame::resetAlarmRecordTab()
{
    OpenPage(TAB_PAGE_ALARM_RECORD);
    // Opens the record page at its first inner tab and activates the main window.
    if (auto* records = qobject_cast<AlarmRecordForm*>(m_pages[TAB_PAGE_ALARM_RECORD]))
        records->setCurrentTab(0);
    activateWindow();
}

void Frame::showViewSlot(bool on)
{
    m_alarmView->bLinkVideo = on;
    m_alarmView->hide();
}

void Frame::OnLocateChnOnMap(qint64 channel)
{
    auto* map = qobject_cast<MapForm*>(m_pages[TAB_PAGE_EMAP]);
    // The map is opened only when the map page could locate the channel.
    if (map && map->locateChnOnMap(channel))
        OpenPage(TAB_PAGE_EMAP);
}

AuxiliaryMonitorForm* Frame::NewAuxWindow()
{
    // Top level, with the whole page list so it can hold any page; it stays in m_auxWindows until
    // OnDeleteAuxScreen takes it out.
    auto* window = new AuxiliaryMonitorForm(PageWidgets(), nullptr);
    m_auxWindows.append(window);
    connect(window, &AuxiliaryMonitorForm::delete_aux_screen, this, &Frame::OnDeleteAuxScreen);
    // A tab dragged out of an auxiliary window makes yet another window.
    connect(window, &AuxiliaryMonitorForm::dragTab_out, this, &Frame::OnDragTabOut);
    return window;
}

void Frame::OnDragTabOut(TAB_PAGE_E page)
{
    AuxiliaryMonitorForm* window = NewAuxWindow();
    window->AddTab(page);
    window->show();
}

void Frame::OnDeleteAuxScreen(quintptr id)
{
    // Matched by native window id; walking backwards keeps removeAt from skipping entries, and
    // every match is removed.
    for (int i = m_auxWindows.size() - 1; i >= 0; --i) {
        AuxiliaryMonitorForm* window = m_auxWindows.at(i);
        if (window->winId() != id)
            continue;
        m_auxWindows.removeAt(i);
        window->hide();
        // Deferred: the window asks from inside its own handlers (a click, a close event).
        window->deleteLater();
    }
}

QRect Frame::AvailableGeometry() const
{
    const QScreen* s = screen();
    // Without a screen, the window's own size at the origin is used.
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), size());
}

void Frame::showMax(bool maximise)
{
    if (!maximise) {
        m_maximised = false;
        showNormal();
        setGeometry(m_normalGeometry);
        move(m_normalPos);
        ui->title->SetMaxState(false);
        return;
    }
    m_maximised = true;
    // Only the size is kept here; the position is kept apart and applied after setGeometry when
    // restoring.
    m_normalGeometry = QRect(0, 0, width(), height());
    m_normalPos = pos();
    showMaximized();
    const QRect available = AvailableGeometry();
    // The maximised window is set to the screen's available area, so it leaves out what the screen
    // reserves.
    setGeometry(available);
    ui->title->SetMaxState(true);
    // The message box and panel place themselves on the main window's screen.
    MyMessagBox::GetInstance()->pMainFrame = this;
    MyMessagBox::GetInstance()->nScreenWidth = available.width();
    PopInfo::GetInstance()->pMainFrame = this;
    PopInfo::GetInstance()->nScreenWidth = available.width();
}

void Frame::showMin()
{
    // The pop-up panel is a separate tool window and is hidden by hand before minimising.
    if (m_framePop->isPopShown())
        m_framePop->hide();
    showMinimized();
}

void Frame::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    if (m_maximised) {
        // The window cannot be resized out of the maximised mode.
        showMaximized();
        const QRect available = AvailableGeometry();
        if (geometry() != available)
            setGeometry(available);
    }
    // The celebration overlay covers the whole window at every size.
    m_celebrate->setGeometry(0, 0, width(), height());
    // The pop-up panel stays docked above the status bar.
    PlacePopPanel();
}

void Frame::keyPressEvent(QKeyEvent* event)
{
    if (IsCelebrationKey(*event, QDate::currentDate()))
        m_celebrate->CoverOwner();
}

void Frame::SetLoggedIn(bool loggedIn)
{
    // Logging in while visible, or out while hidden, does nothing, so repeated calls are harmless.
    if (loggedIn) {
        if (isVisible())
            return;
        InitAfterLogin();
        show();
        return;
    }
    if (isHidden())
        return;
    hide(); // the main window alone: CloseAllPages closes the auxiliary windows
    // Saved before CloseAllPages, because the saved state reads the open tabs and auxiliary
    // windows that CloseAllPages removes.
    SaveState();
    CloseAllPages();
    // Menu pages are deleted only after their tabs are closed.
    DeleteMenuPages();
}

void Frame::MaximizeAndInit()
{
    showMax(true);
    InitAfterLogin();
}

void Frame::InitAfterLogin()
{
    const UserState::Keys saved =
        UserState::Read(UserStateFile::ConfigPath(), UserStateFile::GroupName());
    // Must come before RestoreHistory, which looks for a live page already in the main stack.
    RestorePages(saved.lastOpenPage, saved.currentPage);
    RestoreSidePanels(saved.sidePanelWidth);
    m_home->LoadBtnLayout();
    RestoreHistory(saved.historyId);
    CServiceManager::GetInstance()->InitAlarmSubType(
        UserState::ParseAlarmTypes(saved.detectorAlarm),
        UserState::ParseAlarmTypes(saved.accessCtrlAlarm));
    StartPicTransferThread();
    RestoreScreens();
    ui->status->UpdateUserName();
    ui->title->InitSysMenu();
    // Also runs initPage on the menu pages RestorePages made without it.
    for (PageForm* page : m_pages) {
        if (page)
            page->initPage();
    }
    m_framePop->clearAlarmList();
    m_alarmView->resetView();
    m_alarmView->hide();
}

void Frame::HideAll()
{
    hide();
    m_alarmView->hide();
    m_framePop->hide();
    for (AuxiliaryMonitorForm* window : qAsConst(m_auxWindows))
        window->hide();
}

void Frame::CloseAllPages()
{
    // Downloads stop before any tab closes.
    ui->status->GetTaskWindow()->stopAllDownloads();
    CCustomTabWidget* tabs = TabWidget();
    const QList<TAB_PAGE_E> open = tabs->GetOpenTabs();
    // The first tab, the home tab, stays.
    for (int i = open.size() - 1; i >= 1; --i)
        tabs->CloseTab(open.at(i), true);
    // Each window hands its pages back and asks to be deleted, which takes it off the list.
    const QList<AuxiliaryMonitorForm*> windows = m_auxWindows;
    // Works on the copy taken above, so the removals from m_auxWindows that close_slot causes
    // cannot disturb the loop.
    for (int i = windows.size() - 1; i >= 0; --i)
        windows.at(i)->close_slot();
}

void Frame::RestorePages(const QString& lastOpenPage, const QString& currentPage)
{
    const QList<UserState::WindowPages> windows = UserState::ParseWindows(
        lastOpenPage, currentPage, [](TAB_PAGE_E page) { return IsPageAllowed(page) != 0; });
    for (const UserState::WindowPages& saved : windows) {
        // The pages' initPage comes with the login's round that follows.
        for (TAB_PAGE_E page : saved.pages)
            MakeMenuPage(page, false);
        // Window 0 is the main window; every other saved window becomes a new auxiliary window.
        if (saved.window == 0) {
            CCustomTabWidget* tabs = TabWidget();
            for (TAB_PAGE_E page : saved.pages)
                tabs->AddTab(page, true, false);
            tabs->AppendTab(saved.current);
            continue;
        }
        AuxiliaryMonitorForm* window = NewAuxWindow();
        window->show();
        for (TAB_PAGE_E page : saved.pages)
            window->AddTab(page);
        window->SetCurrentTab(saved.current, true, false);
    }
}

void Frame::RestoreHistory(const QString& historyId)
{
    // The service history is cleared even when no live page takes the saved one.
    CServiceManager::GetInstance()->HisDelHistoryAllItems();
    std::list<CHN_ID> ids = UserState::ParseHistory(historyId);
    // Only a live page of the main window takes it; otherwise the saved history is dropped.
    QStackedLayout* stack = ui->body->PageStack();
    // The first live page in stack order receives the history.
    for (int i = 0; i < stack->count(); ++i) {
        if (auto* live = qobject_cast<LiveForm*>(stack->widget(i))) {
            live->RecoverHistory(ids);
            return;
        }
    }
}

void Frame::RestoreSidePanels(const QString& widths)
{
    const QStringList parts = widths.split(QLatin1Char('_'));
    // Parts map in order to LIVE1..LIVE4; extra parts are ignored and unreadable ones give 0.
    // Example: "200_0_310" sets LIVE1 to 200, LIVE2 to 0, LIVE3 to 310 and leaves LIVE4.
    for (int i = 0; i < parts.size() && TAB_PAGE_LIVE1 + i <= TAB_PAGE_LIVE4; ++i) {
        if (auto* live = qobject_cast<LiveForm*>(m_pages[TAB_PAGE_LIVE1 + i]))
            live->SetSidePanelWidth(parts.at(i).toInt());
    }
}

QString Frame::SidePanelWidths(const QString& saved) const
{
    // A page never laid out keeps the width saved before.
    const QStringList before = saved.split(QLatin1Char('_'));
    QStringList widths;
    for (int page = TAB_PAGE_LIVE1; page <= TAB_PAGE_LIVE4; ++page) {
        const auto* live = qobject_cast<const LiveForm*>(m_pages[page]);
        const int width = live ? live->SidePanelWidth() : 0;
        const int i = page - TAB_PAGE_LIVE1;
        // Example: current widths 250, 0, 0, 0 with saved "200_180" give "250_180_0_0".
        widths << (width > 0 ? QString::number(width)
                             : i < before.size() && before.at(i).toInt() > 0 ? before.at(i)
                                                                             : QStringLiteral("0"));
    }
    return widths.join(QLatin1Char('_'));
}

void Frame::SaveState()
{
    m_home->SaveBtnLayout();

    UserState::Keys keys;
    keys.sidePanelWidth = SidePanelWidths(
        UserState::Read(UserStateFile::ConfigPath(), UserStateFile::GroupName()).sidePanelWidth);
    CCustomTabWidget* tabs = TabWidget();
    // The main window's pages come first; each auxiliary window adds "%" and its own pages, and
    // its current page is added the same way to currentPage.
    keys.lastOpenPage = UserState::JoinPages(tabs->GetOpenTabs());
    keys.currentPage = QString::number(tabs->CurrentPage());
    for (const AuxiliaryMonitorForm* window : qAsConst(m_auxWindows)) {
        keys.lastOpenPage += QLatin1Char('%') + UserState::JoinPages(window->GetOpenTabs());
        keys.currentPage += QLatin1Char('%') + QString::number(window->GetCurrentTab());
    }

    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    svc->GetAlarmType(kDetectorAlarmGroup, ids);
    keys.detectorAlarm = UserState::JoinIds(ids, QLatin1Char('%'));
    svc->GetAlarmType(kAccessCtrlAlarmGroup, ids);
    keys.accessCtrlAlarm = UserState::JoinIds(ids, QLatin1Char('%'));
    // The live pages write their plays on pool threads: the last ones must be in first.
    QList<QWidget*> roots{this};
    for (AuxiliaryMonitorForm* window : qAsConst(m_auxWindows))
        roots << window;
    for (QWidget* root : qAsConst(roots)) {
        for (HistoryPanel* history : root->findChildren<HistoryPanel*>())
            history->WaitForWrites();
    }
    // Read only after the waits above, so the last plays are in the list.
    svc->HisGetHistoryList(ids);
    keys.historyId = UserState::JoinIds(ids, QLatin1Char('_'));
    // Cleared after reading, so the next login starts from what RestoreHistory loads.
    svc->HisDelHistoryAllItems();

    UserState::Write(UserStateFile::ConfigPath(), UserStateFile::GroupName(), keys);
    SaveScreens();
    PinyinManager::GetInstance()->ClearCache();
}

void Frame::SaveScreens()
{
    std::map<int, CViewBean> views;
    for (PageForm* page : m_pages) {
        if (auto* live = qobject_cast<LiveForm*>(page)) {
            CViewBean view;
            live->GetCurView(view);
            // Keyed by screen id; two live pages with the same id keep only the one met last.
            views[live->nScreenId] = view;
        }
    }
    ScreenState::WriteScreens(views, UserStateFile::ScreensPath());
}

void Frame::RestoreScreens()
{
    const std::map<int, CViewBean> views = ScreenState::ReadScreens(UserStateFile::ScreensPath());
    for (PageForm* page : m_pages) {
        auto* live = qobject_cast<LiveForm*>(page);
        if (!live)
            continue;
        const auto saved = views.find(live->nScreenId);
        // A live page with no saved view keeps what it shows.
        if (saved == views.end())
            continue;
        CViewBean view = saved->second;
        live->OnPlayView(view);
    }
}

void Frame::OnTaskFinished(int, TaskThread*)
{
    // The main window runs no task of its own.
}

void Frame::OnSwitchUser()
{
    // Asks only when a download is unfinished, and cancelling leaves the user logged in.
    if (!ConfirmStopDownloads(tr("All current recording download task(s) will stop. Continue?")))
        return;
    m_login->Relogin(LoginDlg::SwitchUser, -1);
}

void Frame::OnSwitchCloudDev()
{
    if (!ConfirmStopDownloads(
            tr("All current recording download task(s) will be stopped. Continue?")))
        return;
    m_login->Relogin(LoginDlg::SwitchCloudDevice, -1);
}

void Frame::OnLockUser()
{
    // Locking asks no question.
    m_login->Relogin(LoginDlg::Lock, -1);
}

bool Frame::ConfirmQuit()
{
    const QString question = HasUnfinishedDownload()
                                 ? tr("All current recording download task(s) will stop. Continue?")
                                 : tr("Do you want to quit?");
    // Quits only when the message box returns 1.
    return MyMessagBox::ShowMessage(1, question) == 1;
}

void Frame::Quit()
{
    // Hidden, then saved before the tabs close, then the event loop is told to exit.
    HideAll();
    SaveState();
    CloseAllPages();
    QCoreApplication::exit(0);
}

void Frame::OnExit()
{
    // Without the permission a message is shown and nothing else happens.
    if (!CServiceManager::GetInstance()->SessionQueryUserPermission(kExitPermission)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1,
                                               tr("You do not have permission for this operation."),
                                               std::string(),
                                               -1,
                                               std::string()));
        return;
    }
    if (ConfirmQuit())
        Quit();
}

void Frame::OnTerminate()
{
    // No permission check and no question.
    Quit();
}

void Frame::closeEvent(QCloseEvent* event)
{
    if (!ConfirmQuit()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    Quit();
    event->accept();
}

void Frame::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    CServiceManager* svc = CServiceManager::GetInstance();
    // A login status of 0 forces a relogin and skips the rest.
    if (svc->SessionGetLoginStatus() == 0) {
        m_login->Relogin(LoginDlg::Forced, 3); // "Disconnected from server."
        return;
    }
    // Brings back the pop-up panel if it was shown when the window was hidden.
    if (m_framePop->isPopShown())
        m_framePop->show();
    svc->SessionSetCallBack();
}

// ---- service events, alarm sound and picture thumbnails ----

namespace {
// The groups that bring the linkage failures, the linkage sounds and the service errors.
const int kFrameEventGroups[] = {EVT_GROUP_PRESET, EVT_GROUP_LINKAGE, EVT_GROUP_SERVICE};
} // namespace

void Frame::StartSoundThread()
{
    m_soundThread = new QThread;
    // No parent, so it can be moved to the sound thread.
    m_soundHandler = new PlaySoundHandle;
    // Queued, so every text is played on the sound thread in the order sent.
    connect(this,
            &Frame::sendSoundText,
            m_soundHandler,
            &PlaySoundHandle::OnPlayAlarmSound,
            Qt::QueuedConnection);
    // Reported here: the message panel is a widget of the UI thread.
    connect(m_soundHandler, &PlaySoundHandle::configReadFailed, this, [this](int code) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(code));
    });
    // Runs on the sound thread as it ends, so the player is freed on its own thread.
    connect(m_soundThread,
            &QThread::finished,
            m_soundHandler,
            &PlaySoundHandle::ReleasePlayer,
            Qt::DirectConnection);
    // Moved before the thread starts, so its slots never run on the UI thread.
    m_soundHandler->moveToThread(m_soundThread);
    m_soundThread->start(QThread::InheritPriority);
}

void Frame::AttachServiceEvents()
{
    // Queued connections need the pointer type registered with the meta type system.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    // Queued, so OnReportEvent always runs on the window's thread, whatever thread emits.
    connect(this, &Frame::report_event, this, &Frame::OnReportEvent, Qt::QueuedConnection);
    for (int group : kFrameEventGroups)
        CServiceManager::GetInstance()->AttachServiceEvent(this, group);
}

void Frame::DetachServiceEvents()
{
    for (int group : kFrameEventGroups)
        CServiceManager::GetInstance()->DetachServiceEvent(this, group);
}

void Frame::StopBackgroundThreads()
{
    m_soundThread->quit();
    m_soundThread->wait();
    // The handler is deleted only after its thread has stopped and ReleasePlayer has run there.
    delete m_soundHandler;
    delete m_soundThread;
    for (PicTransferThread* thread : qAsConst(m_picThreads)) {
        thread->quit();
        thread->wait();
        delete thread;
    }
    m_picThreads.clear();
}

void Frame::Update(CEventBean* event)
{
    if (!event)
        return;
    // Only these four types are copied and passed on; all others are dropped here.
    switch (event->eventType) {
    case EVT_LINK_PRESET_FAILED:
    case EVT_LINK_ALARM_OUT_FAILED:
    case EVT_LINK_SOUND:
    case EVT_SERVICE_ERROR:
        // The record, its alarm and its texts included, is valid only during this call.
        emit report_event(new CEventBean(*event));
        break;
    default:
        break;
    }
}

void Frame::OnReportEvent(CEventBean* event)
{
    // Owns the copy made in Update, so it is freed on every path, a null event included.
    const std::unique_ptr<CEventBean> owned(event);
    if (!event)
        return;
    switch (event->eventType) {
    case EVT_LINK_PRESET_FAILED:
    case EVT_LINK_ALARM_OUT_FAILED:
        ShowLinkageFailure(*event);
        break;
    case EVT_SERVICE_ERROR:
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(static_cast<int>(event->lParam2)));
        break;
    case EVT_LINK_SOUND:
        HandleAlarmLinkage(event->alarm, event->texts);
        break;
    default:
        break;
    }
}

void Frame::ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

void Frame::ShowLinkageFailure(const CEventBean& event)
{
    // A device the library does not find still gives the message, with an empty name.
    CDeviceBean device;
    // The lookup's result code is not checked; a missing device gives an empty name.
    CServiceManager::GetInstance()->DevGetElement(event.lParam1, device);
    const QString text = event.eventType == EVT_LINK_ALARM_OUT_FAILED
                             ? tr("Failed to trigger alarm output of %1(%2).")
                             : tr("Failed to go to the alarm-triggered preset of %1(%2).");
    // The device name fills %1 and the error text %2.
    ShowFailure(
        text.arg(QString::fromUtf8(device.name.c_str()),
                 TxtErrCode::GetInstance()->GetErrTextNoStop(static_cast<int>(event.lParam2))));
}

void Frame::HandleAlarmLinkage(const CAlarmBean& alarm, const std::vector<std::string>& texts)
{
    AlarmVoiceFields fields;
    // A lookup failure gives one failure message and no sound.
    if (const int rc = GetAlarmVoiceFields(alarm, fields)) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Each text becomes one sound request with the alarm's fields filled in.
    for (const std::string& text : texts)
        emit sendSoundText(FillAlarmVoiceText(QString::fromUtf8(text.c_str()), fields));
}

int Frame::GetAlarmVoiceFields(const CAlarmBean& alarm, AlarmVoiceFields& fields)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    long long deviceId = 0;
    // A device alarm's source is the device itself; otherwise the source is a channel whose device
    // is looked up.
    if (svc->IsDeviceAlarm(alarm.alarmType, alarm.sourceId)) {
        deviceId = static_cast<qint32>(alarm.sourceId);
    } else {
        CChannelBean channel;
        // Any nonzero service code stops the lookup and is returned; fields are filled only when
        // all three lookups succeed.
        if (const int rc = svc->GetChnInfo(alarm.sourceId, channel))
            return rc;
        deviceId = static_cast<qint32>(channel.devId());
    }
    CDeviceBean device;
    if (const int rc = svc->DevGetElement(deviceId, device))
        return rc;
    COrgBean org;
    if (const int rc = svc->OrgGetOrgBean(device.orgId, org))
        return rc;
    fields[0] = QString::fromUtf8(org.name.c_str());
    fields[1] = QString::fromUtf8(device.name.c_str());
    fields[2] = QString::fromUtf8(alarm.sourceName.c_str());
    fields[3] = QString::fromUtf8(alarm.alarmTime.c_str());
    fields[4] = AlarmTexts::TypeText(true, alarm.alarmType, -1);
    return 0;
}

void Frame::StartPicTransferThread()
{
    // Each login adds a thread; all of them share m_picMutex.
    auto* thread = new PicTransferThread(&m_picMutex, this);
    m_picThreads.append(thread);
    connect(thread, &QThread::finished, this, &Frame::OnTransferFinished);
    thread->start(QThread::InheritPriority);
}

void Frame::OnTransferFinished()
{
    // A thread that still holds the mutex finishes later and cleans up then: the UI
    // thread never waits for a thumbnail run.
    if (!m_picMutex.tryLock())
        return;
    // Sweeps every finished thread, not only the one that sent the signal.
    for (int i = 0; i < m_picThreads.size();) {
        PicTransferThread* thread = m_picThreads.at(i);
        if (!thread->isFinished()) {
            ++i;
            continue;
        }
        // Disconnected first, so nothing more is delivered to this slot from a thread being
        // deleted.
        disconnect(thread, &QThread::finished, this, &Frame::OnTransferFinished);
        thread->wait(); // returns at once: only its last steps of finishing may remain
        delete thread;
        m_picThreads.removeAt(i);
    }
    m_picMutex.unlock();
}

// ---- status bar and pop-up panel ----

FrameStatue* Frame::StatusBar() const
{
    return ui->status;
}

void Frame::SetUpPopPanel()
{
    m_framePop = new FramePop(nullptr);
    m_framePop->hide();
    // A tool window of the main window's own, docked above the status bar.
    m_framePop->setParent(this,
                          Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                              Qt::WindowStaysOnTopHint);
    m_framePop->setMainFrame(this);
}

void Frame::ConnectPopPanel()
{
    connect(m_framePop, &FramePop::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(ui->status->AlarmButton(), &QPushButton::clicked, m_framePop,
            &FramePop::showAlarmWin_slot);
    connect(ui->status, &FrameStatue::hide_frame_pop, this, &Frame::OnHideFramePop);
    connect(m_alarmView, &AlarmViewWidget::show_alarm_view, this, &Frame::showAlarmViewSlot,
            Qt::QueuedConnection);
    connect(m_framePop, &FramePop::showViewSig, this, &Frame::showViewSlot);
}

void Frame::PlacePopPanel()
{
    const QRect status = ui->status->geometry();
    // Example: a status bar 1000 wide at top 700 and a panel 200 high give width 988 and the
    // global point of (6, 500).
    m_framePop->resize(status.width() - 12, m_framePop->height());
    m_framePop->move(mapToGlobal(QPoint(6, status.top() - m_framePop->height())));
}

void Frame::moveEvent(QMoveEvent* event)
{
    WaitTaskWidget::moveEvent(event);
    // Moving the window moves the docked panel with it.
    PlacePopPanel();
}

void Frame::OnHideFramePop()
{
    // Goes through the panel's own slot, and only while the panel is visible.
    if (m_framePop->isVisible())
        m_framePop->showAlarmWin_slot();
}

void Frame::showAlarmViewSlot()
{
    // Nothing happens when linked video is off, the main window is hidden or the login dialog is
    // showing.
    if (!m_framePop->isLinkView() || !isVisible() || m_login->isVisible())
        return;
    // Never takes the keyboard from a dialog the operator is typing into.
    const bool mayActivate = WindowFocus::ShowBesideDialog(m_alarmView);
    // A full screen alarm view keeps its state.
    if (mayActivate && !m_alarmView->bFullScreen) {
        // Back from the dock, and activated.
        m_alarmView->setWindowState(
            (m_alarmView->windowState() & ~(Qt::WindowMinimized | Qt::WindowActive)) |
            Qt::WindowActive);
    }
}

bool Frame::HasUnfinishedDownload() const
{
    return ui->status->GetTaskWindow()->hasUnfinishedDownload();
}

bool Frame::ConfirmStopDownloads(const QString& question)
{
    // True at once when no download is unfinished; otherwise the operator's answer decides.
    return !HasUnfinishedDownload() || MyMessagBox::ShowMessage(1, question) == 1;
}
