#pragma once

#include "common/table_view_ex.h"

// A live alarm table: one row selected at a time, reported by its number.
class FaceAlarmRecordEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit FaceAlarmRecordEx(QWidget* parent = nullptr);

signals:
    void rowSelectChanged(int row);

protected:
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
};
