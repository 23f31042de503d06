#pragma once

#include "base/page_form.h"

// The user management page. Empty until its subsystem is built.
class UserForm : public PageForm
{
    Q_OBJECT
public:
    explicit UserForm(QWidget* parent)
        : PageForm(parent)
    {
    }

    void initPage() override {}
};
