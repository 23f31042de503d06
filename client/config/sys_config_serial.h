#pragma once

#include "config/sys_config_page.h"
#include "config_records.h"

namespace Ui {
class SysConfigSerial;
}

// The serial port of a control keyboard. The dialog builds it, so its record is read, but
// neither shows nor saves it.
class SysConfigSerial : public SysConfigPage
{
    Q_OBJECT
public:
    explicit SysConfigSerial(QWidget* parent = nullptr);
    ~SysConfigSerial() override;

    void LoadConfig() override;
    int SaveConfig() override;

private slots:
    void comNumChanged(int);
    void on_btnDefault_clicked();

private:
    Ui::SysConfigSerial* ui; // owned
    CCommParam m_stored;
};
