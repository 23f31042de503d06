#pragma once

#include "config/sys_config_page.h"
#include "config_records.h"

namespace Ui {
class SysConfigRec;
}

// The recording page: the container formats and the folders of local and downloaded
// recordings. Its two format boxes select by position.
class SysConfigRec : public SysConfigPage
{
    Q_OBJECT
public:
    explicit SysConfigRec(QWidget* parent = nullptr);
    ~SysConfigRec() override;

    void LoadConfig() override;
    int SaveConfig() override;

private slots:
    void on_btnLocalBrowse_clicked();
    void on_btnDownBrowse_clicked();
    void on_btnDefault_clicked();

private:
    Ui::SysConfigRec* ui; // owned
    CRecordParam m_stored;
};
