#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class ExitDialog;
}

// A small notice that the program is already running, with an OK button.
class ExitDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit ExitDialog(QWidget* parent);
    ~ExitDialog() override;

private slots:
    void on_btnOK_clicked();
    void on_btnClose_clicked();

private:
    Ui::ExitDialog* ui; // owned
};
