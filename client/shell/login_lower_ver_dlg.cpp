#include "shell/login_lower_ver_dlg.h"

#include "ui_login_lower_ver_dlg.h"

LoginLowerVerDlg::LoginLowerVerDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LoginLowerVerDlg)
{
    ui->setupUi(this); // connects the on_<object>_<signal> slots by the form's names
    ui->btnContinue->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnDownload->setObjectName(QStringLiteral("btnStep"));
    ui->label->setText(tr("A new VMS version (%1) is available. Please upgrade.")
                           .arg(QStringLiteral("TollarixPro-D1113.1.0.2")));
}

LoginLowerVerDlg::~LoginLowerVerDlg()
{
    delete ui;
}

void LoginLowerVerDlg::on_btnDownload_clicked()
{
    Finish(0);
}

void LoginLowerVerDlg::on_btnContinue_clicked()
{
    Finish(1);
}

void LoginLowerVerDlg::on_btnCancel_clicked()
{
    OnCloseWindow();
}

void LoginLowerVerDlg::OnCloseWindow()
{
    Finish(2);
}

void LoginLowerVerDlg::Finish(int result)
{
    // Hiding a modal dialog ends its exec() with the result set here.
    setResult(result);
    hide();
}
