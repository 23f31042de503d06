#pragma once

#include "common/model_ex.h"

#include "traffic_records.h"

#include <QList>

// The report's table: one row a channel and period, read from the report's own list.
// The header regroups the rows instead of sorting them.
class CPassengerModelEx : public ModelEx
{
    Q_OBJECT
public:
    CPassengerModelEx(QTableView* view, QList<CPassengerInfo>* rows, QObject* parent = nullptr);

    // The list changes inside a model reset, then the filter applies again.
    void ReplaceRows(QList<CPassengerInfo> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QList<CPassengerInfo>* m_rows; // not owned: the report's
};
