#pragma once

#include "common/row_select_table_view.h"

// The live tab's alarm table.
class VehicleAlarmRecordEX : public RowSelectTableView
{
    Q_OBJECT
public:
    using RowSelectTableView::RowSelectTableView;
};
