/*
 * Runs the whole login cycle for the client as a single lazily created dialog. A manual login
 * starts a LoginThread through StartTask. OnTaskFinished checks the result, takes a cloud login on
 * through device selection, saves the start-up settings and accepts. Session and push events
 * arrive in Update on the service library's thread, log the session out and reach OnRelogin
 * through a queued signal on the dialog's thread. m_mode decides how the form is filled and what
 * hideEvent hands back to the main window. SetMainWindow must be called before the non-first modes
 * can place the dialog over that window or hand back to it.
 */
#include "shell/login_dlg.h"
#include "ui_login_dlg.h"

#include "common/my_messag_box.h"
#include "base/svc.h"
#include "base/sys_log.h"
#include "base/window_place.h"
#include "common/txt_err_code.h"
#include "shell/login_cbx_delegate.h"
#include "shell/login_cloud_device.h"
#include "shell/login_main_window.h"
#include "shell/login_thread.h"
#include "shell/remembered_servers.h"
#include "shell/interface_language.h"
#include "video/screen_state_queue.h"

#include "service_manager.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QShowEvent>
#include <QListView>
#include <QPointer>

namespace {

// The event's first parameter indexes this table, so the order of these texts is fixed by the
// sender. QT_TRANSLATE_NOOP only marks them; tr() in Relogin translates them when shown, so they
// follow a language change.
const char* const kReloginReasons[] = {
    QT_TRANSLATE_NOOP("LoginDlg", "Your permission has been changed. Please log in again."),
    QT_TRANSLATE_NOOP("LoginDlg", "User information changed. Please log in again."),
    QT_TRANSLATE_NOOP("LoginDlg", "Server is restarting. Please log in again."),
    QT_TRANSLATE_NOOP("LoginDlg", "Disconnected from server. Please log in again."),
    QT_TRANSLATE_NOOP("LoginDlg", "User role has been changed. Please log in again."),
    QT_TRANSLATE_NOOP("LoginDlg", "The relevant organization(s) assigned to your role(s) has "
                                  "changed. Please log in again."),
    QT_TRANSLATE_NOOP("LoginDlg", "An alarm subscription exception has occurred. Please log in "
                                  "again."),
};
// Seven entries give valid reasons 0 to 6; Relogin rejects anything outside that range.
const int kReasonCount = static_cast<int>(sizeof(kReloginReasons) / sizeof(kReloginReasons[0]));

// Service events that end the session.
const int kEventRelogin = 51;
// Update first tries to subscribe again for this event; only a failed subscription ends the
// session.
const int kEventRenewPush = 90;

// The login dialog and the cloud device choice stand this far left of and above the main
// window's centre.
const int kPlaceOffset = 200;

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString FromUtf8(const std::string& text)
{
    // The length is passed explicitly, so the whole string converts even past an embedded zero
    // byte.
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

LoginDlg* LoginDlg::s_instance = nullptr;

// Created on first use in FirstLogin mode with no parent, so it is a top-level window; nothing in
// this file deletes it. It creates a widget, so the first call must come from the GUI thread.
LoginDlg* LoginDlg::GetInstance()
{
    if (!s_instance)
        s_instance = new LoginDlg(FirstLogin, nullptr);
    return s_instance;
}

// setupUi must come first because every later step uses ui. FillLanguages picks a service area
// from the default language, then SetMode selects the stored area, so a stored area wins.
LoginDlg::LoginDlg(int mode, QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::LoginDlg)
    , m_mode(mode)
{
    ui->setupUi(this);
    SetupForm();
    FillLanguages();
    SetMode(mode);
    // Queued because Update runs on the service library's thread; OnRelogin then runs on this
    // dialog's thread.
    connect(this, &LoginDlg::relogin_event, this, &LoginDlg::OnRelogin, Qt::QueuedConnection);
    // Both groups are detached in the destructor, so no event is delivered to a destroyed dialog.
    Svc()->AttachServiceEvent(this, EVT_GROUP_SESSION);
    Svc()->AttachServiceEvent(this, EVT_GROUP_PUSH);
}

LoginDlg::~LoginDlg()
{
    Svc()->DetachServiceEvent(this, EVT_GROUP_SESSION);
    Svc()->DetachServiceEvent(this, EVT_GROUP_PUSH);
    delete m_delegate;
    // The cloud device dialog has no parent, so nothing else would delete it.
    delete m_cloudDlg;
    delete ui;
}

void LoginDlg::SetupForm()
{
    ui->checkAutoLogin->setText(tr("Auto Login"));
    ui->checkRemPsw->setText(tr("Save Password"));
    ui->btn_Close->setObjectName(QStringLiteral("FrameClose"));
    ui->cbxLanguage->setObjectName(QStringLiteral("LangComboBox"));
    ui->frame_User->setObjectName(QStringLiteral("frame_Pwd"));
    ui->frame_TabBar->setObjectName(QStringLiteral("PanelFrame6"));
    ui->BtnIPLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->BtnCloudLogin->setObjectName(QStringLiteral("CustomTabBtn2"));

    ui->editPort->SetNumberRange(65535, 1, nullptr);
    setModal(true);
    ui->cbxServer->setFixedWidth(136);
    // The combo boxes take ownership of these views.
    ui->cbxServer->setView(new QListView);
    ui->cbxLanguage->setView(new QListView);
    ui->cbxSerArea->setView(new QListView);

    m_delegate = new LoginCbxDelegate(this);
    ui->cbxServer->setItemDelegate(m_delegate);
    connect(m_delegate, &LoginCbxDelegate::deleteItem, this, &LoginDlg::OnDeleteItem);
    // Mirrors the plain edit into the combo's edit text, because SaveStartupParam and AddServer
    // read only the combo's line edit, even while the combo is hidden.
    connect(ui->EditIP, &QLineEdit::textChanged, this, &LoginDlg::onEditIPTextChanged);
    connect(ui->cbxLanguage, &QComboBox::textActivated, this, &LoginDlg::OnLanguageChanged);

    ui->BtnIPLogin->setCheckable(true);
    ui->BtnCloudLogin->setCheckable(true);
    m_tabGroup = new QButtonGroup(this);
    // With an exclusive group, one click sends toggled(false) to the old tab and toggled(true) to
    // the new one; both handlers ignore false.
    m_tabGroup->setExclusive(true);
    m_tabGroup->addButton(ui->BtnIPLogin);
    m_tabGroup->addButton(ui->BtnCloudLogin);
    connect(ui->BtnIPLogin, &QPushButton::toggled, this, &LoginDlg::onBtnIPClicked);
    connect(ui->BtnCloudLogin, &QPushButton::toggled, this, &LoginDlg::onBtnCloudClicked);

    ui->lineEdit_UserName->SetEditType(1, 32, 1);
    ui->lineEdit_Pwd->SetEditType(4, 127, 0);
    ui->cbxServer->lineEdit()->setMaxLength(64);

    // OnClearVisable shows it again once the password has text.
    ui->clearPassword->hide();
    connect(ui->lineEdit_Pwd, &QLineEdit::textChanged, this, &LoginDlg::OnClearVisable);
    connect(ui->clearPassword, &QPushButton::clicked, this, &LoginDlg::OnClearPwd);

    // The service areas keep their own names in every language.
    ui->cbxSerArea->addItem(QStringLiteral("International"), 1);
    // The item data is the service area id; SelectServiceArea and ServiceArea go by data, not by
    // row.
    ui->cbxSerArea->addItem(QString::fromUtf8("中国服务区"), 0);
    ui->cbxSerArea->setEditable(false);

    m_cloudDlg = new LoginCloudDevice(nullptr);

    ui->btnLogin->setDefault(true);
    ui->frame_2->hide();
    // This fires onBtnIPClicked while m_mode is still the constructor's mode; for FirstLogin it
    // fills the IP credentials.
    ui->BtnIPLogin->setChecked(true);
    ui->frame_serarea->hide();
}

void LoginDlg::SetMainWindow(LoginMainWindow* frame)
{
    m_frame = frame;
}

void LoginDlg::SelectServiceArea(int area)
{
    // findData gives -1 for an unknown area, which leaves the current choice as it is.
    const int index = ui->cbxSerArea->findData(area);
    if (index >= 0)
        ui->cbxSerArea->setCurrentIndex(index);
}

int LoginDlg::ServiceArea() const
{
    // Gives 0 if no item is selected, because an invalid QVariant converts to 0.
    return ui->cbxSerArea->currentData().toInt();
}

// ---- mode set-up ----

void LoginDlg::SetMode(int mode)
{
    m_mode = mode;
    // Reloaded on every mode change, so servers added by the last successful login appear.
    LoadServers();
    // Changing the flags re-creates the window and hides it: only when they change.
    const Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint
                                  | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    if (flags != windowFlags())
        setWindowFlags(flags);

    // Every mode other than FirstLogin, including SwitchCloudDevice, goes through SetupUserMode.
    if (mode == FirstLogin)
        SetupFirstLogin();
    else
        SetupUserMode();

    ui->frame_TabBar->hide();
    ui->frame->setVisible(false);
    ui->frame_2->setVisible(false);
    ui->frame_serarea->setVisible(false);
}

void LoginDlg::SetupUserMode()
{
    ui->cbxLanguage->hide();
    CStartupParam startup;
    Svc()->GetSysConfig(CFG_STARTUP, startup);
    CUserBean user;
    Svc()->SessionQueryUserInfo(user);

    // Server and port come from the live session, not from the stored settings.
    SetServerText(FromUtf8(user.serverAddress), user.port);
    ui->checkAutoLogin->setChecked(startup.autoLogin == 1);
    ui->checkRemPsw->setChecked(startup.rememberPassword == 1);
    const bool cloud = startup.cloudLogin == 1;
    ui->frame->setVisible(!cloud);
    ui->frame_2->hide();
    ui->frame_serarea->setVisible(cloud);
    // User modes show the current server, not the entry fields, until on_btnLoginServe_clicked.
    m_serverEntry = false;
    // Checking a different tab fires its handler, which clears both fields outside the first
    // login; so the name and password are set only after this call.
    SetLoginKind(cloud);
    SelectServiceArea(startup.serviceArea);

    ui->frame_TabBar->show();
    SetInputsEnabled(true);

    if (m_mode == Forced) {
        ui->lineEdit_UserName->setText(FromUtf8(user.userName));
        // The library keeps no login password: a remembered one comes from the start-up
        // settings, and only for the user it was remembered for.
        const bool remembered =
            startup.rememberPassword == 1 && (cloud || startup.userName == user.userName);
        ui->lineEdit_Pwd->setText(
            remembered ? FromUtf8(cloud ? startup.cloudPassword : startup.password) : QString());
        ui->lineEdit_Pwd->setFocus();
    } else if (m_mode == Lock) {
        ui->lineEdit_UserName->setText(FromUtf8(user.userName));
        ui->lineEdit_Pwd->clear();
        ui->lineEdit_Pwd->setFocus();
        ui->frame_TabBar->hide();
        // Re-disables what was enabled just above, leaving only the password and the login button
        // usable.
        SetInputsEnabled(false);
    } else {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
        ui->lineEdit_UserName->setFocus();
    }
}

void LoginDlg::SetupFirstLogin()
{
    CStartupParam startup;
    Svc()->GetSysConfig(CFG_STARTUP, startup);
    const QString server = FromUtf8(startup.server);
    SetServerText(server, startup.port);
    // With no stored server, the entry frame is shown and m_serverEntry keeps it shown when the IP
    // tab is chosen later.
    if (server.isEmpty()) {
        ui->frame->hide();
        ui->frame_2->show();
        m_serverEntry = true;
    }
    FillCredentials(startup.cloudLogin == 1);
    ui->checkAutoLogin->setChecked(startup.autoLogin == 1);
    ui->checkRemPsw->setChecked(startup.rememberPassword == 1);
    SetLoginKind(startup.cloudLogin == 1);
    SelectServiceArea(startup.serviceArea);
}

void LoginDlg::SetServerText(const QString& server, int port)
{
    // All three widgets get the server, so whichever one is visible shows it.
    ui->cbxServer->setEditText(server);
    ui->EditIP->setText(server);
    ui->lblCurAddr->setText(server);
    ui->editPort->setText(QString::number(port));
}

void LoginDlg::SetLoginKind(bool cloud)
{
    (cloud ? ui->BtnCloudLogin : ui->BtnIPLogin)->setChecked(true);
}

// The first login offers what was typed at the last login of that kind; the password only
// when it was to be remembered.
void LoginDlg::FillCredentials(bool cloud)
{
    CStartupParam startup;
    // The settings are read fresh on each call, so switching tabs in the first login shows the
    // stored values of that kind.
    Svc()->GetSysConfig(CFG_STARTUP, startup);
    const bool remember = startup.rememberPassword == 1;
    ui->lineEdit_UserName->setText(FromUtf8(cloud ? startup.cloudUserName : startup.userName));
    ui->lineEdit_Pwd->setText(
        remember ? FromUtf8(cloud ? startup.cloudPassword : startup.password) : QString());
}

// Locked, only the password can be typed and nothing leads out but it.
void LoginDlg::SetInputsEnabled(bool enabled)
{
    ui->lineEdit_UserName->setEnabled(enabled);
    ui->cbxServer->setEnabled(enabled);
    ui->editPort->setEnabled(enabled);
    ui->cbxSerArea->setEnabled(enabled);
    ui->btnLoginServe->setVisible(enabled);
    ui->checkAutoLogin->setVisible(enabled);
    ui->checkRemPsw->setVisible(enabled);
    ui->btn_Close->setVisible(enabled);
}

void LoginDlg::onBtnIPClicked(bool checked)
{
    // Ignores the unchecked half of the exclusive toggle pair.
    if (!checked)
        return;
    m_cloud = false;
    // The IP tab shows either the entry frame or the current-server frame, depending on
    // m_serverEntry.
    ui->frame->setVisible(!m_serverEntry);
    ui->frame_2->setVisible(m_serverEntry);
    ui->frame_serarea->hide();
    // Only the first login refills from stored settings; the other modes start a tab with empty
    // fields.
    if (m_mode != FirstLogin) {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
    } else {
        FillCredentials(false);
    }
}

void LoginDlg::onBtnCloudClicked(bool checked)
{
    if (!checked)
        return;
    m_cloud = true;
    ui->frame->setVisible(false);
    ui->frame_2->setVisible(false);
    ui->frame_serarea->show();
    if (m_mode != FirstLogin) {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
    } else {
        FillCredentials(true);
    }
}

void LoginDlg::on_btnLoginServe_clicked()
{
    ui->frame->setVisible(false);
    ui->frame_2->setVisible(true);
    // Stays set until SetupUserMode clears it.
    m_serverEntry = true;
}

void LoginDlg::OnClearVisable(const QString& text)
{
    ui->clearPassword->setVisible(!text.isEmpty());
}

void LoginDlg::OnClearPwd()
{
    ui->lineEdit_Pwd->setText(QString());
}

void LoginDlg::on_btn_Close_clicked()
{
    // This is the only way to close the dialog: closeEvent ignores window closes and Escape is
    // swallowed. SetInputsEnabled hides this button when locked.
    reject();
}

// ---- window behaviour ----

void LoginDlg::mousePressEvent(QMouseEvent* event)
{
    // Dragging starts only inside the title strip's height; the position is a floating-point
    // value, so it is rounded.
    if (qRound(event->localPos().y()) <= ui->LoginFrameTitle->height()) {
        m_dragging = true;
        m_dragOrigin = event->globalPos();
    }
}

void LoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    // Moves by the change since the last event, then resets the origin. A press at (100,100) and a
    // move to (110,105) shift the window by (10,5).
    move(pos() + event->globalPos() - m_dragOrigin);
    m_dragOrigin = event->globalPos();
}

void LoginDlg::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

void LoginDlg::keyPressEvent(QKeyEvent* event)
{
    // The QDialog base handler is not called, so its Escape-to-reject and Enter-to-default-button
    // handling never run; Enter goes straight to the login.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        on_btnLogin_clicked();
        break;
    case Qt::Key_Escape:
        break; // consumed: Escape never leaves the dialog
    default:
        // Other keys go on to the parent.
        event->ignore();
        break;
    }
}

