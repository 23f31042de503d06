/*
 * Builds the main window's title bar and turns each user action on it into a signal for the main
 * window. The constructor sets up the form and reads the customized product info and the language.
 * It then creates every QAction once in CreateActions, and InitSysMenu builds the menus from them.
 * InitSysMenu may run again later, swapping in fresh menus around the same actions. Module entries
 * report their enum index through homeBtn_clicked, and page entries report their page through
 * menuPage_clicked. Mouse presses, moves and releases go to m_drag, and m_maximised is the state
 * that the max button, double-click, SetMaxState and dragging all share.
 */
#include "shell/frame_title.h"

#include "ui_frame_title.h"

#include "common/pop_info.h"
#include "shell/about_dlg.h"
#include "shell/customer_service_dlg.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame.h"
#include "shell/menu_pages.h"
#include "shell/module_btn.h"

#include "common_util.h"
#include "service_manager.h"

#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace {
// The system menu lists these entries without asking whether the module is allowed.
bool alwaysListed(PAGE_BTN_E module)
{
    return module == PAGE_BTN_ALARM_RECORD || module == PAGE_BTN_SYS_CONFIG;
}
} // namespace

FrameTitle::FrameTitle(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FrameTitle)
    , m_tabWidget(new CCustomTabWidget)
{
    ui->setupUi(this); // connects lockBtn to on_lockBtn_clicked by its form name
    ui->titleFrame->setObjectName(QStringLiteral("MainFrameTitle"));
    ui->mainBtn_3->setObjectName(QStringLiteral("FrameMenu"));
    ui->changeBtn->setObjectName(QStringLiteral("FrameUser"));
    ui->lockBtn->setObjectName(QStringLiteral("FrameLock"));
    ui->sosBtn->setObjectName(QStringLiteral("FrameManual"));
    ui->serviceBtn->setObjectName(QStringLiteral("FrameService"));
    ui->minBtn->setObjectName(QStringLiteral("FrameMin"));
    ui->maxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    // Checkable so that clicked carries the new checked state, which OnSetMaxMized takes as the
    // wanted maximised state.
    ui->maxBtn->setCheckable(true);

    // Adding it to the form's layout makes the title bar its parent; the destructor still deletes
    // it itself.
    ui->verticalLayout_2->addWidget(m_tabWidget);

    CServiceManager* svc = CServiceManager::GetInstance();
    CCustomizedInfo info;
    svc->GetSysConfig(CFG_CUSTOMIZED, info);
    // m_language later picks the user manual file in userManual_slots.
    svc->GetSysConfig(CFG_LANGUAGE, m_language);
    ui->lblAppName->setText(
        tr("%1 Video Management Software").arg(QString::fromUtf8(info.productName.c_str())));

    // Queued: switch_user is emitted from the event loop after the click has been handled, not
    // inside the button's own signal emission.
    connect(ui->changeBtn,
            &QPushButton::clicked,
            this,
            &FrameTitle::OnSwitchUserSlot,
            Qt::QueuedConnection);
    // CreateActions must run before InitSysMenu, which only adds already created actions to menus;
    // with the order swapped the menus would be given null actions.
    CreateActions();
    InitSysMenu();

    connect(ui->closeBtn, &QPushButton::clicked, this, &FrameTitle::exit_signal);
    connect(ui->maxBtn, &QPushButton::clicked, this, &FrameTitle::OnSetMaxMized);
    connect(ui->minBtn, &QPushButton::clicked, this, &FrameTitle::showMin);
    connect(ui->sosBtn, &QPushButton::clicked, this, &FrameTitle::userManual_slots);
    connect(ui->serviceBtn, &QPushButton::clicked, this, &FrameTitle::custService_slots);
    // A userManual value of 0 hides the manual button; InitSysMenu checks the same field before
    // adding the menu entry.
    if (info.userManual == 0)
        ui->sosBtn->hide();
}

FrameTitle::~FrameTitle()
{
    // Deleting a child widget first removes it from its parent, so QWidget's own cleanup of
    // children does not delete it a second time.
    delete m_tabWidget;
    delete ui;
}

