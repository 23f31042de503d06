#pragma once

#include "alarmplan/link_panel_base.h"

// The alarm output tree of the alarm output action tab.
class LinkSwitchPanel : public LinkPanelBase
{
    Q_OBJECT
public:
    explicit LinkSwitchPanel(QWidget* parent = nullptr)
        : LinkPanelBase(CHN_ALARM_OUT, 0, AnyLowTypeBit, parent)
    {
    }
};
