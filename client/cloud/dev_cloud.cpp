/*
 * Runs the cloud page: login, logout, refresh and manage jobs run as tasks behind the waiting
 * overlay, and the page switches between its logged-out and logged-in panels. Update runs on a
 * library thread and only emits signals. Each update_sig goes through the coalescer, so that one
 * OnRefreshDevStatus fetches all four lists for the page's lists and the detail dialog.
 * OnTaskFinished tells the kinds of task apart with dynamic_cast.
 */
#include "cloud/dev_cloud.h"
#include "ui_dev_cloud.h"

#include "base/svc.h"
#include "cloud/cloud_divider_style.h"
#include "cloud/cloud_list_actions.h"
#include "cloud/cloud_refresh_coalescer.h"
#include "cloud/dev_cloud_detail.h"
#include "cloud/dev_cloud_login.h"
#include "cloud/dev_cloud_login_thread.h"
#include "cloud/dev_cloud_logout_thread.h"
#include "cloud/dev_cloud_manage_thread.h"
#include "cloud/dev_cloud_refresh_thread.h"
#include "common/cloud_user_settings.h"

namespace {
// A burst of device events becomes one fetch of the four lists.
constexpr int kCloudRefreshDelayMs = 500;
} // namespace

DevCloud::DevCloud(QWidget* parent)
    : WaitTaskWidget(parent, false, false)
    , ui(new Ui::DevCloud)
{
    ui->setupUi(this);
    ui->btnSwitchUser->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->btnLogout->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->btnRefresh->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->btnDevDetails->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->oAccount->setObjectName(QStringLiteral("ToolPanel3"));
    ui->oLoginBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oRegBtn->setObjectName(QStringLiteral("btnFour"));

    // The dialog has no parent, so the destructor deletes it. It only appears through Device
    // Details.
    m_detail = new DevCloudDetail(nullptr);
    // The page starts logged out; only a successful login, whether automatic or through the
    // dialog, shows the account panel.
    EnterLoggedOut();
    SetShareListVisible(true);

    connect(ui->oShare, &DevCloudShare::click_title, this, &DevCloud::on_pushButton_clicked);
    connect(this, &DevCloud::update_sig, this, &DevCloud::OnUpdate);
    connect(ui->oMine, &DevCloudMine::click_AddBtn, this, &DevCloud::OnAddElement);
    connect(ui->oMine, &DevCloudMine::devManage_sig, this, &DevCloud::OnDevManage);
    connect(ui->oShare, &DevCloudShare::devManage_sig, this, &DevCloud::OnDevManage);
    // Both lists untick a device id that the library reports as deleted.
    connect(this, &DevCloud::devDelete_sig, ui->oMine, &DevCloudMine::upateCheckedList);
    connect(this, &DevCloud::devDelete_sig, ui->oShare, &DevCloudShare::upateCheckedList);
    // devDelete_sig crosses from the library's thread.
    qRegisterMetaType<qlonglong>("CHN_ID");
    Svc()->AttachServiceEvent(this, EVT_GROUP_DEVICE);

    TaskThread* autoLogin = nullptr;
    const CloudUserSettings stored = CloudUserSettings::Read();
    // With "Auto Login" stored, the saved account logs in on a worker thread. The task is only
    // started at the end of the constructor, after the coalescer exists.
    if (stored.rememberPassword) {
        autoLogin = new DevCloudLoginThread(stored.user, stored.password);
        CloudUserSettings::RewritePassword(stored.password);
    }
    m_refresh = new CloudRefreshCoalescer(kCloudRefreshDelayMs, this);
    connect(m_refresh, &CloudRefreshCoalescer::fire, this, &DevCloud::OnRefreshDevStatus);
    // Its result comes back through the login branch of OnTaskFinished.
    if (autoLogin)
        StartTask(autoLogin);
}

DevCloud::~DevCloud()
{
    Svc()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
    delete m_detail;
    delete ui;
}

bool DevCloud::loggedIn() const
{
    // isHidden reads the panel's own hide flag, so this holds even while the page itself is not on
    // screen.
    return !ui->oRegPanel->isHidden();
}

void DevCloud::Update(CEventBean* event)
{
    // A status change or a change to the cloud lists only asks for a refresh.
    switch (event->eventType) {
    case EVT_DEVICE_STATUS:
    case EVT_CLOUD_LISTS_CHANGED:
        emit update_sig();
        break;
    case EVT_DEVICE_LIST_CHANGED:
        // A device list change with lParam2 equal to 1 also passes lParam1 as the deleted id to
        // both lists before the refresh.
        if (event->lParam2 == 1)
            emit devDelete_sig(event->lParam1);
        emit update_sig();
        break;
    default:
        break;
    }
}

