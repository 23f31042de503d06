#pragma once

#include "base/page_form.h"

class AlarmHostChnForm;
class AlarmHostGroupForm;

namespace Ui {
class AlarmHostForm;
}

// The alarm host page: partitions and zones, each a tab when the user holds its right (14,
// 15).
class AlarmHostForm : public PageForm
{
    Q_OBJECT

public:
    explicit AlarmHostForm(QWidget* parent = nullptr);
    ~AlarmHostForm() override;

    // Rebuilds the tabs for the logged-in user; the forms keep their tables.
    void initPage() override;

    AlarmHostGroupForm* GroupForm() const { return m_groupForm; }
    AlarmHostChnForm* ChnForm() const { return m_chnForm; }

private:
    Ui::AlarmHostForm* ui;           // owned
    AlarmHostGroupForm* m_groupForm; // owned
    AlarmHostChnForm* m_chnForm;     // owned
};
