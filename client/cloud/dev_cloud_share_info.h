#pragma once

#include "base/dialog_ex.h"

#include "device_records.h"

#include <QDateTime>

#include <functional>

namespace Ui {
class DevCloudShareInfo;
}

// "Share My Cloud Device": shares one own cloud device with another account, with a
// permission the device offers, an end and a description.
class DevCloudShareInfo : public DialogEx
{
    Q_OBJECT

public:
    explicit DevCloudShareInfo(QWidget* parent = nullptr);
    ~DevCloudShareInfo() override;

    void setDevice(const CDeviceBean* device);

    // The clock the default expiry and the check read; tests fix it before construction.
    static void SetClock(std::function<QDateTime()> now);

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    static QDateTime Now();

    Ui::DevCloudShareInfo* ui; // owned
    DEV_ID m_deviceId = -1;
    // The record's whole name: the field shows at most 32 characters of it.
    QString m_deviceName;
    static std::function<QDateTime()> s_now;
};
