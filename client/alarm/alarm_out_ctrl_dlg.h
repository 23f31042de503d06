#pragma once

#include "base/dialog_ex.h"

#include "alarm_link_records.h"

#include <list>

namespace Ui {
class AlarmOutCtrlDlg;
}

// The alarm outputs of a channel's device, triggered or cleared one by one or all at once.
class AlarmOutCtrlDlg : public DialogEx
{
    Q_OBJECT

public:
    AlarmOutCtrlDlg(qint64 channelId, QWidget* parent);
    ~AlarmOutCtrlDlg() override;

    // Reads the outputs again and rebuilds the table.
    void RefreshList();
    // One request for the outputs; its outcome goes to the message panel.
    void DoAlarmOutAction(tagAlarmOutAction action, const std::list<qint64>& outputs);

public slots:
    void OnTrigger();
    void OnClear();
    void on_btnTriggerAll_clicked();
    void on_btnClearAll_clicked();
    void on_btnClose_clicked();

private:
    void OnRowAction(tagAlarmOutAction action);

    Ui::AlarmOutCtrlDlg* ui; // owned
    qint64 channelId;
    std::list<qint64> onlineOutputs; // the listed outputs that are online, in list order
};
