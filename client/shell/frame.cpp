#include "shell/frame.h"

#include "ui_frame.h"

#include "alarm/alarm_view_widget.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/zevalarmconfig_form.h"
#include "audio/audio_form.h"
#include "common/my_messag_box.h"
#include "common/pinyin_manager.h"
#include "common/pop_info.h"
#include "common/sys_log.h"
#include "common/txt_err_code.h"
#include "config/sys_config_dlg.h"
#include "devices/dev_manage_form.h"
#include "emap/map_form.h"
#include "live/live_form.h"
#include "live/patrol_form.h"
#include "live/view_config_form.h"
#include "passenger/passenger_form.h"
#include "playback/playback_form.h"
#include "recplan/rec_plan_form.h"
#include "shell/celebrate.h"
#include "shell/custom_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame_central.h"
#include "shell/frame_title.h"
#include "shell/login_dlg.h"
#include "users/log_form.h"
#include "users/user_form.h"
#include "wall/wall_form.h"

#include "service_manager.h"

#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QScreen>

namespace {

// What makes a module available: a UI capability, then one of up to two permissions.
// A module without permission depends on its capability alone.
struct ModuleRule
{
    int capability;  // -1: always available
    int permission;  // -1: the capability alone
    int permission2; // -1: none
};

const ModuleRule kModuleRules[PAGE_BTN_COUNT] = {
    {-1, -1, -1}, // control panel
    {0, 0, -1},   // live view
    {3, 1, -1},   // playback
    {14, 3, 4},   // e-map
    {6, 7, -1},   // video wall
    {2, 9, -1},   // view
    {7, 2, -1},   // alarm configuration
    {8, -1, -1},  // alarm records
    {12, 32, -1}, // client configuration
    {1, 11, -1},  // sequence resource
    {10, 5, 6},   // audio
    {11, 13, -1}, // people counting
    {4, 28, -1},  // device management
    {5, 29, -1},  // user management
    {15, -1, -1}, // recording schedule
    {16, -1, -1}, // operation log
};

const PAGE_BTN_E kModuleOfPage[TAB_PAGE_COUNT] = {
    PAGE_BTN_HOME,
    PAGE_BTN_LIVE,
    PAGE_BTN_LIVE,
    PAGE_BTN_LIVE,
    PAGE_BTN_LIVE,
    PAGE_BTN_PLAYBACK,
    PAGE_BTN_EMAP,
    PAGE_BTN_WALL,
    PAGE_BTN_VIEW,
    PAGE_BTN_ALARM_CONFIG,
    PAGE_BTN_ALARM_RECORD,
    PAGE_BTN_SEQUENCE,
    PAGE_BTN_AUDIO,
    PAGE_BTN_PASSENGER,
    PAGE_BTN_DEVICE,
    PAGE_BTN_USER,
    PAGE_BTN_RECPLAN,
    PAGE_BTN_LOG,
};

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

const int kExitPermission = 33;
const int kAlarmViewScreen = 5;

} // namespace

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

    CreatePages();
    SetUpTabs();
    m_celebrate->SetOwner(this);
    m_alarmView->hide();

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(CFG_CUSTOMIZED, info);
    setWindowTitle(QString::fromUtf8(info.productName.c_str()) + QString(12, QLatin1Char(' ')));

    ConnectBars();
    m_login = LoginDlg::GetInstance();
    m_login->SetMainWindow(this);
    PinyinManager::GetInstance(); // the readings load now, not at the first sort
}

Frame::~Frame()
{
    // The login dialog outlives every main window.
    if (m_login)
        m_login->SetMainWindow(nullptr);
    for (int i = TAB_PAGE_LIVE1; i < TAB_PAGE_COUNT; ++i)
        delete m_pages[i];
    delete m_celebrate;
    delete m_alarmView;
    delete ui; // the home page goes with the central area that holds it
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
    auto put = [this](TAB_PAGE_E page, auto build) {
        PageForm* form = s_pageFactory ? s_pageFactory(page) : nullptr;
        if (!form)
            form = build();
        form->SetPageId(page);
        m_pages[page] = form;
    };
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
        connect(m_pages[page],
                &PageForm::sig_full_screen,
                this,
                &Frame::OnVideoFullScreen,
                Qt::UniqueConnection);
    }
}

void Frame::SetUpTabs()
{
    CCustomTabWidget* tabs = TabWidget();
    tabs->pStackedLayout = ui->body->PageStack();
    QVector<QWidget*> pages;
    for (PageForm* page : m_pages)
        pages.append(page);
    tabs->InitTabs(pages, true);
    tabs->InitMenu();
    tabs->AddPage(TAB_PAGE_HOME, m_home);
    tabs->ShowTab(TAB_PAGE_HOME, false, true);
}