void LoginDlg::closeEvent(QCloseEvent* event)
{
    // Window-system closes such as the title bar or Alt+F4 never hide the dialog.
    event->ignore();
}

void LoginDlg::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    // Outside the first login, the dialog is placed over the main window on every show. Otherwise
    // it is centred only on program-driven shows; a spontaneous show, such as a restore from the
    // window system, keeps its place.
    if (m_mode != FirstLogin && m_frame)
        PlaceOverMainWindow();
    else if (!event->spontaneous())
        WindowPlace::CentreUnlessMoved(this);
}

void LoginDlg::PlaceOverMainWindow()
{
    const QWidget* frame = m_frame->FrameWidget();
    // For a main window at (0,0) of 1600x900, the dialog's top-left goes to (600,250).
    move(frame->pos()
         + QPoint(frame->width() / 2 - kPlaceOffset, frame->height() / 2 - kPlaceOffset));
}

bool LoginDlg::MainWindowVisible() const
{
    // False when no main window has been set.
    return m_frame && m_frame->FrameWidget()->isVisible();
}

// The hand-back: after a user switch or a forced relogin, the main window gets the new
// user, or the program ends when nobody is logged in.
void LoginDlg::hideEvent(QHideEvent* event)
{
    WaitTaskDialog::hideEvent(event);
    // The cover is lifted only when the program hides the dialog, such as the accept after an
    // unlock, and not when it is minimized.
    if (!event->spontaneous() && m_lockCover.IsCovering())
        m_lockCover.Uncover();
    // Lock and FirstLogin return here; only a user switch or a forced relogin hands back.
    if (event->spontaneous() || (m_mode != SwitchUser && m_mode != Forced))
        return;
    // Status 1 shows the main window. Any other status makes the application's event loop return
    // 0.
    if (Svc()->SessionGetLoginStatus() == 1) {
        if (m_frame)
            m_frame->SetLoggedIn(true);
    } else {
        QCoreApplication::exit(0);
    }
}

