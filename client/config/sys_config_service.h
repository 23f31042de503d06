#pragma once

#include "config/sys_config_page.h"
#include "config_records.h"

namespace Ui {
class SysConfigService;
}

// The service page: automatic time sync of the devices and its interval.
class SysConfigService : public SysConfigPage
{
    Q_OBJECT
public:
    explicit SysConfigService(QWidget* parent = nullptr);
    ~SysConfigService() override;

    void LoadConfig() override;
    int SaveConfig() override;

private slots:
    void on_btnDefault_clicked();
    void EnableSync_clicked();

private:
    Ui::SysConfigService* ui; // owned
    CServiceParam m_stored;
};
