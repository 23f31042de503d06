#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class LoginLowerVerDlg;
}

// The VMS is older than the client: download a matching client (0), log in anyway (1) or
// quit (2). It only reports the choice as the result of exec().
class LoginLowerVerDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit LoginLowerVerDlg(QWidget* parent);
    ~LoginLowerVerDlg() override;

private slots:
    void on_btnDownload_clicked();
    void on_btnCancel_clicked();
    void on_btnContinue_clicked();

public slots:
    void OnCloseWindow() override;

private:
    void Finish(int result);

    Ui::LoginLowerVerDlg* ui; // owned
};
