#include "alarm/alarmrecord_history_detail_dlg.h"
#include "ui_alarmrecord_history_detail_dlg.h"

#include "alarm/alarmrecord_form.h"

ALarmRecordHistoryDetailInfoDlg::ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& alarm,
                                                                 QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ALarmRecordHistoryDetailInfoDlg)
{
    ui->setupUi(this);
    ui->hCloseBtn->setObjectName(QStringLiteral("btnOk"));
    // The type alone: the dialog names no sub type, also for the types that carry one.
    ui->alarmTypeEdit->setText(AlarmRecordForm::AlarmTypeText(false, alarm.alarmType, -1));
    ui->deviceNameEdit->setText(QString::fromUtf8(alarm.sourceName.c_str()));
    ui->alarmTimeEdit->setText(QString::fromUtf8(alarm.alarmTime.c_str()));
    ui->alarmStatusEdit->setText(AlarmRecordForm::AckStateText(alarm.state != 0));
    ui->confirmUserEdit->setText(QString::fromUtf8(alarm.ackUser.c_str()));
    ui->confirmTimeEdit->setText(QString::fromUtf8(alarm.ackTime.c_str()));
    // A remark is what the operator typed, never markup.
    ui->confirmDescTextEdit->setPlainText(QString::fromUtf8(alarm.remarks.c_str()));
}

ALarmRecordHistoryDetailInfoDlg::~ALarmRecordHistoryDetailInfoDlg()
{
    delete ui;
}

void ALarmRecordHistoryDetailInfoDlg::on_hCloseBtn_clicked()
{
    reject();
}
