#pragma once

#include "vehicle/vehicle_live_detail.h"

namespace Ui {
class VehicleLiveAlarmDetail;
}

// The details of one live alarm: the snapshot, the plate image, the photo of the task the
// plate matched (its group hidden without one) and the values with the cause.
class VehicleLiveAlarmDetail : public VehicleLiveDetail
{
    Q_OBJECT
public:
    explicit VehicleLiveAlarmDetail(QWidget* parent);
    ~VehicleLiveAlarmDetail() override;

    // Fetches the task's photo into the record and shows it; the owner has fetched the
    // snapshot into it before.
    void SetAlarmInfo(CVehicleRecordLogInfo& record);

private:
    Ui::VehicleLiveAlarmDetail* ui; // owned
};
