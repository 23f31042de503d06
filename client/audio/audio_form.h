#pragma once

#include "base/not_available_label.h"
#include "base/page_form.h"

// The audio page: two-way audio and broadcast. Empty until its subsystem is built.
class AudioForm : public PageForm
{
    Q_OBJECT
public:
    explicit AudioForm(QWidget* parent)
        : PageForm(parent)
    {
        NotAvailableLabel::Fill(this);
    }

    void initPage() override {}
};
