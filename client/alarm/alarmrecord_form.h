#pragma once

#include "shell/page_form.h"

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

    // The text of an alarm type; sub type -1 gives the type alone. No texts yet.
    static const QString& AlarmTypeText(bool device, int type, qint64 subType)
    {
        Q_UNUSED(device)
        Q_UNUSED(type)
        Q_UNUSED(subType)
        static const QString none;
        return none;
    }

private:
    int m_tab = 0;
};
