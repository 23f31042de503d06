/*
 * Dialog for a device's new network address: the opener fills address, mask and gateway with
 * SetAddress, runs it, and on acceptance reads those and the login back through the getters. OK
 * checks the fields in a fixed order and reports only the first failure; the dialog itself sends
 * nothing.
 */
#include "devices/dev_modify_ip_address_dlg.h"
#include "ui_dev_modify_ip_address_dlg.h"

#include "base/dialog_title.h"
#include "common/custom_edit.h"
#include "common/pop_info.h"

#include <QPushButton>

DevModifyIpAddressDlg::DevModifyIpAddressDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevModifyIpAddressDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFocusPolicy(Qt::NoFocus);
    for (QWidget* field : {ui->ipwidget, ui->maskWidget, ui->gatewaWidget})
        field->setFocusPolicy(Qt::NoFocus);
    ui->UserNameEdit->SetEditType(CustomEdit::Identifier, 32, 0);
    ui->passwordEdit->SetEditType(CustomEdit::Password, 32, 0);
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    titleBar()->GetMaxButton()->hide();
}

DevModifyIpAddressDlg::~DevModifyIpAddressDlg()
{
    delete ui;
}

void DevModifyIpAddressDlg::SetAddress(const QString& ip, const QString& mask,
                                       const QString& gateway)
{
    ui->ipwidget->setText(ip);
    ui->maskWidget->setText(mask);
    ui->gatewaWidget->setText(gateway);
}

QString DevModifyIpAddressDlg::GetIpAddress() const
{
    return ui->ipwidget->text();
}

QString DevModifyIpAddressDlg::GetSubnetMask() const
{
    return ui->maskWidget->text();
}

QString DevModifyIpAddressDlg::GetGateway() const
{
    return ui->gatewaWidget->text();
}

QString DevModifyIpAddressDlg::GetUserName() const
{
    return ui->UserNameEdit->text();
}

QString DevModifyIpAddressDlg::GetPassword() const
{
    return ui->passwordEdit->text();
}

void DevModifyIpAddressDlg::on_okBtn_clicked()
{
    QString failure;
    // Order is address, mask, gateway, username: e.g. a bad mask together with an empty username
    // reports only the mask.
    if (!ui->ipwidget->IsValidIp())
        failure = tr("Please enter a valid host IP.");
    else if (!ui->maskWidget->IsValidMask())
        failure = tr("Please enter a valid subnet mask address.");
    else if (!ui->gatewaWidget->IsValidIp())
        failure = tr("The default gateway should be a valid host IP.");
    else if (ui->UserNameEdit->text().isEmpty())
        failure = tr("The username cannot be empty.");
    // An empty password passes.
    if (!failure.isEmpty()) {
        PopInfo::Show(0, failure);
        return;
    }
    accept();
}

void DevModifyIpAddressDlg::on_cancleBtn_clicked()
{
    reject();
}
