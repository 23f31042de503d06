#pragma once

#include "config/sys_config_page.h"
#include "config_records.h"

namespace Ui {
class SysConfigAudio;
}

// The audio compression and sampling rate. Complete, though the dialog has no place for it.
class SysConfigAudio : public SysConfigPage
{
    Q_OBJECT
public:
    explicit SysConfigAudio(QWidget* parent = nullptr);
    ~SysConfigAudio() override;

    void LoadConfig() override;
    int SaveConfig() override;

private slots:
    void changeRateState(int);
    void on_btnDefault_clicked();

private:
    Ui::SysConfigAudio* ui; // owned
    CAudioParam m_stored;
};
