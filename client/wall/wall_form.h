#pragma once

#include "base/page_form.h"

// The video wall page. Empty until its subsystem is built.
class WallForm : public PageForm
{
    Q_OBJECT
public:
    explicit WallForm(QWidget* parent)
        : PageForm(parent)
    {
    }

    void initPage() override {}
};
