#pragma once

#include "config/sys_config_page.h"
#include "config_records.h"

class QButtonGroup;

namespace Ui {
class SysConfigPic;
}

// The snapshot page: picture format, folder, mode, and the interval and number of a
// continuous snapshot.
class SysConfigPic : public SysConfigPage
{
    Q_OBJECT
public:
    explicit SysConfigPic(QWidget* parent = nullptr);
    ~SysConfigPic() override;

    void LoadConfig() override;
    int SaveConfig() override;

private slots:
    void on_btnImgBrowse_clicked();
    void on_btnDefault_clicked();

private:
    Ui::SysConfigPic* ui; // owned
    CSnapshotParam m_stored;
    QButtonGroup* m_modeGroup;   // owned by the page
    QButtonGroup* m_formatGroup; // owned by the page
};
