#pragma once

#include "base/dialog_ex.h"

#include "access_records.h"

class QButtonGroup;

namespace Ui {
class AccessCtrlPersonDlg;
}

// Adds a person (id -1) or edits one; it sends the record itself and accepts only when the
// library took it, so a failure keeps the input for another try.
class AccessCtrlPersonDlg : public DialogEx
{
    Q_OBJECT

public:
    AccessCtrlPersonDlg(qint64 personId, QWidget* parent);
    ~AccessCtrlPersonDlg() override;

    // Fills the controls from the mode and the record.
    void LoadPerson();
    const CAcsPerson& Person() const { return m_person; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    void FillPerson();

    bool m_adding;
    CAcsPerson m_person;
    Ui::AccessCtrlPersonDlg* ui; // owned
    QButtonGroup* m_genders;     // owned by the dialog
};
