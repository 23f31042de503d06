#pragma once

#include "base/page_form.h"

class AccessCtrlChnForm;
class AccessCtrlPersonForm;
class AccessCtrlRcdForm;

namespace Ui {
class AccessCtrlForm;
}

// The access control page: manual door control, entry and exit records and personnel
// management, each a tab when the user holds its right (17, 16, 18).
class AccessCtrlForm : public PageForm
{
    Q_OBJECT

public:
    explicit AccessCtrlForm(QWidget* parent = nullptr);
    ~AccessCtrlForm() override;

    // Rebuilds the tabs for the logged-in user, resetting the record and personnel forms.
    void initPage() override;
    void onPageOpened() override;

    AccessCtrlChnForm* ChnForm() const { return m_chnForm; }
    AccessCtrlRcdForm* RcdForm() const { return m_rcdForm; }
    AccessCtrlPersonForm* PersonForm() const { return m_personForm; }

private:
    Ui::AccessCtrlForm* ui;             // owned
    AccessCtrlRcdForm* m_rcdForm;       // owned
    AccessCtrlChnForm* m_chnForm;       // owned
    AccessCtrlPersonForm* m_personForm; // owned
};
