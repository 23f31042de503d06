#pragma once

#include "access/device_class_panel.h"

// The alarm hosts (classes 3 and 6) beside the zone and partition tables.
class AlarmHostCtrlPanel : public DeviceClassPanel
{
    Q_OBJECT

public:
    explicit AlarmHostCtrlPanel(QWidget* parent = nullptr)
        : DeviceClassPanel({3, 6}, parent)
    {
    }
};
