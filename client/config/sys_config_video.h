#pragma once

#include "config/sys_config_page.h"
#include "config_records.h"

namespace Ui {
class SysConfigVideo;
}

// The video page: processing and display modes, the transmission protocol, short PTZ
// control, and the hidden GPU switch with its codec labels.
class SysConfigVideo : public SysConfigPage
{
    Q_OBJECT
public:
    explicit SysConfigVideo(QWidget* parent = nullptr);
    ~SysConfigVideo() override;

    void LoadConfig() override;
    int SaveConfig() override;

private slots:
    void on_defaultBtn_clicked();
    void on_cbxGPU_clicked();

private:
    // Switches GPU decoding on and keeps what the GPU decodes; false after a failure.
    bool AskGpuAbility();

    Ui::SysConfigVideo* ui; // owned
    CVideoParam m_stored;
    tagGpuAbleState m_ability;
};
