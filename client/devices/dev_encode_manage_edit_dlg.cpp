/*
 * Fills the form from a device record, hiding the name, address and port rows in batch mode and
 * the port row for a DDNS record. OK checks the fields, stores the login under "EncoderUserInfo"
 * through DevSettings and accepts, after which the opener calls GetDeviceInfo to copy the form
 * back into its records. Cancel only rejects and leaves the stored login as it was.
 */
#include "devices/dev_encode_manage_edit_dlg.h"
#include "ui_dev_encode_manage_edit_dlg.h"

#include "base/dialog_title.h"
#include "common/custom_edit.h"
#include "common/pop_info.h"
#include "devices/dev_settings.h"

#include <QPushButton>

namespace {
const int kEncodeEditNameLimit = 64;
}

DevEncodeManageEditDlg::DevEncodeManageEditDlg(const CDeviceBean& device, QWidget* parent,
                                               bool batchMode)
    : DialogEx(parent)
    , ui(new Ui::DevEncodeManageEditDlg)
    , batch(batchMode)
{
    ui->setupUi(this);
    // Address mode 2 is treated as a DDNS domain: the label changes and the port row is hidden,
    // though the port edit is still filled and read back.
    const bool ddns = device.addressMode == 2;
    ui->lblAddr->setText(ddns ? tr("Domain") : tr("IP/Domain"));
    ui->lblPort->setVisible(!ddns && !batch);
    ui->portEdit->setVisible(!ddns && !batch);
    if (batch) {
        // In batch mode the name and address rows are hidden too; GetDeviceInfo then leaves name,
        // address and port of each record alone, so one login can be applied to several devices.
        for (QWidget* w : {static_cast<QWidget*>(ui->label), static_cast<QWidget*>(ui->devNameEdit),
                           static_cast<QWidget*>(ui->lblAddr), static_cast<QWidget*>(ui->ipWidget)})
            w->hide();
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->devNameEdit->SetEditType(CustomEdit::Text, kEncodeEditNameLimit, 1);
    ui->userNameEdit->SetEditType(CustomEdit::Identifier, 32, 1);
    ui->passWordEdit->SetEditType(CustomEdit::Password, 32, 0);
    ui->portEdit->SetNumberRange(65535, 1, nullptr);

    ui->devNameEdit->setText(QString::fromUtf8(device.name.c_str()));
    ui->ipWidget->setText(QString::fromUtf8(device.address.c_str()));
    // Filled even when hidden, so a non-batch DDNS edit writes the record's own port back
    // unchanged.
    ui->portEdit->setText(QString::number(device.port));
    ui->userNameEdit->setText(QString::fromUtf8(device.userName.c_str()));
    ui->passWordEdit->setText(QString::fromUtf8(device.password.c_str()));
    // Object names pick the shared button styles; setupUi has already connected the on_ slots by
    // the designer names, so renaming here leaves them working.
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    if (titleBar() && titleBar()->GetMaxButton())
        titleBar()->GetMaxButton()->hide();
}

DevEncodeManageEditDlg::~DevEncodeManageEditDlg()
{
    delete ui;
}

void DevEncodeManageEditDlg::GetDeviceInfo(CDeviceBean& device) const
{
    if (!batch) {
        device.name = ui->devNameEdit->text().toUtf8().toStdString();
        device.address = ui->ipWidget->text().toUtf8().toStdString();
        device.port = ui->portEdit->text().toInt();
    }
    device.userName = ui->userNameEdit->text().toUtf8().toStdString();
    device.password = ui->passWordEdit->text().toUtf8().toStdString();
}

void DevEncodeManageEditDlg::on_okBtn_clicked()
{
    const QString name = ui->devNameEdit->text();
    // Checks run in order and stop at the first failure with its message; the name and address may
    // be empty only in batch mode, where their rows are hidden.
    if (name.isEmpty() && !batch) {
        PopInfo::Show(1, tr("The device name cannot be empty."));
        return;
    }
    // A name of 64 or more characters is refused, counted in QString code units.
    if (name.size() >= kEncodeEditNameLimit) {
        PopInfo::Show(1, tr("The device name too long."));
        return;
    }
    if (ui->ipWidget->text().isEmpty() && !batch) {
        PopInfo::Show(0, tr("The IP/domain cannot be empty."));
        return;
    }
    if (ui->userNameEdit->text().isEmpty()) {
        PopInfo::Show(1, tr("Please enter the username."));
        return;
    }
    // The login is stored before accept, so the next dialog reading "EncoderUserInfo" starts from
    // it whatever the opener does next.
    DevSettings::WriteLogin(QStringLiteral("EncoderUserInfo"), ui->userNameEdit->text(),
                            ui->passWordEdit->text(), batch);
    accept();
}

void DevEncodeManageEditDlg::on_cancleBtn_clicked()
{
    reject();
}
