#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class DevModifyIpAddressDlg;
}

// Collects and checks a discovered device's new address, mask, gateway and login.
class DevModifyIpAddressDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit DevModifyIpAddressDlg(QWidget* parent);
    ~DevModifyIpAddressDlg() override;

    void SetAddress(const QString& ip, const QString& mask, const QString& gateway);
    QString GetIpAddress() const;
    QString GetSubnetMask() const;
    QString GetGateway() const;
    QString GetUserName() const;
    QString GetPassword() const;

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::DevModifyIpAddressDlg* ui; // owned
};
