#pragma once

#include "alarmplan/link_panel_base.h"

// The camera tree of the live view action tab.
class LinkLivePanel : public LinkPanelBase
{
    Q_OBJECT
public:
    explicit LinkLivePanel(QWidget* parent = nullptr)
        : LinkPanelBase(CHN_VIDEO, 1, EncodingClasses, parent)
    {
    }
};
