#pragma once

#include "base/page_form.h"

// The device management page. Empty until its subsystem is built.
class DevManageForm : public PageForm
{
    Q_OBJECT
public:
    explicit DevManageForm(QWidget* parent)
        : PageForm(parent)
    {
    }

    void initPage() override {}
};
