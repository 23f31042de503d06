/*
 * Dialog that asks for a user name and password. OK refuses an empty user name with a message;
 * otherwise it stores both values for the caller and accepts.
 */
#include "devices/dev_add_encode_info.h"
#include "ui_dev_add_encode_info.h"

#include "common/custom_edit.h"
#include "common/pop_info.h"

Dev_AddEncodeInfo::Dev_AddEncodeInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::Dev_AddEncodeInfo)
{
    ui->setupUi(this);
    ui->oUserEdit->SetEditType(CustomEdit::Identifier, 32, 1);
    ui->oPasswordEdit->SetEditType(CustomEdit::Password, 32, 0);
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    setWindowTitle(tr("Device Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Dev_AddEncodeInfo::~Dev_AddEncodeInfo()
{
    delete ui;
}

void Dev_AddEncodeInfo::on_btnOK_clicked()
{
    m_strUser = ui->oUserEdit->text();
    if (m_strUser.isEmpty()) {
        PopInfo::Show(1, tr("The username cannot be empty."));
        return;
    }
    m_strPassword = ui->oPasswordEdit->text();
    accept();
}

void Dev_AddEncodeInfo::on_btnCancel_clicked()
{
    // close() ends the dialog without accepting, and the members keep what an earlier OK press
    // stored.
    close();
}
