#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class Dev_AddEncodeInfo;
}

// Asks for the login with which discovered devices are added; the caller reads the two
// members after acceptance.
class Dev_AddEncodeInfo : public DialogEx
{
    Q_OBJECT

public:
    explicit Dev_AddEncodeInfo(QWidget* parent);
    ~Dev_AddEncodeInfo() override;

    QString m_strUser;
    QString m_strPassword;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::Dev_AddEncodeInfo* ui; // owned
};
