#pragma once

#include "base/page_form.h"

// The simplified alarm configuration page. Empty until its subsystem is built.
class ZevAlarmConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit ZevAlarmConfigForm(QWidget* parent)
        : PageForm(parent)
    {
    }

    void initPage() override {}
};
