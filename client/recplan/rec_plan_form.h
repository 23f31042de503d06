#pragma once

#include "base/not_available_label.h"
#include "base/page_form.h"

// The recording schedule page. Empty until its subsystem is built.
class RecPlanForm : public PageForm
{
    Q_OBJECT
public:
    explicit RecPlanForm(QWidget* parent)
        : PageForm(parent)
    {
        NotAvailableLabel::Fill(this);
    }

    void initPage() override {}
};