// ---- remembered servers ----

void LoginDlg::LoadServers()
{
    const QStringList servers = RememberedServers::Load();
    // With no remembered servers, the server is typed into the plain edit.
    if (servers.isEmpty()) {
        ui->cbxServer->hide();
        ui->EditIP->show();
        return;
    }
    ui->cbxServer->clear();
    ui->cbxServer->addItems(servers);
    ui->EditIP->hide();
    ui->cbxServer->show();
}

void LoginDlg::AddServer()
{
    // Reads the combo's line edit, which also carries text typed into EditIP.
    RememberedServers::Add(ui->cbxServer->lineEdit()->text());
}

void LoginDlg::RemoveServer(const QString& server)
{
    RememberedServers::Remove(server);
}

void LoginDlg::OnDeleteItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The text is read before removal, because the row is gone afterwards.
    const QString server = ui->cbxServer->itemText(index.row());
    ui->cbxServer->removeItem(index.row());
    RemoveServer(server);
    // Once the last entry is deleted, input falls back to an empty plain edit.
    if (ui->cbxServer->count() == 0) {
        ui->cbxServer->hide();
        ui->EditIP->clear();
        ui->EditIP->show();
        ui->EditIP->setFocus();
    }
}

void LoginDlg::onEditIPTextChanged(const QString& text)
{
    ui->cbxServer->setEditText(text);
}

