#pragma once

#include "config/sys_config_page.h"
#include "config_records.h"

namespace Ui {
class SysConfigLog;
}

// The log page: how long the operation log and the alarm log are kept.
class SysConfigLog : public SysConfigPage
{
    Q_OBJECT
public:
    explicit SysConfigLog(QWidget* parent = nullptr);
    ~SysConfigLog() override;

    void LoadConfig() override;
    int SaveConfig() override;

private slots:
    void on_btnDefault_clicked();

private:
    Ui::SysConfigLog* ui; // owned
    CLogParam m_stored;
};
