#pragma once

#include "base/page_form.h"

// The sequence page. Empty until its subsystem is built.
class PatrolForm : public PageForm
{
    Q_OBJECT
public:
    explicit PatrolForm(QWidget* parent)
        : PageForm(parent)
    {
    }

    void initPage() override {}
};
