#pragma once

#include "common/table_view_ex.h"

// The device status table: a press on the arrow area of column 0 expands or collapses.
class DevStatusTableView : public TableViewEx
{
    Q_OBJECT

public:
    static constexpr int kExpandAreaWidth = 19;

    explicit DevStatusTableView(QWidget* parent = nullptr);

signals:
    void expand_row(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
