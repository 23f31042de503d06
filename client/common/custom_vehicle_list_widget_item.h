#pragma once

#include "common/record_list_widget_item.h"

#include "vehicle_records.h"

// A plate capture in the vehicle live view's capture strip.
class CustomVehicleListWidgetItem : public RecordListWidgetItem<CVehicleRecordLogInfo>
{
public:
    using RecordListWidgetItem::RecordListWidgetItem;
};
