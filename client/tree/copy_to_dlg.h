#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class CopyToDlg;
}

// The form the "Copy To" dialogs share: their tree panels above an OK and a Cancel button.
// A subclass decides in on_btnOk_clicked whether the pick may be accepted.
class CopyToDlg : public DialogEx
{
    Q_OBJECT

public:
    ~CopyToDlg() override;

public slots:
    virtual void on_btnOk_clicked() = 0;
    void on_btnCancel_clicked();

protected:
    // formName is the dialog's object name for the style sheet.
    CopyToDlg(const QString& formName, QWidget* parent);
    // Places a panel above the button row, below those placed before.
    void AddPanel(QWidget* panel);

private:
    Ui::CopyToDlg* ui; // owned
};
