#pragma once

#include "base/dialog_ex.h"

#include "device_records.h"

namespace Ui {
class DevCloudInfo;
}

// Adds a device to the cloud account by its register code, or gives a cloud device a local
// name (and, with "Sync to Cloud", its cloud name).
class DevCloudInfo : public DialogEx
{
    Q_OBJECT

public:
    explicit DevCloudInfo(QWidget* parent);
    ~DevCloudInfo() override;

    // Null: add mode; a record: rename mode for that device.
    void SetDevice(const CDeviceBean* device);

private slots:
    void on_oAddOk_clicked();
    void on_oAddCancel_clicked();

private:
    Ui::DevCloudInfo* ui; // owned
    CDeviceBean m_device;
    bool m_addMode = true;
};
