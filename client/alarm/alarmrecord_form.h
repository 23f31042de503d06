#pragma once

#include "base/page_form.h"

// The alarm records page: latest alarms (tab 0) and the history (tab 1). Empty until its
// subsystem is built.
class AlarmRecordForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmRecordForm(QWidget* parent)
        : PageForm(parent)
    {
    }

    void initPage() override {}

    void setCurrentTab(int index)
    {
        if (index == 0 || index == 1)
            m_tab = index;
    }
    int currentTab() const { return m_tab; }

    // The translated text of an alarm type; empty for a type it does not know. The flag
    // has no effect. The result is shared and overwritten by the next call (UI thread only).
    static const QString& AlarmTypeText(bool device, int type, qint64 subType);

private:
    int m_tab = 0;
};
