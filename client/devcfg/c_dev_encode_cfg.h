#pragma once

#include "base/dialog_ex.h"

#include "device_records.h"

// The remote configuration of one encoding device. Empty until its subsystem is built; it
// keeps the device it was opened for.
class CDevEncodeCfg : public DialogEx
{
    Q_OBJECT
public:
    explicit CDevEncodeCfg(QWidget* parent)
        : DialogEx(parent)
    {
        SetTitle(tr("Device Configuration"));
    }

    void setDevice(const CDeviceBean& device) { m_device = device; }
    const CDeviceBean& device() const { return m_device; }

private:
    CDeviceBean m_device;
};
