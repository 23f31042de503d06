#pragma once

#include "vehicle/vehicle_live_detail.h"

namespace Ui {
class VehicleLiveSnapDetail;
}

// The details of one live passing capture: the snapshot, the plate image and the values.
class VehicleLiveSnapDetail : public VehicleLiveDetail
{
    Q_OBJECT
public:
    explicit VehicleLiveSnapDetail(QWidget* parent);
    ~VehicleLiveSnapDetail() override;

    // Fetches the snapshot into the capture and shows it.
    void SetSnapInfo(CVehicleRecordLogInfo& record);

private:
    Ui::VehicleLiveSnapDetail* ui; // owned
};
