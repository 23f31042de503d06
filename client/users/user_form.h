#pragma once

#include "base/not_available_label.h"
#include "base/page_form.h"

// The user management page. Empty until its subsystem is built.
class UserForm : public PageForm
{
    Q_OBJECT
public:
    explicit UserForm(QWidget* parent)
        : PageForm(parent)
    {
        NotAvailableLabel::Fill(this);
    }

    void initPage() override {}
};
