#pragma once

#include "base/page_form.h"

// The recording schedule page. Empty until its subsystem is built.
class RecPlanForm : public PageForm
{
    Q_OBJECT
public:
    explicit RecPlanForm(QWidget* parent)
        : PageForm(parent)
    {
    }

    void initPage() override {}
};
