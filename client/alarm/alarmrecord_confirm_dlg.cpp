/*
 * Collects a remark and sends one acknowledge call for a list of alarm ids. SetAlarmIds must run
 * before exec(): it fills the user field from the session and stores the ids. OK sends the remark
 * as UTF-8 with those ids. Only a zero result emits removeData_sig, then addData_sig, and accepts;
 * any other result shows its error text and leaves the dialog open.
 */
#include "alarm/alarmrecord_confirm_dlg.h"
#include "ui_alarmrecord_confirm_dlg.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

namespace {
// Upper bound handed to the remark edit's length range.
const int kMaxAckRemarks = 128;
}

AlarmRecordConfirmDlg::AlarmRecordConfirmDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmRecordConfirmDlg)
{
    ui->setupUi(this);
    ui->descriptionEdit->SetLengthRange(kMaxAckRemarks, 0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
}

AlarmRecordConfirmDlg::~AlarmRecordConfirmDlg()
{
    delete ui;
}

void AlarmRecordConfirmDlg::SetAlarmIds(std::list<long long>& ids)
{
    CUserBean user;
    // A nonzero result is an error code: its text pops up and the user field keeps its old text.
    if (const int rc = Svc()->SessionQueryUserInfo(user))
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    else
        ui->userEdit->setText(QString::fromUtf8(user.userName.c_str()));
    m_ids = ids;
}

void AlarmRecordConfirmDlg::on_okBtn_clicked()
{
    // The bytes are held in a local so that constData() stays valid for the whole library call.
    const QByteArray remark = ui->descriptionEdit->toPlainText().toUtf8();
    if (const int rc = Svc()->AlarmCheck(m_ids, remark.constData())) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    emit removeData_sig();
    emit addData_sig();
    accept();
}

void AlarmRecordConfirmDlg::on_cancleBtn_clicked()
{
    reject();
}
