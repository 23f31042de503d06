#pragma once

#include "common/row_select_table_view.h"

// A live face alarm table.
class FaceAlarmRecordEx : public RowSelectTableView
{
    Q_OBJECT
public:
    using RowSelectTableView::RowSelectTableView;
};
