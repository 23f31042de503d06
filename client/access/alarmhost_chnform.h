#pragma once

#include "access/point_ctrl_form.h"

namespace Ui {
class AlarmHostChnForm;
}

// The "Zone" tab: the zones of an alarm host, bypassed and unbypassed.
class AlarmHostChnForm : public PointCtrlForm
{
    Q_OBJECT

public:
    explicit AlarmHostChnForm(QWidget* parent = nullptr);
    ~AlarmHostChnForm() override;

public slots:
    void OnClickBypass();
    void OnClickCancelBypass();
    void on_btnBypass_clicked();
    void on_btnCancelBypass_clicked();

private:
    Ui::AlarmHostChnForm* ui; // owned
};