// ---- interface language ----

void LoginDlg::FillLanguages()
{
    ui->cbxLanguage->clear();
    CCustomizedInfo info;
    Svc()->GetSysConfig(CFG_CUSTOMIZED, info);
    // Only languages both listed in the customized settings and offered by InterfaceLanguage
    // appear; the item text is the name and the data is the code.
    for (const auto& [code, name] : info.languages) {
        if (InterfaceLanguage::IsOffered(FromUtf8(code)))
            ui->cbxLanguage->addItem(FromUtf8(name), FromUtf8(code));
    }
    std::string current;
    Svc()->GetSysConfig(CFG_LANGUAGE, current);
    // A stored language that is not listed gives index -1, which clears the selection, so
    // GetLanguage returns empty.
    ui->cbxLanguage->setCurrentIndex(ui->cbxLanguage->findData(FromUtf8(current)));
    // A default language of "Chs" selects area 0; any other selects 1.
    SelectServiceArea(info.defaultLanguage == "Chs" ? 0 : 1);
}

void LoginDlg::LoadLanguage(const QString& code)
{
    InterfaceLanguage::Install(code);
}

QString LoginDlg::GetLanguage() const
{
    return ui->cbxLanguage->currentData().toString();
}

bool LoginDlg::IsLanguageChanged(const QString& startCode) const
{
    const QString chosen = GetLanguage();
    // An empty selection never counts as a change.
    return !chosen.isEmpty() && chosen != startCode;
}