void DevCloud::on_oLoginBtn_clicked()
{
    LoginThroughDialog();
}

void DevCloud::on_btnSwitchUser_clicked()
{
    LoginThroughDialog();
}

void DevCloud::LoginThroughDialog()
{
    DevCloudLogin dialog(this);
    // A failed attempt inside the dialog reaches OnTaskFinished through sig_Finish, whose login
    // branch shows the logged-out panel, even when switching from an account that was already
    // logged in.
    connect(&dialog, &DevCloudLogin::sig_Finish, this,
            qOverload<int, TaskThread*>(&DevCloud::OnTaskFinished));
    // The dialog accepts only after its login task succeeds.
    if (dialog.exec() != 1)
        return;
    std::string account;
    // On a non-zero code the failure is shown and the panels stay as they are.
    if (const int rc = Svc()->MyCloudGetLoginUser(account)) {
        CloudListActions::FailureCode(rc);
        return;
    }
    EnterLoggedIn(QString::fromUtf8(account.c_str()));
}

void DevCloud::on_oRegBtn_clicked()
{
    // Passes the same argument as the login dialog's register link.
    Svc()->MyCloudGotoWebUrl(0);
}

void DevCloud::on_btnLogout_clicked()
{
    StartTask(new DevCloudLogoutThread);
}

void DevCloud::on_btnRefresh_clicked()
{
    StartTask(new DevCloudRefreshThread);
}

void DevCloud::on_btnDevDetails_clicked()
{
    m_detail->exec();
}

void DevCloud::on_pushButton_clicked()
{
    // Flips the shared list between shown and hidden. The divider button's style follows the new
    // state.
    SetShareListVisible(!ui->oShare->IsTableVisible());
}

void DevCloud::SetShareListVisible(bool visible)
{
    ui->oShare->SetTableVisible(visible);
    ui->pushButton->setStyleSheet(CloudDividerStyle(visible));
}

void DevCloud::OnAddElement()
{
    // Only a device that was actually added makes the own list fetch itself again.
    if (CloudListActions::Add(this))
        ui->oMine->RefreshDevList();
}

void DevCloud::OnDevManage(const std::list<DEV_ID>& ids, bool manage)
{
    StartTask(new DevCloudManageThread(ids, manage));
}

void DevCloud::OnUpdate()
{
    // update_sig only asks for a refresh; the fetch itself comes from the coalescer's fire signal.
    m_refresh->request();
}

void DevCloud::OnRefreshDevStatus()
{
    std::list<CDeviceBean> own, shared, ownManaged, sharedManaged;
    // One call fills all four lists. The dialog gets the full own and shared lists and the
    // combined managed count (for example 3 own plus 2 shared gives 5). The page lists get only
    // the managed ones, and false keeps their ticks.
    Svc()->DevGetCloudDeviceList(own, shared, ownManaged, sharedManaged);
    m_detail->UpdateDevList(own, shared, static_cast<int>(ownManaged.size() + sharedManaged.size()));
    ui->oMine->UpdateDevList(ownManaged, false);
    ui->oShare->UpdateDevList(sharedManaged, false);
}

void DevCloud::EnterLoggedIn(const QString& account)
{
    ui->oUnregPanel->hide();
    ui->oRegPanel->show();
    // Logging in refetches the dialog's lists and both page lists, with their ticks cleared.
    m_detail->RefreshDevList();
    ui->oMine->RefreshDevList();
    ui->oShare->RefreshDevList();
    ui->lblAccount->setText(account);
}

void DevCloud::EnterLoggedOut()
{
    ui->oUnregPanel->show();
    ui->oRegPanel->hide();
}

void DevCloud::OnTaskFinished(int result, TaskThread* task)
{
    // A null task is ignored.
    if (!task)
        return;
    if (dynamic_cast<DevCloudLoginThread*>(task)) {
        // No message is shown here: the dialog has already shown one for its own attempts, and a
        // failed automatic login just leaves the logged-out panel.
        if (result != 0) {
            EnterLoggedOut();
            return;
        }
        std::string account;
        // The return code is not checked, because the login has just succeeded.
        Svc()->MyCloudGetLoginUser(account);
        EnterLoggedIn(QString::fromUtf8(account.c_str()));
        return;
    }
    // A failure of any other task is shown and leaves the panels unchanged. A manage task that
    // succeeds has nothing more to do here.
    if (result != 0) {
        CloudListActions::FailureCode(result);
        return;
    }
    if (dynamic_cast<DevCloudLogoutThread*>(task)) {
        EnterLoggedOut();
    } else if (dynamic_cast<DevCloudRefreshThread*>(task)) {
        ui->oMine->RefreshDevList();
        ui->oShare->RefreshDevList();
    }
}
