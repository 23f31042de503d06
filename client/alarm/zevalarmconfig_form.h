#pragma once

#include "base/page_form.h"

namespace Ui {
class ZevAlarmConfigForm;
}

// The simplified alarm configuration page: a camera tab and a device tab, each a tree of
// alarm sources beside the linkage editor of the chosen source.
class ZevAlarmConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit ZevAlarmConfigForm(QWidget* parent);
    ~ZevAlarmConfigForm() override;

    void initPage() override;

private:
    Ui::ZevAlarmConfigForm* ui; // owned
};
