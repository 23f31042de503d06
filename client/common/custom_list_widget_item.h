#pragma once

#include "common/record_list_widget_item.h"

#include "face_records.h"

// A face capture in the face live view's capture strip.
class CustomListWidgetItem : public RecordListWidgetItem<CFaceSnapLogInfo>
{
public:
    using RecordListWidgetItem::RecordListWidgetItem;
};
