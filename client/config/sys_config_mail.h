#pragma once

#include "config/sys_config_mail_form.h"
#include "config/sys_config_page.h"

#include <QFutureWatcher>
#include <QStringList>

namespace Ui {
class SysConfigMail;
}

// The e-mail page: the account alarm mails go out with, and a test mail to each recipient
// with the account as typed, before anything is stored.
class SysConfigMail : public SysConfigPage
{
    Q_OBJECT
public:
    explicit SysConfigMail(QWidget* parent = nullptr);
    ~SysConfigMail() override;

    void LoadConfig() override;
    int SaveConfig() override;
    // False, after saying what is missing, when a test mail cannot be sent.
    bool CheckTestInput();

private slots:
    void on_btnSend_clicked();
    void on_btnDefault_clicked();
    void on_UseAuth_clicked();

private:
    SysConfigMailForm Form() const;
    void EnableAuthFields(bool on);
    // Sends one test mail to recipient with the form as it was when Send was clicked; its
    // outcome is told once it has been sent.
    void SendTestMail(const QString& recipient);
    // The sends of one click run one after another, off the UI thread.
    void SendNext();
    void OnSent();

    Ui::SysConfigMail* ui; // owned
    CEmailParam m_stored;
    QFutureWatcher<int> m_sending;
    QStringList m_pending; // recipients of the current click still to be sent to
    QString m_sendingTo;
    SysConfigMailForm m_sentForm; // the form as it was when Send was clicked
};