void LoginDlg::OnLanguageChanged(const QString&)
{
    LoadLanguage(GetLanguage());
    // The texts are set again only after the new translation is installed.
    RetranslateTexts();
    // Deleted after the translation is installed, so an instance created later starts under the
    // new language.
    MyMessagBox::DelInstance();
    TxtErrCode::DelInstance();
}

void LoginDlg::RetranslateTexts()
{
    ui->lblCurSvr->setText(tr("Current Server:"));
    ui->lblPort->setText(tr("Port"));
    ui->lblSvr->setText(tr("Server"));
    ui->btnLogin->setText(tr("Login"));
    ui->checkAutoLogin->setText(tr("Auto Login"));
    ui->checkRemPsw->setText(tr("Save Password"));
    ui->BtnIPLogin->setText(tr("IP/Domain"));
    ui->BtnCloudLogin->setText(tr("Cloud"));
    ui->lineEdit_UserName->SetEditType(1, 32, 1);
    ui->editPort->SetNumberRange(65535, 1, nullptr);
}

// ---- logging in ----

void LoginDlg::on_btnLogin_clicked()
{
    // A second press while the login runs would log out under it.
    if (IsBusy())
        return;
    // Both texts are converted to UTF-8, the form the service library and the stored settings use.
    const std::string user = Utf8(ui->lineEdit_UserName->text());
    const std::string password = Utf8(ui->lineEdit_Pwd->text());
    // Applies in Lock mode too, where the disabled field already holds the session user.
    if (user.empty()) {
        MyMessagBox::ShowMessage(2, tr("Please enter the username."));
        return;
    }
    if (m_mode == Lock) {
        // An unlock checks the password against the open session without a new login; a result of
        // 0 accepts, and hideEvent lifts the cover.
        if (Svc()->SessionUnlock(password.c_str()) == 0)
            accept();
        else
            MyMessagBox::ShowMessage(2, tr("Incorrect password."));
        return;
    }
    if (m_mode == SwitchUser || m_mode == Forced)
        LogoutForSwitch(true);
    // The area is passed even for an IP login, where the thread does not use it; the result
    // returns through OnTaskFinished.
    StartTask(new LoginThread(user, password, ServiceArea(), m_cloud));
}

