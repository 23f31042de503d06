#pragma once

#include "common/model_ex.h"

#include "patrol_records.h"

#include <QList>

// The table of the sequence page over the page's list of sequences: a check column, the
// name, the remarks and the status. Ticks are kept by sequence id, so they follow sorting.
class PatrolModel : public ModelEx
{
    Q_OBJECT

public:
    PatrolModel(QTableView* view, QList<CPatrolBean>* patrols, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Replaces the page's list inside a reset and clears the ticks; filter and sort stay.
    void Reload(const QList<CPatrolBean>& patrols);
    // All rows the filter leaves visible, or none when every sequence is ticked.
    void CheckAll();
    const QList<int>& CheckedIds() const { return m_checkedIds; }
    void ClearChecked() { m_checkedIds.clear(); }

public slots:
    void OnChangePos(int a, int b);

private:
    QList<int> m_checkedIds;       // in the order they were ticked
    QList<CPatrolBean>* m_patrols; // not owned
};
