/*
 * Edits the start-up record: auto login to the product, whose label takes the name from the
 * customized product record, and an operating system login with user name and password that the
 * constructor hides. LoadConfig still fills the hidden parts from the record. SaveConfig therefore
 * writes them back unchanged unless they were edited, and stores only a changed record.
 */
#include "config/sys_config_start.h"
#include "ui_sys_config_start.h"

#include "common/pop_info.h"
#include "config/sys_config_rules.h"
#include "svc_types.h"

SysConfigStart::SysConfigStart(QWidget* parent)
    : SysConfigPage(CFG_STARTUP, ClientKind, parent)
    , ui(new Ui::SysConfigStart)
{
    ui->setupUi(this);
    CCustomizedInfo info;
    Svc()->GetSysConfig(CFG_CUSTOMIZED, info);
    ui->EnableAutoLogin->setText(
        tr("Enable Auto Login to %1").arg(QString::fromUtf8(info.productName.c_str())));
    ui->EnableAutoLoginSys->setText(tr("Enable Auto Login to Windows"));
    connect(ui->EnableAutoLoginSys, qOverload<>(&CustomCheck::clicked), this,
            &SysConfigStart::changeSysInfoState);
    ui->userNameEdit->SetEditType(1, 32, 1);
    ui->passWordEdit->SetEditType(4, 127, 1);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->EnableAutoLoginSys->hide();
    ui->frameWinSysInfo->hide();
    LoadConfig();
}

SysConfigStart::~SysConfigStart()
{
    delete ui;
}

void SysConfigStart::LoadConfig()
{
    CStartupParam record;
    Svc()->GetSysConfig(CFG_STARTUP, record);
    ui->EnableAutoLogin->setChecked(record.autoLogin == 1);
    ui->EnableAutoLoginSys->setChecked(record.sysAutoLogin == 1);
    // The name and password edits are enabled only while the stored system login is 1, the same
    // rule changeSysInfoState applies on a click.
    ui->userNameEdit->setEnabled(record.sysAutoLogin == 1);
    ui->passWordEdit->setEnabled(record.sysAutoLogin == 1);
    ui->userNameEdit->setText(QString::fromUtf8(record.sysUserName.c_str()));
    ui->passWordEdit->setText(QString::fromUtf8(record.sysPassword.c_str()));
    m_stored = record;
}

void SysConfigStart::changeSysInfoState()
{
    const bool on = ui->EnableAutoLoginSys->isChecked();
    ui->userNameEdit->setEnabled(on);
    ui->passWordEdit->setEnabled(on);
}

bool SysConfigStart::CheckAutoLogin()
{
    // The message and false come only when the login is shown, checked and has an empty user name;
    // an empty password passes.
    if (ui->EnableAutoLoginSys->isHidden() || !ui->EnableAutoLoginSys->isChecked()
        || !ui->userNameEdit->text().isEmpty())
        return true;
    PopInfo::Show(1, tr("Please enter the username."));
    return false;
}

int SysConfigStart::SaveConfig()
{
    using SysConfigRules::CheckValue;
    CStartupParam record = m_stored;
    // Each switch keeps a stored value other than 0 or 1 for as long as its box still shows
    // unchecked, the way that value was shown.
    record.autoLogin =
        CheckValue(ui->EnableAutoLogin->isChecked(), m_stored.autoLogin == 1, m_stored.autoLogin);
    record.sysAutoLogin = CheckValue(ui->EnableAutoLoginSys->isChecked(),
                                     m_stored.sysAutoLogin == 1, m_stored.sysAutoLogin);
    record.sysUserName = ui->userNameEdit->text().toUtf8().toStdString();
    record.sysPassword = ui->passWordEdit->text().toUtf8().toStdString();
    return StoreIfChanged(m_stored, record);
}

void SysConfigStart::on_btnDefault_clicked()
{
    RestoreDefaults();
}