void LoginDlg::OnTaskFinished(int result, TaskThread* task)
{
    // This file starts no other task, so the cast holds.
    const bool cloud = static_cast<LoginThread*>(task)->IsCloud();
    if (!cloud) {
        if (CheckLoginResult(result)) {
            SaveStartupParam();
            accept();
        }
        return;
    }
    // A failed cloud account login leaves the dialog open with the error shown.
    if (result != 0) {
        MyMessagBox::ShowMessage(2, TxtErrCode::GetInstance()->GetErrText(result));
        return;
    }
    // Closing the device dialog (-1) leaves this dialog open. Any other failure shows its error
    // and reopens the device choice until a device login succeeds.
    for (;;) {
        const int code = SelectCloudDevice(false);
        if (code == -1)
            return;
        if (CheckLoginResult(code)) {
            SaveStartupParam();
            accept();
            return;
        }
    }
}

bool LoginDlg::CheckLoginResult(int code)
{
    if (code == 0)
        return true;
    // The text of the code: a server that does not answer is no wrong password.
    MyMessagBox::ShowMessage(2, TxtErrCode::GetInstance()->GetErrText(code));
    return false;
}

void LoginDlg::SaveStartupParam()
{
    CStartupParam startup;
    // The record is written whole: one that was not read would overwrite the rest of it.
    if (const int rc = Svc()->GetSysConfig(CFG_STARTUP, startup)) {
        OMNILO_LOG(4, QStringLiteral("Startup record not read (%1): not saved").arg(rc));
        // The server is still remembered when the settings could not be read.
        AddServer();
        return;
    }
    startup.autoLogin = ui->checkAutoLogin->isChecked() ? 1 : 0;
    startup.rememberPassword = ui->checkRemPsw->isChecked() ? 1 : 0;
    startup.server = Utf8(ui->cbxServer->lineEdit()->text());
    startup.port = ui->editPort->text().toInt();
    startup.cloudLogin = m_cloud ? 1 : 0;
    // A password is kept only for what needs it: filling the form or logging in alone.
    const bool keepPassword = startup.autoLogin == 1 || startup.rememberPassword == 1;
    const std::string user = Utf8(ui->lineEdit_UserName->text());
    const std::string password = keepPassword ? Utf8(ui->lineEdit_Pwd->text()) : std::string();
    // Only the current kind's fields are written, so the other kind's stored name and password
    // remain. The service area is saved only for cloud.
    if (m_cloud) {
        startup.serviceArea = ServiceArea();
        startup.cloudUserName = user;
        startup.cloudPassword = password;
    } else {
        startup.userName = user;
        startup.password = password;
    }
    Svc()->SetSysConfig(CFG_STARTUP, startup);
    AddServer();
}