void Frame::ConnectBars()
{
    FrameTitle* title = ui->title;
    connect(title, &FrameTitle::showMax, this, &Frame::showMax);
    connect(title, &FrameTitle::showMin, this, &Frame::showMin);
    connect(title, &FrameTitle::switch_user, this, &Frame::OnSwitchUser);
    connect(title, &FrameTitle::switch_device, this, &Frame::OnSwitchCloudDev);
    connect(title, &FrameTitle::lock_user, this, &Frame::OnLockUser);
    connect(title, &FrameTitle::homeBtn_clicked, this, &Frame::showTab_slot);
    connect(title, &FrameTitle::exit_signal, this, &Frame::OnExit);
    connect(ui->body, &FrameCentral::exit_signal, this, &Frame::OnExit);
    connect(m_alarmView, &AlarmViewWidget::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(m_alarmView, &AlarmViewWidget::locate_chn_on_map, this, &Frame::OnLocateChnOnMap);
}

PageForm* Frame::Page(TAB_PAGE_E page) const
{
    return page >= 0 && page < TAB_PAGE_COUNT ? m_pages[page] : nullptr;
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
    if (id < 0 || id >= PAGE_BTN_COUNT) {
        OMNILO_LOG(4, QStringLiteral("Invalid btn [%1]").arg(static_cast<int>(id)));
        return 0;
    }
    const ModuleRule& rule = kModuleRules[id];
    if (rule.capability < 0)
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int capability = svc->GetUiCapability(rule.capability);
    if (rule.permission < 0)
        return capability;
    if (!capability)
        return 0;
    int permission = svc->SessionQueryUserPermission(rule.permission);
    if (rule.permission2 >= 0)
        permission |= svc->SessionQueryUserPermission(rule.permission2);
    return permission != 0 ? 1 : 0;
}

int Frame::IsPageAllowed(TAB_PAGE_E page)
{
    if (page < 0 || page >= TAB_PAGE_COUNT) {
        OMNILO_LOG(4, QStringLiteral("Invalid tab page [%1]").arg(static_cast<int>(page)));
        return 0;
    }
    return IsModuleAllowed(kModuleOfPage[page]);
}

bool Frame::IsCelebrationKey(const QKeyEvent& event, const QDate& today)
{
    const Qt::KeyboardModifiers needed = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return event.key() == Qt::Key_C && (event.modifiers() & needed) == needed && today.month() == 7;
}

void Frame::showTab_slot(int button)
{
    if (button < 0 || button >= PAGE_BTN_COUNT) {
        OMNILO_LOG(3, QStringLiteral("Invalid btn [%1]").arg(button));
        return;
    }
    if (button == PAGE_BTN_LIVE) {
        OnShowLive();
    } else if (button == PAGE_BTN_SYS_CONFIG) {
        SysConfigDlg dialog(0, this);
        dialog.exec();
    } else {
        OpenPage(static_cast<TAB_PAGE_E>(kPageOfModule[button]));
    }
}

void Frame::OnShowLive()
{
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
    CCustomTabWidget* tabs = TabWidget();
    if (!tabs->SetCurrentTab(page, false, true))
        tabs->AddTab(page, false, false);
}

void Frame::OnVideoFullScreen(TAB_PAGE_E page, bool full)
{
    if (TabWidget()->GetOpenTabs().contains(page))
        setVisible(!full);
}

void Frame::resetAlarmRecordTab()
{
    OpenPage(TAB_PAGE_ALARM_RECORD);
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
    if (map && map->locateChnOnMap(channel))
        OpenPage(TAB_PAGE_EMAP);
}

QRect Frame::AvailableGeometry() const
{
    const QScreen* s = screen();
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
    m_normalGeometry = QRect(0, 0, width(), height());
    m_normalPos = pos();
    showMaximized();
    const QRect available = AvailableGeometry();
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
    m_celebrate->setGeometry(0, 0, width(), height());
}

void Frame::keyPressEvent(QKeyEvent* event)
{
    if (IsCelebrationKey(*event, QDate::currentDate()))
        m_celebrate->CoverOwner();
}

void Frame::SetLoggedIn(bool loggedIn)
{
    if (loggedIn) {
        if (isVisible())
            return;
        InitAfterLogin();
        show();
        return;
    }
    if (isHidden())
        return;
    hide();
    CloseAllPages();
}

void Frame::MaximizeAndInit()
{
    showMax(true);
    InitAfterLogin();
}

void Frame::InitAfterLogin()
{
    ui->title->InitSysMenu();
    for (PageForm* page : m_pages)
        page->initPage();
    m_alarmView->resetView();
    m_alarmView->hide();
}

void Frame::HideAll()
{
    hide();
    m_alarmView->hide();
}

void Frame::CloseAllPages()
{
    CCustomTabWidget* tabs = TabWidget();
    const QList<TAB_PAGE_E> open = tabs->GetOpenTabs();
    // The first tab, the home tab, stays.
    for (int i = open.size() - 1; i >= 1; --i)
        tabs->CloseTab(open.at(i), true);
}

void Frame::OnTaskFinished(int, TaskThread*)
{
    // The main window runs no task of its own.
}

void Frame::OnSwitchUser()
{
    m_login->Relogin(LoginDlg::SwitchUser, -1);
}

void Frame::OnSwitchCloudDev()
{
    m_login->Relogin(LoginDlg::SwitchCloudDevice, -1);
}

void Frame::OnLockUser()
{
    m_login->Relogin(LoginDlg::Lock, -1);
}

bool Frame::ConfirmQuit()
{
    return MyMessagBox::ShowMessage(1, tr("Do you want to quit?")) == 1;
}

void Frame::Quit()
{
    HideAll();
    CloseAllPages();
    QCoreApplication::exit(0);
}

void Frame::OnExit()
{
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

void Frame::closeEvent(QCloseEvent* event)
{
    if (!ConfirmQuit()) {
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
    if (svc->SessionGetLoginStatus() == 0) {
        m_login->Relogin(LoginDlg::Forced, 3); // "Disconnected from server."
        return;
    }
    svc->SessionSetCallBack();
}
