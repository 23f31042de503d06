#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class MultiSeqEditDlg;
}

// Asks the interval, in seconds, of a view sequence about to start.
class MultiSeqEditDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit MultiSeqEditDlg(QWidget* parent);
    ~MultiSeqEditDlg() override;

    // The field's seconds; an empty field gives the minimum, never a 0 ms step.
    int GetInterval() const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::MultiSeqEditDlg* ui; // owned
};
