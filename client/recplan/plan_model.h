#pragma once

#include "common/model_ex.h"

#include <QList>

struct PlanRow;

// The rows of the week plan table, over the schedule editor's row list.
class PlanModel : public ModelEx
{
    Q_OBJECT

public:
    PlanModel(QTableView* view, QList<PlanRow*>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    QTableView* m_tableView;  // not owned
    QList<PlanRow*>* m_rows; // not owned
};
