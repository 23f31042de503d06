#pragma once

#include "base/not_available_label.h"
#include "base/page_form.h"

// The people counting page. Empty until its subsystem is built; it shows no video yet, so
// it never goes full screen.
class PassengerForm : public PageForm
{
    Q_OBJECT
public:
    explicit PassengerForm(QWidget* parent)
        : PageForm(parent)
    {
        NotAvailableLabel::Fill(this);
    }

    void initPage() override {}
};