void LoginDlg::LogoutForSwitch(bool logout)
{
    // The main window is hidden before the session ends.
    if (m_frame)
        m_frame->SetLoggedIn(false);
    if (logout) {
        ScreenStateQueue::Instance().Flush(); // the leaving user's
        Svc()->SessionLogout();
    }
}

int LoginDlg::SelectCloudDevice(bool forMainWindow)
{
    // -1 is also what a closed device dialog returns, so callers treat both cases the same.
    if (!m_cloudDlg) {
        OMNILO_LOG(4, QStringLiteral("Pointer of switch cloud dev dlg is null"));
        return -1;
    }
    QString account;
    // For the main window, the account comes from the stored settings; otherwise it comes from the
    // form.
    if (forMainWindow) {
        if (m_frame)
            PlaceOverMainWindow();
        CStartupParam startup;
        Svc()->GetSysConfig(CFG_STARTUP, startup);
        account = FromUtf8(startup.userName);
    } else {
        account = ui->lineEdit_UserName->text();
    }
    m_cloudDlg->SetCloudAccount(account);
    m_cloudDlg->SetServiceArea(ServiceArea());
    return m_cloudDlg->exec();
}

// Static and silent: any failed stage returns false. A cloud login needs the account login, a
// non-empty device list and a device whose key matches the stored one; an unmatched key returns
// false.
bool LoginDlg::AutoLogin()
{
    CServiceManager* svc = Svc();
    CStartupParam p;
    svc->GetSysConfig(CFG_STARTUP, p);
    if (p.autoLogin != 1) {
        OMNILO_LOG(2, QStringLiteral("Auto-login is false"));
        return false;
    }
    if (p.cloudLogin != 1)
        return svc->SessionLogin(p.server.c_str(), p.port, p.userName.c_str(), p.password.c_str())
               == 0;
    if (svc->SessionLoginCloud(p.serviceArea, p.cloudUserName.c_str(), p.cloudPassword.c_str())
        != 0)
        return false;
    std::list<CCloudDevBean> devices;
    if (svc->SessiongGetCloudDeviceInfo(devices) != 0 || devices.empty())
        return false;
    for (CCloudDevBean& device : devices) {
        if (device.devKey == p.cloudDeviceKey)
            return svc->SessionLoginCloudDev(device) == 0;
    }
    return false;
}