void FrameTitle::CreateActions()
{
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(CFG_CUSTOMIZED, info);
    m_switchDeviceAction = new QAction(tr("Switch Device"), this);
    m_lockAction = new QAction(tr("Lock"), this);
    m_switchUserAction = new QAction(tr("Switch User"), this);
    m_exitAction = new QAction(tr("Exit"), this);
    m_userManualAction = new QAction(tr("User Manual"), this);
    m_aboutAction =
        new QAction(tr("About %1").arg(QString::fromUtf8(info.productName.c_str())), this);
    // One action per module value, stored at the module's index so that OnActionClick can map the
    // sender back to that index.
    for (int i = 0; i < PAGE_BTN_COUNT; ++i)
        m_moduleActions[i] =
            new QAction(ModuleBtn::GetModuleName(static_cast<PAGE_BTN_E>(i)), this);

    // Queued like the user button, so the switch runs after the menu action has returned.
    connect(m_switchDeviceAction,
            &QAction::triggered,
            this,
            &FrameTitle::OnSwitchDeviceAction,
            Qt::QueuedConnection);
    connect(m_lockAction, &QAction::triggered, this, &FrameTitle::OnLockUIAction);
    connect(m_switchUserAction,
            &QAction::triggered,
            this,
            &FrameTitle::OnSwitchUserSlot,
            Qt::QueuedConnection);
    connect(m_exitAction, &QAction::triggered, this, &FrameTitle::exit_signal);
    for (QAction* action : m_moduleActions)
        connect(action, &QAction::triggered, this, &FrameTitle::OnActionClick);
    // Only pages that MenuPages::Entries lists get an action, and the other slots of m_pageActions
    // stay nullptr. Each lambda captures its page by value, so every action emits its own page.
    const QList<TAB_PAGE_E> pages = MenuPages::Entries();
    for (TAB_PAGE_E page : pages) {
        m_pageActions[page] = new QAction(ModuleBtn::GetPageName(page), this);
        connect(m_pageActions[page], &QAction::triggered, this, [this, page] {
            emit menuPage_clicked(page);
        });
    }
    connect(m_userManualAction, &QAction::triggered, this, &FrameTitle::userManual_slots);
    connect(m_aboutAction, &QAction::triggered, this, &FrameTitle::aboutDlg_slots);
}

void FrameTitle::AddModuleEntries(QMenu* menu, std::initializer_list<PAGE_BTN_E> modules)
{
    for (PAGE_BTN_E module : modules) {
        // A module's page entries are added whether or not the module itself is listed;
        // AddMenuPageEntries checks each page on its own.
        if (alwaysListed(module) || Frame::IsModuleAllowed(module))
            menu->addAction(m_moduleActions[module]);
        AddMenuPageEntries(menu, module);
    }
}

void FrameTitle::AddMenuPageEntries(QMenu* menu, PAGE_BTN_E after)
{
    const QList<TAB_PAGE_E> pages = MenuPages::EntriesAfter(after);
    for (TAB_PAGE_E page : pages) {
        if (Frame::IsPageAllowed(page))
            menu->addAction(m_pageActions[page]);
    }
}

void FrameTitle::InitSysMenu()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CStartupParam startup;
    CCustomizedInfo info;
    CDeviceVerInfo version;
    svc->GetSysConfig(CFG_STARTUP, startup);
    svc->GetSysConfig(CFG_CUSTOMIZED, info);
    svc->GetDevVersion(version);

    // The customer service button shows only when the customized info does not hide it and the
    // device does not report an overseas version.
    ui->serviceBtn->setVisible(info.hideCustomerService == 0 && version.overseas == 0);

    // After a cloud login the user button offers the device switch as well.
    QMenu* oldUserMenu = ui->changeBtn->menu();
    QMenu* userMenu = nullptr;
    if (startup.cloudLogin == 1) {
        userMenu = new QMenu(this);
        userMenu->addAction(m_switchUserAction);
        userMenu->addAction(m_switchDeviceAction);
    }
    // Without a cloud login the menu is set to nullptr, which removes any menu from an earlier
    // call. The old menu is deleted only after setMenu has replaced it, so the button never refers
    // to a deleted menu.
    ui->changeBtn->setMenu(userMenu);
    delete oldUserMenu;

    QMenu* oldMenu = ui->mainBtn_3->menu();
    // The order is lock, switch user, the viewing modules, the configuration modules followed by
    // the pages listed on their own, the management modules, then manual, about and exit, with
    // separators between the groups. Alarm record and system config are listed even when they are
    // not allowed.
    auto* menu = new QMenu(this);
    menu->addAction(m_lockAction);
    menu->addAction(m_switchUserAction);
    menu->addSeparator();
    AddModuleEntries(menu,
                     {PAGE_BTN_HOME,
                      PAGE_BTN_LIVE,
                      PAGE_BTN_PLAYBACK,
                      PAGE_BTN_WALL,
                      PAGE_BTN_ALARM_RECORD,
                      PAGE_BTN_AUDIO,
                      PAGE_BTN_PASSENGER});
    menu->addSeparator();
    AddModuleEntries(menu,
                     {PAGE_BTN_ALARM_CONFIG,
                      PAGE_BTN_SEQUENCE,
                      PAGE_BTN_VIEW,
                      PAGE_BTN_EMAP,
                      PAGE_BTN_DEVICE});
    // Pages tied to no module sit between the device group and the user group, with no separator
    // between them.
    AddMenuPageEntries(menu, PAGE_BTN_COUNT);
    AddModuleEntries(menu,
                     {PAGE_BTN_USER,
                      PAGE_BTN_RECPLAN,
                      PAGE_BTN_LOG,
                      PAGE_BTN_SYS_CONFIG});
    menu->addSeparator();
    // Reads the customized info again into the same record before checking the manual flag.
    svc->GetSysConfig(CFG_CUSTOMIZED, info);
    if (info.userManual == 1)
        menu->addAction(m_userManualAction);
    menu->addAction(m_aboutAction);
    menu->addSeparator();
    menu->addAction(m_exitAction);
    ui->mainBtn_3->setMenu(menu);
    delete oldMenu;
}

