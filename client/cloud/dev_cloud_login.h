#pragma once

#include "base/wait_task_dialog.h"

namespace Ui {
class DevCloudLogin;
}
class TaskThread;

// "Cloud Login": logs in to a cloud account on a worker thread and remembers the account
// (with "Auto Login" also the enciphered password).
class DevCloudLogin : public WaitTaskDialog
{
    Q_OBJECT

public:
    explicit DevCloudLogin(QWidget* parent);
    ~DevCloudLogin() override;

    void OnTaskFinished(int result, TaskThread* task) override;

signals:
    // A failed attempt; the dialog stays open.
    void sig_Finish(int result, TaskThread* task);

private slots:
    void on_oLogin_clicked();
    void on_btnReg_clicked();
    void on_btnForget_clicked();

private:
    Ui::DevCloudLogin* ui; // owned
};
