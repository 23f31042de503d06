#pragma once

#include "access/device_class_panel.h"

// The access control devices (classes 3 and 7) beside the door table.
class AccessCtrlPanel : public DeviceClassPanel
{
    Q_OBJECT

public:
    explicit AccessCtrlPanel(QWidget* parent = nullptr)
        : DeviceClassPanel({3, 7}, parent)
    {
    }
};
