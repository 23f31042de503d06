#pragma once

#include "access/point_ctrl_form.h"

namespace Ui {
class AlarmHostGroupForm;
}

// The "Partition" tab: the partitions of an alarm host, armed and disarmed.
class AlarmHostGroupForm : public PointCtrlForm
{
    Q_OBJECT

public:
    explicit AlarmHostGroupForm(QWidget* parent = nullptr);
    ~AlarmHostGroupForm() override;

public slots:
    void OnClickArm();
    void OnClickDisarm();
    void on_btnArm_clicked();
    void on_btnDisarm_clicked();
    // Header section 0 ticks every row, or unticks them all when all were ticked.
    void checkAll(int section);

private:
    Ui::AlarmHostGroupForm* ui; // owned
};
