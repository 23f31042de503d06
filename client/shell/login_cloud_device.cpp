/*
 * Lists the cloud account's VMS devices from the session and logs in to the one the user picks.
 * SetCloudAccount loads and shows the list, and a click on an online row sets m_chosen. OK or a
 * double-click then logs out for the switch and logs in to the chosen device. It stores the
 * device's key and user name in the startup record, clears the choice, and hides with the login
 * code as the result. The network detect button runs a GetNatTypeThread and shows its result as
 * text from kNatTexts.
 */
#include "shell/login_cloud_device.h"
#include "ui_login_cloud_device.h"

#include "common/my_messag_box.h"
#include "common/txt_err_code.h"
#include "shell/cloud_dev_list_item.h"
#include "shell/get_nat_type_thread.h"
#include "shell/login_dlg.h"

#include "service_manager.h"

#include <QIcon>

#include <algorithm>

namespace {

// Indexed by the value GetNatTypeThread emits; index 1 is the text for the value it emits when the
// query fails.
const char* const kNatTexts[] = {
    QT_TRANSLATE_NOOP("LoginCloudDevice", "NAT Type: Unidentified"),
    QT_TRANSLATE_NOOP("LoginCloudDevice", "Failed"),
    QT_TRANSLATE_NOOP("LoginCloudDevice", "NAT Type: No NAT, public IP, no firewall"),
    QT_TRANSLATE_NOOP("LoginCloudDevice", "NAT Type: UDP blocked"),
    QT_TRANSLATE_NOOP("LoginCloudDevice", "NAT Type: Full cone NAT"),
    QT_TRANSLATE_NOOP("LoginCloudDevice", "NAT Type: Restricted cone NAT"),
    QT_TRANSLATE_NOOP("LoginCloudDevice", "NAT Type: Port restricted cone NAT"),
    QT_TRANSLATE_NOOP("LoginCloudDevice", "NAT Type: Symmetric NAT"),
    QT_TRANSLATE_NOOP("LoginCloudDevice", "NAT Type: No NAT, public IP, symmetric UDP firewall"),
};
const int kNatTextCount = static_cast<int>(sizeof(kNatTexts) / sizeof(kNatTexts[0]));

// Right of the login dialog by this much, at its height.
const int kOffsetFromLogin = 100;

} // namespace

LoginCloudDevice::LoginCloudDevice(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LoginCloudDevice)
{
    ui->setupUi(this);
    ui->delect->setIcon(QIcon(QStringLiteral(":/pic/button/probe_enable.png")));
    ui->label_mess->hide();
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
    ui->refreshBtn->setObjectName(QStringLiteral("IconToolBtn_Refresh"));
    ui->CoudDevList->setObjectName(QStringLiteral("cloudDevList"));
    setModal(true);
    ui->CoudDevList->setMovement(QListView::Static);
    ui->CoudDevList->setViewMode(QListView::ListMode);
    ui->CoudDevList->setIconSize(QSize(30, 19));

    connect(ui->CoudDevList, &QListWidget::itemClicked, this, &LoginCloudDevice::onItemClicked);
    connect(ui->CoudDevList, &QListWidget::itemDoubleClicked, this,
            &LoginCloudDevice::onItemDoubleClicked);
    connect(ui->okBtn, &QPushButton::clicked, this, &LoginCloudDevice::onBtnOkClicked);
    connect(ui->refreshBtn, &QPushButton::clicked, this, &LoginCloudDevice::onRefreshDevList);
    connect(ui->delect, &QPushButton::clicked, this, &LoginCloudDevice::OnGetNatType);
}

LoginCloudDevice::~LoginCloudDevice()
{
    // A running detection frees itself when it finishes; its result finds no receiver.
    delete ui;
}

QString LoginCloudDevice::StateIcon(int onlineState)
{
    return onlineState == 1 ? QStringLiteral(":/pic/tree_node/vms_online.png")
                            : QStringLiteral(":/pic/tree_node/vms_offline.png");
}

void LoginCloudDevice::SetCloudAccount(const QString& account)
{
    // The same account keeps its choice, which LoadDevList still drops when the device is no
    // longer listed.
    if (account != m_account)
        m_chosen = CCloudDevBean();
    m_account = account;
    LoadDevList();
    ShowDevList();
}

void LoginCloudDevice::SetServiceArea(int area)
{
    m_serviceArea = area;
}

void LoginCloudDevice::LoadDevList()
{
    m_devices.clear();
    const int code = CServiceManager::GetInstance()->SessiongGetCloudDeviceInfo(m_devices);
    // An error message is shown, but the list as returned is still used.
    if (code != 0)
        MyMessagBox::ShowMessage(2, TxtErrCode::GetInstance()->GetErrText(code));
    // A device the account no longer lists cannot stay the choice.
    const bool listed = std::any_of(m_devices.begin(), m_devices.end(),
                                    [this](const CCloudDevBean& d) {
                                        return d.devKey == m_chosen.devKey;
                                    });
    if (!listed)
        m_chosen = CCloudDevBean();
}

