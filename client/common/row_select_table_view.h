#pragma once

#include "common/table_view_ex.h"

// A live alarm table: one row selected at a time, reported by its number.
class RowSelectTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit RowSelectTableView(QWidget* parent = nullptr);

signals:
    // The current row after every selection change, also one the page made itself; nothing
    // when no row is current.
    void rowSelectChanged(int row);

protected:
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
};
