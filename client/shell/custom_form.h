#pragma once

#include "shell/page_form.h"

// The home page of module buttons. Empty until its buttons are built.
class CustomForm : public PageForm
{
    Q_OBJECT
public:
    CustomForm()
        : PageForm(nullptr)
    {
    }

    void initPage() override {}
};
