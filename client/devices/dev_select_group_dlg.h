#pragma once

#include "base/dialog_ex.h"

#include "svc_types.h"

class TreeModel;

namespace Ui {
class DevSelectGroupDlg;
}

// "Select Group": the device group new devices go into. Groups can be filtered and created
// here; OK hands the current group back in m_lGroupId.
class DevSelectGroupDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit DevSelectGroupDlg(QWidget* parent);
    ~DevSelectGroupDlg() override;

    ORG_ID m_lGroupId = 1; // the default group until OK takes the current one

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();
    void on_addBtn_clicked();
    void onFilterGroup(const QString& text);

private:
    void BuildGroupTree();

    Ui::DevSelectGroupDlg* ui;   // owned
    TreeModel* m_pGroupModel;    // owned
};
