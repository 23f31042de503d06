/*
 * Implements the add-or-edit dialog for one decoding device. The constructor fills the login
 * fields from the remembered decoder login, and SetDevice then picks the mode: with no record it
 * resets to an empty record with port 82, and with a record it copies it and shows that device's
 * own login. On OK the fields are checked, written onto the copy and sent to the service as an add
 * or a modify. Only success closes the dialog and stores the typed login.
 */
#include "devices/dev_decoder_info.h"
#include "ui_dev_decoder_info.h"

#include "base/svc.h"
#include "common/custom_edit.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "devices/dev_settings.h"

DevDecoderInfo::DevDecoderInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevDecoderInfo)
{
    ui->setupUi(this);
    ui->oDcNameEdit->SetEditType(CustomEdit::Text, 64, 1);
    ui->oDcUserNameEdit->SetEditType(CustomEdit::Identifier, 32, 1);
    ui->oDcPasswordEdit->SetEditType(CustomEdit::Password, 32, 0);
    ui->oDcPortEdit->SetNumberRange(65535, 1, nullptr);
    ui->addBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->CancleBtn->setObjectName(QStringLiteral("btnCancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Runs after setupUi, so the edits exist; SetDevice in edit mode later overwrites this
    // username and clears this password.
    LoadUserInfo();
}

DevDecoderInfo::~DevDecoderInfo()
{
    delete ui;
}

void DevDecoderInfo::LoadUserInfo()
{
    QString user;
    QString password;
    DevSettings::ReadLogin(m_group, user, password);
    ui->oDcUserNameEdit->setText(user);
    ui->oDcPasswordEdit->setText(password);
}

void DevDecoderInfo::SaveUserInfo(const QString& password)
{
    DevSettings::WriteLogin(m_group, ui->oDcUserNameEdit->text(), password);
}

void DevDecoderInfo::SetDevice(const CDeviceBean* device)
{
    if (!device) {
        m_addMode = true;
        m_device = CDeviceBean();
        ui->oDcPortEdit->setText(QStringLiteral("82"));
        ui->addBtn->setText(tr("Add"));
        return;
    }
    m_device = *device;
    m_addMode = false;
    ui->oDcNameEdit->setText(QString::fromUtf8(device->name.c_str()));
    ui->ipWidget->setText(QString::fromUtf8(device->address.c_str()));
    ui->oDcPortEdit->setText(QString::number(device->port));
    // The device's own login: its password stays unless another is typed.
    ui->oDcUserNameEdit->setText(QString::fromUtf8(device->userName.c_str()));
    ui->oDcPasswordEdit->clear();
    ui->addBtn->setText(tr("OK"));
}

void DevDecoderInfo::on_addBtn_clicked()
{
    QString failure;
    if (ui->oDcNameEdit->text().isEmpty())
        failure = tr("The device name cannot be empty.");
    else if (ui->ipWidget->text().isEmpty())
        failure = tr("The IP/domain cannot be empty.");
    else if (ui->oDcUserNameEdit->text().isEmpty())
        failure = tr("The username cannot be empty.");
    if (!failure.isEmpty()) {
        PopInfo::Show(0, failure);
        return;
    }
    // Starting from the stored copy keeps every field the dialog does not show, such as the id in
    // edit mode.
    CDeviceBean record = m_device;
    record.name = ui->oDcNameEdit->text().toUtf8().toStdString();
    record.address = ui->ipWidget->text().toUtf8().toStdString();
    record.port = ui->oDcPortEdit->text().toInt();
    record.userName = ui->oDcUserNameEdit->text().toUtf8().toStdString();
    const QString typed = ui->oDcPasswordEdit->text();
    // In edit mode an empty password field keeps the device's existing password rather than
    // blanking it.
    if (m_addMode || !typed.isEmpty())
        record.password = typed.toUtf8().toStdString();
    if (m_addMode) {
        record.id = -1;
        record.deviceClass = 1;
        record.deviceType = 130;
        record.addressMode = 1;
    }
    const int rc = m_addMode ? Svc()->DevAddElement(record, -1) : Svc()->DevModifyElement(record);
    // On failure the dialog stays open with the service's error text, and no login is saved.
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Only what the operator typed is remembered, never the device's stored password.
    if (m_addMode || !typed.isEmpty())
        SaveUserInfo(typed);
    accept();
}

void DevDecoderInfo::on_CancleBtn_clicked()
{
    reject();
}
