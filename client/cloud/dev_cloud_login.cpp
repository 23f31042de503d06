/*
 * Logs in to a cloud account from a frameless dialog. The fields are prefilled from the stored
 * settings and checked only for being empty, and the login runs in DevCloudLoginThread behind the
 * overlay. Success stores the account and the "Auto Login" choice and accepts the dialog. A
 * failure shows the error text, emits sig_Finish and keeps the dialog open for another try.
 */
#include "cloud/dev_cloud_login.h"
#include "ui_dev_cloud_login.h"

#include "base/svc.h"
#include "cloud/dev_cloud_login_thread.h"
#include "common/cloud_user_settings.h"
#include "common/custom_check.h"
#include "common/custom_edit.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/widget_title.h"

#include <QLayout>

DevCloudLogin::DevCloudLogin(QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::DevCloudLogin)
{
    ui->setupUi(this);
    ui->widgetTitle->SetTitle(tr("Cloud Login"));
    ui->cbRemember->setText(tr("Auto Login"));
    ui->widgetTitle->HideMaxButton();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The frameless dialogs' border ("DialogBK"), which the form's own widgets would
    // otherwise cover.
    if (layout())
        layout()->setContentsMargins(1, 1, 1, 1);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &QWidget::close);
    ui->btnForget->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->btnReg->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->oLogin->setObjectName(QStringLiteral("btnPublic"));
    // The name takes up to 64 characters and the password up to 20.
    ui->oNameEdit->SetEditType(CustomEdit::Text, 64, 1);
    ui->oPasswordEdit->SetEditType(CustomEdit::Password, 20, 1);
    ui->frame->setFrameShape(QFrame::NoFrame);

    const CloudUserSettings stored = CloudUserSettings::Read();
    ui->oNameEdit->setText(stored.user);
    ui->oPasswordEdit->setText(stored.password);
    ui->cbRemember->setChecked(stored.rememberPassword);
}

DevCloudLogin::~DevCloudLogin()
{
    delete ui;
}

void DevCloudLogin::on_oLogin_clicked()
{
    // Only empty fields are refused here, because the edits themselves cap the lengths.
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::Show(0, tr("Please enter the username."));
        return;
    }
    if (ui->oPasswordEdit->text().isEmpty()) {
        PopInfo::Show(0, tr("Please enter the password."));
        return;
    }
    StartTask(new DevCloudLoginThread(ui->oNameEdit->text(), ui->oPasswordEdit->text()));
}

void DevCloudLogin::OnTaskFinished(int result, TaskThread* task)
{
    if (result == 0) {
        // The settings are written only after a success, so a failed attempt leaves the stored
        // account unchanged.
        CloudUserSettings settings;
        settings.user = ui->oNameEdit->text();
        settings.rememberPassword = ui->cbRemember->isChecked();
        settings.password = ui->oPasswordEdit->text();
        CloudUserSettings::Write(settings);
        accept();
        return;
    }
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(result));
    // Emitted after the message, so the listening page reacts once the user has closed it.
    emit sig_Finish(result, task);
}

void DevCloudLogin::on_btnReg_clicked()
{
    Svc()->MyCloudGotoWebUrl(0);
}

void DevCloudLogin::on_btnForget_clicked()
{
    // The register link passes 0, the same value as the page's register button; this link passes
    // 1.
    Svc()->MyCloudGotoWebUrl(1);
}
