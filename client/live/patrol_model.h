#pragma once

#include "common/id_check_model.h"

#include "patrol_records.h"

#include <QList>

// The table of the sequence page over the page's list of sequences: a check column, the
// name, the remarks and the status. Ticks are kept by sequence id, so they follow sorting.
class PatrolModel : public IdCheckModel
{
    Q_OBJECT

public:
    PatrolModel(QTableView* view, QList<CPatrolBean>* patrols, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces the page's list inside a reset and clears the ticks; filter and sort stay.
    void Reload(const QList<CPatrolBean>& patrols);

protected:
    int IdAt(int row) const override { return int(m_patrols->at(row).id); }
    void SwapRows(int a, int b) override { m_patrols->swapItemsAt(a, b); }

private:
    QList<CPatrolBean>* m_patrols; // not owned
};
