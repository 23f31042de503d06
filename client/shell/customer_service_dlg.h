#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class CustomerServiceDlg;
}

// How to reach customer service: hot line, two official accounts and technical support,
// one card each. All of it is fixed in the form.
class CustomerServiceDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit CustomerServiceDlg(QWidget* parent);
    ~CustomerServiceDlg() override;

private:
    Ui::CustomerServiceDlg* ui; // owned
};
