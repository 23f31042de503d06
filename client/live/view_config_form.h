#pragma once

#include "base/page_form.h"

// The view configuration page. Empty until its subsystem is built.
class ViewConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit ViewConfigForm(QWidget* parent)
        : PageForm(parent)
    {
    }

    void initPage() override {}
};