// Used when the window's state changes from outside. setChecked does not emit clicked, so this
// does not loop back through OnSetMaxMized or showMax.
void FrameTitle::SetMaxState(bool maximised)
{
    m_maximised = maximised;
    ui->maxBtn->setChecked(maximised);
}

void FrameTitle::OnActionClick()
{
    // Searches the module actions for the sender one by one; a call that does not come from one of
    // them emits nothing.
    for (int i = 0; i < PAGE_BTN_COUNT; ++i) {
        if (sender() == m_moduleActions[i]) {
            emit homeBtn_clicked(i);
            return;
        }
    }
}

void FrameTitle::OnSwitchUserSlot()
{
    emit switch_user();
}

void FrameTitle::OnSwitchDeviceAction()
{
    emit switch_device();
}

void FrameTitle::on_lockBtn_clicked()
{
    emit lock_user();
}

void FrameTitle::OnLockUIAction()
{
    // Lets the menu close before the lock covers the window.
    QTimer::singleShot(100, this, &FrameTitle::on_lockBtn_clicked);
}

void FrameTitle::OnSetMaxMized(bool maximise)
{
    // The value is the max button's checked state after the click.
    m_maximised = maximise;
    emit showMax(maximise);
}

void FrameTitle::userManual_slots()
{
    const QString folder = QString::fromUtf8(CCommonUtil::GetModulePath().c_str());
    QString path =
        folder + QStringLiteral("User_Manual_%1.pdf").arg(QString::fromUtf8(m_language.c_str()));
    if (!QFile::exists(path))
        path = folder + QStringLiteral("User_Manual_Eng.pdf");
    // A file URL built from the path itself, so that characters such as '#' stay in the name.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        // openUrl returns false when no application opens the file, and the user then gets a
        // pop-up message.
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0,
                   tr("Failed to open user manual. Please check PDF tools."),
                   std::string(),
                   -1,
                   std::string()));
    }
}

void FrameTitle::custService_slots()
{
    // Both dialogs are modal through exec, which blocks until they close; the customer service
    // dialog gets no parent.
    CustomerServiceDlg dialog(nullptr);
    dialog.exec();
}

void FrameTitle::aboutDlg_slots()
{
    AboutDlg dialog(this);
    dialog.exec();
}

void FrameTitle::mousePressEvent(QMouseEvent* event)
{
    m_drag.Press(*event);
}

void FrameTitle::mouseMoveEvent(QMouseEvent* event)
{
    // Passes the tracked maximised state along with the window to be moved.
    m_drag.Move(*event, window(), m_maximised);
}

void FrameTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.Release();
}

void FrameTitle::mouseDoubleClickEvent(QMouseEvent*)
{
    // Toggles the tracked state and asks the main window for the result: a double-click while
    // false emits showMax(true). The max button's check state changes only through SetMaxState.
    m_maximised = !m_maximised;
    emit showMax(m_maximised);
}
