#pragma once

#include "base/page_form.h"

// The operation log page. Empty until its subsystem is built.
class LogForm : public PageForm
{
    Q_OBJECT
public:
    explicit LogForm(QWidget* parent)
        : PageForm(parent)
    {
    }

    void initPage() override {}
};