void LoginCloudDevice::ShowDevList()
{
    QListWidget* list = ui->CoudDevList;
    list->clear();
    SetTitle(tr("Select Device"));
    ui->label->setText(tr("Please select one VMS device."));
    ui->delect->setText(tr("Network Detect"));
    ui->okBtn->setText(tr("OK"));

    // The first row shows the account; with no flags it cannot be selected or chosen.
    auto* header = new CloudDevListItem(CCloudDevBean(), false, list);
    header->setText(tr("Cloud Account") + QStringLiteral("  ") + m_account);
    header->setFlags(Qt::NoItemFlags);
    header->setSizeHint(QSize(100, 30));

    for (const CCloudDevBean& device : m_devices) {
        auto* row = new CloudDevListItem(device, device.onlineState != 0, list);
        row->setIcon(QIcon(StateIcon(device.onlineState)));
        // Only devices with onlineState 1 get flags that let them be selected and clicked; other
        // rows stay disabled.
        row->setFlags(device.onlineState == 1 ? Qt::ItemIsSelectable | Qt::ItemIsEnabled
                                              : Qt::NoItemFlags);
        row->setText(QString::fromUtf8(device.devName.c_str()));
        row->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void LoginCloudDevice::onItemClicked(QListWidgetItem* item)
{
    const auto* row = dynamic_cast<CloudDevListItem*>(item);
    if (row && row->isSelectable())
        m_chosen = row->device();
}

void LoginCloudDevice::onItemDoubleClicked(QListWidgetItem* item)
{
    const auto* row = dynamic_cast<CloudDevListItem*>(item);
    if (!row || !row->isSelectable())
        return;
    m_chosen = row->device();
    // A double-click chooses the device and confirms it in one step.
    onBtnOkClicked();
}

void LoginCloudDevice::onBtnOkClicked()
{
    // An empty key means nothing is chosen, and the dialog stays open.
    if (m_chosen.devKey.empty()) {
        MyMessagBox::ShowMessage(2, tr("Please select one device."));
        return;
    }
    // The current session is logged out before the device login.
    LoginDlg::GetInstance()->LogoutForSwitch(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    const int code = svc->SessionLoginCloudDev(m_chosen);
    CStartupParam startup;
    // The record is written whole: only one that was read.
    if (code == 0 && svc->GetSysConfig(CFG_STARTUP, startup) == 0) {
        startup.cloudDeviceKey = m_chosen.devKey;
        startup.userName = m_chosen.userName;
        svc->SetSysConfig(CFG_STARTUP, startup);
    }
    // The choice is cleared after success and failure alike, so a later OK needs a new pick.
    m_chosen.devKey.clear();
    ui->CoudDevList->setCurrentItem(nullptr);
    setResult(code);
    // Hiding ends exec, which returns the code set above.
    hide();
}

void LoginCloudDevice::onBtnCancelClicked()
{
    OnCloseWindow();
}

void LoginCloudDevice::onRefreshDevList()
{
    LoadDevList();
    ShowDevList();
}

void LoginCloudDevice::OnCloseWindow()
{
    ui->label_mess->hide();
    // -1 is the result when the dialog ends without a device login.
    setResult(-1);
    hide();
}

void LoginCloudDevice::reject()
{
    OnCloseWindow();
}

void LoginCloudDevice::showEvent(QShowEvent*)
{
    // Not the base's: the title bar shows what ShowDevList put there.
    move(LoginDlg::GetInstance()->pos() + QPoint(kOffsetFromLogin, 0));
}

void LoginCloudDevice::OnGetNatType()
{
    ui->label_mess->setText(tr("Detecting... Please wait."));
    ui->label_mess->show();
    // The button stays disabled until the result arrives, so only one detection runs at a time
    // through m_natThread.
    SetDetectIdle(false);
    m_natThread = new GetNatTypeThread(m_serviceArea);
    connect(m_natThread, &GetNatTypeThread::nat_type, this, &LoginCloudDevice::OnSetNatType);
    // The thread is deleted after run returns, and m_natThread, a QPointer, then reads null.
    connect(m_natThread, &QThread::finished, m_natThread, &QObject::deleteLater);
    m_natThread->start();
}

void LoginCloudDevice::OnSetNatType(int value)
{
    // A value outside the table leaves the "Detecting" text in place.
    if (value >= 0 && value < kNatTextCount)
        ui->label_mess->setText(tr(kNatTexts[value]));
    SetDetectIdle(true);
    if (m_natThread)
        m_natThread->quit();
    m_natThread = nullptr;
}

void LoginCloudDevice::SetDetectIdle(bool idle)
{
    ui->delect->setEnabled(idle);
    ui->delect->setIcon(QIcon(idle ? QStringLiteral(":/pic/button/probe_enable.png")
                                   : QStringLiteral(":/pic/button/probe_disable.png")));
}
