/*
 * Shows one operation log entry in a read-only dialog built from the generated form. SetLogInfo
 * fills its fields and the push button closes it.
 */
#include "users/log_detail_info_dlg.h"
#include "ui_log_detail_info_dlg.h"

LogDetailInfoDlg::LogDetailInfoDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LogDetailInfoDlg)
{
    ui->setupUi(this);
    ui->pushButton->setObjectName(QStringLiteral("btnPublic"));
    ui->userNameEdit->setObjectName(QStringLiteral("editPublic"));
    ui->logTimeEdit->setObjectName(QStringLiteral("editPublic"));
    setWindowTitle(tr("Log Details"));
    // Removes the title bar's help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

LogDetailInfoDlg::~LogDetailInfoDlg()
{
    delete ui;
}

void LogDetailInfoDlg::SetLogInfo(const QString& time, const QString& user,
                                  const QString& description)
{
    ui->logTimeEdit->setText(time);
    ui->userNameEdit->setText(user);
    // Plain: the text holds names the operators typed, never markup of ours.
    ui->detailEdit->setPlainText(description);
}

void LogDetailInfoDlg::on_pushButton_clicked()
{
    close();
}
