#pragma once

#include "base/dialog_ex.h"

class TreeModel;

namespace Ui {
class AlarmConfigSubType;
}

// "Add Alarm Type": which of the library's sub types belong to the alarm control panel
// group or to the door access control group. OK registers the checked set for the group
// and keeps the other group's as it is.
class AlarmConfigSubType : public DialogEx
{
    Q_OBJECT
public:
    AlarmConfigSubType(bool alarmPanelGroup, QWidget* parent);
    ~AlarmConfigSubType() override;

    // For the dialog's tests.
    TreeModel* treeModel() const { return m_treeModel; }

public slots:
    // Registers the checked set; a refusal is shown and the dialog stays open.
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_FilterAlarm(QString keyword);

private:
    void FillTree();

    Ui::AlarmConfigSubType* ui; // owned
    bool alarmPanelGroup;
    TreeModel* m_treeModel; // owned
};