void LoginDlg::UpdateCollectVisibility()
{
    // Both signals carry true exactly when GetCollectRoot returns 0.
    long long root = -1;
    const bool show = Svc()->GetCollectRoot(root) == 0;
    emit hide_collect(show);
    emit hide_chn_col_btn(show);
}

// ---- relogin ----

int LoginDlg::Relogin(int type, int reason)
{
    switch (type) {
    case SwitchUser:
        SetMode(type);
        show();
        return 0;
    case Lock:
        SetMode(type);
        show();
        // The cover is applied after the dialog is shown.
        m_lockCover.Cover(this);
        return 0;
    case SwitchCloudDevice:
        // Set to SwitchUser, so if this dialog is shown after the device choice, it acts as a user
        // switch.
        SetMode(SwitchUser);
        for (;;) {
            const int code = SelectCloudDevice(true);
            if (code == -1) {
                // A device login was tried only if the main window went away for it.
                if (!MainWindowVisible())
                    show();
                return 0;
            }
            if (CheckLoginResult(code)) {
                // Any other failure has shown its error, and the loop reopens the device choice.
                if (m_frame)
                    m_frame->SetLoggedIn(true);
                return 0;
            }
        }
    case Forced:
        // A forced login while locked: the hand-back shows the main window, not the cover.
        m_lockCover.Forget();
        SetMode(Forced);
        // Closes an open device dialog so it does not stay over the forced login.
        if (m_cloudDlg->isVisible())
            m_cloudDlg->OnCloseWindow();
        show();
        // Reasons 0 to 6 show their message. Any other value is logged and returns 1, though the
        // dialog is already shown.
        if (reason >= 0 && reason < kReasonCount) {
            MyMessagBox::ShowMessage(2, tr(kReloginReasons[reason]));
            return 0;
        }
        OMNILO_LOG(4, QStringLiteral("Invalid relogin reason %1").arg(reason));
        return 1;
    default:
        return 0;
    }
}

void LoginDlg::Update(CEventBean* event)
{
    if (event->eventType != kEventRelogin && event->eventType != kEventRenewPush)
        return;
    const int reason = static_cast<int>(event->lParam1);
    // A successful re-subscription ends the handling here; a failure goes on to the same logout as
    // a relogin event.
    if (event->eventType == kEventRenewPush && Svc()->SubscribePushInfo() == 0)
        return;
    ScreenStateQueue::Instance().Flush();
    // The signal is sent only when the logout succeeds, and it is queued to the dialog's thread.
    if (Svc()->SessionLogout() == 0)
        emit relogin_event(reason);
}

void LoginDlg::OnRelogin(int reason)
{
    // Remembered before closing, so the main window is spared.
    QWidget* frame = m_frame ? m_frame->FrameWidget() : nullptr;
    QList<QPointer<QWidget>> windows;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        windows.append(w);
    // Closing one window may delete another.
    for (const QPointer<QWidget>& w : qAsConst(windows)) {
        // This also reaches the login dialog itself, whose closeEvent ignores the close, and the
        // parentless cloud device dialog.
        if (w && w != frame && !w->inherits("AuxiliaryMonitorForm"))
            w->close();
    }
    if (frame && frame->isVisible()) {
        // The login dialog is shown before the main window is hidden; a hidden main window means
        // the user had already left, so only a log entry is made.
        Relogin(Forced, reason);
        m_frame->SetLoggedIn(false);
    } else {
        OMNILO_LOG(4, QStringLiteral("NetWork Disconnect or system permission change, user has "
                                     "logout."));
    }
}
