#pragma once

#include "common/id_check_model.h"

#include "alarm_plan_records.h"

#include <QList>

#include <functional>

// One entry of the selected sources: its number, unique in the list and never shown, keys
// the ticks.
struct AlarmSrcItem
{
    int number = 0;
    CAlarmSrcBean source;
};

// The selected sources' table: the ticks, "No." (the row's place), the source and its type.
// Reads the list's entries in place and swaps them when sorting.
class AlarmSrcModel : public IdCheckModel
{
    Q_OBJECT
public:
    AlarmSrcModel(QTableView* view, QList<AlarmSrcItem>* items);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Runs the change of the entries inside one model reset, clearing the ticks when asked,
    // then shows every row again and sorts as before.
    void ChangeItems(const std::function<void()>& change, bool clearTicks);

protected:
    int IdAt(int row) const override;
    void SwapRows(int a, int b) override;

private:
    QList<AlarmSrcItem>* m_items; // not owned
};
