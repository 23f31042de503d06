/*
 * Declares the passing record tab: a shared record page fixed to the passing kind, without a cause
 * box, with a passing detail panel and its own export task, and the detail panel exposed to
 * callers.
 */
#pragma once

#include "vehicle/vehicle_record_page.h"

class VehicleRecordPassingDetail;

namespace Ui {
class VehicleRecordPassing;
}

// The "Pass-Thru Records" tab: the passing records of the plate cameras.
class VehicleRecordPassing : public VehicleRecordPage
{
    Q_OBJECT

public:
    explicit VehicleRecordPassing(QWidget* parent = nullptr);
    ~VehicleRecordPassing() override;

    VehicleRecordPassingDetail* DetailForm() const;

protected:
    // The kind the shared page puts into its query condition and counts by.
    tagVehicleRecordType Kind() const override { return VEHICLE_RECORD_PASSING; }
    void ShowDetail(CVehicleRecordLogInfo& record) override;
    void ClearDetail() override;
    QStringList ExportPrompt() const override;
    TaskThread* MakeExport(const QString& path, int count) const override;
    bool IsExport(TaskThread* task) const override;

private:
    Ui::VehicleRecordPassing* ui; // owned
};
