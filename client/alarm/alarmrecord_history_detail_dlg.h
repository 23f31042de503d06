#pragma once

#include "base/dialog_ex.h"

#include "event_records.h"

namespace Ui {
class ALarmRecordHistoryDetailInfoDlg;
}

// One stored alarm, read only; filled once from the copy it is given.
class ALarmRecordHistoryDetailInfoDlg : public DialogEx
{
    Q_OBJECT
public:
    ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& alarm, QWidget* parent);
    ~ALarmRecordHistoryDetailInfoDlg() override;

private slots:
    void on_hCloseBtn_clicked();

private:
    Ui::ALarmRecordHistoryDetailInfoDlg* ui; // owned
};
