#pragma once

#include "alarmplan/link_panel_base.h"

// The camera tree of the go-to-preset action tab.
class LinkPresetPanel : public LinkPanelBase
{
    Q_OBJECT
public:
    explicit LinkPresetPanel(QWidget* parent = nullptr)
        : LinkPanelBase(CHN_VIDEO, 8, EncodingClasses, parent)
    {
    }
};
