#pragma once

#include "common/table_view_ex.h"

// The entry/exit record table.
class RcdViewEx : public TableViewEx
{
    Q_OBJECT

public:
    explicit RcdViewEx(QWidget* parent = nullptr);
};
