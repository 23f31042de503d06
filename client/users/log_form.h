#pragma once

#include "base/not_available_label.h"
#include "base/page_form.h"

// The operation log page. Empty until its subsystem is built.
class LogForm : public PageForm
{
    Q_OBJECT
public:
    explicit LogForm(QWidget* parent)
        : PageForm(parent)
    {
        NotAvailableLabel::Fill(this);
    }

    void initPage() override {}
};
