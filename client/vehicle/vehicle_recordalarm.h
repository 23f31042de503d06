/*
 * Declares the alarm record tab: a shared record page fixed to the alarm kind, with a cause box,
 * an alarm detail panel and its own export task, and the detail panel exposed to callers.
 */
#pragma once

#include "vehicle/vehicle_record_page.h"

class VehicleRecordAlarmDetail;

namespace Ui {
class VehicleRecordAlarm;
}

// The "Alarm Records" tab: the alarm records of the plate cameras.
class VehicleRecordAlarm : public VehicleRecordPage
{
    Q_OBJECT

public:
    explicit VehicleRecordAlarm(QWidget* parent = nullptr);
    ~VehicleRecordAlarm() override;

    VehicleRecordAlarmDetail* DetailForm() const;

protected:
    // The kind the shared page puts into its query condition and counts by.
    tagVehicleRecordType Kind() const override { return VEHICLE_RECORD_ALARM; }
    void ShowDetail(CVehicleRecordLogInfo& record) override;
    void ClearDetail() override;
    QStringList ExportPrompt() const override;
    TaskThread* MakeExport(const QString& path, int count) const override;
    bool IsExport(TaskThread* task) const override;

private:
    Ui::VehicleRecordAlarm* ui; // owned
};
