/*
 * Edits the e-mail account record and sends test mails with the values as typed. The widgets are
 * read into a SysConfigMailForm, which builds both the stored record and each test account. A
 * click on Send takes a copy of the form, queues the non-empty recipients and sends them one at a
 * time on a worker thread. Each time m_sending finishes, OnSent reports the result and starts the
 * next send, and the Send button stays disabled until the queue is empty.
 */
#include "config/sys_config_mail.h"
#include "ui_sys_config_mail.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common_util.h"
#include "svc_types.h"

#include <QtConcurrent>

SysConfigMail::SysConfigMail(QWidget* parent)
    : SysConfigPage(CFG_EMAIL, SystemKind, parent)
    , ui(new Ui::SysConfigMail)
{
    ui->setupUi(this);
    ui->SMTPSvr->SetEditType(CustomEdit::Identifier, 32, 1);
    ui->Port->SetNumberRange(65535, 0, nullptr);
    ui->Password->SetEditType(CustomEdit::Password, 32, 0);
    // Addresses and account names need the at sign, which the identifier rule leaves out.
    for (CustomEdit* edit : {ui->Username, ui->Sender, ui->Receiver1, ui->Receiver2, ui->Receiver3})
        edit->SetEditType(CustomEdit::MailAddress, 32, 0);
    ui->EnableSSL->setText(tr("Enable TLS/SSL"));
    ui->UseAuth->setText(tr("Enable Server Authentication"));
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    ui->btnSend->setObjectName(QStringLiteral("btnPublic"));
    // Connected once here; each later setFuture reuses this connection, so OnSent runs once for
    // each mail.
    connect(&m_sending, &QFutureWatcher<int>::finished, this, &SysConfigMail::OnSent);
    LoadConfig();
    EnableAuthFields(ui->UseAuth->isChecked());
}

SysConfigMail::~SysConfigMail()
{
    delete ui;
}

void SysConfigMail::LoadConfig()
{
    CEmailParam record;
    Svc()->GetSysConfig(CFG_EMAIL, record);
    ui->SMTPSvr->setText(QString::fromUtf8(record.smtpServer.c_str()));
    ui->Port->setText(QString::number(record.smtpPort));
    ui->EnableSSL->setChecked(record.enableSsl == 1);
    ui->UseAuth->setChecked(record.enableAuth == 1);
    ui->Username->setText(QString::fromUtf8(record.userName.c_str()));
    // The record holds the password as typed; shown, stored and sent, it is one text.
    std::string password;
    // A password that does not decrypt is taken as plain text. m_stored keeps the plain password,
    // so comparing it with the form's text finds no change when the field was not edited.
    if (CCommonUtil::Decrypt(record.password, password) != 0)
        password = record.password;
    record.password = password;
    ui->Password->setText(QString::fromUtf8(password.c_str()));
    // Set here from the record because setChecked does not emit clicked, which is what reaches
    // on_UseAuth_clicked.
    EnableAuthFields(record.enableAuth == 1);
    ui->Sender->setText(QString::fromUtf8(record.sender.c_str()));
    ui->Receiver1->setText(QString::fromUtf8(record.receiver1.c_str()));
    ui->Receiver2->setText(QString::fromUtf8(record.receiver2.c_str()));
    ui->Receiver3->setText(QString::fromUtf8(record.receiver3.c_str()));
    m_stored = record;
}

SysConfigMailForm SysConfigMail::Form() const
{
    SysConfigMailForm form;
    form.server = ui->SMTPSvr->text();
    form.port = ui->Port->text();
    form.ssl = ui->EnableSSL->isChecked();
    form.auth = ui->UseAuth->isChecked();
    form.userName = ui->Username->text();
    form.password = ui->Password->text();
    form.sender = ui->Sender->text();
    form.receivers[0] = ui->Receiver1->text();
    form.receivers[1] = ui->Receiver2->text();
    form.receivers[2] = ui->Receiver3->text();
    return form;
}

int SysConfigMail::SaveConfig()
{
    // Form().Record lays the widget values over m_stored, so fields the page does not show keep
    // their stored values.
    return StoreIfChanged(m_stored, Form().Record(m_stored));
}

void SysConfigMail::EnableAuthFields(bool on)
{
    ui->Username->setEnabled(on);
    ui->Password->setEnabled(on);
}

void SysConfigMail::on_UseAuth_clicked()
{
    EnableAuthFields(ui->UseAuth->isChecked());
}

bool SysConfigMail::CheckTestInput()
{
    QString missing;
    switch (Form().CheckTestInput()) {
    case SysConfigMailForm::Missing::Nothing:
        return true;
    case SysConfigMailForm::Missing::Server:
        missing = tr("Please enter the SMTP server address.");
        break;
    case SysConfigMailForm::Missing::UserName:
        missing = tr("Please enter the username.");
        break;
    case SysConfigMailForm::Missing::Password:
        missing = tr("Please enter the password.");
        break;
    case SysConfigMailForm::Missing::Recipient:
        missing = tr("Please enter the recipient's address.");
        break;
    }
    PopInfo::Show(0, missing);
    return false;
}

void SysConfigMail::on_btnSend_clicked()
{
    // A click while mails from an earlier click are still being sent is ignored.
    if (m_sending.isRunning() || !CheckTestInput())
        return;
    // Later edits to the fields do not change the remaining mails of this click, which are all
    // built from this copy.
    m_sentForm = Form();
    m_pending = m_sentForm.TestRecipients();
    ui->btnSend->setEnabled(false);
    SendNext();
}

void SysConfigMail::SendTestMail(const QString& recipient)
{
    m_sendingTo = recipient;
    // Copies only: the send may outlive the page when the dialog closes meanwhile.
    CEmailParam account = m_sentForm.TestAccount(recipient);
    CEmailLetter letter = SysConfigMailForm::TestLetter(tr("This is a test mail."));
    // m_sending watches only this one future, and its finished signal brings OnSent back on the UI
    // thread.
    m_sending.setFuture(QtConcurrent::run([account, letter]() mutable {
        return CServiceManager::GetInstance()->SendMail(account, letter);
    }));
}

void SysConfigMail::SendNext()
{
    // An empty queue ends the click and enables Send again.
    if (m_pending.isEmpty()) {
        ui->btnSend->setEnabled(true);
        return;
    }
    SendTestMail(m_pending.takeFirst());
}

void SysConfigMail::OnSent()
{
    // Any nonzero result is a failure, and its text comes from the error-code table.
    const int rc = m_sending.result();
    if (rc != 0)
        PopInfo::Show(0,
                      tr("Failed to send mail to [%1].(%2)")
                          .arg(m_sendingTo, TxtErrCode::GetInstance()->GetErrText(rc)));
    else
        PopInfo::Show(1, tr("Successfully sent mail to [%1].").arg(m_sendingTo));
    // The next mail starts only after this one's result is in, so sends never overlap.
    SendNext();
}

void SysConfigMail::on_btnDefault_clicked()
{
    // The reset record's password is not shown: the field starts empty.
    if (RestoreDefaults())
        ui->Password->clear();
}
