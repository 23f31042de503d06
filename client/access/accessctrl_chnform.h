#pragma once

#include "access/point_ctrl_form.h"

namespace Ui {
class AccessCtrlChnForm;
}

// The "Manual Control" tab: the doors of an access control device, opened and closed one at
// a time from their rows or all ticked ones at once.
class AccessCtrlChnForm : public PointCtrlForm
{
    Q_OBJECT

public:
    explicit AccessCtrlChnForm(QWidget* parent = nullptr);
    ~AccessCtrlChnForm() override;

public slots:
    void OnClickOpen();
    void OnClickClose();
    void on_btnOpen_clicked();
    void on_btnClose_clicked();

private:
    Ui::AccessCtrlChnForm* ui; // owned
};
