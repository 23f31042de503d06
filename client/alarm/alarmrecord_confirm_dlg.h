#pragma once

#include "base/dialog_ex.h"

#include <list>

namespace Ui {
class AlarmRecordConfirmDlg;
}

// Acknowledges alarms in one call with a remark; accepted only when the call succeeded.
class AlarmRecordConfirmDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AlarmRecordConfirmDlg(QWidget* parent);
    ~AlarmRecordConfirmDlg() override;

    // Before exec(). The ids are taken whatever the user query gives: the name only shows.
    void SetAlarmIds(std::list<long long>& ids);

signals:
    void removeData_sig();
    void addData_sig();

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::AlarmRecordConfirmDlg* ui; // owned
    std::list<long long> m_ids;
};
