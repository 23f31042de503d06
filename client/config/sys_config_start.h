#pragma once

#include "config/sys_config_page.h"
#include "config_records.h"

namespace Ui {
class SysConfigStart;
}

// The start-up page: automatic login at start. The operating system login below it is
// built hidden.
class SysConfigStart : public SysConfigPage
{
    Q_OBJECT
public:
    explicit SysConfigStart(QWidget* parent = nullptr);
    ~SysConfigStart() override;

    void LoadConfig() override;
    int SaveConfig() override;
    // False, after saying why, when the operating system login lacks its user name; only
    // while that login is offered, since a hidden one cannot be mended here.
    bool CheckAutoLogin();

private slots:
    void on_btnDefault_clicked();
    void changeSysInfoState();

private:
    Ui::SysConfigStart* ui; // owned
    CStartupParam m_stored;
};
